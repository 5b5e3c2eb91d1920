// The chat of the current online game as a page over the HUD, with the HUD's black overlay behind it (a tap on it
// closes the chat). It keeps one chat controller for its whole life; the game's channel is set, and its history
// asked for, when the page shows, so no line of the game is dropped before its channel is known. A line from
// someone else that arrives while the chat is out of view raises OnUnreadMessageReceive.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Canvas.h"
#include "online/server/Chat.h"
#include "ui/common/PageBase.h"

namespace CorvaneNet::UserInterface {
class ChatContentController;
}

namespace UI {

class InGameChatPage : public PageBase {
public:
    static InGameChatPage* Build(engine::Transform* parent);

    engine::Event<> OnUnreadMessageReceive;
    CorvaneNet::UserInterface::ChatContentController* ChatController() const { return m_Controller.Get(); }
    CorvaneNet::Network::ScalableServer::Chat::Chat* GetChat() const { return m_Chat.get(); }
    // Shows the chat on the current game's channel, or hides it (it keeps its lines).
    void ShowChat(bool value);
    bool IsChatShown() const { return m_Shown; }
    // The game's history asked for again (a resynchronised game).
    void Refresh();

protected:
    void OnPageStateChanged(PageState state) override;
    void OnDestroy() override;

private:
    void Bind(std::optional<std::int64_t> gameId);
    void Unbind();
    engine::WeakRef<CorvaneNet::UserInterface::ChatContentController> m_Controller;
    engine::WeakRef<engine::CanvasGroup> m_Group;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::Chat::Chat> m_Chat;
    std::optional<std::int64_t> m_GameId;
    bool m_Shown = false;
    bool m_Observing = false;
    engine::EventToken m_OverlayToken = 0;
};

}  // namespace UI
