/*
 * Draws each kind of view at its own origin, in most cases the plain background and border first
 * and the text, picture or controls over them. A painter reads the view's current state, turns it
 * into a TextStyle, BarButton or rectangle and hands that to the drawing functions of Chrome and
 * Paint. Pictures go through drawPicture, which gets them in device size from the cache in the
 * PaintContext. The clip and the transform are left as they were found.
 */
#include "platform/render/ElementPainters.h"

#include "platform/render/Chrome.h"
#include "platform/render/Paint.h"
#include "platform/render/PictureCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/views/Button.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/TextField.h"
#include "platform/views/TextView.h"
#include "platform/views/WebView.h"

namespace platform::render {
namespace {

// Larger pictures are not drawn: a frame of that size is no frame of this screen.
constexpr int maxDrawnPictureSide = 8192;
constexpr double inactiveButtonAlpha = 0.45;

// Alignments other than Center and Right come out as Left.
TextStyle styleOf(const Font& font, const Color& color, TextAlignment alignment) {
    TextStyle s = TextStyle::of(font);
    s.color = color;
    s.align = alignment == TextAlignment::Center  ? Align::Center
              : alignment == TextAlignment::Right ? Align::Right
                                                  : Align::Left;
    return s;
}

TextStyle styleOf(const TextAttributes& t) { return styleOf(t.font(), t.textColor(), t.textAlignment()); }

// Draws the image's picture stretched over target, darkened where it is opaque when asked;
// nothing when it does not decode. The picture is resampled once to its size on the device and
// then copied without a transform. That size follows the target's size alone, so a picture that
// moves (a screen sliding in) is drawn from the same copy.
void drawPicture(PaintContext& c, const Image& image, Rect target, double darken = 0) {
    cairo_t* cr = c.cr;
    double x0 = target.x, y0 = target.y, x1 = target.maxX(), y1 = target.maxY();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    const double left = std::round(std::min(x0, x1)), top = std::round(std::min(y0, y1));
    // The size is rounded, not the right and bottom edges: 40.4 device pixels give 40 wherever the
    // picture stands, while rounding each edge would give 40 or 41 as it moves and ask for another
    // resampling.
    const int width = int(std::round(std::abs(x1 - x0))), height = int(std::round(std::abs(y1 - y0)));
    if (width <= 0 || height <= 0 || width > maxDrawnPictureSide || height > maxDrawnPictureSide) return;
    cairo_surface_t* sized = c.pictures.resized(image, width, height);
    if (!sized) return;
    cairo_save(cr);
    // left and top are device pixels already, so the transform must not apply to them again. A
    // clip set earlier still holds.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, sized, left, top);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    // The black goes on through the picture's own alpha, so transparent parts stay clear; 0.35
    // leaves an opaque pixel 65 percent of its colour values.
    if (darken > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, darken);
        cairo_mask_surface(cr, sized, left, top);
    }
    cairo_restore(cr);
}

void paintButtonLook(PaintContext& c, Button& button) {
    paintPlainView(c, button);
    const Rect own = ownRect(button);
    TextStyle title = styleOf(button.titleFont(), button.titleColor(), TextAlignment::Center);
    // Null also when a background image is set but holds no picture. Such a button shows its title
    // alone, because the rounded-rectangle look is kept for buttons with no background image set.
    const Image* picture = button.backgroundImage() ? button.backgroundImage()->image.get() : nullptr;
    if (picture) {
        drawPicture(c, *picture, own, button.isHighlighted() ? 0.35 : 0);
    } else if (button.buttonType() == ButtonType::RoundedRect && !button.backgroundImage()) {
        drawRoundedRectButton(c.cr, c.fonts, own, button.title(), title, button.isHighlighted());
        return;
    }
    drawText(c.cr, c.fonts, button.title(), title, own);
}

}  // namespace

void paintImageView(PaintContext& c, ImageView& imageView) {
    paintPlainView(c, imageView);
    if (const Image* picture = imageView.image().image.get()) drawPicture(c, *picture, imageView.imageRect());
}

void paintLabel(PaintContext& c, Label& label) {
    paintPlainView(c, label);
    TextStyle style = styleOf(label);
    // 0 keeps the label's colour and 1 makes it white; 0.5 turns black into middle grey.
    if (c.textHighlight > 0) style.color = mix(style.color, {1, 1, 1, 1}, c.textHighlight);
    // Any count but 1 wraps, 0 included. makeLayout sets an ellipsis only on text that does not
    // wrap, so the line break mode below matters for one-line labels alone.
    style.wrap = label.numberOfLines() != 1;
    using E = TextStyle::Ellipsis;
    switch (label.lineBreakMode()) {
        case LineBreakMode::HeadTruncation: style.ellipsis = E::Start; break;
        case LineBreakMode::MiddleTruncation: style.ellipsis = E::Middle; break;
        case LineBreakMode::Clip: style.ellipsis = E::None; break;
        default: style.ellipsis = E::End; break;
    }
    drawText(c.cr, c.fonts, label.text(), style, ownRect(label));
}

void paintTextView(PaintContext& c, TextView& textView) {
    paintPlainView(c, textView);
    TextStyle style = styleOf(textView);
    style.wrap = true;
    const Rect own = ownRect(textView);
    const double inset = TextView::inset;
    cairo_save(c.cr);
    cairo_rectangle(c.cr, own.x, own.y, own.width, own.height);  // the scrolled text stays in the frame
    cairo_clip(c.cr);
    // The content offset moves the text up: scrolled by 30, its first line starts 30 above the
    // inset. The clip spans the whole frame, so scrolled text also shows in the inset margins.
    drawText(c.cr, c.fonts, textView.text(), style, {inset, inset, own.width - 2 * inset, own.height - 2 * inset},
             Vertical::Top, textView.contentOffset().y);
    cairo_restore(c.cr);
}

// An inactive button shows dimmed.
void paintButton(PaintContext& c, Button& button) {
    if (button.isEnabled()) {
        paintButtonLook(c, button);
        return;
    }
    // The look is drawn at full strength into a group, which is then laid down once at 45 percent.
    // Fading each part by itself would let the button's fill show through its title.
    cairo_push_group(c.cr);
    paintButtonLook(c, button);
    cairo_pop_group_to_source(c.cr);
    cairo_paint_with_alpha(c.cr, inactiveButtonAlpha);
}

void paintTextField(PaintContext& c, TextField& field) {
    const Rect own = ownRect(field);
    TextStyle style = styleOf(field);
    const std::optional<size_t> caret = field.isEditing() ? std::optional<size_t>(field.caret()) : std::nullopt;
    if (field.borderStyle() == TextBorderStyle::RoundedRect) {
        // paintPlainView is left out here, since its background could show outside the rounded
        // border; the background colour goes along as an argument instead.
        drawRoundedTextField(c.cr, c.fonts, own, field.text(), field.placeholder(), style,
                             field.backgroundColor().value_or(Color::whiteColor()), caret);
        return;
    }
    paintPlainView(c, field);
    if (field.borderStyle() != TextBorderStyle::None) {
        setSource(c.cr, Color::bytes(120, 120, 128));
        cairo_set_line_width(c.cr, 1);
        cairo_rectangle(c.cr, 0.5, 0.5, own.width - 1, own.height - 1);
        cairo_stroke(c.cr);
    }
    drawFieldText(c.cr, c.fonts, {own.x + 2, own.y, own.width - 4, own.height}, field.text(), field.placeholder(),
                  style, caret);
}

void paintWebView(PaintContext& c, WebView& webView) { fillRect(c.cr, ownRect(webView), {1, 1, 1, 1}); }

void paintNavigationBar(PaintContext& c, NavigationBar& bar) {
    std::optional<BarButton> back, right;
    // The dereferences rely on the bar: a back frame has to come with a back title, and a right
    // frame with a right item.
    if (auto frame = bar.backButtonFrame()) back = BarButton{*frame, *bar.backTitle(), bar.backPressed()};
    if (auto frame = bar.rightButtonFrame()) right = BarButton{*frame, bar.rightItem()->title(), bar.rightPressed()};
    drawNavigationBar(c.cr, c.fonts, ownRect(bar), bar.title(), back, right);
}

void paintPlainView(PaintContext& c, View& view) {
    const Rect own = ownRect(view);
    const Layer& layer = view.layer();
    cairo_t* cr = c.cr;
    if (view.backgroundColor() && view.backgroundColor()->alpha > 0) {
        if (layer.cornerRadius > 0)
            roundedRectPath(cr, own, layer.cornerRadius);
        else
            cairo_rectangle(cr, own.x, own.y, own.width, own.height);
        setSource(cr, *view.backgroundColor());
        cairo_fill(cr);
    }
    if (layer.borderWidth > 0 && layer.borderColor.alpha > 0) {
        // the layer's border lies inside its bounds
        const double half = layer.borderWidth / 2;
        // A stroke is centred on its path, so the path lies half the border width inside and its
        // radius shrinks by as much. Border 4 and corner radius 10 give a path 2 inside with
        // radius 8, whose outer edge has radius 10 again. A radius below half the border becomes
        // 0.
        const Rect line{own.x + half, own.y + half, own.width - layer.borderWidth, own.height - layer.borderWidth};
        roundedRectPath(cr, line, std::max(0.0, layer.cornerRadius - half));
        setSource(cr, layer.borderColor);
        cairo_set_line_width(cr, layer.borderWidth);
        cairo_stroke(cr);
    }
}

}  // namespace platform::render
