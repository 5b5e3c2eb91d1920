// What every cheat acts on: the running game, its model and its model context; and the mark a cheat leaves on
// the game it changed (its model no longer follows from its event log).
#pragma once

class IGameModelContext;
class QV_Game;
class QV_GameData;
class QV_PlayerBoardData;

class DebugCheatTarget {
public:
    // The running game, or none.
    static QV_Game* Game();
    static QV_GameData* Data();
    static IGameModelContext* Context();
    // The board of that player in the running game, or none.
    static QV_PlayerBoardData* Board(int playerId);
    // Marks the running game: its replay is off from now on.
    static void DisableReplay();
    static bool IsReplayDisabled(const QV_Game& game);
};
