#include "platform/render/PictureCache.h"

#include <cairo.h>

namespace platform::render {

void PictureCache::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

cairo_surface_t* PictureCache::picture(const std::filesystem::path& file) {
    const auto found = pictures_.find(file.string());
    if (found != pictures_.end()) return found->second.get();
    ++decodes_;
    cairo_surface_t* decoded = nullptr;
    if (std::filesystem::is_regular_file(file)) {
        decoded = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(decoded);
            decoded = nullptr;
        }
    }
    return pictures_.emplace(file.string(), decoded).first->second.get();
}

cairo_surface_t* PictureCache::resized(cairo_surface_t* picture, int width, int height) {
    const SizeKey key{picture, width, height};
    const auto found = resized_.find(key);
    if (found != resized_.end()) return found->second.get();
    if (resized_.size() >= kMaxResized) resized_.clear();  // screens change; keep the cache small
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, double(width) / cairo_image_surface_get_width(picture),
                double(height) / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // no fading at the edges
    cairo_paint(cr);
    cairo_destroy(cr);
    return resized_.emplace(key, target).first->second.get();
}

}  // namespace platform::render
