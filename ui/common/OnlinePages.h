// The online layer's pages: message pop-ups through the generic pop-up, the invitation pop-up of the menus (or,
// while the menus registered none, a yes/no pop-up that answers the invitation), the private lobby of an accepted
// invitation and the way back to the main menu. The two scene components below react to the game-server link:
// one tells the user that the connection failed, the other goes back to the main menu when the link drops.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "online/server/OnlinePages.h"

namespace CorvaneNet::Network::ScalableServer {
class ServerConnectionHandler;
}

namespace UI {

// The invitation pop-up page as the online layer drives it (the menus implement it on their page).
class IInvitationPopupPage {
public:
    virtual ~IInvitationPopupPage() = default;
    virtual void Initialize(const Fennick::CorvaneModule::StatusReport& game) = 0;
    virtual std::int64_t ShownGameId() const = 0;
    // The invitation shown was cancelled: the page pops and shows the cancellation message.
    virtual void OnCancelInvitation(std::int64_t gameId) = 0;
};

class OnlinePages : public CorvaneNet::Network::ScalableServer::IOnlinePages {
public:
    using Handler = CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
    using Report = Fennick::CorvaneModule::StatusReport;

    // The handler answers the invitations of the fallback pop-up; none: that pop-up has no answer to give.
    explicit OnlinePages(Handler* handler = nullptr) : m_Handler(handler) {}

    // Set by the menus: opens the online creation page on the private game's chat lobby.
    static inline std::function<void(const Report&)> PrivateLobbyOpener;
    // Set by the menus: whether the online creation page on the stack waits for its game in the chat lobby.
    static inline std::function<bool()> CreationPageWaitsInChatLobby;
    // Set by the community hub: hides it; none: its page is popped when stacked.
    static inline std::function<void()> HideCommunityHub;
    // Set by the community hub: shows its panel over the online menus; none: nothing is shown.
    static inline std::function<void()> ShowCommunityHub;
    // Set by the community hub: whether its account-validation pop-up is open; none: it never is.
    static inline std::function<bool()> AccountValidationPopupShown;
    // What the menus call: each does nothing while the hook is unset.
    static void ShowCommunityHubPanel()
    {
        if (ShowCommunityHub) ShowCommunityHub();
    }
    static void HideCommunityHubPanel()
    {
        if (HideCommunityHub) HideCommunityHub();
    }

    void ShowPopup(CorvaneNet::Network::ScalableServer::OnlinePopupButtons buttons, const std::string& text,
                   std::function<void()> onYes) override;
    bool IsPopupShown(const std::string& text) const override;
    bool IsAccountValidationPopupShown() const override;
    bool IsOnStack(CorvaneNet::Network::ScalableServer::OnlinePage page) const override;
    bool HasMainMenuBeenShown() const override;
    bool IsCreatingGame() const override;
    void ShowInvitation(const Report& game) override;
    std::optional<std::int64_t> ShownInvitation() const override;
    void CancelShownInvitation(std::int64_t gameId) override;
    void OpenPrivateLobby(const Report& game) override;
    void ReturnToMainMenu() override;

private:
    void ShowFallbackInvitation(const Report& game);

    Handler* m_Handler;
    std::optional<std::int64_t> m_FallbackShown;
};

// Hides its object at creation; each failure to reach the game server shows it again, and showing it opens a
// one-button pop-up with the text of popupTextLocalizationId whose OK hides it. Two failures in a row make one
// pop-up.
class HUD_ServerConnectionFailedPopup : public engine::MonoBehaviour {
public:
    std::string popupTextLocalizationId = "ErrorMsg/ServerConnectionFailed";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnFailedToConnect();
    engine::EventToken m_Token = 0;
};

// Back to the main menu when the game-server link drops: the hub hidden, every page but the background popped
// and the main menu pushed. Only on the main thread with the online root; a report from another thread does
// nothing.
class ChangeToMainMenuOnDisconnect : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDisconnected();
    engine::EventToken m_Token = 0;
};

}  // namespace UI
