// The page on which a multiplayer game is set up, looked at before it is resumed, or waited for: local
// pass-and-play games with human and AI seats (GameCreationPageLocal) and games on the game server
// (GameCreationPageOnline). A new game is made through the game-creation interface; a saved local game is
// shown with its settings and seats and resumed or deleted from here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "flow/QV_GameInfo.h"
#include "ui/common/PageBase.h"
#include "ui/frontend/creation/GameCreationData.h"
#include "ui/frontend/creation/GamePlayerUI.h"
#include "ui/frontend/creation/GameSettingsPanel.h"
#include "ui/frontend/creation/GameTitleManager.h"

struct GameSetup;
struct GameCreationResult;
class IGameCreation;

namespace com::quillory::async {
class LobbyNewPlayerRequest;
class LobbyPlayerLeftGameRequest;
class GameDetails;
}  // namespace com::quillory::async

namespace UI {

class GameCreationPage : public PageBaseT<GameCreationData> {
public:
    static constexpr int MaxPlayers = 5;
    static GameCreationPage* Build(engine::Transform* parent, bool online);

    // The parameters of the last initialised page, kept as a copy of their values (the pooled object they came
    // in goes back to its pool when the page leaves the stack).
    struct CreationSnapshot {
        ECreationPanel DefaultPanel = ECreationPanel::GameSettings;
        bool IsOnline = false;
        bool IsPrivate = true;
        std::optional<CommonGameDetails> GameDetails;
        std::optional<Fennick::CorvaneModule::StatusReport> StatusReport;
        std::shared_ptr<Fennick::SaveModule::LocalGameSave> LocalGameSave;
    };
    static inline std::optional<CreationSnapshot> LastUsedGameCreationData;

    CreationSnapshot m_GameCreationData;
    std::vector<GamePlayerUI*> m_Players;
    ECreationPanel m_CurrentPanelType = ECreationPanel::GameSettings;
    bool m_UpdateBtn = false;
    bool m_IsLaunchingGame = false;
    bool m_IsOnlinePage = false;

    GameTitleManager* gameTitleManager = nullptr;
    GameSettingsPanel* m_SettingsPanel = nullptr;
    SelectAIPanel* m_selectAIPanel = nullptr;
    // Online pages only.
    InvitePlayerPanel* m_invitePlayer = nullptr;
    engine::RectTransform* m_RowContainer = nullptr;
    engine::Button* CreateButton = nullptr;
    engine::Button* ResumeButton = nullptr;
    engine::Button* ForfeitButton = nullptr;
    engine::Button* AddPlayerObj = nullptr;
    engine::Text* TxtCreationDateLocal = nullptr;
    engine::Text* TxtCreationVersionLocal = nullptr;
    engine::Text* TxtError = nullptr;
    std::string version;

    // Buttons.
    void CreateGame();
    void ResumeGame();
    void ForfeitGame();
    void AddPlayerClick();
    // Rows and side panels.
    GamePlayerUI* AddOfflinePlayer(bool isAI, EAILevel level);
    GamePlayerUI* AddOnlinePlayer(const std::optional<quillory::Player>& player);
    void AddHumanClick() { AddOfflinePlayer(false, EAILevel::None); }
    void AddAIClick(EAILevel level) { AddOfflinePlayer(true, level); }
    void RemovePlayer(GamePlayerUI* row);
    void UpdateCurrentPlayers();
    void BackToGameSettingPanel() { ChangeState(ECreationPanel::GameSettings); }
    void ChangeState(ECreationPanel panel);

    bool IsWaitingForGame() const { return m_CurrentPanelType == ECreationPanel::ChatLobby; }
    bool IsGameInfo() const { return GameCreationData::IsGameInfoPanel(m_GameCreationData.DefaultPanel); }
    bool IsGameSettings() const { return m_GameCreationData.DefaultPanel == ECreationPanel::GameSettings; }
    bool IsLocalGame() const { return m_GameCreationData.LocalGameSave != nullptr; }
    static std::string GetLocalizedDraftVariantText(bool draft);

    // The record the settings widgets edit: the configuration's online parameters (a page-own copy when the
    // page shows an existing game or no configuration is loaded).
    Fennick::SaveModule::OnlineGameParameters& Settings();
    // The set-up the create button hands to the game creation, from the rows, the settings and the title.
    GameSetup MakeSetup();
    // The options of a settings record, as the settings widgets show them.
    static Fennick::SaveModule::OnlineGameParameters ParametersOf(const QV_GameInfo::QV_GameInfoData& settings);
    // What the create button did last: the creation's answer.
    const std::optional<std::string>& LastError() const { return m_LastError; }

    // Online lobby: what the game server reports about the game the page created, joined or shows.
    // A player's row shows it (its own row, else the first waiting one; nothing when none waits).
    void OnPlayerJoined(const quillory::Player& player);
    // The first seated row of the player: a private game is cancelled (pop-up, back), a public seat waits again.
    void OnPlayerLeaved(const quillory::Player& player);
    // A refused join: the pop-up with the error's text, the game left, the page closed.
    void OnJoinGameDenied(int joinError);
    // The server confirmed the lobby game: the online info view with today's date and this build's version.
    void OnGameCreated(const GameCreationResult& result);
    // A refusal cancels the game (pop-up, back); an acceptance seats the invitee, and once no seat of this
    // page's private game waits the page asks for the started games to join it (OnStartedGameListReceived).
    void OnInviteAnswerReceived(std::int64_t gameId, const quillory::Player& invitee, bool accepted);
    // Joins this page's private game, started on the server once every invitee accepted.
    void OnStartedGameListReceived();
    // The server started the page's game: the game scene loads with it (through the program's online session).
    void OnGameStarted(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record);
    // The private game this user created by invitation exists on the server: its settings are shown, and it
    // starts at once when no seat waits.
    void OnPrivateGameCreated(const com::quillory::async::GameDetails& details);
    void OnDisconnectedFromServer();
    // The invite items: one per friend of the user, for a private online game.
    void UpdateFriendList();
    // The rows waiting for a player.
    int WaitingRows() const;
    // Opens the online creation page on the chat lobby of a private game of the user's list, which waits there
    // for its invitees; false when the page is not loaded.
    static bool OpenPrivateLobby(const Fennick::CorvaneModule::StatusReport& game);
    // Whether the online creation page is on the stack and waits for its game in the chat lobby.
    static bool OnlinePageWaitsInChatLobby();
    // The clock of a seat of the shown game's status report; none (logged) when the report holds none for it.
    const Fennick::CorvaneModule::GameClock* GetPlayerClock(std::int32_t playerId) const;
    // Each frame the clock of the player to move goes down by the time since the server's timestamp.
    void CountDownCurrentPlayerClock();
    // The settings of the online game shown from the user's list; none when its configuration does not decode.
    const std::optional<QV_GameInfo::QV_GameInfoData>& GameInfoData() const { return gameInfoData; }
    // The online game this page created or joined, once the server confirmed it.
    std::optional<std::int64_t> OnlineGameId() const { return m_OnlineGameId; }

protected:
    void InitializePage() override;
    void AfterEnterStack() override;
    void BeforeExitStack() override;
    void ResetPage() override;
    void Update() override;
    bool OnBackButtonClick() override;

private:
    void SetGameCreated();
    void ShowLocalInfo(const std::shared_ptr<Fennick::SaveModule::LocalGameSave>& save);
    void ShowOnlineDetails(const CommonGameDetails& details);
    void ShowStatusReport(const Fennick::CorvaneModule::StatusReport& report);
    // The made-on date (kept when not given) and version of a game that already exists, with their labels.
    void SetCreationStamp(std::optional<std::string> date, const std::string& gameVersion);
    void OnCreated(const GameCreationResult& result, IGameCreation* creation);
    void LoadGame();
    std::string DefaultTitle();
    bool IsSaveFinished() const;
    GamePlayerUI* NewRow();

    void AttachOnlineListeners();
    void DetachOnlineListeners();
    void OnLobbyNewPlayer(const com::quillory::async::LobbyNewPlayerRequest& joined);
    void OnLobbyPlayerLeft(const com::quillory::async::LobbyPlayerLeftGameRequest& left);

    std::vector<std::function<void()>> m_OnlineListeners;
    std::optional<std::int64_t> m_OnlineGameId;
    std::optional<std::int64_t> m_PrivateGameId;
    // The server's report of the private game, when it came before the creation's answer.
    std::shared_ptr<const com::quillory::async::GameDetails> m_EarlyPrivateGame;
    bool m_CreatingOnline = false;
    // Listens to the started-games list between the last acceptance and the list.
    std::function<void()> m_StopWaitingForStartedGames;
    std::vector<GamePlayerUI*> m_Pool;
    Fennick::SaveModule::OnlineGameParameters m_DisplayRecord;
    Fennick::SaveModule::OnlineGameParameters m_OwnRecord;
    std::optional<std::string> m_LastError;
    std::optional<QV_GameInfo::QV_GameInfoData> gameInfoData;
};

}  // namespace UI
