#include "ui/common/HudGame.h"

#include "app/LocalizationInterface.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/OnlineRecords.h"
#include "online/server/ServerConnectionHandler.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudLook.h"

namespace UI::HudGame {

QV_Game* Current()
{
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Game() : nullptr;
}

QV_GameData* Data()
{
    QV_Game* game = Current();
    return game ? game->GetGameData() : nullptr;
}

const QV_GameDataSet* DataSet()
{
    QV_Game* game = Current();
    return game ? game->DataSet() : nullptr;
}

QV_PlayerBoardData* Board(int playerLocalId)
{
    QV_GameData* data = Data();
    return data ? data->GetPlayerBoardData(playerLocalId) : nullptr;
}

QV_Player* Seat(int playerLocalId)
{
    QV_Game* game = Current();
    return game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
}

QV_HumanAgent* HumanAgent(int playerLocalId)
{
    QV_Player* seat = Seat(playerLocalId);
    QV_HumanAgent* agent = nullptr;
    return seat && seat->TryGetAgentAsHuman(agent) ? agent : nullptr;
}

EPhase Phase()
{
    QV_Game* game = Current();
    return game && game->GetGameFlow() ? game->GetGameFlow()->CurrentPhase() : EPhase::None;
}

bool IsReloading()
{
    QV_Game* game = Current();
    return game && game->IsReloadingGame();
}

bool IsReplay()
{
    QV_Game* game = Current();
    return game && game->GetGameFlow() && game->GetGameFlow()->IsReplay();
}

int CurrentPlayerLocalId()
{
    QV_Game* game = Current();
    return game ? game->GetCurrentPlayerLocalId() : -1;
}

int MyPlayerLocalId()
{
    QV_Game* game = Current();
    if (!game) return -1;
    // The flow of a table the game server plays runs as a local one and plays whichever seat's turn it is; this
    // device's seat is the one the connection holds.
    if (!game->IsOnline() && IsOnline()) {
        const std::int32_t seat = Fennick::CorvaneModule::IServerConnectionHandler::Instance()->MyLocalId();
        if (seat > 0) return seat;
    }
    return game->GetMyPlayerLocalId();
}

bool IsSolo()
{
    QV_Game* game = Current();
    return game && game->IsSoloModeGame();
}

bool IsOnline()
{
    QV_Game* game = Current();
    if (!game) return false;
    if (game->IsOnline()) return true;
    // A game played against the server runs its flow as a local one on every client; what the HUD shows of an
    // online game (names, clocks, the seat that is "you") follows the game-server glue's game. Local games have a
    // glue of their own that holds their table too.
    auto* handler = dynamic_cast<CorvaneNet::Network::ScalableServer::ServerConnectionHandler*>(
        Fennick::CorvaneModule::IServerConnectionHandler::Instance());
    return handler && game->GameInfo && handler->GameInfo() == game->GameInfo;
}

std::string Localized(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }

std::string Localized(const std::string& key, const std::string& argument)
{
    return Orvo::Format(LocalizationInterface::GetLocalizedText(key), argument);
}

std::string ColorName(int playerLocalId)
{
    QV_PlayerBoardData* board = Board(playerLocalId);
    return Localized(HudLook::PlayerColorNameKey(board ? board->PlayerColor : EPlayerColor::None));
}

std::string CorporationName(const QV_PlayerBoardData& board)
{
    const QV_GameDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->CorporationDataSet || board.Corporation == ECorporationType::None) return {};
    const QV_CorporationData* card =
        dataSet->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(board.Corporation));
    return card ? card->GetLocalizedName(false) : std::string();
}

bool PauseFlow()
{
    QV_Game* game = Current();
    if (!game || !game->GetGameFlow() || game->GetGameFlow()->IsPaused) return false;
    game->GetGameFlow()->Pause();
    return true;
}

void ResumeFlow()
{
    QV_Game* game = Current();
    if (game && game->GetGameFlow()) game->GetGameFlow()->Resume(false);
}

}  // namespace UI::HudGame
