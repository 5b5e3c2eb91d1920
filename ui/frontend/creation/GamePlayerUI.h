// One seat of the creation page's player list: a human or an AI of a level on this device, or an online seat
// (the user, a joined player, or a seat waiting for a player). The seat is the row's index + 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/ServerPlayerRecords.h"
#include "model/QV_RulesTypes.h"
#include "flow/OnlineRecords.h"

namespace Fennick::CorvaneModule {
struct GameClock;
}

namespace UI {

class GameCreationPage;

enum class EGamePlayerState : int { None = 0, Waiting = 1, WithAI = 2, WithHuman = 3, InLobby = 4 };

class GamePlayerUI : public engine::MonoBehaviour {
public:
    static GamePlayerUI* Build(engine::Transform* parent);

    engine::Button* RemoveButton = nullptr;
    engine::Image* Avatar = nullptr;
    engine::Text* PlayerName = nullptr;
    engine::Image* PlayerTurnIcon = nullptr;
    engine::Text* ClockText = nullptr;
    // The seat's corporation in a game shown from the user's list.
    engine::Image* CorporationImage = nullptr;
    std::int32_t WwwId = 0;
    EGamePlayerState CurrentState = EGamePlayerState::None;
    int m_Index = 0;
    bool m_IsCurrentPlayer = false;
    // The seat: who plays it and, for an AI, at which level.
    bool m_IsHuman = true;
    EAILevel m_AILevel = EAILevel::None;
    std::optional<quillory::Player> m_OnlinePlayer;

    void Initialize(GameCreationPage* page, int index);
    // A seat played on this device.
    void CreateOfflinePlayer(bool isAI, EAILevel level);
    // A seat of an online game: none is a seat waiting for a player.
    void CreateOnlinePlayer(const std::optional<quillory::Player>& player, bool isActive);
    void UpdateUiPlayerInfo(const quillory::Player& player);
    // A seat of a game under way: its remaining time (none: no time shown) and its corporation (0: none yet).
    void ShowGameProgress(const Fennick::CorvaneModule::GameClock* clock, int corporation);
    // Shows the seat's clock (none: no clock) as its three highest units; the active seat's counts down.
    void ShowClock(const Fennick::CorvaneModule::GameClock* clock);
    const std::optional<Fennick::CorvaneModule::GameClock>& Clock() const { return m_Clock; }
    void ChangeState(EGamePlayerState state, std::int32_t userId, const std::string& name, bool isUser);
    void SetWaiting() { ChangeState(EGamePlayerState::Waiting, 0, "", false); }
    // Renumbers the row; the seat's AI level, -1 for a human.
    int ChangeData(int index);
    bool IsHumanAgent() const { return m_IsHuman && CurrentState != EGamePlayerState::Waiting; }
    std::string SeatName() const { return m_Name; }
    void OnRemovePlayer();

    // "Player N", and for an AI its level on a second line.
    static std::string MakeSeatName(int seat, bool isAI, EAILevel level);

protected:
    void Update() override;

private:
    void ShowClockText();
    std::optional<Fennick::CorvaneModule::GameClock> m_Clock;
    GameCreationPage* m_Parent = nullptr;
    std::string m_Name;
};

// The side panel of a local game that adds a seat: a human, or an AI of one of three levels.
class SelectAIPanel : public engine::MonoBehaviour {
public:
    static SelectAIPanel* Build(engine::Transform* parent, float x, float y, float width);
    engine::Button* btnAddHumanButton = nullptr;
    engine::Button* btnAddEasyAI = nullptr;
    engine::Button* btnAddMediumAI = nullptr;
    engine::Button* btnAddHardAI = nullptr;
    engine::Button* btnDone = nullptr;

    void Init(GameCreationPage* page);
    void ResetInstance();
};

// One friend of the invite panel: its name and the button that gives it a seat.
class AddFriendItem : public engine::MonoBehaviour {
public:
    static AddFriendItem* Build(engine::Transform* parent);
    engine::Image* Avatar = nullptr;
    engine::Text* m_NameText = nullptr;
    engine::Button* m_Button = nullptr;

    void Init(GameCreationPage* page, const quillory::Player& player);
    const quillory::Player& GetPlayer() const { return m_Player; }
    void OnAddFriendClick();

private:
    GameCreationPage* m_Parent = nullptr;
    quillory::Player m_Player;
};

// The side panel of a private online game that invites friends: one item per friend of the user.
class InvitePlayerPanel : public engine::MonoBehaviour {
public:
    static constexpr int MaxItems = 8;
    static InvitePlayerPanel* Build(engine::Transform* parent, float x, float y, float width);
    engine::Text* NoFriendsInfo = nullptr;
    engine::Button* btnDone = nullptr;
    engine::RectTransform* FriendListContainer = nullptr;

    void Init(GameCreationPage* page, bool hasFriends);
    UI::AddFriendItem* AddFriend(GameCreationPage* page, const quillory::Player& player);
    void RemoveItem(UI::AddFriendItem* item);
    void ClearItems();
    const std::vector<UI::AddFriendItem*>& Items() const { return m_Items; }
    void ResetInstance();

private:
    void Layout();
    std::vector<UI::AddFriendItem*> m_Items;
    std::vector<UI::AddFriendItem*> m_Pool;
};

}  // namespace UI
