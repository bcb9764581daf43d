/*
 * Opens the page behind a row of an index with nested sections.
 */
#include "lists/ListIndex.h"

namespace lists {

void openRow(platform::ViewController& from, const Index& index, std::int32_t section, std::int32_t row) {
    // The section must be in range before its rows are read.
    if (section < 0 || static_cast<size_t>(section) >= index.sections.size()) return;
    const std::vector<IndexRow>& rows = index.sections[section].rows;
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return;
    if (PageOpener opens = rows[row].opens) opens(from);
}

}  // namespace lists
