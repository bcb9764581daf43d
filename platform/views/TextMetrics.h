#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/foundation/Font.h"

namespace platform {

// Text measurement for layout (text view and alert heights, bar button widths), and where text may
// be cut short. The renderer installs a measurer that lays text out with real fonts and finds its
// cursor positions; without one, an estimate is used, and a cut between code points that keeps
// accents with their letters.
struct TextMetrics {
    using Measure = std::function<double(const std::string& text, const Font& font, double width)>;
    using Cut = std::function<std::size_t(const std::string& text, std::size_t maxCharacters)>;

    // Height of the text wrapped at `width`.
    static double heightOf(const std::string& text, const Font& font, double width);
    // Width of the text on one line.
    static double widthOf(const std::string& text, const Font& font);
    // How many bytes of valid UTF-8 text to keep to cut it at most `maxCharacters` characters in,
    // where a cursor could stand: never between a letter and its accent, nor inside a joined emoji.
    static std::size_t cutAt(const std::string& text, std::size_t maxCharacters);
    // For the live run.
    static void install(Measure height, Measure width, Cut cut = {});
};

}  // namespace platform
