#include "app/App.h"

#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SafeScreenArea.h"
#include "game/screens/SingletonPersistanceClass.h"
#include "game/screens/SplashScreenManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

// Created top to bottom, destroyed bottom to top.
struct App::Managers {
    LocalizationManager localization;
    SingletonPersistanceClass soundsAndStack;
    ProgressbarManager progressbar;
    UiManager ui;
    SplashScreenManager splash;
    LocalizationUIController language;
    SafeScreenArea safeArea;
};

App::App(const Options& options)
    : random(options.seed ? *options.seed : std::random_device()()),
      audio(options.sound),
      device(options.platform, options.screenSize, options.notch),
      preferences(options.profileFolder / "preferences.json"),
      scene("Main", options.screenSize),
      managers(std::make_unique<Managers>()) {}

App::~App() = default;

}  // namespace tavolux
