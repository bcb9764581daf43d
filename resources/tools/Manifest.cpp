/*
 * Turns the text manifest into PictureEntry values, one for each line that is neither blank nor a
 * comment. readManifest trims and splits a line, then passes its columns through the small
 * parsers, which answer false on bad input; readManifest turns that into an exception with file
 * and line number. Reading stops at the first bad line, so a caller gets the whole list in file
 * order or nothing.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "platform/foundation/TextPieces.h"

namespace bundle_tool {
namespace {

std::vector<std::string> splitColumns(std::string_view line) {
    std::vector<std::string> cols;
    for (std::string_view column : platform::split(line, "|")) cols.emplace_back(platform::trim(column));
    return cols;
}

bool parseKind(const std::string& s, PictureKind& kind) {
    static constexpr std::pair<const char*, PictureKind> kinds[] = {{"background", PictureKind::Background},
                                                                    {"button", PictureKind::Button},
                                                                    {"recipe", PictureKind::Recipe},
                                                                    {"creature", PictureKind::Creature},
                                                                    {"drop", PictureKind::Drop},
                                                                    {"enchantment", PictureKind::Enchantment},
                                                                    {"potion", PictureKind::Potion},
                                                                    {"header", PictureKind::Header}};
    for (const auto& [name, k] : kinds)
        if (s == name) {
            kind = k;
            return true;
        }
    return false;
}

bool parseSize(const std::string& s, int& out) {
    // At most four digits get through, so std::stoi can neither throw nor overflow. "0" and "2049"
    // pass here and fail the range below, with out already written.
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(s);
    return out >= 1 && out <= 2048;
}

bool safeFileName(const std::string& s) {
    // No slash is allowed, so a name joined to the output folder stays inside it. ".png" alone is
    // too short, and "A.PNG" fails because the ending is compared exactly.
    return s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0 &&
           s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.") ==
               std::string::npos &&
           s[0] != '.';
}

}  // namespace

std::vector<PictureEntry> readManifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<PictureEntry> entries;
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string content(platform::trim(line));
        if (content.empty() || content[0] == '#') continue;
        // It throws on each call, so code after a failed check never runs: cols[4] is read only
        // once five columns are certain.
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
        };
        const auto cols = splitColumns(content);
        if (cols.size() != 5) fail("expected 5 columns separated by '|'");
        PictureEntry e;
        e.fileName = cols[0];
        if (!safeFileName(e.fileName)) fail("bad picture file name '" + e.fileName + "'");
        if (!parseSize(cols[1], e.width) || !parseSize(cols[2], e.height)) fail("bad size");
        if (!parseKind(cols[3], e.kind)) fail("unknown kind '" + cols[3] + "'");
        e.label = cols[4];
        if (e.label.empty()) fail("empty label");
        // Two entries of one name would write the same file. The test must come before the move
        // below, which takes the name out of e.
        if (!seen.insert(e.fileName).second) fail("'" + e.fileName + "' listed twice");
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace bundle_tool
