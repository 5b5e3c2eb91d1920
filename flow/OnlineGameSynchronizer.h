// Keeps a running online game in step with the game server after anything that may have let them drift: the
// end of the initial replay, a new authentication, every loss of a stable link. Offline it removes itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "flow/FlowEvents.h"
#include "flow/OnlineRecords.h"

// The interface kit's blocking alert. Without an installed presenter no alert is shown.
class IOnlineAlertPresenter {
public:
    virtual ~IOnlineAlertPresenter() = default;
    static IOnlineAlertPresenter* Instance();
    static void SetInstance(IOnlineAlertPresenter* presenter);
    // Whether an alert may be created now (the online root exists and this is its main thread).
    virtual bool CanShowAlert() const = 0;
    // Shows the alert with one button; the button runs the action. Returns an id for Dismiss.
    virtual int ShowAlert(const std::string& title, const std::string& message, const std::string& buttonLabel,
                          std::function<void()> action) = 0;
    virtual void Dismiss(int alert) = 0;
    // Refreshes the in-game chat page when it is on the page stack.
    virtual void RefreshInGameChat() = 0;
};

class OnlineGameSynchronizer : public engine::MonoBehaviour {
public:
    Fennick::CorvaneModule::IServerConnectionHandler* serverConnectionHandler = nullptr;
    bool doNeedSynchronization = true;
    // The flow events of the game synchronized, whose reloads ask for the server's list again; the running game's
    // when none is set.
    std::shared_ptr<FlowEvents> SynchronizedGameEvents;

    // What the component does when it starts: keeps the handler and listens, or goes away offline.
    // False when it removed itself.
    bool StartSynchronizer(Fennick::CorvaneModule::IServerConnectionHandler* handler);
    void AttachListeners();
    void DetachListeners();
    bool IsAttached() const { return m_Attached; }
    bool IsAlertShown() const { return m_NotConnectedAlert >= 0; }

    void HeartbeatStateDidChange(Fennick::CorvaneModule::EHeartbeatState state);
    void OnConnectedToServer();
    void OnDisconnectedFromServer();
    void SetNeedSynchronisation();
    void OnStartedGameListReceived();
    void QuitGame();
    void OnPlayerReplaced(std::int64_t gameId, std::int32_t playerId, Fennick::CorvaneModule::EPlayerStatus status);

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The report's log replaces a shorter local one (or any while the game is reloading); without a log, the
    // configuration's player order is taken.
    void TakeServerLog(const Fennick::CorvaneModule::StatusReport& report, QV_GameInfo& settings);

    bool m_Attached = false;
    int m_NotConnectedAlert = -1;
    engine::EventToken m_ListToken = 0, m_ReplacedToken = 0, m_AuthToken = 0, m_HeartbeatToken = 0;
    std::function<void()> m_StopReload;
};
