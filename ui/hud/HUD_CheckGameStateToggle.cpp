/*
 * Decides when the board-inspection button shows, which page it serves and what a click does.
 * Initialize subscribes to page pushes and pops and to the running game's placement requests, and
 * those handlers show, hide, enable or disable the button. A click runs OnCheckGameStatePressed,
 * which parks the served page in the UIManager history and opens up the HUD, or reverses both.
 * LateUpdate keeps the button's drawing order and place in step with the page on top. The vetoes
 * act inside the two setters, so shown and clickable state should change through those.
 */
#include "ui/hud/HUD_CheckGameStateToggle.h"

#include <algorithm>
#include <utility>

#include "actions/ActionEvents.h"
#include "actions/PlaceTilePlayerAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_CheckGameStateToggle* HUD_CheckGameStateToggle::Build(engine::Transform* parent, HUDPage* page)
{
    engine::Button* button = HudWidgets::Button(parent, "CheckGameStateToggle", "", kX, kY, kWidth, kHeight, 14);
    // Its own drawing pass: over a page it serves, it stands whole above that page's window.
    auto* layer = button->GetGameObject()->AddComponent<engine::Canvas>();
    // Lets the sortingOrder that LateUpdate writes apply to this nested canvas instead of the
    // parent's order.
    layer->overrideSorting = true;
    button->GetGameObject()->AddComponent<engine::GraphicRaycaster>();
    auto* toggle = button->GetGameObject()->AddComponent<HUD_CheckGameStateToggle>();
    toggle->m_Page = page;
    toggle->checkGameStateToggle = button;
    toggle->checkGameStateText = HudWidgets::ButtonLabel(button);
    // The click asks for the opposite of the current mode; m_IsOn itself changes inside the
    // handler.
    button->OnClick().Subscribe([toggle] { toggle->OnCheckGameStatePressed(!toggle->m_IsOn); });
    return toggle;
}

// Recomputed each frame, so a change of top page or of its sorting order is followed without an
// event. With the HUD at order 10 and a served kind of page on top at 30, the toggle gets 31 and
// moves to kOverPageY; with any other page on top it falls back to 10 and kY.
void HUD_CheckGameStateToggle::LateUpdate()
{
    auto* layer = GetGameObject()->GetComponent<engine::Canvas>();
    auto* hud = m_Page ? m_Page->GetComponent<engine::Canvas>() : nullptr;
    if (!layer) return;
    // With the HUD, or just above the page it serves while that page is on top: then it moves to the foot of the
    // player column, below the page windows, and keeps its own full look over the page's dimming. A page over that
    // one (a question) covers the toggle as it covers the rest.
    int order = hud ? hud->sortingOrder : 0;
    bool overPage = false;
    UIManager* pages = UIManager::Instance();
    if (pages && !pages->GetStack().empty()) {
        const EPage top = pages->GetLastPageInStack();
        Orvo::UIPageBase* page = Contains(toggleShownPages, top) ? pages->GetPage(top) : nullptr;
        if (auto* canvas = page ? page->GetComponent<engine::Canvas>() : nullptr) {
            order = std::max(order, canvas->sortingOrder + 1);
            overPage = true;
        }
    }
    layer->sortingOrder = order;
    HudWidgets::GroupOf(GetGameObject())->ignoreParentGroups = overPage;
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(GetTransform()), kX, overPage ? kOverPageY : kY,
                             kWidth, kHeight);
}

bool HUD_CheckGameStateToggle::Contains(const std::vector<EPage>& pages, EPage page) const
{
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

void HUD_CheckGameStateToggle::Initialize()
{
    // Drops earlier subscriptions first: a second Initialize would otherwise overwrite the tokens
    // and leave the old handlers attached with no way to remove them.
    ResetInstance();
    if (UIManager* pages = UIManager::Instance()) {
        m_Pushed = pages->OnPagePushed.Subscribe([this](EPage page) { OnPageShown(page); });
        m_Popped = pages->OnPagePoped.Subscribe([this](EPage page) { OnPageHidden(page); });
    }
    const std::shared_ptr<ActionEvents> events =
        HudGame::Current() ? HudGame::Current()->ActionContext().EventsHandle() : nullptr;
    m_StopBeginPlacement =
        SubscribeToGameEvent(events, &ActionEvents::OnBeginAskForTilePlacement, [this](PlaceTilePlayerAction* action) {
            // The placement is always the one the toggle serves, even when the toggle already stood for the page
            // that led to it (the standard projects): a look at the board then keeps the board from taking a tap.
            placeTilePlayerAction = action;
            // The activation veto can refuse this, which is why the active state is tested again
            // before the interactability update.
            if (!GetGameObject()->GetActiveSelf()) SetCheckGameStateToggleActive(true);
            if (m_IsOn && action) action->SetInspectingBoard(true);
            if (GetGameObject()->GetActiveSelf()) UpdateInteractability(checkGameStateTogglePage);
        });
    m_StopEndPlacement =
        SubscribeToGameEvent(events, &ActionEvents::OnEndAskForTilePlacement, [this](PlaceTilePlayerAction*) {
            placeTilePlayerAction = nullptr;
            // A placement that ends while the board is looked at takes the look with it: no banner or dimmed HUD
            // outlives the choice it was for.
            if (m_IsOn && !m_IsEndGameInspection) LeaveInspection();
            if (GetGameObject()->GetActiveSelf()) SetCheckGameStateToggleActive(false);
        });
    // The mode is cleared before the label is refreshed, since the label text is chosen from
    // m_IsOn.
    m_IsOn = false;
    RefreshLabel();
    SetCheckGameStateToggleActive(false);
}

void HUD_CheckGameStateToggle::ResetInstance()
{
    if (UIManager* pages = UIManager::Instance()) {
        if (m_Pushed) pages->OnPagePushed.Unsubscribe(m_Pushed);
        if (m_Popped) pages->OnPagePoped.Unsubscribe(m_Popped);
    }
    // The member is emptied before the stop function runs, so a repeated reset, such as the one
    // from OnDestroy, finds nothing left to call. The page tokens are zeroed below for the same
    // reason.
    if (m_StopBeginPlacement) std::exchange(m_StopBeginPlacement, nullptr)();
    if (m_StopEndPlacement) std::exchange(m_StopEndPlacement, nullptr)();
    m_Pushed = m_Popped = 0;
    m_IsEndGameInspection = false;
}

// The veto wins over any request to show: active true with m_PreventActivation set still hides the
// object.
void HUD_CheckGameStateToggle::SetCheckGameStateToggleActive(bool active)
{
    const bool value = active && !m_PreventActivation;
    Orvo::Log::Debug(std::string("Set Check game state button ") + (value ? "active" : "not active"));
    GetGameObject()->SetActive(value);
    // Shown over a covering page, the toggle stands above that page's overlay, where it can be pressed: its own
    // button says when.
    if (value) {
        GetTransform()->SetAsLastSibling();
        HudWidgets::GroupOf(GetGameObject())->interactable = true;
    }
}

void HUD_CheckGameStateToggle::SetCheckGameStateToggleInteractable(bool interactable)
{
    const bool value = interactable && !m_PreventInteraction;
    Orvo::Log::Debug(std::string("Set Check game state button ") + (value ? "Interactable" : "not interactable"));
    checkGameStateToggle->SetInteractable(value);
}

// Setting the veto hides a toggle that is showing. Lifting it while the toggle is hidden just
// clears the flag; the toggle returns with the next request to activate it.
void HUD_CheckGameStateToggle::PreventActivation(bool prevent)
{
    m_PreventActivation = prevent;
    if (GetGameObject()->GetActiveSelf()) SetCheckGameStateToggleActive(!prevent);
}

// Works like the activation veto: lifting it does not make a disabled button clickable again, and
// a later SetCheckGameStateToggleInteractable(true) or a page event has to do that.
void HUD_CheckGameStateToggle::PreventInteraction(bool prevent)
{
    m_PreventInteraction = prevent;
    if (IsCheckGameStateInteractable()) SetCheckGameStateToggleInteractable(!prevent);
}

void HUD_CheckGameStateToggle::SaveState()
{
    m_PreviousActiveState = IsCheckGameStateToggleActive();
    m_PreviousInteractState = IsCheckGameStateInteractable();
}

// The vetoes are lifted before the setters run, because a standing veto would turn a saved true
// into false. The saved values are then cleared, so each restore needs its own SaveState; a second
// restore in a row would hide and disable the toggle.
void HUD_CheckGameStateToggle::RestoreSavedState()
{
    m_PreventActivation = false;
    m_PreventInteraction = false;
    SetCheckGameStateToggleActive(m_PreviousActiveState);
    SetCheckGameStateToggleInteractable(m_PreviousInteractState);
    m_PreviousActiveState = false;
    m_PreviousInteractState = false;
}

// Enters the mode without going through a press: no page is taken off the stack and no banner is
// shown. The next click therefore asks for false, and m_IsEndGameInspection sends it to the branch
// that calls StopInspectBoardEndGame.
void HUD_CheckGameStateToggle::SetupForEndgameInspection()
{
    SetCheckGameStateToggleActive(true);
    SetCheckGameStateToggleInteractable(true);
    m_IsOn = true;
    m_IsEndGameInspection = true;
    RefreshLabel();
}

void HUD_CheckGameStateToggle::ForceClickOnToggle(EPage page)
{
    // Recorded before the press, which replaces it only when it takes a page off the stack itself.
    checkGameStateTogglePage = page;
    OnCheckGameStatePressed(true);
}

// m_IsOn has to be off here because switching the mode on takes the served page off the stack, so
// its absence then does not mean that it is finished.
bool HUD_CheckGameStateToggle::ServedPageHasLeft() const
{
    UIManager* pages = UIManager::Instance();
    return GetGameObject()->GetActiveSelf() && !m_IsOn && !placeTilePlayerAction && pages &&
           HudGame::Phase() != EPhase::EndGame && !pages->IsPageInStack(checkGameStateTogglePage);
}

void HUD_CheckGameStateToggle::OnPageShown(EPage page)
{
    UIManager* pages = UIManager::Instance();
    // A page that left into the history (the corporation choice, which the research may call back) raised no pop:
    // the toggle it stood for goes with it, then comes again for the new page when that one allows it.
    if (ServedPageHasLeft()) SetCheckGameStateToggleActive(false);
    // A toggle that is already up keeps the page it serves; another page is adopted only from the
    // hidden state. The page adopted is the one on top of the stack, not the event's argument.
    if (!GetGameObject()->GetActiveSelf() && !m_PreventActivation && Contains(toggleShownPages, page) && pages &&
        !pages->GetStack().empty()) {
        checkGameStateTogglePage = pages->GetLastPageInStack();
        SetCheckGameStateToggleActive(true);
    }
    if (GetGameObject()->GetActiveSelf()) UpdateInteractability(page);
}

void HUD_CheckGameStateToggle::OnPageHidden(EPage page)
{
    if (GetGameObject()->GetActiveSelf()) UpdateInteractability(page);
    // The toggle goes with its page, unless the board is being looked at or a placement still
    // needs the button.
    if (!m_IsOn && page == checkGameStateTogglePage && !placeTilePlayerAction) SetCheckGameStateToggleActive(false);
    if (ServedPageHasLeft()) SetCheckGameStateToggleActive(false);
}

// Any visible stacked page outside toggleInteractablePages blocks the button, apart from the
// served page and the one whose event is being handled. With the default lists, a visible
// CardSelectionPage under a served ResourcePayment disables it, unless CardSelectionPage is itself
// the handled page. The end of the game skips the check.
void HUD_CheckGameStateToggle::UpdateInteractability(EPage handled)
{
    if (HudGame::Phase() == EPhase::EndGame) {
        SetCheckGameStateToggleInteractable(true);
        return;
    }
    bool interactable = true;
    if (UIManager* pages = UIManager::Instance()) {
        for (EPage page : pages->GetStack()) {
            if (page == handled || page == checkGameStateTogglePage) continue;
            if (pages->IsPageVisible(page) && !Contains(toggleInteractablePages, page)) interactable = false;
        }
    }
    SetCheckGameStateToggleInteractable(interactable);
}

void HUD_CheckGameStateToggle::OnCheckGameStatePressed(bool value)
{
    UIManager* pages = UIManager::Instance();
    m_IsOn = value;
    if (value) {
        // During a placement the top page stays where it is unless it is the payment page; without
        // a placement, whatever is on top except the HUD goes into the history.
        if (pages && !pages->GetStack().empty() &&
            (!placeTilePlayerAction || pages->GetLastPageInStack() == EPage::ResourcePayment)) {
            const EPage top = pages->GetLastPageInStack();
            if (top != EPage::HUDPage) {
                checkGameStateTogglePage = top;
                pages->PopAndAddToHistory(top);
            }
        }
        if (m_Page) {
            m_Page->Callout()->Show(HudGame::Localized("GameMessage/CheckGameStateActive"), false, -1.f,
                                    EPlayerColor::None, nullptr, "");
            m_Page->HandleBlackOverlay();
            // Must be read before the next line overwrites it; switching off and LeaveInspection
            // both put this value back.
            m_FunctionalitiesEnabledBeforeCheckGameState = m_Page->HasFunctionalitiesEnabled();
            m_Page->SetHasFunctionalitiesEnabled(true);
            m_Page->ShowHudElement(EHudPageElements::CheckGameStateToggle, true);
        }
        SetCheckGameStateToggleActive(true);
        SetCheckGameStateToggleInteractable(true);
        // Keeps the board from taking a tap as a tile placement while the player is just looking.
        if (placeTilePlayerAction) placeTilePlayerAction->SetInspectingBoard(true);
        m_IsInspectingBoard = true;
    } else {
        m_IsInspectingBoard = false;
        // Leaving an end-of-game look hands over to the page's StopInspectBoardEndGame and hides
        // the toggle; the saved HUD functions, the banner and the page history are not touched
        // here. The phase test also covers a game that ended after an ordinary look began.
        if (m_IsEndGameInspection || HudGame::Phase() == EPhase::EndGame) {
            m_IsEndGameInspection = false;
            if (m_Page) m_Page->StopInspectBoardEndGame();
            SetCheckGameStateToggleActive(false);
        } else if (m_Page) {
            m_Page->SetHasFunctionalitiesEnabled(m_FunctionalitiesEnabledBeforeCheckGameState);
            m_Page->EnableInputOnHudElement(EHudPageElements::CheckGameStateToggle, true);
            m_Page->Callout()->Hide();
            // The history can be empty, for instance when the look began over the bare HUD and no
            // page was parked.
            if (pages && pages->HistorySize() > 0) pages->ShowLastPageAddedToHistory();
            if (placeTilePlayerAction) placeTilePlayerAction->SetInspectingBoard(false);
        }
    }
    if (m_Page) m_Page->HandleBlackOverlay();
    RefreshLabel();
}

// The switch-off for a placement that ended by itself. Unlike a click it brings no page back from
// the history and does not notify the placement, whose pointer the caller has already cleared.
void HUD_CheckGameStateToggle::LeaveInspection()
{
    m_IsOn = false;
    m_IsInspectingBoard = false;
    if (m_Page) {
        m_Page->SetHasFunctionalitiesEnabled(m_FunctionalitiesEnabledBeforeCheckGameState);
        m_Page->EnableInputOnHudElement(EHudPageElements::CheckGameStateToggle, true);
        m_Page->Callout()->Hide();
        m_Page->HandleBlackOverlay();
    }
    RefreshLabel();
}

// Reads m_IsOn, so callers set the mode first.
void HUD_CheckGameStateToggle::RefreshLabel()
{
    HudWidgets::SetText(checkGameStateText,
                        HudGame::Localized(m_IsOn ? "Menus/CheckGameStateExit_Title" : "Menus/CheckGameState_Title"));
}

}  // namespace UI
