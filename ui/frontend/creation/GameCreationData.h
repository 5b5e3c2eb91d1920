// The parameters of the game creation pages: which panel opens first, whether the game is online (and private),
// and the game to show: a listed online game, one of the user's online games, or a saved local game.
#pragma once

#include <memory>
#include <optional>

#include "flow/OnlineRecords.h"
#include "ui/common/PageBase.h"

namespace Fennick::SaveModule {
class LocalGameSave;
}

namespace UI {

enum class ECreationPanel : int {
    None = 0,
    GameSettings = 1,
    InvitePlayers = 2,
    SelectAI = 3,
    GameInfoLocal = 4,
    GameInfoOnline = 5,
    ChatLobby = 6,
};

// A listed game of the server's lobby, as the creation page shows it.
struct CommonGameDetails {
    std::int64_t GameId = -1;
    Fennick::CorvaneModule::GameConfiguration Configuration;
    std::string Name;
    int MaxPlayers = 0;
    std::vector<quillory::Player> Players;
};

class GameCreationData : public PageBase::PageParameters {
public:
    ECreationPanel DefaultPanel = ECreationPanel::None;
    bool IsOnline = false;
    bool IsPrivate = false;
    std::optional<CommonGameDetails> GameDetails;
    std::optional<Fennick::CorvaneModule::StatusReport> StatusReport;
    std::shared_ptr<Fennick::SaveModule::LocalGameSave> LocalGameSave;

    static GameCreationData* Create(ECreationPanel panel, bool online, bool isPrivate,
                                    std::optional<CommonGameDetails> details = std::nullopt,
                                    std::optional<Fennick::CorvaneModule::StatusReport> report = std::nullopt,
                                    std::shared_ptr<Fennick::SaveModule::LocalGameSave> save = nullptr);
    PageParameters* CreateCopy() const override;
    void Reset() override;

    // A game-info panel shows an existing game.
    static bool IsGameInfoPanel(ECreationPanel panel)
    {
        return panel == ECreationPanel::GameInfoLocal || panel == ECreationPanel::GameInfoOnline ||
               panel == ECreationPanel::ChatLobby;
    }
};

}  // namespace UI
