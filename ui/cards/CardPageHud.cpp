/*
 * Hides and restores the game HUD's tray controls for a card page, tints its hologram beam, and
 * runs the page's close callbacks on a replay, another player's move or an overlay click. The HUD
 * is looked up afresh on each use, so it may vanish between calls. Subscriptions capture this
 * object, so StopListening must run before it dies.
 */
#include "ui/cards/CardPageHud.h"

#include <utility>

#include "app/ApplicationManager.h"
#include "flow/GameFlow.h"
#include "flow/QV_StateMachine.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/kit/UIDataSets.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/PresenterBridge.h"

namespace UI {

namespace {
IHudTrayControls* Hud()
{
    // The view is asked for only while a game is current, and a view without a HUD counts as none,
    // so callers need just one null check.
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
    // Set only after a HUD was really changed, so without one a later GiveBack does nothing.
    m_Taken = true;
}

void CardPageHud::GiveBack()
{
    if (!m_Taken) return;
    // Cleared before the lookup: if the HUD has gone meanwhile, the claim is dropped, not kept for
    // the next HUD.
    m_Taken = false;
    if (IHudTrayControls* hud = Hud()) ShowTrayControls(*hud, true);
}

void CardPageHud::CloseOnReplay(std::function<void()> close, bool honourKeepOpen)
{
    // Callback and flag are replaced on each call, but the subscription is made once; the handler
    // reads the members, so it follows the latest values.
    m_Close = std::move(close);
    m_HonourKeepOpen = honourKeepOpen;
    if (m_Listening) return;
    QV_Game* game = HudGame::Current();
    m_StopReplay = SubscribeToGameEvent(game ? game->FlowEventsHandle() : nullptr, &FlowEvents::GameReplayStatusChanged,
                                        [this](GameFlow*, const GameReplayStatusChangedArgs& args) {
                                            const ApplicationManager* app = ApplicationManager::Instance();
                                            const bool keepOpen = m_HonourKeepOpen && app && app->Configuration() &&
                                                                  app->Configuration()->Settings.DoDisableClosingPopups;
                                            if (args.IsReplay && !keepOpen && m_Close) m_Close();
                                        });
    m_Listening = true;
}

void CardPageHud::CloseOnOtherPlayerMove(std::function<void()> close)
{
    m_CloseOnMove = std::move(close);
    if (m_StopOtherPlayer) return;
    QV_Game* game = HudGame::Current();
    m_StopOtherPlayer =
        SubscribeToGameEvent(game ? game->FlowEventsHandle() : nullptr, &FlowEvents::OtherPlayerHasPlayed,
                             [this](const OtherPlayerHasPlayedArgs&) {
                                 if (m_CloseOnMove) m_CloseOnMove();
                             });
}

void CardPageHud::CloseOnOverlayClick(std::function<void()> close)
{
    m_CloseOnOverlay = std::move(close);
    if (m_OverlayToken) return;
    m_OverlayToken = HudBlackOverlayClicked().Subscribe([this] {
        if (m_CloseOnOverlay) m_CloseOnOverlay();
    });
}

void CardPageHud::StopListening()
{
    // The member is emptied before its stop function runs, so a repeated call finds nothing left
    // to stop.
    if (m_StopReplay) std::exchange(m_StopReplay, nullptr)();
    if (m_StopOtherPlayer) std::exchange(m_StopOtherPlayer, nullptr)();
    if (m_OverlayToken) HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
    m_Listening = false;
    m_Close = m_CloseOnMove = m_CloseOnOverlay = nullptr;
}

void CardPageHud::SetHologramBeamColorFromCard(int cardId)
{
    IHudTrayControls* hud = Hud();
    if (!hud) return;
    // Ids below 1 keep the corporation colour: 0 gives Corporation, while 5 gives that card's own
    // colour, or None if the data set or card is not found.
    ECardColor color = ECardColor::Corporation;
    if (cardId >= 1) {
        const QV_GameDataSet* data = HudGame::DataSet();
        const QV_CardData* card = data ? data->GetCardById(cardId) : nullptr;
        color = card ? card->Color : ECardColor::None;
    }
    hud->SetHologramBeam(UIDataSets::Colors().GetCardColorDefinition(color).MainColor);
}

void CardPageHud::ShowHologramBeam(bool shown)
{
    if (IHudTrayControls* hud = Hud()) hud->ShowHologramBeam(shown);
}

}  // namespace UI
