#include "ui/common/cardview/BigCardPreview.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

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
    SetState(m_CurrentState);
}

void BigCardPreview::HandleState(ECardState state)
{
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
