/*
 * Turns the requests of a human seat's agent into pop-ups, pages, board highlights and HUD
 * changes, and hands the answers back through callbacks or the agent's own select methods. Views
 * are looked up through PresenterBridge at the moment of each request and the presenter keeps no
 * pointer to them, so a view may come or go between two calls. Requests that need an answer try
 * the card pages first and return once those take over; otherwise the agent's AI or a fixed choice
 * answers. Purely visual requests do nothing when their view is missing.
 */
#include "ui/hud/HumanAgentHudPresenter.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "flow/QV_Player.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HumanAgentPages.h"
#include "ui/common/PlayerTabsResourcePanels.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"

namespace UI {
namespace {
// Null is a normal result: the caller must then answer the request itself. Methods that only query
// or close pages ask the bridge directly, so that they leave no log entry about a missing view.
IHumanAgentCardPages* CardPages()
{
    IHumanAgentCardPages* pages = PresenterBridge::View<IHumanAgentCardPages>();
    if (!pages) PresenterBridge::LogMissingOnce("IHumanAgentCardPages", "the seat's own AI decides its card pages");
    return pages;
}

IHumanAgentBoardInput* BoardInput()
{
    IHumanAgentBoardInput* board = PresenterBridge::View<IHumanAgentBoardInput>();
    if (!board) PresenterBridge::LogMissingOnce("IHumanAgentBoardInput", "the board takes no taps");
    return board;
}

// The pointer leads into the application's live configuration, so it is fetched anew for each
// question instead of being stored. Null while there is no application or no configuration; each
// caller picks its own default for that case.
const Fennick::SaveModule::ApplicationSettings* Settings()
{
    auto* app = ApplicationManager::Instance();
    return app && app->Configuration() ? &app->Configuration()->Settings : nullptr;
}

// The human agent of the seat that decides now.
QV_HumanAgent* CurrentAgent() { return HudGame::HumanAgent(HudGame::CurrentPlayerLocalId()); }

}  // namespace

// Without settings the answer is false, so the confirmations stay on.
bool HumanAgentHudPresenter::DoDisableConfirmDialogs() const
{
    const auto* settings = Settings();
    return settings && settings->DoDisableConfirmDialogs;
}

bool HumanAgentHudPresenter::DoAutomaticallyEndTurn() const
{
    const auto* settings = Settings();
    return settings && settings->DoAutomaticallyEndTurn;
}

// The hook is tested before it is called because it may be unset; an unset hook means that the
// tutorial skips nothing.
bool HumanAgentHudPresenter::TutorialSkipsActionConfirmation() const
{
    return QV_GenericPopup::TutorialSkipsConfirmation && QV_GenericPopup::TutorialSkipsConfirmation();
}

// Missing settings count as done, the opposite default to the switches above: without a
// configuration the offer could not be remembered.
bool HumanAgentHudPresenter::IsOndrelTutorialDone() const
{
    const auto* settings = Settings();
    return !settings || settings->OndrelDone;
}

// All three parts are checked before anything is shown. With no view registered the flag stays
// false and nothing is saved, so the introduction can still be offered later. Once the view has
// been asked, the flag is set and saved at once, whatever the player answers.
void HumanAgentHudPresenter::AskForTutorialOndrel()
{
    auto* view = PresenterBridge::View<IOndrelTutorialView>();
    ApplicationManager* app = ApplicationManager::Instance();
    if (!view || !app || !app->Configuration()) return;
    view->AskForTutorialOndrel();
    app->Configuration()->Settings.OndrelDone = true;
    app->SaveGameConfiguration();
}

// The caller learns only that the pop-up ended, so the same callback serves all the ways out: OK,
// Yes and Close. MessageIsText marks the message as finished text, while the title is still passed
// as a key.
void HumanAgentHudPresenter::ShowPopup(const std::string& titleKey, const std::string& text, EPopupIcon,
                                       std::function<void()> closed)
{
    GenericPopupInfo info;
    info.MessageIsText = true;
    info.OkButtonCallback = closed;
    info.YesButtonCallback = closed;
    info.CloseButtonCallback = closed;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, titleKey, text, info);
}

// Closing the pop-up counts as No, so the caller gets an answer either way. The no callback is
// copied because two buttons need it; yes has one user and can be moved.
void HumanAgentHudPresenter::ShowYesNo(const std::string& titleKey, const std::string& text, EPopupIcon,
                                       std::function<void()> yes, std::function<void()> no)
{
    GenericPopupInfo info;
    info.MessageIsText = true;
    info.YesButtonCallback = std::move(yes);
    info.NoButtonCallback = no;
    info.CloseButtonCallback = no;
    GenericPopup::Show(EGenericPopupPreset::YesNo, titleKey, text, info);
}

// The action popup is looked up in the UI manager's stack and never asked of the card pages. For
// the other pages the card pages' answer is final when they are registered; the stack is consulted
// only without them.
bool HumanAgentHudPresenter::IsPageOpen(EHumanAgentPage page) const
{
    if (page != EHumanAgentPage::ActionPopup)
        if (IHumanAgentCardPages* pages = PresenterBridge::View<IHumanAgentCardPages>()) return pages->IsPageOpen(page);
    UIManager* manager = UIManager::Instance();
    return manager && manager->IsPageInStack(PageOf(page));
}

// Follows the same split as IsPageOpen, so a page is closed by the side that reports it open. The
// stack is checked first, and a page that is not in it is left alone.
void HumanAgentHudPresenter::PopPage(EHumanAgentPage page)
{
    if (page != EHumanAgentPage::ActionPopup) {
        if (IHumanAgentCardPages* pages = PresenterBridge::View<IHumanAgentCardPages>()) {
            pages->PopPage(page);
            return;
        }
    }
    if (UIManager* manager = UIManager::Instance(); manager && manager->IsPageInStack(PageOf(page)))
        manager->Pop(PageOf(page));
}

// Without the card pages the AI of the current seat chooses from a copy of the offer; without an
// AI the first corporation is taken. An empty offer then gives no answer.
void HumanAgentHudPresenter::PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                                      std::function<void(ECorporationType)> selected)
{
    if (IHumanAgentCardPages* pages = CardPages()) {
        pages->PushCorporationSelection(offered, std::move(selected));
        return;
    }
    QV_HumanAgent* agent = CurrentAgent();
    std::vector<ECorporationType> choices = offered;
    if (agent && agent->AIAgent()) agent->AIAgent()->SelectCorporation(choices, std::move(selected));
    else if (selected && !choices.empty()) selected(choices.front());
}

void HumanAgentHudPresenter::PushCardSelectionPage(const CardSelectionPageParameters& parameters)
{
    if (IHumanAgentCardPages* pages = CardPages()) {
        pages->PushCardSelectionPage(parameters);
        return;
    }
    QV_HumanAgent* agent = parameters.Agent;
    if (!agent) return;
    // Stands in for the page: the chosen cards go to the agent first and the callback runs
    // afterwards, so that whoever is called back finds the selection complete. The callback is
    // copied into the lambda because the AI may answer after the parameters are gone.
    auto answer = [agent, done = parameters.OnCardsSelectedCallback](const std::vector<int>& cards) {
        for (int card : cards) agent->AddSelectedCard(card);
        if (done) done();
    };
    switch (parameters.State) {
    case ECardSelectionState::BuyCards:
        if (agent->AIAgent()) agent->AIAgent()->SelectCardsToKeep(parameters.AvailableCards, answer);
        else answer({});
        break;
    case ECardSelectionState::OndrelCards:
        if (agent->AIAgent()) agent->AIAgent()->SelectOndrelCardsToKeep(parameters.AvailableCards, answer);
        else answer({});
        break;
    case ECardSelectionState::DraftSelection: {
        // The first cards offered, as many as the draft takes.
        const std::size_t count = std::min<std::size_t>(parameters.AvailableCards.size(),
                                                        static_cast<std::size_t>(std::max(agent->NumCardsToSelect, 1)));
        answer(std::vector<int>(parameters.AvailableCards.begin(),
                                parameters.AvailableCards.begin() + static_cast<std::ptrdiff_t>(count)));
        break;
    }
    }
}

// Uses the agent of the given seat, not of the deciding one. Without the page, the AI's action
// goes to the agent's select callback, the same route a chosen action takes in the sell-patent
// fallback.
void HumanAgentHudPresenter::PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards)
{
    if (IHumanAgentCardPages* pages = CardPages()) {
        pages->PushViewOndrelCardsPage(playerLocalId, cards);
        return;
    }
    QV_HumanAgent* agent = HudGame::HumanAgent(playerLocalId);
    if (agent && agent->AIAgent())
        agent->AIAgent()->SelectOndrelAction(
            [agent](PlayerAction* action) { agent->InvokeSelectActionCallback(action); });
}

void HumanAgentHudPresenter::PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                                       const std::vector<int>& cards)
{
    if (IHumanAgentCardPages* pages = CardPages())
        pages->PushExpandPlayerCardsPage(playerLocalId, cardId, state, cards);
}

void HumanAgentHudPresenter::PushSellPatentPage(const SellPatentPageParameters& parameters)
{
    if (IHumanAgentCardPages* pages = CardPages()) {
        pages->PushSellPatentPage(parameters);
        return;
    }
    // Without the page the first card of the hand is sold.
    QV_HumanAgent* agent = CurrentAgent();
    QV_PlayerBoardData* board = HudGame::Board(HudGame::CurrentPlayerLocalId());
    if (!agent || !board) return;
    // Earlier selections are dropped first, so that the sale holds this one card alone. A CardId
    // above 0 names the card to sell; otherwise the front of the hand is used.
    agent->ClearSelectedCards();
    if (parameters.CardId > 0) agent->AddSelectedCard(parameters.CardId);
    else if (!board->HandCards.empty()) agent->AddSelectedCard(board->HandCards.front());
    agent->InvokeSelectActionCallbackForSellPatentAction();
}

void HumanAgentHudPresenter::PushCardActionsPopup(int playerLocalId)
{
    if (IHumanAgentCardPages* pages = CardPages()) pages->PushCardActionsPopup(playerLocalId);
}

// The list of shown elements must be taken before the hiding, as it is what the answer restores.
// The HUD page is looked up again when the answer comes, since the one found here may be gone by
// then. Elements are restored before the answer is passed on, so that changes made by the answer's
// handler are not overwritten. Without pages or an AI, the temperature is chosen at once.
void HumanAgentHudPresenter::PushGlobalParameterSelection(std::function<void(int)> answer)
{
    HUDPage* hud = HUDPage::Current();
    // What the choice hides comes back once it is answered: in the last generation no later phase shows the tray
    // and the tabs again before the final conversion.
    const std::vector<EHudPageElements> shown = hud ? hud->ShownHudElements() : std::vector<EHudPageElements>{};
    if (hud) hud->HideAllHUDElementsBut({EHudPageElements::GlobalParameters, EHudPageElements::Callouts});
    auto selected = [answer = std::move(answer), shown](int parameter) {
        if (HUDPage* page = HUDPage::Current()) page->ShowHudElements(shown);
        if (answer) answer(parameter);
    };
    if (IHumanAgentCardPages* pages = CardPages()) {
        pages->PushGlobalParameterSelection(std::move(selected));
        return;
    }
    QV_HumanAgent* agent = CurrentAgent();
    if (agent && agent->AIAgent()) agent->AIAgent()->SelectSolarPhaseGlobalParameter(std::move(selected));
    else selected(static_cast<int>(EGlobalParameter::TemperatureLevel));
}

void HumanAgentHudPresenter::HideResourcePanel()
{
    if (IHumanAgentCardPages* pages = PresenterBridge::View<IHumanAgentCardPages>()) pages->HideResourcePanel();
    PlayerTabsResourcePanels::Hide();
}

void HumanAgentHudPresenter::RemoveAllHighlights()
{
    if (IHumanAgentBoardInput* board = BoardInput()) board->RemoveAllHighlights();
}

void HumanAgentHudPresenter::HighlightTiles(const std::vector<int>& tileIds)
{
    if (IHumanAgentBoardInput* board = BoardInput()) board->HighlightTiles(tileIds);
}

void HumanAgentHudPresenter::ShowTileBonusPreview(int tileId)
{
    if (IHumanAgentBoardInput* board = BoardInput()) board->ShowTileBonusPreview(tileId);
}

void HumanAgentHudPresenter::SetBoardTouchListener(std::function<void(int tileId)> listener)
{
    if (IHumanAgentBoardInput* board = BoardInput()) board->SetBoardTouchListener(std::move(listener));
}

void HumanAgentHudPresenter::ShowStickyCallout(const std::string& text)
{
    if (HUDPage* hud = HUDPage::Current()) hud->Callout()->Show(text, false, -1.f, EPlayerColor::None, nullptr, "");
}

void HumanAgentHudPresenter::HideCallout()
{
    if (HUDPage* hud = HUDPage::Current()) hud->Callout()->Hide();
}

void HumanAgentHudPresenter::SetEndTurnPanelText(const std::string& text)
{
    if (HUDPage* hud = HUDPage::Current(); hud && hud->CurrentPlayerTab())
        hud->CurrentPlayerTab()->EndTurnPanel()->SetText(text);
}

void HumanAgentHudPresenter::ShowEndTurnButton(bool shown)
{
    HUDPage* hud = HUDPage::Current();
    if (!hud || !hud->CurrentPlayerTab()) return;
    if (shown) hud->CurrentPlayerTab()->EndTurnPanel()->ShowEndTurnButton();
    else hud->CurrentPlayerTab()->EndTurnPanel()->HideEndTurnButton();
}

void HumanAgentHudPresenter::RefreshPlayerTab(int playerLocalId)
{
    if (HUDPage* hud = HUDPage::Current(); hud && hud->PlayerTabs()) hud->PlayerTabs()->UpdatePlayer(playerLocalId);
}

}  // namespace UI
