/*
 * Gives tests a list of the creature pages and a bundle folder with French strings for them. Each
 * is made on the first call and kept for the rest of the process. bestiaryBundle takes its title
 * keys from creaturePages, so a row added to the .def file is translated too.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GuideHarness.h"
#include "mobs/CreaturePages.h"
#include "platform/foundation/FileContents.h"

namespace testing_support {

struct CreaturePage {
    std::string stem;
    std::string barTitle;
    std::function<std::unique_ptr<platform::ViewController>()> make;
};

inline const std::vector<CreaturePage>& creaturePages() {
    // Each row of the .def file becomes one entry. Its lambda builds a new controller at each
    // call, so tests share none.
    static const std::vector<CreaturePage> pages = {
#define CREATURE_PAGE_ROW(Stem, ...)                                          \
    {#Stem, std::string(mobs::CreaturePageRow{__VA_ARGS__}.barTitle.literal), \
     [] { return std::unique_ptr<platform::ViewController>(new Stem##ViewController); }},
#include "mobs/CreaturePages.def"
    };
    return pages;
}

// The fixture bundle with a French table that translates "Mobs", the caption "Fil" and every
// creature page's bar title key ("Barre " and the key).
inline std::string bestiaryBundle() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        fs::path dir = std::string(CUBORA_FIXTURE_BUNDLE_DIR) + "-bestiary";
        fs::create_directories(dir / "fr.lproj");
        std::string table = "\"Mobs\" = \"Bestiaire\";\n\"Fil\" = \"Fil 100% %@\";\n";
        for (const CreaturePage& page : creaturePages())
            table += "\"" + page.barTitle + "\" = \"Barre " + page.barTitle + "\";\n";
        writeFileAtomically(dir / "fr.lproj" / "Localizable.strings", table);
        // fixtureBundle() writes the click sound before it answers, so the file exists whichever
        // test runs first.
        writeFileAtomically(dir / "clic.wav", platform::readWholeFile(fs::path(fixtureBundle()) / "clic.wav").bytes);
        return dir.string();
    }();
    return folder;
}

}  // namespace testing_support
