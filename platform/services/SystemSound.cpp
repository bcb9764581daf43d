#include "platform/services/SystemSound.h"

#include <cstring>
#include <fstream>
#include <map>

#include "platform/services/ServiceRecord.h"

namespace platform {
namespace {

std::map<SystemSoundID, std::string> sounds;
SystemSoundID nextSound = 1;

bool isWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[12];
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

}  // namespace

std::optional<SystemSoundID> AudioServices::createSystemSoundID(const std::string& url) {
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    if (!isWave(path)) return std::nullopt;
    SystemSoundID id = nextSound++;
    sounds[id] = path;
    return id;
}

void AudioServices::playSystemSound(SystemSoundID sound) {
    auto found = sounds.find(sound);
    if (found != sounds.end()) ServiceRecord::shared().playSound(found->second);
}

void AudioServices::disposeSystemSoundID(SystemSoundID sound) { sounds.erase(sound); }

void AudioServices::reset() { sounds.clear(); }

}  // namespace platform
