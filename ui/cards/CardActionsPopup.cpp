/*
 * Lists a player's repeatable card actions as rows and sends the chosen one to that player's human
 * agent. The fixed window is made in Build, while the rows are made in InitializePage from the
 * action bank and destroyed in ResetPage. The rows share one payment panel, so a press on one is
 * announced to the card rows through OnRowPressed. In normal mode the buttons are refreshed from
 * the game at intervals; in re-use mode they are forced on and closing is refused. SelectedAction
 * ends both modes by popping the page before the agent acts.
 */
#include "ui/cards/CardActionsPopup.h"

#include "actions/BlueCardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/cards/CardActionElement.h"
#include "ui/cards/TradeActionElement.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

CardActionsPopup::CardCollectionPageParameters* CardActionsPopup::CardCollectionPageParameters::Create(int playerId,
                                                                                                       bool reuse)
{
    // The object comes from a pool, so both fields are written on each call and no value of an
    // earlier use can remain. CreateCopy goes through here too, which keeps the re-use flag in
    // copies.
    auto* p = Orvo::PoolManager::Acquire<CardCollectionPageParameters>();
    p->Value = playerId;
    p->IsFromReUseAction = reuse;
    return p;
}

CardActionsPopup* CardActionsPopup::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<CardActionsPopup>(parent, "CardActionsPopup");
    page->PageEnumValue = EPage::CardActionsPopup;
    page->m_NeedBlackOverlay = true;
    // The tray's buttons that toggle the pop-up stay above the overlay.
    page->m_AllowedElementsAboveOverlay = {EHudPageElements::GameOptionsButtons, EHudPageElements::PlayerTray};
    constexpr float W = 720.f, H = 520.f;
    engine::Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", W, H);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    page->m_WindowTransform = window->GetRectTransform();
    engine::Transform* w = window->GetTransform();
    page->m_TitleText = Label(w, "Title", HudGame::Localized("Board/card_actions"), PageView::PageTitleSize, 20.f, 10.f,
                              W - 120.f, 40.f);
    page->CardInfoQuantity =
        Label(w, "Total", "0", PageView::TitleSize, W - 150.f, 10.f, 90.f, 40.f, engine::TextAnchor::MiddleRight);
    page->m_CloseButton = Button(w, "CloseButton", "\u2715", W - 52.f, 12.f, 36.f, 36.f, 18);
    page->m_CloseButton->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    // The row area is 520 - 124 = 396 high and ends at 456, which leaves 12 units above the
    // payment panel placed at 520 - 52 = 468.
    page->CardInfoContainer = Rect(w, "Rows", 20.f, 60.f, 680.f, H - 124.f);
    auto* column = page->CardInfoContainer->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 6.f;
    // Without this a short list would be stretched over the whole height; the rows keep their own
    // height and stack from there.
    column->childForceExpandHeight = false;
    column->childControlHeight = true;
    column->childControlWidth = true;
    page->NothingAvailableText =
        Label(w, "NothingAvailable", HudGame::Localized("Board/no_card_action"), PageView::TitleSize, 20.f, 200.f,
              W - 40.f, 40.f, engine::TextAnchor::MiddleCenter)
            ->GetGameObject();
    page->DecreaseCostController = CardCostDecreaseController::Build(
        w, {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat, EResourceType::Floater}, 40.f,
        H - 52.f);
    // The panel starts disabled, and InitializePage and ResetPage turn it off again, so one
    // showing cannot leave it open for the next.
    page->DecreaseCostController->Enable(false);
    return page;
}

namespace {
// Whether the seat's bank offers a Hestrel trade among the pop-up's actions.
bool HasTradeAction(int playerLocalId)
{
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return false;
    for (PlayerAction* action : bank->GetAllActionPopupPlayerActions())
        if (dynamic_cast<TradeWithHestrelPlayerAction*>(action)) return true;
    return false;
}
}  // namespace

// Reads the player's action bank and keeps the blue card actions, skipping other kinds such as the
// trade. The result depends on m_IsReUseAction, so the mode must be set before the call. A missing
// board or a bank of another type gives an empty map.
std::map<int, int> CardActionsPopup::GetCardCollection(int playerLocalId) const
{
    std::map<int, int> collection;
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return collection;
    for (PlayerAction* offered : bank->GetAllActionPopupPlayerActions()) {
        auto* action = dynamic_cast<BlueCardPlayerAction*>(offered);
        if (!action) continue;
        const int cardId = action->CardID();
        // The map holds one entry per card, and a row is built per entry. A further action of a
        // card already entered is logged and skipped, so the count stays 1.
        if (collection.count(cardId)) {
            Orvo::Log::Error(Orvo::Format("Duplicate blue card action detected: CardID = {0}", cardId),
                             Orvo::GameLogTags::Cards);
            continue;
        }
        // Normal mode lists each blue card action. Re-use mode needs both a replayable action and
        // a card id other than 0: a replayable action of card 12 is listed, the same action under
        // id 0 is not.
        if (!m_IsReUseAction || (action->CanReplayAction() && cardId != 0)) collection[cardId] = 1;
    }
    return collection;
}

void CardActionsPopup::InitializePage()
{
    PageBase::InitializePage();
    // Two parameter types are accepted. A plain integer gives the player and normal mode, the
    // pop-up's own type adds the re-use flag, and with no parameters the current local player is
    // shown in normal mode.
    auto* parameters = dynamic_cast<IntValuePageParameters*>(Orvo::UIPageBase::Parameters());
    auto* collectionParameters = dynamic_cast<CardCollectionPageParameters*>(parameters);
    m_IsReUseAction = collectionParameters && collectionParameters->IsFromReUseAction;
    m_PlayerId = parameters ? parameters->Value : HudGame::CurrentPlayerLocalId();
    HudWidgets::SetActive(DecreaseCostController, false);
    int total = 0;
    // The trade row is built before the card rows so that it stands first in the column. It is
    // kept out of m_CardInfoElements and out of the total: a trade and two card actions give three
    // rows and a total of 2.
    if (HasTradeAction(m_PlayerId)) {
        m_TradeRow = TradeActionElement::Build(CardInfoContainer);
        m_TradeRow->Initialize(0, m_PlayerId, nullptr, DecreaseCostController);
    }
    for (const auto& [cardId, count] : GetCardCollection(m_PlayerId)) {
        CardActionElement* row = CardActionElement::Build(CardInfoContainer, cardId);
        row->Initialize(cardId, m_PlayerId, nullptr, DecreaseCostController, this);
        m_CardInfoElements.push_back(row);
        total += count;
    }
    NothingAvailableText->SetActive(m_CardInfoElements.empty() && !m_TradeRow);
    HudWidgets::SetText(CardInfoQuantity, std::to_string(total));
    HudWidgets::SetActive(m_CloseButton, !m_IsReUseAction);
    // Re-use mode skips the periodic refresh, so the buttons of the card rows are enabled here
    // once.
    if (m_IsReUseAction) ForceActivateButton();
    if (!m_OverlayToken) m_OverlayToken = HudBlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
}

void CardActionsPopup::Update()
{
    // In normal mode the button states are renewed on every tenth update. The re-use test comes
    // first and returns before the counter moves, because a refresh would replace the forced
    // button states with the ordinary ones.
    PageBase::Update();
    // The rows follow the seat's actions left and the game's state while the pop-up shows.
    if (m_IsReUseAction || ++m_RefreshFrames < 10) return;
    m_RefreshFrames = 0;
    EnableActions();
}

void CardActionsPopup::EnableActions()
{
    QV_Game* game = HudGame::Current();
    // Button states are recomputed only while the shown player is the game's current local player.
    // Otherwise the rows keep the state they had.
    if (!game || game->GetCurrentPlayerLocalId() != m_PlayerId) return;
    for (CardActionElement* row : m_CardInfoElements) row->SetActionButtonState(*game, m_PlayerId);
    if (m_TradeRow) m_TradeRow->SetActionButtonState(*game, m_PlayerId);
}

void CardActionsPopup::ForceActivateButton()
{
    for (CardActionElement* row : m_CardInfoElements) row->ForceActionButtonEnabled();
}

void CardActionsPopup::OnRowPressed(const CardActionElement* row)
{
    // The pressed row is told as well and receives itself as the argument, so a row has to compare
    // the pointer before it leaves its payment mode.
    for (CardActionElement* other : m_CardInfoElements) other->OnUIActionElementClicked(row);
}

void CardActionsPopup::SelectedAction(PlayerAction* blueCardAction,
                                      const std::map<EResourceType, int>& resourcesToConvert, int cardToPickFrom)
{
    // The agent and the mode are read before the page is popped, because ResetPage sets
    // m_IsReUseAction back to false and the last line still needs the mode.
    QV_HumanAgent* agent = HudGame::HumanAgent(m_PlayerId);
    const bool reuse = m_IsReUseAction;
    // The event is marked as a re-use and set on the action again before the agent receives it, so
    // the flag is in place when handling starts. An action without an event skips this step.
    if (reuse && blueCardAction && blueCardAction->GetActionEvent()) {
        blueCardAction->GetActionEvent()->IsReuse = true;
        blueCardAction->RecursiveForceSetActionEvent(blueCardAction->GetActionEvent());
    }
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::CardActionsPopup))
        pages->Pop(EPage::CardActionsPopup);
    // The agent runs after the pop, so a page opened by the action is pushed once this one has
    // left the stack. The last argument is true for an ordinary use and false for a re-use.
    if (agent) agent->HandlePlayBlueCardAction(blueCardAction, resourcesToConvert, cardToPickFrom, !reuse);
}

void CardActionsPopup::OnCloseButtonClick()
{
    // The close button, the black overlay and the back button all end here, so this one test keeps
    // the pop-up open in re-use mode until an action is chosen.
    if (m_IsReUseAction) return;
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::CardActionsPopup))
        pages->Pop(EPage::CardActionsPopup);
}

bool CardActionsPopup::OnBackButtonClick()
{
    // True is returned even when re-use mode refused to close.
    OnCloseButtonClick();
    return true;
}

void CardActionsPopup::OnDestroy()
{
    // A page torn down with its game while it shows was never reset: the overlay must not call it afterwards.
    if (m_OverlayToken) HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    PageBase::OnDestroy();
}

void CardActionsPopup::ResetPage()
{
    // The overlay is unsubscribed first, so a click on it can no longer reach the page while its
    // rows are taken down. The zero token lets the next InitializePage subscribe again.
    if (m_OverlayToken) HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    PageBase::ResetPage();
    if (m_TradeRow) {
        m_TradeRow->ResetInstance();
        engine::Object::Destroy(m_TradeRow->GetGameObject());
        m_TradeRow = nullptr;
    }
    for (auto it = m_CardInfoElements.rbegin(); it != m_CardInfoElements.rend(); ++it) {
        (*it)->ResetInstance();
        engine::Object::Destroy((*it)->GetGameObject());
    }
    m_CardInfoElements.clear();
    // The payment panel belongs to the page and outlives the rows, so it is only disabled, after
    // the rows that used it have been reset.
    DecreaseCostController->Enable(false);
    m_IsReUseAction = false;
}

}  // namespace UI
