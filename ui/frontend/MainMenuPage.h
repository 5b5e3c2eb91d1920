// The main menu: the ways into a game (local, solo, resume, online), the compendium, options, more games, credits
// and quit. A way whose page is not loaded is shown disabled. The online and profile buttons sign in first when
// the user is signed out, and tell when there is no connection; going online asks for a validated account. The online
// menu (OnlineGamePage) creates, finds and joins the game server's games. Each display decides which start-up prompt to
// offer (the first-run tutorial question or the store-rating prompt), and a notification icon on the resume button
// tells that an online game waits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/RuntimeConfig.h"
#include "engine/core/Event.h"
#include "foundation/ConsoleVariable.h"
#include "ui/common/PageBase.h"

namespace Fennick::SaveModule {
class ApplicationSettings;
}
namespace Fennick::CorvaneModule {
class IServerConnectionHandler;
struct GameConfigurationData;
}  // namespace Fennick::CorvaneModule
namespace CorvaneNet::Network::ScalableServer {
class ServerConnectionHandler;
}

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
    // The build's kinds and which one runs, set by the program: the version shown names the entry's display name.
    static inline std::function<Fennick::RuntimeConfig()> RuntimeConfiguration;
    // The local saves and the online games in progress of the signed-in user.
    static int GamesToResume();

    // Whether the menu was shown once in this run.
    static inline bool HasBeenShown = false;
    // Driven runs (scripts, autoplay) turn the start-up prompts off; the program sets it before the menu shows.
    static inline bool OffersStartupPopups = true;
    // The first-run tutorial question and whether it is on screen, set by the program where the tutorial lives.
    static inline std::function<void()> AskForTutorial;
    static inline std::function<bool()> IsAskingTutorial;

    enum class EStartupPopup { None, Tutorial, Rating };
    // The start-up prompt check of one display: counts the run at its first display, then offers the tutorial
    // question on the first run, else the rating prompt every fifth run; save stores the changed settings.
    static EStartupPopup CheckForPopups(Fennick::SaveModule::ApplicationSettings& settings,
                                        const std::function<void()>& save);
    static bool CheckForTutorialPopup(Fennick::SaveModule::ApplicationSettings& settings);
    // The address probed before the more-games pop-up opens.
    static Orvo::ConsoleVariable<std::string> ConnectivityCheckUrl;

    std::vector<Entry> m_Entries;
    engine::Button* m_ResumeButton = nullptr;
    engine::Button* m_OnlineButton = nullptr;
    engine::Button* m_ProfileButton = nullptr;
    engine::Button* m_MoreGamesButton = nullptr;
    engine::Button* m_QuitButton = nullptr;
    // The version in the lower right corner: with the build kind's display name, and below it with the game
    // server's environment (once an online connection exists; shown in builds with developer tools).
    engine::Text* VersionText = nullptr;
    engine::Text* VersionTextFull = nullptr;
    void DisplayVersion();
    // On the resume button: an online game waits for the signed-in user.
    engine::GameObject* NotificationIcon = nullptr;
    // False while a sign-in started from this menu runs.
    bool buttonsEnabled = true;
    bool IsProbingConnectivity() const { return m_OpeningMoreGamesPopup; }

    // The online button: the handler of the online state (signed out, signed in, no connection).
    void OnOnlineButtonTrigger();
    void OnOnlineButtonTriggerWhenLoggedOut();
    void OnOnlineButtonTriggerWhenLoggedIn();
    void OnOnlineButtonTriggerWhenError();
    // The profile button: the same three online states; signed in, the profile page opens.
    void OnProfileButtonTrigger();
    void OnProfileButtonTriggerWhenLoggedOut();
    void OnProfileButtonTriggerWhenLoggedIn();
    void OnProfileButtonTriggerWhenError();
    // Days an account may go online before its e-mail address is validated.
    static constexpr int kDaysAllowedWithoutValidatedAccount = 2;
    void OnMoreGamesButtonTriggered();
    void EnableButtons() { buttonsEnabled = true; }
    static void ShowNoConnectionPopup();
    static void ShowUpdateRequiredPopup();
    // Pushes the page unless the online version check says this build is out of date (a failed check pushes).
    static void PushPageIfCurrentVersion(EPage page, bool keepPreviousPagesVisible, PageParameters* parameters);

    void EnableResumeButton(bool enabled);
    // A fresh started-game list: the icon shows when the user is not busy, no pop-up is up and one of the
    // games waits for them; the resume button follows the count of games to resume.
    void OnStartedGameListReceived();
    // The server started a game of the user (an invited game joined from the menu): it loads, unless the first-run
    // tutorial question is open; the menu stops listening either way until it is shown again.
    void GameStartedHandler(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record);
    // The quit button, and the back key on the menu: asks whether to quit; yes quits the application.
    void OnQuitButtonTrigger();
    bool OnBackButtonClick() override;
    // Stops the menu's running tasks, then quits.
    void QuitApplication();

protected:
    void InitializePage() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachListeners();
    void DetachListeners();
    // Whether one of the started games waits for the signed-in user.
    static bool HasGameWaitingForUser();
    engine::EventToken m_StartedGameListToken = 0;
    Fennick::CorvaneModule::IServerConnectionHandler* m_StartedGameListHandler = nullptr;
    engine::EventToken m_GameStartToken = 0;
    CorvaneNet::Network::ScalableServer::ServerConnectionHandler* m_GameStartHandler = nullptr;
    void StartSSOFlow(const std::string& connectPath, std::function<void()> onSuccess, std::function<void()> onFailure);
    bool m_OpeningMoreGamesPopup = false;
};

// The online menu: create a public or a private game, quick play, join a listed game, chat.
class OnlineGamePage : public PageBase {
public:
    static OnlineGamePage* Build(engine::Transform* parent);
    // Shows the community panel; going back hides it.
    void InitializePage() override;
    bool OnBackButtonClick() override;
    void OnCreatePublicGameClick();
    void OnCreatePrivateGameClick();
    // Joins the first lobby game of this build's online version, else creates a public game.
    void OnQuickPlayClick();
    void OnJoinGameClick();
    void OnChatClick();
};

}  // namespace UI
