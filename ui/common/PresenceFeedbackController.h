// The presence mark of an opponent's tab in an online game: whether that player has the game open, is on line
// elsewhere or is away, as told by the game server. At most one of its three marks shows; a tab of the user's own
// seat, or of any seat of an offline game, shows none and listens to nothing. The mark goes when its player forfeits.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "flow/GameInfo.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Fennick::CorvaneModule {
class CorvaneManager;
}

namespace UI {

class PresenceFeedbackController : public engine::MonoBehaviour {
public:
    // The mark in the tab's top-right corner, its three states hidden, for the seat of the given local id.
    static PresenceFeedbackController* Build(engine::Transform* tab, int playerLocalId);

    engine::GameObject* _inGameFeedback = nullptr;
    engine::GameObject* _presentFeedback = nullptr;
    engine::GameObject* _absentFeedback = nullptr;
    bool activated = false;

    engine::GameObject* CurrentFeedback() const { return _currentFeedback; }
    int PlayerLocalId() const { return _playerLocalId; }
    // Hides the mark shown and shows the presence's own (none for an unknown presence).
    void UpdatePresence(Fennick::CorvaneModule::EPresence presence);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::GameObject* _currentFeedback = nullptr;
    int _playerLocalId = -1;
    Fennick::CorvaneModule::CorvaneManager* m_Manager = nullptr;
    engine::EventToken m_PresenceToken = 0;
    engine::EventToken m_ForfeitToken = 0;
};

}  // namespace UI
