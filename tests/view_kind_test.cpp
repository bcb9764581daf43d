/*
 * Calls kind() through a plain platform::View pointer on one instance of each view class and
 * compares the answer with the expected name. One table pairs every instance with its name and a
 * single loop checks them, so a new view class needs only a new row. The last two rows hold local
 * subclasses that add nothing, so their answer has to come from the class they derive from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "TestRun.h"
#include "platform/views/AlertView.h"
#include "platform/views/Button.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TableView.h"
#include "platform/views/TableViewCell.h"
#include "platform/views/TextField.h"
#include "platform/views/TextView.h"
#include "platform/views/WebView.h"
#include "platform/views/Window.h"

namespace {

struct ScreenLikeView : platform::View {};
struct CaptionLabel : platform::Label {};

}  // namespace

// The painter and the dump choose by the class a view is visited as: each element class must be
// visited as itself, and a class derived from one (as a screen's view is) as that one.
TEST(ViewKind, EachElementClassIsVisitedAsItself) {
    testing_support::TestRun run;
    // Each view is held as a platform::View, so the loop no longer knows its concrete class and
    // only a virtual answer can tell them apart. The names are views of string literals, which
    // outlive the table.
    std::vector<std::pair<std::unique_ptr<platform::View>, std::string_view>> cases;
    cases.emplace_back(std::make_unique<platform::View>(), "View");
    cases.emplace_back(std::make_unique<platform::ScrollView>(), "ScrollView");
    cases.emplace_back(std::make_unique<platform::Window>(platform::Rect{0, 0, 320, 480}), "Window");
    cases.emplace_back(std::make_unique<platform::AlertView>("Titre", "", nullptr, "OK", std::vector<std::string>{}),
                       "AlertView");
    cases.emplace_back(std::make_unique<platform::Label>(), "Label");
    cases.emplace_back(std::make_unique<platform::ImageView>(), "ImageView");
    // The factory already returns an owning pointer, so there is no make_unique here.
    cases.emplace_back(platform::Button::buttonWithType(platform::ButtonType::Custom), "Button");
    cases.emplace_back(std::make_unique<platform::TextView>(), "TextView");
    cases.emplace_back(std::make_unique<platform::TextField>(), "TextField");
    cases.emplace_back(std::make_unique<platform::WebView>(), "WebView");
    cases.emplace_back(std::make_unique<platform::NavigationBar>(), "NavigationBar");
    cases.emplace_back(
        std::make_unique<platform::TableView>(platform::Rect{0, 0, 320, 200}, platform::TableViewStyle::Plain),
        "TableView");
    cases.emplace_back(std::make_unique<platform::TableViewCell>(platform::TableViewCellStyle::Default, "Cell"),
                       "TableViewCell");
    cases.emplace_back(std::make_unique<ScreenLikeView>(), "View");
    cases.emplace_back(std::make_unique<CaptionLabel>(), "Label");
    // EXPECT rather than ASSERT, so that one wrong kind does not hide the rows after it.
    for (const auto& [view, kind] : cases) EXPECT_EQ(view->kind(), kind);
}
