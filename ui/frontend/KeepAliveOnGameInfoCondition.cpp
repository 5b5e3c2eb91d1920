/*
 * Start looks up the running game's info and passes it to Keeps, whose answer decides whether the
 * component or its whole object is destroyed.
 */
#include "ui/frontend/KeepAliveOnGameInfoCondition.h"

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"

namespace UI {

bool KeepAliveOnGameInfoCondition::Keeps(const std::vector<EGameInfoCondition>& conditions, const QV_GameInfo* game,
                                         const std::string& objectName)
{
    // An empty list keeps the object, even without a game. Both known conditions need a game, so
    // either fails when there is none, and once the result is false no later condition can turn it
    // back.
    bool keep = true;
    for (EGameInfoCondition condition : conditions) {
        switch (condition) {
        case EGameInfoCondition::IsOnlineGame: keep = keep && game && game->IsOnline; break;
        case EGameInfoCondition::IsPassAndPlay: keep = keep && game && game->IsPassAndPlayGame(); break;
        default:
            Orvo::Log::Error("A condition has no check procedure " + objectName + " will be destroyed.",
                             Orvo::LogTags::UI);
            keep = false;
        }
    }
    return keep;
}

void KeepAliveOnGameInfoCondition::Start()
{
    GameManager* games = GameManager::Instance();
    const QV_GameInfo* game = games && games->Game() ? games->Game()->GameInfo : nullptr;
    if (Keeps(m_AllowedConditions, game, GetGameObject()->GetName())) engine::Object::Destroy(this);
    else engine::Object::Destroy(GetGameObject());
}

}  // namespace UI
