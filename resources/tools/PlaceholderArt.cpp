/*
 * Draws one manifest entry with cairo and writes it as a PNG. drawPicture makes the surface, seeds
 * a NameRandom from the label and hands both to one drawing function chosen by kind, which builds
 * the picture from shared pieces: textured blocks, bevels, glyphs and captions. The generator is
 * passed on by reference, so the order of its calls is part of the result: one call more or less
 * changes the random choices after it. Glyphs and captions take no random numbers and can be moved
 * without that effect.
 */
#include "PlaceholderArt.h"

#include "PictureLayout.h"
#include "platform/foundation/TextPieces.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bundle_tool {
namespace {

struct Rgb {
    double r, g, b;
};

// A factor below 1 darkens and one above 1 lightens. Each channel is clamped by itself, so a light
// colour can shift in hue: sand (0.86, 0.82, 0.60) times 1.3 gives (1, 1, 0.78).
Rgb shade(Rgb c, double f) {
    const auto s = [f](double v) { return std::clamp(v * f, 0.0, 1.0); };
    return {s(c.r), s(c.g), s(c.b)};
}

// The block palette every picture draws from.
constexpr std::array<Rgb, 12> blockColors = {{
    {0.36, 0.62, 0.23},  // grass
    {0.53, 0.38, 0.25},  // dirt
    {0.50, 0.50, 0.50},  // stone
    {0.66, 0.52, 0.32},  // planks
    {0.86, 0.82, 0.60},  // sand
    {0.82, 0.82, 0.84},  // iron
    {0.95, 0.80, 0.22},  // gold
    {0.36, 0.86, 0.84},  // diamond
    {0.75, 0.12, 0.10},  // redstone
    {0.16, 0.30, 0.70},  // lapis
    {0.24, 0.16, 0.36},  // obsidian
    {0.20, 0.72, 0.38},  // emerald
}};

// Same name, same picture: a small generator seeded from the name.
class NameRandom {
public:
    explicit NameRandom(const std::string& name) {
        // Reading the bytes as unsigned gives accented UTF-8 labels the same seed whether or not
        // the platform's char is signed. The product wraps at 64 bits, which is well defined for
        // an unsigned type.
        for (unsigned char c : name) state_ = (state_ ^ c) * 1099511628211ull;
        // The shifts and xors in next() turn zero into zero, so a zero state would answer 0 for
        // good.
        if (state_ == 0) state_ = 1;
    }
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return std::uint32_t(state_ >> 16);
    }
    // n must be above zero. The remainder is taken unsigned, so the result lies in 0 to n - 1.
    int below(int n) { return int(next() % std::uint32_t(n)); }
    // Sixteen bits over 65535, so both 0 and 1 can come out.
    double unit() { return (next() & 0xFFFF) / 65535.0; }
    Rgb block() { return blockColors[below(int(blockColors.size()))]; }

private:
    std::uint64_t state_ = 1469598103934665603ull;
};

// The colour of what a picture shows, the same on every picture that shows it: the colour of
// the thing where it has one, else one of the palette chosen by its name.
Rgb thingColour(const std::string& name) {
    struct Thing {
        // An initializer_list does not own its elements. These stay valid because the static table
        // is initialised straight from braces, which keeps their arrays alive as long as the
        // table.
        std::initializer_list<const char*> names;
        Rgb colour;
    };
    static const Thing things[] = {
        {{"Œil D'Araignée"}, {0.72, 0.12, 0.20}},
        {{"Fil"}, {0.90, 0.90, 0.90}},
        {{"Flèche", "Flèches"}, {0.66, 0.52, 0.32}},
        {{"Os"}, {0.93, 0.91, 0.80}},
        {{"Blaze Rod"}, {0.98, 0.70, 0.10}},
        {{"Sac d'Encre"}, {0.14, 0.14, 0.22}},
        {{"Cuir"}, {0.55, 0.32, 0.18}},
        {{"Porc Cru", "Poulet Cru"}, {0.94, 0.62, 0.62}},
        {{"Steak"}, {0.66, 0.24, 0.20}},
        {{"Rotten Flesh"}, {0.56, 0.42, 0.22}},
        {{"Gold Nuggets", "Pépite D'Or", "Lingot D'Or"}, {0.95, 0.80, 0.22}},
        {{"Lingot D'Argent"}, {0.82, 0.82, 0.84}},
        {{"Poudre à cannon"}, {0.42, 0.42, 0.44}},
        {{"Crème de Magma"}, {0.95, 0.48, 0.12}},
        {{"Ender Pearl"}, {0.10, 0.46, 0.40}},
        {{"Larme de Fantâme"}, {0.78, 0.90, 0.95}},
        {{"Rose"}, {0.86, 0.10, 0.14}},
        {{"Laine", "Plume", "Sucre", "Lait"}, {0.96, 0.96, 0.96}},
        {{"Slimeball"}, {0.45, 0.80, 0.35}},
        {{"Fiole"}, {0.60, 0.74, 0.95}},
        {{"Crâne"}, {0.22, 0.22, 0.24}},
        {{"Nether Star"}, {0.96, 0.95, 0.82}},
    };
    // "Crème De Magma" and "Crème de Magma" are one thing
    const std::string key = platform::asciiLowercase(name);
    // Both sides are lowercased, so the table can keep the capitals of the labels. The first match
    // wins.
    for (const Thing& thing : things)
        for (const char* thingName : thing.names)
            if (platform::asciiLowercase(thingName) == key) return thing.colour;
    // This generator is separate from the picture's own, so looking up a colour leaves the
    // picture's random sequence alone. It is seeded from the lowercased key, so spellings that
    // match in the table search also share a fallback colour.
    return NameRandom(key).block();
}

void setColour(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// A square of the block texture: cells of one colour, each a little lighter or darker.
void texturedBlock(cairo_t* cr, NameRandom& rnd, double x, double y, double w, double h, Rgb base, double cell) {
    // The 0.01 absorbs the rounding that builds up when cell is added again and again. Without it
    // a sliver of an extra row or column could appear and take random numbers, changing what is
    // drawn next. A rectangle of zero size draws nothing, even with a zero cell.
    for (double cy = y; cy < y + h - 0.01; cy += cell)
        for (double cx = x; cx < x + w - 0.01; cx += cell) {
            // The factor runs from 0.86 to 1.10, so a channel of 0.50 lands between 0.43 and 0.55.
            setColour(cr, shade(base, 0.86 + 0.24 * rnd.unit()));
            // The last row and column are cut at the edge: with cells of 32 and a height of 500,
            // the sixteenth row starts at 480 and is 20 high.
            cairo_rectangle(cr, cx, cy, std::min(cell, x + w - cx), std::min(cell, y + h - cy));
            cairo_fill(cr);
        }
}

// The strips overlap at the corners. Dark is drawn last and so takes the top-right and bottom-left
// ones. Swapping the two colours makes the area look sunken instead of raised, as slotFrame does.
void bevel(cairo_t* cr, double x, double y, double w, double h, double t, Rgb light, Rgb dark) {
    setColour(cr, light);
    cairo_rectangle(cr, x, y, w, t);
    cairo_rectangle(cr, x, y, t, h);
    cairo_fill(cr);
    setColour(cr, dark);
    cairo_rectangle(cr, x, y + h - t, w, t);
    cairo_rectangle(cr, x + w - t, y, t, h);
    cairo_fill(cr);
}

// A block: textured face with a light top-left and dark bottom-right edge.
void block(cairo_t* cr, NameRandom& rnd, double x, double y, double s, Rgb base) {
    // Cells of a quarter side make a 4 x 4 texture, so a block takes sixteen random numbers
    // whatever its size, unless that is zero. The bevel goes on top of the texture and must follow
    // it.
    texturedBlock(cr, rnd, x, y, s, s, base, s / 4);
    bevel(cr, x, y, s, s, s / 10, shade(base, 1.3), shade(base, 0.55));
}

// Pixel pictograms, 12 x 12: '#' main colour, '+' lighter, '-' darker, 'w' white, 'k' black.
using Glyph = std::array<const char*, 12>;
// Each glyph needs twelve rows of twelve characters: glyph() indexes them without checking a
// length, so a shorter row would be read past its end.
constexpr Glyph faceGlyph = {"############", "############", "##kk####kk##", "##kk####kk##",
                             "############", "#####kk#####", "####kkkk####", "####kkkk####",
                             "####k##k####", "############", "############", "############"};
constexpr Glyph gridGlyph = {"kkkkkkkkkkkk", "k+-k+-k+-kk.", "k--k--k--k..", "kkkkkkkkkk..",
                             "k+-k+-k+-k..", "k--k--k--k..", "kkkkkkkkkk..", "k+-k+-k+-k..",
                             "k--k--k--k..", "kkkkkkkkkk..", "............", "............"};
constexpr Glyph bookGlyph = {"..kkkkkkkk..", ".k++++++++k.", ".k+######+k.", ".k+#wwww#+k.",
                             ".k+######+k.", ".k+#wwww#+k.", ".k+######+k.", ".k+#ww###+k.",
                             ".k+######+k.", ".k++++++++k.", ".kwwwwwwwwk.", "..kkkkkkkk.."};
constexpr Glyph bottleGlyph = {"....kkkk....", "....k--k....", ".....kk.....", "....kwwk....",
                               "...kw..wk...", "..kw....wk..", ".k########k.", ".k#++#####k.",
                               ".k#+######k.", ".k########k.", "..k######k..", "...kkkkkk..."};
constexpr Glyph scrollGlyph = {".kkkkkkkkkk.", "k++++++++++k", ".k########k.", ".k#wwwwww#k.",
                               ".k########k.", ".k#wwwww##k.", ".k########k.", ".k#wwwwww#k.",
                               ".k########k.", ".k#www####k.", "k++++++++++k", ".kkkkkkkkkk."};
constexpr Glyph infoGlyph = {"....kkkk....", "..kk####kk..", ".k###ww###k.", ".k###ww###k.",
                             "k##########k", "k####ww###kk", "k####ww####k", "k####ww####k",
                             ".k###ww###k.", ".k##wwww##k.", "..kk####kk..", "....kkkk...."};
constexpr Glyph frameGlyph = {"kkkkkkkkkkkk", "k----------k", "k-++++++++-k", "k-+ww+++++-k",
                              "k-+ww++++#-k", "k-+++++###-k", "k-++#+####-k", "k-+#######-k",
                              "k-########-k", "k-########-k", "k----------k", "kkkkkkkkkkkk"};
constexpr Glyph playGlyph = {"............", ".kkkkkkkkkk.", "k##########k", "k###w######k",
                             "k###ww#####k", "k###www####k", "k###wwww###k", "k###www####k",
                             "k###ww#####k", "k###w######k", "k##########k", ".kkkkkkkkkk."};
constexpr Glyph birdGlyph = {"............", ".......kk...", "......k##k..", "k....k#w#kk.",
                             "kk..k#####-k", "k#kk######k.", "k#########k.", ".k#######k..",
                             "..k#####k...", "...kkkkk....", "....k..k....", "...kk.kk...."};
constexpr Glyph arrowsGlyph = {"....kkkk....", "..kk####kk..", ".k##kkkk##k.", "k##k....k#kk",
                               "k#k......kk#", "k#k.....k###", "###k.....k#k", "#kk......k#k",
                               "kk#k....k##k", ".k##kkkk##k.", "..kk####kk..", "....kkkk...."};
constexpr Glyph envelopeGlyph = {"............", "kkkkkkkkkkkk", "kwk++++++kwk", "k+wk++++kw+k",
                                 "k++wk++kw++k", "k+++wkkw+++k", "k++++ww++++k", "k++++++++++k",
                                 "k++++++++++k", "k++++++++++k", "kkkkkkkkkkkk", "............"};
constexpr Glyph gemGlyph = {"............", "....kkkk....", "...k++++k...", "..k+w+####k.",
                            ".k+w+######k", ".k+########k", ".k########-k", "..k######-k.",
                            "...k####-k..", "....k##-k...", ".....kkk....", "............"};

void glyph(cairo_t* cr, const Glyph& g, double x, double y, double size, Rgb main) {
    const double px = size / 12;
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col) {
            Rgb c;
            switch (g[row][col]) {
                case '#': c = main; break;
                case '+': c = shade(main, 1.35); break;
                case '-': c = shade(main, 0.6); break;
                case 'w': c = {1, 1, 1}; break;
                case 'k': c = {0.08, 0.08, 0.1}; break;
                // The dot, like any other character not listed, is transparent: continue goes on
                // to the next column, and what was drawn earlier shows through.
                default: continue;
            }
            setColour(cr, c);
            // a hair wider than the cell so neighbouring cells leave no seam
            cairo_rectangle(cr, x + col * px, y + row * px, px + 0.5, px + 0.5);
            cairo_fill(cr);
        }
}

const Glyph& buttonGlyph(const std::string& label) {
    struct Pick {
        const char* label;
        const Glyph* glyph;
    };
    // Labels are compared byte for byte, so capitals and accents must match the manifest, unlike
    // in thingColour. The glyphs are constants of the whole program, so the reference returned
    // stays valid.
    static constexpr Pick picks[] = {
        {"Mobs", &faceGlyph},          {"Craft", &gridGlyph},    {"Enchantement", &bookGlyph},
        {"Potions", &bottleGlyph},     {"Guides", &scrollGlyph}, {"Informations", &infoGlyph},
        {"Décoration", &frameGlyph},   {"YouTube", &playGlyph},  {"Twitter", &birdGlyph},
        {"Mise à jour", &arrowsGlyph}, {"Mail", &envelopeGlyph}};
    for (const auto& p : picks)
        if (label == p.label) return *p.glyph;
    // A button with a label not in the table still gets a picture.
    return gemGlyph;
}

// The name, centred in its box, in bold white with a dark outline; shrinks until it fits.
void caption(cairo_t* cr, const std::string& text, const platform::Rect& box, double size) {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr), &g_object_unref);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    PangoRectangle ink{}, logical{};
    // the outline, half of which lies outside the letters, stays in the box too
    double outline = 0;
    // Each round tries nine tenths of the last size, 100, 90, 81 and so on, until the text takes
    // at most two lines and fits the height. Below size 6 the loop ends whether or not it fits, so
    // a tiny box cannot hold it forever. The outline shrinks along with the letters but not below
    // 2 pixels: size 60 gives 10, size 9 gives 2.
    for (;; size *= 0.9) {
        outline = std::max(2.0, size / 6);
        PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold");
        // The absolute size is in device units, so the letters do not depend on a screen
        // resolution setting.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        // The layout keeps its own copy of the description, so this one is freed in each round.
        pango_font_description_free(font);
        // The lower bound keeps the width positive in a very narrow box, since pango reads -1 as
        // no wrapping at all.
        pango_layout_set_width(layout.get(), int(std::max(1.0, box.width - outline) * PANGO_SCALE));
        pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
        if ((logical.height + outline <= box.height && pango_layout_get_line_count(layout.get()) <= 2) || size < 6)
            break;
    }
    // The layout was narrowed by the whole outline, so starting half of it in from the left leaves
    // the same room on both sides.
    cairo_move_to(cr, box.x + outline / 2, box.y + (box.height - logical.height) / 2);
    pango_cairo_layout_path(cr, layout.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    // The stroke comes first and keeps the path. The fill then covers the inner half of the
    // outline, so the letters keep their full weight.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void drawBackground(cairo_t* cr, NameRandom& rnd, const PictureEntry& e) {
    const double w = e.width, h = e.height, cell = w / 20;
    // a dark stone wall over a strip of grass and dirt, the word where the screen leaves room
    const Rgb wall = shade(rnd.block(), 0.35);
    // Each layer covers part of the one before, so their order matters. A width of 640 gives cells
    // of 32: the dirt takes the bottom 96 pixels, and the grass the top 19.2 of those.
    texturedBlock(cr, rnd, 0, 0, w, h, wall, cell);
    texturedBlock(cr, rnd, 0, h - 3 * cell, w, 3 * cell, blockColors[1], cell);
    texturedBlock(cr, rnd, 0, h - 3 * cell, w, cell * 0.6, blockColors[0], cell * 0.6);
    const WordLayout word = backgroundWordLayout(e);
    // The word is drawn in a group of its own and then painted at 0.85 in one go. Drawn directly
    // with that alpha, the outline would show through the letters.
    cairo_push_group(cr);
    if (word.upright) {
        const platform::Rect& b = word.box;
        // From the box's bottom-left corner, a quarter turn makes x run up the picture and y run
        // to the right, so the box's height and width change places. In a 1000 x 500 picture the
        // box is 80 wide and 275 high, and caption gets one 275 wide and 80 high.
        cairo_translate(cr, b.x, b.maxY());
        cairo_rotate(cr, -std::numbers::pi / 2);
        caption(cr, e.label, {0, 0, b.height, b.width}, word.size);
    } else {
        caption(cr, e.label, word.box, word.size);
    }
    // Ending the group also restores the state saved when it began, which undoes the translation
    // and rotation before the paint.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
}

void drawButton(cairo_t* cr, NameRandom& rnd, const PictureEntry& e) {
    // The button is a square on the shorter side, set in the top-left corner; the rest of a
    // picture that is not square stays transparent. With a side of 100 the icon spans 10 to 66
    // downwards and the caption's box 70 to 94, so they do not meet.
    const double s = std::min(e.width, e.height);
    const Rgb base = rnd.block();
    block(cr, rnd, 0, 0, s, base);
    const double icon = s * 0.56;
    glyph(cr, buttonGlyph(e.label), (s - icon) / 2, s * 0.1, icon, shade(base, 0.9));
    caption(cr, e.label, {s * 0.06, s * 0.7, s * 0.88, s * 0.24}, s * 0.13);
}

// A sunken slot of the crafting panel.
void slotFrame(cairo_t* cr, const platform::Rect& r) {
    setColour(cr, {0.55, 0.55, 0.55});
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    // The dark grey goes where bevel expects the light colour and the white where it expects the
    // dark one, which makes the slot look pressed in.
    bevel(cr, r.x, r.y, r.width, r.height, r.width / 16, {0.22, 0.22, 0.22}, {1, 1, 1});
}

void drawRecipe(cairo_t* cr, NameRandom& rnd, const PictureEntry& e) {
    const double w = e.width, h = e.height;
    const RecipeLayout l = recipeLayout(w, h);
    setColour(cr, {0.78, 0.78, 0.78});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    bevel(cr, 0, 0, w, h, recipeEdge, {1, 1, 1}, {0.33, 0.33, 0.33});
    caption(cr, e.label, l.title, l.title.height * 0.6);
    // the ingredients in the 3 x 3 grid, an arrow, and what they make
    const double slot = l.slot;
    const Rgb a = rnd.block(), b = rnd.block();
    // One bit per slot, counted row by row from the top left. Bit 4 is row 1, column 1, the
    // centre, so a pattern of 0x011 fills just the top-left and centre slots.
    const std::uint32_t pattern = (rnd.next() & 0x1FF) | 0x010;  // the centre is always filled
    for (int i = 0; i < 9; ++i) {
        const double x = l.grid.x + (i % 3) * slot, y = l.grid.y + (i / 3) * slot;
        slotFrame(cr, {x, y, slot, slot});
        // The colour is picked before block() runs, so its random number comes before those of the
        // texture. An empty slot takes none, and the pattern therefore also affects the blocks
        // after it.
        if (pattern & (1u << i)) block(cr, rnd, x + slot * 0.15, y + slot * 0.15, slot * 0.7, (rnd.next() & 1) ? a : b);
    }
    const platform::Rect& arrow = l.arrow;
    const double shaft = arrow.width * 0.6, midY = arrow.y + arrow.height / 2;
    setColour(cr, {0.45, 0.45, 0.45});
    // The shaft and the triangular head are two parts of one path, filled together below.
    cairo_rectangle(cr, arrow.x, midY - arrow.height * 0.2, shaft, arrow.height * 0.4);
    cairo_move_to(cr, arrow.x + shaft, arrow.y);
    cairo_line_to(cr, arrow.maxX(), midY);
    cairo_line_to(cr, arrow.x + shaft, arrow.maxY());
    cairo_close_path(cr);
    cairo_fill(cr);
    const platform::Rect& r = l.result;
    slotFrame(cr, r);
    // The colour comes from the label and not from rnd, so the result of a recipe matches the drop
    // or potion picture of the same name.
    block(cr, rnd, r.x + r.width * 0.12, r.y + r.width * 0.12, r.width * 0.76, thingColour(e.label));
}

void drawCreature(cairo_t* cr, NameRandom& rnd, const PictureEntry& e) {
    const double w = e.width, h = e.height, u = w / 10;
    const Rgb skin = thingColour(e.label), body = rnd.block();
    const double nameBand = h * 0.18;
    // The bottom 18 percent is kept for the name, and the figure is laid out in the height above
    // it. The head's size and the body's width follow the picture's width, while the heights of
    // body and legs follow its height.
    const double figureH = h - nameBand, top = figureH * 0.08;
    // head, body and legs, as blocks
    const double head = u * 4, bodyW = u * 4.5, bodyH = figureH * 0.36, legH = figureH * 0.2;
    const double cx = w / 2;
    block(cr, rnd, cx - head / 2, top, head, skin);
    setColour(cr, {0.05, 0.05, 0.05});
    cairo_rectangle(cr, cx - head * 0.3, top + head * 0.4, head * 0.18, head * 0.18);
    cairo_rectangle(cr, cx + head * 0.12, top + head * 0.4, head * 0.18, head * 0.18);
    cairo_fill(cr);
    const double by = top + head + u * 0.2;
    texturedBlock(cr, rnd, cx - bodyW / 2, by, bodyW, bodyH, body, u);
    bevel(cr, cx - bodyW / 2, by, bodyW, bodyH, u / 4, shade(body, 1.3), shade(body, 0.55));
    // below(2) answers 0 or 1, so there are two legs or four.
    const int legs = 2 + 2 * rnd.below(2);
    const double legW = bodyW / (legs * 1.5);
    for (int i = 0; i < legs; ++i) {
        // The legs start a quarter leg in from the body's left side. With a body 90 wide and two
        // legs, each is 30 wide and the step is 37.5, so they cover 7.5 to 37.5 and 45 to 75.
        const double lx = cx - bodyW / 2 + legW * 0.25 + i * (bodyW - legW * 0.5) / legs;
        texturedBlock(cr, rnd, lx, by + bodyH, legW, legH, shade(skin, 0.8), legW / 2);
    }
    caption(cr, e.label, {0, h - nameBand, w, nameBand}, nameBand * 0.45);
}

// Drops, potions, enchantments and guide headers: one pictogram over a name.
void drawEmblem(cairo_t* cr, NameRandom& rnd, const PictureEntry& e, const Glyph& g, Rgb main, bool panel) {
    const double w = e.width, h = e.height;
    // Without a panel the background stays transparent and rnd is not used, so such a picture
    // depends only on its label, glyph, colour and size.
    if (panel) {
        texturedBlock(cr, rnd, 0, 0, w, h, shade(rnd.block(), 0.7), h / 6);
        bevel(cr, 0, 0, w, h, h / 30, {1, 1, 1}, {0.2, 0.2, 0.2});
    }
    const double band = h * (panel ? 0.4 : 0.3);
    // A 100 x 100 picture without a panel has a band of 30 and an icon of 60.2, centred in the 70
    // pixels above the band.
    const double icon = std::min(w, h - band) * 0.86;
    glyph(cr, g, (w - icon) / 2, (h - band - icon) / 2, icon, main);
    caption(cr, e.label, {w * 0.02, h - band, w * 0.96, band}, band * 0.5);
}

}  // namespace

void drawPicture(const PictureEntry& e, const std::filesystem::path& file) {
    // The surface is declared before the context, so the context is destroyed first, also when the
    // write below throws.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = owner.get();
    // what a picture shows, not its file, decides how it looks
    NameRandom rnd(e.label);
    switch (e.kind) {
        case PictureKind::Background: drawBackground(cr, rnd, e); break;
        case PictureKind::Button: drawButton(cr, rnd, e); break;
        case PictureKind::Recipe: drawRecipe(cr, rnd, e); break;
        case PictureKind::Creature: drawCreature(cr, rnd, e); break;
        case PictureKind::Drop: drawEmblem(cr, rnd, e, gemGlyph, thingColour(e.label), false); break;
        case PictureKind::Enchantment: drawEmblem(cr, rnd, e, bookGlyph, {0.55, 0.25, 0.75}, false); break;
        case PictureKind::Potion: drawEmblem(cr, rnd, e, bottleGlyph, thingColour(e.label), false); break;
        case PictureKind::Header: drawEmblem(cr, rnd, e, scrollGlyph, blockColors[3], true); break;
    }
    cairo_surface_flush(surface.get());
    // This also catches a surface that could not be created: cairo then hands back an object in an
    // error state, on which drawing does nothing, and the write returns that error.
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace bundle_tool
