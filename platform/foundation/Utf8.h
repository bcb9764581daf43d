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

// How many bytes of valid UTF-8 text to keep to cut it at most `maxCharacters` code points in,
// where its cursor positions are not known: moved back so that neither a combining mark, a
// variation selector nor a zero-width joiner is the first character cut, nor a joiner the last
// kept. An accent stays with its letter.
std::size_t codePointCut(std::string_view text, std::size_t maxCharacters);

// Where the first whole character at or after `at` starts: past the continuation bytes there.
std::size_t characterStart(std::string_view text, std::size_t at);

// An ASCII control character: C0 (U+0000 to U+001F, tab, CR and LF among them) or DEL.
constexpr bool isAsciiControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Whether a line feed is written as an escape, like the other controls (a log's one line), or
// kept (a text shown on screen, which breaks its lines there).
enum class LineFeeds { Escaped, Kept };

// The text with the control characters that a terminal acts on written as visible escapes
// ("\x1b"): C0 but tab (line feed included unless kept), DEL, and C1 (U+0080 to U+009F).
std::string escapeControlCharacters(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escaped);

// Text from outside as a message shows it: valid UTF-8 (repairUtf8), with no control character
// that could drive the terminal or cut the text short (escapeControlCharacters).
std::string printableText(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escaped);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
