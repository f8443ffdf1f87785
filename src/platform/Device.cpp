#include "platform/Device.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUuid>

#include "platform/PreferenceStore.h"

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

std::string_view Device::AppVersion() {
    return TAVOLUX_VERSION;
}

std::string Device::UniqueIdentifier() {
    constexpr std::string_view kKey = "device_id";
    if (PreferenceStore::GetString(kKey).empty())
        PreferenceStore::SetString(kKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    return PreferenceStore::GetString(kKey);
}

NumberCulture Device::Culture() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace tavolux
