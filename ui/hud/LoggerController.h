// The game log of a running game: every action the flow is about to play goes to the log page; the actions
// another player takes also go to the HUD's description strip, which holds their handling until seen.
#pragma once

#include <memory>
#include <vector>

#include "flow/QV_Game.h"

namespace UI {

class LoggerController : public IGameLogger {
public:
    std::vector<std::shared_ptr<GameActionEvent>> PlayerActions;

    void LogPlayerAction(const GameActionEvent& event) override;
    void LogSolarPhase(const IEvent& event) override;
    void OnActionDone(const GameActionEvent& event, std::function<void()> completion) override;
};

}  // namespace UI
