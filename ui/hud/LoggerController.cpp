/*
 * Passes each logged action to the log page and decides which of them also reach the description
 * strip. The page and the strip are found anew per call and may be absent. LogPlayerAction starts
 * a strip entry and OnActionDone later ends it, carrying the flow's completion along.
 */
#include "ui/hud/LoggerController.h"

#include "flow/GameFlow.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/common/HudGame.h"

namespace UI {

void LoggerController::LogPlayerAction(const GameActionEvent& event)
{
    // The log page and PlayerActions share this one copy, which outlives the caller's event.
    // Passes, reloads, one's own online actions and already handled local human actions outside a
    // replay stop before PlayerActions and the strip.
    auto copy = std::make_shared<GameActionEvent>(event);
    if (HUD_PlayerLogger* page = HUD_PlayerLogger::Current()) page->LogGameActionEvent(copy);
    if (event.ActionType == static_cast<int>(EActionType::EndTurn)) return;
    if (HudGame::IsReloading()) return;
    QV_Game* game = HudGame::Current();
    if (game && HudGame::IsOnline() && event.PlayerLocalID == HudGame::MyPlayerLocalId()) return;
    if (event.ActionHasBeenHandled && HudGame::HumanAgent(event.PlayerLocalID) && !HudGame::IsReplay()) return;
    PlayerActions.push_back(copy);
    UIManager* pages = UIManager::Instance();
    HUDPage* hud = HUDPage::Current();
    if (pages && hud && pages->IsPageInStack(EPage::HUDPage) && hud->PlayerLogDescription())
        hud->PlayerLogDescription()->ShowPlayerLog(event);
}

void LoggerController::LogSolarPhase(const IEvent& event)
{
    auto* solar = dynamic_cast<const SolarPhaseEvent*>(&event);
    if (HUD_PlayerLogger* page = HUD_PlayerLogger::Current(); page && solar) page->LogSolarPhase(*solar);
}

void LoggerController::OnActionDone(const GameActionEvent& event, std::function<void()> completion)
{
    HUDPage* hud = HUDPage::Current();
    if (hud && hud->PlayerLogDescription()) {
        hud->PlayerLogDescription()->HidePlayerLog(event, std::move(completion));
        return;
    }
    // With no strip to wait for, the completion runs at once; otherwise the flow would stall.
    if (completion) completion();
}

}  // namespace UI
