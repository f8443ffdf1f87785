/*
 * Exercises the shop of dice skins, from buying, earning and claiming them to putting them on,
 * turning them in the preview and seeing them on the board. Balances are set on both the server
 * and the client, actions go through a skin's tile or its preview, and results are compared with
 * the stored profile and the shown texts. What a die wears is read from its art text once the
 * image downloads are idle. The tests share a fixture that waits for the catalogue first, since
 * tiles and skin lookups depend on it.
 */
#include "engine/DiceModel.h"
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InventoryTest : public ScriptedMatchTest {
protected:
    InventoryTest() {
        Until([] { return !InventoryManager::instance->InventoryData.dices.empty(); });
    }

    // Part names repeat from tile to tile, so a path has to start with the skin's id to reach the
    // right one.
    static std::string Tile(const std::string& id, const std::string& part) {
        return id + "/BTN_Inventory_Product/" + part;
    }
    static std::string Preview(const std::string& part) { return "PNL_ShowInventoryProduct/BG/" + part; }

    // The server's balance is the one a purchase is charged to; the client's is the one it checks
    // before it sends anything. Both are set, before the shop opens, so that they agree.
    void Open(int coins = 0, int diamonds = 0) {
        server.Post("/test/profile", {{"nToken", coins}, {"nDiamond", diamonds}});
        CurrentUser().nToken = coins;
        CurrentUser().nDiamond = diamonds;
        Tap("Inventory_Button");
    }
    void TapAndWait(const std::string& path) {
        Tap(path);
        Settle();
    }
    // The tile's button only opens the preview; the button of the same name there sends the
    // request. The preview stays open afterwards, under the congratulation if the purchase went
    // through, so callers have to go back from it.
    void Buy(const std::string& id) {
        Tap(Tile(id, "BTN_Purches"));
        TapAndWait(Preview("BTN_Purches"));
    }
    // The stored profile and the header are checked apart, so a change made on one side alone is
    // noticed.
    void ExpectBalances(int coins, int diamonds) const {
        const json stored = server.Post("/test/accounts").back()["profile"];
        EXPECT_EQ(stored["nToken"], coins);
        EXPECT_EQ(stored["nDiamond"], diamonds);
        EXPECT_EQ(Text("TXT_Coin"), UiManager::FormatPriceValue(coins));
        EXPECT_EQ(Text("TXT_Diamond"), UiManager::FormatPriceValue(diamonds));
    }
    std::string SkinAt(int seat, const std::string& die) const {
        Until(ImageDownloader::IsIdle);
        const Node node = Engine().Seat(seat).root;
        for (const Node& part : node.Descendants()) {
            if (part.Name() == die) return part.GetText("art");
        }
        // Not an empty string, because that is the valid answer for a plain die.
        return "no such die";
    }
    // On the lucky die, and then on every seat's dice offline.
    void ExpectWorn(const testing::Matcher<std::string>& lucky, const testing::Matcher<std::string>& seats) {
        // Starts from the main menu, so callers must have left the shop. The seats exist only once
        // the offline match has begun, hence the wait for a filled list.
        Tap("LuckyDice_Button");
        Until(ImageDownloader::IsIdle);
        EXPECT_THAT(game->Find("RollDiceParent/Dice").GetText("art"), lucky) << "the lucky die";
        Back();
        Tap("Computer_Button");
        Tap("BG/Start_Button");
        Until([] { return !Engine().playPlayerOnBoard.empty(); });
        for (const PlayerController* seat : Engine().playPlayerOnBoard) {
            EXPECT_THAT(SkinAt(seat->playerId, "3d_Dice_Square2"), seats) << seat->playerId;
        }
    }
    // The preview die's axis of turn over the next frame: its x is negative while the near side rises, its y
    // positive while the near side goes right.
    Vec3 TurnAxis(const DiceModel& die) {
        const Quaternion before = die.Rotation();
        game->Advance(kFrameTime);
        const Quaternion after = die.Rotation();
        // The rotation from before to after: the conjugate of a unit quaternion is its inverse.
        const Quaternion step = after * Quaternion{before.w, -before.x, -before.y, -before.z};
        // A quaternion and its negative are the same rotation, so the sign is chosen to make w
        // positive. A step with w -0.99 and x 0.1 equals one with w 0.99 and x -0.1, and without
        // the flip x would point the wrong way. The vector is not normalised; callers look only at
        // its signs.
        const float sign = step.w < 0 ? -1 : 1;
        return Vec3{sign * step.x, sign * step.y, sign * step.z};
    }
    // An exact comparison will do, because a die at rest keeps the very same rotation.
    bool Turns(const DiceModel& die) {
        const Quaternion before = die.Rotation();
        game->Advance(0.2);
        return before.x != die.Rotation().x;
    }
};

TEST_F(InventoryTest, EachCurrencyBuysItsSkinsForExactlyTheirPrice) {
    Open(1000, 45);
    // Lagoon costs 1000 coins, which takes that balance to 0 and leaves the diamonds alone. Ruby,
    // bought below, costs 40 diamonds: 45 become 5.
    Buy("lagoon");
    EXPECT_THAT(Text("TMP_Congratulation"), testing::StartsWith("Lagoon "));
    ExpectBalances(0, 45);
    Tap("BTN_Okay");
    TapAndWait(Preview("BTN_Use"));
    EXPECT_TRUE(Shown(Preview("TXT_Parent_Equip")));
    Back();
    EXPECT_THAT(Stack(), ElementsAre("PNL_Inventory"));
    EXPECT_TRUE(Shown(Tile("lagoon", "TXT_Parent_Equip")));
    // Only one skin is in use at a time, so putting lagoon on makes this one usable again.
    EXPECT_TRUE(Shown(Tile("1_DICE", "BTN_Use")));

    Buy("ruby");
    ExpectBalances(0, 5);
}

TEST_F(InventoryTest, OneCoinShortSendsNothing) {
    Open(999);
    Tap(Tile("lagoon", "BTN_Purches"));
    game->Tap(Preview("BTN_Purches"));
    EXPECT_TRUE(Shown("PNL_CoustomToast"));
    // Gives a request that was sent after all the time to arrive before the list is checked.
    Settle();
    EXPECT_THAT(server.Requests("POST", "/api/inventory/equip"), IsEmpty());
}

TEST_F(InventoryTest, AFailedRequestChangesNothingAndFreesItsButton) {
    Open(1000);
    // Status 200 without the expected data must count as a failure. This reply serves one request;
    // the second tap reaches the server's own handling and is charged.
    server.Script("POST", "/api/inventory/equip", 200, R"({"status":200,"data":{}})");
    Buy("lagoon");
    Tap("Message_Panel/BG/Close_Button");
    ExpectBalances(1000, 0);
    TapAndWait(Preview("BTN_Purches"));
    ExpectBalances(0, 0);
    // Two steps: out of the congratulation, then out of the preview.
    Back();
    Back();

    server.Script("POST", "/api/inventory/use", 500, R"({"status":500,"message":"No"})");
    TapAndWait(Tile("lagoon", "BTN_Use"));
    EXPECT_FALSE(Shown("IMG_LodingCircle"));
    EXPECT_TRUE(game->Find(Tile("lagoon", "BTN_Use")).IsInteractable());
    EXPECT_TRUE(Shown(Tile("1_DICE", "TXT_Parent_Equip")));
}

TEST_F(InventoryTest, VideosFillTheBarUntilTheSkinCanBeClaimed) {
    // Videos are loaded after start-up, so the game is restarted once they are on offer.
    server.Post("/test/ads", {{"rewarded", true}});
    Restart();
    SkipSplash();
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    // Balances other than zero, so that the last check can show that neither videos nor claim
    // touch them.
    Open(70, 7);
    const auto watch = [this] {
        // The next video loads in several steps.
        for (int step = 0; step < 4; ++step) {
            game->Advance(0.1);
            Settle();
        }
        Tap(Tile("candy", "BTN_WatchAd"));
        // Outlasts the video and the pause before its request is sent.
        game->Advance(7);
        Settle();
    };
    watch();
    EXPECT_EQ(Text(Tile("candy", "Rimg_Fillbase_Parent/IMG_FillBase/TXT_Point")), "1/2");
    watch();
    // The second video only fills the bar; the skin still has to be claimed.
    EXPECT_FALSE(Shown("TMP_Congratulation"));
    // The claim takes the watch button's place, and the tile keeps its bar, full, also through a new visit.
    const std::string bar = Tile("candy", "Rimg_Fillbase_Parent/IMG_FillBase");
    const auto expectFullBar = [&] {
        EXPECT_TRUE(Shown(Tile("candy", "BTN_Equip")));
        EXPECT_FALSE(Shown(Tile("candy", "BTN_WatchAd")));
        ASSERT_TRUE(Shown(bar));
        EXPECT_EQ(game->Find(bar + "/IMG_FillBar").GetNumber("fillAmount"), 1);
        EXPECT_EQ(Text(bar + "/TXT_Point"), "2/2");
    };
    expectFullBar();
    Back();
    Tap("Inventory_Button");
    expectFullBar();
    Tap(Tile("candy", "Rimg_Fillbase_Parent/RIMG_Product"));
    EXPECT_TRUE(Shown(Preview("BTN_Equip")));
    EXPECT_FALSE(Shown(Preview("FillBase_Msg_Parent/IMG_FillBase")));
    Back();

    TapAndWait(Tile("candy", "BTN_Equip"));
    EXPECT_TRUE(Shown("TMP_Congratulation"));
    EXPECT_TRUE(Shown(Tile("candy", "BTN_Use")));
    EXPECT_FALSE(Shown(bar));
    ExpectBalances(70, 7);
}

TEST_F(InventoryTest, EverySkinOffersTheOneActionThatFitsIt) {
    Open();
    // Five rows give four tiles: the second "a" is dropped and the first one counts, where locked
    // wins over equipped. "b" needs nothing and can be claimed at once, "c" has its 3 of 3, and
    // "d" with 2 of 3 shows its level instead.
    InventoryManager::instance->SetCatalogue(FromJson<InventoryData::ResInventory>(Json::Parse(R"({"dices":[
        {"_id":"a","eType":"COINS","bLocked":true,"bEquipped":true,"nEquipAmount":5},
        {"_id":"a","eType":"ADS","nEquipAmount":5},
        {"_id":"b","eType":"ADS","nEquipAmount":0},
        {"_id":"c","eType":"LEVEL","nEquipAmount":3,"nAmountCollected":3},
        {"_id":"d","eType":"LEVEL","nEquipAmount":3,"nAmountCollected":2}]})")));
    for (const auto& [id, control] :
         {std::pair{"a", "BTN_Locked"}, {"b", "BTN_Equip"}, {"c", "BTN_Equip"}, {"d", "TXT_Level"}}) {
        EXPECT_TRUE(Shown(Tile(id, control))) << id;
    }
    EXPECT_EQ(game->FindAll("BTN_Inventory_Product").size(), 4);
    EXPECT_FALSE(Shown("BTN_Use") || Shown("BTN_WatchAd") || Shown("BTN_Purches"));

    // Logging out closes the shop and empties the catalogue, after which a lookup gives null.
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_FALSE(Shown("PNL_Inventory"));
    EXPECT_EQ(InventoryManager::instance->FindDice("b"), nullptr);
}

TEST_F(InventoryTest, ThePreviewTurnsUntilTouchedAndThenAsItIsFlicked) {
    Open();
    Tap(Tile("candy", "Rimg_Fillbase_Parent/RIMG_Product"));
    const DiceModel die{game->Find("OBJ_Dice_Round")};
    const auto turns = [&] { return Turns(die); };
    // Lets the push of the opening die away, leaving the die's own spin. The tap takes away what
    // keeps that spin going but does not brake the die: it still turns just afterwards and has
    // come to rest 10 s later.
    game->Advance(10);
    game->Tap(die.node);
    EXPECT_TRUE(turns()) << "a tap does not stop the die's own spin";
    game->Advance(10);
    EXPECT_FALSE(turns());

    die.node.Set("dragRight", 60);
    die.node.Call("dragged");
    EXPECT_TRUE(turns());
    // After a drag a tap stops the die at once, unlike the tap on its own spin above.
    game->Tap(die.node);
    EXPECT_FALSE(turns());
}

TEST_F(InventoryTest, ThePreviewStartsWithAPushThatItsOwnSpinNeverGives) {
    Open();
    game->Tap(Tile("candy", "Rimg_Fillbase_Parent/RIMG_Product"));
    const DiceModel die{game->Find("OBJ_Dice_Round")};
    // The sign of x tells the two movements apart: the push raises the near side, while the spin
    // that remains 10 s later lowers it. Both carry it to the right.
    const Vec3 first = TurnAxis(die);
    EXPECT_LT(first.x, 0);
    EXPECT_GT(first.y, 0);
    game->Advance(10);
    const Vec3 later = TurnAxis(die);
    EXPECT_GT(later.x, 0) << "its own spin turns the near side down";
    EXPECT_GT(later.y, 0);
}

TEST_F(InventoryTest, EachOpeningStillsThePreviewDieWithoutAnotherPushOrForgettingItsDrag) {
    Open();
    const std::string picture = Tile("candy", "Rimg_Fillbase_Parent/RIMG_Product");
    game->Tap(picture);
    const DiceModel die{game->Find("OBJ_Dice_Round")};
    // Leaves the die with a flick that the next opening must still, and with a drag that it must
    // remember.
    die.node.Set("dragRight", 60);
    die.node.Call("dragged");
    game->Advance(1);
    Back();

    game->Tap(picture);
    const Vec3 first = TurnAxis(die);
    EXPECT_GT(first.x, 0) << "only its own spin moves it";
    EXPECT_GT(first.y, 0);
    game->Advance(10);
    game->Tap(die.node);
    EXPECT_FALSE(Turns(die)) << "the drag before the reset still lets a tap stop it";
}

TEST_F(InventoryTest, OfflineEverySeatAndTheLuckyDieWearTheSkinInUse) {
    Open(1000);
    Buy("lagoon");
    // Leaves the congratulation and the preview; the Back after the skin is put on leaves the shop
    // for the menu.
    Back();
    Back();
    TapAndWait(Tile("lagoon", "BTN_Use"));
    Back();
    ExpectWorn(HasSubstr("lagoon"), HasSubstr("lagoon"));
}

TEST_F(InventoryTest, TheBuiltInSkinWearsItsRowOfflineAndIsPlainOnTheLuckyDie) {
    ASSERT_EQ(CurrentUser().oInverntory.iDiceInventoryId, InventoryManager::kBuiltInDice);
    const std::string& texture =
        InventoryManager::instance->FindDice(InventoryManager::kBuiltInDice)->s3dImageUrl;
    // With an empty texture the seats could not be told from the plain lucky die.
    ASSERT_THAT(texture, testing::Not(IsEmpty()));
    // The plain string demands an exact match for the seats, not just a part of the address.
    ExpectWorn(IsEmpty(), texture);
}

TEST_F(InventoryTest, TheBuiltInSkinsPreviewIsPlainAndHeadedWithItsRowsTitle) {
    const std::string id(InventoryManager::kBuiltInDice);
    const std::string& title = InventoryManager::instance->FindDice(id)->sTitle;
    // The row's title and the localized one must differ, or the checks could not tell which of
    // them the tile and the preview use.
    ASSERT_NE(title, Localized("STR_Inventory_Default_Dice"));
    Open();
    EXPECT_EQ(Text(Tile(id, "IMG_TitleBox/TMP_Product_Name")), Localized("STR_Inventory_Default_Dice"));
    Tap(Tile(id, "Rimg_Fillbase_Parent/RIMG_Product"));
    Until(ImageDownloader::IsIdle);
    EXPECT_EQ(Text(Preview("Tital/TMP_Heading_Preview")), title);
    EXPECT_EQ(game->Find("OBJ_Dice_Square").GetText("art"), "");
}

TEST_F(InventoryTest, OnlineEachSeatWearsItsOwnSkin) {
    // The first player sits at seat 0 and the second at seat 2, so seats are looked up by number
    // and not by place in the list. Their skins also differ in shape, hence a square and a round
    // die below.
    json room = Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}});
    room["oData"]["aPlayers"][0]["oInverntory"]["iDiceInventoryId"] = "1_DICE";
    room["oData"]["aPlayers"][1]["oInverntory"]["iDiceInventoryId"] = "candy";
    Enter(room);
    EXPECT_EQ(SkinAt(0, "3d_Dice_Square1"), "");
    EXPECT_THAT(SkinAt(2, "3d_Dice_Round1"), HasSubstr("candy"));
}

}  // namespace
}  // namespace tavolux
