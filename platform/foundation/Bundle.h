#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/StringsFile.h"

namespace platform {

// The main bundle: a folder of pictures by file name, the sound clic.wav, and
// <language>.lproj/Localizable.strings tables.
class Bundle {
public:
    // The live run's bundle.
    static Bundle& mainBundle();

    // Points the main bundle at a folder; the strings table is chosen again on next lookup.
    void configure(std::string folder);
    const std::string& folder() const { return folder_; }

    // The table's text for the key; else `value` when not empty; else the key itself. The table is
    // that of the first preferred language with one, by its full code, then by its language part
    // (en-GB -> en), else the development language's. Only the default table exists: a named
    // table answers as a missing one.
    std::string localizedStringForKey(std::string_view key, std::string_view value,
                                      const std::optional<std::string>& table = std::nullopt) const;

    // Path of a resource of the bundle's top folder, when the file exists.
    std::optional<std::string> pathForResource(std::string_view name, std::string_view type) const;
    std::optional<std::string> urlForResource(std::string_view name, std::string_view type) const {
        return pathForResource(name, type);
    }
    std::optional<std::string> pathForPicture(std::string_view fileName) const;
    // Whether the folder holds any picture, sound or strings table at all.
    bool holdsResources() const;

    static constexpr const char* developmentLanguage = "fr";
    static constexpr size_t maxStringsFileSize = 4 * 1024 * 1024;

private:
    // Chooses and reads the strings table on the first lookup.
    void loadTable() const;

    std::string folder_;
    mutable bool tableLoaded_ = false;
    mutable StringsTable table_;
};

// The folder of the running program, for the default bundle beside it.
std::string executableFolder();

}  // namespace platform
