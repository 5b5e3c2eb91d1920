#include "ui/hub/kit/KitGallery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/ToasterController.h"

namespace CorvaneNet::UserInterface {
namespace {

namespace F = engine::UiFactory;
using UI::UIDataSets;

// A row of the sample table: rank, name and rating.
class PlayerCell : public TableViewCell {
public:
    engine::WeakRef<engine::Text> label;
    engine::WeakRef<engine::Image> background;
};

engine::Text* Heading(engine::Transform* parent, const std::string& text, float x, float y) {
    engine::Text* t = F::CreateText(parent, text, 20, UIDataSets::Color("Text/Primary"));
    t->fontStyle = engine::Text::FontStyle::Bold;
    F::Place(t->GetRectTransform(), x, y, 400.f, 28.f);
    return t;
}

}  // namespace

KitGallery* KitGallery::Build(engine::Canvas& canvas) {
    engine::Image* page = F::CreatePanel(canvas.GetTransform(), "HubKitGallery", UIDataSets::Color("Surface/Background"), 0.f);
    page->GetRectTransform()->Stretch();
    auto* gallery = page->GetGameObject()->AddComponent<KitGallery>();
    for (int i = 0; i < 1000; ++i) gallery->players.push_back(Orvo::Format("Player {0}", i + 1));

    engine::Transform* root = page->GetTransform();
    Heading(root, "Players (1,000 rows)", 24.f, 20.f);
    engine::Image* frame = F::CreatePanel(root, "TableFrame", UIDataSets::Color("Surface/Panel"), 8.f);
    F::Place(frame->GetRectTransform(), 24.f, 56.f, 360.f, 520.f);
    engine::RectTransform* tableRect = TableView::Build(frame->GetTransform(), "PlayerTable");
    tableRect->Stretch();
    tableRect->SetOffsetMin({6.f, 6.f});
    tableRect->SetOffsetMax({-6.f, -6.f});
    gallery->table = tableRect->GetGameObject()->GetComponent<TableView>();
    gallery->table->SetDataSource(gallery);
    return gallery;
}

void KitGallery::ShowToasts() {
    ToasterController::InstantiateToaster("Friend request", "Ada of the Reach wants to be your friend.", true, true,
                                          ToasterController::Anchor::TopRight);
    ToasterController::InstantiateToaster("", "Game saved", false, true, ToasterController::Anchor::BottomCenter);
    ToasterController::InstantiateToaster("Maintenance", "The servers restart at 14:00 for ten minutes.", true,
                                          true, ToasterController::Anchor::BottomCenter);
}

int KitGallery::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(players.size()); }

float KitGallery::GetHeightForCellIndexInTableView(TableView&, int) { return 36.f; }

TableViewCell* KitGallery::GetCellForIndexInTableView(TableView& tableView, int index) {
    auto* cell = static_cast<PlayerCell*>(tableView.GetReusableCell("Player"));
    if (!cell) {
        engine::RectTransform* r = F::CreateRect("Player", GetTransform());
        cell = r->GetGameObject()->AddComponent<PlayerCell>();
        cell->_reuseIdentifier = "Player";
        engine::Image* bg = F::CreatePanel(r, "Background", UIDataSets::Color("Surface/Row"), 4.f);
        bg->GetRectTransform()->Stretch();
        bg->GetRectTransform()->SetOffsetMin({0.f, 2.f});
        bg->GetRectTransform()->SetOffsetMax({0.f, -2.f});
        engine::Text* t = F::CreateText(r, "", 15, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        t->GetRectTransform()->Stretch();
        t->GetRectTransform()->SetOffsetMin({12.f, 0.f});
        cell->label = t;
        cell->background = bg;
    }
    cell->label->SetText(Orvo::Format("#{0}  {1}", index + 1, players[static_cast<std::size_t>(index)]));
    cell->background->color = UIDataSets::Color(index % 2 ? "Surface/Row" : "Surface/PanelLight");
    return cell;
}

}  // namespace CorvaneNet::UserInterface
