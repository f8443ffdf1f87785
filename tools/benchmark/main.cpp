#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "driver/AutoPlayer.h"

namespace tavolux {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kSplashTime = 4;
constexpr double kPanelTime = 0.5;

// A new player's game, at the main menu.
struct FreshGame {
    FreshGame() {
        driver.Advance(kSplashTime);
        for (const char* path : {"Button_Language_English", "Language_Panel/BG/Save_Button"}) {
            driver.Tap(path);
            driver.Advance(kPanelTime);
        }
    }

    QTemporaryDir profile;
    Driver driver{{.profileFolder = profile.path().toStdString(), .seed = kSeed}};
};

template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MatchSpeed() {
    FreshGame game;
    StartMatch(game.driver, {.seats = 4, .type = OflineType::local});
    const double start = Clock::instance->Now();
    const double realTime = SecondsFor([&] {
        if (!AutoPlayer(game.driver, kSeed).PlayToEnd()) throw DriverError("The match did not end");
    });
    return (Clock::instance->Now() - start) / realTime;
}

struct Figure {
    std::string_view name;
    std::string_view unit;
    double (*measure)();
};

constexpr std::array kFigures = {
    Figure{"A four-seat match without drawing", "times real time", MatchSpeed},
};

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        tavolux::PrepareHeadless();
        const QGuiApplication application(argc, argv);
        for (const auto& [name, unit, measure] : tavolux::kFigures) {
            const double value = measure();
            std::cout << name << ": " << std::lround(value) << ' ' << unit << '\n' << std::flush;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavolux-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
