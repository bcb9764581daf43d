#pragma once
// What the services do for real in the desktop window: the click sound through SDL audio, and
// addresses handed to xdg-open, run without a shell.

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

namespace platform::shell {

class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Plays a WAV file at once, cutting off what was playing; nothing when there is no sound.
    void playSound(const std::string& path);
    // Starts xdg-open with the address as its one argument; false when it cannot be started.
    // The address must already be one the platform opens (http, https, mailto).
    bool openURL(const std::string& url);
    // Collects the opener processes that have finished.
    void reapChildren();

    // The argument list the opener is started with.
    static std::vector<std::string> openerArguments(const std::string& url);

private:
    struct Sound {
        SDL_AudioSpec spec{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
    };
    const Sound* load(const std::string& path);

    bool audio_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec deviceSpec_{};
    std::map<std::string, Sound> sounds_;
    std::vector<int> children_;
};

}  // namespace platform::shell
