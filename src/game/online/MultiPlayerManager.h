#pragma once

#include <string_view>

#include "engine/Owner.h"

namespace tavolux {

// Online play: the network's state and the one socket to the game server. One source file per topic.
class MultiPlayerManager : public Manager<MultiPlayerManager> {
public:
    // --- Connectivity ---
    static bool IsNetConnected();
    // The gate of every online action; `isShowMsg` tells the player why it is shut.
    bool CheckUseInternetConnectionAndSocketConnection(bool isShowMsg) const;
    // Decides what the account does next, at start-up and whenever the network returns.
    void UserLoginOrNot();

    // --- Connection ---
    // Does nothing while a connection exists, even one that is still reconnecting.
    void CreateSocketConnection(std::string_view socketUrl);
    void CloseSocketConnection();
    bool IsSocketConnected() const;
};

}  // namespace tavolux
