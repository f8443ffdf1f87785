/*
 * Starts the plugin with a callback for the network status, turns each report into an event for
 * the managers, and words the invitation that carries a room code.
 */
#include "game/account/PluginWrapper.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/screens/UiManager.h"

namespace tavolux {

PluginWrapper::PluginWrapper(AndroidPlugin& androidPlugin) : plugin(androidPlugin) {
    // The first report must find every manager built and listening.
    After(0, [this] { plugin.init(Guarded(&networkStatusCallback)); });
}

void PluginWrapper::ShareWhatsapp(std::string_view message) const {
    const std::string text =
        Concat(UiManager::gameName,
               "\n\nPlay with me, go to play with friends and enter room code.\n room code is : ", message,
               " \n", UiManager::android_URL, "\n\n", UiManager::ios_URL);
    plugin.shareWhatsapp(UiManager::gameName, "", text, "");
}

void PluginWrapper::networkStatusCallback(std::string_view status) {
    // Only the exact text "true" counts as connected; "True", an empty text or anything else is
    // raised as a lost connection.
    const bool connected = status == "true";
    Log(connected ? "NET STATUS => Internet Connected" : "NET STATUS => Internet Disconnected");
    InternetStatusChanged.Raise(connected);
}

}  // namespace tavolux
