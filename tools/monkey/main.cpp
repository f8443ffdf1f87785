// Plays the real game at random, signed out or against a development server of its own, and checks it after
// every action. A failure names the seed and the action, and the same seed with as many actions replays it.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <span>

#include <unistd.h>

#include "driver/DevServer.h"
#include "engine/Log.h"
#include "game/account/ConstanKeys.h"
#include "game/account/LoginManager.h"
#include "game/screens/UiManager.h"
#include "monkey/Actions.h"
#include "monkey/Checks.h"
#include "monkey/Screens.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavolux {
namespace {

constexpr int kFailureExitCode = 1;
// Differs from the failure code so that a caller can tell a mistyped command line from a failed
// run.
constexpr int kUsageExitCode = 2;
// How often the monkey makes its way back to the main menu, in actions.
constexpr int kMenuEvery = 1000;
// With the clock run on request, the server's rooms run this much faster than real time, so that bots join
// and turns time out within moments.
constexpr double kServerSpeed = 50;
constexpr double kNewerVersion = 999;
constexpr std::size_t kLogLinesKept = 30;
constexpr std::array kPlatforms = {Platform::android, Platform::iphone, Platform::desktop};

constexpr std::string_view kUsage =
    "usage: tavolux-monkey [--seed N] [--seeds N] [--actions N] [--server] [--speed N] [--trace] [--shots "
    "DIR]\n"
    "  --seed N     the first seed, 1 unless given; each seed plays a new player's game\n"
    "  --seeds N    how many seeds, one after the other, 1 unless given\n"
    "  --actions N  actions for each seed, 1000 unless given\n"
    "  --server     plays against a development server of its own, so that it can sign in\n"
    "  --speed N    lets the clock run by itself, N times real time; otherwise it runs only on request\n"
    "  --trace      prints every action\n"
    "  --shots DIR  saves a picture of the screen at each failure there\n";

struct Settings {
    std::uint32_t seed = 1;
    int seeds = 1;
    int actions = 1000;
    bool server = false;
    double speed = 0;
    bool trace = false;
    std::filesystem::path shots;
};

// Summed over all seeds. It is passed by reference, so what a seed counted before it failed stays
// in the sums.
struct Totals {
    long actions = 0;
    long signedIn = 0;
    long launches = 0;
    long quits = 0;
    long links = 0;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text must be one number. "12x" fails because parsing ends before the text does, an
// empty text fails at once, and 4294967296 is out of range for a 32-bit seed. The type of `least`
// sets the type parsed where none is named, so 1 gives an int and 0.0 a double.
template <class Number>
Number Parse(std::string_view text, Number least) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least) {
        throw UsageError("not a number for the option: " + std::string(text));
    }
    return number;
}

Settings ParseSettings(std::span<char*> arguments) {
    Settings settings;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        const auto value = [&] {
            if (index + 1 == arguments.size()) throw UsageError(std::string(name) + " needs a value");
            // Moves the loop's own index on, so the value isn't read as an option next. For
            // "--seed 7" at index 1 it returns argument 2, and the loop goes on at 3. Call it once
            // for each option that takes a value.
            return std::string_view(arguments[++index]);
        };
        if (name == "--seed") {
            settings.seed = Parse<std::uint32_t>(value(), 0);
        } else if (name == "--seeds") {
            settings.seeds = Parse(value(), 1);
        } else if (name == "--actions") {
            settings.actions = Parse(value(), 0);
        } else if (name == "--server") {
            settings.server = true;
        } else if (name == "--speed") {
            settings.speed = Parse(value(), 0.0);
        } else if (name == "--trace") {
            settings.trace = true;
        } else if (name == "--shots") {
            settings.shots = value();
        } else {
            throw UsageError("unknown option " + std::string(name));
        }
    }
    return settings;
}

// Kept ready for a crash, which leaves no time to compose it.
std::array<char, 512> lastStep{};
std::deque<std::string> recentLog;

// Actions count from 0, so a death in action 41 is replayed with --actions 42. snprintf cuts a
// text that is too long for the buffer and still ends it with a zero, which SayLastStep needs to
// find the length.
void NoteStep(std::uint32_t seed, int index, const std::string& what) {
    std::snprintf(lastStep.data(), lastStep.size(),
                  "tavolux-monkey: seed %u died in action %d (%s); --seed %u --actions %d replays it\n", seed,
                  index, what.c_str(), seed, index + 1);
}

// Runs inside a signal handler, so it uses write on a finished text and neither allocates nor
// touches a stream. Before the first step the buffer is all zeros and nothing is printed.
void SayLastStep() {
    const ssize_t written = write(STDERR_FILENO, lastStep.data(), std::strlen(lastStep.data()));
    static_cast<void>(written);
}

void OnSignal(int signal) {
    SayLastStep();
    // With the default action back in place, the raise ends the process by the same signal, so its
    // parent still sees the crash. Otherwise the raise would lead back into this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SayLastStepOnCrash() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer ends the process itself after its report, without necessarily raising a signal
    // handled below, so it needs its own way to the last step.
    __sanitizer_set_death_callback(SayLastStep);
#endif
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnSignal);
}

void KeepLog(std::string_view line) {
    // Copies the line, since the view may not outlive the call. The oldest line goes once there
    // are more than kLogLinesKept.
    recentLog.emplace_back(line);
    if (recentLog.size() > kLogLinesKept) recentLog.pop_front();
}

// The server as players meet it, with ads; every fourth seed finds a newer version on offer.
void Prepare(const DevServer& server, std::uint32_t seed) {
    server.Post("/test/ads", {{"consentRequired", true}, {"interstitial", true}, {"rewarded", true}});
    // One server serves all the seeds, so the version has to be set back as well: seed 4 gets 999,
    // and seed 5 gets 0 again.
    const double version = seed % 4 == 0 ? kNewerVersion : 0;
    server.SetConfig({{"android_version", version}, {"ios_version", version}});
}

bool IsSignedIn() {
    const std::string login = PreferenceStore::GetString(LoginManager::PREF_LOGIN);
    return !login.empty() && login != ConstanKeys::LoginTypeKey::LOGOUT;
}

// One new player's game, launched again whenever it quits, on the same profile.
class Round {
public:
    // Members are initialised in the order of their declaration, so `profile` must stay above
    // `options`, which takes its path. The seed also picks the platform: 3 gives android, 4 iphone
    // and 5 desktop.
    Round(const Settings& settings, std::uint32_t roundSeed, const DevServer* server, Checks& roundChecks)
        : seed(roundSeed),
          trace(settings.trace),
          shots(settings.shots),
          options{.profileFolder = profile.path().toStdString(),
                  .server = server != nullptr ? server->Url() : "",
                  .platform = kPlatforms.at(roundSeed % kPlatforms.size()),
                  .seed = roundSeed,
                  .speed = settings.speed},
          chooser(roundSeed),
          checks(roundChecks) {}

    void Play(int actions, Totals& totals) {
        for (int index = 0; index < actions; ++index) {
            try {
                Act(index, totals);
            } catch (const std::exception& error) {
                // The game is null if the launch itself threw, and then there is neither a picture
                // to take nor a stack to describe.
                if (game && !shots.empty()) game->Shot(shots / ("seed-" + std::to_string(seed) + ".png"));
                const std::string where = game ? "\n  " + checks.Describe() : "";
                // Wraps whatever was thrown and ends the round, so the actions left for this seed
                // are not played.
                throw Failure("seed " + std::to_string(seed) + ", action " + std::to_string(index) + ": " +
                              error.what() + where + "\n  --seed " + std::to_string(seed) + " --actions " +
                              std::to_string(index + 1) + " replays it");
            }
        }
        // A game that quit in the last action has been closed already. Closing it here too would
        // use a null game.
        if (game) Close(totals);
    }

private:
    void Act(int index, Totals& totals) {
        // Covers both the first action and the one after a quit, since Close leaves the game null.
        if (!game) Launch(totals);
        // Runs before action 1000, 2000 and so on. With the default 1000 actions the last index is
        // 999, so it doesn't happen at all.
        if (index > 0 && index % kMenuEvery == 0) GoHome(index);

        const MatchState match = Driver::Match();
        const Action action =
            chooser.Next({.screen = game->Screen(),
                          .playing = match.turn || UiManager::instance->matchMakingPanel.IsShown(),
                          .choices = match.choices,
                          .popup = Uppermost(Screens()),
                          .networkUp = networkUp});
        // Noted before the action is performed, so that a crash inside it is blamed on this action
        // and not on the one before.
        NoteStep(seed, index, action.Describe());
        if (trace) std::cout << seed << ':' << index << ' ' << action.Describe() << '\n';
        Perform(*game, action);
        if (action.kind == Action::Kind::network) networkUp = action.up;
        ++totals.actions;
        // After a quit there is no game to check, so this returns before the checks. The action
        // still counts, and the next one launches the game again.
        if (game->HasQuit()) {
            ++totals.quits;
            return Close(totals);
        }
        // Counts the actions after which the player is signed in, not the sign-ins, which is why
        // the summary sets it against the number of actions.
        if (IsSignedIn()) ++totals.signedIn;
        checks.AfterAction(networkUp);
    }

    void Launch(Totals& totals) {
        game = std::make_unique<Driver>(options);
        // The days go on from where the last launch left them.
        if (date) Clock::instance->PinDate(*date);
        // A fresh game starts with the network up only if there is a server, whatever the last
        // game's network was doing.
        networkUp = !options.server.empty();
        ++totals.launches;
        checks.Launched();
    }

    // The date and the opened links are read before the reset, because the links belong to the
    // game that it destroys.
    void Close(Totals& totals) {
        date = Clock::instance->CurrentDate();
        totals.links += static_cast<long>(game->OpenedUrls().size());
        game.reset();
    }

    // The player waits for the network before he looks for the way home.
    void GoHome(int index) {
        NoteStep(seed, index, "making for the main menu");
        // Sets the flag and the game's network together, so that later choices and checks see the
        // same state as the game.
        if (!networkUp) game->SetNetwork(networkUp = true);
        checks.ReachMenu(*game);
    }

    std::uint32_t seed;
    bool trace;
    std::filesystem::path shots;
    // One folder lasts for the whole round, so relaunches find what earlier games saved. It is
    // removed with the round, and a new seed starts without it.
    QTemporaryDir profile;
    Options options;
    Chooser chooser;
    Checks& checks;
    // Declared after `profile` and therefore destroyed before it, so when a failure leaves the
    // game open, it is gone before its folder is deleted.
    std::unique_ptr<Driver> game;
    std::optional<Clock::Date> date;
    bool networkUp = false;
};

// Rounds down, so 2 of 3 gives 66%. A run without actions gives 0% instead of dividing by zero.
std::string Percent(long part, long whole) {
    return std::to_string(whole > 0 ? part * 100 / whole : 0) + "%";
}

int Monkey(const Settings& settings) {
    SetLogSink(KeepLog);
    // Shared by all the rounds, so the screens reported at the end are those of the whole run.
    Checks checks(settings.server);
    const std::unique_ptr<DevServer> server =
        settings.server ? std::make_unique<DevServer>(settings.speed > 0 ? settings.speed : kServerSpeed)
                        : nullptr;
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (int round = 0; round < settings.seeds; ++round) {
        const std::uint32_t seed = settings.seed + static_cast<std::uint32_t>(round);
        try {
            if (server) Prepare(*server, seed);
            // The round is a temporary: its game and its profile are gone before the next seed
            // starts, even when Play throws.
            Round(settings, seed, server.get(), checks).Play(settings.actions, totals);
        } catch (const std::exception& error) {
            // A failed seed is counted and the loop goes on with the next one.
            ++failures;
            std::cerr << "tavolux-monkey: FAILED at " << error.what() << "\n  the game's last words:\n";
            for (const std::string& line : recentLog) std::cerr << "    " << line << '\n';
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "tavolux-monkey: " << totals.actions << " actions over " << settings.seeds << " seeds from "
              << settings.seed << (settings.server ? " with a server" : " without a server") << " in "
              << std::lround(seconds) << " s; " << Percent(totals.signedIn, totals.actions) << " signed in, "
              << totals.launches << " launches, " << totals.quits << " quits, " << totals.links
              << " links opened\n";
    const std::vector<std::string> unvisited = checks.Unvisited();
    std::cout << "  screens shown: " << checks.ScreenCount() - unvisited.size() << " of "
              << checks.ScreenCount();
    if (!unvisited.empty()) std::cout << "; never:";
    for (const std::string& name : unvisited) std::cout << ' ' << name;
    std::cout << '\n' << (settings.seeds - failures) << " passed, " << failures << " failed\n";
    return failures == 0 ? EXIT_SUCCESS : kFailureExitCode;
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        const tavolux::Settings settings = tavolux::ParseSettings({argv, argv + argc});
        tavolux::SayLastStepOnCrash();
        tavolux::PrepareHeadless();
        // Qt gets the program's name alone, so the monkey's options stay out of its own parsing.
        // It keeps a reference to this count, which must therefore live as long as the
        // application.
        int nameOnly = 1;
        const QGuiApplication application(nameOnly, argv);
        return tavolux::Monkey(settings);
    } catch (const tavolux::UsageError& error) {
        // This handler has to come before the one for std::exception, which would also catch a
        // UsageError and then print no usage.
        std::cerr << "tavolux-monkey: " << error.what() << '\n' << tavolux::kUsage;
        return tavolux::kUsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "tavolux-monkey: " << error.what() << '\n';
        return tavolux::kFailureExitCode;
    }
}
