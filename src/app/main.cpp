#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/App.h"
#include "app/ProfileLock.h"
#include "app/Renderer.h"
#include "engine/FrameLoop.h"

namespace tavolux {
namespace {

// Leaves room for the title bar, whose height is unknown until the window is shown.
constexpr qreal kLargestShareOfScreen = 0.94;
// A window that is never exposed, such as one opened minimised, must not hold up the start.
constexpr auto kLongestFirstFrame = std::chrono::seconds(1);

int Fail(std::string_view reason) {
    std::cerr << "tavolux: " << reason << '\n';
    return EXIT_FAILURE;
}

// Left to itself, Qt answers a dead display with a page of advice and a core dump.
void FailWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type == QtFatalMsg) std::_Exit(Fail("cannot open a window on this display"));
}

// Shows the splash and returns once it is on screen, so that the player sees it while the rest is built.
void Present(QQuickWindow& window) {
    const QSize room = window.screen()->availableSize() * kLargestShareOfScreen;
    window.resize(window.size().scaled(window.size().boundedTo(room), Qt::KeepAspectRatio));
    window.setTitle("Tavolux");
    window.setIcon(QIcon(":/assets/art/app-icon.svg"));
    QEventLoop shown;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit);
    QTimer::singleShot(kLongestFirstFrame, &shown, &QEventLoop::quit);
    window.show();
    shown.exec();
}

// A window that has merely lost the focus is still in sight.
void ReportApplicationState(Qt::ApplicationState state) {
    Device::instance->SetInBackground(state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended);
}

void ReportKeyboard() {
    const QInputMethod& keyboard = *QGuiApplication::inputMethod();
    const qreal covered = keyboard.isVisible() ? keyboard.keyboardRectangle().height() : 0;
    const auto share = static_cast<float>(covered / Scene::instance->Window().height());
    Device::instance->SetKeyboardHeight(share * Device::instance->screenSize.y);
}

int Play(int argc, char** argv) {
    const Options options = ParseOptions({argv, argv + argc}, Program::game);
    if (options.help) {
        std::cout << Usage(Program::game);
        return EXIT_SUCCESS;
    }
    const ProfileLock lock(options.profileFolder);

    // The threaded render loop would take the scene's animations off the game's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt would claim some of the options, such as --platform, as its own.
    RendererChoice renderer(options.renderer);
    int nameOnly = 1;
    qInstallMessageHandler(FailWithoutDisplay);
    const QGuiApplication application(nameOnly, argv);
    qInstallMessageHandler(nullptr);
    renderer.Apply();

    App app(options, Present);
    const FrameLoop frames(app.clock);
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &app.scene.Window(),
                     ReportApplicationState);
    for (const auto change : {&QInputMethod::visibleChanged, &QInputMethod::keyboardRectangleChanged}) {
        QObject::connect(QGuiApplication::inputMethod(), change, &app.scene.Window(), ReportKeyboard);
    }
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
    try {
        return tavolux::Play(argc, argv);
    } catch (const std::exception& error) {
        return tavolux::Fail(error.what());
    }
}
