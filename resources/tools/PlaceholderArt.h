#pragma once
// Placeholder pictures in one blocky style: a textured block palette, pixel pictograms and the
// name of what each picture stands for.

#include "Manifest.h"

#include <filesystem>

namespace bundle_tool {

// Draws the entry and writes it as PNG; throws std::runtime_error when the file cannot be written.
void drawPicture(const PictureEntry& entry, const std::filesystem::path& file);

}  // namespace bundle_tool
