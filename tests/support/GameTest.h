#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace tavolux {

// The whole game, seeded, on a profile of its own. Nothing runs before `Launch`.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Stores a preference for the next launch to find.
    void Preset(std::string_view key, std::string_view value) const;
    void Preset(std::string_view key, int value) const;
    // The profile starts with English chosen; without it, the launch opens the language chooser.
    void ForgetLanguage() const;
    void Launch(const std::function<void(Options&)>& tweak = {});
    // Closes the game and launches it with the same options and profile.
    void Restart();
    void SkipSplash() const;

    // Both also let whatever they open or close finish moving.
    void Tap(std::string_view path) const;
    void Back() const;

    bool Shown(std::string_view path) const { return !game->FindAll(path).empty(); }
    std::string Text(std::string_view path) const { return game->Find(path).Text(); }
    static std::vector<std::string> Stack() { return Driver::Stack(); }
    // The clips, such as "sounds/click.wav", that started audibly since the launch or the last call.
    std::vector<std::string> Sounds() { return std::exchange(sounds, {}); }

private:
    QTemporaryDir profile;
    std::vector<std::string> sounds;

protected:
    Options options;
    std::unique_ptr<Driver> game;
};

}  // namespace tavolux
