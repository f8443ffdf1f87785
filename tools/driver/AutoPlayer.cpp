/*
 * Drives the game through taps on named nodes and steps of the driver's clock: through the first
 * launch, the setup panel of an offline match, and then the match itself. Each tap is followed by
 * enough time for the game to react, because the next one needs its node to be there.
 */
#include "driver/AutoPlayer.h"

namespace tavolux {
namespace {

constexpr double kReactionTime = 0.25;
// Far longer than any turn, and than any match.
constexpr double kLongestTurn = 180;
constexpr double kLongestMatch = 4 * 60 * 60;

}  // namespace

void ReachMenu(Driver& driver) {
    driver.Advance(kSplashTime);
    for (const char* path : {"Button_Language_English", "Language_Panel/BG/Save_Button"}) {
        driver.Tap(path);
        driver.Advance(kPanelTime);
    }
}

void StartMatch(Driver& driver, const OfflineMatch& match) {
    const std::string mode = match.type == OflineType::cpu ? "Computer" : "Local";
    const std::string box = mode + "_Panel/BG/";
    for (const std::string& path : {
             mode + "_Button",
             box + (match.variation == GameVariation::spanish ? "Spanish_Button" : "Classic_Button"),
             box + "Players_" + std::to_string(match.seats),
             box + "Start_Button",
         }) {
        driver.Tap(path);
        driver.Advance(kPanelTime);
    }
}

void AutoPlayer::Step() {
    const std::vector<Choice> choices = Driver::Match().choices;
    // With nothing to choose, the step still moves time on, so that the game can carry on by
    // itself.
    if (!choices.empty()) driver.Tap(choices[generator() % choices.size()].node);
    driver.Advance(kReactionTime);
}

bool AutoPlayer::PlayToEnd(const std::function<bool()>& afterStep) {
    const Clock& clock = *Clock::instance;
    const double matchStart = clock.Now();
    double turnStart = matchStart;
    std::optional<int> turn;
    for (MatchState match = Driver::Match(); !match.over; match = Driver::Match()) {
        // The empty optional differs from any turn, so the first pass starts the timer too.
        // Consecutive turns with the same value count as one against the limit.
        if (std::exchange(turn, match.turn) != match.turn) turnStart = clock.Now();
        if (clock.Now() - turnStart > kLongestTurn || clock.Now() - matchStart > kLongestMatch) return false;
        Step();
        if (!afterStep()) return false;
    }
    return true;
}

}  // namespace tavolux
