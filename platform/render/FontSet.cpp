#include "platform/render/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform::render {

FontSet::FontSet(const std::filesystem::path& fontsConfFile) {
    // Fontconfig reads a relative name from its own folder, not from the working one.
    std::error_code ec;
    const std::filesystem::path fontsConf = std::filesystem::absolute(fontsConfFile, ec);
    FcConfig* config = nullptr;
    if (!ec && std::filesystem::is_regular_file(fontsConf)) {
        config = FcConfigCreate();
        if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(fontsConf.c_str()), FcFalse) ||
            !FcConfigBuildFonts(config)) {
            FcConfigDestroy(config);
            config = nullptr;
        }
    }
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (config) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
        FcConfigDestroy(config);  // the font map holds its own reference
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

}  // namespace platform::render
