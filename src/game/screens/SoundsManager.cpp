/*
 * Applies the stored sound switch to two audio sources and plays one-shot effects by clip name.
 */
#include "game/screens/SoundsManager.h"

#include "game/screens/SettingManager.h"

namespace tavolux {
namespace {

constexpr float kMatchMakingVolumeAtStart = 0.2F;

}  // namespace

void SoundsManager::SetAllSoundStatus() {
    if (SettingManager::IsOn(SettingManager::PREF_SOUND)) {
        // The waiting loop starts at 0.2 here, while SoundOn() puts it at 1.
        SetVolumes(1, kMatchMakingVolumeAtStart);
    } else {
        SoundOff();
    }
}

void SoundsManager::Play(std::string_view effect) {
    // Callers leave out folder and extension: "click" becomes "sounds/click.wav".
    instance->effects.PlayOneShot("sounds/" + std::string(effect) + ".wav");
}

void SoundsManager::SetVolumes(float ofEffects, float ofMatchMaking) {
    effects.SetVolume(ofEffects);
    matchMakingSource.SetVolume(ofMatchMaking);
}

Node::Handler WithClick(Node::Handler handler) {
    return [handler = std::move(handler)] {
        SoundsManager::UIButtonClickSound();
        handler();
    };
}

}  // namespace tavolux
