#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/foundation/Geometry.h"
#include "platform/views/ViewController.h"
#include "ui/Shared.h"

namespace lists {

// Builds a page and pushes it from the index's controller (ui::navigationPush<Page>).
using PageOpener = void (*)(platform::ViewController& from);

// One row of an index: the literal it shows (or whose localized text it shows) and the page
// that its row action opens.
struct IndexRow {
    std::string_view text;
    PageOpener opens;
};

struct IndexSection {
    std::string_view title;
    std::vector<IndexRow> rows;
};

// What sets one index apart from the others: the table's frame, whether the strip shows, which
// texts are looked up, and its sections and rows in display order, which are also the entries
// of its row action table.
struct Index {
    platform::Rect tableFrame;
    bool showsSectionIndex = true;
    bool localizedSectionTitles = false;
    bool localizedRowTexts = false;
    std::vector<IndexSection> sections;
};

// The table frame of the two crafting indexes, and of the five others.
inline constexpr platform::Rect craftingTableFrame{0, 0, 320, 435};
inline constexpr platform::Rect indexTableFrame{0, -0.5, 320, 436.5};

// The row action: pushes the page of the entry (section, row) from `from`. A pair without an
// entry, negative or past the end, pushes nothing.
void openRow(platform::ViewController& from, const Index& index, std::int32_t section, std::int32_t row);

}  // namespace lists

// Fills an Index's sections from a table file whose rows are
//   PREFIX_SECTION(title) and PREFIX_ROW(text, Stem)
// where Stem##ViewController is the page that the row opens.
#define LISTS_INDEX_SECTION(sections, title) (sections).push_back(::lists::IndexSection{title, {}});
#define LISTS_INDEX_ROW(sections, text, Page) \
    (sections).back().rows.push_back(::lists::IndexRow{text, &::ui::navigationPush<Page>});
