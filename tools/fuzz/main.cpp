/*
 * Runs the fuzzer over a range of inputs given on the command line, and makes each way of failing
 * end with a message and a failing exit code. A Failure is caught in main; other uncaught
 * exceptions pass through the terminate handler to abort, whose signal handler prints the current
 * input. A second thread ends the process when lastProgress, which the fuzzer's callback renews,
 * grows too old. The handlers and that thread are set up before the application exists, so trouble
 * while it starts is reported too.
 */
#include <QGuiApplication>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <thread>

#include "fuzz/Fuzzer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavolux::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a failure found.
constexpr int kUsageExitCode = 2;
// Real time for one input, a sanitized game and a slow machine included.
constexpr auto kLongestInput = std::chrono::seconds(180);
constexpr std::string_view kUsage =
    "Usage: tavolux-fuzz [--seed N] [--start INDEX] [--inputs COUNT]\n"
    "Replays damaged server replies, socket events, acknowledgements, push messages and frames into the "
    "game.\n"
    "A failure names its seed and index; --start replays from the round that holds it.\n";

// Ticks of the steady clock, written by the callback in main and read by Watch in its own thread,
// hence atomic. It starts at the program's start, so a hang before the first input counts as well.
std::atomic<Clock::rep> lastProgress{Clock::now().time_since_epoch().count()};

// The leading line break ends the line that Watch or the terminate handler has begun.
void ReportCurrent() {
    std::cerr << "\ntavolux-fuzz: " << Fuzzer::Current() << '\n' << std::flush;
}

// A hang is a failure too: no input may keep the game busy for long.
void Watch() {
    while (true) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (Clock::now() - Clock::time_point(Clock::duration(lastProgress.load())) > kLongestInput) {
            std::cerr << "tavolux-fuzz: no progress for " << kLongestInput.count() << " s";
            ReportCurrent();
            // Ends the process without destructors, as the main thread may still be busy in the
            // game.
            std::_Exit(EXIT_FAILURE);
        }
    }
}

// The whole text must be digits: "12x", "-1" and "" are refused. A number beyond 64 bits is
// refused with the same exception, the one that main answers with the usage.
std::uint64_t Number(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(text));
    return number;
}

}  // namespace
}  // namespace tavolux::fuzz

// UBSan calls no death callback; aborting lets the handler of SIGABRT name the input.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) {
    using namespace tavolux::fuzz;
    // Both the defaults and the list of known names: an argument that is not a key here is
    // refused. When an option is repeated, its last value counts.
    std::map<std::string, std::uint64_t> options = {{"--seed", 1}, {"--start", 0}, {"--inputs", 1000}};
    try {
        for (int at = 1; at < argc; at += 2) {
            // The second check refuses a name at the end of the line with no value behind it.
            if (!options.contains(argv[at]) || at + 1 == argc) throw std::invalid_argument(argv[at]);
            options[argv[at]] = Number(argv[at + 1]);
        }
    } catch (const std::invalid_argument&) {
        std::cerr << kUsage;
        return kUsageExitCode;
    }
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(ReportCurrent);
#endif
    // Rethrowing is how the handler gets at the exception's message. It leaves naming the input to
    // the handler of SIGABRT, which abort sets off.
    std::set_terminate([] {
        try {
            if (const auto thrown = std::current_exception()) std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            std::cerr << "tavolux-fuzz: uncaught " << error.what();
        } catch (...) {
            std::cerr << "tavolux-fuzz: uncaught exception";
        }
        std::abort();
    });
    std::signal(SIGABRT, [](int /*signal*/) {
        ReportCurrent();
        std::_Exit(EXIT_FAILURE);
    });
    // Detached because Watch never returns, so joining it would block for ever.
    std::thread(Watch).detach();

    tavolux::PrepareHeadless();
    // Qt sees only the program's name, not the fuzzer's options. It keeps a reference to this
    // count, which must therefore outlive the application.
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, argv);
    const auto began = Clock::now();
    // Declared after the application, so it is destroyed before it.
    Fuzzer fuzzer(options["--seed"]);
    fuzzer.onInput = [] { lastProgress = Clock::now().time_since_epoch().count(); };
    try {
        // The second argument is an end, not a count: --start 500 with the default count runs from
        // 500 to 1500.
        fuzzer.Run(options["--start"], options["--start"] + options["--inputs"]);
    } catch (const Failure& failure) {
        std::cerr << "tavolux-fuzz: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    const auto& figures = fuzzer.figures;
    const auto& by = figures.inputsByChannel;
    // A replay counts the inputs of its round that went before.
    std::cout << "inputs " << std::accumulate(by.begin(), by.end(), 0) << ": replies " << by[0] << ", events "
              << by[1] << ", answers " << by[2] << ", pushes " << by[3] << ", frames " << by[4]
              << "; logouts " << figures.logouts << ", launches " << figures.launches
              << ", requests not sent " << figures.unsent << ", "
              << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count() << " s\n";
    return EXIT_SUCCESS;
}
