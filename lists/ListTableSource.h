#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/Index.h"
#include "lists/ListRecords.h"
#include "platform/views/TableView.h"

namespace lists {

// The list screen's side of its table: the records, the selection and header values, the
// data-source and delegate operations, and the making of the table from an index.
class ListTableSource : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    static constexpr std::string_view CellIdentifier = "Cell";

    std::vector<SectionRecord> tableView1CellData;
    // The row shown selected, counted from 1; 0 selects nothing.
    std::int32_t tableView1SelectedRow = 0;
    std::int32_t tableView1SelectedSection = 0;
    // Section titles show as headers only while this is 1.
    std::uint8_t tableView1ShowHeader = 0;

    int numberOfSectionsInTableView(const platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(const platform::TableView& tableView, int section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(
        const platform::TableView& tableView) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(const platform::TableView& tableView,
                                                                int section) override;
    std::optional<std::string> tableViewTitleForFooterInSection(const platform::TableView& tableView,
                                                                int section) override;
    std::unique_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                            platform::IndexPath path) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView, platform::IndexPath path) override;

protected:
    ListTableSource() = default;
    ~ListTableSource() = default;

    // The builder's steps up to adding the table: the table, the records from the index, the
    // selection and header values. The view adds the table it answers.
    std::unique_ptr<platform::TableView> makeTableView1(const Index& index);

    // The controller's row action.
    virtual void tableView1ActionForSectionAndRow(std::int32_t section, std::int32_t row) = 0;

private:
    const CellRecord* recordAt(platform::IndexPath path) const;
    bool answersSectionIndex_ = false;
};

}  // namespace lists
