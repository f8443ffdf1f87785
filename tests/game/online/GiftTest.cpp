/*
 * Plays scripted chat messages into an online match and checks how a gift travels: a picture flies
 * from the sender to the receiver, an animation plays there, and a picture stays on the receiver's
 * button. The fixture enters a four-player match, Give sends one gift from seat to seat, and
 * Flying, Playing and Icons list the gift ids found at each of the three stages. Tests step the
 * clock by kFlight and kAnimation to move a gift from one stage to the next, so both must stay in
 * line with the durations in the game.
 */
#include <set>

#include "driver/AutoPlayer.h"
#include "game/online/GiftManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/UiManager.h"
#include "support/SceneTest.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Long enough for a flight to end, yet short enough that the animation it starts can still be
// found.
constexpr double kFlight = 1.55;
constexpr double kAnimation = 2.55;

class GiftTest : public ScriptedMatchTest {
protected:
    GiftTest() { Enter(Room({{0, {N, N, N, N}}, {1, {N, N, N, N}}, {2, {N, N, N, N}}, {3, {N, N, N, N}}})); }

    // Both ends are seats turned into user ids. A seat outside the match, such as 9, stands for
    // someone who is not at the table.
    void Give(int from, int to, const json& giftId) const {
        Send("resPublicChat",
             {{"iUserId", UserAt(from)}, {"isGiftSend", true}, {"rUserId", UserAt(to)}, {"giftId", giftId}});
    }

    std::vector<int> GiftsAt(std::string_view path) const {
        std::vector<int> ids;
        for (const Node& gift : game->FindAll(path))
            ids.push_back(static_cast<int>(gift.GetNumber("giftId")));
        return ids;
    }
    std::vector<int> Flying() const { return GiftsAt("Gifts/FlyingGift"); }
    std::vector<int> Playing() const { return GiftsAt("Gifts/GiftAnimation"); }
    std::vector<int> Icons(int seat) const { return GiftsAt(ButtonAt(seat) + "/FlyingGift"); }
    static std::string ButtonAt(int seat) {
        return "Player_" + std::to_string(seat) + "/Profile/Gift_Button";
    }
};

TEST_F(GiftTest, OwnGiftFliesAtOncePlaysAtTheReceiverAndStaysOnHisButton) {
    // Opening and closing the panel for seat 2 first shows that the gift goes to the seat tapped
    // last.
    Tap(ButtonAt(2));
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    Tap(ButtonAt(1));
    game->Tap("Gift_3");
    EXPECT_THAT(Stack(), IsEmpty());
    const Vec2 start = Engine().Seat(0).myGiftButton.WorldPosition();
    EXPECT_THAT(game->Find("Gifts/FlyingGift").WorldPosition(), IsAt(start.x, start.y));
    const json sent = {{"iUserId", UserAt(0)}, {"uMessage", ""}, {"uEmojiId", -1},
                       {"isGiftSend", true},   {"rUserId", "1"}, {"giftId", 3}};
    EXPECT_EQ(Requests("reqPublicChat"), std::vector<json>(1, sent));
    Give(0, 1, 3);
    EXPECT_THAT(Flying(), ElementsAre(3)) << "the echo adds nothing";

    game->Advance(kFlight);
    EXPECT_THAT(Flying(), IsEmpty());
    const Vec2 end = Engine().Seat(1).profilePicture.WorldPosition();
    EXPECT_THAT(game->Find("GiftAnimation").WorldPosition(), IsAt(end.x, end.y));
    game->Advance(kAnimation);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_THAT(Icons(1), ElementsAre(3));
    // The picture left on the button must not keep a tap from reaching it.
    Tap(ButtonAt(1));
    EXPECT_THAT(Stack(), ElementsAre("Gift_Panel"));
}

TEST_F(GiftTest, EachGiftHasItsScaleAndASoundThatObeysTheSwitch) {
    std::set<std::string> clips;
    for (int id = 0; id < GiftManager::kGiftCount; ++id) {
        Give(1, 0, id);
        game->Advance(kFlight);
        EXPECT_FLOAT_EQ(game->Find("GiftAnimation").Scale(), id == 0 ? 0.7F : id == 7 ? 0.4F : 0.5F);
        // Sounds hands over what has played since the last call, so this drops the flight's share
        // and leaves the animation's.
        Sounds();
        game->Advance(kAnimation);
        for (const std::string& clip : Sounds()) {
            if (clip.starts_with("sounds/gifts/")) clips.insert(clip);
        }
        EXPECT_THAT(Icons(0), ElementsAre(id));
    }
    // The set drops repeats, so with one clip to a gift the count falls short if two gifts share a
    // clip or one is silent.
    EXPECT_EQ(std::ssize(clips), GiftManager::kGiftCount);

    PreferenceStore::SetInt(SettingManager::PREF_SOUND, 0);
    Give(1, 0, 0);
    game->Advance(kFlight + kAnimation);
    EXPECT_THAT(Icons(0), ElementsAre(0));
    EXPECT_THAT(Sounds(), Not(Contains(StartsWith("sounds/gifts/"))));
}

TEST_F(GiftTest, ANewGiftCutsOnlyWhatIsMeantForItsOwnSeat) {
    Give(1, 2, 0);
    Give(1, 3, 1);
    game->Advance(1);
    Give(1, 0, 2);
    Give(1, 2, 3);
    // The clock now stands at kFlight. Gift 0 was cut by gift 3 on its way to seat 2, and gift 1
    // has landed and plays at seat 3. Next, gift 8 neither flies nor disturbs gift 1, while gift 4
    // cuts gift 3 and leaves gift 2 on its way to seat 0.
    game->Advance(kFlight - 1);
    Give(1, 3, 8);
    Give(1, 2, 4);
    EXPECT_THAT(Playing(), ElementsAre(1));
    EXPECT_THAT(Flying(), ElementsAre(2, 4));

    game->Advance(kFlight + kAnimation);
    EXPECT_THAT(Icons(0), ElementsAre(2));
    EXPECT_THAT(Icons(2), ElementsAre(4));
    EXPECT_THAT(Icons(3), ElementsAre(1));
    EXPECT_THAT(Sounds(), Not(Contains("sounds/gifts/rose.wav")));
}

TEST_F(GiftTest, UnknownGiftsStrangersAndBlockedReceiversShowNothing) {
    Engine().Seat(2).isBlock = true;
    // The ids just below and just past the valid range, and one far beyond it.
    for (const int id : {-1, GiftManager::kGiftCount, 1 << 30}) Give(1, 0, id);
    Give(9, 0, 1);
    Give(1, 9, 1);
    Give(1, 2, 1);
    EXPECT_THAT(Flying(), IsEmpty());

    Give(2, 0, 5);
    EXPECT_THAT(Flying(), ElementsAre(5)) << "a blocked player's own gift is shown";
}

TEST_F(GiftTest, AFloodIsThinnedOutAndDrains) {
    // The clock stands still between the forty sends, so the count is taken before any gift can
    // land.
    for (int count = 0; count < 40; ++count) Give(1, 0, count % GiftManager::kGiftCount);
    EXPECT_EQ(Flying().size(), GiftManager::kMostUnderWay);
    game->Advance(kFlight + kAnimation);
    EXPECT_THAT(game->Find("Gifts").Children(), IsEmpty());
    EXPECT_EQ(Icons(0).size(), 1);
}

TEST_F(GiftTest, ALeaversButtonIsOffAndNothingOutlivesTheMatch) {
    Give(2, 1, 6);
    game->Advance(kFlight + kAnimation);
    Send("resKickOut", {{"iUserId", "1"}});
    game->Advance(1);
    Tap(ButtonAt(1));
    EXPECT_THAT(Stack(), IsEmpty());

    Give(2, 3, 1);
    game->Advance(kFlight);
    Tap(ButtonAt(2));
    // Leaving now catches one gift playing at seat 3, one in flight to seat 0 and the panel open
    // for seat 2. The advance that follows outlasts both gifts, so a late step that still put a
    // picture on a button would show.
    Give(2, 0, 2);
    UiManager::instance->LeaveGamePlay();
    game->Advance(kFlight + kAnimation);
    EXPECT_FALSE(Shown("Gift_Panel"));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Node& button = Engine().Seat(seat).myGiftButton;
        EXPECT_THAT(button.Children(), IsEmpty());
        EXPECT_TRUE(button.IsInteractable());
        EXPECT_NE(button.GetText("art"), "");
    }

    StartMatch(*game, {});
    EXPECT_FALSE(Shown("Gift_Button")) << "offline";
}

}  // namespace
}  // namespace tavolux
