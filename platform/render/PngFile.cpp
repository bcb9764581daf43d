#include "platform/render/PngFile.h"

#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/foundation/FileContents.h"

namespace platform::render {
namespace {

// libpng's message, kept in a fixed buffer: nothing that could throw runs inside libpng's frames.
struct PngFault {
    char message[256] = "";
};

// libpng's faults end up in the answer, not on standard error: the error handler keeps the
// message and jumps back, warnings are dropped.
[[noreturn]] void keepError(png_structp png, png_const_charp message) noexcept {
    auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message ? message : "libpng failed");
    png_longjmp(png, 1);
}
void dropWarning(png_structp, png_const_charp) noexcept {}

// No exception may cross libpng's frames: a failed append is a libpng error.
void append(png_structp png, png_bytep data, png_size_t length) noexcept {
    bool appended = true;
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        appended = false;
    }
    if (!appended) png_error(png, "not enough memory for the picture");
}
void flushNothing(png_structp) noexcept {}

// libpng's write structures, destroyed together.
struct PngWriteStructs {
    explicit PngWriteStructs(PngFault& fault)
        : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, keepError, dropWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    PngWriteStructs(const PngWriteStructs&) = delete;
    PngWriteStructs& operator=(const PngWriteStructs&) = delete;
    ~PngWriteStructs() { png_destroy_write_struct(&png, &info); }

    png_structp png;
    png_infop info;
};

// The image encoded into `encoded`; false, with libpng's message kept in the structs' fault, where
// it fails.
bool encode(png_structp png, png_infop info, const unsigned char* data, int width, int height, int stride,
            std::string& encoded) {
    std::vector<png_byte> row(std::size_t(width) * 3);
    if (setjmp(png_jmpbuf(png))) return false;  // libpng reports faults by jumping back here
    png_set_write_fn(png, &encoded, append, flushNothing);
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
    return true;
}

}  // namespace

std::string writeRgbPng(cairo_surface_t* image, const std::filesystem::path& file) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    if (!data || width <= 0 || height <= 0) return "no image to write";

    PngFault fault;
    std::string encoded;
    {
        const PngWriteStructs structs(fault);
        if (!structs.info) return "libpng could not start";
        if (!encode(structs.png, structs.info, data, width, height, stride, encoded)) return fault.message;
    }
    if (const int failed = writeWholeFile(file.string(), encoded)) return std::strerror(failed);
    return {};
}

}  // namespace platform::render
