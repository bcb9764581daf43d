#pragma once

#include <cstdint>

#include "lists/Index.h"
#include "lists/ListTableSource.h"
#include "ui/PagePair.h"

namespace lists {

// The view of a list screen: a screen view that fills and answers one table, and sends each
// tapped row to its controller's tableView1ActionForSectionAndRow. The derived view runs its
// builders, loadTableView1 last.
template <class Controller>
class ListScreenView : public ui::ScreenView<Controller>, public ListTableSource {
protected:
    explicit ListScreenView(Controller& parent) : ui::ScreenView<Controller>(parent) {}
    // The table lets go of the view before the records go.
    ~ListScreenView() override { detachFromTables(); }

    void loadTableView1(const Index& index) { this->addSubview(makeTableView1(index)); }

private:
    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) override {
        this->refParentViewController->tableView1ActionForSectionAndRow(section, row);
    }
};

}  // namespace lists
