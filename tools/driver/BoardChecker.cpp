/*
 * Recomputes from the tokens' positions what the match should be keeping and showing, and
 * describes each difference in a line of text. BrokenInvariants groups the tokens outside the
 * nests by square, then checks the kept lists, each occupied square and each token. BoardChecker
 * decides when to do so: it compares snapshots between calls and runs the checks once for each
 * position that has come to rest. Both read the running match through its global instances, so a
 * match must exist.
 */
#include "driver/BoardChecker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/match/GamePlayManager.h"
#include "game/match/GlobalPositions.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

using Faults = std::vector<std::string>;
using Tokens = std::vector<const TokenController*>;

// In board units.
constexpr float kTolerance = 0.001F;
// How far a token may be drawn from the centre of its square when it shares the square or has
// finished.
constexpr float kWidestSpread = 0.25F;

bool IsNear(Vec2 a, Vec2 b, float distance) {
    return std::hypot(a.x - b.x, a.y - b.y) <= distance;
}

Tokens AllTokens() {
    Tokens tokens;
    for (const PlayerController* seat : GamePlayManager::instance->playPlayerOnBoard) {
        for (const TokenController& token : seat->myTokenList) tokens.push_back(&token);
    }
    return tokens;
}

std::string NameOf(const TokenController& token) {
    return "Token " + std::to_string(token.tokenId) + " of seat " + std::to_string(token.myPlayerId);
}

std::string Listed(const std::vector<int>& squares) {
    std::string text;
    for (const int square : squares) text += (text.empty() ? "" : ", ") + std::to_string(square);
    return '[' + text + ']';
}

// Takes `kept` by value, so sorting leaves the match's own list as it was. Order is ignored but
// repeats are not: a kept 5, 5 against an implied 5 is a fault.
void Compare(const std::string& what, std::vector<int> kept, const std::set<int>& implied, Faults& faults) {
    std::ranges::sort(kept);
    if (std::ranges::equal(kept, implied)) return;
    faults.push_back(what + " are " + Listed(kept) + ", not " + Listed({implied.begin(), implied.end()}));
}

std::vector<int> MarkedSquares() {
    std::vector<int> squares;
    // A marker's place among the children is its square's number, so hidden markers must be
    // counted as well.
    for (int square = 0; const Node& marker : GamePlayManager::instance->tilesWallHighLighter.Children()) {
        if (marker.IsShown()) squares.push_back(square);
        ++square;
    }
    return squares;
}

void CheckLists(const std::map<int, Tokens>& bySquare, Faults& faults) {
    std::set<int> walls;
    std::set<int> stacks;
    std::map<int, std::set<int>> wallsBySeat;
    for (const auto& [square, tokens] : bySquare) {
        // A lone token forms neither wall nor stack, and finished tokens are left out however many
        // share the square.
        if (tokens.size() < 2 || tokens.front()->isTokenWin()) continue;
        if (!IsOnTrack(square)) {
            stacks.insert(square);
        } else {
            walls.insert(square);
            // A wall of two colours is entered for both seats. Two tokens of one seat enter it
            // once, since this is a set.
            for (const TokenController* token : tokens) wallsBySeat[token->myPlayerId].insert(square);
        }
    }
    const GamePlayManager& match = *GamePlayManager::instance;
    Compare("The walls", match.blockagePositionList, walls, faults);
    Compare("The markers", MarkedSquares(), walls, faults);
    Compare("The home-column stacks", match.NotBolckagePositionList, stacks, faults);
    for (const PlayerController* seat : match.playPlayerOnBoard) {
        // A seat without walls gets an empty set from the map, so its kept list must be empty too.
        Compare("The walls of seat " + std::to_string(seat->playerId), seat->myBlockedPosition,
                wallsBySeat[seat->playerId], faults);
    }
}

void CheckSquare(int square, const Tokens& tokens, Faults& faults) {
    const std::string name = "Square " + std::to_string(square);
    if (IsOnTrack(square) && tokens.size() > 2) faults.push_back(name + " holds more than two tokens");

    const bool mayBeShared =
        UiManager::instance->myGameVariation == GameVariation::spanish && GlobalPositions::IsSafe(square);
    // AllTokens goes seat by seat and the grouping keeps that order, so the first and last token
    // differ whenever the square holds more than one colour.
    if (!mayBeShared && tokens.front()->myPlayerId != tokens.back()->myPlayerId) {
        faults.push_back(name + " holds two colours");
    }

    for (auto token = tokens.begin(); token != tokens.end(); ++token) {
        const auto hides = [&](const TokenController* other) {
            return IsNear(other->token_Sp.Position(), (*token)->token_Sp.Position(), kTolerance);
        };
        // Looks just at the tokens before this one, so a pair is not reported from both sides.
        if (std::any_of(tokens.begin(), token, hides)) faults.push_back(NameOf(**token) + " hides another");
    }
}

void CheckToken(const TokenController& token, bool hasCompany, Faults& faults) {
    const int seat = token.myPlayerId;
    // A token in its nest has no place on the path, so it is expected to hold START_POSITION.
    // Otherwise its local position is an index into its seat's path, which gives the global
    // square.
    const int square = token.IsAtNest()
                           ? START_POSITION
                           : GamePlayManager::instance->Seat(seat).myGlobalPath[token.tokenLocalPosition];
    if (token.tokenGlobalPosition != square) faults.push_back(NameOf(token) + " is off its path");

    const Vec2 place = token.IsAtNest() ? GlobalPositions::playerNestPosition[seat][token.tokenId]
                                        : GlobalPositions::globalPositionsList[square];
    const float spread = hasCompany || token.isTokenWin() ? kWidestSpread : kTolerance;
    // Two positions are checked: the root must be on the square's or nest slot's point, and the
    // sprite near the root's origin. A token alone may be off by 0.001, one in company by 0.25.
    if (!token.token_Sp.IsShown() || !IsNear(token.root.Position(), place, kTolerance) ||
        !IsNear(token.token_Sp.Position(), {}, spread)) {
        faults.push_back(NameOf(token) + " is not drawn on square " + std::to_string(square));
    }
}

}  // namespace

std::vector<std::string> BrokenInvariants() {
    const Tokens all = AllTokens();
    std::map<int, Tokens> bySquare;
    for (const TokenController* token : all) {
        if (!token->IsAtNest()) bySquare[token->tokenGlobalPosition].push_back(token);
    }
    Faults faults;
    CheckLists(bySquare, faults);
    for (const auto& [square, tokens] : bySquare) CheckSquare(square, tokens, faults);
    for (const TokenController* token : all) {
        // The nest test comes first, so the map is read just for squares that were filled above.
        CheckToken(*token, !token->IsAtNest() && bySquare[token->tokenGlobalPosition].size() > 1, faults);
    }
    return faults;
}

std::vector<std::string> BoardChecker::Look() {
    Glance glance;
    for (const TokenController* token : AllTokens()) {
        glance.emplace_back(token->tokenGlobalPosition, token->root.Position());
    }
    // Stores this snapshot and compares it with the one before. For positions A, B, B, B the third
    // call runs the checks; the fourth finds B already checked and returns nothing.
    const bool isAtRest = std::exchange(previous, glance) == glance;
    if (!isAtRest || glance == checked) return {};
    checked = std::move(glance);
    ++positionsChecked;
    return BrokenInvariants();
}

}  // namespace tavolux
