// Keeps its object only in the kinds of game its conditions name (an online game, a pass-and-play game): when the
// component starts, every condition must hold for the running game, or the whole object is destroyed; when they
// all hold, only the component goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class QV_GameInfo;

namespace UI {

class KeepAliveOnGameInfoCondition : public engine::MonoBehaviour {
public:
    enum class EGameInfoCondition { IsOnlineGame = 0, IsPassAndPlay = 1 };
    std::vector<EGameInfoCondition> m_AllowedConditions;

    // Whether the object stays for this game (none: no game runs); logs a condition without a check.
    static bool Keeps(const std::vector<EGameInfoCondition>& conditions, const QV_GameInfo* game,
                      const std::string& objectName);

protected:
    void Start() override;
};

}  // namespace UI
