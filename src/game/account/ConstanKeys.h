#pragma once

#include <string>
#include <string_view>

// What the client and the server agree on.
namespace tavolux::ConstanKeys {

inline constexpr std::string_view API_VERSION = "v2";
// From the remote configuration and from the token refresh; empty until they arrive.
inline std::string API_BASE_URL;
inline std::string SOCKET_URL;

// Endpoints, below `API_BASE_URL`.
inline constexpr std::string_view GUEST_LOGIN_URL = "auth/guest-login";
inline constexpr std::string_view SOCIAL_LOGIN_URL = "auth/social-login";
inline constexpr std::string_view UPDATE_PUSH_TOKEN_URL = "auth/push-token";
inline constexpr std::string_view LOGOUT_URL = "auth/logout";
inline constexpr std::string_view PREFERENCES_URL = "preferences/";
inline constexpr std::string_view GETPROFILE_URL = "profile/";
inline constexpr std::string_view PRIVATE_SHOW_ROOMS = "game/showRooms/private";
inline constexpr std::string_view PUBLIC_SHOW_ROOMS = "game/showRooms/public";
inline constexpr std::string_view JOIN_PUBLIC_ROOM = "game/joinPublicRoom";
inline constexpr std::string_view CREATE_ROOM = "game/createRoom";
inline constexpr std::string_view JOIN_ROOM = "game/joinRoom";
inline constexpr std::string_view LEADERBOARD = "menu/leaderboard";
inline constexpr std::string_view GAMEBUDDY = "menu/gamebuddy";
inline constexpr std::string_view GAMEBUDDY_REMOVE = "menu/remove/buddy";
inline constexpr std::string_view FACEBOOKFRIENDS = "menu/fb-friends";
inline constexpr std::string_view INVITE = "menu/invite/";
inline constexpr std::string_view REFRESH_TOKEN = "auth/token/refresh";
inline constexpr std::string_view DAILY_BONUS = "profile/daily-bonus";
inline constexpr std::string_view INAPPSTORE_URL = "store";
inline constexpr std::string_view INAPP_PURCHASE_URL = "in-app/purchase";
inline constexpr std::string_view SETTING_URL = "settings";
inline constexpr std::string_view ADSREWARD_URL = "profile/adsrewards";
inline constexpr std::string_view INVENTORY_DATA_GET_URL = "inventory";
inline constexpr std::string_view INVENTORY_ADWATCH_URL = "inventory/adswatch";
inline constexpr std::string_view INVENTORY_EQUIP_URL = "inventory/equip";
inline constexpr std::string_view INVENTORY_USE_URL = "inventory/use";
inline constexpr std::string_view DELETE_ACCOUNT = "auth/";

// Preference keys. A stored room id means that the player is in a room.
inline constexpr std::string_view PREF_AUTH_TOKEN = "auth_token";
inline constexpr std::string_view PREF_I_ROOMID = "i_roomid";
inline constexpr std::string_view PREF_S_ROOMID = "s_roomid";
// The user id of a player whose leave the server has not heard yet.
inline constexpr std::string_view PREF_LEAVE_OWED = "leave_owed";
inline constexpr std::string_view PREF_PURCHASED_PRODUCT_RECEIPT = "purchase_product_receipt";
inline constexpr std::string_view PREF_FIREBASE_TOKEN = "fcm_token";

namespace LoginTypeKey {
inline constexpr std::string_view GUEST_LOGIN = "GUEST";
inline constexpr std::string_view FB_LOGIN = "FB";
inline constexpr std::string_view APPLE_LOGIN = "APPLE";
inline constexpr std::string_view GOOGLE_LOGIN = "GOOGLE";
inline constexpr std::string_view LOGOUT = "LOGOUT";
}  // namespace LoginTypeKey

// Kinds of room, and states of rooms and players.
inline constexpr std::string_view publicRoomCreate = "public";
inline constexpr std::string_view privateRoomCreate = "private";
inline constexpr std::string_view playing = "playing";
inline constexpr std::string_view waiting = "waiting";
inline constexpr std::string_view winner = "winner";
inline constexpr std::string_view left = "left";
inline constexpr std::string_view notFound = "not found";
inline constexpr std::string_view finished = "finished";
inline constexpr std::string_view notexist = "notexist";

// The only answer to a buddy request that is ever sent.
inline constexpr std::string_view approved = "approved";

// Currencies, ways to unlock a skin, and dice models.
inline constexpr std::string_view coin = "COIN";
inline constexpr std::string_view diamond = "DIAMOND";
inline constexpr std::string_view inventoryAds = "ADS";
inline constexpr std::string_view inventoryCoin = "COINS";
inline constexpr std::string_view inventoryDiamond = "DIAMONDS";
inline constexpr std::string_view inventoryLevel = "LEVEL";
inline constexpr std::string_view diceRound = "ROUND";
inline constexpr std::string_view diceSquare = "SQUARE";
inline constexpr std::string_view diceExtraRound = "EXTROUND";

enum Status {
    OK = 200,
    Create = 201,
    Deleted = 204,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Forbidden = 403,
    NotAcceptable = 406,
    ExpectationFailed = 417,
    Locked = 423,
    InternalServerError = 500,
    UnprocessableEntity = 422,
    ResourceExist = 409,
    TooManyRequest = 429,
    Unavailable = 451,
};

}  // namespace tavolux::ConstanKeys
