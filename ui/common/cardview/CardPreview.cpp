#include "ui/common/cardview/CardPreview.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "model/QV_GameData.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardRequirementController.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

void CardPreview::Build()
{
    BaseCardPreview::Build();
    BuildBoxes();
    // The compendium's mark of a card played in the running game, a band over the bottom of the body.
    const float k = Metrics.Scale;
    engine::RectTransform* band = Kit::Rect(Kit::RectOf(this), "UsedCard");
    engine::UiFactory::Place(band, 4.f * k, 236.f * k - 58.f * k, 160.f * k, 24.f * k);
    Kit::Backdrop(band, "Back", CardArt::SurfaceColor(Surface::Separator), 4.f * k);
    m_UsedCardText = Kit::Label(band, "Text", Metrics.IsSmallCard ? 10 : 18, engine::Color::White());
    m_UsedCardText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_UsedCardText->bestFit = true;
    m_UsedCardText->bestFitMinSize = 8;
    m_UsedCardText->alignment = engine::TextAnchor::MiddleCenter;
    Kit::Stretch(Kit::RectOf(m_UsedCardText), 2.f * k);
    m_UsedCard = band->GetGameObject();
    m_UsedCard->SetActive(false);
    m_CardPreviewCanvasGroup = GetGameObject()->AddComponent<engine::CanvasGroup>();
}

float CardPreview::Opacity() const { return m_CardPreviewCanvasGroup ? m_CardPreviewCanvasGroup->alpha : 1.f; }

void CardPreview::OnEnable() { UpdateRender(m_IsRendered); }

void CardPreview::UpdateRender(bool active)
{
    m_IsRendered = active;
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (game && game->GameData) {
        m_UsedCardRecord = {};
        UIManager* pages = UIManager::Instance();
        if (IsInitialized && pages && pages->IsPageInStack(EPage::Compendium)) {
            for (const auto& [playerId, owned] : game->GameData->PlayerBoardData) {
                const QV_PlayerBoardData* board = owned.get();
                if (!board) continue;
                auto it = board->m_UsedCardOrders.find(CardId());
                if (it == board->m_UsedCardOrders.end() || it->second.empty()) continue;
                m_UsedCardRecord = {true, board, it->second.front().second};
                break;
            }
        }
        ShowCardUsed();
    }
    if (m_Body) Kit::Show(m_Body, m_IsRendered);
}

void CardPreview::ShowCardUsed()
{
    // A pooled view keeps no mark of the card it showed before.
    if (!m_UsedCardRecord.Valid) {
        HideCardUsed();
        return;
    }
    m_UsedCardText->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Compendium/CardsPlay"),
                                         PlayerNames::GetPlayerNameOrCorporation(m_UsedCardRecord.PlayerBoardData),
                                         m_UsedCardRecord.GenerationUsed));
    Kit::Show(m_UsedCard, true);
}

void CardPreview::HideCardUsed() { Kit::Show(m_UsedCard, false); }

bool CardPreview::IsCardUsedShown() const { return m_UsedCard && m_UsedCard->GetActiveSelf(); }

void CardPreview::BuildBoxes()
{
    const float k = Metrics.Scale;
    auto* column = Kit::Column(m_Body->GetGameObject(), 4.f * k);
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    column->childForceExpandWidth = true;
    // Effects stand one under the other; actions and immediate effects side by side.
    m_EffectBox = AddBox("EffectBox", Surface::EffectBox, true);
    m_ActionBox = AddBox("ActionBox", Surface::ActionBox);
    m_ImmediateBox = AddBox("ImmediateBox", Surface::ImmediateBox);
    m_CardEffectController = GetGameObject()->AddComponent<CardEffectController>();
    m_CardEffectController->m_EffectContainer = m_EffectBox;
    m_CardEffectController->m_CardEffectUIDataSet = Sets ? Sets->Effects : nullptr;
    m_CardActionController = GetGameObject()->AddComponent<CardActionController>();
    m_CardActionController->m_ActionContainer = m_ImmediateBox;
    m_CardActionController->m_BlueCardActionContainer = m_ActionBox;
    m_CardActionController->m_CardActionUIDataSet = Sets ? Sets->Actions : nullptr;
}

void CardPreview::ResetInstance()
{
    ResetCardUsed();
    HideCardUsed();
    const bool wasInitialized = IsInitialized;
    BaseCardPreview::ResetInstance();
    if (!wasInitialized) return;
    m_CardEffectController->ResetInstance();
    m_CardActionController->ResetInstance();
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = 1.f;
    // A pooled view comes back unselected, with the default text on its select button.
    SetSelected(false, false);
    if (m_TxtBtnSelect) m_TxtBtnSelect->SetText(Select_LocalizedText());
}

void CardPreview::PlaceBody(bool bottomRowUsed)
{
    // Without requirements the body takes the strip's place; without a badge or number, the bottom row's.
    const float k = Metrics.Scale;
    const float top = m_RequirementComponent->GetActiveSelf() ? 104.f * k : 74.f * k;
    const float bottom = bottomRowUsed ? 32.f * k : 8.f * k;
    engine::UiFactory::Place(m_Body, 6.f * k, top, 156.f * k, 236.f * k - bottom - top);
}

void CardPreview::OnInitialize()
{
    ResetCardUsed();
    UpdateRender(m_IsRendered);
    if (m_TxtBtnSelect) m_TxtBtnSelect->SetText(LocalizationInterface::GetLocalizedText("Board/card_select"));
    PlaceBody(m_VictoryPointComponent->GetActiveSelf());
    LayoutBoxes();
}

void CardPreview::HandleState(ECardState state)
{
    const bool show = state != ECardState::ViewOnly;
    ShowSelectButton(show && !m_Selected);
    SetInteractable(show);
    // A card offered for play that its player cannot play now is dimmed (not during the set-up, whose cards are bought).
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    const bool plays = state == ECardState::PlayCard || state == ECardState::SelectAndPlayCardFromHandAction ||
                       state == ECardState::OndrelCard || state == ECardState::SelectAndPlayOndrelCardAction;
    const bool dimmed = game && game->GameFlow && game->GameFlow->CurrentPhase() != EPhase::PlayerSetup && plays && !IsCardPlayable();
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = dimmed ? m_AlphaValue : 1.f;
}

void CardPreview::ConfigurePassiveEffectsAndActions()
{
    const QV_ProjectCardData* card = ProjectCard();
    if (!card) return;
    m_CardEffectController->ConfigureEffects(card->PassiveEffects, card->IsCorporationCard());
    m_CardActionController->ConfigureActions(card->Actions, false);
}

void CardPreview::ConfigureRequirements()
{
    const QV_ProjectCardData* card = ProjectCard();
    const bool any = card && !card->Requirements.empty();
    Kit::Show(m_RequirementComponent, any);
    if (any) m_CardRequirementController->ConfigureRequirements(card->Requirements);
}

void CardPreview::SetSelected(bool selected, bool displayButtons)
{
    m_Selected = selected;
    ShowSelectButton(displayButtons && !selected);
    Kit::Show(m_BtnDeselect, displayButtons && selected);
}

void CardPreview::HandleDraftCardSelected(bool isSelected)
{
    SetSelected(isSelected, true);
    // A card kept in a draft is dimmed: it is no longer on offer.
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = isSelected ? m_AlphaValue : 1.f;
}

void CardPreview::OnSelectCard()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    if (m_Parameters && m_Parameters->OnCardSelected) m_Parameters->OnCardSelected(CardId());
}

}  // namespace UI::Cards
