#include <QGuiApplication>
#include <QQuickWindow>

#include "app/App.h"
#include "engine/FrameLoop.h"

int main(int argc, char** argv) {
    // The threaded render loop would take the scene's animations off the game's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    tavolux::App app({});
    const tavolux::FrameLoop frames(app.clock);
    app.scene.Window().show();
    return QGuiApplication::exec();
}
