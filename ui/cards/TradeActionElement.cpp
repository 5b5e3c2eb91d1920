/*
 * Builds the trade row of the card actions pop-up and keeps its use button in step with whether
 * the player may trade. Initialize looks up the player's board and trade action, then
 * SetActionButtonState shows either the live or the disabled button according to IsButtonEnabled.
 * A click checks the same conditions again, closes the pop-up and starts the trade flow. The
 * board, action and controller pointers are borrowed and dropped in ResetInstance.
 */
#include "ui/cards/TradeActionElement.h"

#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionBank.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "flow/QV_Game.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/UIManager.h"

namespace UI {

TradeActionElement* TradeActionElement::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, "Trade", 0.f, 0.f, 680.f, 52.f);
    // Tells the surrounding layout the row's size, so the list gives it the 680 by 52 its widgets
    // are placed for.
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredHeight = 52.f;
    layout->preferredWidth = 680.f;
    Panel(root, "Back", HudLook::Surface(), 0.f, 0.f, 680.f, 52.f, 6.f);
    auto* row = root->GetGameObject()->AddComponent<TradeActionElement>();
    row->m_SelectionHighlight =
        Panel(root, "Highlight", HudLook::Accent(), 0.f, 0.f, 680.f, 52.f, 6.f)->GetGameObject();
    row->m_SelectionHighlight->GetComponent<engine::Image>()->color.a = 0.25f;
    // The highlight covers the whole row and must not take clicks meant for the use button.
    row->m_SelectionHighlight->GetComponent<engine::Image>()->raycastTarget = false;
    row->m_SelectionHighlight->SetActive(false);
    Label(root, "Name", HudGame::Localized("Tooltip/Trade_title"), PageView::BodySize, 12.f, 0.f, 420.f, 52.f);
    row->m_ActiveButton =
        Button(root, "UseButton", HudGame::Localized("Board/card_action_use"), 548.f, 8.f, 120.f, 36.f);
    // Lies exactly over the active button, from x = 548 to 668. SetActionButtonState shows one of
    // the two, so the row looks the same in both states apart from the button's face.
    row->m_DisabledButton =
        Button(root, "DisabledButton", HudGame::Localized("Board/card_action_use"), 548.f, 8.f, 120.f, 36.f);
    row->m_DisabledButton->SetInteractable(false);
    row->m_DisabledIndicator = Label(root, "DisabledIndicator", HudGame::Localized("Board/card_action_unavailable"),
                                     PageView::SmallSize, 440.f, 0.f, 104.f, 52.f, engine::TextAnchor::MiddleRight)
                                   ->GetGameObject();
    row->m_ActiveButton->OnClick().Subscribe([row] { row->OnTradeTriggered(); });
    return row;
}

void TradeActionElement::Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel,
                                    CardCostDecreaseController* controller)
{
    BaseCardInfoElement::Initialize(cardId, playerId, tooltipPanel);
    m_PlayerBoardData = HudGame::Board(playerId);
    // Without a board, or with a bank of another type, the action stays null and IsButtonEnabled
    // answers false.
    auto* bank =
        m_PlayerBoardData ? dynamic_cast<PlayerActionBank*>(m_PlayerBoardData->PlayerActionBank.get()) : nullptr;
    m_TradeWithHestrelPlayerAction = bank ? bank->GetSpecificPlayerAction<TradeWithHestrelPlayerAction>() : nullptr;
    // Has to follow the action lookup, because the button state depends on
    // m_TradeWithHestrelPlayerAction.
    if (QV_Game* game = HudGame::Current()) SetActionButtonState(*game, playerId);
    m_IsDecreasingCost = false;
    m_DecreaseCostController = controller;
    HudWidgets::SetActive(m_DecreaseCostController, false);
}

bool TradeActionElement::IsButtonEnabled(QV_Game& game, int playerId) const
{
    RequestedPlayerService* requested = game.GetRequestedPlayerToPlay();
    GameActionEventPlayer* player = game.GetGameActionEventPlayer();
    // The game must be waiting for this very player, with no action events still playing, a
    // playable trade, an action left, the board not under inspection and the tutorial permitting
    // it. The null checks come first so that the later calls have an object.
    return requested && requested->PlayerID == playerId && !(player && player->IsPlaying()) &&
           m_TradeWithHestrelPlayerAction && m_TradeWithHestrelPlayerAction->CanPlayAction(true) &&
           game.ActionContext().GetCurrentPlayerActionsLeft() > 0 && !IsInspectingBoard() &&
           TutorialCardRules::AllowsCardAction(m_CardId);
}

void TradeActionElement::SetActionButtonState(QV_Game& game, int playerId)
{
    const bool enabled = IsButtonEnabled(game, playerId);
    HudWidgets::SetActive(m_ActiveButton, enabled);
    HudWidgets::SetActive(m_DisabledButton, !enabled);
    // The indicator should be the opposite of enabled, so being equal means it is out of date. For
    // example, enabled true with the indicator still active switches it off; otherwise it is left
    // alone.
    if (m_DisabledIndicator && m_DisabledIndicator->GetActiveSelf() == enabled)
        m_DisabledIndicator->SetActive(!enabled);
}

void TradeActionElement::OnTradeTriggered()
{
    QV_Game* game = HudGame::Current();
    RequestedPlayerService* requested = game ? game->GetRequestedPlayerToPlay() : nullptr;
    // Checked again at the click, since the game may have moved on after the button was last
    // updated.
    if (!requested || requested->PlayerID != m_PlayerId || !IsButtonEnabled(*game, m_PlayerId)) return;
    // Copied before the pop, because closing the pop-up can reset this row while the id is still
    // needed for the trade.
    const int player = m_PlayerId;
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::CardActionsPopup))
        pages->Pop(EPage::CardActionsPopup);
    HestrelsUtils::StartTradeBoardFlow(game->ActionContext(), player, false, nullptr, false);
}

void TradeActionElement::ResetInstance()
{
    // Only forgets the pointers; nothing is deleted here. The button state stays as it was until
    // the next Initialize.
    m_PlayerBoardData = nullptr;
    m_TradeWithHestrelPlayerAction = nullptr;
    m_DecreaseCostController = nullptr;
}

}  // namespace UI
