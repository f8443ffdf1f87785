#include "app/Renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cctype>

#include "app/Options.h"

namespace tavolux {
namespace {

constexpr std::string_view kBackendVariable = "QT_QUICK_BACKEND";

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

// Empty where there is no OpenGL at all.
std::string OpenGlRendererName() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string renderer = name == nullptr ? "" : name;
    context.doneCurrent();
    return renderer;
}

Renderer Detect() {
    const std::string name = OpenGlRendererName();
    return name.empty() || IsSoftwareRasterizer(name) ? Renderer::software : Renderer::opengl;
}

std::optional<Renderer> FromEnvironment() {
    if (!qEnvironmentVariableIsSet(kBackendVariable.data())) return std::nullopt;
    const std::string value = qEnvironmentVariable(kBackendVariable.data()).toStdString();
    const std::optional<Renderer> renderer = ParseRenderer(value);
    if (!renderer) {
        throw UsageError(std::string(kBackendVariable) + " must be software or opengl (got \"" + value +
                         "\")");
    }
    return renderer;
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

Renderer ChooseRenderer(std::optional<Renderer> asked) {
    // A bad variable fails even when the option overrides it, so that it is not left to mislead.
    const std::optional<Renderer> fromEnvironment = FromEnvironment();
    const Renderer chosen = asked ? *asked : fromEnvironment ? *fromEnvironment : Detect();
    // Qt reads the variable too, and would take our OpenGL for a plugin's name.
    qunsetenv(kBackendVariable.data());
    QQuickWindow::setGraphicsApi(chosen == Renderer::software ? QSGRendererInterface::Software
                                                              : QSGRendererInterface::OpenGL);
    return chosen;
}

}  // namespace tavolux
