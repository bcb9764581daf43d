#include "lists/RecordValues.h"

#include <charconv>
#include <vector>

namespace lists {

namespace {

std::string_view numberStart(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

double floatValue(std::string_view text) {
    text = numberStart(text);
    double value = 0;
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
    std::vector<std::string_view> parts = split(text, ',');
    if (parts.size() < 4) return std::nullopt;
    return platform::Color::colorWithRedGreenBlueAlpha(floatValue(parts[0]), floatValue(parts[1]), floatValue(parts[2]),
                                                       floatValue(parts[3]));
}

}  // namespace lists
