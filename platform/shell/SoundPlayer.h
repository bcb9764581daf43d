#pragma once
// The window's sound: WAV files played through SDL audio.

#include <map>
#include <string>

#include <SDL.h>

#include "platform/shell/SdlHandles.h"

namespace platform::shell {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays a WAV file at once, cutting off what was playing; nothing when there is no sound.
    void playSound(const std::string& path);

private:
    struct Sound {
        SDL_AudioSpec spec{};
        WavSamples samples;  // none where the file gave no sound
        Uint32 length = 0;
    };
    const Sound* load(const std::string& path);

    bool audio_ = false;
    AudioDevice device_;
    SDL_AudioSpec deviceSpec_{};
    std::map<std::string, Sound> sounds_;
};

}  // namespace platform::shell
