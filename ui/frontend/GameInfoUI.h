// One open game of the server browser: its name, turn time, seats taken, minimum karma as dots, the icons of its
// settings and of a friend among its players, and, for a rated game, its creator's rank. A game made by another
// version is locked: its button explains the mismatch instead of joining. The details button opens the game on
// the online creation page.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async.pb.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "flow/QV_GameInfo.h"

namespace UI {

class GameInfoUI : public engine::MonoBehaviour {
public:
    using JoinCallback = std::function<void(const com::quillory::async::GameDetails&)>;
    static GameInfoUI* Build(engine::Transform* parent);

    engine::Text* m_TxtName = nullptr;
    engine::Text* m_TxtTime = nullptr;
    engine::Text* m_TxtPlayers = nullptr;
    engine::Text* m_TxtRank = nullptr;
    engine::RectTransform* m_Icons = nullptr;
    std::vector<engine::Image*> KarmaDots;
    engine::Button* m_MainButton = nullptr;
    engine::Image* m_Background = nullptr;
    engine::Button* m_InfoButton = nullptr;
    bool m_Playable = false;
    std::string gameVersion;
    std::optional<QV_GameInfo::QV_GameInfoData> m_Settings;

    // Fills the row from the game; a missing callback keeps the previous one. False when the game's
    // configuration does not decode (the row then shows nothing of it).
    bool SetupGameInfo(const com::quillory::async::GameDetails& game, JoinCallback onJoin = {});
    void OnInfo();
    void OnJoin();
    void OnNotAvailable();
    std::vector<std::string> ShownIcons() const { return m_ShownIcons; }
    // The time text of a turn timeout in seconds.
    static std::string TimeText(int seconds);
    // Whether one of the game's listed players is in the user's friend list.
    static bool HasFriendIn(const com::quillory::async::GameDetails& game);
    // Lit dots for a minimum karma: min_karma / 20 + 1, at most 5.
    static int LitDots(int minKarma);

private:
    com::quillory::async::GameDetails m_Game;
    JoinCallback m_OnJoin;
    std::vector<std::string> m_ShownIcons;
};

}  // namespace UI
