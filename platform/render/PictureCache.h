#pragma once
// Bundle pictures, decoded once per run; a missing or broken file is remembered as no picture.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::render {

class PictureCache {
public:
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The decoded picture, or nullptr when the file is missing or no PNG. The cache owns it.
    cairo_surface_t* picture(const std::filesystem::path& file);

    // The picture resampled once to width x height pixels, for drawing without a transform.
    cairo_surface_t* resized(cairo_surface_t* picture, int width, int height);

    std::size_t decodes() const { return decodes_; }
    void clear() {
        resized_.clear();
        pictures_.clear();
    }

private:
    struct SurfaceDeleter { void operator()(cairo_surface_t* s) const; };
    std::unordered_map<std::string, std::unique_ptr<cairo_surface_t, SurfaceDeleter>> pictures_;
    struct SizeKey {
        cairo_surface_t* picture;
        int width, height;
        bool operator<(const SizeKey& o) const {
            return std::tie(picture, width, height) < std::tie(o.picture, o.width, o.height);
        }
    };
    static constexpr std::size_t kMaxResized = 64;
    std::map<SizeKey, std::unique_ptr<cairo_surface_t, SurfaceDeleter>> resized_;
    std::size_t decodes_ = 0;
};

}  // namespace platform::render
