/*
 * Carries out the Android plugin's calls with Qt and the game's own `Device`. Both ways of sharing
 * end in `shareTex`, which fills the clipboard and confirms it with a toast, while mail and
 * quitting go through `Device` and so follow whatever handlers are set there.
 */
#include "platform/DesktopPlugin.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>
#include <QWindow>

#include "engine/QtText.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr int kLongToast = 1;
constexpr float kShortToastTime = 2;
constexpr float kLongToastTime = 3.5;

// A mail link's line breaks are CR LF (RFC 6068).
std::string MailEncoded(std::string_view text, const QByteArray& keep = {}) {
    // "a\nb" becomes "a%0D%0Ab". Characters in `keep` stay as they are, as the "@" of an address
    // must.
    return QUrl::toPercentEncoding(ToQt(text).replace("\n", "\r\n"), keep).toStdString();
}

}  // namespace

void DesktopPlugin::init(NetworkStatusCallback callback) {
    const auto report = [callback = std::move(callback)](bool up) { callback(up ? "true" : "false"); };
    // Listening starts before the first report. The subscription is kept in a member so that it
    // lasts as long as the plugin.
    network = Reachability::Listen(report);
    report(isInternetConnected());
}

void DesktopPlugin::showToast(std::string_view message, int length) {
    // Any length other than 1 gets the short time of 2 seconds.
    screen.toast(message, length == kLongToast ? kLongToastTime : kShortToastTime);
}

std::string DesktopPlugin::getCountry() const {
    // The country is that of the user's locale settings, not of the place where the machine is.
    return QLocale::territoryToCode(QLocale().territory()).toStdString();
}

void DesktopPlugin::minimizeApp() {
    // No window has the focus while the player is in another program, and then nothing happens.
    if (QWindow* const window = QGuiApplication::focusWindow()) window->showMinimized();
}

void DesktopPlugin::quiteApp() {
    Device::instance->Quit();
}

void DesktopPlugin::shareWhatsapp(std::string_view title, std::string_view /*subject*/, std::string_view text,
                                  std::string_view /*attachment*/) {
    shareTex(title, text);
}

void DesktopPlugin::shareTex(std::string_view /*title*/, std::string_view message) {
    QGuiApplication::clipboard()->setText(ToQt(message));
    showToast(screen.localize("STR_MSG_TestShare_Copied"), kLongToast);
}

void DesktopPlugin::sendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    Device::instance->OpenUrl("mailto:" + MailEncoded(address, "@") + "?subject=" + MailEncoded(subject) +
                              "&body=" + MailEncoded(body));
}

}  // namespace tavolux
