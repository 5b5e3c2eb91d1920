// The open games of the game server's lobby that the user may join, one row per game, kept in step with every
// list the server sends and filtered by the user's browser filter. A game whose configuration does not decode
// gets no row (logged); a game of another version shows locked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "async.pb.h"
#include "saves/OnlineGameParameters.h"
#include "ui/common/PageBase.h"
#include "ui/frontend/GameInfoUI.h"

namespace CorvaneNet::Network::ScalableServer {
class LobbyWorkflow;
}

namespace UI {

class ServerBrowserPage : public PageBase {
public:
    static ServerBrowserPage* Build(engine::Transform* parent);
    // The lobby the page lists; set by whoever holds the game-server session.
    static inline CorvaneNet::Network::ScalableServer::LobbyWorkflow* Lobby = nullptr;

    std::map<std::int64_t, GameInfoUI*> m_GameInfos;
    std::optional<Fennick::SaveModule::OnlineGameParameters> m_Filter;
    engine::RectTransform* GameListContainer = nullptr;
    engine::Text* m_TxtNoGame = nullptr;

    void LobbyGamesUpdated(const std::vector<com::quillory::async::GameDetails>& games);
    // Takes the configuration's browser filter and lists again.
    void SetFilter();
    void SetFilter(const Fennick::SaveModule::OnlineGameParameters& filter);
    // Whether the game passes the filter (every game passes without one); a game whose configuration does not
    // decode never passes.
    static bool IsInFilters(const Fennick::SaveModule::OnlineGameParameters* filter,
                            const com::quillory::async::GameDetails& game);
    void OnClickGameInfo(const com::quillory::async::GameDetails& game);
    void OnFilterClick();
    // Shows three sample games of this version (a plain one, a drafting rated one, one on another map) and
    // one made by another version: the page's picture.
    static void ShowSample();

protected:
    void AfterEnterStack() override;
    void BeforeExitStack() override;

private:
    std::vector<com::quillory::async::GameDetails> CurrentGames() const;
    engine::EventToken m_ListToken = 0;
    std::set<std::int64_t> m_Unreadable;
};

}  // namespace UI
