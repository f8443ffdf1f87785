#include "game/rewards/AdManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

struct Continuation {
    std::string_view tag;
    void (UiManager::*run)();
};

constexpr std::array<Continuation, 4> kContinuations = {{
    {"LeaveGamePlay", &UiManager::LeaveGamePlay},
    {"OpenQuitPanel", &UiManager::OpenQuitPanel},
    {"PlayOfflineLocalGame", &UiManager::PlayOfflineLocalGameForAdClose},
    {"HomeButton", &UiManager::HomeButton},
}};

}  // namespace

void AdManager::ShowInterstitial(std::string_view sceneName) {
    screenName = sceneName;
    SetNextScreenForAdCloseAndAdNotLoaded();
}

void AdManager::SetNextScreenForAdCloseAndAdNotLoaded() {
    const std::string tag = std::exchange(screenName, {});
    const auto* const next = std::ranges::find(kContinuations, tag, &Continuation::tag);
    if (next != kContinuations.end()) (UiManager::instance->*next->run)();
}

}  // namespace tavolux
