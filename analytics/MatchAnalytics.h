// Raises the match events of the running game: MATCH_START when the first phase of a game starts (a new or
// resumed game), MATCH_STOP when it reaches its end, when it is left, or when the observer goes with a match running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/AnalyticsTypes.h"
#include "engine/core/Event.h"
#include "flow/FlowEvents.h"

class QV_Game;
class QV_Phase;

namespace CorvaneNet::Analytics {

class MatchAnalytics {
public:
    MatchAnalytics();
    ~MatchAnalytics();
    MatchAnalytics(const MatchAnalytics&) = delete;
    MatchAnalytics& operator=(const MatchAnalytics&) = delete;

    bool IsMatchRunning() const { return m_Game != nullptr; }
    // Once per frame: a match whose game is no longer the current one ends, and an ended game that has gone
    // is forgotten.
    void Update();

private:
    void OnPhaseStart(QV_Phase* phase);
    // Listens to the phases of the current game, and of no other game.
    void ListenTo(QV_Game* game);
    void Start(QV_Game& game);
    void Stop(const std::string& endReason, std::optional<MATCH_STOP::player_result> result);

    std::weak_ptr<FlowEvents> m_Watched;
    std::function<void()> m_StopPhases;
    QV_Game* m_Game = nullptr;
    std::int64_t m_GameId = 0;
    const QV_Game* m_Ended = nullptr;
    engine::EventToken m_LeftToken = 0;
    int m_Humans = 0, m_AIs = 0;
};

}  // namespace CorvaneNet::Analytics
