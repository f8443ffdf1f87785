#pragma once

#include <optional>
#include <string_view>

namespace tavolux {

// How Qt Quick draws the window.
enum class Renderer { software, opengl };

// The name as `--renderer` and `QT_QUICK_BACKEND` spell it, or nothing for a name that neither accepts.
std::optional<Renderer> ParseRenderer(std::string_view name);

// Whether an OpenGL renderer's name is that of a rasterizer that runs on the CPU, such as Mesa's llvmpipe.
bool IsSoftwareRasterizer(std::string_view openGlRenderer);

// What the game draws with: `asked` if given, else the environment's `QT_QUICK_BACKEND`, else OpenGL where a
// graphics card runs it and the software renderer where only the CPU would. Made before the
// `QGuiApplication`: then a child process reads the name of the machine's OpenGL renderer, since the driver
// that answers would stay in this one's memory for good. Throws `UsageError` for a backend that it does not
// know.
class RendererChoice {
public:
    explicit RendererChoice(std::optional<Renderer> asked);
    RendererChoice(const RendererChoice&) = delete;
    RendererChoice& operator=(const RendererChoice&) = delete;
    ~RendererChoice();

    // Sets Qt up to draw that way, once the `QGuiApplication` exists and before the first window does.
    Renderer Apply();

private:
    void EndChild();

    std::optional<Renderer> chosen;
    int answer = -1;
    int child = -1;
};

}  // namespace tavolux
