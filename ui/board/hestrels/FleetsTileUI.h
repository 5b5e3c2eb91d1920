// The fleet tile of the Hestrel board: every player's trade fleets in the player's colour and shape marker (a used
// fleet shows empty), the fleet the local player may trade with now marked ready, and the trade's cost (each base
// cost after the trading player's discounts, one of which is paid). A tap on one's own ready fleet starts a trade,
// unless a tutorial step blocks the interface for another control.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"

class QV_Game;

namespace UI {

class FleetsTileUI : public engine::MonoBehaviour {
public:
    enum class EState : int { None = -1, Normal = 0, Ready = 1, Engaged = 2, Disabled = 3 };
    struct Fleet {
        int PlayerId = 0;
        int IndexForCurrentPlayer = 0;
        EState State = EState::Normal;
        bool Clickable = false;
        // Whether its owner may tap it now, a tutorial step aside.
        bool Tappable = false;
        engine::Button* Button = nullptr;
    };

    static FleetsTileUI* Build(engine::Transform* parent, float x, float y);
    void Init(bool clickableFleets, const HestrelsBoardPageParameters& parameters, QV_Game* game);
    void ResetInstance();
    const std::vector<Fleet>& Fleets() const { return m_Fleets; }
    // The quantities the cost list shows, in base-cost order.
    const std::vector<int>& ShownCosts() const { return m_ShownCosts; }
    // The fleet of the player with that index, or none.
    const Fleet* Find(int player, int index) const;
    // The fleet the player used last (the last used one), or none.
    const Fleet* LastUsed(int player) const;
    // A new fleet comes onto the tile; done runs once at its end, at once when there is no such fleet.
    void AnimateAppear(int player, int index, std::function<void()> done);
    // A used fleet of the player coming back: it counts as available at once (the next call takes another),
    // and its ship shows in the player's colour once Landed; none when the player has no used fleet shown.
    engine::Button* TakeReturningFleet(int player);
    void Landed(int player, engine::Button* slot);

protected:
    void OnDestroy() override;

private:
    void OnFleetClicked(std::size_t index);
    // The fleets take taps as the running tutorial step allows; asked again at every step.
    void ApplyTutorialStep();

    engine::RectTransform* m_FleetsArea = nullptr;
    engine::RectTransform* m_CostsArea = nullptr;
    std::vector<Fleet> m_Fleets;
    std::vector<engine::GameObject*> m_Created;
    std::vector<int> m_ShownCosts;
    QV_Game* m_Game = nullptr;
    engine::EventToken m_TutorialToken = 0;
    bool m_ListensToTutorial = false;
};

}  // namespace UI
