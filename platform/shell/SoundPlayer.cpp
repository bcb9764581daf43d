#include "platform/shell/SoundPlayer.h"

#include <utility>

namespace platform::shell {

SoundPlayer::SoundPlayer() { audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

SoundPlayer::~SoundPlayer() {
    // The device and the sounds go while SDL's audio still runs.
    device_.reset();
    sounds_.clear();
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SoundPlayer::Sound* SoundPlayer::load(const std::string& path) {
    auto found = sounds_.find(path);
    if (found != sounds_.end()) return found->second.samples ? &found->second : nullptr;
    Sound sound;
    Uint8* samples = nullptr;
    if (SDL_LoadWAV(path.c_str(), &sound.spec, &samples, &sound.length)) sound.samples.reset(samples);
    const Sound& stored = sounds_.emplace(path, std::move(sound)).first->second;
    return stored.samples ? &stored : nullptr;
}

void SoundPlayer::playSound(const std::string& path) {
    if (!audio_) return;
    const Sound* sound = load(path);
    if (!sound) return;
    const bool sameFormat = device_ && deviceSpec_.freq == sound->spec.freq &&
                            deviceSpec_.format == sound->spec.format && deviceSpec_.channels == sound->spec.channels;
    if (!sameFormat) {
        device_.reset();
        deviceSpec_ = sound->spec;
        device_ = AudioDevice(SDL_OpenAudioDevice(nullptr, 0, &sound->spec, nullptr, 0));
        if (!device_) return;
    }
    SDL_ClearQueuedAudio(device_.get());
    SDL_QueueAudio(device_.get(), sound->samples.get(), sound->length);
    SDL_PauseAudioDevice(device_.get(), 0);
}

}  // namespace platform::shell
