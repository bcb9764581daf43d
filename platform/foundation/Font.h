#pragma once

#include <string>

namespace platform {

// A font asked for by name; the renderer maps the name to an installed face.
struct Font {
    std::string name = "Helvetica";
    double size = 17;

    static Font fontWithNameSize(std::string name, double size) { return {std::move(name), size}; }
    static Font systemFontOfSize(double size) { return {"Helvetica", size}; }
    static Font boldSystemFontOfSize(double size) { return {"Helvetica-Bold", size}; }
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
