#pragma once

#include <string>

#include "ui/Builders.h"
#include "ui/PagePair.h"
#include "ui/Shared.h"

// The web page family: an in-view bar and a web view that asks for its address as it is built.
namespace web_pages {

enum class Order { BarFirst, WebViewFirst };

// One row of app/WebPages.def.
struct WebPage {
    const char* title;
    bool titleLookedUp;
    const char* barTitle;
    Order order;
    const char* address;
};

// Sets the controller title of the row, before its view exists.
inline void setPageTitle(platform::ViewController& controller, const WebPage& page) {
    controller.setTitle(page.titleLookedUp ? ui::localizedText(page.title) : std::string(page.title));
}

template <class Controller>
class WebPageView : public ui::ScreenView<Controller> {
protected:
    WebPageView(Controller& parent, const WebPage& page) : ui::ScreenView<Controller>(parent), page_(page) {
        if (page_.order == Order::BarFirst) {
            loadNavigationBar1();
            loadWebView1();
        } else {
            loadWebView1();
            loadNavigationBar1();
        }
    }

private:
    void loadNavigationBar1() { ui::addNavigationBar(*this, page_.barTitle); }
    void loadWebView1() { ui::addWebView(*this, page_.address); }

    const WebPage& page_;
};

}  // namespace web_pages
