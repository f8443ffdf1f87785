#include <QGuiApplication>
#include <QLocale>
#include <iostream>

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/Log.h"

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::cerr << message.toStdString() << '\n';
    } else {
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
    }
}

}  // namespace

// Qt's software renderer does not free its textures when its window closes.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("LC_ALL", "C.UTF-8");
    tavolux::PrepareHeadless();
    // A shown window draws at the next turn of the event loop, as soon as it asks to.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    qInstallMessageHandler(FailOnWarning);
    tavolux::SetFaultSink([](std::string_view fault) { ADD_FAILURE() << fault; });
    return RUN_ALL_TESTS();
}
