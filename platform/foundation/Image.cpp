#include "platform/foundation/Image.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Run.h"
#include "platform/foundation/Utf8.h"

namespace platform {

Image::Image(std::string name, std::string path, int pixelWidth, int pixelHeight)
    : name_(std::move(name)), path_(std::move(path)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return false;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
    auto be32 = [&](int at) {
        return (static_cast<unsigned long>(header[at]) << 24) | (static_cast<unsigned long>(header[at + 1]) << 16) |
               (static_cast<unsigned long>(header[at + 2]) << 8) | header[at + 3];
    };
    unsigned long w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

// libpng's own handlers print; a fault here is an answer, not a message.
[[noreturn]] void jumpBackOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Reads every row into `row`; false when libpng finds a fault. Nothing of this frame changes
// between setjmp and a jump back.
bool readEveryRow(png_structp png, png_infop info, std::FILE* file, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) return false;  // libpng reports faults by jumping back here
    png_set_user_limits(png, maxPictureSide, maxPictureSide);
    png_init_io(png, file);
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
    png_read_end(png, nullptr);
    return true;
}

// Reads the whole PNG as a decoder would, one row in memory at a time; false at the first fault
// (a cut file, a bad checksum, no image data).
bool pngDecodes(const std::string& path) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBackOnError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row;
    const bool decoded = info && readEveryRow(png, info, file.get(), row);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

// The run's pictures by name; no picture for a name that has none.
struct ImageCache {
    std::map<std::string, std::shared_ptr<const Image>> byName;
};

}  // namespace

bool Image::decodes() const {
    if (!decodes_) decodes_ = pngDecodes(path_);
    return *decodes_;
}

ImageRef ImageRef::imageNamed(const std::string& name) {
    auto& cache = Run::current().part<ImageCache>().byName;
    auto found = cache.find(name);
    if (found != cache.end()) return {name, found->second};
    std::shared_ptr<const Image> image;
    if (auto path = Bundle::mainBundle().pathForPicture(name)) {
        int w = 0, h = 0;
        if (readPngSize(*path, w, h)) {
            if (w <= maxPictureSide && h <= maxPictureSide)
                image = std::make_shared<Image>(name, *path, w, h);
            else
                log(repairUtf8(*path) + ": the picture is " + std::to_string(w) + " × " + std::to_string(h) +
                    " pixels, more than " + std::to_string(maxPictureSide) + " on a side; it is not shown");
        }
    }
    cache.emplace(name, image);
    return {name, image};
}

}  // namespace platform
