// What a table view asks of the page that fills it: how many cells, how tall each one is and which cell shows an
// index. A data source takes cells from the table's reuse store before it makes new ones.
#pragma once

namespace CorvaneNet::UserInterface {

class TableView;
class TableViewCell;

class ITableViewDataSource {
public:
    virtual ~ITableViewDataSource() = default;
    virtual int GetNumberOfCellsInTableView(TableView& tableView) = 0;
    // In layout units, the table's spacing not included.
    virtual float GetHeightForCellIndexInTableView(TableView& tableView, int index) = 0;
    virtual TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) = 0;
};

}  // namespace CorvaneNet::UserInterface
