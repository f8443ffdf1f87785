/*
 * Opens and closes the rules page, setting its reading direction from the stored language.
 */
#include "game/screens/UiManager.h"

#include <array>

#include "game/screens/LocalizationUIController.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

enum class PageLayout { leftToRight, rightToLeft };

// By language. The page's texts follow the language like any other label's.
constexpr std::array textureRules = {PageLayout::leftToRight, PageLayout::leftToRight,
                                     PageLayout::rightToLeft};

}  // namespace

void UiManager::RulesPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    OnTap(pnlRules, {"BTN_BackClick", "BG/BTN_Close"}, [this] { RulesPanelOnOff(false); });

    const Node view = pnlRules.Child("BG/IMG_InnerPanel/SCV_RuleView");
    if (!flag) {
        // Done on closing, so the next reader starts at the top.
        view.ScrollToTop();
    } else if (const auto language = LocalizationUIController::StoredLanguageIndex()) {
        // Index 2 turns the page right to left, while 0 and 1 turn it back. With no stored
        // language the direction is left as it is, and an index beyond the table makes at() throw.
        view.Child("Viewport/Content/IMG_Rules")
            .Set("rightToLeft", textureRules.at(*language) == PageLayout::rightToLeft);
    }
    SetPopupOpen(pnlRules, flag);
}

}  // namespace tavolux
