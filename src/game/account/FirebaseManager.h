#pragma once

#include <string_view>

#include "engine/Owner.h"
#include "platform/PushMessaging.h"
#include "platform/RemoteConfig.h"

namespace tavolux {

// The way to the vendor's services: the remote configuration, which starts the account's chain, push
// messages and Google sign-in.
class FirebaseManager : public Manager<FirebaseManager> {
public:
    FirebaseManager();

    // --- Remote configuration ---
    // Waits for the availability check. However it ends, the busy overlay is not left up.
    void FetchData();
    static void SetConnection(std::string_view current_api_url);

    // --- Google sign-in ---
    void GoogleSignInClick();

private:
    enum class DependencyStatus { unknown, available, unavailable };

    void OnAvailability(bool available);
    void InitializeFirebase();
    void OnFetched(const FetchResult& result);
    void OnFetchFailed(const FetchResult& result);
    static void DisplayData(const Json& values);
    void SubscribeToPush();
    static void OnTokenReceived(std::string_view token);
    static void OnMessageReceived(const PushMessage& message);
    void InvokeLogin();

    DependencyStatus dependencyStatus = DependencyStatus::unknown;
    bool isFetchDataPendingAndWaitForInitializeFirebase = false;
    // The fetch under way, or the pause before the next; a new fetch replaces either.
    Owner fetch;
    // Since the last success.
    int failedFetches = 0;
    // The authentication service can be used once a fetch has ended.
    bool hasAuth = false;
    Event<std::string_view>::Subscription tokens;
    Event<const PushMessage&>::Subscription messages;
};

}  // namespace tavolux
