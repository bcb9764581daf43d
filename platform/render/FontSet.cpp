#include "platform/render/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform::render {

namespace {

// The aliases file alone, with its fonts; none when it cannot be read.
Handle<FcConfig> loadAliases(const std::filesystem::path& fontsConf) {
    if (fontsConf.empty() || !std::filesystem::is_regular_file(fontsConf)) return nullptr;
    Handle<FcConfig> config(FcConfigCreate());
    if (FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(fontsConf.c_str()), FcFalse) &&
        FcConfigBuildFonts(config.get()))
        return config;
    return nullptr;
}

}  // namespace

FontSet::FontSet(const std::filesystem::path& fontsConf) {
    // Fontconfig reads a relative name from its own folder, not from the working one.
    std::error_code ec;
    Handle<FcConfig> config = loadAliases(std::filesystem::absolute(fontsConf, ec));
    if (!config) config.reset(FcInitLoadConfigAndFonts());
    // Pango's first font map initialises fontconfig's default configuration in a thread and
    // waits for it before laying text out; made current first, this one is that default, and
    // the system's rules are not read for nothing.
    if (config) FcConfigSetCurrent(config.get());
    fontMap_.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    // Fontconfig and the font map take their own references to the configuration.
    if (config) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), config.get());
    context_.reset(pango_font_map_create_context(fontMap_.get()));
    const Handle<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options.get());
}

// Text is laid out in points without the target's scale, as it is measured: the boxes drawn for
// characters that no font has are sized by the device pixels of the font's matrix, so a scaled
// layout would wrap them otherwise. Cairo still draws the glyphs at the target's resolution.
PangoContext* FontSet::contextFor(cairo_t* cr) {
    pango_cairo_update_context(cr, context_.get());
    pango_context_set_matrix(context_.get(), nullptr);
    return context_.get();
}

Handle<PangoFontDescription> FontSet::describe(const std::string& name, double size) {
    Handle<PangoFontDescription> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), name.c_str());
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    return font;
}

}  // namespace platform::render
