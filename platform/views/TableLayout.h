#pragma once

#include <optional>
#include <vector>

#include "platform/foundation/Geometry.h"
#include "platform/views/IndexPath.h"

namespace platform {

// Where the parts of a plain table lie, in content coordinates: section headers, rows, footers,
// and the section index strip along the visible right edge. Hit testing, scripting and drawing
// all read it.
class TableLayout {
public:
    static constexpr double rowHeight = 44;
    static constexpr double headerHeight = 22;
    static constexpr double footerHeight = 22;
    static constexpr double sectionIndexWidth = 28;
    static constexpr double sectionIndexTitleHeight = 16;

    struct Section {
        double top = 0;     // where the header begins
        double header = 0;  // header height, 0 without a header
        int rows = 0;
        double footer = 0;  // footer height, 0 without a footer
        double rowsTop() const { return top + header; }
        double bottom() const { return rowsTop() + rows * rowHeight + footer; }
    };

    TableLayout() = default;
    // One entry per section: its row count and whether it has a header and a footer.
    struct SectionShape {
        int rows = 0;
        bool hasHeader = false;
        bool hasFooter = false;
    };
    TableLayout(double width, const std::vector<SectionShape>& shapes, int sectionIndexTitles);

    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRowsInSection(int section) const;
    bool contains(IndexPath path) const;
    const Section& section(int section) const { return sections_.at(section); }

    double width() const { return width_; }
    // The width the rows use: less the section index strip when there is one.
    double rowWidth() const { return indexTitles_ > 0 ? width_ - sectionIndexWidth : width_; }
    double contentHeight() const { return sections_.empty() ? 0 : sections_.back().bottom(); }

    Rect rectForHeaderInSection(int section) const;
    Rect rectForFooterInSection(int section) const;
    Rect rectForRowAtIndexPath(IndexPath path) const;
    // A header stays at the top of the visible area while its section passes under it.
    Rect pinnedHeaderRect(int section, double offsetY) const;

    std::optional<IndexPath> indexPathForRowAtPoint(Point content) const;
    std::vector<IndexPath> indexPathsForRowsInRect(Rect content) const;

    // The section index strip, in the coordinates of the visible area (origin at the table's
    // top left whatever the scroll offset).
    int numberOfSectionIndexTitles() const { return indexTitles_; }
    Rect sectionIndexRect(double visibleHeight) const;
    Rect sectionIndexTitleRect(int index, double visibleHeight) const;
    std::optional<int> sectionIndexTitleAtPoint(Point visible, double visibleHeight) const;

private:
    double width_ = 0;
    int indexTitles_ = 0;
    std::vector<Section> sections_;
};

}  // namespace platform
