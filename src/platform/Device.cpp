#include "platform/Device.h"

#include <QCoreApplication>
#include <QLocale>

namespace tavolux {

Device::Device(Platform kind, Vec2 screenPixels, float notch)
    : platform(kind),
      screenSize(screenPixels),
      safeArea{{0, 0}, screenPixels - Vec2{0, notch}},
      onQuit(QCoreApplication::quit) {}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

NumberCulture Device::Culture() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace tavolux
