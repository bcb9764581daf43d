/*
 * Checks the table view in two layers. The TableLayout tests are plain geometry: row counts and
 * header and footer flags go in, rectangles and index paths come out. The TableViewTest cases put
 * a real table over Rows, which serves as data source and delegate, answers from fields a test can
 * change and records what the table asks and which rows are tapped. When a test changes those
 * fields under a loaded table, it calls reloadData() before looking again. The expected numbers
 * rest on rows 44 high, headers and footers 22 high and a table 200 high.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestRun.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/TableView.h"

using platform::IndexPath;
using platform::TableLayout;
using platform::TableView;
using platform::TableViewCell;

namespace {

// Sections of numbered rows; counts what the table asks.
class Rows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    explicit Rows(std::vector<int> counts) : counts(std::move(counts)) {}

    int numberOfSectionsInTableView(const TableView&) override { return static_cast<int>(counts.size()); }
    int tableViewNumberOfRowsInSection(const TableView&, int section) override { return counts[section]; }
    std::unique_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table, IndexPath path) override {
        ++cellsAsked;
        // The identifier has to be the one new cells are made with below, or the queue would never
        // find a match and cellsReused would stay 0.
        auto cell = table.dequeueReusableCellWithIdentifier("Cell");
        if (cell)
            ++cellsReused;
        else
            cell = std::make_unique<TableViewCell>(platform::TableViewCellStyle::Subtitle, "Cell");
        // Set on both paths, since a reused cell still carries the text of the row it showed
        // before.
        cell->textLabel().setText(std::to_string(path.section) + "." + std::to_string(path.row));
        return cell;
    }
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(const TableView&) override { return strip; }
    std::optional<std::string> tableViewTitleForHeaderInSection(const TableView&, int s) override {
        return headers ? std::optional<std::string>("S" + std::to_string(s)) : std::nullopt;
    }
    std::optional<std::string> tableViewTitleForFooterInSection(const TableView&, int s) override {
        return s == footerSection ? std::optional<std::string>("end") : std::nullopt;
    }
    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath path) override { tapped.push_back(path); }

    std::vector<int> counts;
    bool headers = true;
    // No section has the number -1, so there are no footers unless a test picks a section.
    int footerSection = -1;
    // Unset means the data source gives no index at all; an empty list is an answer with no
    // titles. The table has to tell the two apart.
    std::optional<std::vector<std::string>> strip;
    int cellsAsked = 0;
    int cellsReused = 0;
    std::vector<IndexPath> tapped;
};

struct TableViewTest : ::testing::Test {
    // As a member of the fixture it is there before a test makes its table and is destroyed after
    // the test's own rows and table.
    testing_support::TestRun run_;

    // The table does not own rows. The tests declare rows before the table, so the table is
    // destroyed first, except where a test resets rows on purpose.
    std::unique_ptr<TableView> makeTable(Rows& rows, double height = 200) {
        auto table = std::make_unique<TableView>(platform::Rect{0, 0, 320, height}, platform::TableViewStyle::Plain);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        return table;
    }
};

}  // namespace

TEST(TableLayout, PlacesHeadersRowsAndFootersOneUnderAnother) {
    // Each section is given as row count, header, footer; the last argument is the number of index
    // titles. Section 0 runs from 0 to 110 (22 + 2 * 44), section 1 has only its header and footer
    // and ends at 154, and section 2 has three bare rows up to 286.
    TableLayout layout(320, {{2, true, false}, {0, true, true}, {3, false, false}}, 0);
    EXPECT_EQ(layout.rectForRowAtIndexPath({0, 1}), (platform::Rect{0, 22 + 44, 320, 44}));
    EXPECT_EQ(layout.rectForFooterInSection(1), (platform::Rect{0, 110 + 22, 320, 22}));
    EXPECT_EQ(layout.rectForRowAtIndexPath({2, 0}).y, 154);
    EXPECT_EQ(layout.contentHeight(), 154 + 3 * 44);

    EXPECT_EQ(layout.indexPathForRowAtPoint({5, 10}), std::nullopt);  // a header
    // 66 is the edge between rows 0 and 1 and belongs to the lower one. By the same rule 286, the
    // bottom edge of the last row, belongs to no row.
    EXPECT_EQ(layout.indexPathForRowAtPoint({5, 22 + 44}), (IndexPath{0, 1}));
    EXPECT_EQ(layout.indexPathForRowAtPoint({5, 154 + 3 * 44}), std::nullopt);  // past the end

    // A header stays at the top until the end of its section pushes it up.
    EXPECT_EQ(layout.pinnedHeaderRect(0, 50).y, 50);
    EXPECT_EQ(layout.pinnedHeaderRect(0, 100).y, 110 - 22);
}

TEST(TableLayout, SectionIndexStripNarrowsTheRowsAndAnswersAlongTheEdge) {
    TableLayout layout(320, {{1, true, false}, {1, true, false}}, 2);
    EXPECT_EQ(layout.rectForRowAtIndexPath({0, 0}).width, 320 - TableLayout::sectionIndexWidth);
    // The 400 is the height of the view the strip stands in; the strip itself is only as tall as
    // its two titles. Points one inside its top and bottom edges must therefore hit the first and
    // last title, while x = 200 is over the rows.
    platform::Rect strip = layout.sectionIndexRect(400);
    EXPECT_EQ(strip.height, 2 * TableLayout::sectionIndexTitleHeight);
    EXPECT_EQ(layout.sectionIndexTitleAtPoint({315, strip.y + 1}, 400), 0);
    EXPECT_EQ(layout.sectionIndexTitleAtPoint({315, strip.maxY() - 1}, 400), 1);
    EXPECT_EQ(layout.sectionIndexTitleAtPoint({200, strip.y + 1}, 400), std::nullopt);
}

TEST_F(TableViewTest, MakesCellsForTheRowsInViewAndReusesThoseThatLeave) {
    Rows rows({30});
    rows.headers = false;
    auto table = makeTable(rows);
    table->layoutIfNeeded();
    // Four rows fill 176 points and a fifth is cut off at the bottom, so it needs a cell as well.
    EXPECT_EQ(table->visibleCells().size(), 5u);  // 200 / 44
    EXPECT_EQ(rows.cellsAsked, 5);

    // The offset of 440 brings rows 10 to 14 into view. None of the first five rows remains, so
    // all five new cells can come from the old ones.
    table->scrollBy(44 * 10);
    EXPECT_EQ(table->visibleCells().size(), 5u);
    EXPECT_EQ(rows.cellsReused, 5);
    ASSERT_NE(table->cellForRowAtIndexPath({0, 10}), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 10})->textLabel().text(), "0.10");
    // A row out of view has no cell, even though it had one before the scroll.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    // Cell frames are in content coordinates: 10 * 44, not 0 at the top of the view.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 10})->frame().y, 440);
}

// A reload that shrinks the content while the table is scrolled down: what the table shows is at
// the offset kept within the content, whether a const query or layout loads it first.
TEST_F(TableViewTest, AfterAShrinkingReloadConstQueriesAndLayoutAgreeOnTheRowsInView) {
    Rows rows({30});
    rows.headers = false;
    auto table = makeTable(rows);
    // The offset is now 880. After the reload three rows take 132 points, less than the 200 of the
    // view, so the only offset that fits is 0.
    table->scrollBy(44 * 20);
    ASSERT_GT(table->contentOffset().y, 0);

    rows.counts = {3};
    table->reloadData();
    // The const reference puts the const queries first. Calling layoutIfNeeded() before them would
    // settle the offset and leave nothing to test.
    const TableView& shown = *table;
    EXPECT_EQ(shown.numberOfRowsInSection(0), 3);
    EXPECT_EQ(shown.contentSize().height, 3 * 44);
    const std::vector<IndexPath> inView{{0, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(shown.indexPathsForVisibleRows(), inView);

    table->layoutIfNeeded();
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(table->indexPathsForVisibleRows(), inView);
    EXPECT_EQ(table->visibleCells().size(), 3u);
}

TEST_F(TableViewTest, SectionIndexIsShownOnlyWhenTheDataSourceAnswersForIt) {
    Rows rows({10, 10, 10});
    auto table = makeTable(rows);
    EXPECT_EQ(table->sectionIndexTitles(), std::nullopt);
    EXPECT_FALSE(table->tapSectionIndexTitle(0));

    rows.strip = std::vector<std::string>{};
    table->reloadData();
    ASSERT_TRUE(table->sectionIndexTitles().has_value());
    // An empty index counts as an answer but has no title to tap, so the tap below is refused just
    // as without an index.
    EXPECT_TRUE(table->sectionIndexTitles()->empty());
    EXPECT_FALSE(table->tapSectionIndexTitle(0));
}

TEST_F(TableViewTest, NthIndexTitleBringsTheNthSectionToTheTop) {
    Rows rows({10, 10, 2});
    rows.strip = std::vector<std::string>{"A", "B", "C"};
    auto table = makeTable(rows);
    // A section with ten rows is 22 + 440 = 462 high, so section 1 starts at 462.
    ASSERT_TRUE(table->tapSectionIndexTitle(1));
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(1).y);
    // The last section cannot reach the top: the table stops at its end.
    ASSERT_TRUE(table->tapSectionIndexTitle(2));
    EXPECT_EQ(table->contentOffset().y, table->layout().contentHeight() - 200);
    EXPECT_FALSE(table->tapSectionIndexTitle(3));
    EXPECT_FALSE(table->tapSectionIndexTitle(-1));
}

TEST_F(TableViewTest, TouchesSelectRowsTheStripScrollsAndHeadersDoNothing) {
    Rows rows({10, 10});
    rows.strip = std::vector<std::string>{"A", "B"};
    auto table = makeTable(rows);
    auto tap = [&](double x, double y) {
        // Touches are taken in content coordinates. Adding the offset lets the test name points as
        // they lie on the screen, also after a scroll.
        platform::Point p{x, y + table->contentOffset().y};
        table->touchesBegan(p);
        table->touchesEnded(p);
    };
    tap(100, 10);  // the header of section 0
    EXPECT_TRUE(rows.tapped.empty());
    // Past the header and row 0, five points into row 1.
    tap(100, 22 + 44 + 5);
    ASSERT_EQ(rows.tapped.size(), 1u);
    EXPECT_EQ(rows.tapped[0], (IndexPath{0, 1}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1}));

    platform::Rect second = table->layout().sectionIndexTitleRect(1, 200);
    tap(second.x + 5, second.y + 2);
    // The tap on the strip scrolled to section 1 without selecting the row beside it, so the count
    // is still 1.
    EXPECT_EQ(rows.tapped.size(), 1u);
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(1).y);

    // A drag scrolls and taps nothing.
    double before = table->contentOffset().y;
    // The finger goes up 50 points, which moves the content up and makes the offset grow. The
    // check leaves the exact distance open.
    table->touchesBegan({100, before + 150});
    table->touchesMoved({100, before + 100});
    table->touchesEnded({100, before + 100});
    EXPECT_EQ(rows.tapped.size(), 1u);
    EXPECT_GT(table->contentOffset().y, before);
}

TEST_F(TableViewTest, AnimatedDeselectionClearsTheRowAndFadesItsCellOnTheClock) {
    Rows rows({5});
    auto table = makeTable(rows);
    table->layoutIfNeeded();
    // Row 2 lies between 110 and 154, wholly in view, and the position None leaves the offset at
    // 0.
    table->selectRowAtIndexPath({0, 2}, false, platform::TableViewScrollPosition::None);
    TableViewCell* cell = table->cellForRowAtIndexPath({0, 2});
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(table->contentOffset().y, 0);

    table->deselectRowAtIndexPath({0, 2}, true);
    // The table drops the selection at once, while the cell keeps its full highlight until the
    // clock moves.
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_EQ(cell->selectionAlpha(), 1);
    // Halfway through, the alpha only has to lie between its ends, so the test does not depend on
    // the curve of the fade.
    platform::AnimationClock::shared().advance(platform::AnimationClock::deselectDurationMs / 2);
    EXPECT_GT(cell->selectionAlpha(), 0);
    EXPECT_LT(cell->selectionAlpha(), 1);
    platform::AnimationClock::shared().finishAll();
    EXPECT_EQ(cell->selectionAlpha(), 0);

    // Rows the table lacks select nothing.
    table->selectRowAtIndexPath({0, 5}, false, platform::TableViewScrollPosition::None);
    table->selectRowAtIndexPath({-1, 0}, false, platform::TableViewScrollPosition::None);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, ScrollingARowIntoViewKeepsItClearOfItsPinnedHeader) {
    Rows rows({20});
    auto table = makeTable(rows);
    ASSERT_TRUE(table->scrollToAndTapRow({0, 10}));
    platform::Rect row = table->layout().rectForRowAtIndexPath({0, 10});
    // Row 10 ends at 22 + 11 * 44 = 506, so the smallest scroll that shows all of it is 306.
    EXPECT_EQ(table->contentOffset().y, row.maxY() - 200);
    table->scrollToRowAtIndexPath({0, 1}, platform::TableViewScrollPosition::None, false);
    // Row 1 starts at 66. An offset of 66 would put it under the pinned header, so the table stops
    // at 44, with the row right below the header.
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForRowAtIndexPath({0, 1}).y - 22);
    EXPECT_FALSE(table->scrollToAndTapRow({0, 20}));
    EXPECT_FALSE(table->scrollToAndTapRow({1, 0}));
    EXPECT_EQ(rows.tapped.size(), 1u);
}

TEST_F(TableViewTest, ADataSourceThatGoesFirstIsForgotten) {
    // Held by pointer so that it can be destroyed while the table lives on.
    auto rows = std::make_unique<Rows>(std::vector<int>{3});
    auto table = makeTable(*rows);
    EXPECT_EQ(table->numberOfSections(), 1);
    rows.reset();
    EXPECT_EQ(table->dataSource(), nullptr);
    EXPECT_EQ(table->delegate(), nullptr);
    // The table had already counted one section. Reloading without a data source must bring that
    // to 0, not keep the old count.
    table->reloadData();
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 0}));
}

TEST_F(TableViewTest, TheStripActsOnTouchDownAndFollowsTheFingerFromTitleToTitle) {
    Rows rows({10, 10, 10, 10});
    rows.strip = std::vector<std::string>{"A", "B", "C", "D"};
    auto table = makeTable(rows);
    // Touches arrive in content coordinates, as the router gives them.
    auto at = [&](double x, double y) { return platform::Point{x, y + table->contentOffset().y}; };
    const platform::Rect second = table->layout().sectionIndexTitleRect(1, 200);
    const platform::Rect third = table->layout().sectionIndexTitleRect(2, 200);

    table->touchesBegan(at(second.x + 5, second.center().y));
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(1).y) << "before the release";
    table->touchesMoved(at(150, third.center().y));  // the finger drifts off the strip's column
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(2).y);
    // Three points further on, and after the release, the table must still stand at section 2.
    table->touchesMoved(at(150, third.center().y + 3));
    table->touchesEnded(at(150, third.center().y + 3));
    EXPECT_EQ(table->contentOffset().y, table->layout().rectForHeaderInSection(2).y);
    EXPECT_TRUE(rows.tapped.empty());
}

TEST_F(TableViewTest, AHeldRowShowsSelectedUntilADragScrollsTheTable) {
    Rows rows({30});
    rows.headers = false;
    auto table = makeTable(rows);
    table->layoutIfNeeded();
    auto at = [&](double y) { return platform::Point{100, y + table->contentOffset().y}; };

    // 50 falls in row 1, which spans 44 to 88.
    table->touchesBegan(at(50));
    TableViewCell* held = table->cellForRowAtIndexPath({0, 1});
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->isSelected());
    table->touchesMoved(at(46));  // within the tap slop
    EXPECT_TRUE(held->isSelected());
    // While the finger is down only the cell looks selected; the table has no selected row and the
    // delegate has heard nothing.
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_TRUE(rows.tapped.empty());

    // 40 points from where the finger went down is beyond the slop, so the touch turns into a
    // drag. The cell loses its highlight and the release selects nothing.
    table->touchesMoved(at(10));
    EXPECT_GT(table->contentOffset().y, 0);
    EXPECT_FALSE(held->isSelected());
    table->touchesEnded(at(10));
    EXPECT_TRUE(rows.tapped.empty());

    // A plain tap afterwards selects again, so the drag leaves nothing behind in the table.
    table->touchesBegan(at(100));
    table->touchesEnded(at(100));
    ASSERT_EQ(rows.tapped.size(), 1u);
    EXPECT_EQ(table->indexPathForSelectedRow(), rows.tapped[0]);
}
