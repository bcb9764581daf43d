#pragma once

#include <string>

#include "lists/IndexScreenRow.h"
#include "lists/ListScreenView.h"
#include "ui/Builders.h"

namespace lists {

// The view of every index: a background picture where the screen has one, the in-view bar,
// then the table in front of them.
template <class Controller>
class IndexScreenView : public ListScreenView<Controller> {
protected:
    IndexScreenView(Controller& parent, const IndexScreenRow& row) : ListScreenView<Controller>(parent), row_(row) {
        if (!row_.backgroundPicture.empty()) loadImageView1();
        loadNavigationBar1();
        loadTableView1();
    }

    void loadImageView1() { ui::addBackgroundPicture(*this, row_.backgroundPicture); }
    void loadNavigationBar1() { ui::addNavigationBar(*this, row_.barTitle.shown()); }
    void loadTableView1() { ListScreenView<Controller>::loadTableView1(row_.index); }

private:
    const IndexScreenRow& row_;
};

}  // namespace lists
