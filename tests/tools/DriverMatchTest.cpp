/*
 * Plays a match purely through the driver's JSON requests, then checks that the board checker
 * reports boards that were spoiled on purpose. Each request passes as text through `Answer`, so a
 * script that sees nothing but the answers could do the same. Both tests place tokens with
 * `Arrange`, so no earlier play decides the position.
 */
#include <nlohmann/json.hpp>

#include "driver/BoardChecker.h"
#include "driver/Protocol.h"
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

class DriverMatch : public MatchTest {
protected:
    Json Ask(const Json& request) const { return Json::parse(Answer(*game, request.dump())); }
    Json Describe() const { return Ask({{"do", "match"}}); }

    // Taps the first choice by its path, and answers what the match is waiting for afterwards.
    Json TapFirstChoice() const {
        // The path is read from a fresh description, because the choices change after every tap.
        EXPECT_EQ(Ask({{"do", "tap"}, {"path", Describe()["choices"][0]["path"]}})["ok"], true);
        Settle();
        Json match = Describe();
        // The paths are dropped so that the expected answers below can be compared whole.
        for (Json& choice : match["choices"]) choice.erase("path");
        return match;
    }
};

TEST_F(DriverMatch, AScriptCanPlayFromTheAnswersAlone) {
    EXPECT_EQ(Describe(), R"({"ok":true, "turn":null, "tokens":{}, "walls":[], "ranking":[], "over":false,
                              "idle":true, "canUndo":false, "waiting":null, "choices":[]})"_json);

    Arrange({.seats = 2}, {{0, {40, 66, N, N}}, {2, {9, 9, 40, 40}}});
    EXPECT_EQ(Describe()["waiting"], "roll");
    Ask({{"do", "dice"}, {"values", {2, 1}}});
    // Only seat 2 has tokens in pairs, on 9 and on 40, and these are the walls 43 and 6: a wall is
    // not numbered as its seat counts.
    EXPECT_EQ(TapFirstChoice(), R"({"ok":true, "turn":0, "tokens":{"0":[40,66,-1,-1], "2":[9,9,40,40]},
        "walls":[6,43], "ranking":[], "over":false, "idle":true, "canUndo":false, "waiting":"token",
        "choices":[{"token":0, "values":[2,1]}, {"token":1, "values":[2,1]}]})"_json);

    const Json popup = TapFirstChoice();
    EXPECT_EQ(popup["waiting"], "die");
    EXPECT_EQ(popup["choices"], R"([{"value":2}, {"value":1}])"_json);
    // The first choice is the 2, which takes token 0 from 40 to 42. The 1 left over takes token 1
    // from 66 to 67 without another tap.
    EXPECT_EQ(TapFirstChoice()["tokens"]["0"], R"([42,67,-1,-1])"_json);
}

TEST_F(DriverMatch, TheCheckerNoticesABoardOutOfOrder) {
    // Each case spoils one thing, such as a third token of seat 0 on 9, where two already stand.
    const std::pair<const char*, void (*)()> cases[] = {
        {"The walls are", [] { Engine().blockagePositionList.push_back(9); }},
        {"walls of seat 0", [] { Engine().Seat(0).myBlockedPosition.clear(); }},
        {"stacks", [] { Engine().NotBolckagePositionList.clear(); }},
        {"markers", [] { Engine().tilesWallHighLighter.Child(9).Hide(); }},
        {"more than two", [] { Engine().SetTokenOnPosition(0, 3, 9); }},
        {"two colours", [] { Engine().SetTokenOnPosition(2, 0, On(2, 20)); }},
        {"not drawn",
         [] {
             // Moves only what is drawn; the token's position in the rules stays as it was.
             Engine().Seat(0).Token(3).root.Translate({0.1, 0});
         }},
    };
    for (const auto& [complaint, spoil] : cases) {
        // Arranged anew for each case, so that the damage does not add up.
        Arrange({}, {{0, {9, 9, 20, N}}, {1, {66, 66, N, N}}});
        spoil();
        EXPECT_THAT(BrokenInvariants(), Contains(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tavolux
