/*
 * Builds one row of an action panel and runs its use button, cost texts and hover state.
 * InitializeElement supplies the shared heat control and tooltip, and UpdateElement works out
 * again whether the row can be used. While m_IsDecreasingCost is set, the affordable amount and
 * the shown cost come from the heat control, otherwise from GetCost. A press either opens that
 * mode or sends the selection to the seat. Losing availability, or a press on another row, ends
 * the mode.
 */
#include "ui/hud/ActionElementBase.h"

#include "actions/GameActionEventPlayer.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/QV_PassiveValues.h"
#include "model/RequestedPlayerService.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/hud/TooltipPanel.h"

namespace UI {

void ActionElementBase::BuildRow(const std::string& useKey)
{
    using namespace HudWidgets;
    engine::Transform* root = GetTransform();
    BackgroundBarColor = HudLook::SurfaceLight();
    BackgroundBarColorShowingTooltip = engine::Color::FromBytes(64, 76, 102);
    UseTextColor = engine::Color::White();
    UseTextColorDisabled = HudLook::MutedText();
    // The image is looked up on the row's own object, so it has to be there before BuildRow runs;
    // without one, SetSelected skips the recolouring.
    BackgroundBar = GetGameObject()->GetComponent<engine::Image>();
    SelectionHighlight =
        Panel(root, "SelectionHighlight", HudLook::Accent(), 0.f, 0.f, 4.f, 40.f, 2.f)->GetGameObject();
    SelectionHighlight->SetActive(false);
    NameText = Label(root, "Name", "", 15, 14.f, 0.f, 250.f, 40.f);
    engine::Image* coin =
        Panel(root, "Cost", HudLook::ResourceColor(EResourceType::MegaCredit), 270.f, 5.f, 44.f, 30.f, 15.f);
    CostText = Label(coin->GetTransform(), "CostText", "", 15, 0.f, 0.f, 44.f, 30.f, engine::TextAnchor::MiddleCenter);
    CostText->fontStyle = engine::Text::FontStyle::Bold;
    CostText->color = HudLook::Surface();
    BaseCostText = Label(root, "BaseCost", "", 12, 318.f, 0.f, 40.f, 40.f);
    BaseCostText->color = HudLook::MutedText();
    // Kept so the normal caption can be put back after heat payment has changed it to the confirm
    // text.
    m_UseKey = useKey;
    UseButton = Button(root, "UseButton", HudGame::Localized(useKey), 362.f, 5.f, 110.f, 30.f, 14);
    UseText = ButtonLabel(UseButton);
    UseButton->OnClick().Subscribe([this] { OnUseButtonPressed(); });
    // Takes the same 110-wide place as the use button, because UpdateButton shows exactly one of
    // the two.
    UnavailableButton = Label(root, "Unavailable", HudGame::Localized("Board/action_unavailable"), 13, 362.f, 0.f,
                              110.f, 40.f, engine::TextAnchor::MiddleCenter)
                            ->GetGameObject();
}

void ActionElementBase::InitializeElement(CardCostDecreaseController* controller, TooltipPanel* tooltip)
{
    m_DecreaseCostController = controller;
    m_TooltipPanel = tooltip;
}

// In heat payment the tooltip stays hidden on hover, though its contents are still set for this
// row.
void ActionElementBase::SetSelected(bool selected)
{
    m_IsSelected = selected;
    if (SelectionHighlight) SelectionHighlight->SetActive(selected);
    if (m_TooltipPanel) {
        m_TooltipPanel->ShowPanel(selected && !m_IsDecreasingCost);
        if (selected) m_TooltipPanel->SetTooltipInfo(GetActionType(), GetElementType());
    }
    if (BackgroundBar) BackgroundBar->color = selected ? BackgroundBarColorShowingTooltip : BackgroundBarColor;
    OnSelectionChanged(selected);
}

// The button goes first because it can end heat payment: the flag is then already clear and the
// normal cost is written in the same pass. While the mode lasts, OnHeatAmountChanged writes the
// cost instead.
void ActionElementBase::UpdateElement()
{
    UpdateButton();
    if (!m_IsDecreasingCost) UpdateCostTexts(GetCost(), GetBaseCost());
}

void ActionElementBase::UpdateButton()
{
    const bool enabled = IsEnabled();
    UseButton->GetGameObject()->SetActive(enabled);
    if (UnavailableButton) UnavailableButton->SetActive(!enabled);
    if (UseText) UseText->color = enabled ? UseTextColor : UseTextColorDisabled;
    if (!enabled && m_IsDecreasingCost) LeaveHeatPayment();
    // m_IsSelected stays set, so this repeats at each refresh of a disabled, hovered row;
    // overrides must accept repeated false calls.
    if (!enabled && m_IsSelected) OnSelectionChanged(false);
}

// A base cost of -1 means none, and one equal to the cost is left blank: cost 20 with base 25 also
// shows 25, cost 25 with base 25 shows only the cost.
void ActionElementBase::UpdateCostTexts(int cost, int baseCost)
{
    HudWidgets::SetText(CostText, std::to_string(cost));
    HudWidgets::SetText(BaseCostText, baseCost != -1 && baseCost != cost ? std::to_string(baseCost) : "");
}

// The subclass rule is asked last, so IsEnabledSpecific can count on a running game in its action
// phase, a seat that is not an opponent, and that seat's board.
bool ActionElementBase::IsEnabled() const
{
    QV_Game* game = HudGame::Current();
    if (!game) return false;
    // The seat the game waits for, not merely the one whose turn it is.
    RequestedPlayerService* requested = game->GetRequestedPlayerToPlay();
    // A missing request, or a PlayerID of 0 or less, falls back to the current player's seat.
    QV_Player* seat =
        HudGame::Seat(requested && requested->PlayerID > 0 ? requested->PlayerID : HudGame::CurrentPlayerLocalId());
    if (!seat || seat->IsOpponent() || seat->NbActionsLeft() < 1) return false;
    if (GameActionEventPlayer* player = game->GetGameActionEventPlayer(); player && player->IsPlaying()) return false;
    if (HudGame::Phase() != EPhase::Action) return false;
    if (HUDPage* hud = HUDPage::Current(); hud && hud->IsCheckGameStateActive()) return false;
    QV_PlayerBoardData* board = HudGame::Board(seat->LocalID());
    if (!board) return false;
    // In heat payment the money is compared with the control's current cost: 20 MegaCredits pass
    // against 18 and fail against 21.
    if (m_IsDecreasingCost && m_DecreaseCostController) {
        QV_PlayerProductionResourceData* money = board->ResourceBank ? board->ResourceBank->MegaCredits() : nullptr;
        if (!money || money->Quantity() < m_DecreaseCostController->CurrentCost()) return false;
    } else if (!board->CanPayCost(GetCost(), EResourceType::MegaCredit, nullptr)) {
        return false;
    }
    return IsEnabledSpecific();
}

void ActionElementBase::OnUseButtonPressed()
{
    const int current = HudGame::CurrentPlayerLocalId();
    QV_PlayerBoardData* board = HudGame::Board(current);
    QV_Player* seat = HudGame::Seat(current);
    if (!board || !seat) return;
    const int cost = GetCost();
    QV_PlayerProductionResourceData* heat = board->ResourceBank ? board->ResourceBank->Heat() : nullptr;
    const bool canPayWithHeat =
        board->PassiveValues && board->PassiveValues->CanPayWithHeat && heat && heat->Quantity() > 0;
    // With a cost above 0 and usable heat, each press flips the mode: false to true opens the
    // control, true to false goes on to the selection. A free action, or a seat without heat to
    // spend, is sent on the first press.
    if (cost > 0 && canPayWithHeat && m_DecreaseCostController) m_IsDecreasingCost = !m_IsDecreasingCost;
    else m_IsDecreasingCost = false;
    if (!m_IsDecreasingCost) {
        // Read before the control is switched off below; a closed control counts as 0 heat.
        const int heatChosen = m_DecreaseCostController && m_DecreaseCostController->IsControllerEnabled()
                                   ? m_DecreaseCostController->GetResourceAmount(EResourceType::Heat)
                                   : 0;
        if (m_DecreaseCostController) m_DecreaseCostController->Enable(false);
        HudWidgets::SetText(UseText, HudGame::Localized(m_UseKey));
        ActionSelection selection;
        // The order matters to the receiver: element type first, heat second, so {4, 3} is element
        // 4 with 3 heat.
        selection.Ints = {GetElementType(), heatChosen};
        seat->HandleSelectActionSelection(GetActionType(), selection);
        return;
    }
    // The mode can only be on here when the tests above found both the control and the heat, so
    // neither pointer is checked again.
    m_DecreaseCostController->Enable(true);
    m_DecreaseCostController->Initialize(cost, EResourceType::MegaCredit, {{EResourceType::Heat, heat->Quantity()}},
                                         board, 0, [this](int discount) { OnHeatAmountChanged(discount); });
    if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
    HudWidgets::SetText(UseText, HudGame::Localized("Board/action_confirm"));
}

// The discount itself is ignored, since the control already holds the resulting cost. Passing that
// cost twice keeps the base cost blank.
void ActionElementBase::OnHeatAmountChanged(int)
{
    UpdateButton();
    if (m_DecreaseCostController)
        UpdateCostTexts(m_DecreaseCostController->CurrentCost(), m_DecreaseCostController->CurrentCost());
}

// The pressed row is skipped because its own handler decides its mode; the others go back to their
// normal caption and cost.
void ActionElementBase::OnUIActionElementClicked(ActionElementBase& clicked)
{
    if (&clicked == this) return;
    LeaveHeatPayment();
    UpdateElement();
}

// Does nothing outside the mode, so a row that is not paying never closes the control for another
// row. The cost texts stay as they are until the next UpdateElement.
void ActionElementBase::LeaveHeatPayment()
{
    if (!m_IsDecreasingCost) return;
    m_IsDecreasingCost = false;
    if (m_DecreaseCostController) m_DecreaseCostController->Enable(false);
    HudWidgets::SetText(UseText, HudGame::Localized(m_UseKey));
}

}  // namespace UI
