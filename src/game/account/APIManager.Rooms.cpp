/*
 * Fetches the room tiers, reserves a seat and takes the player into the room. Both list calls fill
 * the same `roomListObj`, and the index given to JoinPublicRoom or CreatePrivateRoom counts in
 * that list as it stands after filtering and sorting. Every reservation goes through ReserveSeat
 * to EnterRoom, which stores the room's ids and joins at once if the socket is connected.
 */
#include "game/account/APIManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UserManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

using namespace ConstanKeys;

namespace {

// Tiers of one fee keep the server's order. The list is short, and the standard stable sort trips a
// deprecation in this standard library.
void SortByFee(std::vector<RoomList::Data>& tiers) {
    std::vector<RoomList::Data> sorted;
    sorted.reserve(tiers.size());
    for (RoomList::Data& tier : tiers) {
        // The upper bound lies behind all equal fees, which keeps their order: of the fees 100,
        // 50, 100, the second 100 goes in after the first, giving 50, 100, 100.
        sorted.insert(std::ranges::upper_bound(sorted, tier.nFee, {}, &RoomList::Data::nFee),
                      std::move(tier));
    }
    tiers = std::move(sorted);
}

HttpFields FormOf(const RoomList::Data& tier) {
    return {{"nMaxPlayer", std::to_string(tier.nMaxPlayer)},
            {"nFee", std::to_string(tier.nFee)},
            {"eVariation", tier.eVariation},
            {"eType", tier.eType}};
}

}  // namespace

void APIManager::PublicRoomShowApi() {
    const auto onTiers = [this](const Reply& reply) {
        roomListObj = FromJson<RoomList>(reply.body);
        const int seats = BoardSetUP::instance->totalOfPlayerCountInBoardToPlayGame;
        // Filter and sort both depend on this. With any other count the list stays whole and in
        // the server's order.
        if (seats == kFewestPlayers || seats == kSeatCount) {
            std::erase_if(roomListObj.response,
                          [seats](const auto& tier) { return tier.nMaxPlayer != seats; });
            SortByFee(roomListObj.response);
        }
        UiManager& ui = *UiManager::instance;
        ui.SelectColorOnlinePanelOnOff(true);
        ui.SetLestenerInIncrimentOrDicrementButtonPanel(ui.playWithPublicRoomSelectionPanel);
    };
    SendDataRequestToServer({.path = PUBLIC_SHOW_ROOMS, .onSuccess = onTiers, .finally = HideBusy});
}

void APIManager::PrivateRoomShowApi(bool isOpenPanel) {
    const auto onTiers = [this, isOpenPanel](const Reply& reply) {
        roomListObj = FromJson<RoomList>(reply.body);
        // A stored room means that a seat is already taken, perhaps while this reply was on its
        // way, so no selection panel is opened over it. The overlay still goes, through `finally`.
        if (PreferenceStore::HasKey(PREF_I_ROOMID)) return;

        SortByFee(roomListObj.response);
        UiManager& ui = *UiManager::instance;
        if (isOpenPanel) ui.PlayWithFirend(true);
        ui.SetLestenerInIncrimentOrDicrementButtonPanel(ui.playWithFriendsRoomSelectionPanel);
    };
    SendDataRequestToServer({.path = PRIVATE_SHOW_ROOMS, .onSuccess = onTiers, .finally = HideBusy});
}

// An index outside the list throws instead of reading past its end. The form copies the tier's
// values, so a list loaded later does not change this request.
void APIManager::JoinPublicRoom(int _roomCoinIndex) {
    ReserveSeat(JOIN_PUBLIC_ROOM, FormOf(roomListObj.response.at(_roomCoinIndex)), EnterRoom);
}

void APIManager::CreatePrivateRoom(int _roomCoinIndex) {
    const RoomList::Data& tier = roomListObj.response.at(_roomCoinIndex);
    // The fee itself, despite the name: index 2 in tiers of 50, 100 and 500 stores 500.
    coinIndex = tier.nFee;
    ReserveSeat(CREATE_ROOM, FormOf(tier), [this](const Reply& reply) {
        // Set before EnterRoom, which may send the join straight away.
        MatchMakingManager::instance->isAdmin = true;
        EnterRoom(reply);
        // Taken out of the store as it is read, so the next room does not invite the same friend
        // again. It comes after EnterRoom because the invitation is for the stored room.
        const std::string guest = std::exchange(UserManager::instance->inviteFriendsiUserIdStore, {});
        if (!guest.empty()) InviteFriends(guest);
    });
}

void APIManager::PrivateRoomJoinApi(std::string_view roomId) {
    ShowBusy();
    ReserveSeat(JOIN_ROOM, {{"sRoomId", std::string(roomId)}}, EnterRoom);
}

// A reply without a room id counts as a failure, so `onReserved` can rely on having one. There is
// no `finally` to hide the overlay, because after a success it may have to stay until the room is
// joined.
void APIManager::ReserveSeat(std::string_view path, HttpFields form,
                             std::function<void(const Reply&)> onReserved) {
    SendDataRequestToServer({
        .method = "POST",
        .path = path,
        .form = std::move(form),
        .isComplete = [](const Reply& reply) { return !IdOf(reply.body["response"]["iRoomId"]).empty(); },
        .onSuccess = std::move(onReserved),
    });
}

void APIManager::EnterRoom(const Reply& reply) {
    const Json room = reply.body["response"];
    const Id id = IdOf(room["iRoomId"]);
    PreferenceStore::SetString(PREF_I_ROOMID, id);
    PreferenceStore::SetString(PREF_S_ROOMID, room["sRoomId"].Text());
    // The next connect joins the stored room, and that may be a long time off.
    if (!MultiPlayerManager::instance->IsSocketConnected()) return HideBusy();
    MultiPlayerManager::instance->RequestJoinRoom(id, false);
}

}  // namespace tavolux
