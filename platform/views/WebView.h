#pragma once

#include <string>

#include "platform/views/View.h"

namespace platform {

// There is no web engine: a web view records the request it was asked to load and shows an
// empty page.
class WebView : public View {
public:
    WebView() { setBackgroundColor(Color::whiteColor()); }
    PLATFORM_VISITED_ELEMENT

    void loadRequest(const std::string& url);
    const std::string& url() const { return url_; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

private:
    std::string url_;
    bool scalesPageToFit_ = false;
};

}  // namespace platform
