/*
 * Pins down how forgiving Json and FromJson are: a missing, mistyped or unreadable value turns
 * into an empty one instead of raising an error.
 */
#include <gmock/gmock.h>

#include "game/account/ClassModel.h"
#include "platform/Json.h"

namespace tavolux {
namespace {

TEST(Json, ReadsWhatIsMissingOrMistypedAsEmpty) {
    const Json json = Json::Parse(
        R"({"n": 7, "digits": "12", "word": "x1", "list": [1], "huge": 1e300, "big": 18446744073709551615})");
    EXPECT_EQ(json["n"].Text(), "7");
    EXPECT_EQ(json["digits"].Int(), 12);
    EXPECT_EQ(json["word"].Int(), 0);
    EXPECT_EQ(json["list"].Text(), "");
    // Numbers too large for the type stop at its maximum; the second one is 2^64 - 1.
    EXPECT_EQ(json["huge"].Int(), INT_MAX);
    EXPECT_EQ(json["big"].Long(), INT64_MAX);
    // A key in the wrong case, a key inside a number, indexes outside a list and an index into an
    // object all give null.
    for (const Json& nothing : {json["N"], json["n"]["deeper"], json["list"][1], json["list"][-1], json[0]}) {
        EXPECT_TRUE(nothing.IsNull());
    }
}

TEST(Json, SurvivesBrokenAndHostileTexts) {
    constexpr std::size_t kDepth = 200'000;
    // The last text is balanced, but 200,000 levels could exhaust the stack of a recursive parser.
    for (const std::string& text : {std::string(R"({"a": [1,)"), std::string("<html>"),
                                    std::string(kDepth, '[') + std::string(kDepth, ']')}) {
        EXPECT_TRUE(Json::Parse(text).IsNull());
    }
    EXPECT_EQ(Json::Object({{"text", "\xff"}}).Dump(), "{\"text\":\"\xef\xbf\xbd\"}");
}

TEST(Records, AreFilledByFieldName) {
    const auto room =
        FromJson<GameRoom>(Json::Parse(R"({"oData": {"nFee": 5000000000, "aWinningAmount": [9000000000],
        "ID": "x", "eState": {}, "aPlayers": [{"nSeat": 2, "aTokens": [{"l": -1}, {"l": 71}]}, "junk"]}})"));
    EXPECT_EQ(room.oData.nFee, 5'000'000'000);
    EXPECT_THAT(room.oData.aWinningAmount, testing::ElementsAre(9'000'000'000));
    // "ID" does not fill _id, and an object does not fill a string. The "junk" player still takes
    // its place in the list.
    EXPECT_EQ(room.oData._id + room.oData.eState, "");
    ASSERT_EQ(room.oData.aPlayers.size(), 2);
    EXPECT_EQ(room.oData.aPlayers[0].nSeat, 2);
    EXPECT_EQ(room.oData.aPlayers[0].aTokens.at(1).l, 71);
    EXPECT_FALSE(FromJson<SettingData>(Json::Parse(R"({"oSetting": 1})")).oSetting);
}

}  // namespace
}  // namespace tavolux
