#pragma once

#include <string_view>

#include "ui/Text.h"

namespace app {

// The order of a web page's builders.
enum class WebPageOrder { BarFirst, WebViewFirst };

// One row of app/WebPages.def.
struct WebPageRow {
    ui::Text title;
    ui::Text barTitle;
    std::string_view address;
    WebPageOrder order = WebPageOrder::BarFirst;
};

}  // namespace app
