// The network-quality indicator that the game-server connection drives, held by the menu background and the HUD:
// at most one of its good, unstable and bad marks is shown.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "online/server/LagFeedbackController.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI {

class LagFeedbackController : public engine::MonoBehaviour,
                              public CorvaneNet::Network::ScalableServer::ILagFeedbackController {
public:
    // A mark in the top-right corner of parent with its three states, all hidden.
    static LagFeedbackController* Build(engine::Transform* parent);

    engine::RectTransform* rect = nullptr;
    int minWidth = 1320;
    float posBelowMinWidth = -175.f;
    engine::GameObject* _goodNetworkFeedback = nullptr;
    engine::GameObject* _unstableNetworkFeedback = nullptr;
    engine::GameObject* _badNetworkFeedback = nullptr;

    void DisplayGoodNetworkFeedback() { Display(_goodNetworkFeedback); }
    void DisplayUnstableNetworkFeedback() override { Display(_unstableNetworkFeedback); }
    void DisplayBadNetworkFeedback() override { Display(_badNetworkFeedback); }
    void DisableCurrentFeedback() override;
    engine::GameObject* CurrentFeedback() const { return _currentFeedback; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A sign-out clears the mark: no connection, no quality to show.
    engine::EventToken m_DeAuthenticated = 0;
    void Display(engine::GameObject* feedback);
    engine::GameObject* _currentFeedback = nullptr;
};

}  // namespace UI
