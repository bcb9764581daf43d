/*
 * Stacks the sections once, in the constructor, and answers later questions from their stored tops
 * and heights. Rows share one height, so a row's place is a multiplication and a point's row a
 * division inside its section. Rows, headers and footers use content coordinates, while the index
 * strip is measured in the visible area. The rectangle functions throw on a bad section, whereas
 * the count and contains() answer 0 and false.
 */
#include "platform/views/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

TableLayout::TableLayout(double width, const std::vector<SectionShape>& shapes, int sectionIndexTitles)
    : width_(width), indexTitles_(std::max(0, sectionIndexTitles)) {
    double y = 0;
    sections_.reserve(shapes.size());
    for (const SectionShape& shape : shapes) {
        Section s;
        s.top = y;
        s.header = shape.hasHeader ? headerHeight : 0;
        s.rows = std::max(0, shape.rows);
        s.footer = shape.hasFooter ? footerHeight : 0;
        sections_.push_back(s);
        // A header, three rows and a footer take 22 + 3 × 44 + 22 = 176 points, so the next
        // section begins 176 lower.
        y = s.bottom();
    }
}

int TableLayout::numberOfRowsInSection(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return sections_[section].rows;
}

bool TableLayout::contains(IndexPath path) const {
    return path.section >= 0 && path.section < numberOfSections() && path.row >= 0 &&
           path.row < sections_[path.section].rows;
}

Rect TableLayout::rectForHeaderInSection(int section) const {
    const Section& s = sections_.at(section);
    return {0, s.top, width_, s.header};
}

Rect TableLayout::rectForFooterInSection(int section) const {
    const Section& s = sections_.at(section);
    return {0, s.bottom() - s.footer, width_, s.footer};
}

Rect TableLayout::rectForRowAtIndexPath(IndexPath path) const {
    const Section& s = sections_.at(path.section);
    // Only the section is checked: a row past the end gives a rectangle beyond the section's rows.
    return {0, s.rowsTop() + path.row * rowHeight, rowWidth(), rowHeight};
}

Rect TableLayout::pinnedHeaderRect(int section, double offsetY) const {
    const Section& s = sections_.at(section);
    // For a section at 0 with a header, three rows and no footer, the limit is 154 - 22 = 132:
    // offset 50 puts the header at 50, and offset 140 leaves it at 132, scrolling away with its
    // last row. The outer max keeps a section that has not reached the top at its own place.
    double y = std::max(s.top, std::min(offsetY, s.bottom() - s.footer - s.header));
    return {0, y, width_, s.header};
}

std::optional<IndexPath> TableLayout::indexPathForRowAtPoint(Point p) const {
    // The strip's column belongs to no row, since rowWidth() leaves it out.
    if (p.x < 0 || p.x >= rowWidth()) return std::nullopt;
    for (int i = 0; i < numberOfSections(); ++i) {
        const Section& s = sections_[i];
        double rowsBottom = s.rowsTop() + s.rows * rowHeight;
        // The lower edge is excluded, so a point on the border of two rows belongs to the second;
        // headers and footers match nothing.
        if (p.y >= s.rowsTop() && p.y < rowsBottom)
            return IndexPath{i, static_cast<int>(std::floor((p.y - s.rowsTop()) / rowHeight))};
    }
    return std::nullopt;
}

std::vector<IndexPath> TableLayout::indexPathsForRowsInRect(Rect r) const {
    std::vector<IndexPath> paths;
    for (int i = 0; i < numberOfSections(); ++i) {
        const Section& s = sections_[i];
        if (s.rows == 0) continue;
        double rowsBottom = s.rowsTop() + s.rows * rowHeight;
        if (rowsBottom <= r.y || s.rowsTop() >= r.maxY()) continue;
        int first = std::max(0, static_cast<int>(std::floor((r.y - s.rowsTop()) / rowHeight)));
        // Without a header, a rectangle from 50 to 150 gives rows 1 to 3. One ending exactly at
        // 132 stops at row 2, as a row that merely touches the edge is left out.
        int last = std::min(s.rows - 1, static_cast<int>(std::ceil((r.maxY() - s.rowsTop()) / rowHeight)) - 1);
        for (int row = first; row <= last; ++row) paths.push_back({i, row});
    }
    return paths;
}

// The titles stand one under another, centred on the height of the visible area; where they do
// not fit they share it.
Rect TableLayout::sectionIndexRect(double visibleHeight) const {
    if (indexTitles_ == 0) return {};
    // Twenty-six titles take 416 points and stand 10 from the top of a 436-point area; in 260
    // points each gets 10.
    double titleHeight = std::min(sectionIndexTitleHeight, visibleHeight / indexTitles_);
    double height = titleHeight * indexTitles_;
    return {width_ - sectionIndexWidth, (visibleHeight - height) / 2, sectionIndexWidth, height};
}

Rect TableLayout::sectionIndexTitleRect(int index, double visibleHeight) const {
    Rect strip = sectionIndexRect(visibleHeight);
    // Without titles the height is 0, which avoids a division by zero.
    double titleHeight = indexTitles_ ? strip.height / indexTitles_ : 0;
    return {strip.x, strip.y + index * titleHeight, strip.width, titleHeight};
}

std::optional<int> TableLayout::sectionIndexTitleAtPoint(Point p, double visibleHeight) const {
    if (indexTitles_ == 0 || p.x < width_ - sectionIndexWidth || p.x >= width_) return std::nullopt;
    Rect strip = sectionIndexRect(visibleHeight);
    // The whole height of the edge answers, the nearest title taken beyond the strip's ends.
    double titleHeight = strip.height / indexTitles_;
    int index = static_cast<int>(std::floor((p.y - strip.y) / titleHeight));
    return std::clamp(index, 0, indexTitles_ - 1);
}

}  // namespace platform
