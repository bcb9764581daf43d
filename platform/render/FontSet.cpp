#include "platform/render/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform::render {

namespace {

// The aliases file alone, with its fonts; nullptr when it cannot be read.
FcConfig* loadAliases(const std::filesystem::path& fontsConf) {
    if (fontsConf.empty() || !std::filesystem::is_regular_file(fontsConf)) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(fontsConf.c_str()), FcFalse) &&
        FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

}  // namespace

FontSet::FontSet(const std::filesystem::path& fontsConf) {
    // Fontconfig reads a relative name from its own folder, not from the working one.
    std::error_code ec;
    FcConfig* config = loadAliases(std::filesystem::absolute(fontsConf, ec));
    loadedAliases_ = config != nullptr;
    if (!config) config = FcInitLoadConfigAndFonts();
    // Pango's first font map initialises fontconfig's default configuration in a thread and
    // waits for it before laying text out; made current first, this one is that default, and
    // the system's rules are not read for nothing.
    if (config) FcConfigSetCurrent(config);
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (config) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
        FcConfigDestroy(config);  // fontconfig and the font map hold their own references
    }
    context_ = pango_font_map_create_context(fontMap_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
}

FontSet::~FontSet() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoContext* FontSet::contextFor(cairo_t* cr) {
    pango_cairo_update_context(cr, context_);
    return context_;
}

PangoFontDescription* FontSet::describe(const std::string& name, double size) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, name.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    return font;
}

PangoFontDescription* FontSet::systemFont(double size, bool bold) {
    PangoFontDescription* font = describe("Helvetica", size);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    return font;
}

}  // namespace platform::render
