#include "fuzz/Corpus.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/account/APIManager.h"
#include "game/account/FirebaseManager.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/IAPManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux::fuzz {
namespace {

// Looked up at each call, so the table of samples can be built without touching the manager.
APIManager& Api() {
    return *APIManager::instance;
}

MultiPlayerManager& Online() {
    return *MultiPlayerManager::instance;
}

// Somebody else in the room, or a player whom the server knows.
std::string Rival() {
    if (Online().gameRoomDataObject) {
        for (const auto& player : Online().gameRoomDataObject->oData.aPlayers)
            if (player.iUserId != CurrentUser()._id) return player.iUserId;
    }
    // Reached without a room, or while nobody else is in it. The same id is in `kPeople`, so the
    // sample friends list contains this player.
    return "bot-fox";
}

std::string Player(std::string_view id, int seat) {
    return R"({"iUserId":")" + std::string(id) + R"(","nSeat":)" + std::to_string(seat) +
           R"(,"eState":"playing","aTokens":[{"l":-1,"p":-1},{"l":3,"p":3},{"l":-1,"p":-1},{"l":70,"p":-1}],
        "bAutoMode":false,"nRepeated":0,"nUndo":0,"nTokenWon":0,"sName":"Foxbot",
        "sProPic":"http://127.0.0.1/static/avatars/fox.svg","nToken":5000,"nDiamond":10,
        "oInverntory":{"iDiceInventoryId":"1_DICE","iFrameInventoryId":"","iTokenInventoryId":""},
        "n2pGamesWon":1,"n2pPlayedGames":2,"n4pGamesWon":0,"n4pPlayedGames":0})";
}

std::string Room(std::string_view state, bool reJoin) {
    // The player and the rival sit in seats 0 and 2 of a room for two. The turn belongs to
    // "$someone", so one sample covers both the player's own turn and the rival's. The winner list
    // is filled in whatever the state, which means that a "waiting" room carries one too.
    return R"({"oData":{"eType":"public","nMaxPlayer":2,"nFee":100,"eVariation":"classic","aWinningAmount":[200],
        "nUndo":3,"nUndoFee":5,"nTurnTime":15000,"_id":"$room","sRoomId":"$code","iAdminId":"$me","reJoin":)" +
           std::string(reJoin ? "true" : "false") + R"(,"eState":")" + std::string(state) +
           R"(","aPlayers":[)" + Player("$me", 0) + "," + Player("$rival", 2) +
           R"(],"iUserTurn":"$someone","aDices":[5,2],"aUsedDices":[],"aBlockade":[3],
        "aWinner":{"_id":"$room","aWinner":[{"iUserId":"$me","sName":"Guest","sProPic":"","nRank":1,"nTokenWon":200}]}}})";
}

std::string Answer(const std::string& data) {
    // The first element is the place for an error, and null means that there is none:
    // `Answer("{}")` gives "[null,{}]". A refusal has the two the other way round.
    return "[null," + data + "]";
}

// These strings at namespace scope are ready in time because `Corpus` builds its table when first
// called, not while the program's globals are being set up.
const std::string kUser =
    R"({"_id":"$me","sName":"Guest4188","sProPic":"http://127.0.0.1/static/avatars/cat.svg",
    "sReferCode":"D2F6D0","oSocial":{"sType":"G","sId":"","sDeviceToken":"device"},
    "oInverntory":{"iDiceInventoryId":"1_DICE","iFrameInventoryId":"","iTokenInventoryId":""},
    "nToken":5000,"nDiamond":100,"n2pGamesWon":0,"n2pPlayedGames":0,"n4pGamesWon":0,"n4pPlayedGames":0,
    "nFriends":1,"nReferralsl":0,"nPlayedGames":3,"dCreatedAt":"2026-01-01T00:00:00.000Z","ePlatform":"android",
    "bDailyBonus":true,"oStatistics":{"nToken":5000,"nDiamond":100},
    "oAdsReward":{"nRemainCount":8,"dEndTime":1798588800000}})";

// The payload's name is a parameter because it differs between replies: "data", "response" or
// "friends". `value` must already be JSON, as it is pasted in unquoted: `Envelope("response",
// "[]")` gives {"status":200,"message":"Done.","response":[]}.
std::string Envelope(const std::string& member, const std::string& value) {
    return R"({"status":200,"message":"Done.",")" + member + "\":" + value + "}";
}

// The two tiers differ in players, variation and number of prizes, so code that goes through the
// prizes meets a list of one and a list of two.
const std::string kTiers =
    R"([{"eType":"public","nMaxPlayer":2,"nFee":100,"eVariation":"classic","aWinningAmount":[200],
    "nUndo":3,"nUndoFee":5,"nTurnTime":15000,"_id":"t1"},{"eType":"public","nMaxPlayer":4,"nFee":250,
    "eVariation":"spanish","aWinningAmount":[750,250],"nUndo":3,"nUndoFee":5,"nTurnTime":15000,"_id":"t2"}])";
// Serves the leaderboard and both friends lists. The player is among the people, so a list that
// contains oneself is covered, as is an empty picture address.
const std::string kPeople = R"([{"_id":"bot-fox","sName":"Foxbot","nToken":1250000,
    "sProPic":"http://127.0.0.1/static/avatars/fox.svg"},{"_id":"$me","sName":"Guest","nToken":5000,"sProPic":""}])";
// Its id is the one that the inventory callbacks below ask for, so their requests name an item
// that the inventory sample contains.
const std::string kSkin =
    R"({"_id":"lagoon","eType":"COINS","bLocked":false,"bEquipped":false,"nEquipAmount":1000,
    "nAmountCollected":0,"sTitle":"Lagoon","sMessage":"Ride a wave of good luck.","sSymbolicName":"lagoon",
    "s2dImageUrl":"http://127.0.0.1/static/skins/lagoon/tile.svg",
    "s3dImageUrl":"http://127.0.0.1/static/skins/lagoon/texture.svg","eModelType":"SQUARE"})";
// One body answers both the advert and the equip request. The item's fields appear twice, inside
// "userInv" and beside it, with different amounts, so it shows which of the two was read.
const std::string kOwned = R"({"userInv":{"iInventoryId":"lagoon","bEquipped":true,"nAmountCollected":1000},
    "iInventoryId":"lagoon","bEquipped":true,"nAmountCollected":1})";

void JoinTier(void (APIManager::*join)(int)) {
    // While the room list is empty there is no first tier to name, so nothing is sent. Joining and
    // creating share this guard through the member pointer.
    if (!Api().roomListObj.response.empty()) (Api().*join)(0);
}

// Method and path together identify a reply: "profile/" and "preferences/" each occur once with
// GET and once with PUT. Several callbacks change the account or the session, so running one can
// affect what later ones find.
std::vector<Sample> Replies() {
    // The whole reply for requests that return nothing but their success.
    const std::string done = R"({"status":200,"message":"Done."})";
    return {
        // Only a player who is signed out signs in as a guest.
        {Channel::reply, "POST", "auth/guest-login", Envelope("data", kUser), kMenu,
         [] {
             // The order matters: signing out comes first, then the login panel is opened, and
             // only then is the request sent.
             Api().AuthenticationFaildAndUserLogout();
             LoginManager::instance->LoginPanelOnAndOff(true);
             Api().GuestLoginApi();
         },
         true},
        {Channel::reply, "POST", "auth/social-login", Envelope("data", kUser), kMenu,
         [] { Api().SocialLoginApi("social token", "GOOGLE", ""); }},
        {Channel::reply, "GET", "auth/token/refresh", Envelope("data", kUser), kAnywhere,
         [] { Api().RefreshTokenApi(); }},
        {Channel::reply, "PUT", "auth/push-token", done, kAnywhere,
         [] { Api().UpdatePushToken("push token"); }, false, true},
        {Channel::reply, "PUT", "auth/logout", done, kMenu, [] { Api().LogoutApi(); }, true},
        {Channel::reply, "DELETE", "auth/", done, kMenu, [] { Api().DeleteAccount(); }, true},
        {Channel::reply, "GET", "profile/", Envelope("data", kUser), kAnywhere,
         [] { Api().GetProfileApi(); }},
        {Channel::reply, "PUT", "profile/", done, kMenu, [] { Api().UpdateProfile("Fuzzy", ""); }},
        {Channel::reply, "GET", "settings",
         R"({"status":200,"message":"Done.","oSetting":{"aAvatar":["http://127.0.0.1/static/avatars/owl.svg"],
             "aMessage":["Hello!","Good luck!"],"nDailyBonus":500,
             "rewardVideoAds":[{"type":"COIN","rewardValue":1500},{"type":"DIAMOND","rewardValue":10}]}})",
         kAnywhere, [] { Api().GetSettingsApi(); }},
        {Channel::reply, "GET", "preferences/",
         Envelope("data",
                  R"({"_id":"p","bSound":true,"bVibration":true,"bChat":false,"iUserId":"$me","__v":0})"),
         kAnywhere, [] { Api().GetPreferencesApi(); }},
        {Channel::reply, "PUT", "preferences/", done, kAnywhere, [] { Api().UpdatePreferencesApi(); }},
        {Channel::reply, "GET", "profile/adsrewards",
         Envelope("data", R"({"oAdsReward":{"nRemainCount":7,"dEndTime":1798588800000},
             "oReward":{"type":"COIN","rewardValue":100},"nToken":5600,"nDiamond":100})"),
         kMenu, [] { Api().WatchAdsAndGetRewardApi(); }},
        {Channel::reply, "GET", "profile/daily-bonus", Envelope("data", R"({"nToken":5500})"), kMenu,
         [] { Api().DailyBonusApi(); }},
        {Channel::reply, "GET", "inventory",
         Envelope("data", R"({"dices":[)" + kSkin + R"(],"frames":[],"tokens":[]})"), kAnywhere,
         [] { Api().InventoryDataGetApi(); }},
        {Channel::reply, "POST", "inventory/adswatch", Envelope("data", kOwned), kMenu,
         [] { Api().InventoryProductWatchAdApi("watch", "lagoon"); }},
        {Channel::reply, "POST", "inventory/equip", Envelope("data", kOwned), kMenu,
         [] { Api().InventoryProductEquipApi("equip", "lagoon"); }},
        {Channel::reply, "POST", "inventory/use",
         Envelope("data", R"({"oInverntory":{"iDiceInventoryId":"lagoon","iFrameInventoryId":"",
             "iTokenInventoryId":""}})"),
         kMenu, [] { Api().InventoryProductUseApi("use", "lagoon"); }},
        {Channel::reply, "GET", "game/showRooms/public", Envelope("response", kTiers), kMenu,
         [] { Api().PublicRoomShowApi(); }},
        {Channel::reply, "GET", "game/showRooms/private", Envelope("response", kTiers), kMenu,
         [] { Api().PrivateRoomShowApi(true); }},
        {Channel::reply, "POST", "game/joinPublicRoom",
         Envelope("response", R"({"iRoomId":"$room","sRoomId":"$code"})"), kMenu,
         [] { JoinTier(&APIManager::JoinPublicRoom); }},
        {Channel::reply, "POST", "game/createRoom",
         Envelope("response", R"({"iRoomId":"$room","sRoomId":"$code"})"), kMenu,
         [] { JoinTier(&APIManager::CreatePrivateRoom); }},
        {Channel::reply, "POST", "game/joinRoom",
         Envelope("response", R"({"iRoomId":"$room","sRoomId":"$code"})"), kMenu,
         [] { Api().PrivateRoomJoinApi("123456"); }},
        {Channel::reply, "GET", "menu/leaderboard", Envelope("response", kPeople), kMenu,
         [] { Api().LeaderboardShowApi(); }},
        {Channel::reply, "GET", "menu/gamebuddy", Envelope("response", R"({"friends":)" + kPeople + "}"),
         kAnywhere, [] { Api().GameBuddyFriendGetRequestApi(true); }},
        {Channel::reply, "GET", "menu/fb-friends", Envelope("friends", kPeople), kMenu,
         [] { Api().FbFriendGetRequestApi(true); }},
        {Channel::reply, "POST", "menu/remove/buddy", done, kMenu,
         [] { Api().GameBuddyFriendRemoveRequestApi("bot-fox"); }},
        {Channel::reply, "POST", "menu/invite/", done, kAnywhere, [] { Api().InviteFriends(Rival()); }, false,
         true},
        {Channel::reply, "GET", "store",
         Envelope("data", R"([{"_id":"coins-1","sName":"tavolux.coins.5000","nPrice":"0.99","nValue":5000,
             "sDisplayValue":"5000","eType":"COIN","isActive":true},{"_id":"diamonds-1","sName":"tavolux.diamonds.50",
             "nPrice":"0.99","nValue":50,"sDisplayValue":"50","eType":"DIAMOND","isActive":true}])"),
         kAnywhere, [] { Api().InAppStoreApi(); }},
        // The vendors' services, whose paths are the server's own.
        {Channel::reply, "GET", "/vendor/config",
         R"({"isunder_maintenance":false,"android_api_live_url":"$api","android_api_test_url":"$api",
             "android_note":"New features.","android_isforce_update":false,"android_app_version":"1.0",
             "ios_api_live_url":"$api","ios_api_test_url":"$api","ios_note":"New features.",
             "ios_isforce_update":false})",
         kAnywhere, [] { FirebaseManager::instance->FetchData(); }},
        {Channel::reply, "GET", "/vendor/prices",
         R"({"tavolux.coins.5000":"0.99","tavolux.coins.12000":"1.99","tavolux.diamonds.50":"0.99"})",
         kAnywhere, [] { IAPManager::instance->InitializedIap(); }},
        {Channel::reply, "POST", "in-app/purchase", Envelope("data", R"({"nToken":10000,"nDiamond":100})"),
         kAnywhere, [] { Api().InAppStorePurchaseProductApi("coins-1", "5000", "COIN"); }},
    };
}

// The server sends these unasked, so they have no callback. "resPublicChat" occurs three times, as
// a text, a gift and an emoji; in each, -1 or an empty string fills the fields that it doesn't
// use. In "resMoveToken" the mover is "$someone" and the player sent to the nest "$other", which
// keeps the two apart whichever of them is the player.
std::vector<Sample> Events() {
    const auto event = [](std::string_view name, std::string good) {
        // The fields that aren't named keep the defaults of `Sample`.
        return Sample{.channel = Channel::event, .name = name, .good = std::move(good)};
    };
    // Types vary between samples as well as values: "nTokenWon" is the string "200" in
    // "resDeclareWinner" but a number in "resDeclareResult".
    return {
        event("resUserJoined", Player("$rival", 2)),
        event("resInitializeGame", R"({"aWinningAmount":[200]})"),
        event("resAdmin", "{}"),
        event("resPlayerTurn", R"({"iUserId":"$someone","ttl":15000})"),
        event("rollDice", R"({"iUserId":"$someone","aDices":[5,2],"bIsAuto":true})"),
        event("resMoveToken",
              R"({"iUserId":"$someone","tokenIndex":0,"toMove":5,"removeElem":5,"passTurn":false,
            "bIsAuto":true,"bMoveToNest":true,"moveToNest":{"iUserId":"$other","diceIndex":1}})"),
        event("resAutoMode", R"({"iUserId":"$me"})"),
        event("resKickOut", R"({"iUserId":"$someone"})"),
        event("resPunishment", R"({"iUserId":"$someone","index":0})"),
        event("resMoveToNest", "{}"),
        event("resDeclareWinner", R"({"iWinnerId":"$someone","nTokenWon":"200"})"),
        event("resDeclareResult", R"({"_id":"$room","aWinner":[{"iUserId":"$me","sName":"Guest","sProPic":"",
            "nRank":1,"nTokenWon":200},{"iUserId":"$rival","sName":"Foxbot","sProPic":"","nRank":2,"nTokenWon":0}]})"),
        event("resAddFriend", R"({"iUserId":"$rival","sName":"Foxbot"})"),
        event("resAddFriendStatus", R"({"iUserId":"$rival","sName":"Foxbot","eStatus":"approved"})"),
        event("resGameState", Room("waiting", false)),
        event("resPublicChat", R"({"iUserId":"$someone","uMessage":"Hello!","uEmojiId":-1,"isGiftSend":false,
            "rUserId":"","giftId":-1})"),
        event("resPublicChat", R"({"iUserId":"$someone","uMessage":"","uEmojiId":-1,"isGiftSend":true,
            "rUserId":"$other","giftId":2})"),
        event("resPublicChat", R"({"iUserId":"$someone","uMessage":"","uEmojiId":3,"isGiftSend":false,
            "rUserId":"","giftId":-1})"),
        event("resEliminate", R"({"oData":{"message":"You have too few coins."}})"),
    };
}

// Some requests occur with both an acceptance and a refusal, and joining a room with four states
// of that room, so a request's name alone doesn't identify a sample.
std::vector<Sample> Answers() {
    // `stages` is a set of bits, so stages can be combined, as in `kWaiting | kMatch`. `ask` is a
    // plain function pointer: a callback can't capture anything and has to look up what it needs
    // when it runs.
    const auto answer = [](std::string_view request, std::string good, std::uint8_t stages, void (*ask)()) {
        return Sample{Channel::answer, "", request, std::move(good), stages, ask};
    };
    const auto rejoin = [] {
        // Asks for the current room if there is one. The four samples that share this callback
        // differ only in the state they answer with: playing, waiting, not found or finished.
        Online().RequestJoinRoom(
            Online().gameRoomDataObject ? Online().gameRoomDataObject->oData._id : "room", true);
    };
    // An error in the first place and null for the data. The same text serves every refused
    // request, whether or not it has to do with a turn.
    const std::string refusal = R"([{"status":403,"message":"It is not your turn."},null])";
    return {
        answer("reqJoinRoom", Answer(Room("playing", true)), kAnywhere, rejoin),
        answer("reqJoinRoom", Answer(Room("waiting", false)), kAnywhere, rejoin),
        answer("reqJoinRoom", Answer(R"({"oData":{"eState":"not found","reJoin":true}})"), kAnywhere, rejoin),
        answer("reqJoinRoom", Answer(Room("finished", true)), kAnywhere, rejoin),
        answer("reqRollDice", Answer(R"({"aDices":[5,2]})"), kMatch,
               [] { Online().RequestRollDice(false, false); }),
        answer("reqRollDice", refusal, kMatch, [] { Online().RequestRollDice(true, false); }),
        answer("reqMakeMove", Answer("{}"), kMatch, [] { Online().RequestMakeMove(0, 5, false); }),
        answer("reqMakeMove", refusal, kMatch, [] { Online().RequestMakeMove(1, 7, true); }),
        answer("reqChangeMode", Answer(R"({"aDices":[5,2],"aUsedDices":[]})"), kMatch,
               [] { Online().RequestChangeMode(); }),
        answer("reqLeave", Answer(R"({"eState":"left"})"), kWaiting | kMatch,
               [] { Online().RequestLeave(); }),
        answer("reqStartGame", refusal, kWaiting, [] { Online().RequestPrivateRoomGameStart(); }),
        answer("reqAddFriend", refusal, kMatch, [] { Online().RequestAddFriends(Rival()); }),
        answer("reqAddFriendRes", Answer("{}"), kMatch,
               [] { Online().RequestAddFriendsAcceptOrReject(Rival(), "approved"); }),
        answer("reqPublicChat", Answer("{}"), kMatch,
               [] { Online().RequestPublicChat(CurrentUser()._id, "Hi", -1, false, "", -1); }),
    };
}

// The payload is a string that itself holds JSON, hence the escaped quotes, and its reader has to
// parse a second time. The second push differs from the first by a room code and a fee, the latter
// as a string. The token is a bare JSON string, not an object.
std::vector<Sample> Pushes() {
    const auto push = [](std::string_view name, std::string good) {
        return Sample{.channel = Channel::push, .name = name, .good = std::move(good)};
    };
    return {
        push("push", R"({"notification":{"body":"Foxbot is online."},
            "data":{"payload":"{\"iUserId\":\"$rival\",\"sName\":\"Foxbot\",\"sProPic\":\"\"}"}})"),
        push("push", R"({"notification":{"body":"Foxbot challenges you."},"data":{"payload":
            "{\"iUserId\":\"$rival\",\"sName\":\"Foxbot\",\"sProPic\":\"\",\"sRoomCode\":\"$code\",\"nFee\":\"100\"}"}})"),
        push("token", R"("a push token")"),
    };
}

// These include the framing of Engine.IO and Socket.IO, which the other channels leave out. In
// "430[null,…]" the 4 is a message, the 3 an acknowledgement and the 0 the id of the request it
// answers; in "451-[…]" the 1 before the dash announces one binary attachment. One event carries
// Persian text and an emoji, so characters of several bytes are covered.
std::vector<Sample> Frames() {
    const auto frame = [](std::string_view name, std::string good) {
        return Sample{.channel = Channel::frame, .name = name, .good = std::move(good)};
    };
    return {
        frame(
            "open",
            R"(0{"sid":"abc","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})"),
        frame("close", "1"),
        frame("ping", "2"),
        frame("pong", "3"),
        frame("connect", R"(40{"sid":"xyz"})"),
        frame("disconnect", "41"),
        frame("event", R"(42["resPlayerTurn",{"iUserId":"$someone","ttl":15000}])"),
        frame("event", R"(42["resPublicChat",{"iUserId":"$someone","uMessage":"نرد 🎲","uEmojiId":-1}])"),
        frame("ack", R"(430[null,{"aDices":[5,2]}])"),
        frame("connect error", R"(44{"message":"unauthorized"})"),
        frame("binary event", R"(451-["resPlayerTurn",{"_placeholder":true,"num":0}])"),
        frame("noop", "6"),
    };
}

// As it goes between quotes.
std::string Escaped(const std::string& text) {
    // Dumping the text as a JSON string does the escaping: a"b becomes "a\"b", quotes included.
    // Invalid UTF-8 is replaced, where the default would be to throw.
    const std::string quoted =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Takes off the quotes around it. Both are there even for an empty text, so the length can't
    // drop below zero.
    return quoted.substr(1, quoted.size() - 2);
}

std::string Stored(std::string_view key, std::string_view otherwise) {
    const std::string value = PreferenceStore::GetString(key);
    // A missing preference and an empty one are treated alike.
    return value.empty() ? std::string(otherwise) : value;
}

}  // namespace

std::string Filled(std::string_view good, bool someoneIsMe) {
    const std::string me = CurrentUser()._id;
    const std::string rival = Rival();
    const std::string room = Online().gameRoomDataObject ? Online().gameRoomDataObject->oData._id
                                                         : Stored(ConstanKeys::PREF_I_ROOMID, "room");
    // Longer stand-ins first, since "$someone" is no "$me".
    const std::pair<std::string_view, std::string> kStandIns[] = {
        {"$someone", someoneIsMe ? me : rival},
        {"$other", someoneIsMe ? rival : me},
        {"$me", me},
        {"$rival", rival},
        {"$room", room},
        {"$code", Stored(ConstanKeys::PREF_S_ROOMID, "123456")},
    };
    std::string text(good);
    for (const auto& [standIn, id] : kStandIns) {
        const std::string escaped = Escaped(id);
        for (auto at = text.find(standIn); at != std::string::npos;
             at = text.find(standIn, at + escaped.size()))
            text.replace(at, standIn.size(), escaped);
    }
    return text;
}

std::span<const Sample> Corpus() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid.
    static const std::vector<Sample> kCorpus = [] {
        std::vector<Sample> corpus;
        // The parts are joined in the order written, so a sample has the same index in every run.
        // Adding one to an earlier part shifts the indices of those after it.
        for (auto part : {Replies(), Events(), Answers(), Pushes(), Frames()})
            corpus.insert(corpus.end(), part.begin(), part.end());
        return corpus;
    }();
    return kCorpus;
}

}  // namespace tavolux::fuzz
