/*
 * Checks, repairs, cuts and escapes UTF-8 text. Nearly all of it rests on decode(), which judges
 * the character at one byte position and gives length 0 for a byte that starts none; callers then
 * step over that single byte, so every loop moves on. A "character" in the counts here is one code
 * point, or one such stray byte. The cutting functions return byte offsets or copies and leave the
 * given text as it is.
 */
#include "platform/foundation/Utf8.h"

#include <cstdio>

namespace platform {

namespace {

struct Decoded {
    std::size_t length;  // 0 where the byte starts no well-formed character
    char32_t codePoint;
};

// `at` must be inside the text. The lead byte gives the length and the top bits, and each
// following byte adds six: E2 82 AC goes 0x2, 0x82, 0x20AC.
Decoded decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, lead};
    std::size_t length;
    char32_t codePoint;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        // A continuation byte out of place, or a lead of F8 and above.
        return {0, lead};
    }
    // The character is cut off by the end of the text; this also keeps the loop below within it.
    if (text.size() - at < length) return {0, lead};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return {0, lead};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: the least code point that needs so many bytes. It refuses overlong forms,
    // as C0 80, which would decode to 0 in two bytes.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {0, lead};
    return {length, codePoint};
}

}  // namespace

std::size_t utf8CharacterLength(std::string_view text, std::size_t at) { return decode(text, at).length; }

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8CharacterLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string repairUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8CharacterLength(text, at);
        if (length == 0) {
            out.append(replacementCharacter);
            // Goes on by one byte only, so a good character right after a bad lead is kept. A cut
            // E2 82 gives two replacement characters.
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

namespace {

// Where the text goes on after its first `count` characters (a byte that starts none counts as
// one), or its size when it is no longer.
std::size_t afterCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t counted = 0; at < text.size() && counted < count; ++counted) {
        const std::size_t length = utf8CharacterLength(text, at);
        at += length == 0 ? 1 : length;
    }
    return at;
}

}  // namespace

std::string truncateUtf8(std::string_view text, std::size_t maxCharacters) {
    const std::size_t at = afterCharacters(text, maxCharacters);
    // The ellipsis comes on top of maxCharacters: "abcd" cut to 3 gives "abc…", four characters.
    if (at >= text.size()) return std::string(text);
    return std::string(text.substr(0, at)) + "…";
}

namespace {

// Where the character before the one at `at` starts, in valid UTF-8.
std::size_t previousStart(std::string_view text, std::size_t at) {
    // Needs `at` above 0, as the decrement comes before the test.
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

constexpr char32_t zeroWidthJoiner = 0x200D;

// A character that belongs to the one before it: a combining mark of the common blocks, a
// variation selector, or a joiner.
bool joinsThePrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || c == zeroWidthJoiner;
}

}  // namespace

// Gives a byte offset at or before the limit that parts no mark or joiner from its neighbours. The
// text must be valid UTF-8, since previousStart steps back over continuation bytes. The result can
// be 0: "e" followed by U+0301, cut to 1, leaves nothing.
std::size_t codePointCut(std::string_view text, std::size_t maxCharacters) {
    std::size_t at = afterCharacters(text, maxCharacters);
    if (at >= text.size()) return text.size();
    while (at > 0) {
        const std::size_t before = previousStart(text, at);
        // Both sides of the cut matter: the character after it must not join backwards, and the
        // one before it must not be a joiner waiting for the next.
        if (!joinsThePrevious(decode(text, at).codePoint) && decode(text, before).codePoint != zeroWidthJoiner) break;
        at = before;
    }
    return at;
}

// Moves forward off continuation bytes to the next start. Three steps are enough, as a well-formed
// character has at most three of them.
std::size_t characterStart(std::string_view text, std::size_t at) {
    for (int k = 0; k < 3 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++k) ++at;
    return at;
}

std::string escapeControlCharacters(std::string_view text, LineFeeds lineFeeds) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Lies above any byte value, so it cannot be mistaken for a code to escape.
        unsigned code = 0x100;  // none
        std::size_t length = 1;
        if (isAsciiControl(text[at]) && byte != '\t' && !(byte == '\n' && lineFeeds == LineFeeds::Kept)) {
            code = byte;
        } else if (byte == 0xC2 && utf8CharacterLength(text, at) == 2 &&
                   static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            // C2 80 to C2 9F encode U+0080 to U+009F, where the second byte equals the code point:
            // C2 85 becomes "\x85".
            code = static_cast<unsigned char>(text[at + 1]);
            length = 2;
        }
        if (code == 0x100) {
            out.push_back(text[at]);
        } else {
            // Backslash, x, two digits and the closing zero.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", code);
            out.append(escape);
        }
        at += length;
    }
    return out;
}

std::string printableText(std::string_view text, LineFeeds lineFeeds) {
    // Repairing first turns a lone byte such as 0x9B into U+FFFD; escaping alone would pass it
    // through.
    return escapeControlCharacters(repairUtf8(text), lineFeeds);
}

// Does not check cp: surrogates and values above U+10FFFF are for the caller to keep out. The bits
// are split in sixes from the low end: U+20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace platform
