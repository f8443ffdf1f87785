#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/Vec2.h"

namespace tavolux {

enum class Platform { android, iphone, desktop };

// In pixels, from the screen's lower left corner.
struct ScreenRect {
    Vec2 origin;
    Vec2 size;
};

struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// For the diagnostic log.
struct DeviceFacts {
    std::string name;
    std::string type;
    std::string operatingSystemFamily;
    std::int64_t memoryMegabytes = 0;
    std::string processorType;
    std::string graphicsDeviceName;
    bool supportsAudio = false;
    bool supportsVibration = false;
    bool supports3DRenderTextures = false;
    bool supports3DTextures = false;
    bool supportsAccelerometer = false;
};

// What the game knows of, and asks of, the machine it runs on.
class Device : public Singleton<Device> {
public:
    // `notch` is the height in pixels that the top of the screen loses.
    Device(Platform kind, Vec2 screenPixels, float notch);

    static bool IsDebugBuild();
    static NumberCulture Culture();
    static std::string Model();
    static std::string OperatingSystem();
    DeviceFacts Facts() const;
    // What a clock in the device's time zone reads at that moment.
    static std::chrono::local_time<std::chrono::milliseconds> LocalTime(
        std::chrono::system_clock::time_point date);
    static std::string_view AppVersion();
    // Random and kept with the profile, so that each profile is a device of its own.
    static std::string UniqueIdentifier();

    void Quit() const { onQuit(); }
    void OpenUrl(std::string_view url) const { onOpenUrl(url); }
    void Vibrate() const {
        if (onVibrate) onVibrate();
    }
    // Each raises `backgroundChanged` if this is news.
    void SetInBackground(bool hidden);
    // Where the ad network asks for it, the app counts as away while an ad fills the screen.
    void SetPausedByAd(bool paused);
    // The pixels that the soft keyboard covers at the foot of the screen; 0 while it is down.
    float KeyboardHeight() const { return keyboardHeight; }
    void SetKeyboardHeight(float pixels);

    const Platform platform;
    const Vec2 screenSize;
    const ScreenRect safeArea;

    // Ends the event loop, unless the driver has replaced it.
    std::function<void()> onQuit;
    // Starts the browser or the mail program, unless the driver has replaced it.
    std::function<void(std::string_view url)> onOpenUrl;
    // A desktop has no motor; whoever can stand in for one listens here.
    std::function<void()> onVibrate;
    // True when the system hides or suspends the app or an ad pauses it, false when it is back.
    Event<bool> backgroundChanged;
    Event<> keyboardChanged;

private:
    void ReportBackground();

    float keyboardHeight = 0;
    bool hiddenBySystem = false;
    bool pausedByAd = false;
    bool inBackground = false;
};

}  // namespace tavolux
