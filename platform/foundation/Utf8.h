#pragma once
// UTF-8 text: checking it, repairing text that comes from outside, cutting it short.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// U+FFFD, which stands for each byte that begins no well-formed character.
inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Bytes of the well-formed character that starts at `at`, or 0 when the byte there starts none
// (a stray continuation byte, a cut or overlong sequence, a surrogate, a code point past U+10FFFF).
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

bool isValidUtf8(std::string_view text);

// The text with each byte that starts no well-formed character replaced by U+FFFD.
std::string repairUtf8(std::string_view text);

// The first `maxCharacters` characters of valid UTF-8 text, followed by "…" when it is longer.
std::string truncateUtf8(std::string_view text, std::size_t maxCharacters);

// An ASCII control character: C0 (U+0000 to U+001F, tab, CR and LF among them) or DEL.
constexpr bool isAsciiControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The text with the control characters that a terminal acts on written as visible escapes
// ("\x1b"): C0 but tab (newline included), DEL, and C1 (U+0080 to U+009F).
std::string escapeControlCharacters(std::string_view text);

// Text from outside as a message shows it: valid UTF-8 (repairUtf8), with no control character
// that could drive the terminal (escapeControlCharacters).
std::string printableText(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
