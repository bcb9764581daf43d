#pragma once
// Bundle pictures, decoded once and kept within a memory budget: the least recently drawn go
// first when a new one would pass it. A missing or broken file is remembered as no picture.

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

class PictureCache {
public:
    // What the decoded pictures and their resized copies may hold, in bytes of pixels.
    static constexpr std::size_t pictureBudget = 12u << 20;
    static constexpr std::size_t resizedBudget = 8u << 20;

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The decoded picture, or nullptr when the file is missing or no PNG. The cache owns it; it
    // stays valid until the next call that decodes another picture.
    cairo_surface_t* picture(const std::filesystem::path& file);

    // The picture resampled once to width x height pixels, for drawing without a transform.
    cairo_surface_t* resized(cairo_surface_t* picture, int width, int height);

    std::size_t decodes() const { return decodes_; }
    std::size_t bytes() const { return pictureBytes_ + resizedBytes_; }
    void clear();

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const;
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
    struct Entry {
        Surface surface;
        std::list<std::string>::iterator recent;
    };
    struct SizeKey {
        cairo_surface_t* picture;
        int width, height;
        bool operator<(const SizeKey& o) const {
            return std::tie(picture, width, height) < std::tie(o.picture, o.width, o.height);
        }
    };
    void evictPictures(std::size_t incoming);
    void dropResizedOf(cairo_surface_t* picture);

    std::unordered_map<std::string, Entry> pictures_;
    std::list<std::string> recent_;  // most recently drawn first
    std::size_t pictureBytes_ = 0;
    std::map<SizeKey, Surface> resized_;
    std::size_t resizedBytes_ = 0;
    std::size_t decodes_ = 0;
};

}  // namespace platform::render
