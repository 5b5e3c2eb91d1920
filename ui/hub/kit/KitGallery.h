// A page that shows every widget of the hub kit with sample content, for pictures of the kit and for trying it
// by hand: a table of 1,000 players, toasts at the screen anchors, and the responsive and focusable widgets.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/hub/kit/ITableViewDataSource.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

class KitGallery : public engine::MonoBehaviour, public ITableViewDataSource {
public:
    // Builds the gallery under a root canvas.
    static KitGallery* Build(engine::Canvas& canvas);
    // Shows the sample toasts.
    void ShowToasts();
    // Gives the keyboard focus to the first button (it shows its outline).
    void FocusFirstButton();

    int GetNumberOfCellsInTableView(TableView& tableView) override;
    float GetHeightForCellIndexInTableView(TableView& tableView, int index) override;
    TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) override;

    engine::WeakRef<TableView> table;
    engine::WeakRef<engine::Button> firstButton;
    std::vector<std::string> players;

private:
    static void BuildWidgets(KitGallery& gallery, engine::Transform* root);
};

}  // namespace CorvaneNet::UserInterface
