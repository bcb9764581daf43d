#pragma once

#include <string>
#include <vector>

namespace lists {

// One row of a list screen. Every value is a string; the empty string means not set.
struct CellRecord {
    std::string text;             // "Text"
    std::string detailText;       // "Detail Text"
    std::string image;            // "Image": a bundle picture at the row's leading edge
    std::string textColor;        // "Text Color": a colour string
    std::string detailTextColor;  // "Detail Text Color": a colour string
    std::string accessory;        // "Accessory": the accessory type as a decimal integer
};

// One section: its title (header and index strip), its rows in order, and a footer shown only
// when not empty.
struct SectionRecord {
    std::string title;              // "Title"
    std::vector<CellRecord> cells;  // "Cells"
    std::string footerTitle;        // "Footer Title"
};

}  // namespace lists
