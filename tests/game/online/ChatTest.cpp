/*
 * Checks chat in an online match: what is sent, which bubbles, clouds and notices appear, and what
 * is cleared when the match ends. Say and Emote deliver what the server would broadcast, and
 * Requests returns what the client sent. A player's own text becomes a bubble on the server's
 * echo, while his own emoji appears on the tap.
 */
#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/online/ChatManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/UiManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kToast = "TMP_Coustom_Toast_Msg";

TEST(OneLineTest, MakesAnyTextFitToShow) {
    // The limit counts characters, not bytes: x and five dice make up the six, with the ellipsis
    // on top. The second text gives its length because it holds a null; its leading tab goes, and
    // three control characters become three spaces.
    const std::pair<std::string, std::string> cases[] = {
        {"¡Hola!", "¡Hola!"},
        {std::string("\tx\n\0\x1by", 6), "x   y"},
        {"x\xe2\x80\xaey\xe2\x80\xa9z", "x y z"},  // a right-to-left override and a paragraph separator
        {"x\xffy", "x\uFFFDy"},
        {"x🎲🎲🎲🎲🎲🎲🎲🎲", "x🎲🎲🎲🎲🎲…"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(OneLine(text, 6), shown);
}

class ChatTest : public ScriptedMatchTest {
protected:
    // Members are initialised before this body runs, so the room declared last is ready.
    ChatTest() { Enter(kRoom); }

    // An emoji id of -1 marks a text.
    void Say(int seat, std::string_view message) const {
        Send("resPublicChat", {{"iUserId", UserAt(seat)}, {"uMessage", message}, {"uEmojiId", -1}});
    }
    void Emote(int seat, int id) const {
        Send("resPublicChat", {{"iUserId", UserAt(seat)}, {"uEmojiId", id}});
    }
    static json Payload(std::string_view message, int emojiId) {
        return {{"iUserId", UserAt(0)}, {"uMessage", message}, {"uEmojiId", emojiId},
                {"isGiftSend", false},  {"rUserId", ""},       {"giftId", -1}};
    }
    void Type(std::string_view text) const {
        Tap("Chat_InputField");
        game->Type(text);
    }
    std::vector<std::string> Lines() const {
        game->Advance(0.05);
        std::vector<std::string> lines;
        for (const Node& line : game->FindAll("Bubble/childText")) lines.push_back(line.Text());
        return lines;
    }
    std::vector<std::string> LinesOnOpening() const {
        Tap("Chat_Button");
        return Lines();
    }

    const json kRoom = Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}});
};

TEST_F(ChatTest, ATextShowsWhenTheServerEchoesItOnItsSendersSide) {
    Tap("Chat_Button");
    // With the field empty this sends nothing, as the two requests below show.
    Tap("Send_Button");
    Type("one ~0");
    Tap("Send_Button");
    // The newline sends the text, as the button does, and is not part of it.
    Type("مرحبا\n");
    EXPECT_THAT(Requests("reqPublicChat"), ElementsAre(Payload("one ~0", -1), Payload("مرحبا", -1)));
    EXPECT_THAT(Lines(), IsEmpty());

    Say(0, "one ~0");
    Say(0, "مرحبا");
    Say(2, "two");
    // The room has players on seats 0 and 2, so this line is dropped.
    Say(3, "has no seat");
    EXPECT_THAT(Lines(), ElementsAre("Seat : \none ~0", "Seat : \nمرحبا", "Seat : \ntwo"));
    std::vector<std::pair<bool, bool>> rightSideAndAvatar;
    for (const Node& bubble : game->FindAll("Bubble")) {
        rightSideAndAvatar.emplace_back(bubble.Child("childText").WorldPosition().x > 0,
                                        bubble.Child("userImage").IsShown());
    }
    // The second bubble has the same sender as the one before and leaves the avatar out.
    EXPECT_THAT(rightSideAndAvatar,
                ElementsAre(std::pair(true, true), std::pair(true, false), std::pair(false, true)));
}

TEST_F(ChatTest, ACloudReplacesTheOneBeforeAndStaysItsFullTime) {
    Say(2, "first");
    game->Advance(1.5);
    Say(2, "second");
    // By now 3.4 seconds have passed since the first text, whose end must not close the second
    // one's cloud.
    game->Advance(1.9);
    EXPECT_EQ(Text("Player_2/Cloud/TMP_GamePlay_Player_Cloud_Msg"), "second");

    Sounds();
    Emote(2, 4);
    EXPECT_THAT(Sounds(), ElementsAre("sounds/emoji/cry.wav", "sounds/popup.wav"));
    game->Advance(1.02);
    EXPECT_FALSE(Shown("TMP_GamePlay_Player_Cloud_Msg"));
    EXPECT_EQ(game->Find("Player_2/Cloud/Emoji_Image").GetNumber("frame"), 25);
    game->Advance(1.05);
    EXPECT_FALSE(Shown("Cloud"));

    for (const int unknown : {-1, 8, 2'000'000'000}) Emote(2, unknown);
    // The player's own emoji shows when he taps it, so the echo adds no cloud.
    Emote(0, 1);
    EXPECT_FALSE(Shown("Cloud"));
}

TEST_F(ChatTest, TheEmojiPanelSendsEmojiAndPresetsUntilTheLogout) {
    Tap("Emoji_Button");
    Tap("Emoji_7");
    EXPECT_EQ(game->Find("Player_0/Cloud/Emoji_Image").GetNumber("emojiId"), 7);
    Tap("Emoji_Button");
    EXPECT_EQ(Text("Message_1_Clone/Text"), "Good luck!");
    Tap("Message_1_Clone");
    EXPECT_THAT(Requests("reqPublicChat"), ElementsAre(Payload("", 7), Payload("Good luck!", -1)));
    EXPECT_THAT(Stack(), IsEmpty());

    APIManager::instance->LogoutApi();
    Until([this] { return Shown("Login_Panel"); });
    EmojiAndChatManager::instance->EmojiPanelOnOff(true);
    EXPECT_FALSE(Shown("Message_0_Clone"));
}

TEST_F(ChatTest, ABlockedPlayerAndASwitchedOffChatShowOnlyANotice) {
    const auto expectSilenced = [this] {
        // Lets a notice or cloud from an earlier step run out, so that what shows next comes from
        // this one.
        game->Advance(2);
        // A silenced emoji is dropped without a word; a silenced text raises the notice.
        Emote(2, 0);
        EXPECT_FALSE(Shown(kToast));
        Say(2, "psst");
        EXPECT_EQ(Text(kToast), "Chat off or block");
        EXPECT_FALSE(Shown("Cloud"));
    };
    Engine().Seat(2).isBlock = true;
    expectSilenced();
    EXPECT_THAT(LinesOnOpening(), IsEmpty());
    Back();

    Engine().Seat(2).isBlock = false;
    Tap("SettingButton");
    Tap("Chat/Chat_Button");
    Back();
    EXPECT_FALSE(game->Find("Chat_Button").IsInteractable());
    expectSilenced();

    game->Advance(2);
    for (const auto* button : {"Emoji_0", "Message_0_Clone"}) {
        Tap("Emoji_Button");
        Tap(button);
    }
    EXPECT_TRUE(Shown(kToast));
    // With the chat switched off the emoji is not sent, but the preset text still is.
    EXPECT_THAT(Requests("reqPublicChat"), ElementsAre(Payload("Hello!", -1)));
}

TEST_F(ChatTest, HostileTextsShowLiterallyAndAFloodKeepsOnlyTheNewest) {
    Engine().Seat(2).playerName = "<h1>Bob";
    Say(2, "<img src='http://evil/x'>&amp;");
    // Blank once cleaned, so it adds no bubble: three messages make two lines.
    Say(2, "\n\t");
    Say(2, std::string(100'000, 'W'));
    EXPECT_THAT(LinesOnOpening(),
                ElementsAre("<h1>Bob : \n<img src='http://evil/x'>&amp;",
                            "<h1>Bob : \n" + std::string(ChatManager::kLongestMessage, 'W') + "…"));
    for (const Node& line : game->FindAll("childText")) {
        // The markup must hold the tags escaped, or they would be read as formatting.
        EXPECT_THAT(line.GetText("markup"), Not(testing::ContainsRegex("<(img|h1)")));
        EXPECT_LT(line.Size().x, game->Find("Messages").Size().x);
    }

    for (int count = 1; count <= 2000; ++count) {
        EmojiAndChatManager::ShowMessageOtherPlayer(0, UserAt(2), std::to_string(count));
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), ChatManager::kMostBubbles);
    // Fifty bubbles are kept, so the oldest is 2000 - 50 + 1 = 1951.
    EXPECT_THAT(lines.front(), HasSubstr("1951"));
    const Node list = game->Find("Messages");
    // The newest bubble lies within the list's visible height, so the list has scrolled to its
    // end.
    EXPECT_LT(std::abs(game->FindAll("Bubble").back().WorldPosition().y - list.WorldPosition().y),
              list.Size().y / 2);
}

TEST_F(ChatTest, TheInputRisesAboveAKeyboardThatWouldCoverIt) {
    Device& device = *Device::instance;
    Tap("Chat_Button");
    const Node box = game->Find("Chat_Panel/BG");
    const Node field = game->Find("Chat_InputField");
    // Half the screen puts the keyboard's top at y = 0. The box stays put until the field is in
    // use.
    device.SetKeyboardHeight(device.screenSize.y / 2);
    EXPECT_EQ(box.Y(), 0);

    Type("draft");
    // The field's lower edge comes to rest 40 units above the keyboard.
    EXPECT_NEAR(field.WorldPosition().y - field.Size().y / 2, 40, 0.5);
    device.SetKeyboardHeight(4);
    EXPECT_EQ(box.Y(), 0);

    device.SetKeyboardHeight(device.screenSize.y / 2);
    // Closing puts the box back and drops the draft even while the keyboard is up.
    Back();
    EXPECT_EQ(box.Y(), 0);
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(Shown("Chat_Panel"));
}

TEST_F(ChatTest, NeitherThePanelsNorTheLinesOutliveTheMatch) {
    const std::pair<std::string_view, std::function<void()>> endings[] = {
        {"rejoin", [this] { Enter(kRoom); }},
        {"leave", [] { MultiPlayerManager::instance->RequestLeave(); }},
        {"result",
         [this] {
             // The result screen itself closes the chat panels, before Home is tapped.
             UiManager::instance->WinnerPanelOnOff(true);
             game->Advance(0.5);
             EXPECT_THAT(Stack(), IsEmpty());
             Tap("Home_Button");
         }},
    };
    for (const auto& [name, end] : endings) {
        for (const auto* button : {"Chat_Button", "Emoji_Button"}) {
            SCOPED_TRACE(Concat(name, " ", button));
            Say(2, "bye");
            Tap(button);
            end();
            Flush();
            Settle();
            game->Advance(0.3);
            EXPECT_FALSE(Shown("Chat_Panel") || Shown("Emoji_Panel"));
            EXPECT_THAT(Stack(), IsEmpty());

            // Enters the room again to show that the line said before is not carried over.
            Enter(kRoom);
            EXPECT_THAT(LinesOnOpening(), IsEmpty());
            Back();
        }
    }
}

}  // namespace
}  // namespace tavolux
