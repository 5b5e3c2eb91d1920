// The list of games to go back to: saved local games (pass-and-play and solo) on one tab, the user's online
// games in progress on the other.
#pragma once

#include <vector>

#include "ui/common/PageBase.h"
#include "ui/frontend/ResumeGamePageGameInfo.h"

namespace UI {

class ResumeGamesPage : public PageBase {
public:
    static ResumeGamesPage* Build(engine::Transform* parent);

    engine::RectTransform* GameInfoContainer = nullptr;
    engine::Button* OnlineGameBtn = nullptr;
    engine::Button* LocalGameBtn = nullptr;
    engine::Text* m_TxtNoGame = nullptr;
    engine::GameObject* m_NotificationIcon = nullptr;
    std::vector<ResumeGamePageGameInfo*> m_GameInfos;
    ResumeGamePageGameInfo* m_LocalGameInfo = nullptr;

    void UpdateGameList();
    void ShowOnlineGame();
    void ShowLocalGame();
    void AddIgnoreGame(std::int64_t gameId);
    void DisableAllJoinButton();
    void EnableAllJoinButton();
    int LocalEntryCount() const;
    int OnlineEntryCount() const;

protected:
    void InitializePage() override;
    bool OnBackButtonClick() override;
    void OnDestroy() override;

private:
    void Remove(ResumeGamePageGameInfo* entry);
    void DetachListener();
    engine::EventToken m_ListToken = 0;
    Fennick::CorvaneModule::IServerConnectionHandler* m_ListHandler = nullptr;
    bool m_Started = false;
};

}  // namespace UI
