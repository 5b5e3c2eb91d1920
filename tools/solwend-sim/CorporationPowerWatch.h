// Follows each seat's corporation powers through a live game: the uses of its repeatable action, read from the
// seat's blue-action tracker once per generation, and the chances it had (a generation it passed with the action
// still playable; a counted trigger of an effect). A power that had a chance and never fired is a missing rule.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Event.h"

class EventHistory;
class IEvent;
class QV_Game;
class QV_GameDataSet;
class QV_PlayerBoardData;

class CorporationPowerWatch {
public:
    // What one seat's corporation did with its powers at the end of the game.
    struct Seat {
        int Powers = 0;       // reacting effects and repeatable actions the seat holds
        int Firings = 0;      // reactions played and uses of the repeatable action
        std::string Missing;  // authored pieces absent from the seat's banks
        std::string Idle;     // powers that had a chance and never fired
    };

    CorporationPowerWatch(QV_Game& game, const QV_GameDataSet& dataSet);
    ~CorporationPowerWatch();
    CorporationPowerWatch(const CorporationPowerWatch&) = delete;
    CorporationPowerWatch& operator=(const CorporationPowerWatch&) = delete;

    // Reads the seat's banks at the end of the game together with what was watched.
    Seat Report(int seat) const;
    // Uses of the seat's repeatable corporation action seen so far (a reuse by another card counts once more).
    int ActionUses(int seat) const;

    // The seat's board after one handled event; public for the tests that drive it by hand.
    void OnEventHandled(const IEvent& event);

private:
    QV_Game& m_Game;
    const QV_GameDataSet& m_DataSet;
    EventHistory* m_History;
    engine::EventToken m_Token{};
    // Per seat: the generations in which its action was used, reused, and passed with the action still playable.
    std::map<int, std::set<int>> m_Used;
    std::map<int, std::set<int>> m_Reused;
    std::map<int, std::set<int>> m_PassedUnused;
};
