#pragma once
// Draws a window's view tree: fonts through the bundle's fontconfig file, pictures decoded once
// per run, a size in points drawn as that many pixels at scale 1.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/FontSet.h"
#include "platform/render/PictureCache.h"
#include "platform/render/ViewPainter.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {
class View;
}

namespace platform::render {

class ScreenRenderer {
public:
    static constexpr double screenWidth = 320;
    static constexpr double screenHeight = 480;

    explicit ScreenRenderer(const std::filesystem::path& bundleFolder);

    // The renderer of the running program: its fonts follow the main bundle's folder, its
    // pictures are decoded afresh for each run.
    static ScreenRenderer& forThisRun();

    // Paints the screen into an image surface of (320 x 480) * scale pixels.
    void renderInto(cairo_surface_t* target, View& window, double scale);
    // Writes the screen as PNG; false when the file cannot be written.
    bool writePng(View& window, double scale, const std::filesystem::path& file);

    FontSet& fonts() { return fonts_; }
    PictureCache& pictures() { return pictures_; }
    ViewPainter& painter() { return painter_; }
    const std::filesystem::path& bundleFolder() const { return bundleFolder_; }

private:
    std::filesystem::path bundleFolder_;
    FontSet fonts_;
    PictureCache pictures_;
    ViewPainter painter_;
};

// Makes text layout (text view heights, bar button widths) measure with the renderer's fonts.
void installTextMetrics();

}  // namespace platform::render
