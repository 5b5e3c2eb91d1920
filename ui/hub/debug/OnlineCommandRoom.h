// The developer tab of the online links, compiled into Development builds only: the live state of the device
// network, the web-API tokens, the game-server connection, its authentication, heartbeat and lobby, each with an
// indicator and a line; the game server's environment or a host typed by hand; a test request; and a switch that
// simulates the application being paused.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "online/services/NetworkParameters.h"
#include "ui/hub/CommunityHub.h"

namespace CorvaneNet::UserInterface {

class OnOffToggler;

class OnlineCommandRoomContentController : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Image> _networkIndicator, _publicScopeTokenIndicator, _privateScopeTokenIndicator,
        _serverConnectionIndicator, _serverAuthenticationIndicator, _serverHeartbeatIndicator, _serverLobbyIndicator;
    engine::WeakRef<engine::Text> _networkStatusLabel, _oauthStatusLabel, _serverConnectionStatusLabel,
        _serverAuthenticationStatusLabel, _serverHeartbeatStatusLabel, _serverLobbyStatusLabel;
    engine::Color _availableColor, _inProgressColor, _unavailableColor;
    engine::WeakRef<engine::Dropdown> _scalableServerEnvironmentDropDown;
    engine::WeakRef<engine::GameObject> _scalableServerEnvironmentStandardContainer,
        _scalableServerEnvironmentCustomContainer;
    engine::WeakRef<engine::Text> _scalableServerEnvironmentStandardHostLabel;
    engine::WeakRef<engine::InputField> _scalableServerEnvironmentCustomHostInputField;
    std::vector<engine::WeakRef<engine::Button>> _sendRequestButtons;
    engine::WeakRef<OnOffToggler> _onApplicationPauseToggleButton;
    std::vector<Network::ScalableServerEnvironment> _scalableServerEnvironments;

    static OnlineCommandRoomContentController* Build(engine::Transform* parent);
    bool ApplicationPaused() const { return _onApplicationPause; }

    void OnScalableServerEnvironmentChanged();
    void OnScalableServerEnvironmentHostClicked();
    void OnScalableServerCustomHostChanged();
    void OnSendWhatsNewPussycatRequestClicked();
    void OnApplicationPauseToggled();
    void OnHyperlinkClicked(const std::string& linkId);
    // Reads every status again (each frame while the hub runs).
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCurrentHost();
    void DisconnectConnectedServer();
    bool _onApplicationPause = false;
};

class OnlineCommandRoomContent : public CommunityHubContent {
public:
    Layout DisplayedLayout() const override { return Layout::Tab; }
    std::string ToString() const override { return "OnlineCommandRoomContent"; }
    void LoadDisplayedContent(DisplayMode mode) override;
    void DisposeDisplayedContent() override;
    OnlineCommandRoomContentController* GetController() const { return _controller.Get(); }

private:
    engine::WeakRef<OnlineCommandRoomContentController> _controller;
};

}  // namespace CorvaneNet::UserInterface
