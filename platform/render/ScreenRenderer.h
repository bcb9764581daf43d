#pragma once
// Draws a window's view tree: fonts through the bundle's fontconfig file, pictures through the
// run's picture cache, a size in points drawn as that many pixels at scale 1. Each run has its own
// renderer.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/FontSet.h"
#include "platform/render/Handles.h"
#include "platform/render/PictureCache.h"

namespace platform {
class View;
struct Font;
}  // namespace platform

namespace platform::render {

class ScreenRenderer {
public:
    explicit ScreenRenderer(const std::filesystem::path& bundleFolder);
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    // The live run's renderer, made on first use with the main bundle's folder.
    static ScreenRenderer& forThisRun();

    // Paints the screen into an image surface of the screen's size times scale, in pixels.
    void renderInto(cairo_surface_t* target, View& window, double scale);
    // Writes the screen as PNG; answers why the file was not written, or an empty text.
    std::string writePng(View& window, double scale, const std::filesystem::path& file);

    FontSet& fonts() { return fonts_; }
    PictureCache& pictures() { return pictures_; }

    // Text layout measures with these fonts, the same at every scale.
    double heightOf(const std::string& text, const Font& font, double width);
    double widthOf(const std::string& text, const Font& font);

private:
    FontSet fonts_;
    PictureCache pictures_;
    Handle<cairo_surface_t> scratch_;  // what measuring_ draws on: nothing is drawn
    Handle<cairo_t> measuring_;
};

// Makes the live run's text layout (text view and alert heights, bar button widths) measure with its
// renderer's fonts.
void installTextMetrics();

}  // namespace platform::render
