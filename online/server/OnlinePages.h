// What the online layer asks of the interface: message pop-ups, the invitation pop-up, the private lobby of an
// accepted invitation and the way back to the main menu. The interface sets the instance at start-up; without
// one the online layer shows nothing and says so in the log. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "flow/OnlineRecords.h"

namespace CorvaneNet::Network::ScalableServer {

enum class OnlinePopupButtons { YesOnly = 0, YesNo = 3 };

// Pages the online layer looks for on the page stack.
enum class OnlinePage { InvitationPopup, LoadingPage, GenericPopup, OnlineCreation, MainMenu };

class IOnlinePages {
public:
    virtual ~IOnlinePages() = default;
    static IOnlinePages* Instance();
    static void SetInstance(IOnlinePages* pages);

    // A message pop-up with an already localized text; onYes runs on its yes (or OK) button.
    virtual void ShowPopup(OnlinePopupButtons buttons, const std::string& text, std::function<void()> onYes = {}) = 0;
    // Whether the message pop-up on screen shows exactly this text.
    virtual bool IsPopupShown(const std::string& text) const = 0;
    // Whether the pop-up asking the user to validate the account's address is open.
    virtual bool IsAccountValidationPopupShown() const = 0;
    virtual bool IsOnStack(OnlinePage page) const = 0;
    // Whether the main menu has been shown since the start.
    virtual bool HasMainMenuBeenShown() const = 0;
    // Whether the online creation page is on the stack and not waiting for its game in the chat lobby.
    virtual bool IsCreatingGame() const = 0;

    // Pushes the invitation pop-up for the game; the user's answer goes to the handler's AnswerInvite.
    virtual void ShowInvitation(const Fennick::CorvaneModule::StatusReport& game) = 0;
    // The game of the invitation pop-up on screen; none when it is not shown.
    virtual std::optional<std::int64_t> ShownInvitation() const = 0;
    // The invitation on screen was cancelled: the pop-up closes with the cancellation message.
    virtual void CancelShownInvitation(std::int64_t gameId) = 0;
    // Pops every page but the background, the main menu and the community hub, then opens the online creation
    // page on the chat lobby of the private game, which waits there for its invitees.
    virtual void OpenPrivateLobby(const Fennick::CorvaneModule::StatusReport& game) = 0;
    // Hides the community hub, pops every page but the background and pushes the main menu.
    virtual void ReturnToMainMenu() = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer
