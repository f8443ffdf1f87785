/*
 * Feeds command lines to the option parser and checks the values, profile folders and error
 * messages that come out, then does the same for the choice of renderer. The game and the driver
 * accept different options, so many cases name the program they are parsed for. Some tests change
 * environment variables that the whole process shares; each takes the old value first and puts it
 * back through a scope guard.
 */
#include <QByteArray>
#include <QScopeGuard>
#include <vector>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "app/Renderer.h"

namespace tavolux {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using Words = std::vector<std::string>;

// Takes the words by value because the parser wants mutable `char*` arguments. The program name
// goes in before any pointer is taken: inserting it later would move the strings and leave the
// pointers dangling.
Options Parse(Words words, Program program = Program::game) {
    words.insert(words.begin(), "tavolux");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return ParseOptions(arguments, program);
}

TEST(Options, ReadsEveryOption) {
    EXPECT_EQ(Parse({"--renderer", "opengl"}).renderer, Renderer::opengl);
    EXPECT_EQ(Parse({"--renderer", "software"}).renderer, Renderer::software);
    EXPECT_EQ(Parse({}).renderer, std::nullopt);
    // Parsed for the driver, since the game refuses `--seed` and `--speed`. The renderer is tested
    // apart because the driver refuses that one.
    const Options options =
        Parse({"--server", "https://example.test:8443/api", "--profile", "runs/one", "--platform", "iphone",
               "--size", "1080x2400", "--notch", "90", "--seed", "4294967295", "--speed", "2.5"},
              Program::driver);
    EXPECT_EQ(options.server, "https://example.test:8443/api");
    EXPECT_EQ(options.profileFolder, "runs/one");
    EXPECT_EQ(options.platform, Platform::iphone);
    EXPECT_EQ(options.screenSize, (Vec2{1080, 2400}));
    EXPECT_EQ(options.notch, 90);
    // The largest value that fits in 32 bits; one more is among the bad inputs below.
    EXPECT_EQ(options.seed, 4294967295U);
    EXPECT_EQ(options.speed, 2.5);
    EXPECT_FALSE(options.help);
}

TEST(Options, HelpListsOnlyWhatTheProgramTakes) {
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_THAT(Usage(Program::game), AllOf(HasSubstr("--notch"), Not(HasSubstr("--seed"))));
    EXPECT_THAT(Usage(Program::driver), HasSubstr("--seed"));
}

TEST(Options, NamedProfilesLiveInTheDataFolder) {
    // The old value is captured here, before the next line replaces it, and returns when the
    // test's scope ends.
    const auto restore = qScopeGuard([old = qgetenv("XDG_DATA_HOME")] { qputenv("XDG_DATA_HOME", old); });
    qputenv("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Parse({}).profileFolder, "/data/tavolux/profiles/default");
    // A bare name may hold spaces and letters beyond ASCII, and reaches the path unchanged.
    EXPECT_EQ(Parse({"--profile", "José 2"}).profileFolder, "/data/tavolux/profiles/José 2");
    EXPECT_EQ(Parse({"--profile", "ann"}, Program::driver).profileFolder, "/data/tavolux/profiles/ann");
}

TEST(Options, TheDriversOwnProfileIsFreshAndGoesWithItsOptions) {
    // Held in an optional so that the test can end the life of the options while it goes on.
    std::optional<Options> options = Parse({}, Program::driver);
    // A copy, because the path is still needed once the options are gone.
    const std::filesystem::path folder = options->profileFolder;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The first folder still exists at this point, so a second driver must get another.
    EXPECT_NE(Parse({}, Program::driver).profileFolder, folder);
    options.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Options, BadInputGetsOneLineThatNamesTheOption) {
    struct Case {
        std::string option;
        Words values;
        Program program = Program::game;
    };
    // Rows such as `--seed 1` hold a good value for a program that does not take the option. An
    // empty list of values, as for "stray", leaves only the word by itself to be tried.
    const std::vector<Case> cases{
        {"--server", {"", "example.test", "ftp://example.test", "http://", "http://a b", "http://a:99999"}},
        {"--profile", {"", ".", "..", "../up", "/etc", "a/b", "two\nlines", "--help", std::string(300, 'a')}},
        {"--profile", {"", ".."}, Program::driver},
        {"--platform", {"", "Android"}},
        {"--size", {"480", "480x", "x854", "0x0", "-480x854", "480x854x2", "99999999999x854"}},
        {"--notch", {"-1", "1.5", "854"}},
        {"--seed", {"-1", "4294967296", "7up"}, Program::driver},
        {"--speed", {"0", "-1", "nan", "inf"}, Program::driver},
        {"--seed", {"1"}},
        {"--speed", {"1"}},
        {"--renderer", {"", "OpenGL", "vulkan"}},
        {"--renderer", {"software"}, Program::driver},
        {"stray", {}},
    };
    for (const Case& bad : cases) {
        // The ban on line breaks also covers the echo of a bad value: "two\nlines" must not split
        // the message.
        const auto isRefused = ThrowsMessage<UsageError>(AllOf(HasSubstr(bad.option), Not(HasSubstr("\n"))));
        // Each option is tried first with its value left out.
        EXPECT_THAT([&] { Parse({bad.option}, bad.program); }, isRefused);
        for (const std::string& value : bad.values) {
            EXPECT_THAT([&] { Parse({bad.option, value}, bad.program); }, isRefused) << value;
        }
    }
}

TEST(Renderer, OnlyRasterizersThatRunOnTheCpuCountAsSoftware) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                            "Software Rasterizer", "Google SwiftShader", "Microsoft Basic Render Driver"}) {
        EXPECT_TRUE(IsSoftwareRasterizer(cpu)) << cpu;
    }
    // "LLVM" also occurs in the name of a real card, so that word alone cannot mark a software
    // rasterizer.
    for (const char* card :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", "Mali-G78"}) {
        EXPECT_FALSE(IsSoftwareRasterizer(card)) << card;
    }
}

// The tests run with the software backend set in the environment, as the driver does.
TEST(Renderer, TheOptionOverridesTheEnvironmentAndABadBackendIsRefused) {
    const auto restore =
        qScopeGuard([old = qgetenv("QT_QUICK_BACKEND")] { qputenv("QT_QUICK_BACKEND", old); });
    // Makes a choice and applies it at once, giving back the renderer that was settled on.
    const auto choose = [](std::optional<Renderer> asked) { return RendererChoice(asked).Apply(); };
    qputenv("QT_QUICK_BACKEND", "opengl");
    EXPECT_EQ(choose(Renderer::software), Renderer::software);
    // The variable is gone once the choice is applied, so its "opengl" cannot contradict the
    // option.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QUICK_BACKEND"));
    qputenv("QT_QUICK_BACKEND", "software");
    EXPECT_EQ(choose(std::nullopt), Renderer::software);
    // The environment has spellings of its own: "rhi" is not an option value, yet selects OpenGL.
    qputenv("QT_QUICK_BACKEND", "rhi");
    EXPECT_EQ(choose(std::nullopt), Renderer::opengl);
    qputenv("QT_QUICK_BACKEND", "vulcan");
    // Construction alone must throw, before anything is applied, even though the option by itself
    // would settle the matter.
    EXPECT_THAT([] { RendererChoice{Renderer::software}; },
                ThrowsMessage<UsageError>(
                    AllOf(HasSubstr("QT_QUICK_BACKEND"), HasSubstr("vulcan"), Not(HasSubstr("\n")))));
    // Back to what every other test draws with.
    qputenv("QT_QUICK_BACKEND", "software");
    choose(std::nullopt);
}

}  // namespace
}  // namespace tavolux
