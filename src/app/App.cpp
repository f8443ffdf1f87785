#include "app/App.h"

namespace tavolux {

// Created top to bottom, destroyed bottom to top.
struct App::Managers {};

App::App(const Options& options)
    : random(options.seed ? *options.seed : std::random_device()()),
      audio(options.sound),
      device(options.platform, options.screenSize, options.notch),
      preferences(options.profileFolder / "preferences.json"),
      scene("Main", options.screenSize),
      managers(std::make_unique<Managers>()) {}

App::~App() = default;

}  // namespace tavolux
