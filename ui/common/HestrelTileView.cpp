/*
 * Builds and fills the enlarged view of one Hestrel tile. Build creates the whole widget tree once
 * and leaves pictures, amounts and texts blank; Show then fills it from a definition and a tile
 * record, and can be called again for another tile. Card actions become an amount and an icon in
 * Describe, and SetIcon and AmountText put these on screen. Slots are matched by index across
 * parallel vectors, so the order in which Build pushes them must stay the order in which Show
 * reads them. Show ends in ShowLevel, which can also be called alone later to move the level mark.
 */
#include "ui/common/HestrelTileView.h"

#include <vector>
#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Build makes this many track slots, and Show and ShowLevel index the slot vectors up to it
// without a size check. With the column step below, the last slot starts at 18 + 98 * 6 = 606 and,
// being 90 wide, ends at 696, inside the view's 720.
constexpr int kLevels = 7;
constexpr float kColumn = 98.f;
constexpr float kLeft = 18.f;

engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w, float h)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(rect, x, y, w, h);
    return rect;
}
engine::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& colour, float x, float y,
                     float w, float h)
{
    engine::Image* panel = engine::UiFactory::CreatePanel(parent, name, UIDataSets::Color(colour), 8.f);
    engine::UiFactory::Place(panel->GetRectTransform(), x, y, w, h);
    panel->raycastTarget = false;
    return panel;
}
// The text is created under a placed rect and stretched over it, so position and size belong to
// that rect, not to the returned text.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float w, float h, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft)
{
    engine::RectTransform* rect = Place(parent, name, x, y, w, h);
    engine::Text* label = engine::UiFactory::CreateText(rect, text, size, UIDataSets::Color("Text/Primary"), alignment);
    label->GetRectTransform()->Stretch();
    label->raycastTarget = false;
    return label;
}
engine::Image* Icon(engine::Transform* parent, const std::string& name, float x, float y, float size)
{
    auto* image = Place(parent, name, x, y, size, size)->GetGameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}
// An empty key, or one that yields no sprite, switches the whole object off; callers pass an empty
// string to hide an icon.
void SetIcon(engine::Image* image, const std::string& icon)
{
    image->sprite = icon.empty() ? nullptr : Icons::Sprite(icon);
    image->GetGameObject()->SetActive(image->sprite != nullptr);
}
// A production gain of 2 reads "+2", a plain one "2". With no icon to say what is gained, the
// words for any resource follow the number.
std::string AmountText(const HestrelTileView::Gain& gain)
{
    std::string text = (gain.IsProduction ? "+" : "") + std::to_string(gain.Amount);
    if (gain.Icon.empty()) text += " " + LocalizationInterface::GetLocalizedText("Hestrels/AnyResource");
    return text;
}
}  // namespace

// Tries the known action types in turn. A null action fails every cast and so returns false, like
// an action of another type.
bool HestrelTileView::Describe(const QV_CardAction* action, Gain& gain)
{
    // Clears what the caller passed in, so after a false result the gain is empty rather than left
    // from an earlier action.
    gain = Gain{};
    if (auto* resource = dynamic_cast<const ModifyResourceQuantityAction*>(action)) {
        gain = {resource->Parameters.Value, Icons::Name(resource->Parameters.ResourceType),
                resource->Parameters.IsProduction};
    } else if (auto* draw = dynamic_cast<const DrawCardAction*>(action)) {
        gain = {draw->Value, Icons::Name(EResourceType::CardDraw), false};
    } else if (auto* rating = dynamic_cast<const IncreaseVovavedavuroRatingAction*>(action)) {
        gain = {rating->Value, Icons::Name(EResourceType::VovavedavuroRate), false};
    } else if (auto* any = dynamic_cast<const IncreaseAnyResourceAction*>(action)) {
        // The icon stays empty on purpose: AmountText takes that as the sign to write the resource
        // in words.
        gain = {any->Value, std::string(), any->IsProduction};
    } else if (auto* tile = dynamic_cast<const AddTileAction*>(action)) {
        gain = {1, Icons::Name(tile->TileType), false};
    } else {
        return false;
    }
    return true;
}

// The returned view belongs to the new panel object under the parent. Call Show before relying on
// its contents.
HestrelTileView* HestrelTileView::Build(engine::Transform* parent, float x, float y)
{
    engine::Image* root =
        engine::UiFactory::CreatePanel(parent, "HestrelTileView", UIDataSets::Color("Surface/PanelLight"), 12.f);
    engine::UiFactory::Place(root->GetRectTransform(), x, y, Width, Height);
    root->outlineWidth = 3.f;
    auto* view = root->GetGameObject()->AddComponent<HestrelTileView>();
    engine::Transform* t = root->GetTransform();
    view->m_Picture = Icon(t, "Picture", kLeft, 16.f, 72.f);
    view->m_Name = Label(t, "Name", "", 26, 104.f, 14.f, 520.f, 36.f);
    view->m_Name->fontStyle = engine::Text::FontStyle::Bold;
    view->m_Description =
        Label(t, "Description", "", 15, 104.f, 52.f, Width - 124.f, 62.f, engine::TextAnchor::UpperLeft);
    view->m_Fleet = Icon(t, "Fleet", Width - 60.f, 16.f, 40.f);
    view->m_Fleet->sprite = Icons::Sprite(Icons::TradeFleetIcon);
    Label(t, "TrackTitle", LocalizationInterface::GetLocalizedText("Hestrels/TradeTrack"), 15, kLeft, 124.f, 400.f,
          24.f);
    // Each pass adds one entry to all three track vectors, so one index reaches the slot, its icon
    // and its amount.
    for (int level = 0; level < kLevels; ++level) {
        const float x0 = kLeft + kColumn * static_cast<float>(level);
        engine::Image* slot =
            Panel(t, "Level_" + std::to_string(level + 1), "Surface/Row", x0, 150.f, kColumn - 8.f, 104.f);
        Label(slot->GetTransform(), "Number", std::to_string(level + 1), 15, 0.f, 4.f, kColumn - 8.f, 22.f,
              engine::TextAnchor::MiddleCenter);
        view->m_TradeSlots.push_back(Icon(slot->GetTransform(), "Income", 27.f, 30.f, 36.f));
        view->m_TradeAmountSlot.push_back(Label(slot->GetTransform(), "Amount", "", 20, 0.f, 70.f, kColumn - 8.f, 28.f,
                                                engine::TextAnchor::MiddleCenter));
        view->m_LevelSlots.push_back(slot);
    }
    Label(t, "BuildTitle", LocalizationInterface::GetLocalizedText("Hestrels/BuildPlaces"), 15, kLeft, 264.f, 400.f,
          24.f);
    for (int place = 0; place < QV_HestrelsTileData::HESTRELS_MAX_NUMBER_ON_TILE; ++place) {
        const float x0 = kLeft + kColumn * static_cast<float>(place);
        engine::Image* slot =
            Panel(t, "Build_" + std::to_string(place + 1), "Surface/Row", x0, 290.f, kColumn - 8.f, 64.f);
        // The marker overlaps the reward icon and amount in the same slot; this works because Show
        // fills either the marker or the reward, never both.
        view->m_BuildMarkers.push_back(Icon(slot->GetTransform(), "Marker", 25.f, 12.f, 40.f));
        view->m_BuildRewardIcons.push_back(Icon(slot->GetTransform(), "Reward", 8.f, 16.f, 32.f));
        view->m_BuildRewardAmounts.push_back(Label(slot->GetTransform(), "Amount", "", 18, 42.f, 16.f, 46.f, 32.f));
        view->m_BuildSlots.push_back(slot);
    }
    // The bonus block starts after three build columns: 18 + 98 * 3 + 12 = 324, while the third
    // slot ends at 304. More build places would run into it.
    const float bx = kLeft + kColumn * 3.f + 12.f;
    Label(t, "BonusTitle", LocalizationInterface::GetLocalizedText("Hestrels/OwnerBonus"), 15, bx, 290.f,
          Width - bx - 18.f, 24.f);
    view->m_BonusIcon = Icon(t, "BonusIcon", bx, 318.f, 32.f);
    view->m_BonusAmount = Label(t, "BonusAmount", "", 18, bx + 40.f, 318.f, 160.f, 32.f);
    return view;
}

// A null definition is allowed: the name falls back to the enum name, and the description,
// incomes, build places and bonus stay empty or hidden. An empty seatColour leaves out the owners'
// markers and the fleet's tint.
void HestrelTileView::Show(const QV_HestrelsTileData* definition, const QV_HestrelsTile& record,
                           std::function<EPlayerColor(int)> seatColour)
{
    m_Type = record.HestrelTileType();
    m_Level = record.CurrentLevel();
    GetGameObject()->SetName("HestrelTileView_" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(m_Type)));
    m_Name->SetText(definition ? definition->GetLocalizedName(false) : Orvo::EnumInfo<EHestrelType>::GetName(m_Type));
    m_Description->SetText(definition ? definition->GetLocalizedDescription() : std::string());
    SetIcon(m_Picture, Icons::Name(m_Type));
    if (auto* panel = GetGameObject()->GetComponent<engine::Image>())
        panel->outlineColor =
            UIDataSets::Color("Hestrel/" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(m_Type)));
    for (int level = 0; level < kLevels; ++level) {
        Gain gain;
        // The order of the tests matters: the definition and the track length are checked before
        // the action is indexed. A level beyond a shorter track is shown blank.
        const bool known = definition && level < static_cast<int>(definition->TradeIncomesActions().size()) &&
                           Describe(definition->TradeIncomesActions()[static_cast<std::size_t>(level)].get(), gain);
        SetIcon(m_TradeSlots[static_cast<std::size_t>(level)], known ? gain.Icon : std::string());
        m_TradeAmountSlot[static_cast<std::size_t>(level)]->SetText(known ? AmountText(gain) : std::string());
    }
    const std::vector<int>& owners = record.PlayerIDsHestrels();
    // Limits the places to the slots that Build made; slots past this count are hidden below.
    const std::size_t places =
        definition ? std::min<std::size_t>(definition->HestrelCreationBonuses().size(), m_BuildSlots.size()) : 0;
    for (std::size_t place = 0; place < m_BuildSlots.size(); ++place) {
        m_BuildSlots[place]->GetGameObject()->SetActive(place < places);
        // Owners fill the places from the front. With two owners, places 0 and 1 are taken and
        // place 2 is the first to show its reward.
        const bool owned = place < owners.size();
        SetIcon(m_BuildMarkers[place], owned && seatColour ? Icons::Name(seatColour(owners[place])) : std::string());
        Gain reward;
        // The test of place against places also guards the definition, since places is 0 when it
        // is null.
        const bool rewarded =
            !owned && place < places && Describe(definition->HestrelCreationBonuses()[place].get(), reward);
        SetIcon(m_BuildRewardIcons[place], rewarded ? reward.Icon : std::string());
        m_BuildRewardAmounts[place]->SetText(rewarded ? AmountText(reward) : std::string());
        m_BuildSlots[place]->color =
            UIDataSets::Color(rewarded && reward.IsProduction ? "Card/Production" : "Surface/Row");
    }
    Gain bonus;
    // Only the first bonus action is shown.
    const bool hasBonus = definition && !definition->HestrelBonusActions().empty() &&
                          Describe(definition->HestrelBonusActions().front().get(), bonus);
    SetIcon(m_BonusIcon, hasBonus ? bonus.Icon : std::string());
    m_BonusAmount->SetText(hasBonus ? AmountText(bonus) : std::string());
    const int trading = record.PlayerTrading();
    m_Fleet->GetGameObject()->SetActive(trading > 0);
    if (trading > 0 && seatColour)
        if (const PlayerColorDefinition* colour = UIDataSets::Colors().GetPlayerColorDefinition(seatColour(trading)))
            m_Fleet->color = colour->MainColor;
    // Comes last because it needs m_Level, and it puts the mark back on the tile's own level after
    // an earlier preview.
    ShowLevel(m_Level);
}

// Levels count from 0, so level 2 marks the slot numbered 3, and values outside 0 to 6 go to the
// nearest end. m_Level is left alone: previewing 3 on a tile at 2 gives slot 3 the accent and slot
// 2 the dark accent.
void HestrelTileView::ShowLevel(int level)
{
    m_ShownLevel = std::clamp(level, 0, kLevels - 1);
    for (int i = 0; i < kLevels; ++i) {
        engine::Image* slot = m_LevelSlots[static_cast<std::size_t>(i)];
        slot->color = UIDataSets::Color(i == m_ShownLevel ? "Accent" : i == m_Level ? "Accent/Dark" : "Surface/Row");
        // The light accent of the level shown takes dark figures; the others keep light ones.
        std::vector<engine::Text*> labels;
        slot->GetGameObject()->GetComponentsInChildren(labels, true);
        for (engine::Text* label : labels)
            label->color = UIDataSets::Color(i == m_ShownLevel ? "Text/Dark" : "Text/Primary");
    }
}

// The object comes from a pool and may have been used before, so the tile is set on every call.
// CreateCopy goes through here too.
ZoomedHestrelsCompendiumPageParameters* ZoomedHestrelsCompendiumPageParameters::Create(EHestrelType tile)
{
    auto* p = Orvo::PoolManager::Acquire<ZoomedHestrelsCompendiumPageParameters>();
    p->Tile = tile;
    return p;
}

}  // namespace UI
