/*
 * Drives online matches against a scripted server: a room is entered, events are sent or answers
 * queued, game time is advanced, and then the board, the recorded requests, the screens and the
 * stored keys are checked. An answer is an array with the error first and the result second, and
 * is queued before the action that makes the request. Moves are shown over game time, so several
 * tests let a rejoin, a turn or a result arrive during a walk. Later tests stop the server or drop
 * its sockets, where i_roomid and leave_owed carry a room or an unheard leave to the next
 * connection.
 */
#include <functional>
#include <optional>

#include "driver/BoardChecker.h"
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/UiManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A key that is missing, or holds what no id can be.
const std::vector<std::optional<nlohmann::json>> kUnreadableIds = {
    std::nullopt, nullptr, -3.25, 5, "", nlohmann::json::array({"2"}), std::string(Id::kLongest + 1, '2')};

// An empty optional removes the key, while one that holds JSON null writes null, so the two cases
// stay distinct. Both branches are cast to void because the assignment and the erase have
// different types.
void SetId(nlohmann::json& object, std::string_view key, const std::optional<nlohmann::json>& id) {
    id ? void(object[key] = *id) : void(object.erase(key));
}

class OnlineMatch : public ScriptedMatchTest {
protected:
    // Sends only the turn; the dice come from RollOwn or from a later rollDice event.
    void GiveTurn(int seat) const { Send("resPlayerTurn", {{"iUserId", UserAt(seat)}, {"ttl", 15'000}}); }
    // The dice are queued before the tap, since the tap is what sends reqRollDice. The caller then
    // advances the game as far as it wants the roll shown.
    void RollOwn(int first, int second) const {
        Answer("reqRollDice", {nullptr, {{"aDices", {first, second}}}});
        game->Tap("Player_0/Dice");
        Flush();
    }
    // The count is an upper bound: an answer left over is not checked, as when two are queued but
    // the turn passes after one move.
    void AcceptMoves(int count) const {
        for (int move = 0; move < count; ++move) Answer("reqMakeMove", json::array({nullptr}));
    }
    // Five seconds of game time let queued walks finish before the board is compared, so whatever
    // must be seen in mid-walk has to be checked before this call.
    void ExpectAtRest(const TokenPositions& tokens) const {
        game->Advance(5);
        EXPECT_TRUE(Engine().isMoveComplate());
        EXPECT_EQ(Driver::Match().tokens, tokens);
        EXPECT_THAT(BrokenInvariants(), IsEmpty());
    }
    // By the back key and the question's Yes.
    void LeaveToTheMenu() {
        Back();
        Tap("AskForConfirmation_Panel/BG/Yes_Button");
        Until([&] { return Shown("MainMenu_Screen"); });
    }
};

// Three moves of seat 2 and a kick arrive before the game is advanced. Token 0 goes 1 + 4 = 5 and
// 5 + 4 = 9, taking seat 0's tokens on 39 and 43, and token 1 goes 20 + 20 = 40. Seat 1 is removed
// in between, so it has no entry in the final positions.
TEST_F(OnlineMatch, MovesThatPileUpAreEachAppliedOnceWithTheirCaptures) {
    // Seat 2's positions 5 and 9 are seat 0's 39 and 43.
    Enter(Room({{0, {39, 43, N, N}}, {1, {3, 3, N, N}}, {2, {1, 20, N, N}}}));
    SendMove(2, 0, 4);
    SendMove(2, 0, 4);
    Send("resKickOut", {{"iUserId", "1"}});
    SendMove(2, 1, 20);
    game->Advance(0.6);
    EXPECT_FALSE(Engine().isMoveComplate()) << "the last move walks";
    EXPECT_THAT(Driver::Match().tokens.at(0), ElementsAre(N, N, N, N)) << "the others are placed at once";
    ExpectAtRest({{0, {N, N, N, N}}, {2, {9, 40, N, N}}});
    // The list holds the values that the device may still play, so captures made by seat 2 must
    // add nothing to it.
    EXPECT_THAT(Engine().diceStoreInList, IsEmpty());
}

// Seat 0 walks 33 + 6 = 39, which is seat 2's 5, so its capture earns a reward while the turn is
// already passing to seat 2. The second six and the reward must both lapse with the turn: a single
// reqMakeMove goes out and the dice list ends empty.
TEST_F(OnlineMatch, AnOwnWalkNeitherLosesAQueuedMoveNorCarriesItsRewardIntoTheNextTurn) {
    Enter(Room({{0, {33, N, N, N}}, {2, {5, 10, N, N}}}, {{"iUserTurn", UserAt(0)}}));
    AcceptMoves(2);
    RollOwn(6, 6);
    game->Advance(0.8);
    // The walk is still being shown here, so the new turn and seat 2's move 10 + 3 = 13 have to
    // wait behind it without being lost.
    GiveTurn(2);
    SendMove(2, 1, 3);
    ExpectAtRest({{0, {39, N, N, N}}, {2, {N, 13, N, N}}});
    EXPECT_THAT(Requests("reqMakeMove"), ElementsAre(json{{"index", 0}, {"toMove", 6}, {"passTurn", false}}));
    EXPECT_THAT(Engine().diceStoreInList, IsEmpty());
}

// Seat 2 moves 1 + 20 = 21, which is seat 0's 55, so the token there is captured before the own
// dice count. The dice 2 + 3 = 5 then bring a token in at 0. Choosing on the board as it was
// before the capture would still have offered the token on 55.
TEST_F(OnlineMatch, OwnDiceWaitForTheMovesStillBeingShown) {
    Enter(Room({{0, {55, N, N, N}}, {2, {1, N, N, N}}}));
    SendMove(2, 0, 20);
    GiveTurn(0);
    AcceptMoves(1);
    RollOwn(2, 3);
    game->Advance(1.5);
    EXPECT_THAT(Requests("reqMakeMove"), IsEmpty());
    ExpectAtRest({{0, {0, N, N, N}}, {2, {21, N, N, N}}});
    // Entering uses both dice at once, and is sent as toMove 1 with passTurn true.
    EXPECT_THAT(Requests("reqMakeMove"), ElementsAre(json{{"index", 0}, {"toMove", 1}, {"passTurn", true}}));
}

// Seat 0's 34 is seat 2's 0, the square where its token enters. Of the two tokens standing there,
// one is captured and the other stays. The capture belongs to seat 2, so the device's own dice
// list must stay empty.
TEST_F(OnlineMatch, AnotherSeatsCaptureOnItsStartSquareGivesTheDeviceNoReward) {
    Enter(Room({{0, {34, 34, N, N}}, {2, {N, N, N, N}}}, {{"eVariation", "spanish"}}));
    SendMove(2, 0, 1, {{"removeElem", 5}});
    ExpectAtRest({{0, {34, N, N, N}}, {2, {0, N, N, N}}});
    EXPECT_THAT(Engine().diceStoreInList, IsEmpty());
}

// The server's room replaces the board while a move is pending. Seat 0's old wall on 20 has to go,
// and seat 2's pair on 3 is then the only wall, listed as 3 + 34 = 37 in seat 0's numbering.
TEST_F(OnlineMatch, ARejoinLeavesExactlyTheServersWallsAndCountsAPendingDoubleOnce) {
    Enter(Room({{0, {4, 9, 20, 20}}, {2, {N, N, N, N}}}));
    SendMove(2, 0, 1);
    json room =
        Room({{0, {9, 14, 20, 25}}, {2, {3, 3, N, N}}}, {{"iUserTurn", UserAt(0)}, {"aDices", {2, 2}}});
    // The server has already counted the pending double in nRepeated, so the turn counter must end
    // at 2; counting the dice again while rebuilding would give 3.
    room["oData"]["aPlayers"][0]["nRepeated"] = 2;
    Enter(room);
    ExpectAtRest({{0, {9, 14, 20, 25}}, {2, {3, 3, N, N}}});
    EXPECT_THAT(Driver::Match().walls, ElementsAre(37));
    EXPECT_EQ(Engine().GetTurnCounter(), 2);
    EXPECT_EQ(Driver::Match().waiting, Waiting::token);
}

TEST_F(OnlineMatch, ARejoinPutsEveryTokenOfThePlayersStillPlayingBackAtRest) {
    const TokenPositions tokens = {{0, {33, 10, N, N}}, {2, {5, N, N, N}}};
    // A token's place in the drawing order depends on its own z and on that of the node two levels
    // above it, so both are compared.
    const auto order = [](const TokenController& token) {
        return std::pair(token.root.GetNumber("z"), token.root.Parent().Parent().GetNumber("z"));
    };
    Enter(Room(tokens));
    // Taken right after the first join, before a walk or a choice can have changed the order, so
    // it serves as the reference for both seats.
    const auto atRest = order(Engine().GetTokenOnPlayer(2, 0));
    const auto expectAtRest = [&](std::string_view when) {
        for (const int seat : {0, 2}) {
            for (const TokenController& token : Engine().Seat(seat).myTokenList) {
                SCOPED_TRACE(testing::Message() << when << ", seat " << seat << ", token " << token.tokenId);
                EXPECT_EQ(order(token), atRest);
                EXPECT_FALSE(token.isEligibleToRoted);
                EXPECT_EQ(token.token_Sp.Child("DiceText").Text(), "");
                EXPECT_TRUE(token.token_Sp.Child("Icon_Plus").IsShown());
            }
        }
    };

    SendMove(2, 0, 20);
    game->Advance(0.5);
    // If the walk were already over, the rejoin would interrupt nothing and the check after it
    // would prove nothing.
    ASSERT_FALSE(Engine().isMoveComplate());
    Enter(Room(tokens));
    expectAtRest("after a walk");

    GiveTurn(0);
    RollOwn(6, 1);
    game->Advance(1);
    ASSERT_EQ(Driver::Match().waiting, Waiting::token);
    Enter(Room(tokens));
    expectAtRest("after a choice");
    ExpectAtRest(tokens);
}

TEST_F(OnlineMatch, NoMoveOvertakesARejoin) {
    const TokenPositions tokens = {{0, {4, N, N, N}}, {2, {N, N, N, N}}};
    Enter(Room(tokens));
    Answer("reqJoinRoom", {nullptr, Room(tokens)});
    MultiPlayerManager::instance->Rejoin();
    // The room has been asked for but its answer is not handled yet. A move played now would rest
    // on a board that is about to be replaced, so it must not be sent.
    Engine().PlayValue(0, 0, 3);
    EXPECT_THAT(Requests("reqMakeMove"), IsEmpty());
    ExpectAtRest(tokens);
}

// The board and the turn are judged apart: an unknown player, a die showing 9 or a single die
// spoils only the turn. The tokens are still placed, and the match waits for nothing until a valid
// resPlayerTurn arrives.
TEST_F(OnlineMatch, ARejoinWithASenselessTurnRebuildsTheBoardAndWaits) {
    const TokenPositions tokens = {{0, {4, 9, N, N}}, {2, {1, N, N, N}}};
    for (const json& turn :
         {json{{"iUserTurn", "stranger"}}, json{{"iUserTurn", UserAt(0)}, {"aDices", {9, 1}}},
          json{{"iUserTurn", UserAt(0)}, {"aDices", {1}}}}) {
        Enter(Room(tokens, turn));
        ExpectAtRest(tokens);
        EXPECT_EQ(Driver::Match().waiting, Waiting::nothing) << turn;
    }
    GiveTurn(0);
    EXPECT_EQ(Driver::Match().waiting, Waiting::roll);
}

// Seat 2's token stands on 69 and the track ends at 71, so a step of 1 is possible but 6 would
// reach 75. The other faults include an index beyond the four tokens, a negative step and a step
// of 5 for a token that has not entered. Each fault must lead to exactly one new join.
TEST_F(OnlineMatch, AnImpossibleMoveChangesNothingAndRejoins) {
    const TokenPositions tokens = {{0, {4, N, N, N}}, {2, {69, N, N, N}}};
    Enter(Room(tokens));
    const std::vector<json> faults = {{{"tokenIndex", 4}}, {{"tokenIndex", nullptr}},
                                      {{"toMove", -1}},    {{"toMove", 6}},
                                      {{"removeElem", 7}}, {{"tokenIndex", 1}, {"toMove", 5}}};
    for (const json& fault : faults) {
        const auto joins = Requests("reqJoinRoom").size();
        Answer("reqJoinRoom", {nullptr, Room(tokens)});
        SendMove(2, 0, 1, fault);
        EXPECT_EQ(Requests("reqJoinRoom").size(), joins + 1) << fault;
    }
    // Seat 3 is not in this room, so its move must leave the board alone as well.
    SendMove(3, 0, 1);
    ExpectAtRest(tokens);
    EXPECT_FALSE(Shown("Progressbar_Panel"));
}

TEST_F(OnlineMatch, EventsOutsideARoomAndAnswersWithoutOneLeaveTheMenuUsable) {
    for (const auto* event : {"resUserJoined", "resInitializeGame", "resAdmin", "resPlayerTurn", "rollDice",
                              "resMoveToken", "resAutoMode", "resKickOut", "resPunishment",
                              "resDeclareWinner", "resDeclareResult", "resGameState", "resEliminate"}) {
        Send(event, {{"iUserId", UserAt(0)}});
    }
    EXPECT_THAT(Stack(), IsEmpty());

    json overspent = Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}}, {{"nUndo", 3}});
    // 3 minus the smallest int is 2147483651, which is above the largest int, 2147483647, so a
    // room with such a count has to be refused before anything is reckoned from it.
    overspent["oData"]["aPlayers"][0]["nUndo"] = std::numeric_limits<int>::min();
    for (const json& room : {json(), json::object(), Room({{1, {N, N, N, N}}, {2, {N, N, N, N}}}),
                             Room({{0, {N, N, N, N}}, {7, {N, N, N, N}}}), overspent}) {
        Enter(room);
        game->Advance(0.2);
        // Closing the message shows that the refusal was reported, and clears the menu for the
        // next room.
        Tap("Message_Panel/BG/Close_Button");
        EXPECT_TRUE(Shown("MainMenu_Screen") && !Shown("Progressbar_Panel")) << room;
        EXPECT_FALSE(PreferenceStore::HasKey("i_roomid"));
    }
}

TEST_F(OnlineMatch, AJoinAnswerWithoutThePlayerIsRefusedLikeAnyRoomThatCannotBe) {
    Enter(Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}}));
    Answer("reqJoinRoom", {nullptr, Room({{1, {N, N, N, N}}, {2, {N, N, N, N}}},
                                         {{"eState", "waiting"}, {"reJoin", false}})});
    MultiPlayerManager::instance->Rejoin();
    Flush();
    const auto& room = MultiPlayerManager::instance->gameRoomDataObject;
    // Either outcome is accepted: the room is dropped, or the one that is kept still contains the
    // own player. Only a room in which OwnRoomPlayer finds nobody is ruled out.
    EXPECT_TRUE(!room || MultiPlayerManager::instance->OwnRoomPlayer() != nullptr);
    // No expectation follows; getting through an event about a player whom the answered room
    // lacked is itself the check.
    Send("resDeclareWinner", {{"iWinnerId", UserAt(0)}, {"nTokenWon", "200"}});
}

TEST_F(OnlineMatch, ARoomWithAPlayerWhoseIdCannotBeReadIsRefused) {
    // The state decides which view a room opens, the matchmaking panel for waiting and the board
    // for playing, so the refusal is checked on both paths.
    for (const char* state : {"waiting", "playing"}) {
        for (const auto& id : kUnreadableIds) {
            SCOPED_TRACE(std::string(state) + ' ' + (id ? id->dump() : "missing"));
            json room = Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}}, {{"eState", state}});
            SetId(room["oData"]["aPlayers"][1], "iUserId", id);
            Enter(room);
            EXPECT_FALSE(MultiPlayerManager::instance->gameRoomDataObject);
            EXPECT_FALSE(PreferenceStore::HasKey("i_roomid"));
            EXPECT_TRUE(Shown("MainMenu_Screen") && !Shown("GamePlay_Screen") && !Shown("MatchMaking_Panel"));
        }
    }
}

// As if such a player had got into the room: no event finds him by an id that cannot be read either.
TEST_F(OnlineMatch, AnEventWhoseIdCannotBeReadActsForNobody) {
    const struct {
        const char* event;
        const char* key;
        json data;
        // Whose turn it is when the event comes.
        int turn;
        // Tells whether the event was applied to seat 2. It has to be false when the case begins,
        // which is why resPlayerTurn starts with seat 0 in turn.
        std::function<bool()> actedForSeat2;
    } events[] = {
        {"resKickOut", "iUserId", json::object(), 2, [] { return Engine().Seat(2).isLeft; }},
        {"resPlayerTurn", "iUserId", {{"ttl", 15'000}}, 0, [] { return Driver::Match().turn == 2; }},
        {"rollDice",
         "iUserId",
         {{"aDices", {6, 4}}},
         2,
         [] { return Engine().Seat(2).Dice().FIRST_DICE == 6; }},
        {"resMoveToken",
         "iUserId",
         {{"tokenIndex", 0}, {"toMove", 3}, {"removeElem", 3}},
         2,
         [] { return Driver::Match().tokens.at(2)[0] != 1; }},
        {"resDeclareWinner", "iWinnerId", {{"nTokenWon", "200"}}, 2, [] { return Engine().Seat(2).isWin; }},
    };
    for (const auto& each : events) {
        for (const auto& id : kUnreadableIds) {
            SCOPED_TRACE(std::string(each.event) + ' ' + (id ? id->dump() : "missing"));
            // A rejoin over a match shown keeps its seats, so each case begins a match afresh.
            UiManager::instance->LeaveGamePlay();
            Enter(Room({{0, {4, N, N, N}}, {2, {1, N, N, N}}}, {{"iUserTurn", UserAt(each.turn)}}));
            // The room lists seats 0 and 2, so index 1 is seat 2's player. His id is cleared only
            // after the join, because a room that arrived like this would be refused.
            MultiPlayerManager::instance->gameRoomDataObject->oData.aPlayers.at(1).iUserId.clear();
            json data = each.data;
            SetId(data, each.key, id);
            Send(each.event, data);
            game->Advance(3);
            EXPECT_FALSE(each.actedForSeat2());
            EXPECT_TRUE(Shown("GamePlay_Screen"));
        }
    }
}

// The answer to reqStartGame is a success that carries nothing, and no resInitializeGame follows.
// The overlay must go without waiting for the match to begin, or it would cover the matchmaking
// panel for good.
TEST_F(OnlineMatch, AStartThatTheServerAcceptsButNeverBeginsLeavesNoOverlay) {
    Enter(Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}}, {{"eState", "waiting"}, {"eType", "private"}}));
    ASSERT_TRUE(Shown("MatchMaking_Panel"));
    Answer("reqStartGame", {nullptr, json::object()});
    Settle();
    MultiPlayerManager::instance->RequestPrivateRoomGameStart();
    Flush();
    game->Advance(1);
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    EXPECT_TRUE(Shown("MatchMaking_Panel"));
}

TEST_F(OnlineMatch, ThePlayerTakesHisSeatBackInTheMiddleOfAnAutomaticTurn) {
    Enter(Room({{0, {33, 10, N, N}}, {2, {5, N, N, N}}}, {{"iUserTurn", UserAt(0)}}));
    Send("resAutoMode", json::object());
    Send("rollDice", {{"iUserId", UserAt(0)}, {"aDices", {6, 1}}, {"bIsAuto", true}});
    SendMove(0, 0, 6, {{"bIsAuto", true}});
    // The automatic move 33 + 6 = 39 captured seat 2's token on 5, and this answer already
    // contains the reward: 6 is used, 20 and 1 are left. Adding the local reward on top would put
    // a second 20 into the list.
    Answer("reqChangeMode", {nullptr, {{"aDices", {20, 1}}, {"aUsedDices", {6}}}});
    game->Tap("Player_0/Profile/Auto_Button");
    Flush();
    ExpectAtRest({{0, {39, 10, N, N}}, {2, {N, N, N, N}}});
    EXPECT_THAT(Engine().diceStoreInList, ElementsAre(20, 1)) << "the capture is rewarded once";
    EXPECT_EQ(Driver::Match().waiting, Waiting::token);
    EXPECT_FALSE(Shown("Auto_Button"));
}

// The move 65 + 6 = 71 brings seat 2's last token home, and the result arrives right behind it.
// The prize of 5,000,000,000 is above the unsigned 32-bit limit of 4,294,967,295 and is shown in
// millions.
TEST_F(OnlineMatch, TheResultShowsPrizesBeyond32BitsAndTheLastMove) {
    Enter(Room({{0, {4, N, N, N}}, {2, {71, 71, 71, 65}}}));
    SendMove(2, 3, 6);
    Send("resDeclareResult",
         {{"aWinner", {{{"iUserId", "2"}, {"sName", "Ana María"}, {"nTokenWon", 5'000'000'000}}}}});
    EXPECT_TRUE(Engine().Seat(2).isWin);
    EXPECT_EQ(Text("TMP_NewWinner_Popup_CoinText"), "5000M");
    EXPECT_FALSE(PreferenceStore::HasKey("i_roomid"));
}

TEST_F(OnlineMatch, APrizeWonJustBeforeTheRejoinReachesTheMenu) {
    // The balance changes on the server after the login, so 777 can reach the menu only if the
    // finished room makes the game read the profile again.
    server.Post("/test/profile", {{"nToken", 777}});
    Enter(Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}, {{"eState", "finished"}}));
    Settle();
    EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), "777");
    EXPECT_FALSE(Shown("Message_Panel"));
}

TEST_F(OnlineMatch, ARoomThatGoesNoFurtherLeavesAMatchBegunOfflineMeanwhileAsItWas) {
    Tap("Computer_Button");
    Tap("Computer_Panel/BG/Start_Button");
    Until([this] { return Shown("GamePlay_Screen"); });
    Engine().SetTokenOnPosition(0, 0, 10);
    Engine().SetTokenOnPosition(0, 1, 20);
    Driver::FixDice(6, 2);
    game->Tap("Player_0/Dice");
    game->Advance(2);
    // The tokens on 10 and 20 can both use the dice, so two are offered. Picking the first leaves
    // the match waiting for a die, the state that the late answers must not disturb.
    ASSERT_EQ(Driver::Match().choices.size(), 2);
    game->Tap(Driver::Match().choices.front().node);
    game->Advance(0.5);
    // The open panels belong to the picture, so a panel that a late answer opens or closes shows
    // up as a difference, just like a changed token or choice.
    const auto picture = [] {
        const MatchState match = Driver::Match();
        std::vector<std::vector<int>> choices;
        for (const Choice& choice : match.choices) choices.push_back(choice.values);
        return std::tuple(match.turn, match.tokens, match.waiting, choices, Driver::Stack());
    };
    // The player looks at the rules before he picks a die.
    Tap("Game_Play_Canvas/UpperPanel/Menu_Button");
    Tap("BG/Rules_Button");
    const auto before = picture();
    ASSERT_EQ(std::get<Waiting>(before), Waiting::die);
    ASSERT_THAT(Driver::Stack(), ElementsAre("Rules_Panel"));

    // A room that has finished may have paid a prize.
    server.Post("/test/profile", {{"nToken", 777}});
    const json endings[] = {{{"oData", {{"reJoin", true}, {"eState", "not found"}}}},
                            Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}, {{"eState", "finished"}}),
                            Room({{1, {4, N, N, N}}, {2, {N, N, N, N}}})};
    for (const json& ending : endings) {
        SCOPED_TRACE(ending.dump());
        // The socket gets through late, and rejoins the room that was stored before the match began.
        PreferenceStore::SetString("i_roomid", "room");
        Answer("reqJoinRoom", {nullptr, ending});
        server.Post("/test/drop-sockets");
        // The loss has to be seen first: right after the drop the old connection may still count
        // as connected, and the next wait would then pass at once.
        Until([] { return !MultiPlayerManager::instance->IsSocketConnected(); });
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        Flush();
        Settle();
        EXPECT_EQ(picture(), before);
        EXPECT_FALSE(PreferenceStore::HasKey("i_roomid"));
    }
    EXPECT_EQ(CurrentUser().nToken, 777);

    // An error of the server's own says nothing of the room, which waits for the next connection.
    PreferenceStore::SetString("i_roomid", "room");
    Answer("reqJoinRoom", {{{"message", "A passing fault"}}, nullptr});
    server.Post("/test/drop-sockets");
    Until([] { return !MultiPlayerManager::instance->IsSocketConnected(); });
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    Flush();
    // Counted after this connection's own join, so the five seconds that follow show that an error
    // brings no further try while the socket stays connected.
    const auto joins = Requests("reqJoinRoom").size();
    game->Advance(5);
    Settle();
    EXPECT_EQ(Requests("reqJoinRoom").size(), joins);
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(Shown("PNL_CoustomToast"));
    EXPECT_EQ(PreferenceStore::GetString("i_roomid"), "room");
    Back();
    const MatchState match = Driver::Match();
    // A choice can hold several values, so the one with exactly 6 is looked for. It takes token 0
    // from 10 to 16, which shows that the interrupted turn can still be played.
    const auto six = std::ranges::find(match.choices, std::vector{6}, &Choice::values);
    ASSERT_NE(six, match.choices.end());
    game->Tap(six->node);
    game->Advance(2);
    EXPECT_EQ(Driver::Match().tokens.at(0)[0], 16);
}

// Both read the balances again, for a prize that the server may have paid meanwhile.
TEST_F(OnlineMatch, AProfileReadDuringAMatchBegunOfflineChangesOnlyTheBalances) {
    constexpr auto kProfile = "/api/profile/";
    Tap("Computer_Button");
    Tap("Computer_Panel/BG/Start_Button");
    Until([this] { return Shown("GamePlay_Screen"); });
    Tap("Game_Play_Canvas/UpperPanel/Menu_Button");
    Tap("BG/Settings_Button");
    const auto picture = [] {
        const MatchState match = Driver::Match();
        return std::tuple(match.turn, match.tokens, match.waiting, Driver::Stack());
    };
    const auto before = picture();
    ASSERT_THAT(Driver::Stack(), ElementsAre("Setting_Panel"));
    // The login fan-out would open the login change for this one.
    PreferenceStore::SetString("pref_login_logout", "FB");

    const struct {
        const char* path;
        std::function<void()> stage;
        // The amounts differ between the two rounds, so the second cannot pass on the balance left
        // by the first.
        int coins;
        const char* shown;
    } paths[] = {
        {"a stale rejoin answered finished",
         [this] {
             PreferenceStore::SetString("i_roomid", "room");
             Answer("reqJoinRoom",
                    {nullptr, Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}, {{"eState", "finished"}})});
         },
         777, "777"},
        {"an owed leave answered", [] { PreferenceStore::SetString("leave_owed", CurrentUser()._id); }, 8'000,
         "8k"},
    };
    for (const auto& [path, stage, coins, shown] : paths) {
        SCOPED_TRACE(path);
        stage();
        server.Post("/test/profile", {{"nToken", coins}});
        const auto reads = server.Requests("GET", kProfile).size();
        // Holding the read keeps the request open, so the missing overlay is checked while the
        // game is really waiting. The count taken before it keeps earlier reads from satisfying
        // the wait below.
        server.Hold("GET", kProfile);
        server.Post("/test/drop-sockets");
        Until([] { return !MultiPlayerManager::instance->IsSocketConnected(); });
        Until([this, reads] { return server.Requests("GET", kProfile).size() > reads; });
        EXPECT_FALSE(Shown("Progressbar_Panel"));
        server.Release();
        Settle();
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(CurrentUser().nToken, coins);
        EXPECT_EQ(Text("TMP_GamePlay_Upper_Coin"), shown);
        EXPECT_FALSE(PreferenceStore::HasKey("i_roomid"));
        EXPECT_FALSE(PreferenceStore::HasKey("leave_owed"));
    }
}

// The server is not started again here, so the way back to the menu cannot depend on an answer to
// the leave.
TEST_F(OnlineMatch, ItCanBeLeftWhileTheServerIsGone) {
    Enter(Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}));
    server.Kill();
    LeaveToTheMenu();
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    EXPECT_EQ(UiManager::instance->myGameMode, GameMode::menu);
}

// A leave made while the server is stopped must be kept, and sent without the player's help once
// the socket connects. The profile changes after the restart, so 777 in the menu proves a fresh
// read.
TEST_F(OnlineMatch, ALeaveThatNeverArrivedIsSentOnTheNextConnectionAndTheBalanceIsReadAgain) {
    Enter(Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}));
    server.Stop();
    LeaveToTheMenu();

    // Meanwhile the server has played the seat on, and it won.
    server.Start();
    server.Post("/test/profile", {{"nToken", 777}});
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    EXPECT_THAT(Requests("reqLeave"), testing::SizeIs(1));
    Settle();
    EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), "777");

    // Once it has arrived, it is not sent again.
    server.Post("/test/drop-sockets");
    Until([] { return !MultiPlayerManager::instance->IsSocketConnected(); });
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    Settle();
    EXPECT_THAT(Requests("reqLeave"), testing::SizeIs(1));
}

// Until the server answers it, a room is stored or the player logs out.
TEST_F(OnlineMatch, ALeaveThatNeverArrivedIsStillOwedAfterARelaunch) {
    const auto leaveUnheardAndQuit = [this] {
        Enter(Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}));
        server.Stop();
        LeaveToTheMenu();
        // The game is destroyed before the server starts, so the running game cannot deliver the
        // leave itself and only what was stored can carry it over.
        game.reset();
        server.Start();
    };
    const auto relaunch = [this] {
        Restart();
        SkipSplash();
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        Settle();
    };
    const auto leaves = [this] { return Requests("reqLeave").size(); };

    // Meanwhile the server has played the seat on, and it has won since the launch read the balance.
    leaveUnheardAndQuit();
    // The held token refresh stops the launch half-way, which leaves time to change the profile
    // before the socket connects.
    server.Hold("GET", "/api/auth/token/refresh");
    Restart();
    SkipSplash();
    Until([this] { return !server.Requests("GET", "/api/auth/token/refresh").empty(); });
    server.Post("/test/profile", {{"nToken", 777}});
    server.Release();
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    EXPECT_EQ(leaves(), 1);
    Settle();
    EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), "777");
    relaunch();
    EXPECT_EQ(leaves(), 1) << "an answered leave is not owed";

    // A room stored since means that the server has let the player go.
    leaveUnheardAndQuit();
    Preset("i_roomid", "room");
    Answer("reqJoinRoom", {nullptr, {{"oData", {{"reJoin", true}, {"eState", "not found"}}}}});
    relaunch();
    EXPECT_THAT(Requests("reqJoinRoom"), testing::SizeIs(1));
    // The launch before this one found the stored room gone. This second launch shows that, with
    // no room left to rejoin, the older leave does not come back.
    relaunch();
    EXPECT_EQ(leaves(), 0);

    // The login ends at the launch, and the same player signs in again.
    leaveUnheardAndQuit();
    // Losing the login drops the owed leave, even though the same player signs in again
    // afterwards.
    server.RevokeTokens();
    SignIn();
    relaunch();
    EXPECT_EQ(leaves(), 0);
}

}  // namespace
}  // namespace tavolux
