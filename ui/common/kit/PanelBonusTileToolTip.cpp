/*
 * Fills a tooltip panel in one of two ways: SetText describes a special tile by name, location and
 * card flavour, while SetData lists the gains of a placement with one row per player. Both draw
 * into the same text lines, so each calls RecycleResources before filling them. The current
 * player's gains are also highlighted in the resource tray, and allBonusElements remembers them so
 * that the highlights can be taken off again. Build creates the panel inactive and neither filling
 * method activates it, so that is left to the caller.
 */
#include "ui/common/kit/PanelBonusTileToolTip.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/kit/ITrayHighlighter.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {
namespace {

QV_Game* Game() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

// Null without a game, without its data, or when the data has no board for the player.
const QV_PlayerBoardData* Board(int playerId)
{
    QV_Game* game = Game();
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(playerId) : nullptr;
}

// EAllResourceType MegaCredit..Heat to the board resource.
EResourceType BoardResource(EAllResourceType t)
{
    switch (t) {
    case EAllResourceType::MegaCredit: return EResourceType::MegaCredit;
    case EAllResourceType::Steel: return EResourceType::Steel;
    case EAllResourceType::Titanium: return EResourceType::Titanium;
    case EAllResourceType::Plant: return EResourceType::Plant;
    case EAllResourceType::Energy: return EResourceType::Energy;
    case EAllResourceType::Heat: return EResourceType::Heat;
    // None tells Highlight that the tray has no resource to light for this type, victory points
    // among them.
    default: return EResourceType::None;
    }
}

}  // namespace

// Returns -1 when there is no game or no game info.
int PanelBonusTileToolTip::CurrentPlayer()
{
    QV_Game* game = Game();
    return game && game->GameInfo ? QV_GameSettingsView(*game->GameInfo).GetCurrentPlayerLocalId() : -1;
}

std::string PanelBonusTileToolTip::GetCardFlavourOnTileType(EGridTileType type)
{
    // The flavour of the first project card, in card order, whose play puts the tile down.
    const QV_GameDataSet* data = GameManager::IsInstanced() ? GameManager::Instance()->DataSet.get() : nullptr;
    if (!data || !IsSpecialTile(type)) return {};
    // A copy of the pointer list, so sorting leaves the data set's own order alone. If cards 30
    // and 12 both place the tile, 12 is met first and gives the flavour.
    std::vector<QV_ProjectCardData*> cards = data->Cards.Cards();
    std::sort(cards.begin(), cards.end(),
              [](const QV_ProjectCardData* a, const QV_ProjectCardData* b) { return a->CardId < b->CardId; });
    for (const QV_ProjectCardData* card : cards) {
        const bool places = card && std::any_of(card->Actions.begin(), card->Actions.end(), [type](const auto& action) {
                                // Other kinds of action give null here and are passed over.
                                const auto* tile = dynamic_cast<const AddTileAction*>(action.get());
                                return tile && tile->TileType == type;
                            });
        if (places) return card->GetFlavourLocalizationID();
    }
    return {};
}

// A range check on the enumeration's values: Capital and RestrictedArea are the inclusive ends, so
// a tile type counts as special by where it stands in the enumeration, and reordering it changes
// the answer.
bool PanelBonusTileToolTip::IsSpecialTile(EGridTileType type)
{
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(EGridTileType::Capital) &&
           value <= static_cast<int>(EGridTileType::RestrictedArea);
}

// With no title key the title is still shown, but empty, and no text is looked up.
void PanelBonusTileToolTip::ResetTitleText()
{
    if (!title) return;
    title->GetGameObject()->SetActive(true);
    title->SetText(m_BonusTitleKey.empty() ? std::string() : LocalizationInterface::GetLocalizedText(m_BonusTitleKey));
}

// Returns true if the tile was described. For a tile that is not special only the title is reset,
// and lines already filled by SetData stay as they are; for a special one they are cleared.
bool PanelBonusTileToolTip::SetText(EGridTileType type, const QV_GridSlotTileData* slot)
{
    if (!IsSpecialTile(type)) {
        ResetTitleText();
        return false;
    }
    RecycleResources();
    if (title) title->GetGameObject()->SetActive(false);
    if (title2) title2->GetGameObject()->SetActive(false);
    const std::string tileName = LocalizationInterface::GetLocalizedText("Tooltip/Tile_" + EnumName(type));
    std::size_t flavourLine = 0;
    // Lines beyond those built are dropped silently. The top-left alignment set here lasts until
    // RecycleResources puts back the one used for gains.
    auto line = [this](std::size_t i, const std::string& s) {
        if (i >= text.size()) return;
        text[i]->SetText(s);
        text[i]->color = UIDataSets::Color("Tooltip/Title");
        text[i]->alignment = engine::TextAnchor::UpperLeft;
        text[i]->GetGameObject()->SetActive(true);
    };
    if (slot && slot->Infos && slot->LocationName() != EGridTileLocationName::None) {
        if (title) {
            title->SetText(LocalizationInterface::GetLocalizedText("Board/loc_" + EnumName(slot->LocationName())));
            title->GetGameObject()->SetActive(true);
        }
        if (title2) {
            title2->SetText(tileName);
            title2->GetGameObject()->SetActive(true);
        }
        line(0, LocalizationInterface::GetLocalizedText("Tooltip/Volcano"));
        flavourLine = 1;
    } else if (title) {
        title->SetText(tileName);
        title->GetGameObject()->SetActive(true);
    }
    const std::string flavour = GetCardFlavourOnTileType(type);
    if (!flavour.empty()) line(flavourLine, LocalizationInterface::GetLocalizedText(flavour));
    return true;
}

void PanelBonusTileToolTip::SetData(const BonusTileToolTip& bonus)
{
    RecycleResources();
    // The lines are sorted in a copy, since the caller's bonus is const.
    BonusTileToolTip sorted;
    sorted.Lines = bonus.Lines;
    sorted.Sort(CurrentPlayer());
    const std::vector<BonusTileToolTip::Line>& lines = sorted.Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A new group starts whenever the player differs from the line before, so the sort must
        // bring a player's lines together. Players 1, 1, 2 make two groups, of two elements and
        // one. Each group gets an element at once, which is why front() below is valid.
        if (i == 0 || lines[i].PlayerID != lines[i - 1].PlayerID) allBonusElements.emplace_back();
        const auto& l = lines[i];
        allBonusElements.back().push_back(
            {static_cast<EAllResourceType>(l.Type), l.Value, l.IsProduction, l.PlayerID, l.IsPlacementVictoryPoint});
    }
    // Groups beyond the built rows are not drawn, but they stay in allBonusElements until the next
    // recycling.
    for (std::size_t i = 0; i < allBonusElements.size() && i < text.size() && i < resourcesContainer.size(); ++i) {
        const int player = allBonusElements[i].front().m_playerID;
        const QV_PlayerBoardData* board = Board(player);
        const PlayerColorDefinition* colour =
            board ? UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor) : nullptr;
        text[i]->SetText(PlayerNames::GetPlayerNameOrCorporation(board) + " : ");
        // The seat's light colour, as on its tab: the main one is too dark to read on the tooltip.
        text[i]->color = colour ? colour->HighlightColor : UIDataSets::Color("Tooltip/Text");
        for (const BonusElement& e : allBonusElements[i])
            DisplayRessources(e.bonusType, e.m_production, e.m_value, e.m_playerID, i, e.m_placementVictoryPoint);
        text[i]->GetGameObject()->SetActive(true);
        resourcesContainer[i]->GetGameObject()->SetActive(true);
    }
    ResetTitleText();
    if (title2) title2->GetGameObject()->SetActive(false);
    // Rows were just switched on and filled, so the layout is rebuilt now and the panel has its
    // new size on return.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Adds one gain, an icon with its amount, to a player's row, and lights the tray if the gain is
// the current player's.
void PanelBonusTileToolTip::DisplayRessources(EAllResourceType resource, bool production, int amount, int playerId,
                                              std::size_t line, bool placementVictoryPoint)
{
    if (line >= resourcesContainer.size()) return;
    engine::Transform* row = resourcesContainer[line];
    engine::RectTransform* cell = engine::UiFactory::CreateRect("Gain", row);
    cell->SetSizeDelta({52.f, 24.f});
    // Created before the icon so that it lies behind it: the 20-unit icon is inset by 2 in the
    // 24-unit box. The number starts at 26 and is 26 wide, which fills the 52-unit cell.
    if (production) {
        engine::Image* box =
            engine::UiFactory::CreatePanel(cell, "Production", UIDataSets::Color("Card/Production"), 3.f);
        engine::UiFactory::Place(box->GetRectTransform(), 0.f, 0.f, 24.f, 24.f);
    }
    engine::Image* icon = Icons::Create(cell, "Icon", Icons::Name(resource, placementVictoryPoint), 20.f);
    engine::UiFactory::Place(icon->GetRectTransform(), 2.f, 2.f, 20.f, 20.f);
    engine::Text* value =
        engine::UiFactory::CreateText(cell, std::to_string(amount), PageView::SmallSize,
                                      UIDataSets::Color("Tooltip/Text"), engine::TextAnchor::MiddleLeft);
    engine::UiFactory::Place(value->GetRectTransform(), 26.f, 0.f, 26.f, 24.f);
    // Only the cell is recorded, because the box, icon and number are its children.
    increaseResourcesEffectUI.push_back(cell->GetGameObject());
    if (playerId == CurrentPlayer()) Highlight({resource, amount, production, playerId, placementVictoryPoint}, true);
}

// Switches one gain's tray highlight on or off; without a tray view it does nothing.
// RecycleResources passes the same element with false to undo it.
void PanelBonusTileToolTip::Highlight(const BonusElement& e, bool on)
{
    ITrayHighlighter* tray = PresenterBridge::View<ITrayHighlighter>();
    if (!tray) return;
    const EResourceType r = BoardResource(e.bonusType);
    // The last argument tells a gain from a loss: 2 gives true, while -2 and 0 give false. Victory
    // points earned by the placement itself light nothing.
    if (r != EResourceType::None) tray->HighlightResources(on, r, e.m_production, e.m_value > 0);
    else if (e.bonusType == EAllResourceType::VictoryPoint && !e.m_placementVictoryPoint)
        tray->HighlightVictoryPoints(on);
}

// Returns the panel to its empty state: gain cells destroyed, tray highlights off, lines and rows
// hidden. Calling it on an empty panel is harmless, as Build does.
void PanelBonusTileToolTip::RecycleResources()
{
    for (engine::GameObject* icon : increaseResourcesEffectUI) engine::Object::Destroy(icon);
    increaseResourcesEffectUI.clear();
    // The highlights must go off before allBonusElements is cleared, since it is the only record
    // of what was lit.
    const int current = CurrentPlayer();
    for (const auto& group : allBonusElements)
        for (const BonusElement& e : group)
            if (e.m_playerID == current) Highlight(e, false);
    allBonusElements.clear();
    for (engine::Text* line : text) {
        line->GetGameObject()->SetActive(false);
        line->alignment = engine::TextAnchor::MiddleLeft;
    }
    for (engine::Transform* row : resourcesContainer) row->GetGameObject()->SetActive(false);
}

// Hiding the panel also takes the highlights off the tray, which would otherwise outlast the
// tooltip.
void PanelBonusTileToolTip::OnDisable() { RecycleResources(); }

// Makes the panel with the given number of text lines, each followed by its row for gains; that
// number limits how many players SetData can show.
PanelBonusTileToolTip* PanelBonusTileToolTip::Build(engine::Transform* parent, std::size_t lines)
{
    engine::Image* back =
        engine::UiFactory::CreatePanel(parent, "PanelBonusTileToolTip", UIDataSets::Color("Tooltip/Background"), 8.f);
    back->outlineColor = UIDataSets::Color("Tooltip/Border");
    back->outlineWidth = 1.5f;
    // The tooltip's background must not catch the pointer meant for what lies beneath.
    back->raycastTarget = false;
    engine::UiFactory::Place(back->GetRectTransform(), 0.f, 0.f, 300.f, 80.f);
    auto* panel = back->GetGameObject()->AddComponent<PanelBonusTileToolTip>();
    auto* layout = back->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {12, 12, 10, 10};
    layout->spacing = 4.f;
    layout->childForceExpandHeight = false;
    // The height follows the content, so the 80 given above is only a starting value.
    back->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto label = [&](const char* name, int size) {
        engine::Text* t =
            engine::UiFactory::CreateText(back->GetTransform(), "", size, UIDataSets::Color("Tooltip/Title"));
        t->GetGameObject()->SetName(name);
        return t;
    };
    panel->title = label("Title", PageView::BodySize);
    panel->title->fontStyle = engine::Text::FontStyle::Bold;
    panel->title2 = label("Title2", PageView::SmallSize);
    for (std::size_t i = 0; i < lines; ++i) {
        panel->text.push_back(label(("Line" + std::to_string(i)).c_str(), PageView::SmallSize));
        engine::RectTransform* row = engine::UiFactory::CreateRect("Gains" + std::to_string(i), back->GetTransform());
        // 276 is the panel's 300 less 12 of padding on either side. It holds five cells: 5 x 52
        // plus 4 gaps of 4.
        row->SetSizeDelta({276.f, 24.f});
        auto* rowLayout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        rowLayout->childForceExpandWidth = false;
        // The row leaves its children's sizes alone, so the cells keep the 52 x 24 that
        // DisplayRessources sets.
        rowLayout->childControlWidth = false;
        rowLayout->childControlHeight = false;
        rowLayout->spacing = 4.f;
        auto* element = row->GetGameObject()->AddComponent<engine::LayoutElement>();
        element->preferredHeight = 24.f;
        panel->resourcesContainer.push_back(row);
    }
    // Hides the lines and rows just made, so the panel starts out empty.
    panel->RecycleResources();
    back->GetGameObject()->SetActive(false);
    return panel;
}

}  // namespace UI
