// The main menu: the ways into a game (local, solo, resume, online), the compendium, options, more games, credits
// and quit. A way whose page is not loaded is shown disabled. The online button signs in first when the user is
// signed out, and tells when there is no connection. The online menu (OnlineGamePage) creates, finds and joins
// the game server's games.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ConsoleVariable.h"
#include "ui/common/PageBase.h"

namespace UI {

class MainMenuPage : public PageBase {
public:
    struct Entry {
        engine::Button* Button = nullptr;
        EPage Target{};
    };
    static MainMenuPage* Build(engine::Transform* parent);
    // Resumes the most recent saved local game; none: resuming goes through the resume page only.
    static inline std::function<bool()> ResumeLatestGame;
    static inline std::function<bool()> HasGameToResume;
    // The local saves and the online games in progress of the signed-in user.
    static int GamesToResume();

    // Whether the menu was shown once in this run.
    static inline bool HasBeenShown = false;
    // The address probed before the more-games pop-up opens.
    static Orvo::ConsoleVariable<std::string> ConnectivityCheckUrl;

    std::vector<Entry> m_Entries;
    engine::Button* m_ResumeButton = nullptr;
    engine::Button* m_OnlineButton = nullptr;
    engine::Button* m_MoreGamesButton = nullptr;
    engine::Button* m_QuitButton = nullptr;
    // False while a sign-in started from this menu runs.
    bool buttonsEnabled = true;
    bool IsProbingConnectivity() const { return m_OpeningMoreGamesPopup; }

    // The online button: the handler of the online state (signed out, signed in, no connection).
    void OnOnlineButtonTrigger();
    void OnOnlineButtonTriggerWhenLoggedOut();
    void OnOnlineButtonTriggerWhenLoggedIn();
    void OnOnlineButtonTriggerWhenError();
    void OnMoreGamesButtonTriggered();
    void EnableButtons() { buttonsEnabled = true; }
    static void ShowNoConnectionPopup();
    static void ShowUpdateRequiredPopup();
    // Pushes the page unless the online version check says this build is out of date (a failed check pushes).
    static void PushPageIfCurrentVersion(EPage page, bool keepPreviousPagesVisible, PageParameters* parameters);

protected:
    void InitializePage() override;

private:
    void StartSSOFlow(const std::string& connectPath, std::function<void()> onSuccess, std::function<void()> onFailure);
    bool m_OpeningMoreGamesPopup = false;
};

// The online menu: create a public or a private game, quick play, join a listed game, chat.
class OnlineGamePage : public PageBase {
public:
    static OnlineGamePage* Build(engine::Transform* parent);
    void OnCreatePublicGameClick();
    void OnCreatePrivateGameClick();
    // Joins the first lobby game of this build's online version, else creates a public game.
    void OnQuickPlayClick();
    void OnJoinGameClick();
    void OnChatClick();
};

class LoadingPage : public PageBase {
public:
    static LoadingPage* Build(engine::Transform* parent);
    engine::RectTransform* m_Spinner = nullptr;

protected:
    void Update() override;
};

}  // namespace UI
