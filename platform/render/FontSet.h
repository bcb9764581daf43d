#pragma once
// Fonts by name, through the bundle's fontconfig file; a size in points is that many user units.

#include <filesystem>
#include <memory>
#include <string>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _cairo cairo_t;

namespace platform::render {

class FontSet {
public:
    // Lays text out with fontsConf alone (the font folders and aliases of the program's font
    // names); a missing or unreadable file gives the system's configuration, never an earlier
    // font set's.
    explicit FontSet(const std::filesystem::path& fontsConf);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // A context for laying text out on cr, with metrics that do not depend on the scale.
    PangoContext* contextFor(cairo_t* cr);

    // The description of a font by its platform name and size; bold for the system's bold face.
    static PangoFontDescription* describe(const std::string& name, double size);
    static PangoFontDescription* systemFont(double size, bool bold);

    bool loadedAliases() const { return loadedAliases_; }

private:
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    bool loadedAliases_ = false;
};

}  // namespace platform::render
