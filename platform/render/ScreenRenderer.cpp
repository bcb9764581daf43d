/*
 * Ties the view painter, the fonts and the picture cache together to turn a window into pixels,
 * and measures text with the same fonts. Rendering goes to a surface the caller supplies or, for a
 * PNG, to one made here. Measuring uses a separate context that lives as long as the renderer.
 */
#include "platform/render/ScreenRenderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Run.h"
#include "platform/render/FontLibraryLeaks.h"
#include "platform/render/Paint.h"
#include "platform/render/PngFile.h"
#include "platform/render/ViewPainter.h"
#include "platform/views/Screen.h"
#include "platform/views/TextMetrics.h"
#include "platform/views/View.h"

namespace platform::render {

// The measuring context is created on the scratch surface, so the surface must be declared, and
// thus initialised, before it.
ScreenRenderer::ScreenRenderer(const std::filesystem::path& bundleFolder)
    : fonts_(bundleFolder / "fonts.conf"),
      scratch_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      measuring_(cairo_create(scratch_.get())) {}

ScreenRenderer& ScreenRenderer::forThisRun() {
    return Run::current().part<ScreenRenderer>(
        [] { return std::make_unique<ScreenRenderer>(Bundle::mainBundle().folder()); });
}

void ScreenRenderer::renderInto(cairo_surface_t* target, View& window, double scale) {
    Handle<cairo_t> cr(cairo_create(target));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), scale, scale);
    // Comes before painting, so that the copies drawn now are stamped with this frame's number.
    pictures_.beginFrame();
    PaintContext context{cr.get(), fonts_, pictures_};
    ViewPainter(context).paint(window);
    // The context is released first, then the flush completes pending drawing, so the caller can
    // read the pixels directly.
    cr.reset();
    cairo_surface_flush(target);
}

std::string ScreenRenderer::writePng(View& window, double scale, const std::filesystem::path& file) {
    // Flipped screens are turned only on ARGB32 or RGB24 image surfaces, and the PNG writer reads
    // four bytes a pixel, so another format would not do.
    Handle<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, Screen::pixelWidth(scale), Screen::pixelHeight(scale)));
    renderInto(surface.get(), window, scale);
    return writeRgbPng(surface.get(), file);
}

// Measures on a context without scale; text is drawn laid out the same way at every scale.
double ScreenRenderer::heightOf(const std::string& text, const Font& font, double width) {
    return wrappedHeight(measuring_.get(), fonts_, text, TextStyle::of(font), width);
}

double ScreenRenderer::widthOf(const std::string& text, const Font& font) {
    return textWidth(measuring_.get(), fonts_, text, TextStyle::of(font));
}

void installTextMetrics() {
    TextMetrics::install(
        [](const std::string& text, const Font& font, double width) {
            // The renderer is looked up at each call instead of captured, so a later run measures
            // with its own fonts.
            return ScreenRenderer::forThisRun().heightOf(text, font, width);
        },
        [](const std::string& text, const Font& font, double) {
            return ScreenRenderer::forThisRun().widthOf(text, font);
        },
        [](const std::string& text, std::size_t maxCharacters) { return cursorCut(text, maxCharacters); });
}

}  // namespace platform::render

// Fontconfig and pango keep their font caches for the whole process, where the leak checker of
// sanitized builds cannot trace them; their caches are not this program's leaks.
extern "C" const char* __lsan_default_suppressions() { return PLATFORM_FONT_LIBRARY_LEAKS; }
