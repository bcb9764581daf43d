/*
 * Checks the shared list screen through a small fixture of two sections, and the text parsers its
 * records rely on. The fixture's constructor fills the records and builds the table; a test then
 * changes the records or the selection and header values, calls reloadData, and reads the result
 * back from the table. Cells are made during layout, so tests that look at cells or at the
 * selection also call layoutIfNeeded after the reload. Taps travel the other way, from the table
 * through the view to the controller, which notes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestRun.h"
#include "lists/ListScreenView.h"
#include "lists/RecordValues.h"
#include "platform/views/AnimationClock.h"

using platform::Color;
using platform::IndexPath;
using platform::TableView;

namespace {

class FixtureListViewController : public platform::ViewController {
public:
    // Keeps the taps in order, so a test can check how many arrived as well as which row was
    // meant.
    void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) { actions.push_back({section, row}); }
    std::vector<IndexPath> actions;
};

// A list screen of two sections; tests change its records after the builder ran.
class FixtureListView : public lists::ListScreenView<FixtureListViewController> {
public:
    explicit FixtureListView(FixtureListViewController& parent, double tableHeight = 435) : ListScreenView(parent) {
        using lists::indexSection;
        constexpr auto row = [](std::string_view text) {
            return lists::IndexEntry{lists::IndexEntry::Kind::Row, text};
        };
        // The list is flat: a section entry opens a section and the rows after it belong to it
        // until the next one, giving A two rows and B four. Static storage lets the entries
        // outlive the constructor.
        static constexpr lists::IndexEntry entries[] = {indexSection("A"), row("a0"), row("a1"), indexSection("B"),
                                                        row("b0"),         row("b1"), row("b2"), row("b3")};
        loadTableView1(lists::Index{{.tableFrame = {0, 0, 320, tableHeight}}, entries});
    }
    // Relies on the table being the last subview. The cast gives null otherwise, so this must not
    // be called once the table has been removed.
    TableView& table() { return *dynamic_cast<TableView*>(subviews().back()); }
};

// Members are built in this order and destroyed in reverse, so the run is there before the
// controller and still there when it goes. Each test gets a new pair.
struct ListScreenTest : ::testing::Test {
    testing_support::TestRun run_;
    FixtureListViewController controller;
};

}  // namespace

TEST(ColorString, ReadsFourPartsAndNoFewer) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // In the third case the blank before 0.5 is skipped and the x ends the number, " abc" has no
    // number and counts as 0, and "+1" reads as 1. Three parts give no colour at all rather than
    // one with a default alpha.
    const Case cases[] = {
        {"1,0.5,0,1", Color{1, 0.5, 0, 1}},
        {"0.2,0.4,0.6,0.8,7", Color{0.2, 0.4, 0.6, 0.8}},  // parts past the fourth are ignored
        {" 0.5x, abc,+1,1", Color{0.5, 0, 1, 1}},          // each part read as far as it is a number
        {"1,0,0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(lists::colorFromString(c.text), c.color) << c.text;
    EXPECT_EQ(lists::integerValue(" 3"), 3);
    EXPECT_EQ(lists::integerValue("x"), 0);
}

TEST_F(ListScreenTest, BuilderFillsTheRecordsAndTheTable) {
    FixtureListView view(controller);
    EXPECT_EQ(view.tableView1CellData.size(), 2u);
    EXPECT_EQ(view.tableView1CellData[1].cells[2].text, "b2");
    // The record holds an empty footer while the table answers with no footer at all, as the last
    // check of this test shows.
    EXPECT_EQ(view.tableView1CellData[1].footerTitle, "");
    EXPECT_EQ(view.tableView1SelectedRow, 0);
    EXPECT_EQ(view.tableView1SelectedSection, 0);
    EXPECT_EQ(view.tableView1ShowHeader, 1);

    TableView& table = view.table();
    EXPECT_EQ(table.style(), platform::TableViewStyle::Plain);
    EXPECT_FALSE(table.isEditing());
    EXPECT_EQ(table.backgroundColor(), Color::whiteColor());
    EXPECT_EQ(table.dataSource(), &view);
    EXPECT_EQ(table.delegate(), &view);
    EXPECT_EQ(table.numberOfRowsInSection(1), 4);
    EXPECT_EQ(table.sectionIndexTitles(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(table.titleForHeaderInSection(0), "A");
    EXPECT_EQ(table.titleForFooterInSection(0), std::nullopt);
}

TEST_F(ListScreenTest, CellsTakeTheirRecordsOptionalValuesAndAReusedCellLosesThem) {
    // A table of three rows' height, so that scrolling hands row 0's cell to a later row.
    FixtureListView view(controller, 3 * 44);
    // A reference into the view's own records, so the assignments below change what the table is
    // given at the next reload.
    lists::CellRecord& first = view.tableView1CellData[0].cells[0];
    first.detailText = "detail";
    first.textColor = "1,0,0,1";
    first.detailTextColor = "0,0,1,1";
    first.accessory = "3";
    view.tableView1CellData[0].cells[1].textColor = "0,1,0";  // too few parts: stays dark
    TableView& table = view.table();
    table.setFrame({0, 0, 320, 3 * 44});
    table.reloadData();
    table.layoutIfNeeded();

    platform::TableViewCell* cell = table.cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel().textColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(cell->detailTextLabel().textColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(cell->detailTextLabel().text(), "detail");
    EXPECT_EQ(cell->accessoryType(), platform::TableViewCellAccessoryType::Checkmark);
    platform::TableViewCell* second = table.cellForRowAtIndexPath({0, 1});
    ASSERT_NE(second, nullptr);
    // The refused colour string leaves the default colour and does not disturb the other values of
    // the cell.
    EXPECT_EQ(second->textLabel().textColor(), Color::darkTextColor());

    // Moving by the full content height takes row 0 out of sight, so its cell becomes free for a
    // row further down.
    table.scrollBy(table.layout().contentHeight());
    std::vector<platform::TableViewCell*> shown = table.visibleCells();
    // The pointer is looked up among the visible cells before it is used again; only if it is
    // found there is it known to point to a living cell.
    ASSERT_NE(std::find(shown.begin(), shown.end(), cell), shown.end()) << "row 0's cell was not reused";
    EXPECT_NE(cell->textLabel().text(), "a0");
    // Every value set from row 0's record has to be back at its default, since the later row's
    // record sets none of them. Whatever was not reset would show up on the wrong row while
    // scrolling.
    EXPECT_EQ(cell->textLabel().textColor(), Color::darkTextColor());
    EXPECT_EQ(cell->detailTextLabel().textColor(), Color::darkTextColor());
    EXPECT_EQ(cell->detailTextLabel().text(), "");
    EXPECT_EQ(cell->accessoryType(), platform::TableViewCellAccessoryType::None);
    EXPECT_FALSE(cell->imageView().image().loaded());
}

TEST_F(ListScreenTest, SelectionValuesSelectTheirRowWhenItsCellIsMadeWithoutScrolling) {
    FixtureListView view(controller);
    TableView& table = view.table();
    table.layoutIfNeeded();
    EXPECT_EQ(table.indexPathForSelectedRow(), std::nullopt);

    view.tableView1SelectedRow = 1;
    view.tableView1SelectedSection = 0;  // one of the two at 0: nothing
    table.reloadData();
    table.layoutIfNeeded();
    EXPECT_EQ(table.indexPathForSelectedRow(), std::nullopt);

    // Both values count from one, with zero for no selection: row 4 of section 2 becomes index
    // path section 1, row 3, which is "b3".
    view.tableView1SelectedRow = 4;
    view.tableView1SelectedSection = 2;
    table.reloadData();
    table.layoutIfNeeded();
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{1, 3}));
    EXPECT_EQ(table.contentOffset().y, 0);
}

TEST_F(ListScreenTest, HeadersOnlyWhenTheFlagIsOneFootersOnlyWhenNotEmpty) {
    FixtureListView view(controller);
    TableView& table = view.table();
    view.tableView1CellData[1].footerTitle = "fin";
    // Only exactly 1 shows headers, so 2 and 255 behave like 0 and not like true. The section
    // index at the edge does not depend on the flag.
    for (std::uint8_t flag : {0, 2, 255}) {
        view.tableView1ShowHeader = flag;
        table.reloadData();
        // Converted to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(table.titleForHeaderInSection(0), std::nullopt) << int(flag);
        EXPECT_EQ(table.sectionIndexTitles(), (std::vector<std::string>{"A", "B"}));
    }
    // The flag is still 255 here, so footers are seen to depend on their own text alone.
    EXPECT_EQ(table.titleForFooterInSection(0), std::nullopt);
    EXPECT_EQ(table.titleForFooterInSection(1), "fin");
}

TEST_F(ListScreenTest, ATappedRowGoesToTheControllerAndIsThenDeselected) {
    FixtureListView view(controller);
    TableView& table = view.table();
    ASSERT_TRUE(table.scrollToAndTapRow({1, 2}));
    ASSERT_EQ(controller.actions.size(), 1u);
    // The controller receives the zero-based section first, then the row, unlike the one-based
    // selection values.
    EXPECT_EQ(controller.actions[0], (IndexPath{1, 2}));
    EXPECT_EQ(table.indexPathForSelectedRow(), std::nullopt);
}

TEST_F(ListScreenTest, ATableThatOutlivesItsViewAsksItNothing) {
    auto view = std::make_unique<FixtureListView>(controller);
    // Removing the table hands over its ownership, so it lives on in kept while the view is
    // destroyed.
    std::unique_ptr<TableView> kept = view->removeSubview(view->table());
    ASSERT_NE(kept, nullptr);
    TableView& table = *kept;
    view.reset();
    // The view has to clear both pointers when it goes; otherwise the calls below would reach a
    // destroyed object. With no data source the table counts no sections, and a tap finds no row.
    EXPECT_EQ(table.dataSource(), nullptr);
    EXPECT_EQ(table.delegate(), nullptr);
    EXPECT_EQ(table.numberOfSections(), 0);
    EXPECT_FALSE(table.tapRowAtIndexPath({0, 0}));
    EXPECT_TRUE(controller.actions.empty());
}
