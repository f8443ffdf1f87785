#include <limits>

#include "game/account/APIManager.h"
#include "game/account/Balance.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/UiManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// What a damaged or hostile server may send as a total, and the balance that the game keeps of it.
const struct {
    std::string total;
    std::int64_t kept;
} kTotals[] = {
    {"-9223372036854775808", 0},
    {"-1", 0},
    {"0", 0},
    {"3000000000", 3'000'000'000},
    {"9223372036854775807", kMaxBalance},
    {"18446744073709551615", kMaxBalance},
    {"1e300", kMaxBalance},
    {"-1e300", 0},
};

class Balances : public ScriptedMatchTest {
protected:
    Balances() {
        Until([] { return !InventoryManager::instance->InventoryData.dices.empty(); });
    }

    // Both balances, through the profile reply.
    void Receive(const std::string& total) const {
        const std::string id = CurrentUser()._id;
        server.Script("GET", "/api/profile/", 200,
                      R"({"status": 200, "data": {"_id": ")" + id + R"(", "nToken": )" + total +
                          R"(, "nDiamond": )" + total + "}}");
        APIManager::instance->GetProfileApi();
        Settle();
        ASSERT_EQ(CurrentUser()._id, id);
    }

    void ExpectShown(std::int64_t coins, std::int64_t diamonds) const {
        EXPECT_EQ(CurrentUser().nToken, coins);
        EXPECT_EQ(CurrentUser().nDiamond, diamonds);
        EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), UiManager::FormatPriceValue(coins));
        EXPECT_EQ(Text("TMP_MainMenu_Diamond_Count"), UiManager::FormatPriceValue(diamonds));
    }

    // As the equip reply does once the server has sold the skin.
    static void SellSkin(const std::string& id, int price) {
        InventoryManager& inventory = *InventoryManager::instance;
        std::ranges::find(inventory.InventoryData.dices, id, &InventoryData::ProductData::_id)->bEquipped =
            false;
        inventory.UpdateDataOnDiceObject(id, price, true, false, "");
    }

    // As "resInitializeGame" does at the start of a room with this fee.
    void PayEntry(std::int64_t fee) const {
        MultiPlayerManager::instance->gameRoomDataObject.emplace().oData.nFee = fee;
        Send("resInitializeGame", {{"aWinningAmount", {fee}}});
        MultiPlayerManager::instance->gameRoomDataObject.reset();
    }
};

TEST_F(Balances, ServerTotalsAreKeptWithinRangeAndNoChargeOverflowsOrGoesBelowZero) {
    constexpr int kSkinCoins = 1000;
    constexpr int kSkinDiamonds = 40;
    constexpr std::int64_t kFee = 2500;
    const auto charged = [](std::int64_t balance, std::int64_t fee) {
        return fee > 0 ? std::max<std::int64_t>(0, balance - fee) : balance;
    };
    for (const auto& [total, kept] : kTotals) {
        SCOPED_TRACE(total);
        Receive(total);
        ExpectShown(kept, kept);

        SellSkin("lagoon", kSkinCoins);
        SellSkin("ruby", kSkinDiamonds);
        ExpectShown(charged(kept, kSkinCoins), charged(kept, kSkinDiamonds));

        Receive(total);
        // A damaged skin answer, and room fees from the edges of the range.
        SellSkin("lagoon", std::numeric_limits<int>::min());
        ExpectShown(kept, kept);
        for (const std::int64_t fee : {kFee, Limits::max(), Limits::min(), std::int64_t{-1}}) {
            Receive(total);
            PayEntry(fee);
            ExpectShown(charged(kept, fee), kept);
        }
    }
}

}  // namespace
}  // namespace tavolux
