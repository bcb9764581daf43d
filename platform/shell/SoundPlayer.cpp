#include "platform/shell/SoundPlayer.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "platform/foundation/Log.h"

namespace platform::shell {
namespace {

// ALSA prints its errors on standard error unless given a handler of its own; SDL does not give
// it one. Its handler, as libasound declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void setAlsaErrorHandler(void* alsa, AlsaErrorHandler handler) {
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(handler);
}

// CD-quality stereo; SDL converts to whatever the hardware takes.
SDL_AudioSpec wantedSpec() {
    // The callback stays null, which puts the device in SDL's queueing mode; SDL_QueueAudio fails
    // on a device that has a callback.
    SDL_AudioSpec spec{};
    spec.freq = 44100;
    spec.format = AUDIO_S16SYS;
    spec.channels = 2;
    spec.samples = 512;
    return spec;
}

}  // namespace

SoundPlayer::SoundPlayer() {
    alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // SDL's own, or the one it would load
    setAlsaErrorHandler(alsa_, dropAlsaError);
}

SoundPlayer::~SoundPlayer() {
    stop();
    setAlsaErrorHandler(alsa_, nullptr);  // ALSA's own again
    if (alsa_) dlclose(alsa_);
}

// The device goes while SDL's audio still runs.
void SoundPlayer::stop() {
    device_.reset();
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = false;
}

// SDL converts to the spec asked for, so that the sounds converted once serve every device.
bool SoundPlayer::openDevice() {
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audio_) {
        const SDL_AudioSpec wanted = wantedSpec();
        device_ = AudioDevice(SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec_, 0));
    }
    if (!device_) {
        log(std::string("No sound: no audio device could be opened (") + SDL_GetError() + ")");
        failed_ = true;
        stop();
        return false;
    }
    return true;
}

const SoundPlayer::Samples* SoundPlayer::load(const std::string& path) {
    auto found = sounds_.find(path);
    if (found != sounds_.end()) return found->second.empty() ? nullptr : &found->second;
    // The empty entry goes in before the file is read, so each failing return below leaves it to
    // mark the file as one without sound.
    Samples& samples = sounds_[path];
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return nullptr;
    const WavSamples wav(data);
    SDL_AudioCVT cvt{};
    // 0 means the formats already match, 1 that a conversion is needed, and a negative value that
    // none is possible.
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, deviceSpec_.format,
                                        deviceSpec_.channels, deviceSpec_.freq);
    if (built < 0 || length == 0) return nullptr;
    // SDL converts in place, so the buffer needs room for the largest step: 1000 bytes with a
    // len_mult of 4 take 4000, and len_cvt later cuts that to the result.
    samples.assign(std::size_t(length) * std::size_t(built ? cvt.len_mult : 1), 0);
    std::memcpy(samples.data(), data, length);
    if (built) {
        cvt.buf = samples.data();
        cvt.len = int(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            samples.clear();
            return nullptr;
        }
        samples.resize(std::size_t(cvt.len_cvt));
    }
    return samples.empty() ? nullptr : &samples;
}

void SoundPlayer::playSound(const std::string& path) {
    if (failed_ || (!device_ && !openDevice())) return;
    const Samples* samples = load(path);
    if (!samples) return;
    SDL_ClearQueuedAudio(device_.get());
    SDL_QueueAudio(device_.get(), samples->data(), Uint32(samples->size()));
    SDL_PauseAudioDevice(device_.get(), 0);
    // The samples, then what the device holds of them: two of its buffers.
    const Uint64 frames = samples->size() / (SDL_AUDIO_BITSIZE(deviceSpec_.format) / 8 * deviceSpec_.channels);
    playsUntilMs_ = SDL_GetTicks64() + (frames + 2 * Uint64(deviceSpec_.samples)) * 1000 / Uint64(deviceSpec_.freq) + 1;
}

void SoundPlayer::stopWhenPlayed() {
    if (device_ && SDL_GetTicks64() >= playsUntilMs_ && SDL_GetQueuedAudioSize(device_.get()) == 0) stop();
}

}  // namespace platform::shell
