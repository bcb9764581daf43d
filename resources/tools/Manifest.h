#pragma once
// The picture manifest: one line per bundle picture, "name | width | height | kind | label".

#include <filesystem>
#include <string>
#include <vector>

namespace bundle_tool {

enum class PictureKind { Background, Button, Recipe, Creature, Drop, Enchantment, Potion, Header };

struct PictureEntry {
    std::string fileName;
    int width = 0;
    int height = 0;
    PictureKind kind = PictureKind::Recipe;
    std::string label;  // what the picture stands for, drawn on it
};

// Throws std::runtime_error naming the file and line of the first malformed or repeated entry.
std::vector<PictureEntry> readManifest(const std::filesystem::path& file);

}  // namespace bundle_tool
