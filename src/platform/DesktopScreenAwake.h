#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ScreenAwake.h"

class QDBusConnection;
class QDBusPendingCallWatcher;

namespace tavolux {

// Asks the desktop session's screen saver, over D-Bus, to hold off while the game runs.
class DesktopScreenAwake : public ScreenAwake {
public:
    // Without an address, the session bus.
    explicit DesktopScreenAwake(std::optional<std::string> busAddress = std::nullopt);
    ~DesktopScreenAwake() override;

    void KeepScreenOn() override;

    bool IsAsking() const;
    bool IsHeld() const { return cookie.has_value(); }

private:
    QDBusConnection Bus() const;
    void Answer();

    std::optional<std::string> address;
    // Set while a connection of this object's own is open.
    std::string connectionName;
    bool asked = false;
    std::unique_ptr<QDBusPendingCallWatcher> asking;
    std::optional<std::uint32_t> cookie;
};

}  // namespace tavolux
