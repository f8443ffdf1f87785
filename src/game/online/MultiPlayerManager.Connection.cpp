/*
 * Owns the socket's life: opens and closes it, reacts to its connection events and routes the
 * server's game events to their handlers. Each connect sends an owed leave, rejoins the stored
 * room if there is one and then subscribes the handlers. Requests leave through Emit, which also
 * copes with there being no socket. One table of events serves both subscribing and unsubscribing.
 */
#include "game/online/MultiPlayerManager.h"

#include <array>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/ConstanKeys.h"
#include "game/screens/ProgressbarManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// OnConnectionEvent looks names up with at(), which throws for a missing key, so every event the
// client can report needs an entry here.
const std::map<ConnectionEvent, std::string_view> kConnectionEventNames = {
    {ConnectionEvent::connect, "connect"},
    {ConnectionEvent::reconnect, "reconnect"},
    {ConnectionEvent::reconnecting, "reconnecting"},
    {ConnectionEvent::reconnectAttempt, "reconnect_attempt"},
    {ConnectionEvent::reconnectFailed, "reconnect_failed"},
    {ConnectionEvent::disconnect, "disconnect"},
    {ConnectionEvent::error, "error"},
    {ConnectionEvent::refused, "refused"},
};

Json StoredCredentials() {
    return Json::Object({{"token", PreferenceStore::GetString(ConstanKeys::PREF_AUTH_TOKEN)}});
}

}  // namespace

void MultiPlayerManager::CreateSocketConnection(std::string_view socketUrl) {
    // A second call keeps the open socket, even for another URL; CloseSocketConnection must come
    // first to change it.
    if (rootSocketObj) return;
    Log("Socket connection URL => ", socketUrl);
    SocketOptions options{
        .auth = StoredCredentials,
        .onConnectionEvent = std::bind_front(&MultiPlayerManager::OnConnectionEvent, this),
        .reconnectionAttempts = RECONNECT_ATTEMP,
        .reconnectionDelay = RECONNECT_DELAY,
    };
    rootSocketObj = std::make_unique<SocketIoClient>(socketUrl, std::move(options));
}

void MultiPlayerManager::CloseSocketConnection() {
    if (!rootSocketObj) return;
    rootSocketObj.reset();
    joinsUnanswered = 0;
    // The next connection rejoins, if anyone is left to.
    rejoinRetry.Stop();
    Log("Socket connection closed");
}

void MultiPlayerManager::OnConnectionEvent(ConnectionEvent event, std::string_view reason) {
    Log("Socket ", kConnectionEventNames.at(event), reason.empty() ? "" : " => ", reason);
    if (event == ConnectionEvent::connect) {
        // A connection that succeeds ends the run of refusals before anything else is sent.
        APIManager::instance->EndRunOfRefusals();
        OnConnect();
    }
    // The server answers so for a token that it no longer takes, as after a logout whose reply was lost, but
    // also for any passing fault of its own. The refresh tells which, while the client tries again.
    if (event == ConnectionEvent::refused) APIManager::instance->CheckTokenOfRefusedSocket();
}

void MultiPlayerManager::OnConnect() {
    const bool hasRoom = PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID);
    SendOwedLeave();
    if (hasRoom) {
        RequestJoinRoom(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID), true);
    } else {
        // With no room to rejoin there is no join to wait for, so the busy sign can go at once.
        HideBusy();
    }
    GameEventSubscribe();
}

std::span<const MultiPlayerManager::GameEvent> MultiPlayerManager::GameEvents() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call. A new server event needs just a line here.
    static constexpr auto kEvents = std::to_array<GameEvent>({
        {"resUserJoined", &MultiPlayerManager::OnUserJoined},
        {"resInitializeGame", &MultiPlayerManager::OnInitializeGame},
        {"resAdmin", &MultiPlayerManager::OnAdmin},
        {"resPlayerTurn", &MultiPlayerManager::OnPlayerTurn},
        {"rollDice", &MultiPlayerManager::OnRollDice},
        {"resMoveToken", &MultiPlayerManager::OnMoveToken},
        {"resAutoMode", &MultiPlayerManager::OnAutoMode},
        {"resKickOut", &MultiPlayerManager::OnKickOut},
        {"resPunishment", &MultiPlayerManager::OnPunishment},
        {"resMoveToNest", &MultiPlayerManager::OnMoveToNest},
        {"resDeclareWinner", &MultiPlayerManager::OnDeclareWinner},
        {"resDeclareResult", &MultiPlayerManager::OnDeclareResult},
        {"resAddFriend", &MultiPlayerManager::OnAddFriend},
        {"resAddFriendStatus", &MultiPlayerManager::OnAddFriendStatus},
        {"resGameState", &MultiPlayerManager::OnGameState},
        {"resPublicChat", &MultiPlayerManager::OnPublicChat},
        {"resEliminate", &MultiPlayerManager::OnEliminate},
    });
    return kEvents;
}

void MultiPlayerManager::Emit(std::string_view request, const Json& payload, SocketIoClient::Handler onAck,
                              std::function<void()> onLost) {
    Log("Socket request => ", request);
    if (rootSocketObj) {
        rootSocketObj->Emit(request, payload, std::move(onAck), std::move(onLost));
    } else if (onLost) {
        // Without a socket the loss is still reported, but through After and not from inside Emit,
        // so the caller finishes its own work first. A request without onLost is dropped with only
        // the log line to show for it.
        After(0, std::move(onLost));
    }
}

void MultiPlayerManager::GameEventSubscribe() {
    // Clears the old handlers first, since a client that reconnects comes through OnConnect again.
    // With two handlers for one event, a single resMoveToken would queue the same move twice. Both
    // methods use rootSocketObj unchecked, so they need an open socket.
    GameEventUnsubscribe();
    for (const auto& [name, handler] : GameEvents()) rootSocketObj->On(name, std::bind_front(handler, this));
}

void MultiPlayerManager::GameEventUnsubscribe() {
    for (const GameEvent& event : GameEvents()) rootSocketObj->Off(event.name);
}

}  // namespace tavolux
