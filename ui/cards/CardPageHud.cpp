#include "ui/cards/CardPageHud.h"

#include "app/ApplicationManager.h"
#include "flow/GameFlow.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/PresenterBridge.h"

namespace UI {

namespace {
IHudTrayControls* Hud()
{
    IHudTrayControls* hud = HudGame::Current() ? PresenterBridge::View<IHudTrayControls>() : nullptr;
    return hud && hud->HasHud() ? hud : nullptr;
}
void ShowTrayControls(IHudTrayControls& hud, bool shown)
{
    hud.SetActiveCardHand(shown);
    hud.EnableAllTrayButtons(shown);
    hud.SetMenusButtonVisibility(shown);
}
}  // namespace

void CardPageHud::Take()
{
    IHudTrayControls* hud = Hud();
    if (!hud) return;
    ShowTrayControls(*hud, false);
    m_Taken = true;
}

void CardPageHud::GiveBack()
{
    if (!m_Taken) return;
    m_Taken = false;
    if (IHudTrayControls* hud = Hud()) ShowTrayControls(*hud, true);
}

void CardPageHud::CloseOnReplay(std::function<void()> close, bool honourKeepOpen)
{
    m_Close = std::move(close);
    m_HonourKeepOpen = honourKeepOpen;
    if (m_Listening) return;
    m_ReplayToken = GameFlow::GameReplayStatusChanged().Subscribe([this](GameFlow*, const GameReplayStatusChangedArgs& args) {
        const ApplicationManager* app = ApplicationManager::Instance();
        const bool keepOpen = m_HonourKeepOpen && app && app->Configuration() && app->Configuration()->Settings.DoDisableClosingPopups;
        if (args.IsReplay && !keepOpen && m_Close) m_Close();
    });
    m_Listening = true;
}

void CardPageHud::StopListening()
{
    if (m_Listening) GameFlow::GameReplayStatusChanged().Unsubscribe(m_ReplayToken);
    m_Listening = false;
    m_Close = nullptr;
}

}  // namespace UI
