/*
 * Releases cairo, Pango and fontconfig objects for Handle, the pointer's type choosing the library
 * call at compile time. std::unique_ptr calls its deleter only for a pointer that is not null, so
 * no check is needed.
 */
#include "platform/render/Handles.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <glib-object.h>
#include <pango/pango.h>

namespace platform::render {

void HandleDeleter::operator()(cairo_t* context) const { cairo_destroy(context); }
void HandleDeleter::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
void HandleDeleter::operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
void HandleDeleter::operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
void HandleDeleter::operator()(PangoLayout* layout) const { g_object_unref(layout); }
void HandleDeleter::operator()(PangoContext* context) const { g_object_unref(context); }
void HandleDeleter::operator()(PangoFontMap* fontMap) const { g_object_unref(fontMap); }
void HandleDeleter::operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
// Gives up one reference, so a configuration that a font map still holds lives on.
void HandleDeleter::operator()(FcConfig* config) const { FcConfigDestroy(config); }

}  // namespace platform::render
