/*
 * Turns the address of a WAV file into a number and later plays the file by that number. The table
 * belongs to the current run, and playing goes through the run's ServiceRecord.
 */
#include "platform/services/SystemSound.h"

#include <cstring>
#include <fstream>
#include <map>

#include "platform/foundation/Run.h"
#include "platform/services/ServiceRecord.h"

namespace platform {
namespace {

// The run's sounds: the file of each id made.
struct SoundTable {
    std::map<SystemSoundID, std::string> files;
    SystemSoundID next = 1;
};

SoundTable& table() { return Run::current().part<SoundTable>(); }

bool isWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[12];
    // A file shorter than 12 bytes fails here. Bytes 4 to 7, the RIFF size, are not checked.
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

}  // namespace

std::optional<SystemSoundID> AudioServices::createSystemSoundID(const std::string& url) {
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    if (!isWave(path)) return std::nullopt;
    SoundTable& sounds = table();
    SystemSoundID id = sounds.next++;
    sounds.files[id] = path;
    return id;
}

void AudioServices::playSystemSound(SystemSoundID sound) {
    const auto& files = table().files;
    auto found = files.find(sound);
    // An unknown id is ignored and not counted as played.
    if (found != files.end()) ServiceRecord::shared().playSound(found->second);
}

}  // namespace platform
