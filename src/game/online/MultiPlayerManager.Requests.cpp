#include "game/online/MultiPlayerManager.h"

#include "game/account/APIManager.h"
#include "game/match/GamePlayManager.h"
#include "game/online/ChatManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr float kRefusedRollToastTime = 3;
constexpr float kRefusedMoveToastTime = 0.5F;
constexpr float kRefusedJoinToastTime = 3;
// Long enough for a passing fault of the server's to pass, while it plays the player's seat for him.
constexpr double kRejoinRetryDelay = 3;
// From the answer until the rules get the dice: these have yet to land, those have been on show.
constexpr double kLandingTime = 0.7;
constexpr double kConfirmationTime = 0.4;

GamePlayManager& Match() {
    return *GamePlayManager::instance;
}

// An answer is [error, data]. Shows the error, if there is one.
bool ShowRefusal(const Json& answer, float seconds) {
    const Json error = answer[0];
    if (error.IsNull()) return false;
    const Json words = error["message"].IsText() ? error["message"] : error;
    UiManager::instance->ShowCoustomToastMsg(words.IsText() ? words.Text() : words.Dump(), seconds);
    return true;
}

// The room's record may come first in a join's answer, but an error has no "oData".
bool IsJoinRefusal(const Json& answer) {
    return !answer[0].IsNull() && !answer[0]["oData"].IsObject();
}

}  // namespace

void MultiPlayerManager::RequestJoinRoom(std::string_view iRoomId, bool reJoin) {
    rejoinRetry.Stop();
    ++joinsUnanswered;
    const auto onAnswer = [this](const Json& answer) {
        --joinsUnanswered;
        OnJoinAnswer(answer);
    };
    const auto onLost = [this] {
        --joinsUnanswered;
        HideBusy();
    };
    Emit("reqJoinRoom", Json::Object({{"iRoomId", iRoomId}, {"reJoin", reJoin}}), onAnswer, onLost);
}

void MultiPlayerManager::Rejoin() {
    if (!PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID)) return;
    ProgressbarManager::instance->ProgressbarAnimationStartStop(true, "Loading..");
    RequestJoinRoom(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID), true);
}

void MultiPlayerManager::OnJoinAnswer(const Json& answer) {
    if (IsJoinRefusal(answer)) return OnJoinRefused(answer);
    UiManager& ui = *UiManager::instance;
    const Json record = answer[0].IsNull() ? answer[1] : answer[0];
    const auto room = FromJson<GameRoom>(record);
    const std::string& state = room.oData.eState;
    const bool isOpen = state == ConstanKeys::waiting || state == ConstanKeys::playing;
    const bool isAdopted = isOpen && AdoptRoom(room);
    // The player may have begun a match offline while the answer was on its way, and only a room that goes on
    // takes him from it.
    if (IsOfflineMatchShown() && !(isAdopted && CanResumeRoom())) return KeepOfflineMatch(state);

    ui.AllPanelFalse();
    ChatManager::instance->ClearContent();
    // A first join goes on with the event that announces the player.
    if (state == ConstanKeys::waiting && !room.oData.reJoin && isAdopted) return;
    HideBusy();
    Match().LodingAutoButtonAnimation(false);
    BonusAndRewardManager::instance->BonusAnimReStart();
    if (isAdopted && ResumeRoom()) return RestoreTurn(record["oData"]["iUserTurn"]);

    if (state == ConstanKeys::finished && IsMatchShown()) {
        winnerData = room.oData.aWinner;
        return ShowResult();
    }
    const bool wasElsewhere = ui.mainMenuScreen.IsShown() || ui.myGameMode == GameMode::ofline;
    AbandonRoom();
    if (state == ConstanKeys::finished) {
        ReadBalancesAgain();
    } else if (state != ConstanKeys::notFound || !wasElsewhere) {
        ShowError(Localized("STR_MSG_Room_Not_Found"), "MultiPlayerManager request join not found");
    }
}

void MultiPlayerManager::OnJoinRefused(const Json& answer) {
    HideBusy();
    // A match that is not online stays as it is, and the next connection rejoins.
    if (IsOfflineMatchShown()) return;
    ShowRefusal(answer, kRefusedJoinToastTime);
    rejoinRetry = After(kRejoinRetryDelay, [this] { RetryRejoin(); });
}

// A connection made since has rejoined already, and one that is lost rejoins when it is back.
void MultiPlayerManager::RetryRejoin() {
    if (IsSocketConnected() && joinsUnanswered == 0 && IsOnlineScreenShown()) Rejoin();
}

void MultiPlayerManager::KeepOfflineMatch(std::string_view state) {
    HideBusy();
    ForgetStoredRoom();
    gameRoomDataObject.reset();
    if (state == ConstanKeys::finished) ReadBalancesAgain();
}

void MultiPlayerManager::ReadBalancesAgain() {
    IsOfflineMatchShown() ? APIManager::instance->GetBalancesApi() : APIManager::instance->GetProfileApi();
}

void MultiPlayerManager::RequestRollDice(bool withUndoOption, bool usedUndo) {
    if (joinsUnanswered > 0) return;
    TimerController::instance->TweenPausAndPlay(true);
    const auto preset = std::exchange(Match().fixedRoll, std::nullopt);
    const Json aDices = preset ? Json::Array({preset->front(), preset->back()}) : Json();
    Emit("reqRollDice",
         Json::Object({{"withUndoOption", withUndoOption}, {"usedUndo", usedUndo}, {"aDices", aDices}}),
         thisTurn.Guarded([=, this](const Json& answer) { OnRollAnswer(answer, withUndoOption, usedUndo); }));
}

void MultiPlayerManager::OnRollAnswer(const Json& answer, bool withUndoOption, bool usedUndo) {
    if (ShowRefusal(answer, kRefusedRollToastTime)) {
        DiceController& dice = Match().Seat(LOCAL_PLAYER_POSITION).Dice();
        dice.DiceSpriteSetForGameReset();
        return dice.DiceHilighterTrue();
    }
    const auto roll = ReadRoll(answer[1]["aDices"]);
    if (!roll) return Rejoin();

    UndoDiceManager& undo = *UndoDiceManager::instance;
    if (!std::exchange(undo.isDiceClick, false)) {
        thisTurn.Start(WaitForLocalCheckDiceValue(*roll, kConfirmationTime));
        return;
    }
    const bool opensUndoWindow = withUndoOption && !usedUndo;
    if (opensUndoWindow) TimerController::instance->undoTimerIsRunning = true;
    if (GameRoom::PlayerData* player = OwnRoomPlayer(); player != nullptr && withUndoOption && usedUndo) {
        ++player->nUndo;
        undo.UndoFeeSet();
    }
    thisTurn.Start(
        DiceAnimationAndSendDiceForCheckLocalGamePlay(LOCAL_PLAYER_POSITION, *roll, opensUndoWindow));
    if (!opensUndoWindow) thisTurn.Start(WaitForLocalCheckDiceValue(*roll, kLandingTime));
}

void MultiPlayerManager::RequestMakeMove(int tokenIndex, int toMove, bool passTurn) {
    if (joinsUnanswered > 0) return;
    Emit("reqMakeMove", Json::Object({{"index", tokenIndex}, {"toMove", toMove}, {"passTurn", passTurn}}),
         [this](const Json& answer) {
             if (IsMatchShown() && ShowRefusal(answer, kRefusedMoveToastTime)) Rejoin();
         });
}

void MultiPlayerManager::RequestChangeMode() {
    Match().LodingAutoButtonAnimation(true);
    Emit(
        "reqChangeMode", Json::Object(), [this](const Json& answer) { OnChangeModeAnswer(answer); },
        [] { Match().LodingAutoButtonAnimation(false); });
}

void MultiPlayerManager::OnChangeModeAnswer(const Json& answer) {
    Match().LodingAutoButtonAnimation(false);
    if (!IsMatchShown() || ShowRefusal(answer, kRefusedMoveToastTime)) return;

    if (GameRoom::PlayerData* player = OwnRoomPlayer()) player->bAutoMode = false;
    PlayerController& seat = Match().Seat(LOCAL_PLAYER_POSITION);
    seat.AutoButtonTrueFalseOrPlayerStatusChange(true);
    if (!seat.isTurn) return;

    const auto values = FromJson<std::vector<int>>(answer[1]["aDices"]);
    if (!ArePlayable(values)) return Rejoin();
    Match().diceStoreInList = values;
    if (!values.empty()) {
        Match().CheckDicForPerformTurn(LOCAL_PLAYER_POSITION);
    } else if (answer[1]["aUsedDices"].Items().empty()) {
        Match().TurnArrowTrue(LOCAL_PLAYER_POSITION);
        Match().DiceColliderTrue(LOCAL_PLAYER_POSITION);
    }
}

void MultiPlayerManager::RequestLeave(std::function<void()> next, AfterLeave after) {
    // A rejoin behind the leave would find the room gone, and end it a second time.
    rejoinRetry.Stop();
    ShowBusy();
    const auto onLeft = [this, next = std::move(next), after](const auto&...) { OnLeft(next, after); };
    // A server that cannot be reached must not hold the player in its room; it will play his seat until the
    // leave is sent again on the next connection.
    Emit("reqLeave", Json::Object(), onLeft, [onLeft] {
        PreferenceStore::SetString(ConstanKeys::PREF_LEAVE_OWED, CurrentUser()._id);
        onLeft();
    });
}

// Owed until the server answers, also across a relaunch. A room stored since means that the server has let
// the player go already, and another player's leave is not this one's to send.
void MultiPlayerManager::SendOwedLeave() {
    if (!PreferenceStore::HasKey(ConstanKeys::PREF_LEAVE_OWED)) return;
    if (PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID) ||
        PreferenceStore::GetString(ConstanKeys::PREF_LEAVE_OWED) != CurrentUser()._id)
        return PreferenceStore::DeleteKey(ConstanKeys::PREF_LEAVE_OWED);

    Emit("reqLeave", Json::Object(), [](const Json&) {
        PreferenceStore::DeleteKey(ConstanKeys::PREF_LEAVE_OWED);
        // The seat that the server played meanwhile may have won a prize.
        ReadBalancesAgain();
    });
}

// Goes by what is on screen, which the room's state in the answer only repeats.
void MultiPlayerManager::OnLeft(const std::function<void()>& next, AfterLeave after) {
    UiManager& ui = *UiManager::instance;
    ChatManager::instance->ClearContent();
    ForgetStoredRoom();
    ui.SetPopupOpen(ui.askForConfirmation, false);
    HideBusy();
    if (after == AfterLeave::homeAtOnce) {
        ui.winnerPanel.IsShown() ? ui.HomeButton() : AbandonRoom();
    } else if (!ui.winnerPanel.IsShown()) {
        GoHomePastAnAd();
    }
    if (next) next();
}

void MultiPlayerManager::GoHomePastAnAd() {
    if (!IsMatchShown()) return AbandonRoom();
    ResetMultiplayerData();
    AdManager::instance->ShowInterstitial("LeaveGamePlay");
}

void MultiPlayerManager::RequestPrivateRoomGameStart() {
    ShowBusy();
    // The start of the match comes before the answer and has hidden the overlay already, unless the server
    // accepted without starting, which must not leave the player behind it.
    const auto onAnswer = [](const Json& answer) {
        HideBusy();
        if (answer[0].IsNull()) return;
        ShowError(answer[0]["message"].Text(), "Request Private Room Game Start");
    };
    Emit("reqStartGame", Json::Object(), onAnswer, HideBusy);
}

}  // namespace tavolux
