/*
 * Synthesises a short click and writes samples as a mono 16-bit WAVE file. The samples are
 * computed in memory first, and the writer puts out the header sizes before the data, so it needs
 * the full sample list up front.
 */
#include "ClickSound.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bundle_tool {

std::vector<std::int16_t> synthesiseClick() {
    constexpr int rate = 44100;
    constexpr int length = rate * 30 / 1000;  // 30 ms
    std::vector<std::int16_t> samples(length);
    // The fixed, nonzero seed makes each run give the same samples; a zero would stay zero through
    // the shifts.
    std::uint32_t noise = 0x2545F491u;
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Maps the low 16 bits to the range from -1 to just under 1.
        const double white = (double(noise & 0xFFFF) / 32768.0) - 1.0;
        // a woody tick: a quickly damped 2.2 kHz tone with a burst of noise at its start
        const double tone = std::sin(2 * M_PI * 2200 * t) * std::exp(-t * 180);
        const double burst = white * std::exp(-t * 900);
        // Fades in over the first 22 samples, about half a millisecond, so the sound starts from
        // zero.
        const double attack = std::min(1.0, i / 22.0);
        // The weights 0.7 and 0.3 keep the mix within 1, so the peak stays below 0.6 * 32767,
        // about 19660, and fits 16 bits.
        samples[i] = std::int16_t(std::lround(attack * 0.6 * (0.7 * tone + 0.3 * burst) * 32767));
    }
    return samples;
}

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    const auto u32 = [&](std::uint32_t v) {
        // Lowest byte first, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(char(v & 0xFF));
        out.put(char(v >> 8));
    };
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of form name, 24 of format chunk and 8 of data
    // header. The 1323 samples of the click give 2646 data bytes, so 2682.
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (auto s : samples) u16(std::uint16_t(s));
    if (!out) throw std::runtime_error(file.string() + ": write failed");
}

}  // namespace bundle_tool
