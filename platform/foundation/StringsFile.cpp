/*
 * Reads a strings file into a sorted table in one forward pass. parseStringsFile makes a Parser
 * for a single parse(), which alternates between skipping blanks and comments and taking a key,
 * '=', a value and ';'. The position and line number are shared by all the steps, so whatever
 * passes a newline must count it. The first fault throws StringsFileError with a line, and no
 * partial table is returned.
 */
#include "platform/foundation/StringsFile.h"

#include <cctype>

#include "platform/foundation/Utf8.h"

namespace platform {

StringsFileError::StringsFileError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason), file_(file), line_(line) {}

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    StringsTable parse() {
        if (!isValidUtf8(text_)) fail("the file is not UTF-8 text");
        // A byte order mark would otherwise be taken for the start of the first key.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        StringsTable table;
        for (;;) {
            skipSpaceAndComments();
            // The text may end only here, between entries; anywhere later a missing part is an
            // error.
            if (pos_ >= text_.size()) break;
            std::string key = token("a quoted key");
            skipSpaceAndComments();
            if (peek() != '=') fail("expected '=' after the key");
            ++pos_;
            skipSpaceAndComments();
            std::string value = token("a quoted value");
            skipSpaceAndComments();
            if (peek() != ';') fail("expected ';' after the value");
            ++pos_;
            // A key given twice keeps its last value.
            table.insert_or_assign(std::move(key), std::move(value));
        }
        return table;
    }

private:
    [[noreturn]] void fail(const std::string& reason) { throw StringsFileError(file_, line_, reason); }

    // The end of the text reads as '\0', which matches none of the characters looked for, so a cut
    // file fails like a wrong character.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // Needs pos_ inside the text. Code that moves pos_ directly must know that it passes no
    // newline, or count it itself.
    void advance() {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }

    void skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                advance();
            } else if (text_.substr(pos_, 2) == "//") {
                while (pos_ < text_.size() && text_[pos_] != '\n') advance();
            } else if (text_.substr(pos_, 2) == "/*") {
                // An unterminated comment is reported where it opens, not at the end of the file.
                int startLine = line_;
                pos_ += 2;
                while (pos_ < text_.size() && text_.substr(pos_, 2) != "*/") advance();
                if (pos_ >= text_.size()) throw StringsFileError(file_, startLine, "unterminated comment");
                pos_ += 2;
            } else {
                break;
            }
        }
    }

    static bool isBareChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' || c == '/' ||
               c == ':' || c == '-';
    }

    // Takes a quoted string or a bare word. A '/' belongs to a bare word, so comment marks inside
    // one, as in a//b, are part of it; only before a token do they start a comment.
    std::string token(const char* what) {
        if (peek() == '"') return quoted();
        std::string bare;
        while (pos_ < text_.size() && isBareChar(text_[pos_])) bare.push_back(text_[pos_++]);
        if (bare.empty()) fail(std::string("expected ") + what);
        return bare;
    }

    std::string quoted() {
        int startLine = line_;
        ++pos_;
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) throw StringsFileError(file_, startLine, "unterminated string");
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // Copying byte by byte is sound because no byte of a longer UTF-8 character equals a
            // quote or a backslash. A plain newline is allowed in a string and counted by
            // advance().
            if (c != '\\') {
                out.push_back(c);
                advance();
                continue;
            }
            ++pos_;
            if (pos_ >= text_.size()) throw StringsFileError(file_, startLine, "unterminated string");
            char e = text_[pos_++];
            switch (e) {
                case 'n': out.push_back('\n'); break;
                case 't': out.push_back('\t'); break;
                case 'r': out.push_back('\r'); break;
                case '"': out.push_back('"'); break;
                case '\'': out.push_back('\''); break;
                case '\\': out.push_back('\\'); break;
                case 'u':
                case 'U': {
                    if (pos_ + 4 > text_.size()) fail("bad \\u escape");
                    unsigned long cp = 0;
                    for (int k = 0; k < 4; ++k) {
                        char h = text_[pos_++];
                        if (!std::isxdigit(static_cast<unsigned char>(h))) fail("bad \\u escape");
                        // Each digit shifts the earlier ones up by four bits: "00e9" goes 0, 0,
                        // 14, 14 * 16 + 9 = 233, which is U+00E9.
                        cp = cp * 16 + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(h))
                                                                      ? h - '0'
                                                                      : std::tolower(h) - 'a' + 10);
                    }
                    // Surrogate halves are refused, not paired, so a character above U+FFFF has to
                    // stand in the file directly.
                    if (cp >= 0xD800 && cp <= 0xDFFF) fail("bad \\u escape");
                    appendUtf8(out, static_cast<char32_t>(cp));
                    break;
                }
                // A backslash before a newline keeps the newline. The switch has already moved
                // past it without advance(), so the line is counted here.
                case '\n':
                    out.push_back('\n');
                    ++line_;
                    break;
                default: fail(std::string("unknown escape \\") + e);
            }
        }
    }

    std::string_view text_;
    // A reference: the name must outlive the parser.
    const std::string& file_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

StringsTable parseStringsFile(std::string_view text, const std::string& file) { return Parser(text, file).parse(); }

}  // namespace platform
