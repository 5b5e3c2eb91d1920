// The game log page: one header per generation, one entry per player turn with an element per logged action,
// an entry per solar phase and a note per reshuffle. It is rebuilt from the replay on a reload and trimmed back
// when the game data is set back to an earlier event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "ui/common/PageBase.h"
#include "ui/hud/LoggerEntryUI.h"

class GameActionEvent;
class SolarPhaseEvent;

namespace UI {

class HUD_PlayerLogger : public PageBase {
public:
    static HUD_PlayerLogger* Build(engine::Transform* parent);
    // The page may go without ever having been shown (so without OnDestroy): it leaves the events here.
    ~HUD_PlayerLogger() override;
    // The loaded log page, or none.
    static HUD_PlayerLogger* Current();
    static void ToggleLogger();

    void LogGameActionEvent(const std::shared_ptr<GameActionEvent>& event);
    void LogSolarPhase(const SolarPhaseEvent& event);
    void LogCardsShuffle();
    void LogGenerationIncrement(int generationLevel);
    void UpdateLoggerEventsForReplay();
    // Drops every entry (a new game).
    void Clear();
    const std::vector<LoggerEntryUI*>& Entries() const { return m_LogggerEntries; }
    bool OnBackButtonClick() override;
    // The element whose card the pop-up shows, or none.
    const LoggerGameActionEvent* CardPopupElement() const { return m_CurrentCardPopupAction; }

protected:
    void AfterEnterStack() override;
    void BeforeExitStack() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddNewLoggerEnrty(LoggerEntryUI* entry);
    void OnPlayerLoggerActionClicked(LoggerGameActionEvent& element);
    void ShowCardPopup(LoggerGameActionEvent& element);
    void OnCardPopupComplete();
    // Pops the card pop-up when it is open; answers whether it was.
    bool CloseCardPopup();

    engine::RectTransform* m_PlayerLoggerElementContainer = nullptr;
    engine::ScrollRect* m_ScrollRect = nullptr;
    std::vector<LoggerEntryUI*> m_LogggerEntries;
    LoggerActionEntryUI* m_LastElementActionPlayed = nullptr;
    LoggerGameActionEvent* m_CurrentCardPopupAction = nullptr;
    engine::EventToken m_OverlayToken = 0;
    // Stops listening to the shown game's generations.
    std::function<void()> m_StopGeneration;
    bool m_CardPopupOpen = false;
    bool m_ScrollToEnd = false;
    int m_LastGeneration = 0;
};

}  // namespace UI
