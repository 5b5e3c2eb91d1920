/*
 * Joins the player tab, the race bar and the score table into one result row and switches between
 * the last two. Build creates the three parts, Initialize hands each of them the same record and
 * seat colour, and SetState decides which part shows. The row keeps a pointer to the record, not a
 * copy, so the caller has to keep the record in place while the row is in use.
 */
#include "ui/board/results/PlayerResultUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
}  // namespace

PlayerResultUI* PlayerResultUI::Build(engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    // The row spans the parent's width and hangs from its top edge, so its place is measured
    // downwards from there. Its height and position are left to the caller.
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    auto* row = rect->GetGameObject()->AddComponent<PlayerResultUI>();
    row->PlayerTab = PlayerResultTab::Build(rect);
    row->HorseRace = PlayerResultHorseRace::Build(rect);
    row->PlayerScore = PlayerResultScore::Build(rect);
    return row;
}

void PlayerResultUI::Initialize(const PlayerScoreData& data, bool race)
{
    m_ScoreData = &data;
    QV_Game* game = RunningGame();
    const QV_PlayerBoardData* player =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(data.PlayerLocalId()) : nullptr;
    // No running game means a stored solo record, shown in green. In a running game a seat without
    // a board takes the definition for None.
    const PlayerColorDefinition* color = UIDataSets::Colors().GetPlayerColorDefinition(
        game ? (player ? player->PlayerColor : EPlayerColor::None) : EPlayerColor::Green);
    PlayerTab->Initialize(data, color);
    PlayerScore->Initialize(data, color);
    HorseRace->Initialize(data, color);
    // Comes after the parts are initialized, because PlayerResultScore::Initialize activates its
    // object, and the state then decides whether it shows. Being instant, the first view does not
    // fade in.
    SetState(race ? EPlayerResultState::HorseRace : EPlayerResultState::ScoreBoard, EScoreType::FinalScore, true);
}

// The bar stays visible while the rows are reordered and gives way to the table on the scoreboard.
// None hides both. The score type is ignored.
void PlayerResultUI::SetState(EPlayerResultState state, EScoreType, bool instant)
{
    HorseRace->Show(state == EPlayerResultState::HorseRace || state == EPlayerResultState::ReorderPlayers, instant);
    PlayerScore->Show(state == EPlayerResultState::ScoreBoard, instant);
}

std::string PlayerResultUI::ToString() const
{
    QV_Game* game = RunningGame();
    const QV_PlayerBoardData* player = game && game->GetGameData() && m_ScoreData
                                           ? game->GetGameData()->GetPlayerBoardData(m_ScoreData->PlayerLocalId())
                                           : nullptr;
    if (!player) return "Empty Result";
    return "PlayerResultUI::" + std::string(Orvo::EnumInfo<EPlayerColor>::GetName(player->PlayerColor));
}

}  // namespace UI
