/*
 * Builds a corporation's card out of engine objects and refills it for whichever corporation it is
 * given. Create adds the component and runs Build once, which lays out the parts and wires the
 * controllers; Initialize may then run again and again, because it first clears what the last
 * corporation left. Corporation data goes through the effect and action controllers into rows of
 * views, LayoutBox shows and scales each row's box, and ArrangeTexts stacks the visible boxes and
 * texts down the card. That order matters, since the stacking reads which boxes are showing. Both
 * display layouts are filled each time, and the display mode and choice mode decide which one is
 * seen.
 */
#include "ui/common/cardview/CorporationCard.h"

#include <algorithm>
#include <cmath>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/HudLook.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardParts.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/Icons.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

namespace {
// Null while there is no game manager, so callers have to test the result before using it.
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// The running game's data set comes first and the card pool's stands in for it, so a card can be
// filled with no game manager present. The pointer is borrowed from its owner, and null means
// neither source has a data set.
const QV_GameDataSet* DataSet()
{
    if (auto* games = GameManager::Instance(); games && games->DataSet) return games->DataSet.get();
    if (auto* pool = CardPool::Instance(); pool && pool->DataSet) return pool->DataSet.get();
    return nullptr;
}

// Null until the card pool exists and has its templates. Build copies the set pointers into the
// controllers once, so a card built before that keeps null sets even when the templates arrive
// later.
const CardViewSets* BigSets()
{
    auto* pool = CardPool::Instance();
    return pool && pool->Templates() ? &pool->Templates()->Big() : nullptr;
}

// A text of the card, wrapped and shrunk to fit its box.
engine::Text* Paragraph(engine::Transform* parent, const std::string& name, int size, float x, float y, float w,
                        float h)
{
    engine::Text* text = Kit::Label(parent, name, size, CardArt::SurfaceColor(Surface::CardText));
    text->fontStyle = engine::Text::FontStyle::Normal;
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    text->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->bestFit = true;
    text->bestFitMinSize = 13;
    text->ellipsis = true;
    engine::UiFactory::Place(Kit::RectOf(text), x, y, w, h);
    return text;
}

// The lookup hands the key back when it has no text for it, and that case becomes an empty string
// here. Callers can then test for emptiness instead of printing a raw key on the card.
std::string Translated(const std::string& key)
{
    const std::string text = LocalizationInterface::GetLocalizedText(key);
    return text == key ? std::string() : text;
}
}  // namespace

// The other methods use the parts made by Build without testing them, so a card should come from
// here rather than from a bare AddComponent.
CorporationCard* CorporationCard::Create(engine::Transform* parent)
{
    engine::RectTransform* root = Kit::Rect(parent, "CorporationCard");
    auto* card = root->GetGameObject()->AddComponent<CorporationCard>();
    card->Build();
    return card;
}

// Runs once per card. Positions are written in unscaled card units and multiplied by k, so a new
// part needs the same factor to stay in line with its neighbours.
void CorporationCard::Build()
{
    const float k = Metrics.Scale;
    const float w = Width, h = Height;
    const CardViewSets* sets = BigSets();
    engine::RectTransform* root = Kit::RectOf(this);
    root->SetSizeDelta({w, h});
    auto* layout = GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredWidth = w;
    layout->preferredHeight = h;
    const engine::Color band = CardArt::CardColor(ECardColor::Corporation);
    // The selected look: a lit background and outline, under everything else.
    m_ImgBGSelected = Kit::Backdrop(root, "SelectedBackground", band.WithAlpha(0.35f), 10.f * k);
    // Stays off, like the outline below, until SetSelectionState marks the card as the current
    // corporation.
    m_ImgBGSelected->SetEnabled(false);
    engine::Image* face =
        engine::UiFactory::CreatePanel(root, "Face", CardArt::SurfaceColor(Surface::CardBody), 8.f * k);
    Kit::Stretch(face->GetRectTransform(), 3.f * k);
    face->outlineColor = band;
    face->outlineWidth = 2.f * k;
    // The face is decoration, so it is kept from catching pointer input.
    face->raycastTarget = false;
    m_Outline = Kit::Frame(root, "Outline", CardArt::SurfaceColor(Surface::VictoryBadge), 3.f * k);
    m_Outline->SetEnabled(false);

    // Expansion icon at the top left, tags at the top right, the name band with the logo under them.
    m_ExtensionIcon = Kit::Icon(root, "Expansion", 22.f * k);
    engine::UiFactory::Place(Kit::RectOf(m_ExtensionIcon), 8.f * k, 6.f * k, 22.f * k, 22.f * k);
    m_TagComponent = Kit::Rect(root, "Tags");
    engine::UiFactory::Place(m_TagComponent, 56.f * k, 6.f * k, 104.f * k, 22.f * k);
    Kit::Row(m_TagComponent->GetGameObject(), 2.f * k)->childAlignment = engine::TextAnchor::MiddleRight;
    engine::Image* nameBand = engine::UiFactory::CreatePanel(root, "NameBand", band, 4.f * k);
    engine::UiFactory::Place(nameBand->GetRectTransform(), 8.f * k, 31.f * k, 152.f * k, 34.f * k);
    m_CorporateLogo = Kit::Icon(nameBand->GetTransform(), "Logo", 28.f * k);
    engine::UiFactory::Place(Kit::RectOf(m_CorporateLogo), 3.f * k, 3.f * k, 28.f * k, 28.f * k);
    m_TxtCorporationName =
        Kit::Label(nameBand->GetTransform(), "Name", 24, CardArt::SurfaceColor(Surface::CardTextOnBand));
    m_TxtCorporationName->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtCorporationName->bestFit = true;
    m_TxtCorporationName->bestFitMinSize = 15;
    m_TxtCorporationName->ellipsis = true;
    engine::UiFactory::Place(Kit::RectOf(m_TxtCorporationName), 34.f * k, 1.f * k, 114.f * k, 32.f * k);

    m_TxtFlavor = Paragraph(root, "Flavour", 14, 10.f * k, 67.f * k, 148.f * k, 18.f * k);
    m_TxtFlavor->fontStyle = engine::Text::FontStyle::Italic;
    m_TxtStartingMoney = Paragraph(root, "StartingMoney", 16, 10.f * k, 85.f * k, 148.f * k, 18.f * k);

    // A box of views: a backdrop and a row of content, sized to what it holds.
    auto box = [&](engine::Transform* parent, const std::string& name, Surface surface, float y, float height) {
        // The holder gets its two children in a fixed order, the backdrop at index 0 and the
        // content at index 1. LayoutBox fetches the content by that index, so another child must
        // not be put in before it.
        engine::RectTransform* holder = Kit::Rect(parent, name);
        engine::UiFactory::Place(holder, 8.f * k, y, 152.f * k, height);
        engine::Image* back = Kit::Backdrop(holder, "Back", CardArt::SurfaceColor(surface), 5.f * k);
        back->outlineColor = CardArt::SurfaceColor(Surface::BoxOutline);
        back->outlineWidth = 1.f * k;
        engine::RectTransform* content = Kit::Rect(holder, "Content");
        // The content is centred and takes its own preferred size instead of the holder's, so when
        // LayoutBox scales it down it shrinks around the middle of the box.
        content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        content->SetPivot({0.5f, 0.5f});
        auto* fitter = content->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        Kit::Row(content->GetGameObject(), 3.f * k);
        // The two vectors run in parallel, and their order is the order in which ArrangeTexts
        // stacks boxes from top to bottom. The stored height is the full one, which is needed
        // later because the holder's own height may be squeezed for a crowded card.
        m_Boxes.push_back(content);
        m_BoxHeights.push_back(height);
        return content;
    };
    auto effects = [&](engine::Transform* container) {
        auto* controller = container->GetGameObject()->AddComponent<CardEffectController>();
        controller->m_EffectContainer = container;
        controller->m_CardEffectUIDataSet = sets ? sets->Effects : nullptr;
        return controller;
    };
    // Both of the controller's containers are the same row, so blue card actions land beside any
    // others.
    auto actions = [&](engine::Transform* container) {
        auto* controller = container->GetGameObject()->AddComponent<CardActionController>();
        controller->m_ActionContainer = container;
        controller->m_BlueCardActionContainer = container;
        controller->m_CardActionUIDataSet = sets ? sets->Actions : nullptr;
        return controller;
    };

    // The starting area: the first money and the starting actions, the forced first action beside them.
    engine::RectTransform* starting = Kit::Rect(root, "Starting");
    Kit::Stretch(starting);
    m_StartingEffectContainer = starting->GetGameObject();
    engine::RectTransform* startActions = box(starting, "StartingActions", Surface::ImmediateBox, 105.f * k, 30.f * k);
    // The action and effect controllers are added to the same content object and therefore share
    // one row and one box.
    m_StartingActionController = actions(startActions);
    m_StartingEffectController = effects(startActions);
    engine::RectTransform* forced = box(starting, "ForcedAction", Surface::ImmediateBox, 138.f * k, 26.f * k);
    m_ForcedActionController = actions(forced);

    // First layout: effects over actions, the text under them. Second: effects and actions side by side.
    engine::RectTransform* first = Kit::Rect(root, "EffectsAndActions");
    Kit::Stretch(first);
    m_EffectOrActionContainer = first->GetGameObject();
    // The y positions of these boxes are only starting values. Outside choice mode ArrangeTexts
    // moves the visible ones according to what the corporation shows.
    m_EffectController = effects(box(first, "Effects", Surface::EffectBox, 167.f * k, 26.f * k));
    m_ActionController = actions(box(first, "Actions", Surface::ActionBox, 195.f * k, 24.f * k));
    m_TxtEffectOrActionDescription = Paragraph(first->GetTransform(), "Description", 14, 10.f * k, 0.f, 148.f * k, 1.f);
    engine::UiFactory::Place(Kit::RectOf(m_TxtEffectOrActionDescription), 10.f * k, 168.f * k, 148.f * k, 0.f);
    engine::RectTransform* second = Kit::Rect(root, "EffectsAndActionsMode2");
    Kit::Stretch(second);
    m_EffectOrActionContainerMode2 = second->GetGameObject();
    // Effects and actions share a single box here, so this layout takes one box height and one gap
    // where the first layout can take two of each.
    engine::RectTransform* side = box(second, "EffectsAndActions", Surface::EffectBox, 167.f * k, 30.f * k);
    m_EffectControllerMode2 = effects(side);
    m_ActionControllerMode2 = actions(side);
    m_TxtEffectOrActionDescriptionMode2 =
        Paragraph(second->GetTransform(), "Description", 14, 10.f * k, 199.f * k, 148.f * k, 28.f * k);

    // The choice panel of choice mode, in the starting area's place.
    engine::RectTransform* choice = Kit::Rect(root, "ActionChoice");
    engine::UiFactory::Place(choice, 8.f * k, 105.f * k, 152.f * k, 124.f * k);
    m_ActionChoiceContainer = choice->GetGameObject();
    m_TxtActionChoice = Paragraph(choice, "Text", 14, 2.f * k, 0.f, 148.f * k, 22.f * k);
    m_ChoiceList = Kit::Rect(choice, "Choices");
    engine::UiFactory::Place(m_ChoiceList, 0.f, 24.f * k, 152.f * k, 100.f * k);
    auto* column = Kit::Column(m_ChoiceList->GetGameObject(), 3.f * k);
    // The column only positions the choices and leaves their sizes alone, so each keeps the size
    // it was built with.
    column->childControlHeight = false;
    column->childControlWidth = false;
    column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    // The template is a child of the card itself, outside the choice list, and is switched off
    // below so that it doesn't show as a choice. The factory gets it as its prefab.
    CardActionChoice* choiceTemplate = CardActionChoice::Build(GetTransform(), "ChoiceTemplate", 148.f * k, 22.f * k);
    auto* element = choiceTemplate->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidth = 148.f * k;
    element->preferredHeight = 22.f * k;
    choiceTemplate->GetGameObject()->SetActive(false);
    auto* factory = choice->GetGameObject()->AddComponent<CardChoiceFactory>();
    factory->m_CardActionChoicePrefab = choiceTemplate->GetGameObject();
    factory->m_CardActionUIDataSet = sets ? sets->Actions : nullptr;
    m_CardActionChoiceController = choice->GetGameObject()->AddComponent<CardActionChoiceController>();
    m_CardActionChoiceController->m_CardChoiceFactory = factory;
    m_CardActionChoiceController->m_CardChoiceContainer = m_ChoiceList;

    // The victory-point badge at the bottom right.
    engine::Image* badge =
        engine::UiFactory::CreatePanel(root, "VictoryPoints", CardArt::SurfaceColor(Surface::VictoryBadge), 10.f * k);
    engine::UiFactory::Place(badge->GetRectTransform(), 122.f * k, 206.f * k, 38.f * k, 24.f * k);
    m_TxtVictoryPoint = Kit::Label(badge->GetTransform(), "Value", 22, CardArt::SurfaceColor(Surface::VictoryText));
    Kit::Stretch(Kit::RectOf(m_TxtVictoryPoint));
    m_TxtVictoryPoint->alignment = engine::TextAnchor::MiddleLeft;
    // What the points are counted by, as the project cards draw it.
    m_VictoryPointIcon = Kit::Icon(badge->GetTransform(), "ByVp", 18.f * k);
    // The badge is 38 units wide and the icon 18, so starting at 18 the icon ends at 36 and leaves
    // a margin of 2 on the right.
    engine::UiFactory::Place(Kit::RectOf(m_VictoryPointIcon), 38.f * k - 20.f * k, 3.f * k, 18.f * k, 18.f * k);
    m_VictoryPoint = badge->GetGameObject();

    // The tutorial's arrows, over the select button while a tutorial runs.
    engine::Text* arrows = Kit::Label(root, "TutoArrows", 40, HudLook::Accent());
    arrows->SetText("\u25BC");
    // The arrow is 24 wide and the button 96, so an offset of 36 from the button's left edge
    // centres it: 20 + 36 = 56. ConfigureVictoryPoints moves both and keeps the same offset.
    engine::UiFactory::Place(Kit::RectOf(arrows), 56.f * k, h - 58.f * k, 24.f * k, 24.f * k);
    m_TutoArrowsContainer = arrows->GetGameObject();
    Kit::Show(m_TutoArrowsContainer, false);

    m_BtnSelect = engine::UiFactory::CreateButton(root, "");
    m_BtnSelect->GetGameObject()->SetName("SelectButton");
    engine::UiFactory::Place(Kit::RectOf(m_BtnSelect), 20.f * k, h - 32.f * k, 96.f * k, 24.f * k);
    // The search includes inactive children and may find nothing, which is why the label is tested
    // before each use.
    m_TxtSelect = m_BtnSelect->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    // Subscribed once for the card's lifetime. The handler reads the current callback when it is
    // clicked, so refilling the card needs no new subscription.
    m_BtnSelect->OnClick().Subscribe([this] { SelectCorporation(); });
    Kit::Show(m_BtnSelect, false);
}

// Fills the card for one corporation. When cardActions holds a value, those actions replace the
// blue actions as the source of choices for most corporations. An empty onSelected gives a card
// without a select button.
void CorporationCard::Initialize(ECorporationType type, const std::optional<CardActionList>& cardActions,
                                 std::function<void(ECorporationType)> onSelected, bool choiceActionMode)
{
    // Has to come before the assignments below, because it clears the type and the callback as
    // well as the views.
    ResetInstance();
    const QV_GameDataSet* data = DataSet();
    const QV_CorporationData* corporation =
        data && data->CorporationDataSet ? data->CorporationDataSet->GetCardByType(type) : nullptr;
    // With no data for the type the card stays reset: its type is None, it has no callback, and
    // nothing below is written.
    if (!corporation) return;
    m_CorporationType = type;
    m_OnCardSelected = std::move(onSelected);
    m_DisplayMode2 = corporation->DisplayMode2;
    GetGameObject()->SetName(Orvo::Format("Card_{0}", corporation->CardId));

    m_TxtCorporationName->SetText(corporation->GetLocalizedName(false));
    // A corporation without a flavour of its own keeps the line empty rather than showing a key.
    m_TxtFlavor->SetText(Translated(corporation->GetFlavourLocalizationID()));
    m_TxtStartingMoney->SetText(Translated(corporation->GetDescriptionLocalizationID()));
    const std::string effect = Translated(corporation->GetEffectLocalizationID());
    const std::string action = Translated(corporation->GetActionLocalizationID());
    // When either text is empty, joining them gives just the other one, with no stray line break.
    // With both present, the effect stands above the action.
    m_EffectOrActionText = effect.empty() || action.empty() ? effect + action : effect + "\n" + action;
    m_TxtEffectOrActionDescription->SetText(m_EffectOrActionText);
    m_TxtEffectOrActionDescriptionMode2->SetText(m_EffectOrActionText);
    m_TxtActionChoice->SetText(m_EffectOrActionText);
    m_CorporateLogo->sprite = Icons::IsRegistered(corporation->CorporationCardLogo)
                                  ? Icons::Sprite(corporation->CorporationCardLogo)
                                  : nullptr;
    Kit::Show(m_CorporateLogo, m_CorporateLogo->sprite != nullptr);

    // Cards of the basic era, or of none, carry no expansion icon.
    const bool era = corporation->Era != ECardEra::None && corporation->Era != ECardEra::Basic;
    Kit::Show(m_ExtensionIcon, era);
    if (era) {
        // The data set's own icon is used when it is named and registered. Otherwise the general
        // icon name for the era is tried.
        const std::string& icon = data->IconCardEra()[corporation->Era];
        const std::string name = !icon.empty() && Icons::IsRegistered(icon) ? icon : Icons::Name(corporation->Era);
        m_ExtensionIcon->sprite = Icons::IsRegistered(name) ? Icons::Sprite(name) : nullptr;
    }
    ConfigureVictoryPoints(*corporation);

    Kit::Show(m_TagComponent, !corporation->Tags.empty());
    const CardViewSets* sets = BigSets();
    if (auto* pools = Orvo::ResourceManager::Instance(); pools && sets && sets->TagPrefab)
        for (ETagType tag : corporation->Tags) {
            // Each instance acquired here is recorded, because ResetInstance releases exactly what
            // is in that list. A tag whose instance can't be had is skipped and leaves no gap.
            engine::GameObject* instance = pools->AcquireInstance(sets->TagPrefab, m_TagComponent, true, true);
            if (!instance) continue;
            m_ToResetObjects.push_back(instance);
            if (auto* view = instance->GetComponent<CardTagUI>()) {
                view->SetTag(tag);
                view->SetTagColor(tag);
                view->SetTagSlotColor(CardArt::CardColor(ECardColor::Corporation));
            }
        }

    // This decides which boxes are visible, so it must run before ConfigureChoiceActionVisual,
    // which arranges the card around them.
    ConfigureActionsAndEffects(*corporation, cardActions);
    ConfigureCardActionPanel(*corporation);
    // The controller sits on the same object as m_ActionChoiceContainer. This hides the panel for
    // now, and ConfigureChoiceActionVisual below has the last word on whether it shows.
    Kit::Show(m_CardActionChoiceController, false);
    ShowSelectionButton(static_cast<bool>(m_OnCardSelected));
    ConfigureChoiceActionVisual(choiceActionMode);

    // The mark needs a running game in which the local player's board already has this
    // corporation. If the game, its data, its info or the board is missing, the card counts as not
    // chosen.
    bool mine = false;
    if (QV_Game* game = RunningGame(); game && game->GetGameData() && game->GameInfo)
        if (const QV_PlayerBoardData* board =
                game->GetGameData()->GetPlayerBoardData(game->GameInfo->GetMyPlayerLocalId()))
            mine = board->Corporation == type;
    SetSelectionState(mine);
    // IsTutorialActive is itself something that may be unset, so it is tested before it is called.
    Kit::Show(m_TutoArrowsContainer, UIManager::IsTutorialActive && UIManager::IsTutorialActive());
}

// Fills the badge with a short formula and an icon of what is counted, and moves the select button
// to make room for it. A corporation without a victory-point rule has no badge.
void CorporationCard::ConfigureVictoryPoints(const QV_CorporationData& corporation)
{
    const IncreaseVictoryPointEffect* rule = corporation.VictoryPointEffect.get();
    Kit::Show(m_VictoryPoint, rule != nullptr);
    // The select button stands in the middle of the card's foot, or in the middle of what the badge leaves.
    const float k = Metrics.Scale;
    // With a badge the button spans 14 to 110 units, clear of the badge's left edge at 122. The
    // centred position would span 36 to 132 and run into it.
    const float buttonX = rule ? 14.f * k : 36.f * k;
    engine::UiFactory::Place(Kit::RectOf(m_BtnSelect), buttonX, Height - 32.f * k, 96.f * k, 24.f * k);
    engine::UiFactory::Place(Kit::RectOf(m_TutoArrowsContainer->GetTransform()), buttonX + 36.f * k, Height - 58.f * k,
                             24.f * k, 24.f * k);
    if (!rule) return;
    std::string text = std::to_string(rule->Value);
    // The amount is written only from 2 upwards, because the icon after the slash already stands
    // for one. A value of 1 for every 3 gives "1/3", while 1 for each gives "1/".
    auto per = [&text](int amount) { text += "/" + (amount >= 2 ? std::to_string(amount) : std::string()); };
    CardArt::SpritePtr icon;
    switch (rule->VPEffect) {
    case ECardVPEffect::ByTag:
        per(1);
        icon = CardArt::WhiteTag(rule->TagType);
        break;
    case ECardVPEffect::ByTileType:
        per(rule->TileAmount);
        icon = CardArt::WhiteTile(rule->TileType);
        break;
    case ECardVPEffect::ByCardResource:
        per(rule->CardResourceAmount);
        icon = CardArt::Resource(rule->ResourceType);
        break;
    case ECardVPEffect::ByCapital:
    case ECardVPEffect::ByCommercialDistrict:
        per(rule->TileAmount);
        icon = CardArt::Tile(CardArt::CountedNextTo(rule->VPEffect, rule->TileType));
        break;
    case ECardVPEffect::MustHaveAtLeastXResourcesOnCard:
        // The colon in front marks a condition rather than a rate, so a value of 3 reads ":3". The
        // icon comes from the resource the corporation holds, not from the rule's own resource
        // type.
        text = ":" + text;
        icon = CardArt::Resource(corporation.HeldResource);
        break;
    case ECardVPEffect::ByHestrel:
        per(rule->HestrelAmount);
        icon = CardArt::HestrelIcon();
        break;
    // Fixed points have no rate and no icon, so the badge shows the bare number, centred.
    case ECardVPEffect::Static: break;
    }
    m_VictoryPointIcon->sprite = icon;
    Kit::Show(m_VictoryPointIcon, icon != nullptr);
    // The label stretches over the whole badge, so with an icon the text keeps to the left and
    // leaves the right side free.
    m_TxtVictoryPoint->alignment = icon ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    m_TxtVictoryPoint->SetText(text);
}

// Fills both layouts with the same effects. Which one is seen is settled later by the display
// mode.
void CorporationCard::ShowEffects(const CardEffectList& effects)
{
    m_EffectController->ConfigureEffects(effects, true);
    m_EffectControllerMode2->ConfigureEffects(effects, true);
}

// Sorts the corporation's actions into the forced, starting and blue rows, then picks the effects
// to show and the choices to offer. Some corporations have a case of their own, and those cases
// don't read cardActions.
void CorporationCard::ConfigureActionsAndEffects(const QV_CorporationData& corporation,
                                                 const std::optional<CardActionList>& cardActions)
{
    CardActionList forced, starting, blue;
    if (corporation.ForcedAction) forced.push_back(corporation.ForcedAction);
    // Added before the loop, so the starting money comes first in its row.
    if (corporation.StartMCAction) starting.push_back(corporation.StartMCAction);
    for (const auto& action : corporation.Actions) {
        if (!action) continue;
        (action->IsBluePlayerAction ? blue : starting).push_back(action);
    }
    m_ActionController->ConfigureActions(blue, false);
    m_ActionControllerMode2->ConfigureActions(blue, false);
    m_ForcedActionController->ConfigureActions(forced, false);
    m_StartingActionController->ConfigureActions(starting, true);

    const int cardId = corporation.CardId;
    switch (corporation.CorporationType()) {
    case ECorporationType::Ridaroru: {
        // Just the first card-price discount is drawn. The corporation's other effects get no
        // view, and without such a discount the effect row is empty.
        CardEffectList shown;
        for (const auto& effect : corporation.Effects) {
            auto* discount = dynamic_cast<const DiscountEffect*>(effect.get());
            if (discount && discount->DiscountType == EDiscountType::CardPrice) {
                shown.push_back(effect);
                break;
            }
        }
        ShowEffects(shown);
        break;
    }
    case ECorporationType::OskarelRepublic: {
        // Shows at most the first two effects. The minimum keeps the end of the range inside the
        // list: with a single effect it is min(2, 1) = 1.
        CardEffectList shown(corporation.Effects.begin(),
                             corporation.Effects.begin() +
                                 std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(corporation.Effects.size())));
        ShowEffects(shown);
        break;
    }
    case ECorporationType::Redere: {
        ShowEffects(corporation.Effects);
        for (const auto& effect : corporation.Effects)
            if (dynamic_cast<const RederePublicEffect*>(effect.get())) {
                // This effect's choice is put together here by hand: one microbe or two
                // MegaCredits, both aimed at the player's own side. It is passed with -1 where
                // other cases pass the card's id.
                auto microbe = std::make_shared<ModifyResourceQuantityAction>();
                microbe->Parameters = ResourceActionParameters(ECardTarget::Self, EResourceType::Microbe, false);
                microbe->Parameters.Value = 1;
                auto money = std::make_shared<ModifyResourceQuantityAction>();
                money->Parameters = ResourceActionParameters(ECardTarget::Self, EResourceType::MegaCredit, false);
                money->Parameters.Value = 2;
                m_CardActionChoiceController->Initialize(CardActionList{microbe, money}, -1, true);
            }
        break;
    }
    case ECorporationType::Vozivodu: {
        ShowEffects(corporation.Effects);
        // A cast of a null pointer gives null, so an empty entry or an effect of another kind
        // simply falls through these tests.
        for (const auto& effect : corporation.Effects)
            if (auto* onTag = dynamic_cast<const GainOnTagEffect*>(effect.get()))
                for (const auto& gained : onTag->GainedActions)
                    if (auto* choice = dynamic_cast<const ActionChoiceAction*>(gained.get()))
                        m_CardActionChoiceController->Initialize(choice->ChoiceActions, cardId, true);
        break;
    }
    default: {
        ShowEffects(corporation.Effects);
        // Choices are gathered from every source first and handed over in a single call, those of
        // tag effects ahead of those of actions.
        CardActionList choices;
        for (const auto& effect : corporation.Effects)
            if (auto* onTag = dynamic_cast<const GainOnTagEffect*>(effect.get()))
                for (const auto& gained : onTag->GainedActions)
                    if (auto* choice = dynamic_cast<const ActionChoiceAction*>(gained.get()))
                        choices.insert(choices.end(), choice->ChoiceActions.begin(), choice->ChoiceActions.end());
        // A list that is present but empty still counts as given: the blue actions are then not
        // searched, and only choices from tag effects remain.
        if (cardActions) {
            choices.insert(choices.end(), cardActions->begin(), cardActions->end());
        } else {
            for (const auto& action : blue) {
                if (auto* choice = dynamic_cast<const ActionChoiceAction*>(action.get()))
                    choices.insert(choices.end(), choice->ChoiceActions.begin(), choice->ChoiceActions.end());
                if (auto* lowest = dynamic_cast<const IncreaseLowestProductionAction*>(action.get()))
                    choices.insert(choices.end(), lowest->ChoiceActions.begin(), lowest->ChoiceActions.end());
            }
        }
        m_CardActionChoiceController->Initialize(choices, cardId, true);
        break;
    }
    }
    // Covers the boxes of both layouts, the unseen one included, so each box's active flag is
    // right before ArrangeTexts reads it.
    for (engine::RectTransform* content : m_Boxes) LayoutBox(content->GetParent()->GetGameObject());
}

// Offers the choices of lowest-production actions, whether they stand alone or are the result of a
// spend action. It looks one level deep and works on the same choice controller as
// ConfigureActionsAndEffects, after it.
void CorporationCard::ConfigureCardActionPanel(const QV_CorporationData& corporation)
{
    for (const auto& action : corporation.Actions) {
        if (auto* lowest = dynamic_cast<const IncreaseLowestProductionAction*>(action.get()))
            m_CardActionChoiceController->Initialize(lowest->ChoiceActions, -1, true);
        if (auto* spend = dynamic_cast<const SpendToGainAction*>(action.get()))
            for (const auto& result : spend->ResultingActions)
                if (auto* lowest = dynamic_cast<const IncreaseLowestProductionAction*>(result.get()))
                    m_CardActionChoiceController->Initialize(lowest->ChoiceActions, -1, true);
    }
}

void CorporationCard::LayoutBox(engine::GameObject* box)
{
    // A box shows when it holds a view; its content is scaled down to the box's width when wider.
    engine::RectTransform* content = Kit::RectOf(box->GetTransform()->GetChild(1));
    // Each child's own flag is read, not its state in the hierarchy, so the answer is also right
    // while the whole layout is hidden.
    bool any = false;
    for (std::size_t i = 0; i < content->GetChildCount(); ++i)
        any |= content->GetChild(i)->GetGameObject()->GetActiveSelf();
    Kit::Show(box, any);
    if (!any) return;
    // The views were only just added or changed, so the layout is brought up to date before its
    // preferred size is read.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const engine::Vector2 size = Kit::RectOf(box->GetTransform())->GetSizeDelta();
    const float width = engine::LayoutUtility::GetPreferredWidth(*content),
                height = engine::LayoutUtility::GetPreferredHeight(*content);
    // The width sets the scale first, then the height may lower it further. In a box of 300 by 48,
    // content of 365 by 70 gets 292 / 365 = 0.8; its height would still be 56, over the 44
    // allowed, so the scale becomes 44 / 70, about 0.63. Small content is not enlarged.
    float scale = 1.f;
    if (width > size.x - 8.f && width > 0.f) scale = (size.x - 8.f) / width;
    if (height * scale > size.y - 4.f && height > 0.f) scale = (size.y - 4.f) / height;
    content->SetLocalScale({scale, scale, 1.f});
}

bool CorporationCard::UsesSecondLayout() const { return !m_ChoiceActionMode && m_DisplayMode2; }

// Stacks the flavour, the starting money, the visible boxes and the rules text between the top
// line and the foot. When room is short the flavour goes first, then the boxes shrink, and last
// the rules text takes whatever remains.
void CorporationCard::ArrangeTexts(bool choiceActionMode)
{
    const float k = Metrics.Scale;
    const float x = 10.f * k, w = 148.f * k, top = 67.f * k, foot = FootTop * k, gap = 2.f * k;
    if (choiceActionMode) {
        // The choice panel has its own place: the texts keep theirs above it.
        engine::UiFactory::Place(Kit::RectOf(m_TxtFlavor), x, top, w, 18.f * k);
        engine::UiFactory::Place(Kit::RectOf(m_TxtStartingMoney), x, 85.f * k, w, 18.f * k);
        return;
    }
    // The height a text takes at its full size in the card's width.
    const auto natural = [&](engine::Text* text) {
        // An empty text takes no height at all. Any other is placed in a tall temporary box, so
        // that its full size can be measured, and is given its real place further down. Rounding
        // up and adding 1 leaves a little slack: 30.2 becomes 32.
        if (text->GetText().empty()) return 0.f;
        engine::UiFactory::Place(Kit::RectOf(text), x, 0.f, w, foot);
        return std::ceil(text->GetLayout().height) + 1.f;
    };
    engine::GameObject* layout = m_DisplayMode2 ? m_EffectOrActionContainerMode2 : m_EffectOrActionContainer;
    engine::Text* rules = m_DisplayMode2 ? m_TxtEffectOrActionDescriptionMode2 : m_TxtEffectOrActionDescription;
    std::vector<std::size_t> shown;
    float boxes = 0.f;
    for (std::size_t i = 0; i < m_Boxes.size(); ++i) {
        engine::GameObject* holder = m_Boxes[i]->GetParent()->GetGameObject();
        // A box counts when it belongs to the starting area or to the layout in use. The other
        // layout's boxes can be active too, since both are filled, and must not take up room.
        engine::Transform* area = holder->GetTransform()->GetParent();
        if ((area != m_StartingEffectContainer->GetTransform() && area != layout->GetTransform()) ||
            !holder->GetActiveSelf())
            continue;
        shown.push_back(i);
        boxes += m_BoxHeights[i];
    }
    const float flavour = natural(m_TxtFlavor), money = natural(m_TxtStartingMoney), text = natural(rules);
    // One gap follows the starting money and one follows each box, so three boxes make four gaps.
    const float gaps = gap * static_cast<float>(shown.size() + 1);
    // The card's rules come first: a flavour that would leave them no room gives its place up.
    const bool withFlavour = flavour > 0.f && flavour + money + gaps + boxes + text <= foot - top;
    Kit::Show(m_TxtFlavor, withFlavour);
    float y = top;
    if (withFlavour) {
        engine::UiFactory::Place(Kit::RectOf(m_TxtFlavor), x, y, w, flavour);
        y += flavour;
    }
    engine::UiFactory::Place(Kit::RectOf(m_TxtStartingMoney), x, y, w, money);
    y += money + gap;
    // Still short of room: the boxes give up to two fifths of their height, their views drawn smaller.
    const float over = y + boxes + gaps - gap + text - foot;
    // With boxes 100 high in all and 20 too much, they shrink to 0.8 of their height. With 60 too
    // much the result would be 0.4, and the floor holds it at 0.6.
    const float squeeze = over > 0.f && boxes > 0.f ? std::max(0.6f, 1.f - over / boxes) : 1.f;
    for (std::size_t i : shown) {
        engine::GameObject* holder = m_Boxes[i]->GetParent()->GetGameObject();
        auto* rect = Kit::RectOf(holder->GetTransform());
        // Worked out from the stored full height, so squeezing one corporation's boxes doesn't
        // carry over to the next.
        const float height = m_BoxHeights[i] * squeeze;
        rect->SetSizeDelta({rect->GetSizeDelta().x, height});
        // Anchored positions grow upwards, so the distance down the card is negated.
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -y});
        // The new height must be set before this call, since LayoutBox fits the content to the
        // holder's current size.
        LayoutBox(holder);
        y += height + gap;
    }
    // The effect and action text takes what is left above the foot (its size shrinks to fit, if it must).
    rules->alignment = engine::TextAnchor::UpperCenter;
    // Boxes at their smallest can still reach past the foot, and the maximum then gives the text a
    // height of zero instead of a negative one.
    engine::UiFactory::Place(Kit::RectOf(rules), x, y, w, std::max(0.f, foot - y));
}

// Switches between the normal card and the choice panel. The display mode and the boxes must
// already be set for the current corporation.
void CorporationCard::ConfigureChoiceActionVisual(bool choiceActionMode)
{
    m_ChoiceActionMode = choiceActionMode;
    Kit::Show(m_ScrollRectSteamDeck, false);
    // An earlier ArrangeTexts may have hidden the flavour for lack of room, so it is turned back
    // on before the room is judged again.
    Kit::Show(m_TxtFlavor, true);
    Kit::Show(m_StartingEffectContainer, !choiceActionMode);
    Kit::Show(m_EffectOrActionContainer, !choiceActionMode && !m_DisplayMode2);
    Kit::Show(m_EffectOrActionContainerMode2, !choiceActionMode && m_DisplayMode2);
    ArrangeTexts(choiceActionMode);
    Kit::Show(m_ActionChoiceContainer, choiceActionMode);
    // Set in both cases, so leaving choice mode brings a reused card back to its normal size.
    const float scale = choiceActionMode ? ChoiceModeScale : 1.f;
    GetTransform()->SetLocalScale({scale, scale, 1.f});
}

// Belongs after Initialize, which resets the choice controller and decides anew whether its panel
// is visible.
void CorporationCard::ConfigureActionChoices(const std::vector<PlayerAction*>& playerActions,
                                             CardActionChoiceController::ConfirmChoiceCallback callback)
{
    Kit::Show(m_CardActionChoiceController, true);
    m_CardActionChoiceController->ConfigureButtonsWithPlayerActions(playerActions);
    m_CardActionChoiceController->m_ConfirmChoiceCallback = std::move(callback);
}

// Only reports the click to whoever filled the card. The selected look is not changed here but
// through SetSelectionState.
void CorporationCard::SelectCorporation()
{
    if (m_OnCardSelected) m_OnCardSelected(m_CorporationType);
}

void CorporationCard::SetSelectionState(bool selected)
{
    // The current corporation is marked; choosing stays the player's click (a callback here would end the choice
    // the moment the player came back to change it).
    m_Selected = selected;
    if (!selected) {
        DeselectCorporation();
        return;
    }
    m_Outline->SetEnabled(true);
    m_ImgBGSelected->SetEnabled(true);
    if (m_TxtSelect) m_TxtSelect->SetText(LocalizationInterface::GetLocalizedText("Menus/Selected"));
}

// Also the path taken by SetSelectionState(false). It makes the button clickable again and plays
// the confirm sound on each call, even if the card wasn't selected.
void CorporationCard::DeselectCorporation()
{
    m_Selected = false;
    m_Outline->SetEnabled(false);
    m_ImgBGSelected->SetEnabled(false);
    m_BtnSelect->SetInteractable(true);
    if (m_TxtSelect) m_TxtSelect->SetText(LocalizationInterface::GetLocalizedText("Menus/Select"));
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
}

void CorporationCard::ShowSelectionButton(bool show) { Kit::Show(m_BtnSelect, show); }

// Returns the card to an unfilled state so it can be used again, and needs the controllers made by
// Build. The texts and sprites stay as they are until the next Initialize writes them.
void CorporationCard::ResetInstance()
{
    m_StartingEffectController->ResetInstance();
    m_StartingActionController->ResetInstance();
    m_ForcedActionController->ResetInstance();
    m_EffectController->ResetInstance();
    m_ActionController->ResetInstance();
    m_EffectControllerMode2->ResetInstance();
    m_ActionControllerMode2->ResetInstance();
    m_CardActionChoiceController->ResetInstance();
    // Tag views go back to the pool in the reverse of the order they were taken. The list is
    // emptied even without a resource manager, so no instance is released twice.
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (auto it = m_ToResetObjects.rbegin(); it != m_ToResetObjects.rend(); ++it)
            pools->ReleaseInstance(*it, Orvo::ReleaseOption::KEEP);
    m_ToResetObjects.clear();
    // With the type at None and the callback gone, a click on the select button does nothing until
    // the card is filled again.
    m_CorporationType = ECorporationType::None;
    m_OnCardSelected = nullptr;
}

}  // namespace UI::Cards
