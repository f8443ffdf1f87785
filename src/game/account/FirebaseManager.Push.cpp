/*
 * Takes in the device's push token and the push messages and hands them on. A token is only stored
 * here; FirebaseManager::SetConnection reads it back and sends it to the server. A message becomes
 * a friend's online notice when it has no room code and a challenge when it has one, and both go
 * to UserManager. Whatever cannot be read is logged and dropped.
 */
#include "game/account/FirebaseManager.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/account/ClassModel.h"
#include "game/account/ConstanKeys.h"
#include "game/online/UserManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// In letters: as much as a banner has room for.
constexpr std::size_t kLongestName = 30;
constexpr std::size_t kLongestNotice = 120;

// The last value counts, but any that is not an object spoils the message.
std::optional<FirebaseData> ReadData(const std::vector<std::string>& values) {
    // Stays unset for an empty list, so a message without data is ignored just like a malformed
    // one.
    std::optional<FirebaseData> firebaseData;
    for (const std::string& value : values) {
        const Json json = Json::Parse(value);
        if (!json.IsObject()) return std::nullopt;
        firebaseData = FromJson<FirebaseData>(json);
    }
    return firebaseData;
}

// Takes the whole text or nothing: "250" gives 250, while an empty text, "250 ", "12a" and a
// number beyond 32 bits give no fee.
std::optional<std::int32_t> ReadFee(const std::string& text) {
    std::int32_t fee = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, fee);
    if (error != std::errc() || stop != end) return std::nullopt;
    return fee;
}

}  // namespace

// Both handlers are in place before Register, so that nothing it triggers at once is missed.
void FirebaseManager::SubscribeToPush() {
    PushMessaging& push = *PushMessaging::instance;
    tokens = push.tokenReceived.Listen(OnTokenReceived);
    messages = push.messageReceived.Listen(OnMessageReceived);
    push.Register();
}

void FirebaseManager::OnTokenReceived(std::string_view token) {
    PreferenceStore::SetString(ConstanKeys::PREF_FIREBASE_TOKEN, token);
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    const auto data = ReadData(message.data);
    if (!message.body || !data) return Log("Push message ignored");
    if (data->sRoomCode.empty())
        return UserManager::instance->UserOnline(data->iUserId, OneLine(*message.body, kLongestNotice));

    SoundsManager::NotificationSound();
    const auto fee = ReadFee(data->nFee);
    if (!fee) return Log("Challenge without a readable fee ignored");
    UserManager::instance->ChallangeNotiOpen({.iUserId = data->iUserId,
                                              .sName = OneLine(data->sName, kLongestName),
                                              .sRoomCode = data->sRoomCode,
                                              .nFee = *fee,
                                              .sProPic = data->sProPic});
}

}  // namespace tavolux
