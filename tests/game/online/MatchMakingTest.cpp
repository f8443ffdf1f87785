/*
 * Drives the waiting room that comes before an online match, with room data built by hand instead
 * of received from the server. Open replaces the room, fills in its players and a fee of 2500 and
 * shows the panel; Join and Leave change the player list and have the tiles set out again; Seats
 * reads back what the tiles show. The tests follow players to their tiles, the fees into the pot,
 * the exit question, the start and share buttons, and what is left when a room ends early. The
 * last one launches a coin through Route without any room.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingCoinAnimationManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/Route.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kPot = "TMP_MatchMaking_Dynamic_Total_Coins";

// The device's player is "Me"; a player's id is his first name.
class MatchMaking : public GameTest {
protected:
    MatchMaking() {
        Launch();
        SkipSplash();
        CurrentUser()._id = "Me";
        // The code that a private room displays and that its share and invite buttons pass on.
        PreferenceStore::SetString(ConstanKeys::PREF_S_ROOMID, "482913");
    }

    static UiManager& Ui() { return *UiManager::instance; }
    static MatchMakingManager& Room() { return *MatchMakingManager::instance; }
    static auto& Players() { return MultiPlayerManager::instance->gameRoomDataObject->oData.aPlayers; }

    // The surname is there to be left out: the tiles are expected to show the first name alone.
    static void Add(const std::string& id) {
        GameRoom::PlayerData& player = Players().emplace_back();
        player.iUserId = id;
        player.sName = id + " Surname";
    }
    static void Open(OnlineType type, int seats, const std::vector<std::string>& ids) {
        // emplace puts a fresh room in place of the old one, so no player of an earlier Open is
        // carried over.
        MultiPlayerManager::instance->gameRoomDataObject.emplace().oData.nFee = 2500;
        for (const auto& id : ids) Add(id);
        Ui().myOnlineType = type;
        BoardSetUP::instance->SetPlayerSizeInBoardSetUp(seats);
        Ui().OpenMatchMakingPanel(true, false);
    }
    static void Join(const std::string& id) {
        Add(id);
        Room().PublicRoomMatchMakingProfileSet();
    }
    // The tile is reset while the player is still listed; then he is taken off the list and the
    // remaining players are set out again.
    static void Leave(const std::string& id) {
        Room().SinglePlayerProfileReset(id);
        std::erase_if(Players(), [&](const auto& player) { return player.iUserId == id; });
        Room().PublicRoomMatchMakingProfileSet();
    }

    // What each seat shows: a name, "?" for rolling faces, "+" for an invitation, or nothing.
    std::vector<std::string> Seats() const {
        // Lets a running reveal get far enough for the name to be read. Every call therefore moves
        // the clock by 0.6 seconds, which a test that counts time must reckon with.
        game->Advance(0.6);
        std::vector<std::string> seats;
        for (const auto& tile : Room().profileList) {
            std::string seat = tile.root.Child("TMP_MatchMaking_Dynamic_Player_Name").Text();
            if (tile.root.Child("ProfileParent/Rolling_Image").IsShown()) seat += '?';
            // The current tile is not in the list yet, so the list's size is its index.
            if (Shown("Invite_Button_" + std::to_string(seats.size()))) seat += '+';
            seats.push_back(seat);
        }
        return seats;
    }
    std::size_t Coins() const { return game->FindAll("Coin_Clone").size(); }
};

TEST_F(MatchMaking, EveryPlayerGetsHisOwnTileWhereverTheDevicesPlayerIsListed) {
    for (const OnlineType type : {OnlineType::epublic, OnlineType::eprivate}) {
        for (int own = 0; own < 4; ++own) {
            std::vector<std::string> ids = {"Ann", "Bob", "Cy"};
            // With own at 1 the room lists Ann, Me, Bob, Cy, and the tiles must still read Me,
            // Ann, Bob, Cy.
            ids.insert(ids.begin() + own, "Me");
            Open(type, 4, ids);
            // A player without an id and a second Bob must neither take a tile nor be counted.
            Join("");
            Join("Bob");
            EXPECT_THAT(Seats(), ElementsAre("Me", "Ann", "Bob", "Cy")) << own;
            EXPECT_EQ(Room().playerCount, 4);
            EXPECT_EQ(Room().isLockExitForMatchMaking, type == OnlineType::epublic);
            // Closes the room so that the next round starts without its tiles or its lock.
            Ui().OpenMatchMakingPanel(false, true);
        }
    }
}

TEST_F(MatchMaking, APublicSeatRollsAgainWhenItsPlayerLeavesAndGoesToTheNextComer) {
    Open(OnlineType::epublic, 4, {"Ann", "Bob", "Me"});
    EXPECT_THAT(Sounds(), testing::Contains("sounds/waiting.wav"));
    EXPECT_FALSE(Shown("CodeShare_Panel") || Shown("StartGame_Button"));

    // In the middle of her reveal.
    game->Advance(0.3);
    Leave("Ann");
    // Nobody of this id is in the room, so the tiles and the count must stay as they are.
    Leave("Stranger");
    // A public room does not close up: Bob keeps his tile, and the gap at Ann's is where Cy goes
    // next.
    EXPECT_THAT(Seats(), ElementsAre("Me", "?", "Bob", "?"));
    EXPECT_EQ(Room().playerCount, 2);

    Join("Cy");
    EXPECT_THAT(Seats(), ElementsAre("Me", "Cy", "Bob", "?"));
    game->Advance(0.5);
    // The reveal that Ann's leaving broke off must not leave the tile half faded for Cy.
    EXPECT_EQ(Room().profileList[1].PlayerProfileObj.Alpha(), 1);
    EXPECT_FALSE(Room().isLockExitForMatchMaking);
}

TEST_F(MatchMaking, AFullPublicRoomPoursItsFeesIntoThePotAndLocksTheExit) {
    Open(OnlineType::epublic, 2, {"Me"});
    // A room for two uses two tiles; the other two show neither faces nor an invitation.
    EXPECT_THAT(Seats(), ElementsAre("Me", "?", "", ""));
    EXPECT_EQ(Room().profileList[1].root.Position(), (Vec2{115, 10}));
    Back();
    EXPECT_THAT(Stack(), ElementsAre("MatchMaking_Panel", "AskForConfirmation_Panel"));

    // Drops the sounds so far, so that the next reading holds just those of the joining.
    Sounds();
    Join("Ann");
    EXPECT_THAT(Sounds(), ElementsAre("sounds/player-join.wav", "sounds/coins-fly.wav"));
    game->Advance(0.75);
    EXPECT_EQ(Coins(), 2 * MatchMakingCoinAnimationManager::MaxCoin);
    // Two players at 2500 each make 5000, while each player's own amount has run down to nothing.
    EXPECT_EQ(Text(kPot), UiManager::FormatPriceValue(5000));
    EXPECT_EQ(Text("Player_1/TMP_MatchMaking_Dynamic_Player_Coins"), "0");
    EXPECT_FALSE(Shown("CenterVsTag"));

    // In a full room neither the back key nor the button may bring up the question or close the
    // panel.
    Back();
    Tap("OBJ_HeaderParent/Back_Button");
    EXPECT_THAT(Stack(), ElementsAre("MatchMaking_Panel"));
    EXPECT_FALSE(Shown("AskForConfirmation_Panel"));
    game->Advance(0.5);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MatchMaking, ARoomThatEndsInMidFlightLeavesNothingToTheNext) {
    Open(OnlineType::epublic, 2, {"Ann", "Me"});
    // The room is full from the start, so this stops while the fees are on their way to the pot.
    game->Advance(0.2);
    Ui().OpenMatchMakingPanel(false, true);
    EXPECT_TRUE(Ui().mainMenuScreen.IsShown());
    EXPECT_THAT(Stack(), IsEmpty());

    Open(OnlineType::eprivate, 4, {"Me"});
    // Seats also lets 0.6 seconds pass, time enough for a leftover step of the old room to spoil
    // the new one.
    EXPECT_THAT(Seats(), ElementsAre("Me", "+", "+", "+"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Text("Player_0/TMP_MatchMaking_Dynamic_Player_Coins"), UiManager::FormatPriceValue(2500));
    EXPECT_FALSE(Shown(kPot));

    Tap("OBJ_HeaderParent/Back_Button");
    EXPECT_TRUE(Shown("AskForConfirmation_Panel"));
    // Ending the room must take the open question away with it.
    Ui().OpenMatchMakingPanel(false, true);
    EXPECT_FALSE(Shown("AskForConfirmation_Panel"));
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(MatchMaking, APrivateRoomClosesUpAfterALeaverAndOnlyItsAdminCanStartIt) {
    Open(OnlineType::eprivate, 4, {"Ann", "Me", "Bob"});
    const Node start = game->Find("StartGame_Button");
    // Asking for the button is not enough: without isAdmin it stays off.
    Room().StartGameButtonTrueFalse(true);
    EXPECT_FALSE(start.IsInteractable());

    Room().isAdmin = true;
    Leave("Ann");
    // Unlike a public room, a private one closes up: Bob moves from the third tile to the second,
    // and the freed tile offers an invitation.
    EXPECT_THAT(Seats(), ElementsAre("Me", "Bob", "+", "+"));
    EXPECT_EQ(Room().playerCount, 2);
    // The button comes on through Leave alone, with no further call to StartGameButtonTrueFalse.
    EXPECT_TRUE(start.IsInteractable());

    Leave("Bob");
    // Alone in the room, even the admin cannot start, though the button is asked for.
    Room().StartGameButtonTrueFalse(true);
    EXPECT_FALSE(start.IsInteractable());
}

TEST_F(MatchMaking, EveryShareAndInviteButtonPassesOnTheRoomCode) {
    Open(OnlineType::eprivate, 4, {"Me"});
    EXPECT_EQ(Text("TMP_Heading_MatchMaking_Dynamic_Code"), "482913");
    for (const auto* button : {"WhatsApp_Button", "Share_Button", "FbShare_Button", "Invite_Button_3"}) {
        // Without this the text copied by the button before would satisfy the check.
        QGuiApplication::clipboard()->clear();
        Tap(button);
        EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(), HasSubstr("code is : 482913"))
            << button;
    }
}

TEST_F(MatchMaking, LeavingResetsTheModesAtOnceAndTheLogoutBuildsNoPanel) {
    Room().isAdmin = true;
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_FALSE(Room().isAdmin);
    // No room has been opened yet, and the logout must not build the tiles just to reset them.
    EXPECT_THAT(Ui().matchMakingPanel.Descendants(), IsEmpty());

    Open(OnlineType::epublic, 4, {"Ann"});
    Ui().roomCoinIndex = 1;
    Ui().ExitMapping();
    EXPECT_EQ(Ui().myGameMode, GameMode::menu);
    EXPECT_EQ(Ui().myOnlineType, OnlineType::menu);
    EXPECT_EQ(Ui().roomCoinIndex, -1);
    // The modes are already reset while the panel is still on show.
    EXPECT_TRUE(Ui().matchMakingPanel.IsShown());
}

TEST_F(MatchMaking, ACoinFollowsAMovingTargetAndIsRemovedWhetherItLandsOrNot) {
    Owner owner;
    const Node from = Scene::instance->Root().Spawn("FlyingCoin", "From");
    const Node to = Scene::instance->Root().Spawn("FlyingCoin", "To");
    from.SetPosition({-100, 0});
    Route route{.TargetA = from, .TargetB = to, .LerpOffset = {0, 40}, .LerpTime = 0.5};
    route.Launch(owner, "items/coin.svg", 1);
    game->Advance(0.1);
    to.SetPosition({200, 100});
    game->Advance(0.15);
    // After 0.25 of 0.5 seconds the coin is halfway between the start and the target's new place:
    // x is -100 + 0.5 * 300 = 50, and y is 0.5 * 100 = 50 plus the full offset of 40, which gives
    // 90.
    EXPECT_NEAR(from.Child(0).WorldPosition().x, 50, 0.1);
    EXPECT_NEAR(from.Child(0).WorldPosition().y, 90, 0.1);
    game->Advance(0.3);
    EXPECT_THAT(from.Children(), IsEmpty());

    route.LerpCurve = [](float progress) { return progress; };
    route.Launch(owner, "items/coin.svg", 1);
    // With this curve the coin is still there after three times LerpTime, though fully
    // transparent, and it is removed shortly after.
    game->Advance(1.5);
    EXPECT_EQ(from.Child(0).Alpha(), 0);
    game->Advance(0.2);
    EXPECT_THAT(from.Children(), IsEmpty());
}

}  // namespace
}  // namespace tavolux
