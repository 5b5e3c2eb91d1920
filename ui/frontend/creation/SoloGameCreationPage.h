// The page on which a one-player game of the solo variant is set up and started: its settings, its title and
// the create button; the history button opens the solo leaderboard.
#pragma once

#include "ui/common/PageBase.h"
#include "ui/frontend/creation/GameSettingsPanel.h"
#include "ui/frontend/creation/GameTitleManager.h"

struct GameSetup;

namespace UI {

class SoloGameCreationPage : public PageBase {
public:
    static SoloGameCreationPage* Build(engine::Transform* parent);

    engine::Button* createButton = nullptr;
    engine::Button* historyButton = nullptr;
    GameSettingsPanel* settingsPanel = nullptr;
    GameTitleManager* gameTitleManager = nullptr;
    engine::Text* TxtError = nullptr;

    void CreateGame();
    void OnGameHistoyClick();
    void ChangeCreateButtonState();
    Fennick::SaveModule::OnlineGameParameters& Settings();
    GameSetup MakeSetup();

protected:
    void InitializePage() override;

private:
    Fennick::SaveModule::OnlineGameParameters m_OwnRecord;
    engine::EventToken m_TitleToken = 0;
};

}  // namespace UI
