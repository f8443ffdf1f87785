#include "game/screens/StackManager.h"

#include <algorithm>

#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/SplashScreenManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

struct BackRule {
    Node panel;
    std::function<void()> act;
};

void LeaveSettings() {
    SettingManager& settings = *SettingManager::instance;
    if (settings.languageSelectionPanel.IsShown()) {
        settings.LanguagePanelOnOff(false);
    } else {
        settings.SettingPanelOnOff(false);
    }
}

// The first rule whose panel is shown, wherever it lies in the stack, takes the key.
std::vector<BackRule> BackRules() {
    return {
        {SettingManager::instance->settingPanel, LeaveSettings},
        {UiManager::instance->pnlRules, [] { UiManager::instance->RulesPanelOnOff(false); }},
    };
}

// While one of these is shown, the key never simply closes the top popup.
std::vector<Node> PanelsBarringGenericClose() {
    return {
        UiManager::instance->messagePanel,
        UiManager::instance->winnerPanel,
        SettingManager::instance->settingPanel,
        SettingManager::instance->languageSelectionPanel,
    };
}

bool ClosesGenerically(const Node& top, const std::vector<BackRule>& rules) {
    return top != SplashScreenManager::instance->splashScreenPanel &&
           std::ranges::find(rules, top, &BackRule::panel) == rules.end() &&
           std::ranges::none_of(PanelsBarringGenericClose(), &Node::IsShown);
}

}  // namespace

void StackManager::OnBackKey() {
    if (ProgressbarManager::instance->progressbarPanel.IsShown() || stack.empty()) return;

    const auto rules = BackRules();
    if (ClosesGenerically(Peek(), rules)) {
        ClosePopUp();
        SoundsManager::UIButtonClickSound();
    } else if (const auto rule = std::ranges::find_if(rules, &Node::IsShown, &BackRule::panel);
               rule != rules.end()) {
        rule->act();
    }
}

}  // namespace tavolux
