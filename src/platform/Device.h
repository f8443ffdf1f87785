#pragma once

#include <functional>
#include <string>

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

// What the game knows of, and asks of, the machine it runs on.
class Device : public Singleton<Device> {
public:
    // `notch` is the height in pixels that the top of the screen loses.
    Device(Platform kind, Vec2 screenPixels, float notch);

    static bool IsDebugBuild();
    static NumberCulture Culture();
    static std::string_view AppVersion();
    // Random and kept with the profile, so that each profile is a device of its own.
    static std::string UniqueIdentifier();

    void Quit() const { onQuit(); }
    void Vibrate() const {
        if (onVibrate) onVibrate();
    }

    const Platform platform;
    const Vec2 screenSize;
    const ScreenRect safeArea;

    // Ends the event loop, unless the driver has replaced it.
    std::function<void()> onQuit;
    // A desktop has no motor; whoever can stand in for one listens here.
    std::function<void()> onVibrate;
};

}  // namespace tavolux
