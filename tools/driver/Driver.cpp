/*
 * Runs the app in this process and works it by synthetic input, by letting game time pass and by
 * walking the scene. The methods that send input or advance time end by pumping Qt's events, so
 * what they set off has been delivered before the caller looks. Lookups first settle the layout
 * and then collect the visible named items; `Find`, `FindAll` and `Screen` share that one list.
 * Time passes either in frames of fixed length or, when a speed was given, on a clock that runs by
 * itself.
 */
#include "driver/Driver.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

#include "engine/DiceModel.h"
#include "engine/Owner.h"
#include "engine/QtText.h"
#include "game/match/GamePlayManager.h"
#include "game/screens/StackManager.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tavolux {
namespace {

// A week, in seconds. The bound also keeps the frame count in `RunFrames` small enough for an int:
// at 60 frames a second it would be about 36 million.
constexpr int kLongestAdvance = 7 * 24 * 60 * 60;
// Polling sockets and timers takes a system call, which costs more than a whole frame.
constexpr int kFramesPerPoll = 12;
// A layout inside a layout settles only once the outer one has sized it.
constexpr int kLayoutPasses = 2;

Options Silenced(Options options) {
    options.sound = false;
    return options;
}

// Starts the animations that the scene has queued, and frees destroyed nodes.
void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // Qt holds deferred deletions back until control returns to the event loop, so they must be
    // asked for by type. Otherwise deleted nodes would pile up over a long run of frames.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    DeliverPostedEvents();
}

// The nested loop keeps frames, sockets and timers going during the wait. `alarm` is declared
// after `loop` and so is destroyed first; its callback can't reach a loop that is gone.
void WaitForGameTime(double seconds) {
    QEventLoop loop;
    Owner alarm;
    alarm.After(seconds, [&loop] { loop.quit(); });
    loop.exec();
}

// Qt lays items out just before it draws them, which here it never does.
void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    const QList<QQuickItem*> children = item.childItems();
    // Children come first, so that a parent arranges items whose own sizes have settled. What the
    // parent then changes in them is picked up by the next pass.
    for (QQuickItem* child : children) LayOut(*child);
    item.ensurePolished();
}

// In the order of `Node::Descendants`. A hidden item's children are hidden too.
void CollectShown(const QQuickItem& item, std::vector<Node>& nodes) {
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible()) continue;
        // An item without a name isn't listed itself, but its children still are.
        if (!child->objectName().isEmpty()) nodes.emplace_back(child);
        CollectShown(*child, nodes);
    }
}

QRectF WindowRect(const Node& node) {
    // Mapping the item's local rectangle applies the position and scale of the item and of its
    // ancestors.
    return node.Item()->mapRectToScene({QPointF(), node.Item()->size()});
}

bool IsSet(const Node& node, const char* flag) {
    // A node that lacks the flag counts as not having it set.
    return node.Has(flag) && node.GetFlag(flag);
}

bool HasPathEnding(const Node& node, std::string_view ending) {
    // The slash before both sides makes only whole names match: "Button" doesn't find
    // "Home/Local_Button", while "Local_Button" and the full path do.
    return ('/' + node.Path()).ends_with('/' + std::string(ending));
}

Qt::Key KeyFor(char32_t character) {
    if (character == '\n') return Qt::Key_Return;
    // Other characters have no key code here; `Type` sends their text along in the same event.
    return character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

void PrepareHeadless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // A desktop's scaling must not change the size of screenshots.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Scale factors inherited from the caller's environment are dropped for the same reason.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

Driver::Driver(const Options& options) : app(Silenced(options)) {
    if (options.speed > 0) freeRunning.emplace(app.clock, options.speed);
    // The handlers capture `this`, so a driver has to stay at the address where it was built.
    // Quitting only sets a flag; whoever runs the driver has to ask `HasQuit`.
    app.device.onQuit = [this] { hasQuit = true; };
    app.device.onOpenUrl = [this](std::string_view url) { openedUrls.emplace_back(url); };
    // Showing the window gives it the keyboard for good; hidden again, it is never drawn.
    app.scene.Window().setVisible(true);
    app.scene.Window().setVisible(false);
    ProcessEvents();
}

void Driver::Advance(double seconds) {
    // NaN needs its own test, since it compares false with both bounds and would slip through.
    if (std::isnan(seconds) || seconds < 0 || seconds > kLongestAdvance) {
        throw DriverError("Can only advance by 0 to " + std::to_string(kLongestAdvance) + " seconds");
    }
    if (freeRunning) {
        WaitForGameTime(seconds);
    } else {
        RunFrames(seconds);
    }
    // `RunFrames` delivers events before each frame, so what the last frame posted is still
    // waiting here.
    ProcessEvents();
}

void Driver::RunFrames(double seconds) {
    // `timeOwed` stays within about half a frame of zero and may be negative. With a frame of 0.02
    // seconds, a first advance of 0.026 runs one frame and leaves 0.006; a second makes that
    // 0.032, runs two and leaves -0.008.
    timeOwed += seconds;
    const auto frames = static_cast<int>(std::floor(timeOwed / kFrameTime + 0.5));
    timeOwed -= frames * kFrameTime;
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame % kFramesPerPoll == 0) QCoreApplication::processEvents();
        // Delivered before the clock moves, so that animations queued by input or by the previous
        // frame start with this frame.
        DeliverPostedEvents();
        app.clock.Advance(kFrameTime);
    }
}

void Driver::Tap(const Node& node) {
    QQuickWindow& window = app.scene.Window();
    const QPoint centre = WindowRect(node).center().toPoint();
    // Checked before the click, so a refused tap changes nothing in the game.
    if (!QRect(QPoint(), window.size()).contains(centre))
        throw DriverError(Quoted(node.Path()) + " is off screen");
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    ProcessEvents();
}

void Driver::Type(std::string_view text) {
    // Going by whole code points sends a character such as U+1F3B2 as one key event, where UTF-16
    // would split it in two.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        QTest::sendKeyEvent(QTest::Click, &app.scene.Window(), KeyFor(character),
                            QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    ProcessEvents();
}

void Driver::Back() {
    QTest::keyClick(&app.scene.Window(), Qt::Key_Escape);
    ProcessEvents();
}

void Driver::SetNetwork(bool up) {
    app.reachability.Override(up);
}

void Driver::FixDice(int first, int second) {
    if (std::min(first, second) < 1 || std::max(first, second) > DiceModel::kFaces) {
        throw DriverError("A die shows 1 to " + std::to_string(DiceModel::kFaces));
    }
    // A later call replaces a roll that hasn't been used yet.
    GamePlayManager::instance->fixedRoll = {first, second};
}

Node Driver::Find(std::string_view path) const {
    const std::vector<Node> matches = FindAll(path);
    if (matches.empty()) throw DriverError("No shown node has the path " + Quoted(path));
    // Naming two of the full paths shows the caller how to lengthen an ambiguous one.
    if (matches.size() > 1) {
        throw DriverError(Quoted(path) + " is ambiguous: " + std::to_string(matches.size()) +
                          " shown nodes have it, such as " + Quoted(matches[0].Path()) + " and " +
                          Quoted(matches[1].Path()));
    }
    return matches.front();
}

std::vector<Node> Driver::FindAll(std::string_view path) const {
    std::vector<Node> nodes = ShownNodes();
    std::erase_if(nodes, [&](const Node& node) { return !HasPathEnding(node, path); });
    return nodes;
}

ScreenState Driver::Screen() const {
    ScreenState screen{.stack = Stack()};
    // `tappable` says nothing about position: a node outside the window may have it set, yet `Tap`
    // refuses it. Compare its `rect` with the window.
    for (const Node& node : ShownNodes()) {
        screen.nodes.push_back({.path = node.Path(),
                                .text = node.Has("text") ? node.Text() : "",
                                .tappable = IsSet(node, "tappable") && IsSet(node, "interactable"),
                                .rect = WindowRect(node),
                                .node = node});
    }
    return screen;
}

std::vector<std::string> Driver::Stack() {
    std::vector<std::string> names;
    for (const Node& panel : StackManager::instance->stack) names.push_back(panel.Name());
    return names;
}

QImage Driver::Grab() const {
#ifdef __SANITIZE_ADDRESS__
    // Qt 6.4's software renderer never frees the textures that it holds when its window closes.
    const __lsan::ScopedDisabler texturesAreQts;
#endif
    // This renders a frame on demand, which is why the window can stay hidden.
    return app.scene.Window().grabWindow();
}

void Driver::Shot(const std::filesystem::path& file) const {
    // The format is given outright, so the file is a PNG whatever its extension.
    if (!Grab().save(ToQt(file.string()), "PNG")) throw DriverError("Cannot write " + Quoted(file.string()));
}

std::vector<Node> Driver::ShownNodes() const {
    for (int pass = 0; pass < kLayoutPasses; ++pass) LayOut(*app.scene.Root().Item());
    std::vector<Node> nodes;
    CollectShown(*app.scene.Root().Item(), nodes);
    return nodes;
}

}  // namespace tavolux
