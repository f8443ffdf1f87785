#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavolux {

// How Qt Quick draws the window.
enum class Renderer { software, opengl };

// The name as `--renderer` and `QT_QUICK_BACKEND` spell it, or nothing for a name that neither accepts.
std::optional<Renderer> ParseRenderer(std::string_view name);

// Whether an OpenGL renderer's name is that of a rasterizer that runs on the CPU, such as Mesa's llvmpipe.
bool IsSoftwareRasterizer(std::string_view openGlRenderer);

// What the game draws with: `asked` if given, else the environment's `QT_QUICK_BACKEND`, else OpenGL where a
// graphics card runs it and the software renderer where only the CPU would. Needs a `QGuiApplication` and
// must run before the first window is created. Throws `UsageError` for a backend that it does not know.
Renderer ChooseRenderer(std::optional<Renderer> asked);

}  // namespace tavolux
