#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Owner.h"
#include "platform/AndroidPlugin.h"

namespace tavolux {

// The game's side of the Android plugin.
class PluginWrapper : public Manager<PluginWrapper> {
public:
    explicit PluginWrapper(AndroidPlugin& androidPlugin);

    void ShowToast(std::string_view message, int length) const { plugin.showToast(message, length); }
    std::string GetCountry() const { return plugin.getCountry(); }
    bool IsInternetAvailable() const { return plugin.isInternetConnected(); }
    void MinimizeApp() const { plugin.minimizeApp(); }
    void QuiteApp() const { plugin.quiteApp(); }
    // `message` is the room code.
    void ShareWhatsapp(std::string_view message) const;
    void ShareText(std::string_view title, std::string_view message) const {
        plugin.shareTex(title, message);
    }
    void sendEmail(std::string_view mailAddress, std::string_view subject, std::string_view body) const {
        plugin.sendEmail(mailAddress, subject, body);
    }

    static void networkStatusCallback(std::string_view status);

    // Raised in the first frame, and at every change after it.
    static inline Event<bool> InternetStatusChanged;

private:
    AndroidPlugin& plugin;
};

}  // namespace tavolux
