/*
 * Fills a scrolling list with entries in the order they arrive, joining a player's consecutive
 * actions into one entry until their turn ends. New content sets m_ScrollToEnd, and Update does
 * the scrolling once the page is active. Clicking an action can open its first card in a separate
 * pop-up page, tracked by m_CurrentCardPopupAction and m_CardPopupOpen. Those refer to an element
 * inside an entry, so the pop-up is closed before entries are destroyed. Clicks on the HUD's
 * overlay are listened to only while the page is stacked.
 */
#include "ui/hud/HUD_PlayerLogger.h"

#include <utility>

#include "flow/QV_GameInfo.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/ShowCardPageParameters.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_PlayerLogger* HUD_PlayerLogger::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<HUD_PlayerLogger>(parent, "PlayerLoggerMenu");
    page->PageEnumValue = EPage::PlayerLoggerMenu;
    // Below the phase line and left of the seats' column, which both stay readable while the log is open.
    engine::Image* window =
        HudWidgets::Panel(page->GetTransform(), "Window", HudLook::Window(), 512.f, 76.f, 512.f, 524.f, 10.f);
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    engine::Text* title =
        HudWidgets::Label(window->GetTransform(), "Title", HudGame::Localized("Log/Title"), 20, 16.f, 8.f, 400.f, 30.f);
    title->fontStyle = engine::Text::FontStyle::Bold;
    engine::Button* close =
        HudWidgets::Button(window->GetTransform(), "CloseButton", "\u2715", 468.f, 8.f, 32.f, 30.f, 16);
    close->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    page->m_ScrollRect =
        engine::UiFactory::CreateScrollView(window->GetTransform(), &page->m_PlayerLoggerElementContainer);
    // The view keeps a margin of 8 inside the window: 512 - 2 * 8 = 496 wide, and 46 + 470 = 516
    // leaves 8 below.
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(page->m_ScrollRect->GetTransform()), 8.f, 46.f, 496.f,
                             470.f);
    if (auto* background = page->m_ScrollRect->GetGameObject()->GetComponent<engine::Image>())
        background->color = HudLook::Surface();
    // The subscription is to the game running when the page is built; its stop function is kept so
    // that the captured page pointer is not called after the page has gone.
    if (QV_Game* game = HudGame::Current())
        page->m_StopGeneration = SubscribeToGameEvent(game->ModelEventsHandle(), &ModelEvents::OnGenerationLevelChanged,
                                                      [page](int level) { page->LogGenerationIncrement(level); });
    // The first header is added directly. It also sets m_LastGeneration to 1, so an event that
    // reports level 1 again adds nothing.
    page->LogGenerationIncrement(1);
    return page;
}

HUD_PlayerLogger* HUD_PlayerLogger::Current()
{
    UIManager* pages = UIManager::Instance();
    return pages && pages->IsLoaded(EPage::PlayerLoggerMenu) ? pages->GetPage<HUD_PlayerLogger>(EPage::PlayerLoggerMenu)
                                                             : nullptr;
}

// Closing goes through the back handling, so with a card pop-up open the first toggle closes only
// the pop-up and the log stays.
void HUD_PlayerLogger::ToggleLogger()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::PlayerLoggerMenu)) return;
    if (pages->IsPageInStack(EPage::PlayerLoggerMenu)) {
        if (HUD_PlayerLogger* page = Current()) page->OnBackButtonClick();
        return;
    }
    pages->Push(EPage::PlayerLoggerMenu, true, nullptr);
}

void HUD_PlayerLogger::LogGameActionEvent(const std::shared_ptr<GameActionEvent>& event)
{
    if (!event) return;
    const auto type = static_cast<EActionType>(event->ActionType);
    // These events leave no trace in the log. A skipped end of turn therefore does not close the
    // entry either, and the same player's next action still joins it.
    if ((type == EActionType::EndTurn && event->TurnEndType == 1) || type == EActionType::HandleHestrelBonus) return;
    auto onClick = [this](LoggerGameActionEvent& element) { OnPlayerLoggerActionClicked(element); };
    // An action joins the last action entry if that entry has elements, belongs to the same player
    // and does not end with an EndTurn. Two actions and an EndTurn by player 2 thus share one
    // entry, and player 2's next action opens another. Headers and notes added in between do not
    // change m_LastElementActionPlayed, so they do not split a turn.
    if (!m_LogggerEntries.empty() && m_LastElementActionPlayed && m_LastElementActionPlayed->CountElementLogged() > 0 &&
        m_LastElementActionPlayed->PlayerLocalID() == event->PlayerLocalID &&
        !m_LastElementActionPlayed->IsLastElementLoggedOfType(EActionType::EndTurn)) {
        m_LastElementActionPlayed->AddGameActionEvent(event, onClick);
        // Joining an entry bypasses AddNewLoggerEnrty, so the scroll has to be requested here.
        m_ScrollToEnd = true;
        return;
    }
    LoggerActionEntryUI* entry = LoggerActionEntryUI::Create(m_PlayerLoggerElementContainer, event->PlayerLocalID);
    entry->AddGameActionEvent(event, onClick);
    m_LastElementActionPlayed = entry;
    AddNewLoggerEnrty(entry);
}

void HUD_PlayerLogger::LogSolarPhase(const SolarPhaseEvent& event)
{
    AddNewLoggerEnrty(LoggerSolarPhaseEntryUI::Create(m_PlayerLoggerElementContainer, event.PlayerLocalID, event));
}

void HUD_PlayerLogger::LogCardsShuffle()
{
    AddNewLoggerEnrty(LoggerEntryUI::Create(m_PlayerLoggerElementContainer,
                                            HudGame::Localized("GameMessage/ReshuffleDeck"),
                                            HudLook::PlayerHighlightColor(EPlayerColor::None)));
}

void HUD_PlayerLogger::LogGenerationIncrement(int generationLevel)
{
    // One header per generation: the static event also reaches the log from evaluation copies of the data.
    if (generationLevel == m_LastGeneration && generationLevel != -1) return;
    // Only the latest level is remembered: levels 1, 2, 2 give two headers. A level of -1 passes
    // the check every time.
    m_LastGeneration = generationLevel;
    AddNewLoggerEnrty(LoggerGenerationEntryUI::Create(m_PlayerLoggerElementContainer, generationLevel));
}

void HUD_PlayerLogger::AddNewLoggerEnrty(LoggerEntryUI* entry)
{
    entry->GetGameObject()->SetActive(true);
    m_LogggerEntries.push_back(entry);
    m_ScrollToEnd = true;
}

// Asks each action entry to check itself against the current event index, 0 without a game, and
// removes those that answer true. Other kinds of entry are left in place.
void HUD_PlayerLogger::UpdateLoggerEventsForReplay()
{
    QV_Game* game = HudGame::Current();
    const int index =
        game && game->GameInfo && game->GameInfo->GameState ? game->GameInfo->GameState->CurrentEventIndex : 0;
    // The element on show may be dropped.
    CloseCardPopup();
    // Runs from the back because erasing shifts the later entries down: removing index 3 of 5
    // moves entry 4 to 3, which has already been visited.
    for (int i = static_cast<int>(m_LogggerEntries.size()) - 1; i >= 0; --i) {
        auto* entry = dynamic_cast<LoggerActionEntryUI*>(m_LogggerEntries[static_cast<std::size_t>(i)]);
        if (!entry || !entry->ValidatePlayerActionsForReplay(index)) continue;
        // Forgetting the dropped entry keeps the next action from being added to a destroyed
        // object; it opens a new entry instead.
        if (entry == m_LastElementActionPlayed) m_LastElementActionPlayed = nullptr;
        engine::Object::Destroy(entry->GetGameObject());
        m_LogggerEntries.erase(m_LogggerEntries.begin() + i);
    }
}

void HUD_PlayerLogger::Clear()
{
    CloseCardPopup();
    for (LoggerEntryUI* entry : m_LogggerEntries) {
        if (auto* turn = dynamic_cast<LoggerActionEntryUI*>(entry)) turn->ResetInstance();
        engine::Object::Destroy(entry->GetGameObject());
    }
    m_LogggerEntries.clear();
    m_LastElementActionPlayed = nullptr;
    m_CurrentCardPopupAction = nullptr;
    // Back to 0 so that the header for generation 1 passes the duplicate check again.
    m_LastGeneration = 0;
    LogGenerationIncrement(1);
}

void HUD_PlayerLogger::OnPlayerLoggerActionClicked(LoggerGameActionEvent& element)
{
    // A second click on the element on show keeps its pop-up open. A click on another element
    // closes the current pop-up first, even if the new one has no card to show.
    if (&element == m_CurrentCardPopupAction) return;
    CloseCardPopup();
    ShowCardPopup(element);
}

void HUD_PlayerLogger::ShowCardPopup(LoggerGameActionEvent& element)
{
    const ::GameActionEvent* event = element.Event();
    UIManager* pages = UIManager::Instance();
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // Every condition is checked before any state changes, so an event without cards, or a pop-up
    // page that is not loaded, leaves no element marked as shown.
    if (!event || static_cast<EActionType>(event->ActionType) == EActionType::DrawCardWithTag || !event->Cards ||
        event->Cards->empty() || !pages || !pages->IsLoaded(EPage::ShowPlayerLogCardPage) || !dataSet)
        return;
    const QV_CardData* card = dataSet->GetCardById(event->Cards->front());
    if (!card) return;
    // The element and the open flag are set before the push, so the completion callback finds them
    // whenever it runs.
    m_CurrentCardPopupAction = &element;
    element.SetLinesVisible(true);
    // The pop-up calls back once, however it leaves the stack.
    m_CardPopupOpen = true;
    pages->Push(EPage::ShowPlayerLogCardPage, true,
                ShowCardPageParameters::Create(event->PlayerLocalID, card->CardId, false, std::string(),
                                               [this] { OnCardPopupComplete(); }));
}

// May run twice for one pop-up, from the page's callback and from CloseCardPopup; the second run
// finds no element and changes nothing.
void HUD_PlayerLogger::OnCardPopupComplete()
{
    if (m_CurrentCardPopupAction) m_CurrentCardPopupAction->SetLinesVisible(false);
    m_CurrentCardPopupAction = nullptr;
    m_CardPopupOpen = false;
}

bool HUD_PlayerLogger::CloseCardPopup()
{
    UIManager* pages = UIManager::Instance();
    // Read before the pop, since the completion callback clears m_CardPopupOpen. The explicit
    // completion below also resets the element when the pop-up was not in the stack.
    const bool open = m_CardPopupOpen && pages && pages->IsPageInStack(EPage::ShowPlayerLogCardPage);
    if (open) pages->Pop(EPage::ShowPlayerLogCardPage);
    OnCardPopupComplete();
    return open;
}

HUD_PlayerLogger::~HUD_PlayerLogger()
{
    // Releases only what OnDestroy has not: that method empties the stop function and zeroes the
    // token, so nothing is unsubscribed twice.
    if (m_StopGeneration) m_StopGeneration();
    if (m_OverlayToken) HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
}

void HUD_PlayerLogger::OnDestroy()
{
    if (m_StopGeneration) std::exchange(m_StopGeneration, nullptr)();
    if (m_OverlayToken) HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    PageBase::OnDestroy();
}

bool HUD_PlayerLogger::OnBackButtonClick()
{
    // Back first closes the card pop-up and leaves the log open.
    if (CloseCardPopup()) return false;
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::PlayerLoggerMenu);
    // True tells the caller that the log itself was asked to close, false that only the card
    // pop-up was.
    return true;
}

void HUD_PlayerLogger::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    if (HUDPage* hud = HUDPage::Current()) hud->AvoidSortingOrder = true;
    // The token is kept to end the subscription on leaving the stack; 0 means there is none.
    m_OverlayToken = HUDPage::BlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
    m_ScrollToEnd = true;
}

void HUD_PlayerLogger::BeforeExitStack()
{
    if (HUDPage* hud = HUDPage::Current()) hud->AvoidSortingOrder = false;
    if (m_OverlayToken) HUDPage::BlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    // Covers the ways out that do not pass through the back handling, so the card pop-up does not
    // outlast the log.
    CloseCardPopup();
    PageBase::BeforeExitStack();
}

void HUD_PlayerLogger::Update()
{
    PageBase::Update();
    // The request is kept while the page is inactive and carried out on the first active frame.
    // Several entries added in one frame cause a single scroll.
    if (m_ScrollToEnd && GetGameObject()->IsActiveInHierarchy()) {
        m_ScrollToEnd = false;
        m_ScrollRect->SetVerticalNormalizedPosition(0.f);
    }
}

}  // namespace UI
