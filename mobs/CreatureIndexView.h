#pragma once

#include "lists/ListIndex.h"
#include "lists/ListScreenView.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

namespace mobs {

// The view of both creature indexes: the bar, then the table in front of it.
template <class Controller>
class CreatureIndexView : public lists::ListScreenView<Controller> {
protected:
    CreatureIndexView(Controller& parent, const lists::Index& index) : lists::ListScreenView<Controller>(parent) {
        loadNavigationBar1();
        this->loadTableView1(index);
    }

private:
    void loadNavigationBar1() { ui::addNavigationBar(*this, ui::localizedText("Mobs")); }
};

}  // namespace mobs
