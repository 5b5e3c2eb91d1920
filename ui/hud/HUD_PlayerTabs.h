// The tabs of the seats beside the board, in the generation's player order, with the neutral tab last in a
// solo game. It forwards the HUD's status and feedback calls to the tab of a seat.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "ui/hud/HUD_PlayerTab.h"

namespace UI {

class HUDPage;

class HUD_PlayerTabs : public engine::MonoBehaviour {
public:
    engine::RectTransform* PlayerContainer = nullptr;
    // The reorder's waits and slide, in plain seconds.
    float PreAnimationInterval = 0.5f;
    float AnimationInterval = 1.f;
    float PostAnimationInterval = 0.5f;

    static HUD_PlayerTabs* Build(engine::Transform* parent, HUDPage* page);
    void Initialize();
    void ResetInstance();
    // The tab of the seat, or none.
    HUD_PlayerTab* GetHudPlayer(int playerLocalId) const;
    const std::vector<std::pair<int, HUD_PlayerTab*>>& PlayerTabs() const { return m_PlayerTabs; }
    void UpdatePlayer(int playerLocalId);
    void ResetAllPlayerTabs(bool updateAll, bool updateColors);
    void UnhighlightAllPlayerTabs();
    // Every tab with an entry shows that board's rating (a stashed state put back).
    void ForceVovavedavuroRate(const std::map<int, const QV_PlayerBoardData*>& boards);
    void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources);
    void HideResourcePanel();
    void TriggerAnimation(int playerLocalId, int rating, std::function<void()> callback);
    // A seat's resource change pop-up; a seat without a tab gives an empty sequence, or the callback at once.
    void TriggerResourceAnimation(int playerLocalId, EResourceType type, bool isProduction, int quantity,
                                  std::function<void()> callback);
    std::shared_ptr<engine::Sequence> GetResourceQuantityChangeSequence(int playerLocalId, EResourceType type,
                                                                        bool isProduction, int quantity);
    // The first seat of the generation's order slides to the last place while the others move up one; the
    // callback runs once it has (at once, with the same end, when animations are skipped).
    void TriggerReorderAnimation(std::function<void()> callback);
    bool IsReordering() const { return m_Reordering; }
    void OnFinalPlantConversionEnd() { ResetAllPlayerTabs(true, true); }

private:
    engine::Task Reorder(HUD_PlayerTab* moving, engine::Vector2 target, std::function<void()> callback);
    // The moving tab's place at the end, before the neutral tab of a solo game.
    void PlaceLast(HUD_PlayerTab* moving);

    HUDPage* m_Page = nullptr;
    bool m_Reordering = false;
    std::vector<std::pair<int, HUD_PlayerTab*>> m_PlayerTabs;
};

}  // namespace UI
