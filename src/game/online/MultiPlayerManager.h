#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string_view>

#include "engine/Owner.h"
#include "platform/Reachability.h"
#include "platform/SocketIoClient.h"

namespace tavolux {

// Online play: the network's state and the one socket to the game server. One source file per topic.
class MultiPlayerManager : public Manager<MultiPlayerManager> {
public:
    MultiPlayerManager();

    // --- Connectivity ---
    static bool IsNetConnected();
    // The gate of every online action; `isShowMsg` tells the player why it is shut.
    bool CheckUseInternetConnectionAndSocketConnection(bool isShowMsg) const;
    // Decides what the account does next, at start-up and whenever the network returns.
    static void UserLoginOrNot();

    // --- Connection ---
    static constexpr int RECONNECT_ATTEMP = 10000;
    static constexpr std::chrono::milliseconds RECONNECT_DELAY{1000};

    // Does nothing while a connection exists, even one that is still reconnecting.
    void CreateSocketConnection(std::string_view socketUrl);
    void CloseSocketConnection();
    bool IsSocketConnected() const { return rootSocketObj && rootSocketObj->IsOpen(); }

private:
    struct GameEvent {
        std::string_view name;
        void (MultiPlayerManager::*handler)(const Json& data);
    };

    // The events of a match, subscribed anew at every connect.
    static std::span<const GameEvent> GameEvents();
    void OnConnectionEvent(ConnectionEvent event, std::string_view reason);
    void OnConnect();
    void GameEventSubscribe();
    void GameEventUnsubscribe();

    Reachability::Subscription networkReports;
    // From the first token refresh until the logout.
    std::unique_ptr<SocketIoClient> rootSocketObj;
};

}  // namespace tavolux
