/*
 * Fills a table from an index and answers the table's requests for its contents. makeTableView1
 * copies the index into section and row records, and the data-source methods read only those
 * records afterwards. Positions outside the records give zero rows, no title or a cell without new
 * content. A tap goes to the row action that the derived view supplies.
 */
#include "lists/ListTableSource.h"

#include "lists/RecordValues.h"
#include "platform/foundation/Image.h"
#include "ui/Text.h"

namespace lists {

using platform::IndexPath;
using platform::TableView;
using platform::TableViewCell;

// The caller owns the returned table, but the table refers back to this object as data source and
// delegate, so this object must outlive it or detach first.
std::unique_ptr<TableView> ListTableSource::makeTableView1(const Index& index) {
    auto table = std::make_unique<TableView>(index.settings.tableFrame, platform::TableViewStyle::Plain);
    table->setDataSource(this);
    table->setDelegate(this);
    answersSectionIndex_ = index.settings.showsSectionIndex;
    // Clearing first makes a second call replace the old records instead of adding to them.
    tableView1CellData.clear();
    for (const IndexEntry& entry : index.entries) {
        if (entry.kind == IndexEntry::Kind::Section) {
            tableView1CellData.push_back(
                SectionRecord{ui::Text{entry.text, index.settings.sectionTitles}.shown(), {}, ""});
        } else {
            CellRecord cell;
            cell.text = ui::Text{entry.text, index.settings.rowTexts}.shown();
            // back() needs a section to exist already; makeIndex ensures this by refusing a table
            // that begins with a row.
            tableView1CellData.back().cells.push_back(std::move(cell));
        }
    }
    tableView1SelectedRow = 0;
    tableView1SelectedSection = 0;
    tableView1ShowHeader = 1;
    table->setEditing(false);
    table->setBackgroundColor(platform::Color::whiteColor());
    return table;
}

int ListTableSource::numberOfSectionsInTableView(const TableView&) {
    return static_cast<int>(tableView1CellData.size());
}

int ListTableSource::tableViewNumberOfRowsInSection(const TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(tableView1CellData.size())) return 0;
    return static_cast<int>(tableView1CellData[section].cells.size());
}

std::optional<std::vector<std::string>> ListTableSource::sectionIndexTitlesForTableView(const TableView&) {
    if (!answersSectionIndex_) return std::nullopt;
    std::vector<std::string> titles;
    // One title per section, in order, so a position in the strip equals its section number.
    for (const SectionRecord& section : tableView1CellData) titles.push_back(section.title);
    return titles;
}

std::optional<std::string> ListTableSource::tableViewTitleForHeaderInSection(const TableView&, int section) {
    if (tableView1ShowHeader != 1) return std::nullopt;
    if (section < 0 || section >= static_cast<int>(tableView1CellData.size())) return std::nullopt;
    return tableView1CellData[section].title;
}

std::optional<std::string> ListTableSource::tableViewTitleForFooterInSection(const TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(tableView1CellData.size())) return std::nullopt;
    const std::string& footer = tableView1CellData[section].footerTitle;
    // An empty footer counts as not set. makeTableView1 leaves every footer empty, so its sections
    // have none unless a record is changed later.
    if (footer.empty()) return std::nullopt;
    return footer;
}

// The result points into tableView1CellData, so it holds only until the records change; null means
// the path has no record.
const CellRecord* ListTableSource::recordAt(IndexPath path) const {
    if (path.section < 0 || path.section >= static_cast<int>(tableView1CellData.size())) return nullptr;
    const std::vector<CellRecord>& cells = tableView1CellData[path.section].cells;
    if (path.row < 0 || path.row >= static_cast<int>(cells.size())) return nullptr;
    return &cells[path.row];
}

std::unique_ptr<TableViewCell> ListTableSource::tableViewCellForRowAtIndexPath(TableView& tableView, IndexPath path) {
    std::unique_ptr<TableViewCell> cell = tableView.dequeueReusableCellWithIdentifier(CellIdentifier);
    if (!cell)
        cell = std::make_unique<TableViewCell>(platform::TableViewCellStyle::Subtitle, std::string(CellIdentifier));

    // A reused cell keeps what its last row gave it until reset here.
    cell->textLabel().setTextColor(platform::Color::darkTextColor());
    cell->detailTextLabel().setTextColor(platform::Color::darkTextColor());
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);

    const CellRecord* record = recordAt(path);
    if (!record) return cell;
    cell->textLabel().setText(record->text);
    // Set even when empty, so that a reused cell loses the detail text of its last row.
    cell->detailTextLabel().setText(record->detailText);
    if (!record->image.empty()) cell->imageView().setImage(platform::ImageRef::imageNamed(record->image));
    // A colour string of fewer than four parts leaves the colour as it is.
    if (!record->textColor.empty())
        if (auto color = colorFromString(record->textColor)) cell->textLabel().setTextColor(*color);
    if (!record->detailTextColor.empty())
        if (auto color = colorFromString(record->detailTextColor)) cell->detailTextLabel().setTextColor(*color);
    // An empty accessory keeps the None set above.
    if (!record->accessory.empty())
        cell->setAccessoryType(static_cast<platform::TableViewCellAccessoryType>(integerValue(record->accessory)));

    // The stored selection counts from 1 and paths from 0: section 1, row 3 matches path (0, 2). A
    // stored 0 becomes -1, which cannot match because recordAt has already turned negative paths
    // away.
    if (path.row == tableView1SelectedRow - 1 && path.section == tableView1SelectedSection - 1)
        tableView.selectRowAtIndexPath(path, false, platform::TableViewScrollPosition::None);
    return cell;
}

void ListTableSource::tableViewDidSelectRowAtIndexPath(TableView& tableView, IndexPath path) {
    // The action runs while the row is still selected; deselecting afterwards keeps the row from
    // staying highlighted when the user comes back to the list.
    tableView1ActionForSectionAndRow(path.section, path.row);
    tableView.deselectRowAtIndexPath(path, true);
}

}  // namespace lists
