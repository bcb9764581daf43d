#pragma once

#include <string>

#include "app/WebPageRow.h"
#include "ui/Builders.h"
#include "ui/PagePair.h"

namespace app {

// The view of a web page: an in-view bar and a web view that asks for its address as it is built.
template <class Controller>
class WebPageView : public ui::ScreenView<Controller> {
protected:
    WebPageView(Controller& parent, const WebPageRow& row) : ui::ScreenView<Controller>(parent), row_(row) {
        if (row_.order == WebPageOrder::BarFirst) {
            loadNavigationBar1();
            loadWebView1();
        } else {
            loadWebView1();
            loadNavigationBar1();
        }
    }

private:
    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadWebView1() { ui::addWebView(*this, row_.address); }

    const WebPageRow& row_;
};

}  // namespace app
