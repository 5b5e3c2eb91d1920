// The community panel over the online menus: three tabs (the lobby chat with the number of players online, the
// players lists with the account search, the leaderboard) and a pair of buttons that open and
// close it. Whenever it is enabled it starts closed on the chat tab; the back key closes an open panel and leaves
// the page stacked.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "online/server/Chat.h"
#include "ui/common/PageBase.h"

namespace CorvaneNet::UserInterface {
class ChatContentController;
class HubOnlineServices;
}  // namespace CorvaneNet::UserInterface

namespace UI {

// The lobby chat of the panel: a chat controller on the lobby channel and the count of players online.
class CommunityHubChat : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Text> OnlinePlayerCountText;
    engine::WeakRef<CorvaneNet::UserInterface::ChatContentController> ChatController;
    void UpdateChatPresence();
    std::size_t CurrentPlayers() const { return m_CurrentPlayers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<CorvaneNet::Network::ScalableServer::Chat::Chat> m_Chat;
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_Token = 0;
    std::size_t m_CurrentPlayers = 0;
};

class CommunityHubPage : public PageBase {
public:
    enum class EDisplayState { Unknown = 0, Shown = 1, Hidden = 2 };
    enum class EDisplayContent { None = 0, Chat = 1, Players = 2, Leaderboard = 3 };

    engine::WeakRef<engine::GameObject> ChatContent, PlayersContent, LeaderboardContent, Panel;
    engine::WeakRef<engine::Button> ChatTabButton, PlayersTabButton, LeaderboardTabButton, ShowCommunityHubButton,
        HideCommunityHubButton;

    static CommunityHubPage* Build(engine::Transform* parent);
    static void ShowCommunityHub();
    static void HideCommunityHub();

    EDisplayState DisplayState() const { return m_DisplayState; }
    void SetDisplayState(EDisplayState state);
    EDisplayContent DisplayContent() const { return m_DisplayContent; }
    void SetDisplayContent(EDisplayContent content);
    bool OnBackButtonClick() override;

protected:
    void OnEnable() override;

private:
    EDisplayState m_DisplayState = EDisplayState::Unknown;
    EDisplayContent m_DisplayContent = EDisplayContent::None;
};

}  // namespace UI
