#pragma once
// Paints a view tree back to front with cairo: each view at its frame and translation, its own
// look by kind, then its subviews. Views never clip their subviews; a scrolling view clips only
// the content it scrolls.

#include <functional>
#include <map>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;

namespace platform {
class View;
}

namespace platform::render {

class FontSet;
class PictureCache;

struct PaintContext {
    cairo_t* cr;
    FontSet& fonts;
    PictureCache& pictures;
    // From 0 to 1: how far label texts turn white (the text of a selected table row).
    double textHighlight = 0;
};

class ViewPainter {
public:
    // Draws the view's own look, in its coordinates (its frame at (0, 0)); subviews follow.
    using KindPainter = std::function<void(PaintContext&, View&)>;
    // Draws the view's look and, by calling paintContent where it belongs, its subviews (in the
    // view's content coordinates): for views that clip what they scroll or draw over it.
    using ContainerPainter = std::function<void(PaintContext&, View&, const std::function<void()>& paintContent)>;

    ViewPainter();

    // The painter of an element kind ("Label", "AlertView", …); a kind without one is drawn as a
    // plain view. Later front ends add the kinds they bring.
    void setKindPainter(std::string kind, KindPainter painter);
    void setContainerPainter(std::string kind, ContainerPainter painter);

    void paint(PaintContext& context, View& view);

private:
    std::map<std::string, ContainerPainter, std::less<>> painters_;
};

}  // namespace platform::render
