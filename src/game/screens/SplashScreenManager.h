#pragma once

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

// Covers the first seconds, while the rest of the start-up runs beneath it.
class SplashScreenManager : public Manager<SplashScreenManager> {
public:
    SplashScreenManager();

    void ShowSplashScren();
    void HideSplashScreen();

    const Node splashScreenPanel = Scene::Find("Splash_Panel");

private:
    void LodingAnimation(bool flag);
};

}  // namespace tavolux
