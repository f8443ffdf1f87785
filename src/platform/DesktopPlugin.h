#pragma once

#include "platform/AndroidPlugin.h"
#include "platform/Reachability.h"

namespace tavolux {

// Stands in for the Android plugin: sharing copies the text, and mail goes to the desktop's mail program.
class DesktopPlugin : public AndroidPlugin {
public:
    // A desktop has no toasts of its own, so it borrows the game's.
    struct Screen {
        std::function<void(std::string_view text, float seconds)> toast;
        std::function<std::string(std::string_view key)> localize;
    };

    explicit DesktopPlugin(Screen gameScreen) : screen(std::move(gameScreen)) {}

    void init(NetworkStatusCallback callback) override;
    void showToast(std::string_view message, int length) override;
    std::string getCountry() const override;
    bool isInternetConnected() const override { return Reachability::IsReachable(); }
    void minimizeApp() override;
    void quiteApp() override;
    void shareWhatsapp(std::string_view title, std::string_view subject, std::string_view text,
                       std::string_view attachment) override;
    void shareTex(std::string_view title, std::string_view message) override;
    void sendEmail(std::string_view address, std::string_view subject, std::string_view body) override;

private:
    Screen screen;
    Reachability::Subscription network;
};

}  // namespace tavolux
