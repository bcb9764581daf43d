#pragma once

#include <optional>
#include <string>

namespace platform {

using SystemSoundID = unsigned int;

// System sounds made from a WAV file's address; ids hold for the run that made them.
struct AudioServices {
    // A sound, or nothing when the file is missing or no RIFF/WAVE sound.
    static std::optional<SystemSoundID> createSystemSoundID(const std::string& url);
    static void playSystemSound(SystemSoundID sound);
};

}  // namespace platform
