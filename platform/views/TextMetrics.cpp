/*
 * Answers measuring questions through functions installed for the current run, or by a rough
 * estimate from character counts. Each of the three functions falls back on its own, so a missing
 * one does not affect the others.
 */
#include "platform/views/TextMetrics.h"

#include <cmath>

#include "platform/foundation/Run.h"
#include "platform/foundation/TextPieces.h"
#include "platform/foundation/Utf8.h"

namespace platform {
namespace {

// What the run measures with; nothing installed means the estimate.
struct InstalledMeasures {
    TextMetrics::Measure height;
    TextMetrics::Measure width;
    TextMetrics::Cut cut;
};

InstalledMeasures& installed() { return Run::current().part<InstalledMeasures>(); }

// Counts code points by skipping UTF-8 continuation bytes, so a separate combining accent counts
// as one more.
size_t characters(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

double TextMetrics::heightOf(const std::string& text, const Font& font, double width) {
    if (const auto& measure = installed().height) return measure(text, font, width);
    double lines = 0;
    // Forty characters at size 12 come to 264; at width 100 that makes 3 lines and a height of 45.
    // An empty line still counts as one, and a width below 1 is treated as 1.
    for (std::string_view line : split(text, "\n")) {
        double lineWidth = characters(line) * font.size * 0.55;
        lines += std::max(1.0, std::ceil(lineWidth / std::max(1.0, width)));
    }
    return lines * font.size * 1.25;
}

double TextMetrics::widthOf(const std::string& text, const Font& font) {
    if (const auto& measure = installed().width) return measure(text, font, 0);
    return characters(text) * font.size * 0.55;
}

std::size_t TextMetrics::cutAt(const std::string& text, std::size_t maxCharacters) {
    if (const auto& cut = installed().cut) return cut(text, maxCharacters);
    return codePointCut(text, maxCharacters);
}

// Replaces all three together; leaving out the cut brings back the code point cut.
void TextMetrics::install(Measure height, Measure width, Cut cut) {
    installed() = {std::move(height), std::move(width), std::move(cut)};
}

}  // namespace platform
