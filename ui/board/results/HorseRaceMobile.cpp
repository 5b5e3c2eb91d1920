/*
 * Extends the base's winner step: the base runs first because a solo win is entered among the
 * winners only there, and the bar's colour is read from them afterwards.
 */
#include "ui/board/results/HorseRaceMobile.h"

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

void HorseRaceMobile::ShowWinner()
{
    HorseRace::ShowWinner();
    if (m_CategoryGroup) m_CategoryGroup->alpha = 0.f;
    if (!m_ImgTitleBar) return;
    EPlayerColor colour = EPlayerColor::None;
    if (!Winners().empty() && Winners().front().second) {
        QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
        const QV_PlayerBoardData* player =
            game && game->GetGameData()
                ? game->GetGameData()->GetPlayerBoardData(Winners().front().second->PlayerLocalId())
                : nullptr;
        if (player) colour = player->PlayerColor;
    }
    const PlayerColorDefinition* definition = UIDataSets::Colors().GetPlayerColorDefinition(colour);
    // Without a definition for the colour the bar falls back to the panel colour; m_BarAlpha
    // replaces the alpha of either one.
    engine::Color bar = definition ? definition->MainColor : UIDataSets::Color("Surface/PanelLight");
    bar.a = m_BarAlpha;
    m_ImgTitleBar->color = bar;
    m_ImgTitleBar->GetGameObject()->SetActive(true);
}

}  // namespace UI
