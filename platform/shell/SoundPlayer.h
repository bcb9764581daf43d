#pragma once
// The window's sound: WAV files played through SDL audio.

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/shell/SdlHandles.h"

namespace platform::shell {

// Starts SDL's audio and opens a device for a sound, and stops both once the sound has played
// (SDL's audio threads wake many times a second while they run, even paused); where no device
// opens, says so in one log line and plays nothing from then on. While it lives ALSA's messages
// are dropped; SDL's go to the log where its owner has them go there (SdlLogToLog): no audio
// library writes to standard error.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays a WAV file at once, cutting off what was playing; nothing when there is no sound.
    void playSound(const std::string& path);
    // Closes the device and stops SDL's audio where what was played has ended.
    void stopWhenPlayed();
    // Whether the device is open.
    bool hasDevice() const { return bool(device_); }

private:
    // The samples of a file in the device's format; none where the file gave no sound.
    using Samples = std::vector<Uint8>;
    const Samples* load(const std::string& path);
    bool openDevice();
    void stop();

    bool failed_ = false;
    bool audio_ = false;
    Uint64 playsUntilMs_ = 0;  // on SDL's ticks
    AudioDevice device_;
    SDL_AudioSpec deviceSpec_{};
    std::map<std::string, Samples> sounds_;
    void* alsa_ = nullptr;  // libasound's handle, where it is there
};

}  // namespace platform::shell
