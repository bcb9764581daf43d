#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/views/IndexPath.h"

namespace platform {

class TableView;
class TableViewCell;

// Remembers the tables that point at an object, so that they forget it before it goes.
class TableViewClient {
public:
    TableViewClient() = default;
    TableViewClient(const TableViewClient&) = delete;
    TableViewClient& operator=(const TableViewClient&) = delete;

protected:
    ~TableViewClient() { detachFromTables(); }
    // Every table that uses this object stops using it and asks nothing more of it.
    void detachFromTables();

private:
    friend class TableView;
    std::vector<TableView*> tables_;
};

// What a table asks of the object that fills it. The table holds it without owning it. The
// questions about the table's shape come from its const queries; making a cell may act on the
// table (dequeue, select the row).
class TableViewDataSource : public virtual TableViewClient {
public:
    virtual int numberOfSectionsInTableView(const TableView&) { return 1; }
    virtual int tableViewNumberOfRowsInSection(const TableView&, int section) = 0;
    // A cell made or dequeued, then configured for the row.
    virtual std::unique_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath path) = 0;
    // The section index strip; no value shows no strip, an empty list an empty one.
    virtual std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(const TableView&) {
        return std::nullopt;
    }
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(const TableView&, int) { return std::nullopt; }
    virtual std::optional<std::string> tableViewTitleForFooterInSection(const TableView&, int) { return std::nullopt; }

protected:
    ~TableViewDataSource() = default;
};

// What a table tells the object that acts on it. The table holds it without owning it.
class TableViewDelegate : public virtual TableViewClient {
public:
    virtual void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath) {}

protected:
    ~TableViewDelegate() = default;
};

}  // namespace platform
