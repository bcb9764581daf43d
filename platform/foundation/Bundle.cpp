/*
 * Finds files in the bundle's folder and looks up localized texts. File lookups go to the file
 * system on each call, while the strings table is read once, on the first localizedStringForKey,
 * and kept until configure changes the folder. While no folder is set, no file is found and texts
 * fall back to the given value or the key.
 */
#include "platform/foundation/Bundle.h"

#include <filesystem>

#include "platform/foundation/FileContents.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Run.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Utf8.h"

namespace platform {
namespace fs = std::filesystem;

Bundle& Bundle::mainBundle() { return Run::current().bundle(); }

void Bundle::configure(std::string folder) {
    folder_ = std::move(folder);
    tableLoaded_ = false;
    table_.clear();
}

namespace {

// A name must be a single path component: a slash or ".." could lead to another folder, and a null
// byte would end the path early in system calls.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name != "." && name != "..";
}

std::optional<std::string> existingFile(const fs::path& path) {
    std::error_code ec;
    // With an error_code the test answers false instead of throwing, so a path that cannot be
    // examined counts as missing.
    if (fs::is_regular_file(path, ec)) return path.string();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Bundle::pathForResource(std::string_view name, std::string_view type) const {
    std::string file(name);
    // "clic" and "wav" become "clic.wav"; with an empty type the name stands as given, without a
    // dot.
    if (!type.empty()) file += "." + std::string(type);
    return pathForPicture(file);
}

std::optional<std::string> Bundle::pathForPicture(std::string_view fileName) const {
    if (!isPlainName(fileName) || folder_.empty()) return std::nullopt;
    return existingFile(fs::path(folder_) / std::string(fileName));
}

bool Bundle::holdsResources() const {
    if (folder_.empty()) return false;
    std::error_code ec;
    // Stepping with increment(ec) avoids the exception that ++ could throw; an error ends the
    // search.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // The comparison is case-sensitive, so a ".PNG" file does not count.
        const auto extension = path.extension();
        if ((extension == ".png" || extension == ".wav") && existingFile(path)) return true;
        if (extension == ".lproj" && existingFile(path / "Localizable.strings")) return true;
    }
    return false;
}

void Bundle::loadTable() const {
    // Set before any reading, so a failed load is not repeated, nor logged again, at each lookup.
    tableLoaded_ = true;
    // Each preferred language by its full code, then by its language part (en-GB, en_US -> en).
    std::vector<std::string> candidates;
    if (auto languages = UserDefaults::standardUserDefaults().stringArrayForKey("AppleLanguages")) {
        for (const auto& language : *languages) {
            candidates.push_back(language);
            const auto regionAt = language.find_first_of("-_");
            // The test for 0 keeps a code such as "-GB" from adding an empty language part.
            if (regionAt != std::string::npos && regionAt > 0) candidates.push_back(language.substr(0, regionAt));
        }
    }
    // Comes last, so it is used only when no preferred language has a table.
    candidates.emplace_back(developmentLanguage);
    for (const auto& language : candidates) {
        if (!isPlainName(language) || folder_.empty()) continue;
        auto path = existingFile(fs::path(folder_) / (language + ".lproj") / "Localizable.strings");
        if (!path) continue;
        // The file opens by its own bytes; messages show it as UTF-8.
        const std::string shown = repairUtf8(*path);
        // The first table found settles the choice: if it cannot be read or parsed, later
        // candidates are not tried and the table stays empty.
        const FileContents text = readWholeFile(*path, maxStringsFileSize);
        if (text.failure == FileContents::Failure::TooLarge) {
            log(shown + ": the strings file is too large or unreadable; texts show their keys");
            return;
        }
        if (!text.read()) {
            log(shown + ": the strings file cannot be read; texts show their keys");
            return;
        }
        try {
            table_ = parseStringsFile(text.bytes, shown);
        } catch (const StringsFileError& error) {
            log(std::string(error.what()) + "; texts show their keys");
            table_.clear();
        }
        return;
    }
}

std::string Bundle::localizedStringForKey(std::string_view key, std::string_view value,
                                          const std::optional<std::string>& table) const {
    if (!tableLoaded_) loadTable();
    if (!table || *table == "Localizable") {
        auto found = table_.find(key);
        if (found != table_.end()) return found->second;
    }
    if (!value.empty()) return std::string(value);
    return std::string(key);
}

std::string executableFolder() {
    std::error_code ec;
    // On Linux this link names the running program's file; where it cannot be read, the current
    // folder stands in.
    auto self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return self.parent_path().string();
}

}  // namespace platform
