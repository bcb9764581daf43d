// Plain tables: white rows with separators, the blue selection fading out, section headers that
// stay at the top while their section scrolls, footers, and the section index strip.

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Chrome.h"
#include "platform/render/ElementPainters.h"
#include "platform/views/TableView.h"

namespace platform::render {

void paintTable(PaintContext& c, TableView& table, const std::function<void()>& paintContent) {
    table.layoutIfNeeded();
    const TableLayout& layout = table.layout();
    cairo_t* cr = c.cr;
    const Rect own = ownRect(table);
    const double offset = table.contentOffset().y;
    paintPlainView(c, table);
    cairo_save(cr);
    cairo_rectangle(cr, own.x, own.y, own.width, own.height);  // a table clips what it scrolls
    cairo_clip(cr);

    // separators of empty rows below the last one, as far as the frame reaches
    cairo_save(cr);
    cairo_translate(cr, 0, -offset);
    for (double y = layout.contentHeight(); y < offset + own.height; y += TableLayout::rowHeight)
        drawRowSeparator(cr, {0, y, layout.rowWidth(), TableLayout::rowHeight});
    cairo_restore(cr);

    paintContent();  // the cells

    cairo_save(cr);
    cairo_translate(cr, 0, -offset);
    for (int s = 0; s < layout.numberOfSections(); ++s) {
        const auto& section = layout.section(s);
        if (section.bottom() < offset || section.top > offset + own.height) continue;
        if (section.footer > 0)
            if (auto footer = table.titleForFooterInSection(s))
                drawSectionHeader(cr, c.fonts, layout.rectForFooterInSection(s), *footer);
        if (section.header > 0)
            if (auto header = table.titleForHeaderInSection(s))
                drawSectionHeader(cr, c.fonts, layout.pinnedHeaderRect(s, offset), *header);
    }
    cairo_restore(cr);

    if (const auto& titles = table.sectionIndexTitles()) {
        const int count = std::min<int>(int(titles->size()), layout.numberOfSectionIndexTitles());
        for (int i = 0; i < count; ++i)
            drawSectionIndexTitle(cr, c.fonts, layout.sectionIndexTitleRect(i, own.height), (*titles)[i]);
    }
    cairo_restore(cr);
}

void paintCell(PaintContext& c, TableViewCell& cell, const std::function<void()>& paintContent) {
    paintPlainView(c, cell);
    const Rect own = ownRect(cell);
    const double selection = std::clamp(cell.selectionAlpha(), 0.0, 1.0);
    drawRowSeparator(c.cr, own);
    drawSelection(c.cr, own, selection);
    const double before = c.textHighlight;
    c.textHighlight = selection;
    paintContent();
    c.textHighlight = before;
}

}  // namespace platform::render
