/*
 * Shows the splash panel on construction and takes it down by timer three seconds later, with a
 * spinning circle in between.
 */
#include "game/screens/SplashScreenManager.h"

#include "game/screens/ProgressbarManager.h"
#include "game/screens/StackManager.h"

namespace tavolux {
namespace {

constexpr double kSplashTime = 3;

}  // namespace

SplashScreenManager::SplashScreenManager() {
    ShowSplashScren();
    After(kSplashTime, [this] { HideSplashScreen(); });
}

void SplashScreenManager::ShowSplashScren() {
    splashScreenPanel.Show();
    // StackManager must exist by now, or there is no instance to push to.
    StackManager::instance->Push(splashScreenPanel);
    LodingAnimation(true);
}

void SplashScreenManager::HideSplashScreen() {
    LodingAnimation(false);
    splashScreenPanel.Hide();
    // Removes the splash's own entry, so a popup pushed over it meanwhile keeps its place.
    StackManager::instance->Pop(splashScreenPanel);
}

void SplashScreenManager::LodingAnimation(bool flag) {
    const Node spinner = splashScreenPanel.Child("IMG_LodingCircle");
    if (flag) {
        Spin(spinner, kSpinnerTurnTime);
    } else {
        CancelTweens(spinner);
    }
}

}  // namespace tavolux
