/*
 * Follows a purchase from the tap on a pack, through the payment sheet and the receipt sent to the
 * server, to the coins credited and the purchase finished. A purchase stays unfinished on the
 * device until the server has credited it, which lets a later launch, tap or restore send the
 * receipt again. The tests break that path at different points by killing the game or the server,
 * holding replies, scripting failures and changing accounts. They then check that the coins arrive
 * once, and in the right account.
 */
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/IAPManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"
#include "platform/PurchaseServiceStandIn.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kPurchase = "/api/in-app/purchase";
// Serves both as the product's id and as the name of the tile to tap.
constexpr std::string_view kPack = "tavolux.coins.5000";
constexpr std::int64_t kPackCoins = 5000;
// More than 32 bits hold.
constexpr std::int64_t kCoins = 3'000'000'000;

class Store : public ServerTest {
protected:
    void OpenStore() {
        SignIn();
        server.Post("/test/profile", {{"nToken", kCoins}});
        // The post changes the server's record alone. The game's own copy is set to match, so that
        // both sides count from the same balance.
        CurrentUser().nToken = kCoins;
        Tap("Store_Button");
    }

    void Pay() const { game->Tap("Purchase_Sheet/BG/Continue_Button"); }

    // What the device has stored outlives the restart, unfinished purchases included. The wait for
    // the socket lets the game sign in before anything is checked.
    void Relaunch() {
        Restart();
        SkipSplash();
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        Settle();
    }

    // Any logged post ends the wait, so this serves for the first receipt; a test that waits for a
    // second one counts the posts itself.
    void AwaitPost() const {
        Until([this] { return !server.Requests("POST", kPurchase).empty(); });
    }

    // Counts from the starting balance and not from the last check: two packs make 3,000,010,000.
    // The server's newest account is taken for the player's, so tests that add accounts use
    // CoinsOf instead.
    void ExpectPacksCredited(int count) const {
        const std::int64_t coins = kCoins + count * kPackCoins;
        EXPECT_EQ(server.Post("/test/accounts").back()["profile"]["nToken"], coins);
        EXPECT_EQ(CurrentUser().nToken, coins);
        EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), UiManager::FormatPriceValue(coins));
        EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), IsEmpty());
    }

    // A guest pays for a pack that the server fails to credit; it waits for him. Gives his id.
    std::string LeaveAPackWaiting() {
        OpenStore();
        // A scripted reply serves one request. The next receipt gets the server's real answer, and
        // so the waiting pack can be credited later.
        server.Script("POST", kPurchase, 500, R"({"status": 500, "message": "Later"})");
        Tap(kPack);
        Pay();
        Settle();
        UiManager::instance->MessagePanelOnOff("", "", false, "");
        return CurrentUser()._id;
    }

    std::string AnotherAccount(const std::string& id) const {
        return server.Post("/test/add-buddy", {{"id", id}})["_id"];
    }

    // Swaps the stored token and starts the game anew. A failed ASSERT leaves this method but not
    // the test that called it.
    void SignInAs(const std::string& id) {
        PreferenceStore::SetString("auth_token", server.Post("/test/token", {{"id", id}}).get<std::string>());
        Relaunch();
        ASSERT_EQ(CurrentUser()._id, id);
    }

    std::int64_t CoinsOf(const std::string& id) const {
        for (const auto& account : server.Post("/test/accounts")) {
            if (account["profile"]["_id"] == id) return account["profile"]["nToken"].get<std::int64_t>();
        }
        // No balance is negative here, so an unknown id cannot pass for an account without coins.
        return -1;
    }
};

TEST_F(Store, APackIsPendingUntilTheServerHasCreditedIt) {
    OpenStore();
    Tap(kPack);
    EXPECT_EQ(Text("Purchase_Sheet/BG/TXT_Price"), "$0.99");
    // The receipt arrives but its reply is held back, which leaves time to look at the purchase
    // while it is still pending.
    server.Hold("POST", kPurchase);
    Pay();
    AwaitPost();
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), SizeIs(1));
    EXPECT_TRUE(Shown("Progressbar_Panel"));

    server.Release();
    Settle();
    ExpectPacksCredited(1);
    EXPECT_EQ(Text("TMP_Purchase_Message_Description"),
              "Congratulations! You got 5k COIN with your purchase.");
    // Back does not close the reward panel; the player has to claim.
    Back();
    EXPECT_THAT(Stack(), ElementsAre("PNL_InApp", "PNL_RewardCollection"));
    Tap("PNL_RewardCollection/BG/Claim_Button");
    game->Advance(3);

    // The same pack can be bought again once the first purchase is finished.
    Tap(kPack);
    Pay();
    Settle();
    ExpectPacksCredited(2);
}

TEST_F(Store, ACancelledOrDeclinedPaymentCostsAndGivesNothing) {
    OpenStore();
    Tap(kPack);
    Tap("Purchase_Sheet/BG/Cancel_Button");
    EXPECT_FALSE(Shown("Progressbar_Panel"));

    // The cancelled sheet above never came to a payment. From here on the payment is tried and
    // declined.
    dynamic_cast<PurchaseServiceStandIn&>(*PurchaseService::instance).declinesPayments = true;
    Tap(kPack);
    Pay();
    Settle();
    EXPECT_THAT(server.Requests("POST", kPurchase), IsEmpty());
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), IsEmpty());
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Store, AGameKilledAtTheSheetHasBoughtNothing) {
    OpenStore();
    Tap(kPack);
    // The sheet is still open and nothing has been paid, so there is no purchase for the next
    // launch to pick up.
    Relaunch();
    ExpectPacksCredited(0);
}

TEST_F(Store, AKillBeforeTheReceiptArrivesIsMadeGoodByTheNextLaunch) {
    OpenStore();
    Tap(kPack);
    // The server goes down before the payment, so the receipt cannot arrive. It is started again
    // only after the game has gone, which leaves the sending to the next launch.
    server.Kill();
    Pay();
    game.reset();
    server.Start();
    Relaunch();
    ExpectPacksCredited(1);
    EXPECT_TRUE(Shown("PNL_RewardCollection"));
}

TEST_F(Store, AKillBetweenTheCreditAndItsReplyDoesNotCreditTwice) {
    OpenStore();
    Tap(kPack);
    server.Hold("POST", kPurchase);
    Pay();
    AwaitPost();
    // The game dies first and sends the receipt again; then the server dies, and it goes a third time.
    game.reset();
    // The second receipt must also stay unanswered, so that the purchase is still unfinished when
    // the server is killed.
    server.Hold("POST", kPurchase);
    Restart();
    SkipSplash();
    Until([this] { return server.Requests("POST", kPurchase).size() == 2; });
    server.Kill();
    game->Advance(1);
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), SizeIs(1));
    server.Start();
    Relaunch();
    ExpectPacksCredited(1);

    Relaunch();
    ExpectPacksCredited(1);
    // The log held two posts before the kill and starts afresh with the server. The one post in it
    // is the third receipt, and the last launch has added none.
    EXPECT_THAT(server.Requests("POST", kPurchase), SizeIs(1));
}

TEST_F(Store, AFailedCreditIsSentAgainByATapAndByARestore) {
    options.platform = Platform::iphone;
    OpenStore();
    // The replies are used in this order: the first receipt fails, and the second gets a success
    // without the data that a credit needs. Neither changes the balance.
    server.Script("POST", kPurchase, 500, R"({"status": 500, "message": "Later"})");
    server.Script("POST", kPurchase, 200, R"({"status": 200, "data": {}})");
    Tap(kPack);
    Pay();
    Settle();
    EXPECT_EQ(Text("TMP_Message_Text"), "Later");
    UiManager::instance->MessagePanelOnOff("", "", false, "");

    Tap(kPack);
    // A tap on a pack already paid for sends the kept receipt again instead of asking for money.
    EXPECT_FALSE(Shown("Purchase_Sheet")) << "it has been paid for";
    Settle();
    EXPECT_EQ(Text("TMP_Message_Text"), Localized("STR_MSG_Bad_Reply"));
    EXPECT_EQ(CurrentUser().nToken, kCoins);

    // Both scripted replies are used up, so this third sending gets the real answer and the coins.
    IAPManager::instance->RestorePurchases();
    game->Advance(1);
    Settle();
    ExpectPacksCredited(1);
}

TEST_F(Store, APendingPackWaitsForTheAccountThatBoughtIt) {
    const std::string buyer = LeaveAPackWaiting();
    // Counted after the failed post, so any further receipt sent under the other account would
    // show.
    const std::size_t posted = server.Requests("POST", kPurchase).size();

    const std::string other = AnotherAccount(buyer);
    SignInAs(other);
    // A new token is another occasion on which a waiting receipt might go out; it must not do so
    // for the wrong account.
    APIManager::instance->RefreshTokenApi();
    Settle();
    EXPECT_THAT(server.Requests("POST", kPurchase), SizeIs(posted));
    EXPECT_EQ(CoinsOf(other), CurrentUser().nToken);
    EXPECT_EQ(CoinsOf(buyer), kCoins);
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), SizeIs(1));

    SignInAs(buyer);
    EXPECT_EQ(CoinsOf(buyer), kCoins + kPackCoins);
    EXPECT_EQ(CurrentUser().nToken, kCoins + kPackCoins);
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), IsEmpty());
    // Changing accounts back and forth once more must not credit the finished purchase a second
    // time.
    SignInAs(other);
    SignInAs(buyer);
    EXPECT_EQ(CoinsOf(buyer), kCoins + kPackCoins);
}

TEST_F(Store, AnotherAccountsTapOnAWaitingPackSaysWhoItWaitsFor) {
    const std::string buyer = LeaveAPackWaiting();
    const std::size_t posted = server.Requests("POST", kPurchase).size();
    const std::string other = AnotherAccount(buyer);
    SignInAs(other);
    const std::int64_t otherCoins = CoinsOf(other);
    EXPECT_FALSE(Shown("Message_Panel")) << "only a tap is answered";
    Tap("Store_Button");

    for (const auto& [language, title, message] :
         {std::tuple{0, "Oops!",
                     "This pack waits for the account that paid for it. Sign in with that account to "
                     "collect it."},
          std::tuple{1, "¡Vaya!",
                     "Este paquete espera a la cuenta que lo pagó. Inicia sesión con esa cuenta "
                     "para recibirlo."},
          std::tuple{2, "عذرًا!",
                     "هذه الحزمة بانتظار الحساب الذي دفع ثمنها. سجّل الدخول بذلك الحساب "
                     "لتحصل عليها."}}) {
        // The language changes while the store is open, and the same waiting pack is tapped again,
        // so each round needs a fresh message in the new language.
        LocalizationUIController::SetLanguage(language);
        Tap(kPack);
        Settle();
        EXPECT_FALSE(Shown("Purchase_Sheet")) << "it has been paid for";
        EXPECT_EQ(Text("Message_Panel/BG/Title/TMP_Heading_Message"), title);
        EXPECT_EQ(Text("Message_Panel/BG/TMP_Message_Text"), message);
        EXPECT_THAT(Stack(), ElementsAre("PNL_InApp", "Message_Panel"));
        Tap("Message_Panel/BG/Close_Button");
        EXPECT_THAT(Stack(), ElementsAre("PNL_InApp"));
    }
    // Three taps have sent no receipt and moved no coins, and the purchase still waits for its
    // buyer.
    EXPECT_THAT(server.Requests("POST", kPurchase), SizeIs(posted));
    EXPECT_EQ(CoinsOf(other), otherCoins);
    EXPECT_EQ(CoinsOf(buyer), kCoins);
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), SizeIs(1));
}

// Whoever is signed in when a purchase kept without its buyer comes back: the buyer, or another account.
class KeptWithoutItsBuyer : public Store, public testing::WithParamInterface<bool> {};

TEST_P(KeptWithoutItsBuyer, GoesToTheAccountSignedInWhenItComesBackAndToNoOtherLater) {
    const bool toTheBuyer = GetParam();
    const std::string buyer = LeaveAPackWaiting();
    const std::string heir = toTheBuyer ? buyer : AnotherAccount(buyer);
    // Read before the heir signs in, because that launch already credits the pack. Another account
    // need not start from kCoins.
    const std::int64_t heirCoins = CoinsOf(heir);
    // As an older version left the profile.
    PreferenceStore::DeleteKey("purchase_buyers");

    SignInAs(heir);
    EXPECT_EQ(CoinsOf(heir), heirCoins + kPackCoins);
    EXPECT_EQ(CurrentUser().nToken, heirCoins + kPackCoins);
    EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), UiManager::FormatPriceValue(heirCoins + kPackCoins));
    EXPECT_THAT(PurchaseServiceStandIn::Unfinished(), IsEmpty());
    // If the other account took the pack, the buyer stays at kCoins. If the buyer took it himself,
    // signing in again leaves him with that one pack.
    SignInAs(buyer);
    EXPECT_EQ(CoinsOf(buyer), toTheBuyer ? kCoins + kPackCoins : kCoins);
}

// Names the two runs, so a failure reads ByTheBuyer or ByAnotherAccount instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Store, KeptWithoutItsBuyer, testing::Bool(),
                         [](const auto& row) { return row.param ? "ByTheBuyer" : "ByAnotherAccount"; });

TEST_F(Store, OnlySoundPacksThatThePlatformSellsGetATile) {
    // Two of six packs get a tile. The second "small" repeats a name, "many" is no number,
    // "unsold" has no price from the platform, and TICKET is not a type the store shows. The
    // 5,000,000,000 coins of "large" need more than 32 bits and are still accepted.
    server.Script("GET", "/api/store", 200, R"({"data": [
        {"_id": "1", "sName": "small", "sDisplayValue": "25000", "eType": "COIN"},
        {"_id": "2", "sName": "small", "sDisplayValue": "7", "eType": "COIN"},
        {"_id": "3", "sName": "large", "sDisplayValue": "5000000000", "eType": "COIN"},
        {"_id": "4", "sName": "wordy", "sDisplayValue": "many", "eType": "COIN"},
        {"_id": "5", "sName": "unsold", "sDisplayValue": "9", "eType": "COIN"},
        {"_id": "6", "sName": "odd", "sDisplayValue": "9", "eType": "TICKET"}]})");
    server.Script("GET", "/vendor/prices", 200,
                  R"({"small": "1 €", "large": "9 €", "wordy": "2 €", "odd": "3 €"})");
    OpenStore();
    EXPECT_THAT(game->Find("PNL_Main_Coin/PNL_Content").Children(), SizeIs(2));
    EXPECT_EQ(Text("small/IMG_ValueBase/TXT_Value"), "25k");
    EXPECT_EQ(Text("small/IMG_PriceBase/TXT_Price"), "1 €");
    EXPECT_FALSE(game->Find("small").GetFlag("highest"));
    EXPECT_TRUE(game->Find("large").GetFlag("highest"));
    EXPECT_FALSE(Shown("odd"));
}

TEST_F(Store, WithoutThePlatformsStoreNothingLeadsThere) {
    // Without a price list, neither the store button tapped in OpenStore, nor the coin balance,
    // nor a direct call to buy may open anything.
    server.Script("GET", "/vendor/prices", 503, "");
    OpenStore();
    Tap("Coin_Button");
    IAPManager::instance->BuyProductID(kPack, "coins-1");
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Shown("Progressbar_Panel"));
}

TEST_F(Store, TheBalancesOpenItAtTheirSection) {
    SignIn();
    // Diamonds come first, so the coin button has to bring the view back from 250 to 0 and cannot
    // pass merely because the list starts at the top.
    for (const auto& [button, scroll] : {std::pair{"Diamond_Button", 250}, std::pair{"Coin_Button", 0}}) {
        Tap(button);
        game->Advance(1);
        EXPECT_EQ(game->Find("SCV_StoreProductView/Viewport").GetNumber("contentY"), scroll) << button;
        Tap("IMG_Header/OBJ_SafeParent/Parent/Close_Button");
    }

    MultiPlayerManager::instance->CloseSocketConnection();
    Tap("Store_Button");
    EXPECT_THAT(Stack(), ElementsAre("Message_Panel"));
}

}  // namespace
}  // namespace tavolux
