/*
 * Runs the game through a Driver on a temporary profile and steps its clock by hand. The
 * constructor and the presets write the preferences file, Launch settles the options, and Restart
 * builds a new Driver from them, so stored preferences and tweaked options carry over.
 */
#include "support/GameTest.h"

#include "game/screens/LocalizationManager.h"

namespace tavolux {
namespace {

constexpr double kSplashTime = 3;
constexpr double kSettleTime = 0.4;
constexpr const char* kPreferencesFile = "preferences.json";

}  // namespace

GameTest::GameTest() : options{.profileFolder = profile.path().toStdString(), .seed = 1} {
    Preset(LocalizationManager::PREFS_LANGUAGE, "English");
}

// The static setter is given no path; the store opened just before is what ties the call to this
// profile's file.
void GameTest::Preset(std::string_view key, std::string_view value) const {
    const PreferenceStore store(options.profileFolder / kPreferencesFile);
    PreferenceStore::SetString(key, value);
}

void GameTest::Preset(std::string_view key, int value) const {
    const PreferenceStore store(options.profileFolder / kPreferencesFile);
    PreferenceStore::SetInt(key, value);
}

void GameTest::ForgetLanguage() const {
    const PreferenceStore store(options.profileFolder / kPreferencesFile);
    PreferenceStore::DeleteKey(LocalizationManager::PREFS_LANGUAGE);
}

// A tweak changes the options for good, so a later Restart keeps it.
void GameTest::Launch(const std::function<void(Options&)>& tweak) {
    if (tweak) tweak(options);
    Restart();
}

void GameTest::Restart() {
    // First, since the managers of two games cannot exist side by side.
    game.reset();
    sounds.clear();
    game = std::make_unique<Driver>(options);
    // Hooked up after the Driver is built, so clips played while it is being constructed are not
    // recorded. Clips at volume 0 are left out.
    AudioDevice::instance->onPlay = [this](std::string_view clip, float volume) {
        if (volume > 0) sounds.emplace_back(clip);
    };
}

void GameTest::SkipSplash() const {
    game->Advance(kSplashTime + kSettleTime);
}

// Advances the clock after the tap, so a check that follows sees the screen at rest and not in
// mid-transition.
void GameTest::Tap(std::string_view path) const {
    game->Tap(path);
    game->Advance(kSettleTime);
}

void GameTest::Back() const {
    game->Back();
    game->Advance(kSettleTime);
}

}  // namespace tavolux
