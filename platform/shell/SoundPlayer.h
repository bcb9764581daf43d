#pragma once
// The window's sound: WAV files played through SDL audio.

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/shell/SdlHandles.h"

namespace platform::shell {

// Opens the audio device once, at the first sound; where none opens, says so in one log line and
// plays nothing from then on. While it lives ALSA's messages are dropped; SDL's go to the log
// where its owner has them go there (SdlLogToLog): no audio library writes to standard error.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays a WAV file at once, cutting off what was playing; nothing when there is no sound.
    void playSound(const std::string& path);
    // Whether the device is open.
    bool hasDevice() const { return bool(device_); }

private:
    // The samples of a file in the device's format; none where the file gave no sound.
    using Samples = std::vector<Uint8>;
    const Samples* load(const std::string& path);
    bool openDevice();

    enum class State { Unopened, Open, Failed };
    State state_ = State::Unopened;
    bool audio_ = false;
    AudioDevice device_;
    SDL_AudioSpec deviceSpec_{};
    std::map<std::string, Samples> sounds_;
    void* alsa_ = nullptr;  // libasound's handle, where it is there
};

}  // namespace platform::shell
