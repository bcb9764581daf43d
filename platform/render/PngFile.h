#pragma once

#include <filesystem>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Writes an RGB24 or ARGB32 image surface as an RGB PNG, quickly (light compression, no row
// filters); false when the file cannot be written.
bool writeRgbPng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace platform::render
