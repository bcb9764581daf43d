#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lists/ListIndex.h"
#include "lists/ListScreenView.h"
#include "ui/Builders.h"
#include "ui/PageFamily.h"
#include "ui/Shared.h"

namespace lists {

// A text of an index screen: shown as it stands, or the localized text of the literal.
struct ScreenText {
    std::string_view literal;
    bool localized = false;

    std::string shown() const { return localized ? ui::localizedText(literal) : std::string(literal); }
};

// What sets one index screen apart besides its table: its titles and background picture.
struct IndexScreen {
    ScreenText controllerTitle;
    ScreenText barTitle;
    std::string_view backgroundPicture;  // empty: none
    const Index& (*index)();
};

// The view of every index: a background picture where the screen has one, the in-view bar,
// then the table in front of them.
template <class Controller>
class IndexView : public ListScreenView<Controller> {
protected:
    IndexView(Controller& parent, const IndexScreen& screen) : ListScreenView<Controller>(parent), screen_(screen) {
        if (!screen_.backgroundPicture.empty()) loadImageView1();
        loadNavigationBar1();
        loadTableView1();
    }

    void loadImageView1() { ui::addBackgroundPicture(*this, std::string(screen_.backgroundPicture)); }
    void loadNavigationBar1() { ui::addNavigationBar(*this, screen_.barTitle.shown()); }
    void loadTableView1() { ListScreenView<Controller>::loadTableView1(screen_.index()); }

private:
    const IndexScreen& screen_;
};

// An index controller's initialization: the title first (looked up now where it is localized),
// then the view with its builders.
template <class View, class Controller>
void initIndexScreen(Controller& controller, const IndexScreen& screen) {
    controller.setTitle(screen.controllerTitle.shown());
    controller.setView(std::make_unique<View>(controller));
}

}  // namespace lists

// Declares the pair of one index screen; its controller turns a tapped row into a push.
#define CUBORA_INDEX_PAGE_PAIR(Stem)                                                   \
    class Stem##ViewController final : public platform::ViewController {               \
    public:                                                                            \
        Stem##ViewController();                                                        \
        CUBORA_CLASS_NAME(Stem##ViewController)                                        \
        void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row); \
    };                                                                                 \
    class Stem##View final : public lists::IndexView<Stem##ViewController> {           \
    public:                                                                            \
        explicit Stem##View(Stem##ViewController& parent);                             \
        CUBORA_CLASS_NAME(Stem##View)                                                  \
    };
