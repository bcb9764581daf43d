#pragma once
// Fonts by name, through the bundle's fontconfig file; a size in points is that many user units.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Handles.h"

namespace platform::render {

class FontSet {
public:
    // Lays text out with fontsConf alone (the font folders and aliases of the program's font
    // names); a missing or unreadable file gives the system's configuration, never an earlier
    // font set's.
    explicit FontSet(const std::filesystem::path& fontsConf);

    // A context for laying text out on cr in points: the same layout at every scale of cr.
    PangoContext* contextFor(cairo_t* cr);

    // The description of a font by its platform name and size.
    static Handle<PangoFontDescription> describe(const std::string& name, double size);

private:
    Handle<PangoFontMap> fontMap_;
    Handle<PangoContext> context_;
};

}  // namespace platform::render
