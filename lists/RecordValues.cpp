/*
 * Reads numbers and colours from text with std::from_chars, which ignores the locale. Both number
 * readers go through numberStart first, and colorFromString splits at commas and reads its parts
 * with floatValue.
 */
#include "lists/RecordValues.h"

#include <charconv>
#include <vector>

#include "platform/foundation/TextPieces.h"

namespace lists {

namespace {

std::string_view numberStart(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    text.remove_prefix(i);
    // std::from_chars accepts a minus sign but no plus, so without this step "+5" would read as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

}  // namespace

double floatValue(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    // Text after the number is ignored, so "0.5x" gives 0.5, while a number out of range sets
    // error and gives 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

long integerValue(std::string_view text) {
    text = numberStart(text);
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

std::optional<platform::Color> colorFromString(std::string_view text) {
    std::vector<std::string_view> parts = platform::split(text, ",");
    if (parts.size() < 4) return std::nullopt;
    return platform::Color::colorWithRedGreenBlueAlpha(floatValue(parts[0]), floatValue(parts[1]), floatValue(parts[2]),
                                                       floatValue(parts[3]));
}

}  // namespace lists
