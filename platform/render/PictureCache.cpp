#include "platform/render/PictureCache.h"

#include <cairo.h>

namespace platform::render {

namespace {

std::size_t sizeOf(cairo_surface_t* surface) {
    if (!surface) return 0;
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

void PictureCache::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

void PictureCache::clear() {
    resized_.clear();
    pictures_.clear();
    recent_.clear();
    pictureBytes_ = resizedBytes_ = 0;
}

void PictureCache::dropResizedOf(cairo_surface_t* picture) {
    for (auto it = resized_.begin(); it != resized_.end();) {
        if (it->first.picture == picture) {
            resizedBytes_ -= sizeOf(it->second.get());
            it = resized_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::evictPictures(std::size_t incoming) {
    while (!recent_.empty() && pictureBytes_ + incoming > pictureBudget) {
        auto found = pictures_.find(recent_.back());
        recent_.pop_back();
        if (found == pictures_.end()) continue;
        cairo_surface_t* surface = found->second.surface.get();
        pictureBytes_ -= sizeOf(surface);
        if (surface) dropResizedOf(surface);
        pictures_.erase(found);
    }
}

cairo_surface_t* PictureCache::picture(const std::filesystem::path& file) {
    const std::string key = file.string();
    const auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return found->second.surface.get();
    }
    ++decodes_;
    cairo_surface_t* decoded = nullptr;
    if (std::filesystem::is_regular_file(file)) {
        decoded = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(decoded);
            decoded = nullptr;
        }
    }
    evictPictures(sizeOf(decoded));
    pictureBytes_ += sizeOf(decoded);
    recent_.push_front(key);
    return pictures_.emplace(key, Entry{Surface(decoded), recent_.begin()}).first->second.surface.get();
}

cairo_surface_t* PictureCache::resized(cairo_surface_t* picture, int width, int height) {
    const SizeKey key{picture, width, height};
    const auto found = resized_.find(key);
    if (found != resized_.end()) return found->second.get();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Screens change; the resized copies start again when they pass their budget.
    if (resizedBytes_ + sizeOf(target) > resizedBudget) {
        resized_.clear();
        resizedBytes_ = 0;
    }
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, double(width) / cairo_image_surface_get_width(picture),
                double(height) / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // no fading at the edges
    cairo_paint(cr);
    cairo_destroy(cr);
    resizedBytes_ += sizeOf(target);
    return resized_.emplace(key, target).first->second.get();
}

}  // namespace platform::render
