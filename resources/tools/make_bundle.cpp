// Makes the guide's bundle folder: placeholder pictures from the manifest, the click sound, the
// strings tables and the font aliases.

#include "ClickSound.h"
#include "Manifest.h"
#include "PlaceholderArt.h"

#include <CLI/CLI.hpp>

#include "platform/render/FontLibraryLeaks.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Copies every <language>.lproj/Localizable.strings under from into to.
void copyStringsTables(const fs::path& from, fs::path const& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (!entry.is_directory() || entry.path().extension() != ".lproj") continue;
        const fs::path table = entry.path() / "Localizable.strings";
        if (!fs::is_regular_file(table)) continue;
        const fs::path target = to / entry.path().filename();
        fs::create_directories(target);
        fs::copy_file(table, target / "Localizable.strings", fs::copy_options::overwrite_existing);
    }
}

// Removes the pictures that an earlier manifest listed and this one does not, so that the folder
// holds exactly the manifest's pictures.
void removeUnlistedPictures(const fs::path& out, const std::vector<bundle_tool::PictureEntry>& pictures) {
    std::set<std::string> listed;
    for (const auto& picture : pictures) listed.insert(picture.fileName);
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.is_regular_file() && entry.path().extension() == ".png" &&
            !listed.count(entry.path().filename().string()))
            fs::remove(entry.path());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes the bundle folder of the guide"};
    fs::path manifest, strings, fonts, out;
    app.add_option("--manifest", manifest, "picture manifest")->required()->check(CLI::ExistingFile);
    app.add_option("--strings", strings, "folder of <language>.lproj tables")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--fonts", fonts, "fontconfig file of the font aliases")->required()->check(CLI::ExistingFile);
    app.add_option("--out", out, "bundle folder to fill")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        const auto pictures = bundle_tool::readManifest(manifest);
        fs::create_directories(out);
        removeUnlistedPictures(out, pictures);
        for (const auto& picture : pictures) bundle_tool::drawPicture(picture, out / picture.fileName);
        bundle_tool::writeWav(out / "clic.wav", bundle_tool::synthesiseClick());
        copyStringsTables(strings, out);
        fs::copy_file(fonts, out / "fonts.conf", fs::copy_options::overwrite_existing);
    } catch (const std::exception& e) {
        std::cerr << "make-bundle: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// The font libraries' caches live as long as the process (see FontLibraryLeaks.h).
extern "C" const char* __lsan_default_suppressions() { return PLATFORM_FONT_LIBRARY_LEAKS; }
