#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Owner.h"
#include "game/match/DiceOption.h"
#include "game/match/PlayerController.h"

namespace tavolux {

// A token that can move, and the values it can move by, each once.
struct MovebleToken {
    int id = 0;
    std::vector<int> MovebleDiceList;
};

// A token that completed a wall on another seat's start square, and is captured first when that seat enters.
struct StoreShanishModeToken {
    int pid = 0;
    int tid = 0;

    friend bool operator==(StoreShanishModeToken, StoreShanishModeToken) = default;
};

// An online move that waits to be shown.
struct TokenMoveDataStore {
    int playerId = 0;
    int tokenId = 0;
    int toMove = 0;
};

// The running match: its state, its turns and the rules of both variants. One source file per topic.
// A player id is a board seat; seat 0 is the device's player.
class GamePlayManager : public Manager<GamePlayManager> {
public:
    using MovebleTokens = std::vector<MovebleToken>;

    GamePlayManager();

    // --- State ---
    PlayerController& Seat(int playerId) { return allPlayer.at(playerId); }
    const PlayerController& Seat(int playerId) const { return allPlayer.at(playerId); }
    // Null for a seat that takes no part in the match.
    PlayerController* GetPlayerPlayPlayerOnBoardList(int playerId) const;
    TokenController& GetTokenOnPlayer(int playerId, int tokenId) { return Seat(playerId).Token(tokenId); }
    // In seating order, then by token id.
    std::vector<TokenController*> TokensOn(int square) const;
    void GameReset();
    void RemovePlayer(int playerId);
    void TakeTokensOffBoard(PlayerController& seat);
    static bool IsOnline();

    const Node objBoardParent;
    // Child k marks a wall on square k.
    const Node tilesWallHighLighter = objBoardParent.Child("Tiles");
    std::array<PlayerController, kSeatCount> allPlayer;
    // In seating order.
    std::vector<PlayerController*> playPlayerOnBoard;
    // Still to be played in this turn; a reward move comes first.
    std::vector<int> diceStoreInList;
    // The track squares that hold a wall, and the home-column squares that hold several tokens.
    std::vector<int> blockagePositionList;
    std::vector<int> NotBolckagePositionList;
    // The ranking so far.
    std::vector<int> winnerPlayerIndex;
    // Decides the next roll offline; online it goes with the request, for a test server to honour.
    std::optional<Roll> fixedRoll;

    // --- Turns ---
    // Ends this seat's turn, and repeats it or begins the next. `kNone` begins the match.
    // Online, where the server decides, it begins this seat's turn.
    void TurnManager(int playerId, bool isSoundPlay);
    void SetTurnCounter(int count);
    int GetTurnCounter() const { return turnCounter; }

    // --- Turn indicators. All but the dimming leave alone a seat that has left. ---
    void TurnArrowTrue(int playerId);
    void TurnArrowFalse() const;
    void DiceColliderTrue(int playerId) const;
    void DiceColliderFalse(int playerId) const { Seat(playerId).DiceColliderTrueFalse(false); }
    void DiceTrueAndAlphIncrease(int playerId);
    void DiceAndColliderFalse(int playerId);
    void DiceFalseAllPlayer();
    void DiceTrueForAutoPlayer(int playerId);
    void LodingAutoButtonAnimation(bool show);
    void DiceAlphLow(int playerId, int value) { Seat(playerId).Dice().DecreaseAlphaOfUsedDice(value); }
    void DiceAlphHigh(int playerId) { Seat(playerId).Dice().IncreaseAlphaOfUsedDice(); }

    // --- From dice to a move ---
    void AddSingleDiceInDiceList(int value) { diceStoreInList.push_back(value); }
    void AddAllTwoDiceInDiceList(int first, int second);
    void CheckSameDiceOrTurnRepeat(int diceOne, int diceTwo);
    void CheckDicForPerformTurn(int playerId);
    // Plays the token, or asks which die when it can use either.
    void PerformMyTurnWithOptionPanel(int tokenId, int myPlayerId, std::vector<int> diceList);
    void PlayValue(int playerId, int tokenId, int value);
    void DisableChoiceDicePanel() { choiceDiceInMove.Close(); }
    // Takes the chips, rings and tap areas off the seat's tokens.
    void TokenAnimChipRotationDisable(int playerId);
    void CleanTextOnToken(int playerId) const;
    // The nearest playable token within a finger's reach of the last press, if any.
    TokenController* MarkedTokenUnderPointer() const;

    DiceOption choiceDiceInMove{objBoardParent.Child("CanvasWorldSpace/DiceOption")};

    // --- Legality. These only read; positions are local, squares global. ---
    bool IsCheckAnyBonusAdd() const;
    struct Five {
        bool bringsTokenOut = false;
        bool takesBothDice = false;
    };
    Five IsFiveInDice() const;
    bool IsAllTokenOutOfNest(int playerId) const;
    int GetTokenAtNest(int playerId) const;
    bool IsWallPresent(int from, int to, int playerId) const;
    bool IsWallInPossition(int square, int playerId) const;
    bool IsOppnentPlayerInSafePosition(int position, int playerId) const;
    bool IsSamePostionTwoToken(int position, int playerId) const;

    // --- The walk ---
    // A move decided on this device; online, the server is told of it.
    void FindTokenReachPosition(int playerIndex, int tokenId, int value, bool animate);
    // The token stays where it is drawn, though its recorded position is already the target.
    void StopTokenMoveCoroutain();
    // Puts a token there at once: walls follow, but nothing is captured or rewarded.
    void SetTokenOnPosition(int playerId, int tokenId, int endLocalPosition);

    // --- Online replay. What the server reports changes the board in order, one change at a time. ---
    using BoardChange = std::variant<TokenMoveDataStore, std::function<void()>>;
    void Enqueue(BoardChange change);
    // The walk and the queue of moves to show are done.
    bool isMoveComplate() const { return walker == nullptr && tokenMovesStoreQueue.empty(); }
    // Applies the running walk and everything that waits, without animation.
    void CatchUp();
    // The device's player loses his marks and popup, and his running walk leads to nothing further.
    void WithdrawOwnChoice();

    std::deque<BoardChange> tokenMovesStoreQueue;

    // --- Outcomes ---
    // The penalty for a third double in a row.
    void SkipTurnAndHigherTokenPutHome(int playerId);
    int GetHigherToken(int playerId) const;

    // --- The computer. Each answers an index into `tokens`, or `kNone`. ---
    int OpponentTokenKillOrNot(int playerId, const MovebleTokens& tokens) const;
    int ComputerCreateWall(int playerId, const MovebleTokens& tokens) const;
    static int TokenSafePositon(int playerId, const MovebleTokens& tokens);
    int GetAdvanceToken(int playerId, const MovebleTokens& tokens) const;
    // The value, when a token of another seat stands on the square; else `kNone`.
    int CheckMovebleDiceToKillOpponentToken(int playerId, int square, int value) const;

private:
    // --- State ---
    static bool IsSpanish();
    static bool IsComputer(int playerId);
    // The seat's colour and a localized text, in the board's centre.
    void Announce(int playerId, std::string_view key) const;
    // A removal has left one player, whose turn it is or will be.
    void EndWithTheLastPlayer();

    // --- Turns ---
    int NextSeat(int playerId) const;
    int CountUnfinishedSeats() const;
    void RankWinners();
    void PassTurn(int playerId);
    Routine CheckGameOver(int playerId);
    Routine BotTurn(int playerId);
    void IsRemovePlayerProfilePictureListener() const;

    bool isTurnRepeat = false;
    // Doubles in a row by the seat that has the turn.
    int turnCounter = 0;

    // --- From dice to a move ---
    void PerfomeDiceOnToken(int playerId);
    void HighLight(int playerId, const MovebleTokens& tokens);
    void TokenEligibleToRotedColliderTrue(int playerId, int tokenId);
    void UseValue(int playerId, int value);

    // --- Legality. An empty list: the rules have acted themselves. No list: they dropped a reward move. ---
    std::optional<MovebleTokens> GetMovebleTokenList(int playerId);
    int IsWallEligibleForBroken(int playerId);
    bool CanMoveBy(const TokenController& token, int value) const;
    bool TryToEnterWithFive(int playerId);
    MovebleTokens OrdinaryMoves(int playerId);

    // Where this roll forced a wall open; the token left behind may not follow with its next value.
    int last_wall_broken_token_pos = kNone;

    // --- The walk ---
    Routine TokenMoveOnPath(int playerIndex, int tokenId, int value, bool animate);
    Routine PlayOnAfterWalk(int playerIndex);
    void LeaveSquare(TokenController& token, int newPosition);
    void TokenPositionMangedToOutOfNest(int playerId, int tokenId);
    void TokenScaleManagedOnMoveTime(int playerId, int tokenId);
    void Arrive(TokenController& token);
    void LayerResetOnAllToken() const;

    Owner tokenMoveOnPathAnimationCoroutine;
    // The token that has left its square and not yet arrived.
    TokenController* walker = nullptr;

    // --- Online replay ---
    void ReplayQueue(bool animate);
    void Replay(const TokenMoveDataStore& move, bool animate);

    // The running walk is the device player's own move in the turn that is still on.
    bool isOwnWalk = false;
    // The device's dice go to the rules as soon as the board is still.
    bool areDiceWaiting = false;

    // --- Outcomes ---
    void KickOutOpponentToken(int square, int playerId);
    TokenController* ChooseVictim(int square, int playerId) const;
    bool CheckGlobalPosIsMyStartGlobalPos(int playerId, int square) const;
    // The first token of another seat on this seat's start square.
    TokenController* OtherPlayerTokenKickOutInSpacialPosition(int playerId) const;
    void SendToNest(TokenController& token);
    void BuildWall(int playerId, int tokenId, int square);
    void RemoveWallPosition(int square);
    void RemoveNotWallPosition(int square);
    void UpdateWall(int square);
    void WallHighlighterOn(int square) const;
    void WallHighlighterOff(int square) const;
    void PlayerAllTokenPutHomeAndCheckWin(int playerId, int tokenId);
    void PutAtHome(const TokenController& token);
    void GrantReward(int value);

    std::vector<StoreShanishModeToken> shanishModeTokensStoreForKickOutInSpecialPosition;

    // --- The computer ---
    const MovebleToken& ComputersChoice(int playerId, const MovebleTokens& tokens) const;

    // --- Layout ---
    void SetManyTokenInSamePosition(int globlePos) const;
    void TokenRingSetForUseTwoDArray(const std::vector<TokenController*>& eligibleTokenList,
                                     int playerId) const;
};

}  // namespace tavolux
