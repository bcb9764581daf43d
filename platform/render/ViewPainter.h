#pragma once
// Paints a view tree back to front with cairo: each view at its frame and translation, its own
// look by its element class, then its subviews. Views never clip their subviews; a scrolling view
// clips only the content it scrolls.

#include <cstddef>
#include <type_traits>

#include "platform/views/ViewVisitor.h"

typedef struct _cairo cairo_t;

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

class ViewPainter final : private ViewVisitor {
public:
    explicit ViewPainter(PaintContext& context) : context_(context) {}

    // Paints the view and its subviews, the view's frame placed in the current coordinates.
    void paint(View& view);

private:
    // One for each element class (ViewPainter.cpp): draws the view's look in its own coordinates
    // (its frame at (0, 0)) and its subviews where the look puts them.
#define PLATFORM_VIEW_ELEMENT(Class) void visit(Class& element) override;
#include "platform/views/ViewElements.def"

    // The view's look, then its subviews over it.
    template <class Element>
    void paintOver(void (*paintLook)(PaintContext&, Element&), std::type_identity_t<Element>& element) {
        paintLook(context_, element);
        paintSubviews(element);
    }
    // The subviews, in the view's content coordinates.
    void paintSubviews(View& view);
    // The window's subviews while the one at `flipping` flips over those behind it.
    void paintFlip(Window& window, std::size_t flipping);

    PaintContext& context_;
};

}  // namespace platform::render
