/*
 * Builds the board's tooltip panels, ties them to the cells, and decides what a hovered cell says
 * and where its panel sits. Build creates the canvas and panels first; Attach then gives a cell a
 * trigger whose handler refills one shared bonus panel each time it opens, with either a placement
 * preview or a special tile. The plain text is written ahead by Describe, which has to run again
 * when the cell changes, and SetPreview switches a cell to and from the preview. Slot data is
 * looked up in the running game at each call and not kept.
 */
#include "ui/board/BoardTooltips.h"

#include <algorithm>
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
#include "ui/board/TilesPanelBonusToolTip.h"
#include "ui/board/TilesTooltipList.h"
#include "engine/ui/Layout.h"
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

// Null when no game runs, when it has no data or board yet, or when the board doesn't know the id.
// Callers take null as a cell without slot data.
const QV_GridSlotTileData* SlotOf(const HexagonalBoardTile& tile)
{
    QV_Game* game = RunningGame();
    const QV_GameBoardData* board = game && game->GetGameData() ? game->GetGameData()->BoardData.get() : nullptr;
    return board ? board->GetGridElementByID(tile.BoardTileID()) : nullptr;
}

std::string Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }
}  // namespace

namespace {
// The rectangle inside a cell's pointy-top hexagon: its whole width, the middle three quarters of its height.
engine::Rect CoreOf(const engine::Rect& cell)
{
    return {cell.x, cell.y + cell.height / 8.f, cell.width, cell.height * 0.75f};
}

// Moves a placement's panel off the lit cells around its own cell.
void KeepOffLitCells(PanelBonusTileToolTip& panel, HexagonalBoardTile& cell)
{
    HexagonalBoard* board = HexagonalBoard::Current();
    auto* rect = dynamic_cast<engine::RectTransform*>(panel.GetTransform());
    auto* target = dynamic_cast<engine::RectTransform*>(cell.GetTransform());
    engine::RectTransform* parent = rect ? rect->GetParentRectTransform() : nullptr;
    if (!board || !rect || !target || !parent) return;
    std::vector<engine::Rect> lit;
    // The hovered cell is left out because PlaceClearOfLitCells weighs it separately, and more
    // heavily than the other lit cells.
    for (const auto& [id, tile] : board->Grid())
        if (tile && tile != &cell && tile->IsHighlighted())
            lit.push_back(dynamic_cast<engine::RectTransform*>(tile->GetTransform())->GetScreenRect());
    const engine::Rect screen{0.f, 0.f, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    const engine::Vector2 at =
        BoardTooltips::PlaceClearOfLitCells(target->GetScreenRect(), rect->GetScreenRect().size(), screen, lit);
    // The place was worked out in screen pixels, while the anchored position belongs to the
    // parent's space, hence the conversion.
    rect->SetAnchoredPosition(parent->ScreenToLocal(at));
}

// The outline of a location's panel tells the kind of place: a volcano, or a place set aside for one card's tile.
std::string LocationKindColour(EGridTileLocationName location)
{
    switch (location) {
    case EGridTileLocationName::TalmorMons:
    case EGridTileLocationName::BriscanMons:
    case EGridTileLocationName::OndavarMons:
    case EGridTileLocationName::OskarelKetrum:
    case EGridTileLocationName::KelvarTolus:
    case EGridTileLocationName::ZarkunMons:
    case EGridTileLocationName::VantisMons:
    case EGridTileLocationName::VolcanicArea: return "Tile/LavaFlows";
    default: return "Tile/City";
    }
}
}  // namespace

// Has to run before Attach, which does nothing until the info panel exists.
void BoardTooltips::Build(HexagonalBoard& board)
{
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
    auto* special = board.GetGameObject()->AddComponent<TilesPanelBonusToolTip>();
    special->m_Board = &board;
    // Mobile and PC share one panel, the same one that shows placement previews. Its content is
    // therefore whatever was written last, and each opening has to fill it anew.
    special->PanelBonusTileToolTipMobile = special->PanelBonusTileToolTipPC = m_BonusPanel;
    // One panel per named location, listed on the cells' parent where each cell finds its own.
    if (engine::RectTransform* cells = board.TileContainer()) {
        auto* list = cells->GetGameObject()->AddComponent<TilesTooltipList>();
        const auto& names = Orvo::EnumInfo<EGridTileLocationName>::Values();
        // The list is indexed by the enumerator's value, which relies on the values running from 0
        // without gaps. The entry of None stays empty, so a cell without a name falls back to the
        // shared info panel.
        list->LocationsTooltips.resize(names.size());
        for (EGridTileLocationName location : names) {
            if (location == EGridTileLocationName::None) continue;
            TooltipPanelView* panel = TooltipPanelView::Build(canvas->GetTransform());
            panel->GetGameObject()->SetName("LocationTooltip_" +
                                            std::string(Orvo::EnumInfo<EGridTileLocationName>::GetName(location)));
            if (auto* surface = panel->GetGameObject()->GetComponent<engine::Image>()) {
                surface->outlineColor = UIDataSets::Color(LocationKindColour(location));
                surface->outlineWidth = 2.f;
            }
            list->LocationsTooltips[static_cast<std::size_t>(location)] = {panel->GetGameObject(),
                                                                           panel->GetGameObject()};
        }
    }
    engine::RectTransform* ring = engine::UiFactory::CreateRect("TooltipIndicator", canvas->GetTransform());
    // Anchored to the canvas's top-left corner; ShowIndicator counts its offsets from there.
    ring->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    ring->SetPivot({0.5f, 0.5f});
    ring->SetSizeDelta({22.f, 22.f});
    m_Indicator = ring->GetGameObject()->AddComponent<engine::Image>();
    m_Indicator->shape = engine::Image::Shape::Circle;
    m_Indicator->color = engine::Color::Clear();
    m_Indicator->outlineColor = UIDataSets::Color("Board/Highlight");
    m_Indicator->outlineWidth = 3.f;
    // The ring lies over the cell it marks, so it must not catch the pointer, or the cell would
    // lose the hover that brought the ring up.
    m_Indicator->raycastTarget = false;
    ring->GetGameObject()->SetActive(false);
}

// An overlap thinner than one pixel in either direction is ignored, so a panel that merely touches
// a cell doesn't count. With a cell 80 high at y 0, the counted part ends at y 70, and a panel
// starting at y 70 covers nothing.
int BoardTooltips::LitCellsUnder(const engine::Rect& rect, const std::vector<engine::Rect>& lit)
{
    int covered = 0;
    for (const engine::Rect& cell : lit) {
        const engine::Rect both = rect.Intersect(CoreOf(cell));
        if (both.width >= 1.f && both.height >= 1.f) ++covered;
    }
    return covered;
}

// Tries twelve places, three on each side, and keeps the best. Example: a cell at (100, 100) sized
// 60 by 80, a panel of 200 by 100, a gap of 8, and a lit neighbour of the same size at (160, 100).
// All three places on the right cover the neighbour; those on the left start at x -108, are slid
// to 0 and then lie over the cell itself; the first place below, (30, 188), is free of both and is
// taken.
engine::Vector2 BoardTooltips::PlaceClearOfLitCells(const engine::Rect& cell, engine::Vector2 size,
                                                    const engine::Rect& screen, const std::vector<engine::Rect>& lit,
                                                    float gap)
{
    auto slide = [](float at, float extent, float min, float max) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. A panel 500 wide on a screen 400 wide gets the bounds 0 and 0, so its left or
        // top edge stays visible.
        return std::clamp(at, min, std::max(min, max - extent));
    };
    // Beside each side: centred on the cell, then along its one edge and its other.
    std::vector<engine::Vector2> places;
    // The order of these arrays and of the pushes below is the order of preference, since ties go
    // to the earlier place.
    const float xs[] = {cell.center().x - size.x / 2.f, cell.x, cell.xMax() - size.x};
    const float ys[] = {cell.center().y - size.y / 2.f, cell.y, cell.yMax() - size.y};
    for (float y : ys) places.push_back({cell.xMax() + gap, y});
    for (float y : ys) places.push_back({cell.x - gap - size.x, y});
    for (float x : xs) places.push_back({x, cell.yMax() + gap});
    for (float x : xs) places.push_back({x, cell.y - gap - size.y});
    engine::Vector2 best = places.front();
    // -1 means that no place has been judged yet, so the first one is accepted whatever it covers.
    int fewest = -1;
    bool bestClear = false;
    for (engine::Vector2 at : places) {
        at = {slide(at.x, size.x, screen.x, screen.xMax()), slide(at.y, size.y, screen.y, screen.yMax())};
        const engine::Rect rect{at.x, at.y, size.x, size.y};
        // Slid back onto the screen over its own cell, a side is taken only when none is clear of it.
        const engine::Rect own = rect.Intersect(CoreOf(cell));
        const bool clear = own.width < 1.f || own.height < 1.f;
        const int under = LitCellsUnder(rect, lit);
        // Being clear of the own cell outranks the count: a clear place over three lit cells beats
        // an unclear one over none. Among equals the count must be strictly lower, which lets the
        // earlier place win a tie.
        if (fewest < 0 || (clear && !bestClear) || (clear == bestClear && under < fewest)) {
            best = at;
            fewest = under;
            bestClear = clear;
        }
        // No later place could beat this one, so the search ends.
        if (clear && under == 0) break;
    }
    return best;
}

// The panels and the ring are children of the canvas object and go with it. Clearing the pointers
// makes later calls to Attach and ShowIndicator return early.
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
    // A named location speaks on its own panel.
    engine::GameObject* own = tile.LocationTooltipPanel();
    TooltipPanelView* info = own ? own->GetComponent<TooltipPanelView>() : nullptr;
    if (!info) info = m_InfoPanel;
    // Title and body start empty; Describe fills them at the end of this method.
    TooltipTrigger* trigger = TooltipContent::Attach(tile.GetGameObject(), info, "", "");
    trigger->panelBonus = m_BonusPanel->GetGameObject();
    trigger->TooltipPanelPc =
        own && tile.LocationTooltipPanelPc() ? tile.LocationTooltipPanelPc() : info->GetGameObject();
    // The handler holds the cell and its trigger weakly and returns when either is gone, so the
    // subscription doesn't keep them in use.
    engine::WeakRef<HexagonalBoardTile> cell(&tile);
    engine::WeakRef<TooltipTrigger> self(trigger);
    PanelBonusTileToolTip* panel = m_BonusPanel;
    trigger->OnTooltipActive.Subscribe([cell, self, panel](bool shown) {
        // Acts only when the trigger is about to use the shared bonus panel. The info and location
        // panels take their text from TooltipContent instead.
        if (!shown || !cell || !self || self->TooltipPanel.Get() != panel->GetGameObject()) return;
        const QV_GridSlotTileData* slot = SlotOf(*cell.Get());
        // The preview is checked first, so during a placement it wins over the description of a
        // special tile on the same cell.
        if (self->enableTileTooltip) {
            // During a placement: what placing here would give each player.
            if (!slot || !slot->BonusTileToolTip) return;
            panel->SetData(*slot->BonusTileToolTip);
        } else if (self->m_gridTileType != EGridTileType::Invalid) {
            // A special tile stands here: its name, place and flavour.
            panel->SetText(self->m_gridTileType, slot);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->GetTransform()))
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        } else {
            return;
        }
        // Placed again here because the content was written just now and the size may differ from
        // the previous cell's. The step off the lit cells comes after it, or PlacePanel would undo
        // that move.
        self->PlacePanel();
        if (self->enableTileTooltip) KeepOffLitCells(*panel, *cell.Get());
    });
    Describe(tile);
}

// A preview counts only if the slot holds one with at least one line; otherwise the cell keeps its
// ordinary tooltip even when preview is true. A cell without a trigger is skipped.
void BoardTooltips::SetPreview(HexagonalBoardTile& tile, bool preview)
{
    if (auto* trigger = tile.GetGameObject()->GetComponent<TooltipTrigger>()) {
        const QV_GridSlotTileData* slot = SlotOf(tile);
        const bool has = preview && slot && slot->BonusTileToolTip && !slot->BonusTileToolTip->Lines.empty();
        // Runs before the flag changes, and only if it will change, so asking for the same state
        // again leaves the trigger alone.
        if (trigger->enableTileTooltip != has) trigger->DisableTooltip();
        trigger->enableTileTooltip = has;
    }
}

// Does nothing for a cell that Attach hasn't handled. Without slot data the cell is described as
// empty, by its default type and the bonuses shown on it.
void BoardTooltips::Describe(HexagonalBoardTile& tile)
{
    auto* content = tile.GetGameObject()->GetComponent<TooltipContent>();
    if (!content) return;
    const QV_GridSlotTileData* slot = SlotOf(tile);
    std::string title, body;
    const QV_GridTileData* placed = slot ? slot->PlacedTile() : nullptr;
    const EGridTileType shown = placed ? placed->TileType : tile.DefaultMaterialType;
    // The localization keys are made from enumerator names: Normal gives "Tooltip/Tile_Normal".
    // Renaming an enumerator therefore needs its key renamed too.
    const std::string kind = Text("Tooltip/Tile_" + std::string(Orvo::EnumInfo<EGridTileType>::GetName(shown)));
    if (tile.GridLocationName() != EGridTileLocationName::None) {
        const std::string name(Orvo::EnumInfo<EGridTileLocationName>::GetName(tile.GridLocationName()));
        title = Text("Board/loc_" + name);
        body = Text("Board/locinfo_" + name) + "\n" + kind;
    } else {
        title = kind;
    }
    // Puts a line break between entries but not before the first, as the body is still empty for a
    // cell without a location name.
    auto line = [&body](const std::string& text) { body += (body.empty() ? "" : "\n") + text; };
    if (placed) {
        QV_Game* game = RunningGame();
        const QV_PlayerBoardData* owner =
            game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(placed->OwnerID) : nullptr;
        // Left out when the tile's owner id matches no player board.
        if (owner) line(Orvo::Format(Text("Tooltip/Board_Owner"), PlayerNames::GetPlayerNameOrCorporation(owner, 50)));
        // A special tile tells where it stands and the story of the card that put it there.
        if (PanelBonusTileToolTip::IsSpecialTile(placed->TileType)) {
            if (tile.GridLocationName() != EGridTileLocationName::None) line(Text("Tooltip/Volcano"));
            const std::string flavour = PanelBonusTileToolTip::GetCardFlavourOnTileType(placed->TileType);
            if (!flavour.empty()) line(Text(flavour));
        }
    } else {
        std::string bonuses;
        for (const PlacementBonusTile* bonus : tile.PlacementBonusTiles()) {
            // Costs are skipped here because the amount gets its own line below, read from the
            // slot.
            if (bonus->BonusType == EBonusType::Cost) continue;
            bonuses += (bonuses.empty() ? "" : ", ") + Text(Icons::MeaningKey(Icons::Name(bonus->BonusType)));
        }
        if (!bonuses.empty()) line(Orvo::Format(Text("Tooltip/Board_Bonuses"), bonuses));
        if (slot && slot->Infos->CostValue > 0) line(Orvo::Format(Text("Tooltip/Board_Cost"), slot->Infos->CostValue));
    }
    content->Title = RichText::Escape(title);
    content->Body = body;
    // A special tile taken off again (a game set back) gives the cell its own panel back.
    auto* trigger = tile.GetGameObject()->GetComponent<TooltipTrigger>();
    // True when the trigger still stands for a special tile that is gone or has been replaced by
    // another type. Without the reset the handler would go on describing the old tile.
    if (trigger && trigger->m_gridTileType != EGridTileType::Invalid &&
        (!placed || placed->TileType != trigger->m_gridTileType)) {
        engine::GameObject* own = tile.LocationTooltipPanel();
        HexagonalBoard* board = HexagonalBoard::Current();
        // The cell's location panel comes first, then the shared info panel. This method is
        // static, so it reaches the latter through the current board.
        engine::GameObject* info = own ? own
                                   : board && board->Tooltips().InfoPanel()
                                       ? board->Tooltips().InfoPanel()->GetGameObject()
                                       : nullptr;
        trigger->InitSpecialTooltip(info, EGridTileType::Invalid);
    }
}

// Hiding leaves the position as it was. When showing, pixels are divided by the canvas scale, and
// y is negated because it grows upward from the top-left anchor: (300, 150) at scale 1.5 becomes
// (200, -100).
void BoardTooltips::ShowIndicator(bool show, engine::Vector2 at)
{
    if (!m_Indicator) return;
    m_Indicator->GetGameObject()->SetActive(show);
    if (!show) return;
    auto* canvas = m_Canvas->GetComponent<engine::Canvas>();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.f;
    dynamic_cast<engine::RectTransform*>(m_Indicator->GetTransform())
        ->SetAnchoredPosition({at.x / scale, -at.y / scale});
}

}  // namespace UI
