/*
 * Draws a card opened in full on top of the small card's layout, adding longer texts, an
 * information panel and panels for choosing an alternative or converting resources. Build makes
 * the parts once, and configuring a card then fills, shows or hides them. The blue-card box writes
 * into the same description label that OnInitialize later reads back and merges with the card's
 * own text, so the box has to be filled first. HandleState picks the button and panels that fit
 * the current state. ResetInstance clears the contents but leaves the built parts in place for the
 * next card.
 */
#include "ui/common/cardview/BigCardPreview.h"

#include <algorithm>
#include <type_traits>

#include "actions/CardPlayPassiveEffects.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "actions/CardPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/kit/Icons.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

// Pooled views are copied from their template field by field.
static_assert(std::is_copy_assignable_v<BigCardPreview>);

// Ids whose description label stays empty: OnInitialize then leaves out the card's own text, the
// victory point text and the blue box's text alike. The flavour and the information panel are not
// affected.
const std::vector<int> BigCardPreview::m_CardIDWithoutDesc = {66, 111, 149, 192, 4030};

void BigCardPreview::Build()
{
    // The base build goes first: m_Body, m_RequirementComponent, m_VictoryPointComponent and
    // m_ImmediateBox are used below without being created here.
    CardPreview::Build();
    const float k = Metrics.Scale;
    m_Body->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->childAlignment =
        engine::TextAnchor::UpperCenter;
    m_TxtActionDescription = Kit::Label(m_Body, "Description", 20, CardArt::SurfaceColor(Surface::CardText));
    m_TxtActionDescription->fontStyle = engine::Text::FontStyle::Normal;
    m_TxtActionDescription->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtActionDescription->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    m_TxtActionDescription->alignment = engine::TextAnchor::UpperLeft;
    // Best fit may shrink the font, but not below 13. A text that still does not fit is truncated
    // with an ellipsis, and that mark is what IsDescriptionCut looks for.
    m_TxtActionDescription->bestFit = true;
    m_TxtActionDescription->bestFitMinSize = 13;
    m_TxtActionDescription->ellipsis = true;
    auto* element = m_TxtActionDescription->GetGameObject()->AddComponent<engine::LayoutElement>();
    // A preferred height of 0 with a flexible height of 1 makes the label take the room the boxes
    // leave in the body, instead of asking for the full height of its text. The minimum keeps 20
    // scaled units for it.
    element->flexibleHeight = 1.f;
    element->minHeight = 20.f * k;
    element->preferredHeight = 0.f;
    m_TxtCardNumber = Kit::Label(GetTransform(), "Number", 13, CardArt::SurfaceColor(Surface::Separator));
    m_TxtCardNumber->fontStyle = engine::Text::FontStyle::Normal;
    m_TxtCardNumber->alignment = engine::TextAnchor::MiddleLeft;
    // Positions are in the units of a 168 by 236 card, multiplied by k. With k = 2 the number
    // stands at x 16 and y (236 - 26) * 2 = 420.
    engine::UiFactory::Place(Kit::RectOf(m_TxtCardNumber), 8.f * k, 236.f * k - 26.f * k, 60.f * k, 20.f * k);

    // Requirements not met: the strip framed in red while the card's missing parts are highlighted.
    engine::Image* missing = Kit::Frame(m_RequirementComponent->GetTransform(), "RequirementsMissing",
                                        CardArt::SurfaceColor(Surface::RedBorder), 2.f * k);
    m_TopTabRequirementsMissing = missing->GetGameObject();
    Kit::Show(m_TopTabRequirementsMissing, false);
    // The badge leaves the panel's corner free: it moves half out of the card's bottom right while the panel shows.
    m_VictoryPointToggler = m_VictoryPointComponent->AddComponent<engine::RectTransformPositionToggler>();
    m_VictoryPointToggler->Action = engine::RectTransformPositionToggler::ToggleAction::ADD_OFFSET;
    m_VictoryPointToggler->ToApply = {10.f * k, -12.f * k};

    // The information panel over the body, opened and closed by the small button beside the requirement strip.
    engine::RectTransform* panel = Kit::Rect(GetTransform(), "InfoPanel");
    // The height is 236 - 74 - 32 = 130 units, so the panel spans y 74 to 204 and ends before the
    // card number, which starts at 210.
    engine::UiFactory::Place(panel, 14.f * k, 74.f * k, 148.f * k, 236.f * k - 74.f * k - 32.f * k);
    Kit::Backdrop(panel, "Back", CardArt::SurfaceColor(Surface::CardBody), 4.f * k);
    Kit::Frame(panel, "Outline", CardArt::SurfaceColor(Surface::BoxOutline), 1.f * k);
    auto* column = Kit::Column(panel->GetGameObject(), 3.f * k);
    column->padding = {static_cast<int>(6 * k), static_cast<int>(6 * k), static_cast<int>(4 * k),
                       static_cast<int>(4 * k)};
    column->childAlignment = engine::TextAnchor::UpperLeft;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    m_CardInfoController = panel->GetGameObject()->AddComponent<CardInfoController>();
    auto text = [&](const std::string& name, int size, bool bold) {
        engine::Text* t = Kit::Label(panel, name, size, CardArt::SurfaceColor(Surface::CardText));
        t->fontStyle = bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
        t->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
        t->alignment = engine::TextAnchor::UpperLeft;
        return t;
    };
    // The column stacks its children in the order they were added, so the order of these calls is
    // the reading order of the panel.
    m_CardInfoController->m_TxtCardTitle = text("Title", 20, true);
    m_CardInfoController->m_TxtCardAction = text("Action", 15, false);
    m_CardInfoController->m_TxtCardEffect = text("Effect", 15, false);
    m_CardInfoController->m_TxtCardRequirements = text("Requirements", 15, false);
    m_CardInfoController->m_TxtCardDescription = text("Description", 15, false);
    m_CardInfoController->m_txtFlavour = text("Flavour", 14, false);
    m_CardInfoController->m_txtFlavour->fontStyle = engine::Text::FontStyle::Italic;
    // Both buttons are placed on the same spot. SetActiveInfoPopup shows one and hides the other,
    // so the close button takes the place of the open one.
    auto button = [&](const std::string& name, const std::string& glyph) {
        engine::Button* b = engine::UiFactory::CreateButton(GetTransform(), glyph);
        b->GetGameObject()->SetName(name);
        // In the top row, right of the cost coin, where neither the tags nor the card's boxes reach.
        engine::UiFactory::Place(Kit::RectOf(b), 36.f * k, 8.f * k, 12.f * k, 14.f * k);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 14;
        return b;
    };
    m_InfoBtn = button("InfoButton", "i");
    m_InfoCloseBtn = button("InfoCloseButton", "\u2715");
    // Subscribed in Build, which EnsureBuilt runs once, and not while a card is configured: a view
    // used for several cards would otherwise gain another handler with each of them.
    m_InfoBtn->OnClick().Subscribe([this] { SetActiveInfoPopup(true); });
    m_InfoCloseBtn->OnClick().Subscribe([this] { SetActiveInfoPopup(false); });
    SetActiveInfoPopup(false);

    // The expansion icon beside the card number.
    m_icon = Kit::Icon(GetTransform(), "Expansion", 18.f * k);
    engine::UiFactory::Place(Kit::RectOf(m_icon), 70.f * k, 236.f * k - 24.f * k, 16.f * k, 16.f * k);
    Kit::Show(m_icon, false);

    // The blue card's texts lead the description, under its effect and action boxes.
    m_BlueCardContainer = m_TxtActionDescription->GetGameObject()->AddComponent<BlueCardContainerUI>();
    // The box owns none of these: it borrows the description label and the card's effect and
    // action controllers. Clearing or hiding the label through the box therefore changes what the
    // card itself shows.
    m_BlueCardContainer->m_TxtDescription = m_TxtActionDescription;
    m_BlueCardContainer->m_CardEffectController = m_CardEffectController;
    m_BlueCardContainer->m_CardActionController = m_CardActionController;
    // The first immediate container is the small card's; the action row it had draws the blue actions only.
    m_ImmediateContainers.push_back(m_ImmediateBox);
    // The containers and controllers are parallel vectors, so each push to one needs a push to the
    // other. A null controller means that ImmediateContainer creates it when the index is first
    // used.
    m_ImmediateControllers.push_back(nullptr);

    // The flavour, last in the body.
    m_TxtFlavorText = Kit::Label(m_Body, "Flavour", 14, CardArt::SurfaceColor(Surface::CardText));
    m_TxtFlavorText->fontStyle = engine::Text::FontStyle::Italic;
    m_TxtFlavorText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtFlavorText->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    m_TxtFlavorText->ellipsis = true;
    m_TxtFlavorText->alignment = engine::TextAnchor::LowerCenter;
    auto* flavourElement = m_TxtFlavorText->GetGameObject()->AddComponent<engine::LayoutElement>();
    // Equal minimum and preferred heights reserve 36 units however short the flavour is. Hiding
    // the label is what gives that room back to the description.
    flavourElement->minHeight = flavourElement->preferredHeight = 36.f * k;

    // The in-card choice of the card's alternatives, over the body while a page asks for one.
    const float w = 168.f * k, h = 236.f * k;
    engine::RectTransform* choice = Kit::Rect(Kit::RectOf(this), "ActionChoicePanel");
    engine::UiFactory::Place(choice, 6.f * k, 74.f * k, w - 12.f * k, h - 74.f * k - 32.f * k);
    Kit::Backdrop(choice, "Back", CardArt::SurfaceColor(Surface::CardBody), 4.f * k);
    engine::RectTransform* entries = Kit::Rect(choice, "Entries");
    Kit::Stretch(entries, 4.f * k);
    auto* choiceColumn = Kit::Column(entries->GetGameObject(), 3.f * k);
    choiceColumn->childControlHeight = false;
    choiceColumn->childControlWidth = false;
    choiceColumn->childForceExpandHeight = false;
    choiceColumn->childAlignment = engine::TextAnchor::MiddleCenter;
    // An entry is 168 - 20 = 148 units wide: the card's width less the panel's margin of 6 and the
    // column's inset of 4 on both sides.
    CardActionChoice* choiceTemplate =
        CardActionChoice::Build(GetTransform(), "ChoiceTemplate", w - 20.f * k, 26.f * k);
    auto* choiceElement = choiceTemplate->GetGameObject()->AddComponent<engine::LayoutElement>();
    choiceElement->preferredWidth = w - 20.f * k;
    choiceElement->preferredHeight = 26.f * k;
    // The template is a real child of the card, so it is deactivated to keep it from being drawn
    // beside the entries.
    choiceTemplate->GetGameObject()->SetActive(false);
    auto* factory = choice->GetGameObject()->AddComponent<CardChoiceFactory>();
    factory->m_CardActionChoicePrefab = choiceTemplate->GetGameObject();
    factory->m_CardActionUIDataSet = Sets ? Sets->Actions : nullptr;
    m_CardActionChoiceController = choice->GetGameObject()->AddComponent<CardActionChoiceController>();
    m_CardActionChoiceController->m_CardChoiceFactory = factory;
    m_CardActionChoiceController->m_CardChoiceContainer = entries;
    m_ActionChoicePanel = choice->GetGameObject();
    Kit::Show(m_ActionChoicePanel, false);

    // The in-card conversion control, at the foot of the body.
    m_ConversionPanel = Kit::Rect(Kit::RectOf(this), "ResourceConversion");
    // The control keeps a fixed size of 160 by 40 and only its position follows the scale. With k
    // = 2 the card is 336 by 472, so x is 168 - 80 = 88 and y is 472 - 64 - 44 = 364. It ends at
    // 404, 4 short of the strip at the card's foot.
    engine::UiFactory::Place(m_ConversionPanel, w / 2.f - 80.f, h - 32.f * k - 44.f, 160.f, 40.f);
    Kit::Backdrop(m_ConversionPanel, "Back", CardArt::SurfaceColor(Surface::CardBody), 6.f);
    Kit::Show(m_ConversionPanel, false);
}

// ---- the blue-card box

void BlueCardContainerUI::ConfigureDescriptionText(const std::string& text, bool merge)
{
    if (!m_TxtDescription) return;
    // Only a visible text counts as current, so what is left in a hidden label is not merged into
    // the new one.
    const std::string current =
        m_TxtDescription->GetGameObject()->GetActiveSelf() ? m_TxtDescription->GetText() : std::string();
    Kit::Show(m_TxtDescription, !text.empty());
    // Merging puts the new text on a line of its own under the current one. Without merging, or
    // with nothing current, the new text replaces whatever the label held.
    if (!text.empty()) m_TxtDescription->SetText(merge && !current.empty() ? current + "\n" + text : text);
    else m_TxtDescription->SetText(std::string());
    Kit::RebuildNow(m_TxtDescription);
}

void BlueCardContainerUI::ConfigurePassiveEffects(const QV_CardData& card, const CardEffectList& effects)
{
    // Starts the label afresh, while ConfigureActions may append to it. The effects must therefore
    // be configured before the actions, or the action text would be overwritten.
    ConfigureDescriptionText(card.GetLocalizedEffectUnsafe(), false);
    if (m_CardEffectController) m_CardEffectController->ConfigureEffects(effects, false);
}

void BlueCardContainerUI::ConfigureActions(const QV_CardData& card, const CardActionList& actions,
                                           bool hasPassiveEffect)
{
    const bool looks = std::any_of(actions.begin(), actions.end(),
                                   [](const auto& a) { return a && a->ActionType == ECardAction::LookAtCard; });
    // Hiding the label is enough here, even though its text stays: OnInitialize takes the blue
    // text only from an active label, so a card that looks at cards falls back to its own
    // description.
    if (looks) Kit::Show(m_TxtDescription, false);
    else ConfigureDescriptionText(card.GetLocalizedActionUnsafe(), hasPassiveEffect);
    if (m_CardActionController) m_CardActionController->ConfigureBlueCardActions(actions);
    Kit::RebuildNow(this);
}

void BlueCardContainerUI::ConfigureCardActionLanguage()
{
    if (m_CardActionController) m_CardActionController->UpdateTranslations();
}

void BlueCardContainerUI::ResetInstance()
{
    if (m_CardEffectController) m_CardEffectController->ResetInstance();
    if (m_CardActionController) m_CardActionController->ResetInstance();
    ClearDescription();
}

void CardInfoController::ConfigureText(const QV_CardData& card)
{
    // A line that does not apply to the card, or whose text is empty, is both cleared and hidden,
    // so it neither takes room in the column nor keeps the text of an earlier card.
    auto set = [](engine::Text* text, bool shown, const std::string& value) {
        if (!text) return;
        text->SetText(shown ? value : std::string());
        Kit::Show(text, shown && !value.empty());
    };
    // The cast gives null for a card that is not a project card. Such a card shows no requirement
    // line, and its effect line depends on its actions alone.
    const auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
    // Goes further than its name: it is true when the card has passive effects or at least one
    // action that is not blue. A card with blue actions only and no passive effects shows no
    // effect line.
    bool nonBlue = project && !project->PassiveEffects.empty();
    for (const auto& action : card.Actions) nonBlue |= action && !action->IsBluePlayerAction;
    set(m_TxtCardTitle, true, card.GetLocalizedName(false));
    set(m_TxtCardAction, !card.Actions.empty(), card.GetLocalizedActionUnsafe());
    set(m_TxtCardEffect, nonBlue, card.GetLocalizedEffectUnsafe());
    set(m_TxtCardRequirements, project && project->HasRequirements(), card.GetLocalizedRequirementUnsafe());
    set(m_TxtCardDescription, true, card.GetLocalizedDescriptionUnsafe());
    set(m_txtFlavour, true, card.GetLocalizedFlavourUnsafe());
}

void BigCardPreview::SetActiveInfoPopup(bool show)
{
    if (m_VictoryPointToggler && m_Card && m_Card->VictoryPointEffect) m_VictoryPointToggler->SetToggle(show);
    Kit::Show(m_InfoCloseBtn, show);
    Kit::Show(m_InfoBtn, !show);
    if (m_CardInfoController) Kit::Show(m_CardInfoController->GetGameObject(), show);
    // The texts are filled in while the panel may still be hidden, so the column is laid out again
    // when it opens.
    if (show && m_CardInfoController) Kit::RebuildNow(m_CardInfoController);
}

void BigCardPreview::ToggleInfoPopup() { SetActiveInfoPopup(!IsInfoPopupShown()); }

bool BigCardPreview::IsInfoPopupShown() const
{
    return m_CardInfoController && m_CardInfoController->GetGameObject()->GetActiveSelf();
}

void BigCardPreview::BuildHighlights(bool playable, bool canAffordCard)
{
    // The old controller goes first, so that highlights it still shows are switched off before it
    // is replaced. Building the new one highlights nothing yet; that waits for DispatchHighlights.
    DropHighlights();
    const QV_ProjectCardData* card = ProjectCard();
    // A card that is not a project card, or a player id below 1, leaves the view with no
    // controller. DispatchHighlights then only logs a warning.
    if (!card || PlayerID() < 1) return;
    if (playable) m_CardHighlightController = std::make_shared<CardHighlightController>(PlayerID(), *card);
    else
        m_CardHighlightController = std::make_shared<MissingRequirementHighlightController>(
            PlayerID(), *card, canAffordCard,
            m_Parameters ? static_cast<::PlayerAction*>(m_Parameters->PlayerAction) : nullptr);
}

void BigCardPreview::DropHighlights()
{
    // The highlights are switched off through the controller that showed them, so this has to
    // happen before the reset below lets go of it.
    if (m_CardHighlightController && m_HighlightsShown) m_CardHighlightController->DispatchHighlights(false);
    m_HighlightsShown = false;
    m_CardHighlightController.reset();
    Kit::Show(m_TopTabRequirementsMissing, false);
}

void BigCardPreview::DispatchHighlights(bool highlight)
{
    if (!m_CardHighlightController) {
        Orvo::Log::Warning(Orvo::Format("{0} is null on {1}.", "m_CardHighlightController", GetGameObject()->GetName()),
                           Orvo::LogTags::UI);
        return;
    }
    m_CardHighlightController->DispatchHighlights(highlight);
    // Remembered so that DropHighlights sends the switch-off only when something is lit.
    m_HighlightsShown = highlight;
    // A playable card has the plain controller, for which this cast gives null, so the red frame
    // is left alone. It follows the highlight only when the missing-requirement controller reports
    // a top tab component.
    auto* missing = dynamic_cast<const MissingRequirementHighlightController*>(m_CardHighlightController.get());
    if (missing && missing->CardTopTabComponent()) Kit::Show(m_TopTabRequirementsMissing, highlight);
}

void BigCardPreview::OnInitialize()
{
    CardPreview::OnInitialize();
    // The big card is the card opened in full: it has no expand control.
    Kit::Show(m_BtnExpand, false);
    // A blue card's effect and action texts are in its box; the description is the card's own, when it has one.
    const bool hidden =
        std::find(m_CardIDWithoutDesc.begin(), m_CardIDWithoutDesc.end(), CardId()) != m_CardIDWithoutDesc.end();
    std::string own = m_Card && !hidden ? m_Card->GetLocalizedDescriptionUnsafe() : std::string();
    // The box pointer is set only while the present card uses the box, so text left in the label
    // by another card is ignored. With "A" from the box and "B" as the card's own text, the label
    // ends up with A on one line and B on the next; with only one of them, it holds that one.
    const std::string blue = blueCardContainerUI && m_TxtActionDescription->GetGameObject()->GetActiveSelf()
                                 ? m_TxtActionDescription->GetText()
                                 : std::string();
    // A card authored with no text of its own says, as its small card does, how its victory points are counted
    // (a fixed number is said by its badge alone).
    if (own.empty() && blue.empty() && m_Card && !hidden && m_Card->VictoryPointEffect &&
        m_Card->VictoryPointEffect->VPEffect != ECardVPEffect::Static)
        own = m_Card->GetLocalizedVictoryPointDescriptionUnsafe();
    // A card that never shows its description shows none of these texts.
    m_TxtActionDescription->SetText(hidden         ? std::string()
                                    : blue.empty() ? own
                                    : own.empty()  ? blue
                                                   : blue + "\n" + own);
    Kit::Show(m_TxtActionDescription, !m_TxtActionDescription->GetText().empty());
    // A card without a flavour of its own still shows the place of one.
    const std::string flavour = m_Card ? m_Card->GetLocalizedFlavourUnsafe() : std::string();
    m_TxtFlavorText->SetText(flavour.empty() ? "..." : flavour);
    // Shown again for each card, because an earlier one may have hidden the flavour to make room
    // for its description.
    Kit::Show(m_TxtFlavorText, true);
    Kit::Show(m_ConversionPanel, false);
    ConfigureCardActionPanel();
    m_TxtCardNumber->SetText(m_Card && CardId() >= 0 ? m_Card->GetCardNumber() : "");
    // The place of the body depends on whether the badge or the card number is in use, so the
    // number has to be set before this call.
    PlaceBody(m_VictoryPointComponent->GetActiveSelf() || !m_TxtCardNumber->GetText().empty());
    // IsDescriptionCut reads the characters as they were laid out, so the boxes need a layout
    // before it is asked. Hiding the flavour changes the room again, hence the second layout in
    // that branch.
    LayoutBoxes();
    // The card's own texts come before its flavour: a description that would be cut takes the flavour's room.
    if (IsDescriptionCut()) {
        Kit::Show(m_TxtFlavorText, false);
        LayoutBoxes();
    }
    if (m_Card) m_CardInfoController->ConfigureText(*m_Card);
    SetActiveInfoPopup(false);
    SetState(m_CurrentState);
}

void BigCardPreview::HandleState(ECardState state)
{
    // A state change drops the highlights of the previous one; the page that plays the card builds them again.
    if (state != ECardState::DraftCard) {
        // DraftCard skips this block and keeps its highlights and panels as they are, but it still
        // goes through the switch below, which takes its select button away.
        DropHighlights();
        ShowActionChoicePanel(state == ECardState::ChooseCardAction);
        // The conversion control is built on the first ConfigureResourceController call. Until
        // then the state alone would open an empty panel, so the control is checked too.
        Kit::Show(m_ConversionPanel, state == ECardState::ChooseResourceToConvert && m_ResourceConversion);
    }
    bool show = false;
    switch (state) {
    case ECardState::SelectCard:
    case ECardState::BuyCard:
    case ECardState::OndrelCard:
    case ECardState::PlayCard:
    case ECardState::SelectAndPlayCardFromHandAction:
    case ECardState::PlayOndrelCard:
    case ECardState::SelectAndPlayOndrelCardAction: show = true; break;
    default: break;
    }
    // Both follow the same flag: a state not listed above hides the select button and also makes
    // the card not interactable.
    ShowSelectButton(show);
    SetInteractable(show);
    if (show && m_TxtBtnSelect) {
        // Of the seven states that show the button, these four play the card and read as use.
        // SelectCard, BuyCard and OndrelCard read as select.
        const bool play = state == ECardState::PlayCard || state == ECardState::SelectAndPlayCardFromHandAction ||
                          state == ECardState::PlayOndrelCard || state == ECardState::SelectAndPlayOndrelCardAction;
        m_TxtBtnSelect->SetText(play ? Use_LocalizedText() : Select_LocalizedText());
    }
}

}  // namespace UI::Cards

namespace UI::Cards {

bool BigCardPreview::IsDescriptionCut() const
{
    // A hidden or empty label has nothing to cut, and its last layout may belong to another text.
    if (!m_TxtActionDescription->GetGameObject()->GetActiveSelf() || m_TxtActionDescription->GetText().empty())
        return false;
    std::string laidOut;
    for (const auto& c : m_TxtActionDescription->GetLaidOutCharacters()) laidOut += c;
    const std::string mark = "\u2026";
    // Both the mark and the shorter length are needed. A text of 200 bytes laid out as 80 bytes
    // ending in the mark is cut, while one that was written with an ellipsis at its end and is
    // laid out in full is not.
    return laidOut.size() >= mark.size() && laidOut.compare(laidOut.size() - mark.size(), mark.size(), mark) == 0 &&
           laidOut.size() < m_TxtActionDescription->GetText().size();
}

void BigCardPreview::UpdateCardVisual(engine::Color color, bool isFromCompendium)
{
    CardPreview::UpdateCardVisual(color, isFromCompendium);
    // Hidden before the early return, so a card without an era, or of the basic one, does not keep
    // the icon of the card before it.
    Kit::Show(m_icon, false);
    if (!m_Card || m_Card->Era == ECardEra::None || m_Card->Era == ECardEra::Basic) return;
    const QV_GameDataSet* data = DataSet();
    const std::string authored = data ? data->IconCardEra()[m_Card->Era] : std::string();
    // The name from the data set wins only if it is registered; otherwise the era's own icon name
    // is used. If that is not registered either, the sprite becomes null and the icon stays
    // hidden.
    const std::string name = !authored.empty() && Icons::IsRegistered(authored) ? authored : Icons::Name(m_Card->Era);
    m_icon->sprite = Icons::IsRegistered(name) ? Icons::Sprite(name) : nullptr;
    Kit::Show(m_icon, m_icon->sprite != nullptr);
}

void BigCardPreview::ConfigureRequirements() { CardPreview::ConfigureRequirements(); }

void BigCardPreview::ConfigurePassiveEffectsAndActions()
{
    const QV_ProjectCardData* card = ProjectCard();
    m_ImmediateRuns.clear();
    // Cleared before the checks, so a card that does not use the box cannot leave OnInitialize
    // reading the label as blue text.
    blueCardContainerUI = nullptr;
    if (!card) return;
    const bool corporation = card->Color == ECardColor::Corporation;
    const bool hasBlue = std::any_of(card->Actions.begin(), card->Actions.end(),
                                     [](const auto& a) { return a && a->IsBluePlayerAction; });
    // A blue card: its effects and repeatable actions in the box, their texts under it.
    if (card->Color == ECardColor::Action && (!card->PassiveEffects.empty() || !card->Actions.empty())) {
        blueCardContainerUI = m_BlueCardContainer;
        blueCardContainerUI->ClearDescription();
        if (!card->PassiveEffects.empty()) blueCardContainerUI->ConfigurePassiveEffects(*card, card->PassiveEffects);
        // The last argument asks for merging: with passive effects present, their text is already
        // in the label and the action text goes under it.
        if (hasBlue) blueCardContainerUI->ConfigureActions(*card, card->Actions, !card->PassiveEffects.empty());
    } else if (corporation || !card->PassiveEffects.empty()) {
        m_CardEffectController->ConfigureEffects(card->PassiveEffects, corporation);
    }
    // What the card does when played, in runs of at most three; a choice starts a run of its own. Blue actions
    // count towards a run but are drawn in the box.
    CardActionList run;
    // Counts the actions that belong to the run, while the run itself holds only those drawn here.
    // The two differ as soon as a blue action is left out.
    std::size_t length = 0;
    std::vector<std::pair<CardActionList, std::size_t>> runs;
    // With a limit of three, actions a b c d e give the runs a b c and d e. If c is a choice, they
    // give a b and c d e. If b is blue, the first run still ends after c but draws only a and c.
    for (const auto& action : card->Actions) {
        if (!action) continue;
        // The check for a started run keeps a choice that comes first from pushing an empty run
        // ahead of itself.
        if (length > 0 &&
            (length == _maxActionDisplayedInContainer || action->ActionType == ECardAction::ActionChoice)) {
            runs.push_back({run, length});
            run.clear();
            length = 0;
        }
        ++length;
        // A corporation does not use the blue box, so its blue actions are drawn here with the
        // rest.
        if (!action->IsBluePlayerAction || corporation) run.push_back(action);
    }
    if (length > 0) runs.push_back({run, length});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Called for its effect: it makes sure that a container and a controller exist at this
        // index before the next line uses them. A run made of blue actions alone still takes its
        // index and passes on an empty list.
        ImmediateContainer(i);
        m_ImmediateControllers[i]->ConfigureActions(runs[i].first, false);
        m_ImmediateRuns.push_back(runs[i].first);
    }
}

engine::RectTransform* BigCardPreview::ImmediateContainer(std::size_t index)
{
    // Boxes are added on demand and kept, so a later card with as many runs finds them already
    // there.
    while (m_ImmediateContainers.size() <= index) {
        engine::RectTransform* content =
            AddBox("ImmediateBox" + std::to_string(m_ImmediateContainers.size()), Surface::ImmediateBox);
        engine::Transform* box = content->GetParent();
        // Puts the new box directly after that of the previous run, so the runs read in order;
        // where it was created, it could stand below the description and the flavour.
        box->SetSiblingIndex(m_ImmediateContainers.back()->GetParent()->GetSiblingIndex() + 1);
        m_ImmediateContainers.push_back(content);
        m_ImmediateControllers.push_back(nullptr);
    }
    if (!m_ImmediateControllers[index]) {
        engine::RectTransform* holder = Kit::Rect(m_ImmediateContainers[index]->GetParent(), "Actions");
        auto* controller = holder->GetGameObject()->AddComponent<CardActionController>();
        controller->m_ActionContainer = m_ImmediateContainers[index];
        controller->m_CardActionUIDataSet = Sets ? Sets->Actions : nullptr;
        m_ImmediateControllers[index] = controller;
    }
    return m_ImmediateContainers[index];
}

void BigCardPreview::ConfigureCardActionPanel()
{
    const QV_ProjectCardData* card = ProjectCard();
    if (!card) return;
    CardActionList choices;
    // Two kinds of action carry alternatives, and their entries are appended in card order; an
    // action of another kind adds nothing.
    auto collect = [&choices](const QV_CardAction* action) {
        if (auto* choice = dynamic_cast<const ActionChoiceAction*>(action))
            choices.insert(choices.end(), choice->ChoiceActions.begin(), choice->ChoiceActions.end());
        if (auto* lowest = dynamic_cast<const IncreaseLowestProductionAction*>(action))
            choices.insert(choices.end(), lowest->ChoiceActions.begin(), lowest->ChoiceActions.end());
    };
    for (const auto& action : card->Actions) {
        if (!action) continue;
        collect(action.get());
        // Looks one level into what is gained by spending. A null result is skipped, since a
        // dynamic cast of null gives null.
        if (auto* spend = dynamic_cast<const SpendToGainAction*>(action.get()))
            for (const auto& result : spend->ResultingActions)
                if (dynamic_cast<const ActionChoiceAction*>(result.get()) ||
                    dynamic_cast<const IncreaseLowestProductionAction*>(result.get()))
                    collect(result.get());
    }
    // Called even when the list is empty, so each project card starts with this first call. The
    // calls further down pass false because they add to it.
    m_CardActionChoiceController->Initialize(choices, CardId(), true);
    // Makes an alternative that is not stored on the card: a change of one resource by the given
    // value. The value may be negative, as in the pair of Science entries, 1 and -1, further down.
    auto resource = [](EResourceType type, int value) {
        auto action = std::make_shared<ModifyResourceQuantityAction>();
        action->Parameters = ResourceActionParameters(ECardTarget::Self, type, false);
        action->Parameters.Value = value;
        return action;
    };
    // Effects whose trigger offers a choice add it after the card's own.
    for (const auto& effect : card->PassiveEffects) {
        if (auto* onTag = dynamic_cast<const GainOnTagEffect*>(effect.get())) {
            CardActionList gained;
            for (const auto& action : onTag->GainedActions)
                if (auto* choice = dynamic_cast<const ActionChoiceAction*>(action.get()))
                    gained.insert(gained.end(), choice->ChoiceActions.begin(), choice->ChoiceActions.end());
            if (!gained.empty()) m_CardActionChoiceController->Initialize(gained, CardId(), false);
        } else if (dynamic_cast<const ViralEnhancersEffect*>(effect.get())) {
            // What the card's owner was last offered (the seat to play for a card shown without a player).
            const int seat = PlayerID() >= 0 ? PlayerID() : HudGame::CurrentPlayerLocalId();
            // Offer 1 gives the pair Animal and Plant, offer 2 gives Microbe and Plant, and
            // another id adds no entries.
            const int offer = ViralEnhancersPassiveEffect::GetActionChoiceID(HudGame::Board(seat), CardId());
            if (offer == 1 || offer == 2)
                m_CardActionChoiceController->Initialize(
                    CardActionList{resource(offer == 1 ? EResourceType::Animal : EResourceType::Microbe, 1),
                                   resource(EResourceType::Plant, 1)},
                    CardId(), false);
        } else if (dynamic_cast<const ZarkunConferenceEffect*>(effect.get())) {
            m_CardActionChoiceController->Initialize(
                CardActionList{resource(EResourceType::Science, 1), resource(EResourceType::Science, -1)}, CardId(),
                false);
        }
    }
    // The entries are only prepared here. The panel opens later, through the ChooseCardAction
    // state or ConfigureActionChoices.
    ShowActionChoicePanel(false);
}

void BigCardPreview::ShowActionChoicePanel(bool show)
{
    // There is no panel to switch before Build has made it, and the body is then left alone as
    // well.
    if (!m_ActionChoicePanel) return;
    Kit::Show(m_ActionChoicePanel, show);
    // The panel stands in place of the body: the boxes and texts under it would show at its rounded corners.
    Kit::Show(m_Body, !show);
    // The information button sits at the panel's edge: it goes while the choice is asked, with any open panel.
    if (show) SetActiveInfoPopup(false);
    // Has to come after the popup is closed, because closing it turns the information button on
    // again and would leave it visible beside the choice.
    Kit::Show(m_InfoBtn, !show && !IsInfoPopupShown());
}

void BigCardPreview::ConfigureActionChoices(const std::vector<PlayerAction*>& playerActions,
                                            std::function<void(int, const std::vector<ResourceInformation>&)> callback)
{
    ShowActionChoicePanel(true);
    // The entries come from ConfigureCardActionPanel, so the card must be configured before its
    // buttons are tied to the player's actions.
    m_CardActionChoiceController->ConfigureButtonsWithPlayerActions(playerActions);
    m_CardActionChoiceController->SetCallback(std::move(callback));
}

bool BigCardPreview::IsActionChoicePanelShown() const
{
    return m_ActionChoicePanel && m_ActionChoicePanel->GetActiveSelf();
}

void BigCardPreview::ConfigureResourceController(EResourceType resource, int total, std::function<void(int)> callback)
{
    // The control is built once, with the resource of the first request. Initialize passes the
    // resource and total again on each call, so a reused control follows the new request.
    if (!m_ResourceConversion)
        m_ResourceConversion = UI::ResourceConversionController::Build(m_ConversionPanel, resource, 5.f, 3.f);
    Kit::Show(m_ConversionPanel, true);
    m_ResourceConversion->Initialize(resource, total, std::move(callback));
}

bool BigCardPreview::IsResourceConversionShown() const
{
    return m_ConversionPanel && m_ConversionPanel->GetGameObject()->GetActiveSelf();
}

void BigCardPreview::ConfirmResourceConversion()
{
    // Does nothing as long as no conversion has been asked for on this view.
    if (m_ResourceConversion) m_ResourceConversion->OnConfirm();
}

void BigCardPreview::ResetInstance()
{
    // Read before the base reset, which may change the flag; the rest of the reset depends on the
    // value from before it.
    const bool wasInitialized = IsInitialized;
    CardPreview::ResetInstance();
    if (!wasInitialized) return;
    if (blueCardContainerUI) blueCardContainerUI->ClearDescription();
    blueCardContainerUI = nullptr;
    // The extra boxes and their controllers stay for the next card and only their contents go.
    // Slots that were never used are still null.
    for (CardActionController* controller : m_ImmediateControllers)
        if (controller) controller->ResetInstance();
    m_ImmediateRuns.clear();
    if (m_CardActionChoiceController) m_CardActionChoiceController->ResetInstance();
    // Also brings the body back, which stays hidden for as long as the choice panel is shown.
    ShowActionChoicePanel(false);
    Kit::Show(m_ConversionPanel, false);
    // The control outlives the reset, so its callback is dropped to keep it from holding on to, or
    // calling, what the last request captured.
    if (m_ResourceConversion) m_ResourceConversion->callback = nullptr;
}

}  // namespace UI::Cards
