#pragma once
// Owning handles for SDL's objects, each destroyed by SDL's own call when the handle goes. Apart
// from the render layer's handles, since that layer is built and tested without SDL.

#include <SDL.h>

#include <memory>
#include <utility>

namespace platform::shell {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// The samples of a sound that SDL_LoadWAV read.
struct WavSamplesDeleter {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};
using WavSamples = std::unique_ptr<Uint8, WavSamplesDeleter>;

// An open audio device, closed when the handle goes; 0 stands for none.
class AudioDevice {
public:
    AudioDevice() = default;
    explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    ~AudioDevice() { reset(); }
    AudioDevice(AudioDevice&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    AudioDevice& operator=(AudioDevice&& other) noexcept {
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    SDL_AudioDeviceID get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_) SDL_CloseAudioDevice(id_);
        id_ = 0;
    }

private:
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace platform::shell
