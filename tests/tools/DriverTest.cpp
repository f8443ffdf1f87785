/*
 * Tests the driver's protocol, one JSON object in and one line of JSON out, mostly on a small QML
 * form laid over the game's own scene. `Open` has to come first in each test, since it launches
 * the game and adds the form. Requests then go through `Ask`, or through `Do` where plain success
 * is expected, and their effects are read back from the form, the clock, the device or the saved
 * picture.
 */
#include <QQuickWindow>

#include <nlohmann/json.hpp>

#include "driver/Protocol.h"
#include "support/GameTest.h"
#include "support/InlineScene.h"

namespace tavolux {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

// The column stacks its items 40 apart: First at 0, Second at 40, Covered at 80, Field at 120.
// Cover stands outside the column at 80 and is declared later, so it lies exactly on top of
// Covered. Each Key counts its clicks in its text. Two nodes are called Twin, to make that name
// ambiguous, and Away lies below the form's height of 854.
constexpr std::string_view kForm = R"(
    Rectangle {
        objectName: "Form"; width: 480; height: 854; color: "red"
        component Key: MouseArea {
            property bool tappable: true
            property bool interactable: true
            property string text: "0"
            width: 100; height: 40
            onClicked: text = Number(text) + 1
        }
        Column {
            Key { objectName: "First" }
            Key { objectName: "Second"; Item { objectName: "Twin" } }
            Key { objectName: "Covered"; interactable: false; Item { objectName: "Twin" } }
            TextInput { objectName: "Field"; width: 200; height: 40; onAccepted: text += "!" }
        }
        Key { objectName: "Cover"; y: 80 }
        Key { objectName: "Away"; y: 2000 }
        Item { objectName: "Slider"; NumberAnimation on x { from: 0; to: 100; duration: 1000 } }
    })";

class DriverTest : public GameTest {
protected:
    void Open(const std::function<void(Options&)>& tweak = {}) {
        Launch(tweak);
        form = AddToScene(kForm);
    }

    Json Ask(std::string_view request) const {
        const std::string line = Answer(*game, request);
        // A client reads one line per answer, so a line break inside an answer would split it.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        return Json::parse(line);
    }

    // Compares the whole answer, so an extra field fails as well as an error does.
    void Do(std::string_view request) const { EXPECT_EQ(Ask(request).dump(), R"({"ok":true})") << request; }

    Node form;
};

TEST_F(DriverTest, BadRequestsAreAnsweredAndChangeNothing) {
    Open();
    // Some cases look almost right. 1e999 is too large for a double, and 4294967297 is 2^32 + 1,
    // which would pass as a 1 if it were cut to 32 bits. The deep brackets are well-formed JSON,
    // but an array and not an object. "orm/First" ends the text of "Form/First" without matching
    // whole names.
    const std::pair<std::string, std::string> cases[] = {
        {"", "JSON object"},
        {R"({"do":)", "JSON object"},
        {"\xff\xfe", "JSON object"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "JSON object"},
        {R"({"do":"advance","seconds":1e999})", "JSON object"},
        {"{}", R"("do" must be a string)"},
        {R"({"do":"fly\n"})", "Unknown request"},
        {R"({"do":"advance","seconds":"1"})", R"("seconds" must be a number)"},
        {R"({"do":"advance","seconds":-1})", "Can only advance"},
        {R"({"do":"advance","seconds":1e18})", "Can only advance"},
        {R"({"do":"dice","values":5})", "two whole numbers"},
        {R"({"do":"dice","values":[1,2,3]})", "two whole numbers"},
        {R"({"do":"dice","values":[1,2.5]})", "two whole numbers"},
        {R"({"do":"dice","values":[1,4294967297]})", "two whole numbers"},
        {R"({"do":"dice","values":[0,6]})", "1 to 6"},
        {R"({"do":"dice","values":[1,7]})", "1 to 6"},
        {R"({"do":"network","up":1})", "true or false"},
        {R"({"do":"type","text":null})", "must be a string"},
        {R"({"do":"tap","path":""})", "No shown node"},
        {R"({"do":"tap","path":"orm/First"})", "No shown node"},
        {R"({"do":"tap","path":"Twin"})", "ambiguous"},
        {R"({"do":"tap","path":"Form/Away"})", "off screen"},
        {R"({"do":"shot","file":"/no/such/folder/x.png"})", "Cannot write"},
    };
    for (const auto& [request, error] : cases) {
        const Json answer = Ask(request);
        EXPECT_EQ(answer.at("ok"), false) << error;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error));
    }
    // The refused requests to advance must not have moved the clock from its start.
    EXPECT_EQ(Clock::instance->Now(), 0);
}

TEST_F(DriverTest, TapsReachWhatIsOnTopInTheCurrentLayout) {
    // This screen is taller in proportion than the form's 480 by 854, so a tap has to go through
    // the layout to land in the right place.
    Open([](Options& tweaked) { tweaked.screenSize = {1080, 2400}; });
    Do(R"({"do":"tap","path":"Form/Covered"})");
    // The tap goes to the place and not to the named node: Cover, lying on top, gets the click.
    EXPECT_EQ(Text("Form/Covered"), "0");
    EXPECT_EQ(Text("Form/Cover"), "1");

    // Without First, the column moves Second up to 0 and Covered to 40. A tap at Second's old
    // middle, 60, would now hit Covered.
    form.Child("First").Hide();
    Do(R"({"do":"tap","path":"Form/Second"})");
    Do(R"({"do":"tap","path":"Form/Second"})");
    EXPECT_EQ(Text("Form/Second"), "2");

    // A node under a hidden parent does not count, so the name Twin is no longer ambiguous.
    form.Child("Covered").Hide();
    EXPECT_EQ(game->Find("Twin"), form.Child("Second/Twin"));
}

TEST_F(DriverTest, ScreenListsShownNodesInWindowPixels) {
    // Two pixels to a canvas unit: a Key of 100 by 40 is listed as 200 by 80, and Covered, which
    // moves up to 40 once First is hidden, at 80.
    Open([](Options& tweaked) { tweaked.screenSize = kCanvasSize * 2; });
    form.Child("First").Hide();
    const Json screen = Ask(R"({"do":"screen"})");
    for (const char* node : {
             R"({"path":"Canvas/Form","text":"","tappable":false,"rect":[0,0,960,1708]})",
             R"({"path":"Canvas/Form/Second","text":"0","tappable":true,"rect":[0,0,200,80]})",
             R"({"path":"Canvas/Form/Covered","text":"0","tappable":false,"rect":[0,80,200,80]})",
         }) {
        EXPECT_THAT(screen.at("nodes"), Contains(Json::parse(node)));
    }
    EXPECT_FALSE(Shown("Form/First"));
    EXPECT_EQ(screen.at("stack"), Json::array({"Splash_Panel"}));
}

TEST_F(DriverTest, KeysReachTheFocusedFieldAndTheBackHandler) {
    Open();
    Tap("Form/Field");
    // The backspace removes the x, and the line break at the end accepts the field, which adds the
    // "!".
    Do(R"({"do":"type","text":"Añx\b مرحبا 🎲\n"})");
    EXPECT_EQ(Text("Form/Field"), "Añ مرحبا 🎲!");

    Scene::instance->onBackKey = [] { Device::instance->Quit(); };
    EXPECT_FALSE(game->HasQuit());
    Do(R"({"do":"back"})");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(DriverTest, NetworkIsDownWithoutAServerAndAnnouncesChanges) {
    Open();
    EXPECT_FALSE(Reachability::IsReachable());
    std::vector<bool> changes;
    const auto listening = Reachability::Listen([&](bool up) { changes.push_back(up); });
    // The network is down already, so this must not be announced: only the change to up is
    // recorded.
    Do(R"({"do":"network","up":false})");
    Do(R"({"do":"network","up":true})");
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_EQ(changes, std::vector{true});
}

TEST_F(DriverTest, AdvanceMovesTheSceneAndTheDateWithoutDrawing) {
    Open();
    int framesDrawn = 0;
    // Declared after the counter, so it is destroyed first, and the connection ends before the
    // counter is gone.
    const QObject listener;
    QObject::connect(&Scene::instance->Window(), &QQuickWindow::beforeRendering, &listener,
                     [&] { ++framesDrawn; });
    const Node slider = form.Child("Slider");
    // A hundred steps of 0.005 make 0.5 seconds, half of the slider's run from 0 to 100, so x
    // should be near 50.
    for (int step = 0; step < 100; ++step) Do(R"({"do":"advance","seconds":0.005})");
    EXPECT_NEAR(Clock::instance->Now(), 0.5, kTimeTolerance);
    EXPECT_NEAR(slider.GetNumber("x"), 50, 4);
    EXPECT_EQ(framesDrawn, 0);

    const auto date = Clock::instance->CurrentDate();
    // One step of 0.5 after a restart must give the same date as the hundred small ones: the date
    // follows game time, not the machine's clock or the number of steps.
    Restart();
    game->Advance(0.5);
    EXPECT_EQ(Clock::instance->CurrentDate(), date);
}

TEST_F(DriverTest, WithASpeedAdvanceWaitsForTheRunningClock) {
    Open([](Options& tweaked) { tweaked.speed = 100; });
    Do(R"({"do":"advance","seconds":5})");
    // Only a lower bound, as the clock runs on by itself and may have passed 5 when it is read.
    EXPECT_GE(Clock::instance->Now(), 5 - kTimeTolerance);
}

TEST_F(DriverTest, ShotsHaveTheScreensSizeAndShowThePresent) {
    Open([](Options& tweaked) { tweaked.screenSize = {1080, 2400}; });
    // Drawn once in red first, so that a shot which reused an old frame would show the wrong
    // colour.
    EXPECT_EQ(game->Grab().pixelColor(900, 900), Qt::red);
    form.Set("color", "blue");
    const std::string file = options.profileFolder / "shot.png";
    Do(Json{{"do", "shot"}, {"file", file}}.dump());
    const QImage shot(file.c_str());
    EXPECT_EQ(shot.size(), QSize(1080, 2400));
    EXPECT_EQ(shot.pixelColor(900, 900), Qt::blue);
}

}  // namespace
}  // namespace tavolux
