/*
 * Checks which driver names count as software rendering, and how an explicit option and the
 * `QT_QUICK_BACKEND` variable together decide the renderer. The variable belongs to the whole
 * process, so the order of the steps matters and the old value returns at the end.
 */
#include <QByteArray>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "app/Renderer.h"

namespace tavolux {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Renderer, OnlyRasterizersThatRunOnTheCpuCountAsSoftware) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                            "Software Rasterizer", "Google SwiftShader", "Microsoft Basic Render Driver"}) {
        EXPECT_TRUE(IsSoftwareRasterizer(cpu)) << cpu;
    }
    // These must not match on a shared word: the Radeon's name contains "LLVM" just as llvmpipe's
    // does.
    for (const char* card :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", "Mali-G78"}) {
        EXPECT_FALSE(IsSoftwareRasterizer(card)) << card;
    }
}

// The tests run with the software backend set in the environment, as the driver does.
TEST(Renderer, TheOptionOverridesTheEnvironmentAndABadBackendIsRefused) {
    // Reads the old value now, ahead of the first change.
    const auto restore =
        qScopeGuard([old = qgetenv("QT_QUICK_BACKEND")] { qputenv("QT_QUICK_BACKEND", old); });
    const auto choose = [](std::optional<Renderer> asked) { return RendererChoice(asked).Apply(); };
    qputenv("QT_QUICK_BACKEND", "opengl");
    EXPECT_EQ(choose(Renderer::software), Renderer::software);
    // Applying the choice clears the variable, which here disagreed with the option.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QUICK_BACKEND"));
    qputenv("QT_QUICK_BACKEND", "software");
    EXPECT_EQ(choose(std::nullopt), Renderer::software);
    qputenv("QT_QUICK_BACKEND", "rhi");
    EXPECT_EQ(choose(std::nullopt), Renderer::opengl);
    qputenv("QT_QUICK_BACKEND", "vulcan");
    // A misspelt backend is an error even when the option makes it irrelevant.
    EXPECT_THAT([] { RendererChoice{Renderer::software}; },
                ThrowsMessage<UsageError>(
                    AllOf(HasSubstr("QT_QUICK_BACKEND"), HasSubstr("vulcan"), Not(HasSubstr("\n")))));
    // Back to what every other test draws with.
    qputenv("QT_QUICK_BACKEND", "software");
    choose(std::nullopt);
}

}  // namespace
}  // namespace tavolux
