/*
 * Drives one row of the card action list: the card's name, its action icons and a use button.
 * Build makes the widgets once, then Initialize binds them to a card and a player, looks up the
 * playable action and works out which resources may help to pay for it. Without such resources a
 * press submits the action at once; with them the first press opens the cost controller and the
 * second submits the chosen amounts. m_IsDecreasingCost remembers between presses which step comes
 * next. ResetInstance lets go of the bound objects, so Initialize has to run before the row is
 * used again.
 */
#include "ui/cards/CardActionElement.h"

#include <cmath>

#include "actions/BlueCardPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerActionBank.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/cards/CardActionsPopup.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/cardview/CardHighlightController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardViewKit.h"

namespace UI {

CardActionElement* CardActionElement::Build(engine::Transform* parent, int cardId)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, Orvo::Format("Action_{0}", cardId), 0.f, 0.f, 680.f, 52.f);
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredHeight = 52.f;
    layout->preferredWidth = 680.f;
    Panel(root, "Back", HudLook::Surface(), 0.f, 0.f, 680.f, 52.f, 6.f);
    auto* row = root->GetGameObject()->AddComponent<CardActionElement>();
    row->m_SelectionHighlight =
        Panel(root, "Highlight", HudLook::Accent(), 0.f, 0.f, 680.f, 52.f, 6.f)->GetGameObject();
    // Laid over the whole row, so it is a faint tint and takes no pointer events.
    row->m_SelectionHighlight->GetComponent<engine::Image>()->color.a = 0.25f;
    row->m_SelectionHighlight->GetComponent<engine::Image>()->raycastTarget = false;
    row->m_SelectionHighlight->SetActive(false);
    row->m_Name = Label(root, "Name", "", PageView::BodySize, 12.f, 0.f, 220.f, 52.f);
    engine::RectTransform* icons = Rect(root, "Icons", 236.f, 6.f, 300.f, 40.f);
    Cards::CardViewKit::Row(icons->GetGameObject(), 2.f);
    // The blue card's own icons get a container nested in the general icon row, and the controller
    // needs both.
    engine::RectTransform* blue = Rect(icons, "Blue", 0.f, 0.f, 300.f, 40.f);
    Cards::CardViewKit::Row(blue->GetGameObject(), 2.f);
    row->m_ActionController = root->GetGameObject()->AddComponent<Cards::CardActionController>();
    row->m_ActionController->m_ActionContainer = icons;
    row->m_ActionController->m_BlueCardActionContainer = blue;
    if (auto* pool = Cards::CardPool::Instance(); pool && pool->Templates())
        row->m_ActionController->m_CardActionUIDataSet = pool->Templates()->Small().Actions;
    row->m_ActiveButton =
        Button(root, "UseButton", HudGame::Localized("Board/card_action_use"), 548.f, 8.f, 120.f, 36.f);
    // Both buttons have the same place and text; SetActionButtonState shows one of them at a time.
    row->m_DisabledButton =
        Button(root, "DisabledButton", HudGame::Localized("Board/card_action_use"), 548.f, 8.f, 120.f, 36.f);
    row->m_DisabledButton->SetInteractable(false);
    row->m_DisabledIndicator = Label(root, "DisabledIndicator", HudGame::Localized("Board/card_action_unavailable"),
                                     PageView::SmallSize, 440.f, 0.f, 104.f, 52.f, engine::TextAnchor::MiddleRight)
                                   ->GetGameObject();
    // The button sits under the row's own object, so the captured pointer serves for as long as
    // the button does.
    row->m_ActiveButton->OnClick().Subscribe([row] { row->OnActionButtonTriggered(); });
    return row;
}

// The action is looked up before the button state and the convertible resources, as both depend on
// it.
void CardActionElement::Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel,
                                   CardCostDecreaseController* controller, CardActionsPopup* popup)
{
    BaseCardInfoElement::Initialize(cardId, playerId, tooltipPanel);
    DisableOverEffect();
    m_Popup = popup;
    m_PlayerBoardData = HudGame::Board(playerId);
    // The board holds the bank through a more general type, hence the cast. If the board, the bank
    // or the card's action is absent, m_BlueCardPlayerAction stays null and the row can only show
    // its disabled button.
    auto* bank =
        m_PlayerBoardData ? dynamic_cast<PlayerActionBank*>(m_PlayerBoardData->PlayerActionBank.get()) : nullptr;
    m_BlueCardPlayerAction = bank ? bank->GetBlueCardPlayerAction(cardId) : nullptr;
    if (m_BlueCardPlayerAction) m_ActionController->ConfigureBlueCardActions(m_BlueCardPlayerAction->CardActions());
    const QV_GameDataSet* data = HudGame::DataSet();
    const QV_CardData* card = data ? data->GetCardById(cardId) : nullptr;
    if (card) HudWidgets::SetText(m_Name, card->GetLocalizedName(false));
    if (QV_Game* game = HudGame::Current()) SetActionButtonState(*game, playerId);
    m_IsDecreasingCost = false;
    m_DecreaseCostController = controller;
    // The controller comes from outside and starts hidden; only a press of the row opens it.
    HudWidgets::SetActive(m_DecreaseCostController, false);
    InitializeConvertibleResources();
}

// True only if this player is the one asked to play with actions left, no game event is still
// playing, the action can be played now, the board is not being inspected and the tutorial permits
// the card. The order matters, as the null checks come before the uses.
bool CardActionElement::IsButtonEnabled(QV_Game& game, int playerId) const
{
    RequestedPlayerService* requested = game.GetRequestedPlayerToPlay();
    GameActionEventPlayer* player = game.GetGameActionEventPlayer();
    return requested && requested->PlayerID == playerId && !(player && player->IsPlaying()) && m_BlueCardPlayerAction &&
           m_BlueCardPlayerAction->CanPlayAction(true) && game.ActionContext().GetCurrentPlayerActionsLeft() > 0 &&
           !IsInspectingBoard() && TutorialCardRules::AllowsCardAction(m_CardId);
}

void CardActionElement::SetActionButtonState(QV_Game& game, int playerId)
{
    const bool enabled = IsButtonEnabled(game, playerId);
    HudWidgets::SetActive(m_ActiveButton, enabled);
    HudWidgets::SetActive(m_DisabledButton, !enabled);
    // The indicator has to be the opposite of enabled, so equal values mean that it is out of
    // step; otherwise it is not touched.
    if (m_DisabledIndicator && m_DisabledIndicator->GetActiveSelf() == enabled)
        m_DisabledIndicator->SetActive(!enabled);
}

// Changes only what is shown: a press still goes through the checks of OnActionButtonTriggered,
// and the next SetActionButtonState decides anew.
void CardActionElement::ForceActionButtonEnabled()
{
    HudWidgets::SetActive(m_ActiveButton, true);
    HudWidgets::SetActive(m_DisabledButton, false);
    if (m_DisabledIndicator) m_DisabledIndicator->SetActive(false);
}

// Starts from nothing each time, so a row bound to another card keeps no resources of the last
// one. An empty m_ResourceCost afterwards means that the action has no cost to convert, and a
// press then submits directly.
void CardActionElement::InitializeConvertibleResources()
{
    m_ConvertibleResources.clear();
    m_ResourceCost.reset();
    m_CardID = 0;
    if (!m_BlueCardPlayerAction || !m_PlayerBoardData) return;
    const QV_GameDataSet* data = HudGame::DataSet();
    if (!data) return;
    const QV_CardData* card =
        m_CardId < 1
            ? static_cast<const QV_CardData*>(data->CorporationDataSet->GetCardByType(m_PlayerBoardData->Corporation))
            : data->GetCardById(m_CardId);
    if (!card) return;
    const std::size_t children = m_BlueCardPlayerAction->ChildActions().size();
    // The playable child actions and the card's own actions are matched by position, so the loop
    // stops at the shorter list.
    for (std::size_t i = 0; i < children && i < card->Actions.size(); ++i) {
        auto* spend = dynamic_cast<const SpendToGainAction*>(card->Actions[i].get());
        if (!spend) continue;
        for (const auto& spending : spend->SpendingActions) {
            auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(spending.get());
            if (!modify) continue;
            // The resource spent, whether it is production, and the amount; a later match replaces
            // an earlier one, while alternative resources are collected from all of them.
            m_ResourceCost = QV_ResourceConfig{modify->Parameters.ResourceType, modify->Parameters.IsProduction,
                                               modify->Parameters.Value};
            if (modify->Parameters.AlternativePaymentResource != EResourceType::None)
                CardCostDecreaseController::AddConvertibleResources(m_ConvertibleResources, *m_PlayerBoardData,
                                                                    modify->Parameters.AlternativePaymentResource);
        }
    }
    if (!m_ResourceCost) return;
    const auto* passives = m_PlayerBoardData->PassiveValues.get();
    // Heat can stand in for credits only when the cost comes from the stock, not from production.
    if (passives && passives->CanPayWithHeat && m_ResourceCost->ResourceType == EResourceType::MegaCredit &&
        !m_ResourceCost->IsProduction)
        CardCostDecreaseController::AddConvertibleResources(m_ConvertibleResources, *m_PlayerBoardData,
                                                            EResourceType::Heat);
    if (passives && passives->CanTransformFloatersInHeat && m_ResourceCost->ResourceType == EResourceType::Heat &&
        !m_ResourceCost->IsProduction) {
        // The floaters lie on this corporation's card, so its id is kept and sent along with the
        // payment; it stays 0 when no floaters are involved.
        m_CardID = QV_CorporationDataSet::GetCardID(ECorporationType::VivovIdidaInc);
        CardCostDecreaseController::AddConvertibleResourcesFromCard(m_ConvertibleResources, *m_PlayerBoardData,
                                                                    EResourceType::Floater, m_CardID);
    }
    // Comes last because it works on the complete set of resources gathered above.
    if (const auto* allowed = m_BlueCardPlayerAction->ExtraResourcesAllowedToSpend())
        CardCostDecreaseController::UpdateConvertibleResources(m_ConvertibleResources, *allowed);
}

void CardActionElement::OnActionButtonTriggered()
{
    QV_Game* game = HudGame::Current();
    RequestedPlayerService* requested = game ? game->GetRequestedPlayerToPlay() : nullptr;
    // Checked again at the press, because the button's state was set earlier and
    // ForceActionButtonEnabled shows it without a check.
    if (!requested || requested->PlayerID != m_PlayerId || !m_BlueCardPlayerAction ||
        !TutorialCardRules::AllowsCardAction(m_CardId))
        return;
    if (m_Popup) m_Popup->OnRowPressed(this);
    std::map<EResourceType, int> resources;
    if (!m_ConvertibleResources.empty() && m_ResourceCost && m_DecreaseCostController) {
        // The first press turns this to true, opens the controller and returns without playing.
        // The second turns it back to false and falls through to the payment.
        m_IsDecreasingCost = !m_IsDecreasingCost;
        HudWidgets::SetActive(m_DecreaseCostController, m_IsDecreasingCost);
        if (m_IsDecreasingCost) {
            m_DecreaseCostController->Enable(true);
            m_DecreaseCostController->Initialize(Quantity(), m_ResourceCost->ResourceType, m_ConvertibleResources,
                                                 m_PlayerBoardData, 0,
                                                 [this](int discount) { OnDecreaseCostChanged(discount); });
            if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
            return;
        }
        // Read before the controller is disabled, as it holds the amounts chosen since the first
        // press.
        for (EResourceType type :
             {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat, EResourceType::Floater})
            resources[type] = m_DecreaseCostController->GetResourceAmount(type);
        m_DecreaseCostController->Enable(false);
    }
    // With nothing to convert, the map is empty.
    if (m_Popup) m_Popup->SelectedAction(m_BlueCardPlayerAction, resources, m_CardID);
}

void CardActionElement::OnDecreaseCostChanged(int discount)
{
    if (!m_ResourceCost || Quantity() <= 0) return;
    // The discount shown never exceeds the cost: 7 offered against a cost of 5 takes off 5.
    m_ActionController->TryDecreaseResourceAmount(std::min(discount, Quantity()));
}

// When another row is pressed halfway through this one's payment, the icons return to the full
// cost and the next press here counts as a first one again.
void CardActionElement::OnUIActionElementClicked(const CardActionElement* clicked)
{
    if (clicked == this || !m_IsDecreasingCost) return;
    m_IsDecreasingCost = false;
    m_ActionController->TryDecreaseResourceAmount(0);
}

// Passes the selection on to the HUD, which marks what this action would affect, or clears it when
// selected is false.
void CardActionElement::OnSelectionChanged(bool selected)
{
    if (!HudGame::Current() || !m_BlueCardPlayerAction) return;
    if (auto* view = PresenterBridge::View<Cards::ICardHighlightView>())
        view->ShowAffectedHUDElements(m_BlueCardPlayerAction->CardActions(), selected);
}

// Drops pointers to objects the row does not own. With m_BlueCardPlayerAction null, a press or a
// selection change does nothing until Initialize runs again.
void CardActionElement::ResetInstance()
{
    m_ActionController->ResetInstance();
    m_PlayerBoardData = nullptr;
    m_BlueCardPlayerAction = nullptr;
    m_DecreaseCostController = nullptr;
    m_Popup = nullptr;
}

}  // namespace UI
