// The base of every cell of a table view: a reuse identifier for the table's reuse store, the selection callback
// the table sets when it shows the cell, and the event a cell raises when its content changes height. A cell with a
// selectable widget and a Focusable is reached by focus navigation; the table keeps a focused cell in view.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"

namespace CorvaneNet::UserInterface {

class TableView;

class TableViewCell : public engine::MonoBehaviour, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    std::string _reuseIdentifier;
    // Set by the table when it shows the cell.
    std::function<void(TableViewCell*)> OnSelection;
    engine::Event<TableViewCell*> OnCellRequiresDimensionUpdate;

    virtual std::string ToString() const { return ReuseIdentifier(); }
    void OnPointerClick(engine::PointerEventData& data) override;
    // Submitting a focused cell (Enter, a controller's A) selects it like a click.
    void OnSubmit(engine::BaseEventData& data) override;
    // _reuseIdentifier, or the cell's class name when it is empty.
    virtual std::string ReuseIdentifier() const;
    // Called when the cell goes to the reuse store.
    virtual void Clean() {}
    void RequireDimensionUpdate() { OnCellRequiresDimensionUpdate.Raise(this); }

private:
    friend class TableView;
    // The table whose dimension handler listens to this cell (subscribed once per cell).
    const TableView* m_SubscribedTable = nullptr;
};

}  // namespace CorvaneNet::UserInterface
