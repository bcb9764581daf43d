#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/IndexPath.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TableLayout.h"
#include "platform/views/TableViewCell.h"
#include "platform/views/TableViewDataSource.h"

namespace platform {

enum class TableViewStyle { Plain = 0, Grouped = 1 };
enum class TableViewScrollPosition { None = 0, Top = 1, Middle = 2, Bottom = 3 };

// Rows in titled sections, filled by a data source and acted on through a delegate, both held
// without owning them; one that is destroyed first is forgotten by the table. The table asks its data source when it is
// first shown or queried and after reloadData; it keeps cells only for the rows in view and reuses those that leave it.
// The queries of its shape and of the rows in view are const: what the data source answered is
// the table's lazy state.
// A row held under the finger shows selected; a drag that scrolls takes that away, and a release
// on the row selects it and tells the delegate. A touch on the section index strip brings the
// section of the title under the finger to the top at once, and follows the finger from title to
// title; the strip never scrolls the table by the finger's distance.
class TableView : public ScrollView {
public:
    TableView(Rect frame, TableViewStyle style);
    ~TableView() override;
    PLATFORM_VISITED_ELEMENT

    TableViewStyle style() const { return style_; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDelegate* delegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate);
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { editing_ = editing; }

    // Forgets what the data source answered; the next query asks again.
    void reloadData();

    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    std::optional<std::string> titleForHeaderInSection(int section) const;
    std::optional<std::string> titleForFooterInSection(int section) const;
    const std::optional<std::vector<std::string>>& sectionIndexTitles() const;
    const TableLayout& layout() const;
    Size contentSize() const override;

    std::unique_ptr<TableViewCell> dequeueReusableCellWithIdentifier(std::string_view identifier);
    // The cell showing the row, when the row is in view.
    TableViewCell* cellForRowAtIndexPath(IndexPath path) const;
    std::vector<TableViewCell*> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // Makes or reuses the cells for the rows in view; drawing calls it before it draws.
    void layoutIfNeeded();

    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    void selectRowAtIndexPath(IndexPath path, bool animated, TableViewScrollPosition scrollPosition);
    void deselectRowAtIndexPath(IndexPath path, bool animated);

    void scrollToRowAtIndexPath(IndexPath path, TableViewScrollPosition scrollPosition, bool animated);
    // Brings the n-th section of the strip (one title per section, in order) to the top.
    void scrollToSectionIndexTitle(int index);

    // What a tap does: selects the row and tells the delegate. False for a row the table lacks.
    bool tapRowAtIndexPath(IndexPath path);
    // The script's row tap: scrolls the row into view, then taps it.
    bool scrollToAndTapRow(IndexPath path);
    // A tap on the n-th title of the strip. False without a strip or such a title.
    bool tapSectionIndexTitle(int index);

    // A row as its cell shows it, made through the data source when it is not in view. Not
    // const: the data source may act on the table while it makes a cell (select the row).
    struct RowContent {
        std::string text;
        std::string detail;
        bool selected = false;
    };
    RowContent contentForRowAtIndexPath(IndexPath path);

    void setFrame(Rect frame) override;
    bool scrollBy(double dy) override;
    void touchesBegan(Point p) override;
    void touchesMoved(Point p) override;
    void touchesEnded(Point p) override;
    void touchesCancelled() override;

protected:
    void tapped(Point content) override;

private:
    friend class TableViewClient;
    void enrol(TableViewClient* client);
    void unregisterIfUnused(TableViewClient* client);
    void forget(TableViewClient* client);

    // Asks the data source what it has not answered since the last reload.
    void loadIfNeeded() const;
    // Loads, and keeps the content offset within the content as it stands now.
    void ensureLoaded();
    // The content in view, at the offset that loading keeps within the content.
    Rect visibleContentRect() const;
    std::unique_ptr<TableViewCell> makeCell(IndexPath path);
    void enqueue(std::unique_ptr<TableViewCell> cell);
    void placeCell(TableViewCell& cell, IndexPath path);
    void scrollToOffset(double y);
    // The row under a point of the content, where no pinned header covers it.
    std::optional<IndexPath> rowAtPoint(Point content) const;
    // The title of the strip under a point of the content, when the point lies on the strip.
    std::optional<int> stripTitleAtPoint(Point content) const;
    // Shows or stops showing the row held under the finger.
    void holdRow(std::optional<IndexPath> path);

    TableViewStyle style_;
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    TableViewClient* dataSourceClient_ = nullptr;
    TableViewClient* delegateClient_ = nullptr;
    bool editing_ = false;

    mutable bool loaded_ = false;
    mutable TableLayout layout_;
    mutable std::vector<std::optional<std::string>> headers_;
    mutable std::vector<std::optional<std::string>> footers_;
    mutable std::optional<std::vector<std::string>> indexTitles_;

    std::map<IndexPath, TableViewCell*> visible_;
    std::map<std::string, std::vector<std::unique_ptr<TableViewCell>>, std::less<>> reusable_;
    std::optional<IndexPath> selected_;
    std::optional<IndexPath> held_;
    // The title under a finger that touched the strip, while it stays down.
    std::optional<int> stripTitle_;
};

}  // namespace platform
