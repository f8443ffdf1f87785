#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

#include "Measures.h"
#include "Probes.h"
#include "driver/Driver.h"

namespace tavolux {
namespace {

using nlohmann::json;

constexpr int kStarts = 5;
constexpr std::string_view kProbeOption = "--probe";

// Runs a probe in a fresh copy of this program, and answers its line of JSON.
json RunProbe(std::string_view name, double* launched = nullptr) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (launched != nullptr) *launched = MonotonicSeconds();
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromUtf8(kProbeOption.data()),
                 QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw std::runtime_error("The probe " + std::string(name) + " failed");
    }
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
        for (auto [name, times] : {std::pair{"empty-start", &empty}, std::pair{"game-start", &game}}) {
            double launched = 0;
            const json answer = RunProbe(name, &launched);
            times->push_back(answer["firstFrame"].get<double>() - launched);
        }
    }
    return {Median(empty), Median(game)};
}

struct Row {
    std::string figure;
    std::string measured;
    std::string baseline;
    std::string target;
    bool met;
};

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string Ratio(double game, double empty) {
    return Fixed(game / empty, 1) + "×";
}

std::vector<Row> Measure() {
    constexpr double kMilliseconds = 1000;
    constexpr double kPercent = 100;
    std::vector<Row> rows;
    const auto [emptyStart, gameStart] = StartTimes();
    rows.push_back({"Start to first frame",
                    Fixed(gameStart * kMilliseconds, 0) + " ms (" + Ratio(gameStart, emptyStart) + ")",
                    Fixed(emptyStart * kMilliseconds, 0) + " ms", "≤ 5×", gameStart <= 5 * emptyStart});

    const double emptyPeak = RunProbe("empty-memory")["peak"];
    const double gamePeak = RunProbe("game-memory")["peak"];
    rows.push_back({"Peak memory after every screen",
                    Fixed(gamePeak, 0) + " MB (" + Ratio(gamePeak, emptyPeak) + ")",
                    Fixed(emptyPeak, 0) + " MB", "≤ 3.5×", gamePeak <= 3.5 * emptyPeak});

    for (const auto& [name, probe] :
         std::array{std::pair{"Frame time p99, a roll", "roll-frames"},
                    std::pair{"Frame time p99, a full waiting room", "waiting-room-frames"},
                    std::pair{"Frame time p99, the dice preview", "preview-frames"}}) {
        const json answer = RunProbe(probe);
        const double p99 = answer["p99"];
        rows.push_back({name,
                        Fixed(p99, 1) + " ms of " + std::to_string(answer["frames"].get<int>()) + " frames",
                        "", "≤ 8 ms", p99 <= 8});
    }

    const double emptyIdle = RunProbe("empty-idle")["cpu"];
    const double gameIdle = RunProbe("game-idle")["cpu"];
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

void Print(const std::vector<Row>& rows) {
    std::cout << "| Figure | Tavolux | Empty window | Target | |\n|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        std::cout << "| " << row.figure << " | " << row.measured << " | " << row.baseline << " | "
                  << row.target << " | " << (row.met ? "met" : "MISSED") << " |\n";
    }
}

void RunChild(char** argv, const Probe& probe) {
    PrepareHeadless();
    qputenv("SDL_AUDIODRIVER", "dummy");
    // A window draws at the next turn of the event loop, rather than waiting for a display that there is not.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, argv);
    std::cout << probe.measure().dump() << '\n' << std::flush;
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        if (argc == 3 && argv[1] == tavolux::kProbeOption) {
            const tavolux::Probe* probe = tavolux::FindProbe(argv[2]);
            if (probe == nullptr) throw std::runtime_error(std::string("No probe is called ") + argv[2]);
            tavolux::RunChild(argv, *probe);
            return EXIT_SUCCESS;
        }
        const QCoreApplication application(argc, argv);
        tavolux::Print(tavolux::Measure());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavolux-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
