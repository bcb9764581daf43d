#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/foundation/Geometry.h"
#include "platform/views/ViewController.h"
#include "ui/Shared.h"
#include "ui/Text.h"

namespace lists {

// Builds a page and pushes it from the index's controller (ui::navigationPush<Page>).
using PageOpener = void (*)(platform::ViewController& from);

// One entry of an index table: a section's title, or a row of the section begun before it with
// the page that its row action opens.
struct IndexEntry {
    enum class Kind { Section, Row };

    Kind kind;
    std::string_view text;
    PageOpener opens = nullptr;
};

constexpr IndexEntry indexSection(std::string_view title) { return {IndexEntry::Kind::Section, title}; }
template <class Page>
constexpr IndexEntry indexRow(std::string_view text) {
    return {IndexEntry::Kind::Row, text, &ui::navigationPush<Page>};
}

// What sets one index apart besides its table: the table's frame, whether the strip shows, and
// how its section titles and row texts are shown.
struct IndexSettings {
    platform::Rect tableFrame;
    bool showsSectionIndex = true;
    ui::Text::Kind sectionTitles = ui::Text::Kind::Literal;
    ui::Text::Kind rowTexts = ui::Text::Kind::Literal;
};

// An index: its settings and its table, sections in display order each followed by its rows,
// which are also the entries of its row action table. Made by makeIndex.
struct Index {
    IndexSettings settings;
    std::span<const IndexEntry> entries;

    // The row (section, row) of the table, counted from 0; none where the pair has no entry.
    const IndexEntry* rowAt(std::int32_t section, std::int32_t row) const;
};

// An index of the table `entries`, checked where it is compiled: the table begins with a section
// and every section has rows.
consteval Index makeIndex(IndexSettings settings, std::span<const IndexEntry> entries) {
    if (entries.empty() || entries.front().kind != IndexEntry::Kind::Section) throw "an index begins with a section";
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool lastOfSection = i + 1 == entries.size() || entries[i + 1].kind == IndexEntry::Kind::Section;
        if (entries[i].kind == IndexEntry::Kind::Section && lastOfSection) throw "every section of an index has rows";
    }
    return {settings, entries};
}

// The table frame of the two crafting indexes, and of the five others.
inline constexpr platform::Rect craftingTableFrame{0, 0, 320, 435};
inline constexpr platform::Rect indexTableFrame{0, -0.5, 320, 436.5};

// The row action: pushes the page of the entry (section, row) from `from`. A pair without an
// entry, negative or past the end, pushes nothing.
void openRow(platform::ViewController& from, const Index& index, std::int32_t section, std::int32_t row);

}  // namespace lists
