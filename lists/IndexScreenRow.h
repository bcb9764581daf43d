#pragma once

#include <string_view>

#include "lists/Index.h"
#include "ui/Text.h"

namespace lists {

// One row of the index screens' table: a screen's titles, its index and its background picture.
struct IndexScreenRow {
    ui::Text title;
    ui::Text barTitle;
    Index index;
    std::string_view backgroundPicture = {};  // empty: none
};

}  // namespace lists
