#pragma once

#include <string>

#include "ui/Builders.h"
#include "ui/PageFamily.h"
#include "ui/Shared.h"

// The web page family: an in-view bar and a web view that asks for its address as it is built.
namespace web_pages {

enum class Order { BarFirst, WebViewFirst };

// What sets one page apart, from its row of app/WebPages.def.
struct WebPage {
    const char* barTitle;
    Order order;
    const char* address;
};

// The controller title: the literal, or its localized text where the row says so.
inline std::string controllerTitle(const char* title, bool lookedUp) {
    return lookedUp ? ui::localizedText(title) : std::string(title);
}

template <class Controller>
class WebPageView : public ui::ScreenView<Controller> {
protected:
    WebPageView(Controller& parent, const WebPage& page) : ui::ScreenView<Controller>(parent) {
        if (page.order == Order::BarFirst) {
            loadNavigationBar1(page);
            loadWebView1(page);
        } else {
            loadWebView1(page);
            loadNavigationBar1(page);
        }
    }

private:
    void loadNavigationBar1(const WebPage& page) { ui::addNavigationBar(*this, page.barTitle); }
    void loadWebView1(const WebPage& page) { ui::addWebView(*this, page.address); }
};

}  // namespace web_pages
