/*
 * Checks that the rules panel returns to its top whichever way it is closed, and that its headings
 * follow the chosen language and reading direction. Both tests open it from the menu with
 * Rules_Button and leave it closed at the end of each round, so the next round can open it again.
 */
#include "game/screens/LocalizationUIController.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

class RulesPanel : public GameTest {
protected:
    RulesPanel() {
        Preset("Language", "English");
        Launch();
        SkipSplash();
    }
};

TEST_F(RulesPanel, EveryWayOutScrollsBackToTheTop) {
    const std::array<std::function<void()>, 3> waysOut = {
        [this] { Back(); },
        [this] { Tap("Rules_Panel/BG/BTN_Close"); },
        [this] { game->Find("BTN_BackClick").Call("clicked"); },
    };
    for (const auto& leave : waysOut) {
        Tap("Rules_Button");
        EXPECT_THAT(Stack(), testing::ElementsAre("Rules_Panel"));
        const Node viewport = game->Find("SCV_RuleView/Viewport");
        viewport.Parent().ScrollToBottom();
        // If the rules fitted on the screen there would be nothing to scroll, and the final check
        // for 0 would prove nothing.
        ASSERT_GT(viewport.GetNumber("contentY"), 0);

        leave();
        EXPECT_FALSE(Shown("Rules_Panel"));
        EXPECT_THAT(Stack(), testing::IsEmpty());
        EXPECT_EQ(viewport.GetNumber("contentY"), 0);
    }
}

TEST_F(RulesPanel, FollowsTheLanguageInWordsAndDirection) {
    struct Page {
        int language;
        std::string_view heading;
        bool rightToLeft;
    };
    // The right-to-left page stands between two left-to-right ones, so the layout has to turn
    // round and also turn back.
    for (const Page& page :
         {Page{0, "Capturing", false}, {2, "أسر القطع", true}, {1, "Comer fichas", false}}) {
        LocalizationUIController::SetLanguage(page.language);
        Tap("Rules_Button");
        const Node heading = game->Find("TMP_Heading_Rules_Capture");
        EXPECT_EQ(heading.Text(), page.heading);
        // The reward badge takes the other end of the line.
        EXPECT_EQ(heading.Position().x > 0, page.rightToLeft) << page.heading;
        Back();
    }
}

}  // namespace
}  // namespace tavolux
