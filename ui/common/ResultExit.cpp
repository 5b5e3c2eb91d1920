/*
 * Chains the popups that lead out of the result page and carries out what the player answers.
 * OnDone asks for confirmation, a solo game then gets a second question about its score, and both
 * answers to that one end in QuitGame. The running game is looked up again at each stage, since
 * popup callbacks run later than the call that created them.
 */
#include "ui/common/ResultExit.h"

#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_PlayerBoardData.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/ResultRanking.h"
#include "ui/common/UIManager.h"

namespace UI::ResultExit {

bool SaveSoloScore(const std::vector<PlayerScoreData>& scores)
{
    QV_Game* game = HudGame::Current();
    auto* solo = Fennick::SaveModule::SaveGamesSoloManager::Instance();
    if (!game || !solo || scores.empty()) return false;
    // DenseRanks sorts in place, so it works on a copy and the caller's order stays; the best
    // record is then at the front.
    std::vector<PlayerScoreData> ranked = scores;
    ResultRanking::DenseRanks(ranked);
    const PlayerScoreData& score = ranked.front();
    QV_PlayerBoardData* board = HudGame::Board(score.PlayerLocalId());
    return solo->SaveSoloSave(
        game->GameInfo ? game->GameInfo->ToLocalGameSettings() : Fennick::SaveModule::LocalGameSettings{}, score,
        board ? static_cast<int>(board->Corporation) : 0,
        board ? board->GetPlayerNameOrCorporation(50, game->GetModelContext()) : std::string());
}

void QuitGame()
{
    QV_Game* game = HudGame::Current();
    if (!game) return;
    // The save is reached through the game's own info, so it is removed before the game is told to
    // quit.
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
        saves && game->GameInfo && game->GameInfo->LocalGameSave)
        saves->RemoveLocalGame(game->GameInfo->LocalGameSave);
    game->QuitGame(false, static_cast<int>(EPage::BackgroundPage), nullptr);
}

void OnDone(const std::vector<PlayerScoreData>& scores, bool fromSoloLeaderboard)
{
    if (fromSoloLeaderboard || !HudGame::Current()) {
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ResultPage))
            pages->Pop(EPage::ResultPage);
        return;
    }
    GenericPopupInfo info;
    // The scores are captured by value because the answer can come after the caller's vector is
    // gone.
    info.YesButtonCallback = [scores] {
        QV_Game* game = HudGame::Current();
        if (!game) return;
        if (!game->IsSoloModeGame()) {
            QuitGame();
            return;
        }
        GenericPopupInfo save;
        save.YesButtonCallback = [scores] {
            // Saving must come before quitting, as it reads the settings and the board from the
            // current game.
            SaveSoloScore(scores);
            QuitGame();
        };
        save.NoButtonCallback = [] { QuitGame(); };
        GenericPopup::Show(EGenericPopupPreset::YesNo, "", "LeaderBoardSolo/SavePopup", save);
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "Popup/LeaveGameConfirm", info);
}

}  // namespace UI::ResultExit
