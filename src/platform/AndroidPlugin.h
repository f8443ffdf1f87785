#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavolux {

// The app's own Android class. The methods bear its names.
class AndroidPlugin {
public:
    // Is told "true" while the device is connected.
    using NetworkStatusCallback = std::function<void(std::string_view status)>;

    virtual ~AndroidPlugin() = default;

    // Reports the network's state, and from then on every change of it.
    virtual void init(NetworkStatusCallback callback) = 0;
    // `length` is 0 for a short while and 1 for a longer one.
    virtual void showToast(std::string_view message, int length) = 0;
    virtual std::string getCountry() const = 0;
    virtual bool isInternetConnected() const = 0;
    virtual void minimizeApp() = 0;
    virtual void quiteApp() = 0;
    virtual void shareWhatsapp(std::string_view title, std::string_view subject, std::string_view text,
                               std::string_view attachment) = 0;
    virtual void shareTex(std::string_view title, std::string_view message) = 0;
    virtual void sendEmail(std::string_view address, std::string_view subject, std::string_view body) = 0;
};

}  // namespace tavolux
