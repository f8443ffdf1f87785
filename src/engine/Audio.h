#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

// The sound card. When it is disabled, or the machine has none, clips play silently.
class AudioDevice : public Singleton<AudioDevice> {
public:
    explicit AudioDevice(bool enabled);
    ~AudioDevice();

    static bool IsAvailable();

    // Told of every clip that starts, audible or not.
    std::function<void(std::string_view clip, float volume)> onPlay;

private:
    friend class AudioSource;
    class Mixer;

    std::unique_ptr<Mixer> mixer;
};

// Plays clips, named by asset path ("sounds/click.wav"), at one shared volume.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Overlaps whatever is playing.
    void PlayOneShot(std::string_view clip);
    // Repeats until stopped, in place of this source's previous loop.
    void PlayLoop(std::string_view clip);
    void Stop();

    // From 0 to 1; applies to what is already playing too.
    void SetVolume(float value);
    float Volume() const { return volume; }

private:
    void Play(std::string_view clip, bool loop);

    float volume = 1;
};

}  // namespace tavolux
