#include "platform/render/PngFile.h"

#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::render {
namespace {

// libpng's write structures, destroyed together.
struct PngWriteStructs {
    PngWriteStructs() = default;
    PngWriteStructs(const PngWriteStructs&) = delete;
    PngWriteStructs& operator=(const PngWriteStructs&) = delete;
    ~PngWriteStructs() { png_destroy_write_struct(&png, &info); }

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
};

}  // namespace

bool writeRgbPng(cairo_surface_t* image, const std::filesystem::path& file) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    if (!data || width <= 0 || height <= 0) return false;

    std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) return false;
    const PngWriteStructs structs;
    if (!structs.info) return false;
    png_structp png = structs.png;
    png_infop info = structs.info;
    std::vector<png_byte> row(std::size_t(width) * 3);
    if (setjmp(png_jmpbuf(png))) return false;  // libpng reports write errors by jumping back here
    png_init_io(png, out.get());
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;  // cairo's native-endian xRGB
            std::memcpy(&pixel, line + 4 * x, 4);
            row[3 * x] = png_byte(pixel >> 16);
            row[3 * x + 1] = png_byte(pixel >> 8);
            row[3 * x + 2] = png_byte(pixel);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return std::fflush(out.get()) == 0;
}

}  // namespace platform::render
