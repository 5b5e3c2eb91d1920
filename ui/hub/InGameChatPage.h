// The chat of the current online game as a page over the HUD, with the HUD's black overlay behind it (a tap on it
// closes the chat), and the HUD's button that opens it and lights a mark when a new line has come.
//
// The page keeps one game chat controller from its load to its unload. It stays active while hidden (only its canvas
// goes), so the controller keeps receiving; the chat button puts the controller on the game's channel as the game's HUD
// shows, so a line that comes before the chat was ever opened counts as new. Showing the chat marks read the lines it
// displayed so far; hiding it saves the last-read times with the user's game data.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/common/OpenPageButton.h"
#include "ui/common/PageBase.h"

namespace CorvaneNet::UserInterface {
class ChatController;
}

namespace UI {

class InGameChatPage : public PageBase {
public:
    static InGameChatPage* Build(engine::Transform* parent);

    // A line that counts as new came while the chat was out of view; raised too at each show.
    engine::Event<> OnUnreadMessageReceive;
    CorvaneNet::UserInterface::ChatController* ChatController() const { return m_chatController.Get(); }
    void ShowChat(bool value);
    bool IsChatShown() const { return m_Shown; }
    // The game's history asked for again (a resynchronised game).
    void Refresh();
    // The controller on the current online game's channel, unless it is on it already.
    void FollowCurrentGame();
    // The loaded page, if any.
    static InGameChatPage* Loaded();

protected:
    void OnPageStateChanged(PageState state) override;
    void OnDestroy() override;

private:
    void OnNewMessageReceived();
    void SaveLastReadTimes() const;
    engine::WeakRef<CorvaneNet::UserInterface::ChatController> m_chatController;
    engine::WeakRef<engine::CanvasGroup> m_CanvasGroup;
    bool m_Shown = false;
    engine::EventToken m_NewMessageToken = 0, m_OverlayToken = 0;
};

class InGameChatButton;

// The button itself: it opens and closes the chat page, and an opening puts out the holder's mark.
class InGameChatOpenButton : public OpenPageButton {
public:
    engine::WeakRef<InGameChatButton> Holder;

protected:
    void OnOpenPage() override;
};

// The HUD's chat button: shown in online games only; its mark lights with each new line of the game's chat and goes
// out when the button opens the chat.
class InGameChatButton : public engine::MonoBehaviour {
public:
    // A holder with the button and its mark under the parent, at the rectangle given.
    static InGameChatButton* Build(engine::Transform* parent, float x, float y, float width, float height);

    engine::WeakRef<engine::Button> Button;
    engine::WeakRef<engine::GameObject> ChatNewMessageIcon;

    void OnOpenPage();
    void OnNewMessageReceived() { DisplayUnreadMessageIcon(); }
    void DisplayUnreadMessageIcon();
    void HideUnreadMessageIcon();
    bool IsUnreadMessageIconShown() const;
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::WeakRef<CorvaneNet::UserInterface::ChatController> m_Subscribed;
    engine::EventToken m_Token = 0;
    bool m_Online = false;
};

// Makes the chat button part of every HUD.
void InstallInGameChatButton();

}  // namespace UI
