#pragma once

#include <string>

#include "platform/views/View.h"

namespace platform {

// There is no web engine: a web view records the request it was asked to load and shows an
// empty page.
class WebView : public View {
public:
    WebView() { setBackgroundColor(Color::whiteColor()); }
    void accept(ViewVisitor& visitor) override { visitor.visit(*this); }
    void accept(ConstViewVisitor& visitor) const override { visitor.visit(*this); }

    void loadRequest(const std::string& url);
    const std::string& url() const { return url_; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

private:
    std::string url_;
    bool scalesPageToFit_ = false;
};

}  // namespace platform
