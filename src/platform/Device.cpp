/*
 * Answers the game's questions about the machine from Qt, the system and the stored profile, and
 * passes on changes of state as events. The system and a showing ad can each put the app in the
 * background; both setters end in `ReportBackground`, which merges the two flags into one state.
 * Quitting and opening links have working defaults from the constructor on, but vibration has
 * none, and `Facts` reports it as supported only once a handler is set.
 */
#include "platform/Device.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QOpenGLContext>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <utility>

#include <unistd.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/QtText.h"
#include "engine/Scene.h"
#include "platform/BuildSettings.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;
constexpr const char* kProductNameFile = "/sys/class/dmi/id/product_name";

// Drawing into a slice of a 3D texture takes OpenGL 3.0 or OpenGL ES 3.0, and the software renderer draws
// into no texture of the graphics card at all.
bool CanRenderInto3DTextures(bool accelerated) {
    if (!accelerated) return false;
    QOpenGLContext context;
    // The format is that of the created context, so creation comes first. Versions compare by
    // major, then minor number: 2.1 fails, 3.0 and 4.1 pass.
    return context.create() && context.format().version() >= std::pair{3, 0};
}

void OpenOnDesktop(std::string_view url) {
    if (!QDesktopServices::openUrl(QUrl(ToQt(url)))) Log("No program opens ", url);
}

}  // namespace

// The origin is the lower left corner, so taking the notch off the height trims the top: 1080 x
// 2400 with a notch of 100 leaves 1080 x 2300 from (0, 0).
Device::Device(Platform kind, Vec2 screenPixels, float notch)
    : platform(kind),
      screenSize(screenPixels),
      safeArea{{0, 0}, screenPixels - Vec2{0, notch}},
      onQuit(QCoreApplication::quit),
      onOpenUrl(OpenOnDesktop) {}

void Device::SetInBackground(bool hidden) {
    hiddenBySystem = hidden;
    ReportBackground();
}

void Device::SetPausedByAd(bool paused) {
    pausedByAd = paused;
    ReportBackground();
}

void Device::ReportBackground() {
    const bool away = hiddenBySystem || pausedByAd;
    // Raised only when the merged state changes. If the system hides the app during an ad that
    // already pauses it, nothing is raised, and the app is back only when both flags are false.
    // The new state is stored before listeners run.
    if (std::exchange(inBackground, away) != away) backgroundChanged.Raise(away);
}

void Device::SetKeyboardHeight(float pixels) {
    keyboardHeight = pixels;
    // Raised at every call, even if the height is the same.
    keyboardChanged.Raise();
}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string_view Device::AppVersion() {
    return BuildSettings::kVersion;
}

std::string Device::UniqueIdentifier() {
    constexpr std::string_view kKey = "device_id";
    // The first call for a profile creates the identifier, 32 hex digits without dashes, and later
    // calls read it back.
    if (PreferenceStore::GetString(kKey).empty())
        PreferenceStore::SetString(kKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    return PreferenceStore::GetString(kKey);
}

std::chrono::local_time<std::chrono::milliseconds> Device::LocalTime(
    std::chrono::system_clock::time_point date) {
    // `floor` rounds towards the past for dates before 1970 too, where a plain cast would round
    // towards zero.
    const auto utc = std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch());
    // The offset is the one in force at that date, daylight saving included. At two hours ahead,
    // 12:00 UTC reads 14:00.
    const std::chrono::seconds offset(QDateTime::fromMSecsSinceEpoch(utc.count()).offsetFromUtc());
    return std::chrono::local_time<std::chrono::milliseconds>(utc + offset);
}

NumberCulture Device::Culture() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

std::string Device::Model() {
    QFile file(kProductNameFile);
    // The file ends in a line break, which `trimmed` removes. A machine without the file, or with
    // a blank name in it, is called "PC".
    const QByteArray product = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    return product.isEmpty() ? "PC" : product.toStdString();
}

std::string Device::OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

DeviceFacts Device::Facts() const {
    const bool accelerated = Scene::IsAccelerated();
    // Memory is pages times page size, multiplied in 64 bits: 2097152 pages of 4096 bytes give
    // 8192 megabytes. The accelerometer is not named here and keeps its default, false.
    return {
        .name = QSysInfo::machineHostName().toStdString(),
        .type = platform == Platform::desktop ? "Desktop" : "Handheld",
        .operatingSystemFamily = QSysInfo::kernelType().toStdString(),
        .memoryMegabytes = std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kMegabyte,
        .processorType = QSysInfo::currentCpuArchitecture().toStdString(),
        .graphicsDeviceName = accelerated ? "OpenGL" : "Software",
        .supportsAudio = AudioDevice::IsAvailable(),
        .supportsVibration = static_cast<bool>(onVibrate),
        .supports3DRenderTextures = CanRenderInto3DTextures(accelerated),
        .supports3DTextures = accelerated,
    };
}

}  // namespace tavolux
