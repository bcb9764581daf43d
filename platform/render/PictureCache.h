#pragma once
// Bundle pictures, decoded once and kept within a memory budget: the least recently drawn go
// first when a new one would pass it. A missing or broken file is remembered as no picture.
// Copies resampled to the size they are drawn at are kept by file and size, so a frame that
// draws what the frame before drew decodes nothing, even a picture too large to keep decoded.

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/render/Handles.h"

namespace platform {
class Image;
}

namespace platform::render {

class PictureCache {
public:
    // What the decoded pictures and their resized copies may hold, in bytes of pixels; the copies
    // that the last two frames drew stay beyond it.
    static constexpr std::size_t pictureBudget = 12u << 20;
    static constexpr std::size_t resizedBudget = 8u << 20;

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Starts a frame: the copies that this frame or the one before draws stay, whatever the
    // budget, since the next frame may draw them again.
    void beginFrame() { ++frame_; }

    // The decoded picture, or nullptr when the file is missing or no PNG. The cache owns it; it
    // stays valid until the next call that decodes another picture. One larger than the whole
    // budget is not kept beyond that.
    cairo_surface_t* picture(const std::filesystem::path& file);

    // The image's picture resampled to width x height pixels, for drawing without a transform;
    // nullptr when it does not decode, which the image is told. The picture is decoded only when
    // no copy of that size is kept.
    cairo_surface_t* resized(const Image& image, int width, int height);

    std::size_t decodes() const { return decodes_; }
    std::size_t bytes() const;
    void clear();

private:
    using Surface = Handle<cairo_surface_t>;
    struct Entry {
        Surface surface;
        std::list<std::string>::iterator recent;
    };
    struct SizeKey {
        std::string file;
        int width, height;
        bool operator<(const SizeKey& o) const {
            return std::tie(file, width, height) < std::tie(o.file, o.width, o.height);
        }
    };
    struct Copy {
        Surface surface;
        unsigned long frame;  // the last frame that drew it
    };
    // Drawn by this frame or the one before.
    bool drawnLately(const Copy& copy) const { return copy.frame + 1 >= frame_; }
    std::map<SizeKey, Copy>::iterator dropCopy(std::map<SizeKey, Copy>::iterator copy);
    void evictPictures(std::size_t incoming);
    void evictResized(std::size_t incoming);

    std::unordered_map<std::string, Entry> pictures_;
    std::list<std::string> recent_;  // most recently drawn first
    std::size_t pictureBytes_ = 0;
    Surface oversized_;  // the last decoded picture larger than the budget, until it is resampled
    std::map<SizeKey, Copy> resized_;
    std::size_t resizedBytes_ = 0;
    unsigned long frame_ = 0;
    std::size_t decodes_ = 0;
};

}  // namespace platform::render
