#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bundle_tool {

// A short click: 16-bit mono PCM samples at 44.1 kHz.
std::vector<std::int16_t> synthesiseClick();

// Writes samples as a RIFF/WAVE file; throws std::runtime_error when it cannot.
void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate = 44100);

}  // namespace bundle_tool
