#include "ui/common/cardview/BigCardPreview.h"

#include <algorithm>
#include <type_traits>

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "actions/CardPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

// Pooled views are copied from their template field by field.
static_assert(std::is_copy_assignable_v<BigCardPreview>);

const std::vector<int> BigCardPreview::m_CardIDWithoutDesc = {66, 111, 149, 192, 4030};

void BigCardPreview::Build()
{
    CardPreview::Build();
    const float k = Metrics.Scale;
    m_Body->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()->childAlignment = engine::TextAnchor::UpperCenter;
    m_TxtActionDescription = Kit::Label(m_Body, "Description", 20, CardArt::SurfaceColor(Surface::CardText));
    m_TxtActionDescription->fontStyle = engine::Text::FontStyle::Normal;
    m_TxtActionDescription->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtActionDescription->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    m_TxtActionDescription->alignment = engine::TextAnchor::UpperLeft;
    m_TxtActionDescription->bestFit = true;
    m_TxtActionDescription->bestFitMinSize = 13;
    m_TxtActionDescription->ellipsis = true;
    auto* element = m_TxtActionDescription->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->flexibleHeight = 1.f;
    element->minHeight = 20.f * k;
    element->preferredHeight = 0.f;
    m_TxtCardNumber = Kit::Label(GetTransform(), "Number", 13, CardArt::SurfaceColor(Surface::Separator));
    m_TxtCardNumber->fontStyle = engine::Text::FontStyle::Normal;
    m_TxtCardNumber->alignment = engine::TextAnchor::MiddleLeft;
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
    engine::UiFactory::Place(panel, 14.f * k, 74.f * k, 148.f * k, 236.f * k - 74.f * k - 32.f * k);
    Kit::Backdrop(panel, "Back", CardArt::SurfaceColor(Surface::CardBody), 4.f * k);
    Kit::Frame(panel, "Outline", CardArt::SurfaceColor(Surface::BoxOutline), 1.f * k);
    auto* column = Kit::Column(panel->GetGameObject(), 3.f * k);
    column->padding = {static_cast<int>(6 * k), static_cast<int>(6 * k), static_cast<int>(4 * k), static_cast<int>(4 * k)};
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
    m_CardInfoController->m_TxtCardTitle = text("Title", 20, true);
    m_CardInfoController->m_TxtCardAction = text("Action", 15, false);
    m_CardInfoController->m_TxtCardEffect = text("Effect", 15, false);
    m_CardInfoController->m_TxtCardRequirements = text("Requirements", 15, false);
    m_CardInfoController->m_TxtCardDescription = text("Description", 15, false);
    m_CardInfoController->m_txtFlavour = text("Flavour", 14, false);
    m_CardInfoController->m_txtFlavour->fontStyle = engine::Text::FontStyle::Italic;
    auto button = [&](const std::string& name, const std::string& glyph) {
        engine::Button* b = engine::UiFactory::CreateButton(GetTransform(), glyph);
        b->GetGameObject()->SetName(name);
        engine::UiFactory::Place(Kit::RectOf(b), 1.f * k, 80.f * k, 12.f * k, 14.f * k);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<engine::Text>(true)) label->fontSize = 14;
        return b;
    };
    m_InfoBtn = button("InfoButton", "i");
    m_InfoCloseBtn = button("InfoCloseButton", "\u2715");
    m_InfoBtn->OnClick().Subscribe([this] { SetActiveInfoPopup(true); });
    m_InfoCloseBtn->OnClick().Subscribe([this] { SetActiveInfoPopup(false); });
    SetActiveInfoPopup(false);
}

void CardInfoController::ConfigureText(const QV_CardData& card)
{
    auto set = [](engine::Text* text, bool shown, const std::string& value) {
        if (!text) return;
        text->SetText(shown ? value : std::string());
        Kit::Show(text, shown && !value.empty());
    };
    const auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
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
    if (show && m_CardInfoController) Kit::RebuildNow(m_CardInfoController);
}

void BigCardPreview::ToggleInfoPopup() { SetActiveInfoPopup(!IsInfoPopupShown()); }

bool BigCardPreview::IsInfoPopupShown() const { return m_CardInfoController && m_CardInfoController->GetGameObject()->GetActiveSelf(); }

void BigCardPreview::BuildHighlights(bool playable, bool canAffordCard)
{
    DropHighlights();
    const QV_ProjectCardData* card = ProjectCard();
    if (!card || PlayerID() < 1) return;
    if (playable) m_CardHighlightController = std::make_shared<CardHighlightController>(PlayerID(), *card);
    else
        m_CardHighlightController = std::make_shared<MissingRequirementHighlightController>(
            PlayerID(), *card, canAffordCard, m_Parameters ? static_cast<::PlayerAction*>(m_Parameters->PlayerAction) : nullptr);
}

void BigCardPreview::DropHighlights()
{
    if (m_CardHighlightController && m_HighlightsShown) m_CardHighlightController->DispatchHighlights(false);
    m_HighlightsShown = false;
    m_CardHighlightController.reset();
    Kit::Show(m_TopTabRequirementsMissing, false);
}

void BigCardPreview::DispatchHighlights(bool highlight)
{
    if (!m_CardHighlightController) {
        Orvo::Log::Warning(Orvo::Format("{0} is null on {1}.", "m_CardHighlightController", GetGameObject()->GetName()), Orvo::LogTags::UI);
        return;
    }
    m_CardHighlightController->DispatchHighlights(highlight);
    m_HighlightsShown = highlight;
    auto* missing = dynamic_cast<const MissingRequirementHighlightController*>(m_CardHighlightController.get());
    if (missing && missing->CardTopTabComponent()) Kit::Show(m_TopTabRequirementsMissing, highlight);
}

void BigCardPreview::OnInitialize()
{
    CardPreview::OnInitialize();
    const bool hidden = std::find(m_CardIDWithoutDesc.begin(), m_CardIDWithoutDesc.end(), CardId()) != m_CardIDWithoutDesc.end();
    // The action and effect texts of blue cards come before the description; texts a card lacks are left out.
    std::string text;
    if (m_Card && !hidden)
        for (const std::string& part : {m_Card->GetLocalizedActionUnsafe(), m_Card->GetLocalizedEffectUnsafe(),
                                        m_Card->GetLocalizedDescriptionUnsafe()})
            if (!part.empty()) text += (text.empty() ? "" : "\n") + part;
    m_TxtActionDescription->SetText(text);
    Kit::Show(m_TxtActionDescription, !m_TxtActionDescription->GetText().empty());
    m_TxtCardNumber->SetText(m_Card && CardId() >= 0 ? m_Card->GetCardNumber() : "");
    PlaceBody(m_VictoryPointComponent->GetActiveSelf() || !m_TxtCardNumber->GetText().empty());
    LayoutBoxes();
    if (m_Card) m_CardInfoController->ConfigureText(*m_Card);
    SetActiveInfoPopup(false);
    SetState(m_CurrentState);
}

void BigCardPreview::HandleState(ECardState state)
{
    // A state change drops the highlights of the previous one; the page that plays the card builds them again.
    if (state != ECardState::DraftCard) DropHighlights();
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
    ShowSelectButton(show);
    SetInteractable(show);
    if (show && m_TxtBtnSelect) {
        const bool play = state == ECardState::PlayCard || state == ECardState::SelectAndPlayCardFromHandAction ||
                          state == ECardState::PlayOndrelCard || state == ECardState::SelectAndPlayOndrelCardAction;
        m_TxtBtnSelect->SetText(play ? Use_LocalizedText() : Select_LocalizedText());
    }
}

}  // namespace UI::Cards
