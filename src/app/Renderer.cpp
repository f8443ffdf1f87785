#include "app/Renderer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Options.h"

namespace tavolux {
namespace {

constexpr const char* kBackendVariable = "QT_QUICK_BACKEND";
// A machine whose OpenGL takes longer than this to answer is no machine to draw with it on.
constexpr std::chrono::milliseconds kLongestAnswer{3000};
constexpr std::size_t kLongestName = 256;

constexpr auto kRendererNames = std::to_array<std::pair<std::string_view, Renderer>>({
    {"software", Renderer::software},
    {"opengl", Renderer::opengl},
    // Qt's own name for its default, hardware path.
    {"rhi", Renderer::opengl},
});

// Names that Mesa, Google and Microsoft give the rasterizers that draw OpenGL on the CPU.
constexpr auto kSoftwareRasterizers = std::to_array<std::string_view>(
    {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render driver"});

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

std::optional<Renderer> FromEnvironment() {
    if (!qEnvironmentVariableIsSet(kBackendVariable)) return std::nullopt;
    const std::string value = qEnvironmentVariable(kBackendVariable).toStdString();
    const std::optional<Renderer> renderer = ParseRenderer(value);
    if (!renderer) {
        throw UsageError(std::string(kBackendVariable) + " must be software or opengl (got \"" + value +
                         "\")");
    }
    return renderer;
}

// A display that cannot be opened, or no OpenGL, ends the child without a word.
void QuietChild(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

// In the child: writes the renderer's name, if there is one, and ends.
[[noreturn]] void AnswerRendererName(int answer) {
    qInstallMessageHandler(QuietChild);
    int argumentCount = 1;
    std::array<char, sizeof("tavolux")> name{"tavolux"};
    std::array<char*, 2> arguments{name.data(), nullptr};
    const QGuiApplication application(argumentCount, arguments.data());
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (context.create() && context.makeCurrent(&surface)) {
        const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        const std::string_view text = renderer == nullptr ? "" : renderer;
        if (::write(answer, text.data(), std::min(text.size(), kLongestName)) < 0) std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

// Empty when the child gave no name in time.
std::string ReadAnswer(int answer) {
    std::string name;
    const auto deadline = std::chrono::steady_clock::now() + kLongestAnswer;
    std::array<char, kLongestName> buffer{};
    for (auto left = kLongestAnswer; left.count() > 0;
         left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                      std::chrono::steady_clock::now())) {
        pollfd ready{.fd = answer, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
        const ssize_t count = ::read(answer, buffer.data(), buffer.size());
        if (count <= 0) return name;
        name.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return {};
}

}  // namespace

std::optional<Renderer> ParseRenderer(std::string_view name) {
    const auto* entry = std::ranges::find(kRendererNames, name, &decltype(kRendererNames)::value_type::first);
    if (entry == kRendererNames.end()) return std::nullopt;
    return entry->second;
}

bool IsSoftwareRasterizer(std::string_view openGlRenderer) {
    const std::string name = Lowercase(openGlRenderer);
    return std::ranges::any_of(kSoftwareRasterizers, [&](std::string_view rasterizer) {
        return name.find(rasterizer) != std::string::npos;
    });
}

RendererChoice::RendererChoice(std::optional<Renderer> asked) {
    // A bad variable fails even when the option overrides it, so that it is not left to mislead.
    const std::optional<Renderer> fromEnvironment = FromEnvironment();
    chosen = asked ? asked : fromEnvironment;
    // Qt reads the variable too, and would take our name for a plugin's.
    qunsetenv(kBackendVariable);
    if (chosen) return;
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0) return;
    // Nothing of Qt runs yet, so the child starts from a quiet copy of this process.
    const pid_t forked = ::fork();
    if (forked == 0) {
        ::close(pipe[0]);
        AnswerRendererName(pipe[1]);
    }
    ::close(pipe[1]);
    answer = forked > 0 ? pipe[0] : -1;
    child = forked;
    if (forked < 0) ::close(pipe[0]);
}

RendererChoice::~RendererChoice() {
    EndChild();
}

void RendererChoice::EndChild() {
    if (answer >= 0) ::close(std::exchange(answer, -1));
    if (child > 0) {
        // It has ended already, unless it took too long.
        ::kill(child, SIGKILL);
        ::waitpid(std::exchange(child, -1), nullptr, 0);
    }
}

Renderer RendererChoice::Apply() {
    if (!chosen) {
        const std::string name = answer >= 0 ? ReadAnswer(answer) : "";
        EndChild();
        chosen = name.empty() || IsSoftwareRasterizer(name) ? Renderer::software : Renderer::opengl;
    }
    QQuickWindow::setGraphicsApi(*chosen == Renderer::software ? QSGRendererInterface::Software
                                                               : QSGRendererInterface::OpenGL);
    return *chosen;
}

}  // namespace tavolux
