/*
 * Decodes PNG files into cairo surfaces and holds them in two stores: whole pictures ordered by
 * last use, and copies resampled to a drawn size. A request for a size is answered from the copies
 * first; on a miss it goes through the whole pictures, which decode on a miss of their own. Both
 * stores make room before they insert, and their byte totals must change with every insertion and
 * removal, since eviction decides by them.
 */
#include "platform/render/PictureCache.h"

#include <cairo.h>

#include "platform/foundation/Image.h"

namespace platform::render {

namespace {

// Row padding counts too, as the stride includes it. A null surface weighs nothing, so a failed
// decode can be kept as an entry without using budget.
std::size_t sizeOf(cairo_surface_t* surface) {
    if (!surface) return 0;
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

Handle<cairo_surface_t> decodePng(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    Handle<cairo_surface_t> decoded(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return decoded;
}

Handle<cairo_surface_t> resample(cairo_surface_t* picture, int width, int height) {
    Handle<cairo_surface_t> target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Handle<cairo_t> cr(cairo_create(target.get()));
    cairo_scale(cr.get(), double(width) / cairo_image_surface_get_width(picture),
                double(height) / cairo_image_surface_get_height(picture));
    // Filter and extend belong to the source pattern, so they are set after the surface becomes
    // the source.
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);  // no fading at the edges
    cairo_paint(cr.get());
    return target;
}

}  // namespace

std::size_t PictureCache::bytes() const { return pictureBytes_ + sizeOf(oversized_.get()) + resizedBytes_; }

void PictureCache::clear() {
    resized_.clear();
    pictures_.clear();
    recent_.clear();
    oversized_.reset();
    pictureBytes_ = resizedBytes_ = 0;
}

// Answers the iterator after the erased copy, so a loop can drop copies while it walks.
std::map<PictureCache::SizeKey, PictureCache::Copy>::iterator PictureCache::dropCopy(
    std::map<SizeKey, Copy>::iterator copy) {
    resizedBytes_ -= sizeOf(copy->second.surface.get());
    return resized_.erase(copy);
}

void PictureCache::evictPictures(std::size_t incoming) {
    // With 10 MiB held and 3 MiB incoming, 13 passes the budget of 12, so pictures go from the
    // back of the list until the sum fits. A remembered failure met on the way goes too, though it
    // frees nothing.
    while (!recent_.empty() && pictureBytes_ + incoming > pictureBudget) {
        const std::string file = recent_.back();
        recent_.pop_back();
        auto found = pictures_.find(file);
        if (found == pictures_.end()) continue;
        pictureBytes_ -= sizeOf(found->second.surface.get());
        pictures_.erase(found);
        // Its copies go with it, but those that the last frames drew.
        for (auto copy = resized_.lower_bound({file, 0, 0}); copy != resized_.end() && copy->first.file == file;)
            copy = drawnLately(copy->second) ? std::next(copy) : dropCopy(copy);
    }
}

void PictureCache::evictResized(std::size_t incoming) {
    // Screens change: past the budget, the copies start again, but those that the last frames drew.
    if (resizedBytes_ + incoming <= resizedBudget) return;
    // In frame 7, copies stamped 6 or 7 stay and one stamped 5 goes, so the total can still exceed
    // the budget afterwards.
    for (auto copy = resized_.begin(); copy != resized_.end();)
        copy = drawnLately(copy->second) ? std::next(copy) : dropCopy(copy);
}

cairo_surface_t* PictureCache::picture(const std::filesystem::path& file) {
    const std::string key = file.string();
    const auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        // Splicing relinks the node without invalidating the iterator that the entry holds.
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return found->second.surface.get();
    }
    ++decodes_;
    Surface decoded = decodePng(file);
    const std::size_t size = sizeOf(decoded.get());
    if (size > pictureBudget) {
        // Kept apart, so that the pictures within the budget stay.
        oversized_ = std::move(decoded);
        return oversized_.get();
    }
    oversized_.reset();
    evictPictures(size);
    pictureBytes_ += size;
    // The list node must exist before the entry, which stores an iterator to it.
    recent_.push_front(key);
    return pictures_.emplace(key, Entry{std::move(decoded), recent_.begin()}).first->second.surface.get();
}

cairo_surface_t* PictureCache::resized(const Image& image, int width, int height) {
    SizeKey key{image.path(), width, height};
    const auto found = resized_.find(key);
    if (found != resized_.end()) {
        found->second.frame = frame_;
        return found->second.surface.get();
    }
    if (image.knownNotToDecode()) return nullptr;
    cairo_surface_t* source = picture(image.path());
    image.reportDecoding(source != nullptr);
    if (!source) return nullptr;
    // The source may be the surface held in oversized_, so it is resampled before that is
    // released.
    Surface target = resample(source, width, height);
    oversized_.reset();  // its copy at the drawn size stands for it now
    const std::size_t size = sizeOf(target.get());
    evictResized(size);
    resizedBytes_ += size;
    return resized_.emplace(std::move(key), Copy{std::move(target), frame_}).first->second.surface.get();
}

}  // namespace platform::render
