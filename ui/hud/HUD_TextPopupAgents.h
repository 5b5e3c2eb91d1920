// Objects of the HUD that show a one-button message pop-up when they are activated (by a phase evaluator or,
// with m_ShowWhenEnabled, whenever their object becomes active), optionally holding the game flow until the
// message is confirmed. A flow is resumed only when this agent paused it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace CorvaneNet::Network::ScalableServer {
class ServerConnectionHandler;
}

namespace UI {

class HUD_SimpleTextPopupAgent : public engine::MonoBehaviour {
public:
    std::string m_PopupTextLocalizationId;
    bool m_DestroyAfterConfirmation = false;
    bool m_PauseGameflowUntilConfirmation = false;
    bool m_IsOpponentEndTurnPopup = false;
    // The agent acts each time its object becomes active (the object of a device-passed activator).
    bool m_ShowWhenEnabled = false;

    // True: shows the pop-up (or answers at once while reloading, or for an opponent's end of turn); only once
    // the flow has started and outside the seats' set-up. False: ends what the agent holds.
    void Activate(bool nextActiveState);
    void DisplayPopup();
    // The pop-up's answer: resumes a flow this agent paused, then destroys or hides the object.
    void PopupCallback();
    bool IsShowingPopup() const { return m_Showing; }
    bool HasPausedFlow() const { return m_PausedFlow; }

protected:
    void OnEnable() override;
    // While the pop-up shows, a flow that another holder let go is held again until the answer.
    void Update() override;
    virtual std::string GetLocalizedText(const std::string& localizationId) const;
    // Whether there is something to say now; false answers at once, as if confirmed.
    virtual bool ShouldShowNow() { return true; }

private:
    bool m_Showing = false;
    bool m_PausedFlow = false;
    bool m_Activating = false;
};

// Pass and play: asks to hand the device to the player whose turn begins, named in their colour. Nothing is
// asked when that seat is not a human, or is the human who has the device (the last human seat that sent an
// action, or was handed the device).
class HUD_PassDevicePopup : public HUD_SimpleTextPopupAgent {
public:
    int LastHandedToPlayer() const { return m_LastHandedTo; }

protected:
    std::string GetLocalizedText(const std::string& localizationId) const override;
    bool ShouldShowNow() override;
    void Awake() override;
    void OnDestroy() override;

private:
    int m_LastHandedTo = 0;
    // Stops listening to the shown game's sent actions.
    std::function<void()> m_StopInputSent;
};

// Online games: says that another seat forfeited, named in its colour. It takes the game server's bridge when it is
// made, waits inactive for a forfeit the bridge reports for its current game from a seat other than this user's,
// and, when it goes while an online game runs, asks the server for that game's news.
class HUD_OpponentForfeitedPopup : public HUD_SimpleTextPopupAgent {
public:
    int ForfeiterID() const { return forfeiterID; }
    bool IsListening() const { return m_Handler != nullptr; }

protected:
    std::string GetLocalizedText(const std::string& localizationId) const override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerForfeited(std::int64_t gameId, std::int32_t playerId);
    void StopListening();

    int forfeiterID = 0;
    void* m_Manager = nullptr;
    CorvaneNet::Network::ScalableServer::ServerConnectionHandler* m_Handler = nullptr;
    engine::EventToken m_Token = 0;
};

}  // namespace UI
