#include "ui/board/BoardTooltips.h"

#include <string>

#include "app/InputManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/board/PlacementBonusTile.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/TooltipContent.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

const QV_GridSlotTileData* SlotOf(const HexagonalBoardTile& tile)
{
    QV_Game* game = RunningGame();
    const QV_GameBoardData* board = game && game->GameData ? game->GameData->BoardData.get() : nullptr;
    return board ? board->GetGridElementByID(tile.BoardTileID()) : nullptr;
}

std::string Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }
}  // namespace

void BoardTooltips::Build(HexagonalBoard& board)
{
    (void)board;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("BoardTooltips");
    if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = 1.f;
        scaler->Apply();
    }
    // Above the HUD, whose sorting orders stay within 1500.
    canvas->sortingOrder = 1600;
    m_Canvas = canvas->GetGameObject();
    m_BonusPanel = PanelBonusTileToolTip::Build(canvas->GetTransform());
    m_InfoPanel = TooltipPanelView::Build(canvas->GetTransform());
    engine::RectTransform* ring = engine::UiFactory::CreateRect("TooltipIndicator", canvas->GetTransform());
    ring->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    ring->SetPivot({0.5f, 0.5f});
    ring->SetSizeDelta({22.f, 22.f});
    m_Indicator = ring->GetGameObject()->AddComponent<engine::Image>();
    m_Indicator->shape = engine::Image::Shape::Circle;
    m_Indicator->color = engine::Color::Clear();
    m_Indicator->outlineColor = UIDataSets::Color("Board/Highlight");
    m_Indicator->outlineWidth = 3.f;
    m_Indicator->raycastTarget = false;
    ring->GetGameObject()->SetActive(false);
}

void BoardTooltips::Destroy()
{
    if (m_Canvas) engine::Object::Destroy(m_Canvas);
    m_Canvas = nullptr;
    m_BonusPanel = nullptr;
    m_InfoPanel = nullptr;
    m_Indicator = nullptr;
}

void BoardTooltips::Attach(HexagonalBoardTile& tile)
{
    if (!m_InfoPanel) return;
    TooltipTrigger* trigger = TooltipContent::Attach(tile.GetGameObject(), m_InfoPanel, "", "");
    trigger->panelBonus = m_BonusPanel->GetGameObject();
    trigger->TooltipPanelPc = m_InfoPanel->GetGameObject();
    engine::WeakRef<HexagonalBoardTile> cell(&tile);
    engine::WeakRef<TooltipTrigger> self(trigger);
    PanelBonusTileToolTip* panel = m_BonusPanel;
    trigger->OnTooltipActive.Subscribe([cell, self, panel](bool shown) {
        if (!shown || !cell || !self || !self->enableTileTooltip) return;
        if (const QV_GridSlotTileData* slot = SlotOf(*cell.Get()); slot && slot->BonusTileToolTip) {
            panel->SetData(*slot->BonusTileToolTip);
            self->PlacePanel();
        }
    });
    Describe(tile);
}

void BoardTooltips::SetPreview(HexagonalBoardTile& tile, bool preview)
{
    if (auto* trigger = tile.GetGameObject()->GetComponent<TooltipTrigger>()) {
        const QV_GridSlotTileData* slot = SlotOf(tile);
        const bool has = preview && slot && slot->BonusTileToolTip && !slot->BonusTileToolTip->Lines.empty();
        if (trigger->enableTileTooltip != has) trigger->DisableTooltip();
        trigger->enableTileTooltip = has;
    }
}

void BoardTooltips::Describe(HexagonalBoardTile& tile)
{
    auto* content = tile.GetGameObject()->GetComponent<TooltipContent>();
    if (!content) return;
    const QV_GridSlotTileData* slot = SlotOf(tile);
    std::string title, body;
    const QV_GridTileData* placed = slot ? slot->PlacedTile() : nullptr;
    const EGridTileType shown = placed ? placed->TileType : tile.DefaultMaterialType;
    const std::string kind = Text("Tooltip/Tile_" + std::string(Orvo::EnumInfo<EGridTileType>::GetName(shown)));
    if (tile.GridLocationName() != EGridTileLocationName::None) {
        title = Text("Board/loc_" + std::string(Orvo::EnumInfo<EGridTileLocationName>::GetName(tile.GridLocationName())));
        body = kind;
    } else {
        title = kind;
    }
    auto line = [&body](const std::string& text) { body += (body.empty() ? "" : "\n") + text; };
    if (placed) {
        QV_Game* game = RunningGame();
        const QV_PlayerBoardData* owner = game && game->GameData ? game->GameData->GetPlayerBoardData(placed->OwnerID) : nullptr;
        if (owner) line(Orvo::Format(Text("Tooltip/Board_Owner"), PlayerNames::GetPlayerNameOrCorporation(owner, 50)));
    } else {
        std::string bonuses;
        for (const PlacementBonusTile* bonus : tile.PlacementBonusTiles()) {
            if (bonus->BonusType == EBonusType::Cost) continue;
            bonuses += (bonuses.empty() ? "" : ", ") + Text(Icons::MeaningKey(Icons::Name(bonus->BonusType)));
        }
        if (!bonuses.empty()) line(Orvo::Format(Text("Tooltip/Board_Bonuses"), bonuses));
        if (slot && slot->Infos->CostValue > 0) line(Orvo::Format(Text("Tooltip/Board_Cost"), slot->Infos->CostValue));
    }
    content->Title = RichText::Escape(title);
    content->Body = body;
}

void BoardTooltips::ShowIndicator(bool show, engine::Vector2 at)
{
    if (!m_Indicator) return;
    m_Indicator->GetGameObject()->SetActive(show);
    if (!show) return;
    auto* canvas = m_Canvas->GetComponent<engine::Canvas>();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.f;
    dynamic_cast<engine::RectTransform*>(m_Indicator->GetTransform())->SetAnchoredPosition({at.x / scale, -at.y / scale});
}

}  // namespace UI
