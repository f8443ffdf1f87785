/*
 * Measures the game by launching this same program again for each probe and judging the answers
 * against targets. The parent makes just a QCoreApplication, runs the headless probes first, then
 * starts a virtual display for the window probes, and prints a Markdown table for each group. A
 * child started with the probe option sets up its environment, runs one probe and writes its JSON
 * as the last line of standard output, which the parent reads back. The headless peak memory is
 * carried into the window measurements, so the first group must finish before the second.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "Measures.h"
#include "Probes.h"
#include "WindowProbes.h"
#include "app/Renderer.h"
#include "driver/Driver.h"

namespace tavolux {
namespace {

using nlohmann::json;

constexpr int kStarts = 5;
// RunProbe writes it as the child's first argument, and main looks for it there to tell a child
// from the parent.
constexpr std::string_view kProbeOption = "--probe";

constexpr std::string_view kForcedOpenGl = "opengl";

// The length is passed along, since a string_view need not end in a zero byte.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs a probe in a fresh copy of this program, and answers its line of JSON. A window probe draws the way
// the game picks, or with OpenGL when `renderer` says so.
json RunProbe(std::string_view name, double* launched = nullptr, std::string_view renderer = {}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before the start, so that the time includes creating the process. StartTimes subtracts
    // it from the child's own firstFrame, so both processes must read one shared clock.
    if (launched != nullptr) *launched = MonotonicSeconds();
    QStringList arguments{ToQString(kProbeOption), ToQString(name)};
    if (!renderer.empty()) arguments << ToQString(renderer);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // With -1 there is no time limit. A child that cannot start, crashes or exits with a failure
    // code ends the whole benchmark, as main catches the exception.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error("The probe " + std::string(name) + " failed");
    }
    // Trimming drops the final newline, which would otherwise leave an empty last piece. If a
    // stray line comes before the JSON, the split gives two pieces and the last is parsed.
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return json::parse(lines.back().toStdString());
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

// Seconds from launching a fresh process to its first frame, the middle of several tries.
std::pair<double, double> StartTimes() {
    std::vector<double> empty;
    std::vector<double> game;
    for (int start = 0; start < kStarts; ++start) {
        // The two probes take turns, so a machine that slows down midway affects the samples of
        // both.
        for (auto [name, times] : {std::pair{"empty-start", &empty}, std::pair{"game-start", &game}}) {
            double launched = 0;
            const json answer = RunProbe(name, &launched);
            times->push_back(answer["firstFrame"].get<double>() - launched);
        }
    }
    return {Median(empty), Median(game)};
}

// One line of a printed table, with its numbers already formatted. Measure and MeasureWindow fill
// it by position, so the order of the fields matters.
struct Row {
    std::string figure;
    std::string measured;
    std::string baseline;
    std::string target;
    bool met;
    // In place of met or missed, where the two columns fare differently.
    std::string verdict;
};

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string Ratio(double game, double empty) {
    return Fixed(game / empty, 1) + "×";
}

std::vector<Row> Measure(double& gamePeakOut) {
    constexpr double kMilliseconds = 1000;
    constexpr double kPercent = 100;
    std::vector<Row> rows;
    const auto [emptyStart, gameStart] = StartTimes();
    // Times stay in seconds and are scaled just for display. With 0.1 s empty and 0.45 s for the
    // game, the row reads "450 ms (4.5×)" and is met, as 0.45 is below 0.5.
    rows.push_back({"Start to first frame",
                    Fixed(gameStart * kMilliseconds, 0) + " ms (" + Ratio(gameStart, emptyStart) + ")",
                    Fixed(emptyStart * kMilliseconds, 0) + " ms", "≤ 5×", gameStart <= 5 * emptyStart});

    const double emptyPeak = RunProbe("empty-memory")["peak"];
    const double gamePeak = RunProbe("game-memory")["peak"];
    // MeasureWindow later sets its memory limit from this figure.
    gamePeakOut = gamePeak;
    rows.push_back({"Peak memory after every screen",
                    Fixed(gamePeak, 0) + " MB (" + Ratio(gamePeak, emptyPeak) + ")",
                    Fixed(emptyPeak, 0) + " MB", "≤ 3.5×", gamePeak <= 3.5 * emptyPeak});

    for (const auto& [name, probe] :
         std::array{std::pair{"Frame time p99, a roll", "roll-frames"},
                    std::pair{"Frame time p99, a full waiting room", "waiting-room-frames"},
                    std::pair{"Frame time p99, the dice preview", "preview-frames"}}) {
        const json answer = RunProbe(probe);
        const double p99 = answer["p99"];
        // The verdict uses the unrounded value, so a p99 of 8.04 prints as "8.0 ms" and still
        // misses the target.
        rows.push_back({name,
                        Fixed(p99, 1) + " ms of " + std::to_string(answer["frames"].get<int>()) + " frames",
                        "", "≤ 8 ms", p99 <= 8});
    }

    const double emptyIdle = RunProbe("empty-idle")["cpu"];
    const double gameIdle = RunProbe("game-idle")["cpu"];
    // These probes answer a fraction of a core: 0.004 prints as "0.40 %". The limit of 0.01 is the
    // 1 % of the target, and the empty window's figure does not enter the verdict.
    rows.push_back({"CPU on the idle main menu", Fixed(gameIdle * kPercent, 2) + " % of a core",
                    Fixed(emptyIdle * kPercent, 2) + " %", "≤ 1 %", gameIdle <= 0.01});

    const json matches = RunProbe("matches");
    const double growth = matches["growth"];
    const double speed = matches["speed"];
    rows.push_back({"Memory growth, 5th to 50th match", Fixed(growth, 1) + " MB", "", "≤ 5 MB", growth <= 5});
    rows.push_back(
        {"A four-seat match without drawing", Fixed(speed, 0) + "× real time", "", "≥ 500×", speed >= 500});
    return rows;
}

// An X server of the benchmark's own, without a screen, for the windows of the probes that follow.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // It prints the number of the display that it found free once it is ready for clients.
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        // Reading the number is also the wait for readiness. Probes launched earlier would find no
        // display to connect to.
        if (!server.waitForStarted() || !server.waitForReadyRead(kLongestStart)) {
            throw std::runtime_error("Xvfb, which tools/setup.sh installs, did not start");
        }
        // Set in this process, because children started afterwards inherit its environment. An
        // answer of 99 becomes ":99".
        qputenv("DISPLAY", ":" + server.readLine().trimmed());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        // Asks the server to quit and waits for it, so that it is not still running when the
        // QProcess is destroyed.
        server.terminate();
        server.waitForFinished();
    }

private:
    // In milliseconds.
    static constexpr int kLongestStart = 10000;
    QProcess server;
};

// Takes a value that is already a percentage, unlike the fractions in Measure. Small values keep
// one decimal: 3.14 gives "3.1 %", and 42.4 gives "42 %".
std::string Percent(double share) {
    return Fixed(share, share < 10 ? 1 : 0) + " %";
}

std::string PerSecond(double frames) {
    return Fixed(frames, frames < 10 ? 1 : 0) + " frames/s";
}

// In a real window, as `./play` draws it and with OpenGL forced.
std::vector<Row> MeasureWindow(double softwarePeak) {
    // Must exist before the first window probe starts and outlive the last, since its destructor
    // ends the server.
    const VirtualDisplay display;
    std::map<std::string, std::pair<json, json>> answers;
    for (const char* probe : {"window-empty", "window-turning", "window-menu", "window-still-menu",
                              "window-match", "window-waiting-room"}) {
        // The first of the pair is the path that the game picks, the second is the run with OpenGL
        // asked for. Everything below relies on that order.
        answers[probe] = {RunProbe(probe), RunProbe(probe, nullptr, kForcedOpenGl)};
    }
    // Reads the same key from both runs of a probe. The row starts without a target, so its `met`
    // has no effect until a target is set below. A probe that the loop above did not run makes
    // `at` throw.
    const auto row = [&](std::string figure, const char* probe, const char* key, auto format) {
        const auto& [picked, opengl] = answers.at(probe);
        return Row{std::move(figure), format(picked[key].get<double>()), format(opengl[key].get<double>()),
                   "", true};
    };
    const auto& [emptyPicked, emptyOpenGl] = answers.at("window-empty");
    const json& menuPicked = answers.at("window-menu").first;
    const auto& [stillPicked, stillOpenGl] = answers.at("window-still-menu");
    const auto& [matchPicked, matchOpenGl] = answers.at("window-match");
    const double turningOpenGl = answers.at("window-turning").second["cpu"];
    std::vector<Row> rows{
        row("CPU, an empty window", "window-empty", "cpu", Percent),
        row("CPU, one turning square", "window-turning", "cpu", Percent),
        row("Frames, one turning square", "window-turning", "fps", PerSecond),
        row("CPU, the idle main menu, its buttons beckoning", "window-menu", "cpu", Percent),
        row("Frames, the same", "window-menu", "fps", PerSecond),
        row("Frames, the idle main menu with nothing moving", "window-still-menu", "fps", PerSecond),
        row("CPU, a match waiting for a roll", "window-match", "cpu", Percent),
        row("Frames, a match waiting for a roll", "window-match", "fps", PerSecond),
        row("CPU, a full waiting room", "window-waiting-room", "cpu", Percent),
        row("Resident memory in a match", "window-match", "memory",
            [](double megabytes) { return Fixed(megabytes, 0) + " MB"; }),
    };
    // Targets are attached by position in the list above, so adding, removing or moving a row
    // means changing these indices too.
    rows[3].target = "≤ 1 %";
    rows[3].met = menuPicked["cpu"].get<double>() <= 1;
    rows[5].target = "none, either way";
    // Both paths must draw exactly no frames; a single one on either misses the target.
    rows[5].met = stillPicked["fps"].get<double>() == 0 && stillOpenGl["fps"].get<double>() == 0;
    rows[6].target = "≤ 10 %; OpenGL ≤ 2× the square's";
    const bool matchMet = matchPicked["cpu"].get<double>() <= 10;
    // The limit comes from the turning square drawn with OpenGL. If the square takes 12 % and the
    // match 30 %, the limit is 24 %, and the row reads "met; MISSED with OpenGL" provided that the
    // picked path stays within 10 %.
    const bool matchOpenGlMet = matchOpenGl["cpu"].get<double>() <= 2 * turningOpenGl;
    rows[6].met = matchMet && matchOpenGlMet;
    if (matchMet && !matchOpenGlMet) rows[6].verdict = "met; MISSED with OpenGL";
    rows[9].target = "≤ 1.2× " + Fixed(softwarePeak, 0) + " MB";
    // Compares a window's resident memory with the headless peak: a peak of 200 MB allows 240 MB.
    rows[9].met = matchPicked["memory"].get<double>() <= 1.2 * softwarePeak;
    // The probe reports the renderer it really used, so a child that fell back to another one
    // shows here. This prints before the table, because the rows are returned to main first.
    std::cout << "The path that ./play picks here: " << emptyPicked["renderer"].get<std::string>()
              << " (OpenGL "
              << (emptyOpenGl["renderer"] == "opengl" ? "forced beside it" : "could not be forced")
              << ")\n\n";
    return rows;
}

// Nothing for a figure without a target.
std::string Verdict(const Row& row) {
    // The target is tested first, as rows without one carry a `met` that means nothing.
    if (row.target.empty()) return {};
    if (!row.verdict.empty()) return row.verdict;
    return row.met ? "met" : "MISSED";
}

void Print(const std::vector<Row>& rows, std::string_view measured, std::string_view baseline) {
    std::cout << "| Figure | " << measured << " | " << baseline << " | Target | |\n|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        std::cout << "| " << row.figure << " | " << row.measured << " | " << row.baseline << " | "
                  << row.target << " | " << Verdict(row) << " |\n";
    }
}

void RunChild(char** argv, const Probe& probe, std::optional<Renderer> renderer, bool windowed) {
    if (windowed) {
        PrepareWindowed();
    } else {
        PrepareHeadless();
    }
    // Environment variables and the renderer choice come before the application object, and the
    // choice is applied after it. The dummy driver lets sound code run without an audio device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    std::optional<RendererChoice> choice;
    if (windowed) choice.emplace(renderer);
    // A window draws at the next turn of the event loop, rather than waiting for a display that there is not.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Hides the probe arguments from Qt. The application keeps a reference to this count, so it
    // must be declared first and live as long.
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, argv);
    if (choice) choice->Apply();
    // An unindented dump stays on one line, which RunProbe depends on when it takes the last line
    // of the output.
    std::cout << probe.measure().dump() << '\n' << std::flush;
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        if ((argc == 3 || argc == 4) && argv[1] == tavolux::kProbeOption) {
            // Window probes are looked up first, so they win if a headless probe has the same
            // name. Where the probe was found also decides which setup RunChild uses.
            const tavolux::Probe* windowProbe = tavolux::FindWindowProbe(argv[2]);
            const tavolux::Probe* probe = windowProbe != nullptr ? windowProbe : tavolux::FindProbe(argv[2]);
            if (probe == nullptr) throw std::runtime_error(std::string("No probe is called ") + argv[2]);
            const std::optional<tavolux::Renderer> renderer =
                argc == 4 ? tavolux::ParseRenderer(argv[3]) : std::nullopt;
            tavolux::RunChild(argv, *probe, renderer, windowProbe != nullptr);
            return EXIT_SUCCESS;
        }
        const QCoreApplication application(argc, argv);
        double softwarePeak = 0;
        // Fills softwarePeak, which the second table needs. In the other order the memory limit
        // would be 0 MB.
        tavolux::Print(tavolux::Measure(softwarePeak), "Tavolux", "Empty window");
        std::cout << '\n';
        tavolux::Print(tavolux::MeasureWindow(softwarePeak), "The path ./play picks", "OpenGL forced");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavolux-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
