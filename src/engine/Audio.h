#pragma once

#include <functional>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

class AudioDevice : public Singleton<AudioDevice> {
public:
    explicit AudioDevice(bool) {}
    std::function<void(std::string_view clip, float volume)> onPlay;
};

class AudioSource {
public:
    void PlayOneShot(std::string_view) {}
    void PlayLoop(std::string_view) {}
    void Stop() {}
    void SetVolume(float value) { volume = value; }
    float Volume() const { return volume; }

private:
    float volume = 1;
};

}  // namespace tavolux
