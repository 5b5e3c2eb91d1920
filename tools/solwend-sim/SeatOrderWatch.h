// Follows what the order of play gives each seat through a live game: the generations whose turns it opened, the
// game's first tile placement, and the milestones it claimed and the awards it funded. A seat that opens more
// generations than its share, or claims far more milestones, points at the flow's order of play.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Event.h"

class EventHistory;
class IEvent;
class QV_Game;
class QV_Phase;

class SeatOrderWatch {
public:
    struct Seat {
        int Opened = 0;  // generations whose action phase (or Ondrel phase) it opened
        bool FirstPlacement = false;
        int Milestones = 0;
        int Awards = 0;
    };

    explicit SeatOrderWatch(QV_Game& game);
    ~SeatOrderWatch();
    SeatOrderWatch(const SeatOrderWatch&) = delete;
    SeatOrderWatch& operator=(const SeatOrderWatch&) = delete;

    Seat Report(int seat) const;

    // Public for the tests that drive the watch by hand.
    void OnPhaseStart(const QV_Phase& phase);
    void OnEventHandled(const IEvent& event);

private:
    QV_Game& m_Game;
    EventHistory* m_History;
    std::function<void()> m_StopPhaseStart;
    engine::EventToken m_HistoryToken{};
    // The seat that opened each generation's turns.
    std::map<int, int> m_OpenerByGeneration;
    int m_FirstPlacementSeat = 0;
    std::map<int, Seat> m_Seats;
};
