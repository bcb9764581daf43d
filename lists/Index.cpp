/*
 * Finds a row in an index's flat entry table and opens its page.
 */
#include "lists/Index.h"

namespace lists {

const IndexEntry* Index::rowAt(std::int32_t section, std::int32_t row) const {
    std::int32_t atSection = -1, atRow = -1;
    for (const IndexEntry& entry : entries) {
        if (entry.kind == IndexEntry::Kind::Section) {
            ++atSection;
            // Row counting restarts at each title: in title, row, row, title, row, the last entry
            // is (1, 0).
            atRow = -1;
            if (atSection > section) return nullptr;
        } else if (atSection == section && ++atRow == row) {
            return &entry;
        }
    }
    return nullptr;
}

void openRow(platform::ViewController& from, const Index& index, std::int32_t section, std::int32_t row) {
    if (const IndexEntry* entry = index.rowAt(section, row); entry && entry->opens) entry->opens(from);
}

}  // namespace lists
