/*
 * Runs message pop-ups through one cycle: Activate checks the game, switches the object on, asks
 * ShouldShowNow and then either shows the message or goes straight to PopupCallback. The
 * pass-device agent overrides that question and remembers which human seat last had the device.
 * The forfeit agent is driven by a server event and stores the seat before activating, because the
 * text is built from it. m_PausedFlow records whether this agent holds the flow, and both ways
 * out, the answer and Activate(false), release it only then.
 */
#include "ui/hud/HUD_TextPopupAgents.h"
#include "ui/hud/HudSeatNames.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "flow/GameFlow.h"
#include "flow/QV_Player.h"
#include "flow/RequestInputState.h"
#include "model/GameActionEvent.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"

namespace UI {

void HUD_SimpleTextPopupAgent::OnEnable()
{
    // Activate switches the object on itself, which can lead back here; m_Activating stops that
    // second entry from starting another activation.
    if (m_ShowWhenEnabled && !m_Activating) Activate(true);
}

void HUD_SimpleTextPopupAgent::Update()
{
    // PauseFlow's result is kept as the mark of ownership. If DisplayPopup got false, the request
    // is repeated here until the agent holds the flow or the pop-up ends.
    if (m_Showing && m_PauseGameflowUntilConfirmation && !m_PausedFlow) m_PausedFlow = HudGame::PauseFlow();
}

void HUD_SimpleTextPopupAgent::Activate(bool nextActiveState)
{
    if (!nextActiveState) {
        if (m_PausedFlow && HudGame::Current()) HudGame::ResumeFlow();
        // With the flags cleared, an answer that arrives later resumes nothing.
        m_PausedFlow = false;
        m_Showing = false;
        GetGameObject()->SetActive(false);
        return;
    }
    QV_Game* game = HudGame::Current();
    if (!game || !game->GetGameFlow() || !game->GetGameFlow()->IsStarted() || HudGame::Phase() == EPhase::PlayerSetup) {
        // Refused: an object shown by its activator goes back to waiting for the next activation.
        if (m_ShowWhenEnabled && !m_Showing) GetGameObject()->SetActive(false);
        return;
    }
    m_Activating = true;
    GetGameObject()->SetActive(true);
    m_Activating = false;
    // ShouldShowNow stands last because the pass-device version changes its memory when asked:
    // while reloading it is not asked and remembers nothing new. The else branch ends as a
    // confirmation would, so m_DestroyAfterConfirmation destroys the object even though no message
    // appeared.
    if (!HudGame::IsReloading() && !m_IsOpponentEndTurnPopup && ShouldShowNow()) DisplayPopup();
    else PopupCallback();
}

void HUD_SimpleTextPopupAgent::DisplayPopup()
{
    if (m_Showing) return;
    m_Showing = true;
    GenericPopupInfo info;
    info.MessageIsText = true;
    engine::WeakRef<engine::GameObject> self(GetGameObject());
    // The callback may run after this agent is destroyed, so the weak reference is tested before
    // the captured pointer is used.
    info.OkButtonCallback = info.YesButtonCallback = [this, self] {
        if (self.Get()) PopupCallback();
    };
    if (m_PauseGameflowUntilConfirmation) m_PausedFlow = HudGame::PauseFlow();
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "", GetLocalizedText(m_PopupTextLocalizationId), info);
}

void HUD_SimpleTextPopupAgent::PopupCallback()
{
    m_Showing = false;
    // Only a flow this agent paused is resumed: another pause (a callout, the menu) stays.
    if (m_PausedFlow) HudGame::ResumeFlow();
    m_PausedFlow = false;
    if (m_DestroyAfterConfirmation) engine::Object::Destroy(GetGameObject());
    else GetGameObject()->SetActive(false);
}

std::string HUD_SimpleTextPopupAgent::GetLocalizedText(const std::string& localizationId) const
{
    return HudGame::Localized(localizationId);
}

void HUD_PassDevicePopup::Awake()
{
    HUD_SimpleTextPopupAgent::Awake();
    // A human seat that sends an action holds the device.
    QV_Game* game = HudGame::Current();
    m_StopInputSent = SubscribeToFlowEvent(
        game ? game->FlowEventsHandle() : nullptr,
        [](FlowEvents & of) -> auto& { return of.PlayerInputSent<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            QV_Player* seat = event ? HudGame::Seat(event->PlayerLocalID) : nullptr;
            if (seat && seat->IsHuman()) m_LastHandedTo = event->PlayerLocalID;
        });
}

void HUD_PassDevicePopup::OnDestroy()
{
    // The member is emptied before the call, so the stop function runs at most once.
    if (m_StopInputSent) std::exchange(m_StopInputSent, nullptr)();
    HUD_SimpleTextPopupAgent::OnDestroy();
}

bool HUD_PassDevicePopup::ShouldShowNow()
{
    const int current = HudGame::CurrentPlayerLocalId();
    QV_Player* seat = HudGame::Seat(current);
    if (!seat || !seat->IsHuman()) return false;
    // Zero means that nobody has had the device yet, so the first human turn is recorded without a
    // message. After that, going from 1 to 2 asks, a computer seat in between leaves the 2 in
    // place, and a return to 2 does not ask again. As the seat is recorded here, a second call in
    // the same turn answers false.
    const bool handOver = m_LastHandedTo != 0 && current != m_LastHandedTo;
    m_LastHandedTo = current;
    return handOver;
}

std::string HUD_PassDevicePopup::GetLocalizedText(const std::string& localizationId) const
{
    return HudGame::Localized(localizationId, HudSeatNames::Coloured(HudGame::CurrentPlayerLocalId()));
}

void HUD_OpponentForfeitedPopup::Awake()
{
    HUD_SimpleTextPopupAgent::Awake();
    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    if (manager) {
        m_Manager = manager;
        m_Handler = &manager->GetServerConnectionHandler();
        m_Token = m_Handler->Lifecycle().PlayerForfeited.Subscribe(
            [this](std::int64_t gameId, std::int32_t playerId, bool) { OnPlayerForfeited(gameId, playerId); });
    }
    // The subscription is held by the event, not by the object's active state, so the agent can
    // wait switched off and still hear of a forfeit.
    GetGameObject()->SetActive(false);
}

void HUD_OpponentForfeitedPopup::OnPlayerForfeited(std::int64_t gameId, std::int32_t playerId)
{
    const auto current = m_Handler ? m_Handler->CurrentGameId() : std::nullopt;
    if (!current || *current != gameId || playerId == HudGame::MyPlayerLocalId()) return;
    forfeiterID = playerId;
    Activate(true);
}

void HUD_OpponentForfeitedPopup::StopListening()
{
    // The bridge is the manager's: it is let go only while that manager still runs.
    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    if (m_Handler && manager == m_Manager) m_Handler->Lifecycle().PlayerForfeited.Unsubscribe(m_Token);
    m_Handler = nullptr;
    m_Manager = nullptr;
}

void HUD_OpponentForfeitedPopup::OnDestroy()
{
    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    // Worked out before StopListening, which clears both members read here. When true, the manager
    // is also known not to be null, so the calls below need no test of their own.
    const bool same = m_Handler && manager == m_Manager;
    StopListening();
    QV_Game* game = HudGame::Current();
    if (same &&
        manager->GetServerConnection().GetConnectionState() ==
            CorvaneNet::Network::ScalableServer::ConnectionState::Connected &&
        game && HudGame::IsOnline())
        if (const auto id = manager->GetServerConnectionHandler().CurrentGameId())
            manager->GetServerConnectionHandler().Started().RequestGameNews(*id);
    HUD_SimpleTextPopupAgent::OnDestroy();
}

std::string HUD_OpponentForfeitedPopup::GetLocalizedText(const std::string& localizationId) const
{
    return HudGame::Localized(localizationId, HudSeatNames::Coloured(forfeiterID));
}

}  // namespace UI
