/*
 * Shows a data source's rows with cells just for those in view, recycling the others by reuse
 * identifier. reloadData() drops state, the next read loads counts and titles into layout_, and
 * layoutIfNeeded() brings visible_ in line with the rows in view. A touch goes to the section
 * index strip first, otherwise to ScrollView, whose tap comes back through tapped() and reaches
 * the delegate. The selected row and the row held under a finger are kept apart, and either
 * highlights its cell. Tables and clients point at each other, and each removes itself from the
 * other.
 */
#include "platform/views/TableView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

TableView::TableView(Rect frame, TableViewStyle style) : style_(style) { View::setFrame(frame); }

void TableViewClient::detachFromTables() {
    // The list is moved out first, so the loop does not depend on tables_ while the tables drop
    // this client.
    auto tables = std::move(tables_);
    tables_.clear();
    for (TableView* table : tables) table->forget(this);
}

// Cells in view go with the subviews, reusable ones with the pool; neither calls back.
TableView::~TableView() {
    if (dataSourceClient_) std::erase(dataSourceClient_->tables_, this);
    if (delegateClient_ && delegateClient_ != dataSourceClient_) std::erase(delegateClient_->tables_, this);
}

// The client pointers are taken while the objects are whole: a client being destroyed is
// compared by address only.
void TableView::enrol(TableViewClient* client) {
    // A client that is both data source and delegate is listed once per table.
    if (client && std::find(client->tables_.begin(), client->tables_.end(), this) == client->tables_.end())
        client->tables_.push_back(this);
}

// Call it after the new pointers are stored: it compares with the current ones, so a client that
// still serves in the other role stays listed.
void TableView::unregisterIfUnused(TableViewClient* client) {
    if (!client || client == dataSourceClient_ || client == delegateClient_) return;
    std::erase(client->tables_, this);
}

void TableView::forget(TableViewClient* client) {
    if (client == dataSourceClient_) {
        dataSource_ = nullptr;
        dataSourceClient_ = nullptr;
        // With the data source gone, the next load gives an empty table.
        reloadData();
    }
    if (client == delegateClient_) {
        delegate_ = nullptr;
        delegateClient_ = nullptr;
    }
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    TableViewClient* old = dataSourceClient_;
    dataSource_ = dataSource;
    dataSourceClient_ = dataSource;
    unregisterIfUnused(old);
    enrol(dataSourceClient_);
    reloadData();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    TableViewClient* old = delegateClient_;
    delegate_ = delegate;
    delegateClient_ = delegate;
    unregisterIfUnused(old);
    enrol(delegateClient_);
}

// Nothing is asked of the data source here; clearing loaded_ defers that to the next read.
// Selection and hold are dropped because their paths may name other rows in the new data.
void TableView::reloadData() {
    loaded_ = false;
    selected_.reset();
    held_.reset();
    auto shown = std::move(visible_);
    // The map is emptied before the cells go to the pool, so no path leads to a pooled cell.
    visible_.clear();
    for (auto& [path, cell] : shown) enqueue(removeSubview(*cell));
}

void TableView::loadIfNeeded() const {
    if (loaded_) return;
    // Set before the data source is asked: it receives this table, and a question back from it
    // would otherwise start the load again.
    loaded_ = true;
    std::vector<TableLayout::SectionShape> shapes;
    headers_.clear();
    footers_.clear();
    indexTitles_.reset();
    if (dataSource_) {
        int sections = std::max(0, dataSource_->numberOfSectionsInTableView(*this));
        for (int s = 0; s < sections; ++s) {
            TableLayout::SectionShape shape;
            shape.rows = std::max(0, dataSource_->tableViewNumberOfRowsInSection(*this, s));
            // Titles are stored for every section, even absent ones, so that their positions match
            // the section numbers.
            headers_.push_back(dataSource_->tableViewTitleForHeaderInSection(*this, s));
            footers_.push_back(dataSource_->tableViewTitleForFooterInSection(*this, s));
            shape.hasHeader = headers_.back().has_value();
            shape.hasFooter = footers_.back().has_value();
            shapes.push_back(shape);
        }
        indexTitles_ = dataSource_->sectionIndexTitlesForTableView(*this);
    }
    // No titles count as 0, which gives the rows the full width.
    layout_ = TableLayout(frame().width, shapes, indexTitles_ ? static_cast<int>(indexTitles_->size()) : 0);
}

void TableView::ensureLoaded() {
    loadIfNeeded();
    // Setting the offset to itself clamps it to the new content. If the content shrank to 700
    // points in a 436-point frame, an offset of 500 becomes 264.
    setContentOffset(contentOffset());
}

Size TableView::contentSize() const {
    loadIfNeeded();
    return {frame().width, layout_.contentHeight()};
}

Rect TableView::visibleContentRect() const {
    // Clamped here as well, because const callers load the data without correcting the stored
    // offset.
    return {0, std::clamp(contentOffset().y, 0.0, maxOffsetY()), frame().width, frame().height};
}

int TableView::numberOfSections() const {
    loadIfNeeded();
    return layout_.numberOfSections();
}

int TableView::numberOfRowsInSection(int section) const {
    loadIfNeeded();
    return layout_.numberOfRowsInSection(section);
}

std::optional<std::string> TableView::titleForHeaderInSection(int section) const {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(headers_.size())) return std::nullopt;
    return headers_[section];
}

std::optional<std::string> TableView::titleForFooterInSection(int section) const {
    loadIfNeeded();
    if (section < 0 || section >= static_cast<int>(footers_.size())) return std::nullopt;
    return footers_[section];
}

const std::optional<std::vector<std::string>>& TableView::sectionIndexTitles() const {
    loadIfNeeded();
    return indexTitles_;
}

const TableLayout& TableView::layout() const {
    loadIfNeeded();
    return layout_;
}

// Takes the cell pooled last under this identifier; nullptr means that the pool has none.
std::unique_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(std::string_view identifier) {
    auto found = reusable_.find(identifier);
    if (found == reusable_.end() || found->second.empty()) return nullptr;
    std::unique_ptr<TableViewCell> cell = std::move(found->second.back());
    found->second.pop_back();
    cell->prepareForReuse();
    return cell;
}

void TableView::enqueue(std::unique_ptr<TableViewCell> cell) {
    if (!cell) return;
    // The highlight is taken off before pooling, so that it does not turn up on another row.
    cell->setSelected(false, false);
    reusable_[cell->reuseIdentifier()].push_back(std::move(cell));
}

// Needs a data source. Callers come here with rows of the layout, and without a data source the
// layout has none.
std::unique_ptr<TableViewCell> TableView::makeCell(IndexPath path) {
    std::unique_ptr<TableViewCell> cell = dataSource_->tableViewCellForRowAtIndexPath(*this, path);
    if (!cell) throw std::logic_error("the table's data source gave no cell for a row");
    return cell;
}

// Answers from the last layout and triggers none, so a row out of view gives nullptr.
TableViewCell* TableView::cellForRowAtIndexPath(IndexPath path) const {
    auto found = visible_.find(path);
    return found == visible_.end() ? nullptr : found->second;
}

std::vector<TableViewCell*> TableView::visibleCells() {
    layoutIfNeeded();
    std::vector<TableViewCell*> cells;
    for (auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    loadIfNeeded();
    return layout_.indexPathsForRowsInRect(visibleContentRect());
}

void TableView::placeCell(TableViewCell& cell, IndexPath path) {
    cell.setFrame(layout_.rectForRowAtIndexPath(path));
    // An empty optional equals no path, so with nothing selected or held the cell comes out plain.
    const bool shown = selected_ == path || held_ == path;
    if (cell.isSelected() != shown) cell.setSelected(shown, false);
}

// Brings the cells in line with the offset. In a 436-point frame of plain rows, offset 0 shows
// rows 0 to 9; at offset 44 row 0 goes to the pool and row 10 gets a cell.
void TableView::layoutIfNeeded() {
    ensureLoaded();
    std::vector<IndexPath> wanted =
        dataSource_ ? layout_.indexPathsForRowsInRect(visibleContentRect()) : std::vector<IndexPath>{};
    // Cells that left are pooled before new ones are requested, so the data source can reuse them
    // in the same pass.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (std::find(wanted.begin(), wanted.end(), it->first) == wanted.end()) {
            enqueue(removeSubview(*it->second));
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (IndexPath path : wanted) {
        if (!visible_.count(path)) {
            visible_[path] = &addSubview(makeCell(path));
        }
        // Cells that stayed are placed again too, since a reload after a resize may have changed
        // their frames.
        placeCell(*visible_[path], path);
    }
}

void TableView::selectRowAtIndexPath(IndexPath path, bool animated, TableViewScrollPosition scrollPosition) {
    ensureLoaded();
    if (!layout_.contains(path)) return;
    // One row is selected at a time. A row without a cell needs no update here: placeCell() takes
    // the highlight from selected_ when it comes into view.
    if (selected_ && *selected_ != path)
        if (TableViewCell* old = cellForRowAtIndexPath(*selected_)) old->setSelected(false, false);
    selected_ = path;
    if (TableViewCell* cell = cellForRowAtIndexPath(path)) cell->setSelected(true, false);
    if (scrollPosition != TableViewScrollPosition::None) scrollToRowAtIndexPath(path, scrollPosition, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath path, bool animated) {
    // A row that is not the selected one is left alone.
    if (selected_ != path) return;
    selected_.reset();
    if (TableViewCell* cell = cellForRowAtIndexPath(path)) cell->setSelected(false, animated);
}

void TableView::scrollToOffset(double y) {
    setContentOffset({0, y});
    // Laid out at once, so that the rows scrolled to have cells when this returns.
    layoutIfNeeded();
}

// The header of the row's section stays pinned at the top, so a row counts as in view only
// below it.
void TableView::scrollToRowAtIndexPath(IndexPath path, TableViewScrollPosition scrollPosition, bool) {
    ensureLoaded();
    if (!layout_.contains(path)) return;
    Rect row = layout_.rectForRowAtIndexPath(path);
    double pinned = layout_.section(path.section).header;
    double visible = frame().height;
    double offset = contentOffset().y;
    // In a first section with a 22-point header, row 20 spans 902 to 946. In a 436-point frame,
    // Top gives 880, Middle 924 - 229 = 695 and Bottom 510. None moves no further than needed:
    // from offset 0 it also gives 510, and a row already in view keeps the offset.
    // scrollToOffset() then clamps the result.
    switch (scrollPosition) {
        case TableViewScrollPosition::Top: offset = row.y - pinned; break;
        case TableViewScrollPosition::Middle: offset = row.center().y - (visible + pinned) / 2; break;
        case TableViewScrollPosition::Bottom: offset = row.maxY() - visible; break;
        case TableViewScrollPosition::None:
            if (row.y < offset + pinned)
                offset = row.y - pinned;
            else if (row.maxY() > offset + visible)
                offset = row.maxY() - visible;
    }
    scrollToOffset(offset);
}

void TableView::scrollToSectionIndexTitle(int index) {
    ensureLoaded();
    if (!indexTitles_ || index < 0 || index >= static_cast<int>(indexTitles_->size())) return;
    if (layout_.numberOfSections() == 0) return;
    // Titles map to sections by position; with more titles than sections, the extra ones lead to
    // the last section.
    int section = std::min(index, layout_.numberOfSections() - 1);
    scrollToOffset(layout_.section(section).top);
}

bool TableView::tapRowAtIndexPath(IndexPath path) {
    ensureLoaded();
    if (!layout_.contains(path)) return false;
    // Selected before the delegate is told, so the delegate finds the row already selected.
    selectRowAtIndexPath(path, false, TableViewScrollPosition::None);
    // The delegate may take the table away: nothing of it is touched after this call.
    if (TableViewDelegate* delegate = delegate_) delegate->tableViewDidSelectRowAtIndexPath(*this, path);
    return true;
}

bool TableView::scrollToAndTapRow(IndexPath path) {
    ensureLoaded();
    if (!layout_.contains(path)) return false;
    // Scrolling first gives the row a cell, so the tap has something to highlight.
    scrollToRowAtIndexPath(path, TableViewScrollPosition::None, false);
    return tapRowAtIndexPath(path);
}

bool TableView::tapSectionIndexTitle(int index) {
    ensureLoaded();
    if (!indexTitles_ || index < 0 || index >= static_cast<int>(indexTitles_->size())) return false;
    scrollToSectionIndexTitle(index);
    return true;
}

TableView::RowContent TableView::contentForRowAtIndexPath(IndexPath path) {
    ensureLoaded();
    if (!layout_.contains(path)) return {};
    RowContent content;
    if (TableViewCell* cell = cellForRowAtIndexPath(path)) {
        content.text = cell->textLabel().text();
        content.detail = cell->detailTextLabel().text();
    } else {
        // A row out of view gets a cell just to be read; it goes to the pool and is never added to
        // the view.
        std::unique_ptr<TableViewCell> made = makeCell(path);
        content.text = made->textLabel().text();
        content.detail = made->detailTextLabel().text();
        enqueue(std::move(made));
    }
    // Taken from selected_ and not from the cell, which is also highlighted while merely held.
    content.selected = selected_ == path;
    return content;
}

void TableView::setFrame(Rect frame) {
    // Compared before the new frame is stored. A mere move keeps the layout.
    bool resized = frame.width != this->frame().width || frame.height != this->frame().height;
    View::setFrame(frame);
    if (resized && loaded_) {
        // Clearing the flag, in place of calling reloadData(), rebuilds the layout for the new
        // size but keeps the selection and the cells.
        loaded_ = false;
        layoutIfNeeded();
    }
}

bool TableView::scrollBy(double dy) {
    ensureLoaded();
    bool scrolled = ScrollView::scrollBy(dy);
    layoutIfNeeded();
    return scrolled;
}

std::optional<IndexPath> TableView::rowAtPoint(Point content) const {
    // A pinned header covers rows, so it is tested before them. With a 22-point header and offset
    // 50, a point at y = 60 lies on row 0 by position, but the header spans 50 to 72 and the
    // answer is no row.
    for (int s = 0; s < layout_.numberOfSections(); ++s)
        if (layout_.pinnedHeaderRect(s, contentOffset().y).contains(content)) return std::nullopt;
    return layout_.indexPathForRowAtPoint(content);
}

std::optional<int> TableView::stripTitleAtPoint(Point content) const {
    // The offset is subtracted because the strip does not scroll with the content.
    return layout_.sectionIndexTitleAtPoint({content.x - contentOffset().x, content.y - contentOffset().y},
                                            frame().height);
}

void TableView::holdRow(std::optional<IndexPath> path) {
    std::optional<IndexPath> was = std::exchange(held_, path);
    // The former row loses its highlight unless it is selected or is the row being held again.
    if (was && was != selected_ && was != path)
        if (TableViewCell* cell = cellForRowAtIndexPath(*was)) cell->setSelected(false, false);
    if (path)
        if (TableViewCell* cell = cellForRowAtIndexPath(*path)) cell->setSelected(true, false);
}

void TableView::touchesBegan(Point p) {
    ensureLoaded();
    if (auto title = stripTitleAtPoint(p)) {
        // A touch that begins on the strip belongs to it until it ends: ScrollView is not told, so
        // it neither drags nor taps.
        stripTitle_ = title;
        scrollToSectionIndexTitle(*title);
        return;
    }
    ScrollView::touchesBegan(p);
    holdRow(rowAtPoint(p));
}

// Along the strip only the height counts: the finger may wander off its narrow column.
void TableView::touchesMoved(Point p) {
    if (stripTitle_) {
        // The finger's x is replaced by one just inside the right edge, with the offset added
        // because stripTitleAtPoint() takes it away again.
        auto title = stripTitleAtPoint({layout_.width() - 1 + contentOffset().x, p.y});
        if (title && title != stripTitle_) {
            stripTitle_ = title;
            scrollToSectionIndexTitle(*title);
        }
        return;
    }
    ScrollView::touchesMoved(p);
    // Once the touch has become a drag, it no longer presses a row.
    if (isDragMoved()) holdRow(std::nullopt);
    layoutIfNeeded();
}

// The drag state has to be read before ScrollView::touchesEnded(), which clears it. A release on
// the held row clears held_ but leaves the cell highlighted, so it does not flicker before the
// selection; any other release takes the highlight off.
void TableView::touchesEnded(Point p) {
    if (std::exchange(stripTitle_, std::nullopt)) return;
    // The held row stays shown where the release selects it.
    const std::optional<IndexPath> tappedRow = isDragMoved() ? std::nullopt : rowAtPoint(p);
    if (held_ == tappedRow)
        held_.reset();
    else
        holdRow(std::nullopt);
    ScrollView::touchesEnded(p);  // a tap may take the table away: nothing of it follows
}

void TableView::touchesCancelled() {
    // A cancelled strip touch must not leave its title behind, or the next touch's moves would go
    // to the strip.
    stripTitle_.reset();
    holdRow(std::nullopt);
    ScrollView::touchesCancelled();
}

void TableView::tapped(Point content) {
    ensureLoaded();
    // A tap on a header, a footer or the space below the rows finds no path and does nothing.
    if (auto path = rowAtPoint(content)) tapRowAtIndexPath(*path);
}

}  // namespace platform
