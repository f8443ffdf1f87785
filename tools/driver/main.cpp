/*
 * A command-line program that reads requests from standard input, one a line, and writes each
 * answer to standard output before it reads the next. It ends when the input does or when the game
 * has quit.
 */
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <array>
#include <iostream>

#include <unistd.h>

#include "app/ProfileLock.h"
#include "driver/Protocol.h"

namespace tavolux {
namespace {

constexpr int kUsageExitCode = 2;
constexpr std::size_t kReadSize = 4096;

// Reads standard input while the event loop keeps running.
class LineReader {
public:
    std::optional<std::string> Next() {
        while (!ended && pending.find('\n') == std::string::npos) ReadMore();
        if (pending.empty()) return std::nullopt;
        // Without a newline, which happens only at the end of input, `find` gives `npos` and the
        // whole rest becomes the last line. "a\nb" thus yields "a" and "b".
        std::string line = pending.substr(0, pending.find('\n'));
        pending.erase(0, line.size() + 1);
        return line;
    }

private:
    void ReadMore() {
        QEventLoop loop;
        // Waiting for readable input in a loop, not in `read`, lets a free-running game go on
        // between requests.
        const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();

        std::array<char, kReadSize> bytes{};
        const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
        // Zero is the end of input and a negative count a failed read; both end the reading.
        ended = count <= 0;
        if (!ended) pending.append(bytes.data(), static_cast<std::size_t>(count));
    }

    std::string pending;
    bool ended = false;
};

void Serve(int argc, char** argv) {
    const Options options = ParseOptions({argv, argv + argc}, Program::driver);
    if (options.help) {
        std::cout << Usage(Program::driver);
        return;
    }
    // Declared before the driver, so it is destroyed after it.
    const ProfileLock lock(options.profileFolder);

    PrepareHeadless();
    // Qt would claim some of the options, such as --platform, as its own.
    int nameOnly = 1;
    // Qt keeps a reference to the count, so `nameOnly` has to outlive the application.
    const QGuiApplication application(nameOnly, argv);
    Driver driver(options);
    LineReader input;
    while (!driver.HasQuit()) {
        const auto line = input.Next();
        if (!line) return;
        // Flushed each time, since a caller on a pipe waits for the answer before it goes on.
        std::cout << Answer(driver, *line) << '\n' << std::flush;
    }
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        tavolux::Serve(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tavolux-driver: " << error.what() << '\n';
        return tavolux::kUsageExitCode;
    }
}
