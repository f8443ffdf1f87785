/*
 * Mirrors the server's JSON as plain records that hold data and no behaviour. Each record repeats
 * its field names in TAVOLUX_FIELDS, and FromJson, as the push code calls it, turns parsed JSON
 * into a record; a new field needs both its declaration and its place in that list. Records nest
 * exactly as the JSON does, so flattening or renaming one changes what can be read. Some replies
 * derive from BaseClass to keep the status and message beside their payload, while others hold the
 * payload alone. What a player owns is a Balance and thus clamped; fees, prizes and winnings are
 * plain numbers or text that nothing here limits.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/account/Record.h"

// What the server sends. Field names are the JSON keys; `nToken` is always coins.
namespace tavolux {

// The envelope of every REST reply.
struct BaseClass {
    // Zero is none of the codes in ConstanKeys::Status, so a record that was never filled cannot
    // pass for OK.
    int status = 0;
    std::string message;

    TAVOLUX_FIELDS(status, message)
};

// The items in use.
struct InverntoryProductId {
    Id iDiceInventoryId;
    Id iFrameInventoryId;
    Id iTokenInventoryId;

    TAVOLUX_FIELDS(iDiceInventoryId, iFrameInventoryId, iTokenInventoryId)
};

// A time such as 1,700,000,000,000 ms is far too large for a 32-bit int. A double holds whole
// numbers exactly up to 2^53, about 9,007 trillion, so no millisecond is lost.
struct OAdsReward {
    // When the videos come back, in milliseconds since 1970.
    double dEndTime = 0;
    int nRemainCount = 0;

    TAVOLUX_FIELDS(dEndTime, nRemainCount)
};

// The list at the end names the inherited status and message again beside data, so that one list
// covers the envelope and the payload. The other records derived from BaseClass do the same.
struct UserData : BaseClass {
    struct Data {
        // These short codes are not the words of ConstanKeys::LoginTypeKey: Google is "GO" here,
        // the value that the sign-in sends, but "GOOGLE" there. Comparing one set with the other
        // never matches.
        struct SocialType {
            // "F", "A" or "GO", and anything else for a guest.
            std::string sType;
            std::string sId;
            std::string sDeviceToken;

            TAVOLUX_FIELDS(sType, sId, sDeviceToken)
        };

        struct Statistics {
            // Clamped on arrival, as every Balance is: -50 from the server becomes 0.
            Balance nToken = 0;
            Balance nDiamond = 0;

            TAVOLUX_FIELDS(nToken, nDiamond)
        };

        SocialType oSocial;
        Statistics oStatistics;
        OAdsReward oAdsReward;
        InverntoryProductId oInverntory;
        Id _id;
        std::string sName;
        std::string sReferCode;
        std::string dCreatedAt;
        // Separate from the totals of the same name in oStatistics. Nothing here keeps the two
        // pairs equal, so code that changes one must decide about the other.
        Balance nToken = 0;
        Balance nDiamond = 0;
        int nFriends = 0;
        std::string ePlatform;
        int nReferralsl = 0;
        // The daily bonus is ready to collect.
        bool bDailyBonus = false;
        std::string sProPic;
        int nPlayedGames = 0;
        int n2pGamesWon = 0;
        int n2pPlayedGames = 0;
        int n4pGamesWon = 0;
        int n4pPlayedGames = 0;

        TAVOLUX_FIELDS(oSocial, oStatistics, oAdsReward, oInverntory, _id, sName, sReferCode, dCreatedAt,
                       nToken, nDiamond, nFriends, ePlatform, nReferralsl, bDailyBonus, sProPic, nPlayedGames,
                       n2pGamesWon, n2pPlayedGames, n4pGamesWon, n4pPlayedGames)
    };

    Data data;

    TAVOLUX_FIELDS(status, message, data)
};

struct Preferences : BaseClass {
    struct Data {
        Id _id;
        bool bSound = false;
        bool bVibration = false;
        bool bChat = false;
        Id iUserId;
        int __v = 0;

        TAVOLUX_FIELDS(_id, bSound, bVibration, bChat, iUserId, __v)
    };

    Data data;

    TAVOLUX_FIELDS(status, message, data)
};

struct Rewards {
    std::string type;
    int rewardValue = 0;

    TAVOLUX_FIELDS(type, rewardValue)
};

struct SettingData {
    struct oSettings {
        int nDailyBonus = 0;
        std::vector<std::string> aAvatar;
        std::vector<std::string> aMessage;
        std::vector<Rewards> rewardVideoAds;

        TAVOLUX_FIELDS(nDailyBonus, aAvatar, aMessage, rewardVideoAds)
    };

    // Unset is different from settings that are present but have a zero bonus and empty lists.
    // Check it before reading, since dereferencing an empty optional is undefined.
    std::optional<oSettings> oSetting;

    TAVOLUX_FIELDS(oSetting)
};

// A row of the leaderboard or of a friends list.
struct PlayerSummary {
    Id _id;
    std::string sName;
    Balance nToken = 0;
    std::string sProPic;

    TAVOLUX_FIELDS(_id, sName, nToken, sProPic)
};

// The three player lists share PlayerSummary but not their shape. The leaderboard is {"response":
// [...]}, game buddies are {"response": {"friends": [...]}} and Facebook friends are {"friends":
// [...]}, which is why they cannot share one record.
struct LeaderboardData {
    using L_Data = PlayerSummary;

    std::vector<L_Data> response;

    TAVOLUX_FIELDS(response)
};

struct GameBuddyFriensList {
    struct Friends {
        using L_Data = PlayerSummary;

        std::vector<L_Data> friends;

        TAVOLUX_FIELDS(friends)
    };

    Friends response;

    TAVOLUX_FIELDS(response)
};

struct FacebookFriensList {
    using Friends = PlayerSummary;

    std::vector<Friends> friends;

    TAVOLUX_FIELDS(friends)
};

struct InAppData {
    struct Store {
        Id _id;
        // The product's id in the purchase service.
        std::string sName;
        // Text in spite of its prefix, so it cannot be summed or compared as a number without
        // parsing.
        std::string nPrice;
        int nValue = 0;
        // The amount granted, as digits.
        std::string sDisplayValue;
        std::string eType;
        bool isActive = false;

        TAVOLUX_FIELDS(_id, sName, nPrice, nValue, sDisplayValue, eType, isActive)
    };

    std::vector<Store> data;

    TAVOLUX_FIELDS(data)
};

struct InventoryData : BaseClass {
    struct ProductData {
        Id _id;
        // How it unlocks.
        std::string eType;
        bool bLocked = false;
        // Owned, which is not the same as in use.
        bool bEquipped = false;
        // What unlocking takes: videos, a price or a level.
        int nEquipAmount = 0;
        int nAmountCollected = 0;
        std::string sTitle;
        std::string sMessage;
        std::string sSymbolicName;
        std::string s2dImageUrl;
        std::string s3dImageUrl;
        std::string eModelType;

        TAVOLUX_FIELDS(_id, eType, bLocked, bEquipped, nEquipAmount, nAmountCollected, sTitle, sMessage,
                       sSymbolicName, s2dImageUrl, s3dImageUrl, eModelType)
    };

    struct ResInventory {
        std::vector<ProductData> dices;
        std::vector<ProductData> frames;
        std::vector<ProductData> tokens;

        TAVOLUX_FIELDS(dices, frames, tokens)
    };

    ResInventory data;

    TAVOLUX_FIELDS(status, message, data)
};

struct RoomList : BaseClass {
    struct Data {
        Id _id;
        int nMaxPlayer = 0;
        int nTurnTime = 0;
        int nFee = 0;
        std::string eVariation;
        std::string eType;
        // In 64 bits, because a prize may exceed what the int fee beside it can hold.
        std::vector<std::int64_t> aWinningAmount;
        int nUndo = 0;
        int nUndoFee = 0;

        TAVOLUX_FIELDS(_id, nMaxPlayer, nTurnTime, nFee, eVariation, eType, aWinningAmount, nUndo, nUndoFee)
    };

    std::vector<Data> response;

    TAVOLUX_FIELDS(status, message, response)
};

struct WinnerData {
    struct Winner {
        Id iUserId;
        std::string sName;
        int nRank = 0;
        std::int64_t nTokenWon = 0;
        std::string sProPic;

        TAVOLUX_FIELDS(iUserId, sName, nRank, nTokenWon, sProPic)
    };

    // Inside a room this list sits one level deeper than it seems: GameRoom::Data has a record
    // that is also called aWinner, so the path is oData.aWinner.aWinner.
    std::vector<Winner> aWinner;
    Id _id;

    TAVOLUX_FIELDS(aWinner, _id)
};

struct GameRoom {
    struct aTokens {
        // The local position.
        int l = 0;
        int p = 0;

        TAVOLUX_FIELDS(l, p)
    };

    struct PlayerData {
        Id iUserId;
        // The element type is written as GameRoom::aTokens because the field takes the same name.
        // Unqualified, the name would mean the type at first and the field afterwards, which the
        // language does not allow within one class.
        std::vector<GameRoom::aTokens> aTokens;
        std::vector<int> aPublicPos;
        int nSeat = 0;
        std::string sName;
        std::string eState;
        bool bAutoMode = false;
        // Doubles in a row.
        int nRepeated = 0;
        // Undos used.
        int nUndo = 0;
        std::string sProPic;
        Balance nToken = 0;
        // Signed and not clamped, unlike the balances around it: -200 stays -200 here, whereas in
        // nToken it would become 0.
        std::int64_t nTokenWon = 0;
        Balance nDiamond = 0;
        int nPlayedGames = 0;
        int n2pGamesWon = 0;
        int n2pPlayedGames = 0;
        int n4pGamesWon = 0;
        int n4pPlayedGames = 0;
        InverntoryProductId oInverntory;

        TAVOLUX_FIELDS(iUserId, aTokens, aPublicPos, nSeat, sName, eState, bAutoMode, nRepeated, nUndo,
                       sProPic, nToken, nTokenWon, nDiamond, nPlayedGames, n2pGamesWon, n2pPlayedGames,
                       n4pGamesWon, n4pPlayedGames, oInverntory)
    };

    struct Data {
        Id _id;
        // The code that players type, which a server may send as a number.
        std::string sRoomId;
        Id iAdminId;
        int nMaxPlayer = 0;
        // In milliseconds.
        int nTurnTime = 0;
        // Wider than the fee in RoomList::Data and the 32-bit one that ReadFee returns, so copying
        // it into either narrows it.
        std::int64_t nFee = 0;
        bool reJoin = false;
        std::string eVariation;
        std::string eType;
        std::string eState;
        // Undos allowed to each player.
        int nUndo = 0;
        int nUndoFee = 0;
        std::vector<PlayerData> aPlayers;
        std::vector<int> aDices;
        std::vector<int> aUsedDices;
        std::vector<int> aBlockade;
        std::vector<std::int64_t> aWinningAmount;
        WinnerData aWinner;

        TAVOLUX_FIELDS(_id, sRoomId, iAdminId, nMaxPlayer, nTurnTime, nFee, reJoin, eVariation, eType, eState,
                       nUndo, nUndoFee, aPlayers, aDices, aUsedDices, aBlockade, aWinningAmount, aWinner)
    };

    Data oData;

    TAVOLUX_FIELDS(oData)
};

// The data of a push message.
struct FirebaseData {
    // Kept as text so that an unreadable fee does not spoil the whole record. ReadFee converts it
    // later, and only for a message that carries a room code.
    std::string nFee;
    // Empty in a friend's online notice.
    std::string sRoomCode;
    Id iUserId;
    std::string sName;
    std::string sProPic;

    TAVOLUX_FIELDS(nFee, sRoomCode, iUserId, sName, sProPic)
};

}  // namespace tavolux
