/*
 * Plays sound clips through SDL_mixer on behalf of any number of AudioSources. A source holds only
 * its volume and reaches the one Mixer through the current AudioDevice; without a device its calls
 * make no sound. The Mixer loads each clip once, keeps it until the end, and remembers which
 * source started what on which channel, so that stopping or changing the volume of a source
 * touches only its own channels. With sound off or no card, clips are still looked up and reported
 * as played.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace tavolux {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kStereo = 2;
// At 48000 frames a second, 1024 frames last about 21 milliseconds.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
// The mixer counts repeats after the first playing, so 0 plays a clip once and -1 never ends.
constexpr int kRepeatForever = -1;

// ALSA and its kin write straight to stderr while they look for a card that isn't there.
class MutedStderr {
public:
    MutedStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink >= 0) {
            dup2(sink, STDERR_FILENO);
            close(sink);
        }
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        if (original >= 0) {
            dup2(original, STDERR_FILENO);
            close(original);
        }
    }

private:
    // This initializer runs before the constructor's body, so it copies the real stderr before the
    // body redirects it.
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool OpenSoundCard() {
    // SDL would otherwise turn Ctrl+C and SIGTERM into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
        // The Mixer's destructor cleans up only after a successful opening, so a half-finished one
        // is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Must match the size of the Mixer's channel table, which is indexed by the mixer's channel
    // numbers.
    Mix_AllocateChannels(kChannelCount);
    return true;
}

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 becomes 64.
int MixerVolume(const AudioSource& source) {
    return static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
}

}  // namespace

// Owns the sound card, the loaded clips and the record of who plays on which channel.
class AudioDevice::Mixer {
public:
    explicit Mixer(bool enabled) : isOpen(enabled && OpenSoundCard()) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        if (isOpen) {
            // The chunks must be freed while the mixer is open; left to the member's own
            // destructor, they would go only after it had closed.
            clips.clear();
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // False when the clip is missing or unreadable.
    bool Play(const AudioSource& source, std::string_view clip, bool loop) {
        if (!Load(clip)) {
            return false;
        }
        // Without a card the clip still counts as played, so onPlay is called in a silent run too.
        if (isOpen) {
            Start(source, clips.find(clip)->second.get(), loop);
        }
        return true;
    }

    void Stop(const AudioSource& source) {
        ForEachChannelOf(source, [this](int channel) { Halt(channel); });
    }

    void ApplyVolume(const AudioSource& source) {
        ForEachChannelOf(source, [&](int channel) { Mix_Volume(channel, MixerVolume(source)); });
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // Borrows the source, whose destructor stops it and so clears the pointer. A clip that runs
    // out by itself leaves its entry until the channel is reused or halted.
    struct Channel {
        const AudioSource* source = nullptr;
        bool loops = false;
    };

    // Looks for the asset even without a sound card, so that a misspelt name fails a silent test.
    bool Load(std::string_view clip) {
        if (clips.contains(clip)) {
            return true;
        }
        const auto bytes = ReadAsset(clip);
        if (!bytes) {
            ReportFault("Missing sound clip: " + std::string(clip));
            return false;
        }
        // Stays null without a card; the entry then only records that the asset exists.
        Chunk chunk(nullptr, Mix_FreeChunk);
        if (isOpen) {
            // The stream reads straight from the bytes, which must therefore live until the clip
            // is decoded. SDL_TRUE has the loader free the stream.
            SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            chunk.reset(Mix_LoadWAV_RW(stream, SDL_TRUE));
            if (!chunk) {
                ReportFault("Unreadable sound clip: " + std::string(clip));
                return false;
            }
        }
        clips.emplace(clip, std::move(chunk));
        return true;
    }

    void Start(const AudioSource& source, Mix_Chunk* chunk, bool loop) {
        // A source has at most one loop: a new one ends the old, while its one-shot clips play on.
        ForEachChannelOf(source, [&](int channel) {
            if (loop && channels[channel].loops) {
                Halt(channel);
            }
        });
        // With every channel busy, one more clip would not be heard anyway.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            return;
        }
        channels[channel] = {&source, loop};
        // The volume goes first, or a muted source could be heard for one buffer.
        Mix_Volume(channel, MixerVolume(source));
        Mix_PlayChannel(channel, chunk, loop ? kRepeatForever : 0);
    }

    void Halt(int channel) {
        Mix_HaltChannel(channel);
        channels[channel] = {};
    }

    // Sources are told apart by address. The action may clear the entry it is called for, as Halt
    // does.
    void ForEachChannelOf(const AudioSource& source, const std::function<void(int)>& action) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (channels[channel].source == &source) {
                action(channel);
            }
        }
    }

    bool isOpen;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Chunk, std::less<>> clips;
    std::array<Channel, kChannelCount> channels;
};

AudioDevice::AudioDevice(bool enabled) : mixer(std::make_unique<Mixer>(enabled)) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsAvailable() {
    // The query returns how many times the mixer has been opened, so 0 means no sound.
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

AudioSource::~AudioSource() {
    // Keeps the channel table from pointing to a source that is gone.
    Stop();
}

void AudioSource::PlayOneShot(std::string_view clip) {
    Play(clip, false);
}

void AudioSource::PlayLoop(std::string_view clip) {
    Play(clip, true);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::instance) {
        device->mixer->Stop(*this);
    }
}

void AudioSource::SetVolume(float value) {
    // The value is kept even without a device, for clips started later; 1.7 becomes 1.
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::instance) {
        device->mixer->ApplyVolume(*this);
    }
}

void AudioSource::Play(std::string_view clip, bool loop) {
    AudioDevice* device = AudioDevice::instance;
    // The listener hears only of clips that loaded, so a missing one is not announced.
    if (device && device->mixer->Play(*this, clip, loop) && device->onPlay) {
        device->onPlay(clip, volume);
    }
}

}  // namespace tavolux
