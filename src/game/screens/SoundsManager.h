/*
 * Gives each sound effect a named static function that ends in the private Play(), and holds the
 * volumes of the effects and of the waiting room's loop. Muting works by volume alone: with the
 * sound off, an effect is still started, but at volume 0. The constructor applies the stored
 * switch, so the volumes are right as soon as the instance exists.
 */
#pragma once

#include <array>

#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/Singleton.h"

namespace tavolux {

class SoundsManager : public Singleton<SoundsManager> {
public:
    // By emoji id.
    static constexpr std::array emojiClips = {"emoji/laugh", "emoji/love",  "emoji/cool",  "emoji/wow",
                                              "emoji/cry",   "emoji/angry", "emoji/think", "emoji/sleepy"};

    SoundsManager() { SetAllSoundStatus(); }

    // These functions reach the audio source through `instance`, so the manager must have been
    // created before the first of them is called.
    static void DiceThrows() { Play("dice-throw"); }
    static void TokenMoveSound() { Play("token-step"); }
    static void TokenKillSound() { Play("token-capture"); }
    static void TokenSetToHomeSound() { Play("token-to-nest"); }
    static void UIButtonClickSound() { Play("click"); }
    static void ForkParticalSound() { Play("token-home"); }
    static void RoketParticalSound() { Play("rocket"); }
    static void DailyBonusClaimSound() { Play("bonus-claim"); }
    static void DailyBonusCollectSound() { Play("bonus-collect"); }
    static void NotificationSound() { Play("notification"); }
    static void ChatPopUpSound() { Play("popup"); }
    static void GiftSound() { Play("gift"); }
    static void TurnSound() { Play("turn"); }
    static void MatchMakingUserJoinSound() { Play("player-join"); }
    static void MatchMakingCoinSound() { Play("coins-fly"); }
    static void DailyBonusSingleCoinSound() { Play("single-coin"); }
    static void WinSound() { Play("win"); }
    // Valid ids are 0 to 7, and id 2 plays "emoji/cool"; `at` throws for any other.
    static void EmojiSoundEffect(int id) { Play(emojiClips.at(id)); }

    // Cuts off effects only; the waiting room's loop has its own source.
    void StopSound() { effects.Stop(); }
    void SoundOn() { SetVolumes(1, 1); }
    void SoundOff() { SetVolumes(0, 0); }
    void SetAllSoundStatus();

    // The waiting room's loop, which the sound switch governs too.
    AudioSource matchMakingSource;

private:
    static void Play(std::string_view effect);
    void SetVolumes(float ofEffects, float ofMatchMaking);

    AudioSource effects;
};

// A button handler that plays the click first.
Node::Handler WithClick(Node::Handler handler);

}  // namespace tavolux
