/*
 * Builds the rows of the game log: turn entries with a line per action, plain notes, generation
 * bands and solar phase entries. A turn entry takes an event, has the element matching its action
 * type built, and lets the element look up the action and fill its icon, title and visuals.
 * Elements that cannot be filled are destroyed before they are counted. Kept ones are grouped by
 * the game's event index, so that stepping back in a replay can remove the later ones. The visuals
 * are then scaled to the line, and the title gets the width that remains.
 */
#include "ui/hud/LoggerEntryUI.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "flow/QV_GameInfo.h"
#include "model/AchievementHandler.h"
#include "model/EventParameters.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/kit/Icons.h"
#include "ui/hud/HudSeatNames.h"

namespace UI {
namespace {
// The key under which a turn entry files its elements. It is 0 while there is no game state, so
// all elements added then share one group.
int CurrentEventIndex()
{
    QV_Game* game = HudGame::Current();
    return game && game->GameInfo && game->GameInfo->GameState ? game->GameInfo->GameState->CurrentEventIndex : 0;
}

// A seat without a board gets the highlight colour of EPlayerColor::None instead of failing.
engine::Color PlayerColor(int playerLocalId)
{
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    return HudLook::PlayerHighlightColor(board ? board->PlayerColor : EPlayerColor::None);
}

// The glyph of an action kind in the log.
std::string IconOf(EActionType type, const GameActionEvent& event)
{
    switch (type) {
    case EActionType::StandardProject: return "\u2692";
    case EActionType::Milestone: return "\u2691";
    case EActionType::Award: return "\u2606";
    case EActionType::FundAward: return "\u2606";
    case EActionType::Conversion:
        // Only heat and plants have a glyph of their own here; any other conversion shows the
        // double arrow.
        return event.ConversionType == static_cast<int>(EResourceType::Heat)
                   ? HudLook::ResourceGlyph(EResourceType::Heat)
               : event.ConversionType == static_cast<int>(EResourceType::Plant)
                   ? HudLook::ResourceGlyph(EResourceType::Plant)
                   : "\u21C4";
    case EActionType::PlayCard: return "\u25A4";
    case EActionType::BlueCard: return "\u25B6";
    case EActionType::EndTurn: return "\u2016";
    case EActionType::TradeWithHestrel: return "\u21C6";
    default: return "\u2022";
    }
}
}  // namespace

// Records the type even without a background image. Top, Bottom and Solo round the whole panel by
// 6, while Middle stays square, so the ends of a block of lines stand out. An unchanged type
// returns early, which keeps the repeated passes of UpdateElementsUI cheap.
void LoggerEvent::SetBackgroundType(EBackgroundType type)
{
    if (type == m_BackgroundType) return;
    m_BackgroundType = type;
    if (!m_Background) return;
    const bool top = type == EBackgroundType::Top || type == EBackgroundType::Solo;
    const bool bottom = type == EBackgroundType::Bottom || type == EBackgroundType::Solo;
    m_Background->cornerRadius = top || bottom ? 6.f : 0.f;
    m_Background->shape = top || bottom ? engine::Image::Shape::RoundedRectangle : engine::Image::Shape::Rectangle;
}

// Types whose look needs only an icon, a title and simple visuals use the base class. Types not
// listed get the corporation element, which falls back to the base look when the event is not a
// corporation's forced action.
LoggerGameActionEvent* LoggerGameActionEvent::Create(engine::Transform* parent, EActionType type)
{
    switch (type) {
    case EActionType::PlayCard: return Build<LoggerPlayedCardActionElement>(parent);
    case EActionType::BlueCard: return Build<LoggerBlueCardActionElement>(parent);
    case EActionType::StandardProject:
    case EActionType::EndTurn:
    case EActionType::Milestone:
    case EActionType::Award:
    case EActionType::Conversion:
    case EActionType::FundAward:
    case EActionType::TradeWithHestrel: return Build<LoggerGameActionEvent>(parent);
    default: return Build<LoggerCorporationForcedActionElement>(parent);
    }
}

// Makes the whole line in code: background, button, icon, title and the row for visuals. The
// fields are set through a base pointer, so that one body serves each element class.
template <typename T>
T* LoggerGameActionEvent::Build(engine::Transform* parent)
{
    engine::Image* back = engine::UiFactory::CreatePanel(parent, "LogElement", HudLook::SurfaceLight(), 0.f);
    back->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 26.f;
    T* made = back->GetGameObject()->AddComponent<T>();
    LoggerGameActionEvent* element = made;
    element->m_Background = back;
    element->m_Hitbox = back->GetGameObject()->AddComponent<engine::Button>();
    element->m_Hitbox->targetGraphic = back;
    element->m_Lines = HudWidgets::Panel(back->GetTransform(), "Lines", HudLook::Accent(), 0.f, 0.f, 3.f, 26.f, 1.f);
    element->m_Lines->GetGameObject()->SetActive(false);
    element->m_Icon =
        HudWidgets::Label(back->GetTransform(), "Icon", "", 14, 6.f, 0.f, 20.f, 26.f, engine::TextAnchor::MiddleCenter);
    element->m_ActionTitleText = HudWidgets::Label(back->GetTransform(), "Title", "", 13, 30.f, 0.f, 420.f, 26.f);
    element->m_ActionTitleText->ellipsis = true;
    element->m_Visuals = engine::UiFactory::CreateRect("Visuals", back->GetTransform());
    // Anchored and pivoted at the right edge, so the row grows and shrinks towards the left and
    // its right end stays 6 from the border. The width of 150 lasts only until FitTitleToVisuals
    // measures the content.
    element->m_Visuals->SetAnchors({1.f, 0.f}, {1.f, 1.f});
    element->m_Visuals->SetPivot({1.f, 0.5f});
    element->m_Visuals->SetAnchoredPosition({-6.f, 0.f});
    element->m_Visuals->SetSizeDelta({150.f, 0.f});
    auto* row = element->m_Visuals->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleRight;
    row->spacing = 3.f;
    // The row places its children but leaves their sizes alone: icon cells set their own size, and
    // card view rows are sized by their fitters.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Must come last: the overrides hang their views under m_Visuals. Called here and not from a
    // constructor, so that the override of T runs.
    element->CreateViews();
    return made;
}

// The outer visuals row does not size its children, so this row needs a fitter that gives it the
// preferred size of its card views. Without one the measured width would not follow the content.
engine::RectTransform* LoggerGameActionEvent::CardViewRow(engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* row = engine::UiFactory::CreateRect(name, parent);
    row->SetPivot({1.f, 0.5f});
    Cards::CardViewKit::Row(row->GetGameObject(), 2.f);
    auto* fitter = row->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return row;
}

// Repeats a fit that was put off because the line was hidden; once the line is visible and
// measured, the flag is cleared and this costs nothing more.
void LoggerGameActionEvent::Update()
{
    if (m_FitPending) FitTitleToVisuals();
}

void LoggerGameActionEvent::FitTitleToVisuals()
{
    // Hidden views have no size yet.
    m_FitPending = !GetGameObject()->IsActiveInHierarchy();
    if (m_FitPending) return;
    // The layout is rebuilt first because views added in this same call have not been measured
    // yet.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Visuals);
    const float width = engine::LayoutUtility::GetPreferredWidth(*m_Visuals);
    const float height = engine::LayoutUtility::GetPreferredHeight(*m_Visuals);
    // Card views are drawn at the small card's size: the element shrinks them to its line and to a third of it.
    constexpr float kLine = 24.f, kMaxWidth = 160.f;
    // Height is limited first, then the width that results. Visuals of 300 by 60 get scale 0.4,
    // become 120 wide and leave the title 450 - 126 = 324. Visuals of 800 by 48 get 0.5, would
    // still be 400 wide, so the scale drops to 0.2 and the title gets 284.
    float scale = 1.f;
    if (height > kLine) scale = kLine / height;
    if (width * scale > kMaxWidth) scale = kMaxWidth / width;
    // The size delta keeps the unscaled width, as the local scale applies on top of it; setting
    // the scaled width here would shrink the row twice.
    m_Visuals->SetSizeDelta({width, 0.f});
    m_Visuals->SetLocalScale({scale, scale, 1.f});
    // The extra 6 is the gap at the right border. With no visuals nothing is taken off and the
    // title gets the full 450.
    const float used = width > 0.f ? width * scale + 6.f : 0.f;
    m_ActionTitleText->GetRectTransform()->SetSizeDelta({std::max(120.f, 450.f - used), 26.f});
}

// An element without an event reports Cheat, so the result is usable even before TryInitialize.
EActionType LoggerGameActionEvent::ActionType() const
{
    return m_GameActionEvent ? static_cast<EActionType>(m_GameActionEvent->ActionType) : EActionType::Cheat;
}

// False means that the event has no line of its own, and the caller must then reset and destroy
// the element. Call it once per element: each success adds another subscription to the button. The
// lambda may capture this because the button sits on the same game object as the element.
bool LoggerGameActionEvent::TryInitialize(const std::shared_ptr<::GameActionEvent>& event,
                                          std::function<void(LoggerGameActionEvent&)> onClick)
{
    m_GameActionEvent = event;
    if (!event || !TrySetupActionEvent(*event)) return false;
    m_OnClick = std::move(onClick);
    m_Hitbox->OnClick().Subscribe([this] {
        if (m_OnClick) m_OnClick(*this);
    });
    return true;
}

// Finds the action from the id path stored in the event. Events without an id, with an unknown
// action or with a sub-action are refused, the last because it belongs to the line of its parent.
// The title is set before SetUpActionUI, which may replace it with a more specific one.
bool LoggerGameActionEvent::TrySetupActionEvent(const ::GameActionEvent& event)
{
    // A pass has its own look and no action behind it.
    if (static_cast<EActionType>(event.ActionType) == EActionType::EndTurn) {
        HudWidgets::SetText(m_Icon, IconOf(EActionType::EndTurn, event));
        HudWidgets::SetText(m_ActionTitleText, HudGame::Localized("Log/Pass"));
        return true;
    }
    QV_GameData* data = HudGame::Data();
    PlayerAction* action = data && event.GameActionID
                               ? PlayerAction::GetPlayerActionByPathID(*event.GameActionID, event.PlayerLocalID, data)
                               : nullptr;
    if (!action || action->IsSubAction) return false;
    HudWidgets::SetText(m_ActionTitleText, action->GetPlayerLogString(event));
    SetUpActionUI(event, action);
    return true;
}

// Adds one cell to the visuals row. Amount 0 means the icon alone in a cell 20 wide; amount 3
// makes the cell 40 wide, with the icon in the first 20 and the number from 21 on. An empty icon
// name adds nothing. Each cell is also noted in m_ShownVisuals as text, here the icon name
// followed by 3.
void LoggerGameActionEvent::AddVisual(const std::string& icon, int amount)
{
    if (icon.empty()) return;
    engine::RectTransform* cell = engine::UiFactory::CreateRect("Visual_" + icon, m_Visuals);
    cell->SetSizeDelta({amount != 0 ? 40.f : 20.f, 20.f});
    engine::Image* image = Icons::Create(cell, "Icon", icon, 20.f);
    // Neither icon nor number takes touches, so a tap on them still reaches the line's button.
    image->raycastTarget = false;
    if (amount != 0) {
        engine::Text* text = HudWidgets::Label(cell, "Amount", std::to_string(amount), 13, 21.f, 0.f, 19.f, 20.f);
        text->fontStyle = engine::Text::FontStyle::Bold;
        text->raycastTarget = false;
    }
    m_ShownVisuals.push_back(amount != 0 ? icon + " " + std::to_string(amount) : icon);
}

// The common part of every line that has an action. Overrides call it first and then add card
// views, so it must leave the title and m_Visuals in a state they can build on.
void LoggerGameActionEvent::SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action)
{
    const auto type = static_cast<EActionType>(event.ActionType);
    HudWidgets::SetText(m_Icon, IconOf(type, event));
    QV_PlayerBoardData* board = HudGame::Board(event.PlayerLocalID);
    const std::string corporation = board ? HudGame::CorporationName(*board) : std::string();
    // A corporation's own action is titled after the corporation instead of the action. FundAward
    // is left out because its title also names the award and is put together below.
    if (action->IsCorporationAction && type != EActionType::FundAward)
        HudWidgets::SetText(m_ActionTitleText, HudGame::Localized("Log/ForcedAction") + " (" + corporation + ")");
    switch (type) {
    case EActionType::StandardProject:
        AddVisual(Icons::Name(static_cast<EStandardProject>(event.StandardProjectType)), 0);
        break;
    case EActionType::Milestone:
    case EActionType::Award:
    case EActionType::FundAward:
        // The achievement decides between the milestone and award icons, not the action type.
        // Without an achievement the line keeps its title and gets no visual.
        if (event.Achievement) {
            const bool milestone =
                event.Achievement->AchievementCategory == static_cast<int>(EAchievementCategory::Milestone);
            AddVisual(milestone ? Icons::Name(static_cast<EMilestoneType>(event.Achievement->AchievementType))
                                : Icons::Name(static_cast<EAwardType>(event.Achievement->AchievementType)),
                      0);
            if (type == EActionType::FundAward && !milestone) {
                QV_Game* game = HudGame::Current();
                const auto award = static_cast<EAwardType>(event.Achievement->AchievementType);
                HudWidgets::SetText(
                    m_ActionTitleText,
                    HudGame::Localized("Log/ForcedAction") + " (" + corporation + ") : " +
                        AchievementUtility::GetAwardLocalizedName(award, game ? game->GetModelContext() : nullptr) +
                        " (" + AchievementUtility::GetAwardLogLocalizedName() + ")");
            }
        }
        break;
    case EActionType::Conversion: {
        // The resource info is preferred, and ConversionType is used only when it is absent.
        // Resources other than heat and plants add no icon.
        const int resource = event.ResourceInfo ? event.ResourceInfo->ResourceType : event.ConversionType;
        if (resource == static_cast<int>(EResourceType::Heat) || resource == static_cast<int>(EResourceType::Plant))
            AddVisual(Icons::Name(static_cast<EResourceType>(resource)), 0);
        break;
    }
    case EActionType::TradeWithHestrel: {
        std::string hestrel;
        const QV_GameDataSet* data = HudGame::DataSet();
        // For a trade the first entry of ChosenCards is read as a hestrel type, not as a card id.
        // If the list is empty or the tile is not found, the title is just the trade text without
        // a name.
        if (data && data->HestrelsTiles && event.ChosenCards && !event.ChosenCards->empty())
            if (const QV_HestrelsTileData* tile =
                    data->HestrelsTiles->GetCardByType(static_cast<EHestrelType>(event.ChosenCards->front())))
                hestrel = tile->GetLocalizedName(false);
        HudWidgets::SetText(m_ActionTitleText,
                            HudGame::Localized("Log/Trade") + (hestrel.empty() ? "" : " " + hestrel));
        if (event.ResourcesToSpend)
            for (const ResourceInformation& payment : *event.ResourcesToSpend)
                if (payment.Quantity > 0)
                    AddVisual(Icons::Name(static_cast<EResourceType>(payment.ResourceType)), payment.Quantity);
        break;
    }
    default: break;
    }
    // Runs after all base visuals are in place. Overrides that add views must call it again, as
    // this measurement does not include them.
    FitTitleToVisuals();
}

namespace {
// Both containers may be the same row, as the forced action element does. When the pool has no
// templates the data set stays unset, and the elements test for that before they configure the
// controller.
Cards::CardActionController* ActionController(engine::RectTransform* actions, engine::RectTransform* blueActions)
{
    auto* controller = actions->GetGameObject()->AddComponent<Cards::CardActionController>();
    controller->m_ActionContainer = actions;
    controller->m_BlueCardActionContainer = blueActions;
    // The log draws with the small card's views; without the card pool (no card views at all) it shows none.
    if (Cards::CardPool* pool = Cards::CardPool::Instance(); pool && pool->Templates())
        controller->m_CardActionUIDataSet = pool->Templates()->Small().Actions;
    return controller;
}

// The panel that sets a card's actions apart from what it does once, as on the card itself.
engine::Image* BlueActionPanel(engine::Transform* parent)
{
    engine::Image* panel = engine::UiFactory::CreatePanel(
        parent, "BlueCardEffectPanel", Cards::CardArt::SurfaceColor(Cards::CardArt::Surface::ActionBox), 4.f);
    panel->raycastTarget = false;
    panel->GetRectTransform()->SetPivot({1.f, 0.5f});
    auto* row = Cards::CardViewKit::Row(panel->GetGameObject(), 2.f);
    row->padding = {3, 3, 1, 1};
    auto* fitter = panel->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return panel;
}

// Null when the data set is missing, the event lists no cards or the id is unknown; callers then
// keep the base look.
const QV_CardData* FirstCard(const GameActionEvent& event)
{
    const QV_GameDataSet* data = HudGame::DataSet();
    return data && event.Cards && !event.Cards->empty() ? data->GetCardById(event.Cards->front()) : nullptr;
}
}  // namespace

// The order of creation is the order on the line: passive effects, then one-time actions, then the
// panel of blue actions. The panel starts hidden, so that a card without blue actions shows no
// empty box.
void LoggerPlayedCardActionElement::CreateViews()
{
    engine::RectTransform* effects = CardViewRow(m_Visuals, "PassiveEffects");
    m_PassiveEffectController = effects->GetGameObject()->AddComponent<Cards::CardEffectController>();
    m_PassiveEffectController->m_EffectContainer = effects;
    if (Cards::CardPool* pool = Cards::CardPool::Instance(); pool && pool->Templates())
        m_PassiveEffectController->m_CardEffectUIDataSet = pool->Templates()->Small().Effects;
    engine::RectTransform* actions = CardViewRow(m_Visuals, "CardActions");
    engine::Image* blue = BlueActionPanel(m_Visuals);
    m_BlueCardEffectPanel = blue->GetGameObject();
    m_BlueCardEffectPanel->SetActive(false);
    m_CardActionController = ActionController(actions, blue->GetRectTransform());
}

void LoggerPlayedCardActionElement::SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action)
{
    LoggerGameActionEvent::SetUpActionUI(event, action);
    // Only project cards are expanded here; for any other card the line keeps what the base class
    // drew.
    const auto* card = dynamic_cast<const QV_ProjectCardData*>(FirstCard(event));
    if (!card) return;
    // Splits the card's actions by their blue flag and skips null entries. A card with one blue
    // and two other actions shows one in the panel and two in the row before it.
    CardActionList blue, others;
    for (const auto& cardAction : card->Actions)
        if (cardAction) (cardAction->IsBluePlayerAction ? blue : others).push_back(cardAction);
    m_BlueCardEffectPanel->SetActive(!blue.empty());
    if (m_CardActionController->m_CardActionUIDataSet) {
        if (!blue.empty()) m_CardActionController->ConfigureBlueCardActions(blue);
        m_CardActionController->ConfigureActions(others, false);
    }
    if (m_PassiveEffectController->m_CardEffectUIDataSet)
        m_PassiveEffectController->ConfigureEffects(card->PassiveEffects, false);
    // The second fit, after the base one, now counts the card views; without it they would overlap
    // the title.
    FitTitleToVisuals();
}

// Called before the element is destroyed, so that the controllers can let go of their views first.
// The null checks allow it on an element whose views were never made.
void LoggerPlayedCardActionElement::ResetInstance()
{
    if (m_CardActionController) m_CardActionController->ResetInstance();
    if (m_PassiveEffectController) m_PassiveEffectController->ResetInstance();
    if (m_BlueCardEffectPanel) m_BlueCardEffectPanel->SetActive(false);
}

void LoggerBlueCardActionElement::CreateViews()
{
    engine::RectTransform* actions = CardViewRow(m_Visuals, "CardActions");
    engine::Image* blue = BlueActionPanel(m_Visuals);
    m_CardActionController = ActionController(actions, blue->GetRectTransform());
}

void LoggerBlueCardActionElement::SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action)
{
    LoggerGameActionEvent::SetUpActionUI(event, action);
    CardActionList actions;
    // Two sources for the actions: a corporation's full list when the event names no card,
    // otherwise only the blue actions of the first card. An unknown card or corporation leaves the
    // list empty.
    if (!event.Cards || event.Cards->empty()) {
        // A corporation's own action names no card.
        const QV_GameDataSet* data = HudGame::DataSet();
        QV_PlayerBoardData* board = HudGame::Board(event.PlayerLocalID);
        const QV_CorporationData* corporation = data && data->CorporationDataSet && board
                                                    ? data->CorporationDataSet->GetCardByType(board->Corporation)
                                                    : nullptr;
        if (corporation) actions = corporation->Actions;
    } else if (const QV_CardData* card = FirstCard(event)) {
        for (const auto& cardAction : card->Actions)
            if (cardAction && cardAction->IsBluePlayerAction) actions.push_back(cardAction);
    }
    if (!m_CardActionController->m_CardActionUIDataSet) return;
    m_CardActionController->ConfigureActions(actions, false);
    // The card's actions read from the left, as on the card.
    engine::Transform* blue = m_CardActionController->m_BlueCardActionContainer;
    for (std::size_t i = 0; i < blue->GetChildCount(); ++i)
        if (auto* view = dynamic_cast<engine::RectTransform*>(blue->GetChild(i)))
            view->SetPivot({0.f, view->GetPivot().y});
    FitTitleToVisuals();
}

void LoggerBlueCardActionElement::ResetInstance()
{
    if (m_CardActionController) m_CardActionController->ResetInstance();
}

// One row serves as both containers, so the forced action lands in the same place whether or not
// it is a blue one, and no panel is needed.
void LoggerCorporationForcedActionElement::CreateViews()
{
    engine::RectTransform* actions = CardViewRow(m_Visuals, "ForcedAction");
    m_CardActionController = ActionController(actions, actions);
}

void LoggerCorporationForcedActionElement::SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action)
{
    LoggerGameActionEvent::SetUpActionUI(event, action);
    const QV_GameDataSet* data = HudGame::DataSet();
    QV_PlayerBoardData* board = HudGame::Board(event.PlayerLocalID);
    const QV_CorporationData* corporation = data && data->CorporationDataSet && board
                                                ? data->CorporationDataSet->GetCardByType(board->Corporation)
                                                : nullptr;
    // The base titles a corporation's action after the corporation; the views show its forced action.
    if (!action || !action->IsCorporationAction || !corporation || !corporation->ForcedAction ||
        !m_CardActionController->m_CardActionUIDataSet)
        return;
    m_CardActionController->ConfigureActions(CardActionList{corporation->ForcedAction}, false);
    FitTitleToVisuals();
}

void LoggerCorporationForcedActionElement::ResetInstance()
{
    if (m_CardActionController) m_CardActionController->ResetInstance();
}

// The column takes its height from the preferred heights of its children and does not stretch
// them, so an entry grows with each line added. The width is forced, so each line fills the log.
engine::RectTransform* LoggerEntryUI::Root(engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* root = engine::UiFactory::CreateRect(name, parent);
    auto* layout = root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 1.f;
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = true;
    return root;
}

LoggerEntryUI* LoggerEntryUI::Create(engine::Transform* parent, const std::string& title, engine::Color color)
{
    engine::RectTransform* root = Root(parent, "LogNote");
    auto* entry = root->GetGameObject()->AddComponent<LoggerEntryUI>();
    entry->m_EntryTitle = engine::UiFactory::CreateText(root, "", 14, HudLook::Text(), engine::TextAnchor::MiddleLeft);
    entry->m_EntryTitle->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 22.f;
    // The title text must exist before Initialize, which writes to it.
    entry->Initialize(title, color);
    return entry;
}

void LoggerEntryUI::Initialize(const std::string& title, engine::Color color)
{
    HudWidgets::SetText(m_EntryTitle, title);
    m_EntryTitle->color = color;
}

LoggerActionEntryUI* LoggerActionEntryUI::Create(engine::Transform* parent, int playerLocalId)
{
    engine::RectTransform* root = Root(parent, "LogTurn_Player_" + std::to_string(playerLocalId));
    auto* entry = root->GetGameObject()->AddComponent<LoggerActionEntryUI>();
    entry->m_EntryTitle = engine::UiFactory::CreateText(root, "", 14, HudLook::Text(), engine::TextAnchor::MiddleLeft);
    entry->m_EntryTitle->fontStyle = engine::Text::FontStyle::Bold;
    entry->m_EntryTitle->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 22.f;
    // The entry's own root also holds the action lines, so they follow the title in the same
    // column.
    entry->m_Elements = root;
    entry->Initialize(playerLocalId);
    return entry;
}

// Keeps the seat and titles the entry with its label in the player's highlight colour.
void LoggerActionEntryUI::Initialize(int playerLocalId)
{
    m_PlayerLocalID = playerLocalId;
    LoggerEntryUI::Initialize(HudGame::Localized("Log/Player", HudSeatNames::Label(playerLocalId)),
                              PlayerColor(playerLocalId));
}

// Adds the line for one event and, where a card was played through another action, a second line
// for that card. The callback is copied for each line because both need it.
void LoggerActionEntryUI::AddGameActionEvent(const std::shared_ptr<::GameActionEvent>& event,
                                             std::function<void(LoggerGameActionEvent&)> onClick)
{
    if (!event) return;
    LoggerGameActionEvent* element =
        LoggerGameActionEvent::Create(m_Elements, static_cast<EActionType>(event->ActionType));
    if (!element->TryInitialize(event, onClick)) {
        // A refused element is removed at once and never reaches m_ActionPlayedLog, so the count
        // and the backgrounds stay right. The return also skips the search for a played card.
        element->ResetInstance();
        engine::Object::DestroyImmediate(element->GetGameObject());
        return;
    }
    AddNewActionLog(element);
    // The card played through a select-and-play action is logged in the same entry.
    std::shared_ptr<::GameActionEvent> played;
    // The event itself may be the select-and-play action, or the first such sub-event may be. Its
    // first sub-event is the card that was played, and is logged by calling this method again; a
    // null one is stopped by the check at the top.
    if (event->ActionType == static_cast<int>(EActionType::SelectAndPlayOndrelCard)) {
        played = event;
    } else if (event->SubActionEvents) {
        for (const auto& sub : *event->SubActionEvents)
            if (sub && sub->ActionType == static_cast<int>(EActionType::SelectAndPlayCardFromHand)) {
                played = sub;
                break;
            }
    }
    if (played && played->SubActionEvents && !played->SubActionEvents->empty())
        AddGameActionEvent(played->SubActionEvents->front(), onClick);
}

// Lines logged at the same event index share a group. Only a new group changes
// m_LastElementLogged, so after an action and the card it played the last element is still the
// action's line.
void LoggerActionEntryUI::AddNewActionLog(LoggerGameActionEvent* element)
{
    element->GetTransform()->SetAsLastSibling();
    const int key = CurrentEventIndex();
    auto it = std::find_if(m_ActionPlayedLog.begin(), m_ActionPlayedLog.end(),
                           [key](const auto& entry) { return entry.first == key; });
    if (it != m_ActionPlayedLog.end()) {
        it->second.push_back(element);
    } else {
        m_ActionPlayedLog.emplace_back(key, std::vector<LoggerGameActionEvent*>{element});
        m_LastElementLogged = element;
    }
    // The count covers all groups and must match the number of elements held, since
    // UpdateElementsUI finds the bottom line by it.
    ++m_CountElementLogged;
    UpdateElementsUI();
}

// Numbers the lines across all groups, whatever their keys. One line becomes Solo; three become
// Top, Middle and Bottom. It runs after each addition or removal because a former Bottom may now
// be a Middle, or a former Top a Solo.
void LoggerActionEntryUI::UpdateElementsUI()
{
    int index = 0;
    for (auto& [key, elements] : m_ActionPlayedLog) {
        for (LoggerGameActionEvent* element : elements) {
            LoggerEvent::EBackgroundType type = LoggerEvent::EBackgroundType::Middle;
            if (index == 0)
                type =
                    m_CountElementLogged == 1 ? LoggerEvent::EBackgroundType::Solo : LoggerEvent::EBackgroundType::Top;
            else if (index == m_CountElementLogged - 1) type = LoggerEvent::EBackgroundType::Bottom;
            element->SetBackgroundType(type);
            ++index;
        }
    }
}

// Compares against the first line of the newest group, not a card line that followed it; false for
// an entry without lines.
bool LoggerActionEntryUI::IsLastElementLoggedOfType(EActionType type) const
{
    return m_LastElementLogged && m_LastElementLogged->ActionType() == type;
}

void LoggerActionEntryUI::ResetInstance()
{
    for (LoggerGameActionEvent* element : Elements()) element->ResetInstance();
}

// Returns a flat copy in logged order; the pointers remain owned by their game objects.
std::vector<LoggerGameActionEvent*> LoggerActionEntryUI::Elements() const
{
    std::vector<LoggerGameActionEvent*> all;
    for (const auto& [key, elements] : m_ActionPlayedLog) all.insert(all.end(), elements.begin(), elements.end());
    return all;
}

// Removes the lines logged at or after the given index. With groups at 4, 6 and 9 and index 6, the
// groups 6 and 9 go and 4 stays. True means that no line is left; the entry itself is not
// destroyed here.
bool LoggerActionEntryUI::ValidatePlayerActionsForReplay(int eventIndex)
{
    for (auto it = m_ActionPlayedLog.begin(); it != m_ActionPlayedLog.end();) {
        if (it->first < eventIndex) {
            ++it;
            continue;
        }
        for (LoggerGameActionEvent* element : it->second) {
            element->ResetInstance();
            engine::Object::Destroy(element->GetGameObject());
            --m_CountElementLogged;
        }
        // erase returns the next group, so the loop does not advance the iterator itself on this
        // path.
        it = m_ActionPlayedLog.erase(it);
    }
    // front() needs no check: a group is created with one element and is only ever removed whole.
    // Taking the first element of the last group follows the same rule as AddNewActionLog.
    m_LastElementLogged = m_ActionPlayedLog.empty() ? nullptr : m_ActionPlayedLog.back().second.front();
    UpdateElementsUI();
    return m_ActionPlayedLog.empty();
}

LoggerGenerationEntryUI* LoggerGenerationEntryUI::Create(engine::Transform* parent, int level)
{
    engine::Image* band = engine::UiFactory::CreatePanel(parent, "LogGeneration", HudLook::AccentFace(), 4.f);
    band->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 26.f;
    auto* entry = band->GetGameObject()->AddComponent<LoggerGenerationEntryUI>();
    entry->m_EntryTitle = engine::UiFactory::CreateText(band->GetTransform(), "", 14, engine::Color::White(),
                                                        engine::TextAnchor::MiddleCenter);
    entry->m_EntryTitle->fontStyle = engine::Text::FontStyle::Bold;
    entry->m_EntryTitle->GetRectTransform()->Stretch();
    entry->Initialize(level);
    return entry;
}

// When the game uses the Ondrel phase, level 1 stands for that phase and -1 for the first
// generation, which is stored as 1. Both then hold generation level 1, and only m_OndrelLook tells
// them apart. Without the phase the level is shown as given.
void LoggerGenerationEntryUI::Initialize(int level)
{
    QV_Game* game = HudGame::Current();
    const bool ondrel = game && game->UseOndrelPhase();
    m_OndrelLook = ondrel && level == 1;
    m_GenerationLevel = level == -1 && ondrel ? 1 : level;
    HudWidgets::SetText(m_EntryTitle, m_OndrelLook
                                          ? HudGame::Localized("Log/OndrelPhase")
                                          : HudGame::Localized("Log/Generation", std::to_string(m_GenerationLevel)));
}

// Has two lines: the player's title and the parameter chosen in the solar phase.
LoggerSolarPhaseEntryUI* LoggerSolarPhaseEntryUI::Create(engine::Transform* parent, int playerLocalId,
                                                         const SolarPhaseEvent& event)
{
    engine::RectTransform* root = Root(parent, "LogSolarPhase");
    auto* entry = root->GetGameObject()->AddComponent<LoggerSolarPhaseEntryUI>();
    entry->m_EntryTitle = engine::UiFactory::CreateText(root, "", 14, HudLook::Text(), engine::TextAnchor::MiddleLeft);
    entry->m_EntryTitle->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 22.f;
    entry->LoggerEntryUI::Initialize(HudGame::Localized("Log/Player", HudSeatNames::Label(playerLocalId)),
                                     PlayerColor(playerLocalId));
    static const char* kParameters[] = {"\u00B0C", "O\u2082", "\u224B", "\u2609"};
    const int parameter = event.SelectedGlobalParameter;
    entry->m_SolarPhaseText =
        engine::UiFactory::CreateText(root, "Solar Phase", 13, HudLook::Text(), engine::TextAnchor::MiddleLeft);
    if (parameter >= 0 && parameter <= 3)
        entry->m_SolarPhaseText->SetText(std::string("Solar Phase  ") + kParameters[parameter]);
    entry->m_SolarPhaseText->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 24.f;
    return entry;
}

}  // namespace UI
