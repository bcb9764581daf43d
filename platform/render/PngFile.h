#pragma once

#include <filesystem>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

// Writes an RGB24 or ARGB32 image surface as an RGB PNG, quickly (light compression, no row
// filters). Answers why the file was not written (the system's reason, or libpng's), or an empty
// text when it was.
std::string writeRgbPng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace platform::render
