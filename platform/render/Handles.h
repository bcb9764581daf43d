#pragma once
// Owning handles for the objects of cairo, pango, glib and fontconfig: Handle<cairo_t>,
// Handle<PangoLayout>, … Each is destroyed by its library's own call when the handle goes, also
// when a throw passes.

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo_font_options cairo_font_options_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _FcConfig FcConfig;

namespace platform::render {

struct HandleDeleter {
    void operator()(cairo_t* context) const;
    void operator()(cairo_surface_t* surface) const;
    void operator()(cairo_pattern_t* pattern) const;
    void operator()(cairo_font_options_t* options) const;
    // The glib objects give up their reference.
    void operator()(PangoLayout* layout) const;
    void operator()(PangoContext* context) const;
    void operator()(PangoFontMap* fontMap) const;
    void operator()(PangoFontDescription* description) const;
    void operator()(FcConfig* config) const;
};

template <class T>
using Handle = std::unique_ptr<T, HandleDeleter>;

}  // namespace platform::render
