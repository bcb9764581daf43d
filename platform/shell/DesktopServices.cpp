/*
 * Plays WAV files through one SDL audio device, kept open between sounds and reopened when the
 * format changes. Loaded samples stay cached by path until destruction. If audio cannot start,
 * playSound does nothing.
 */
#include "platform/shell/DesktopServices.h"

namespace platform::shell {

DesktopServices::DesktopServices() { audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

DesktopServices::~DesktopServices() {
    if (device_) SDL_CloseAudioDevice(device_);
    for (auto& [path, sound] : sounds_) SDL_FreeWAV(sound.samples);
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const DesktopServices::Sound* DesktopServices::load(const std::string& path) {
    auto found = sounds_.find(path);
    // A failed load is cached too, with null samples, so the file is not tried again.
    if (found != sounds_.end()) return found->second.samples ? &found->second : nullptr;
    Sound sound;
    if (!SDL_LoadWAV(path.c_str(), &sound.spec, &sound.samples, &sound.length)) sound.samples = nullptr;
    // Map entries keep their address as others are added, so the returned pointer stays good.
    const Sound& stored = sounds_.emplace(path, sound).first->second;
    return stored.samples ? &stored : nullptr;
}

void DesktopServices::playSound(const std::string& path) {
    if (!audio_) return;
    const Sound* sound = load(path);
    if (!sound) return;
    const bool sameFormat = device_ && deviceSpec_.freq == sound->spec.freq &&
                            deviceSpec_.format == sound->spec.format && deviceSpec_.channels == sound->spec.channels;
    if (!sameFormat) {
        if (device_) SDL_CloseAudioDevice(device_);
        deviceSpec_ = sound->spec;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &sound->spec, nullptr, 0);
        // device_ is 0 now, so the next sound tries to open it again.
        if (!device_) return;
    }
    // Drops what is still queued, so the new sound does not wait behind it.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, sound->samples, sound->length);
    // SDL opens devices paused; without this the queue would stay silent.
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace platform::shell
