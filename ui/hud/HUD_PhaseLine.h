// The line under the top bar that says, for the whole game, where the game stands: the generation, the phase and
// whom the game waits for, the seat named in its colour. It tells the local person when it is their turn, names
// the tile of a placement that waits for them, and in an online game's shared phases (set-up, research, draft)
// lists the seats that have not chosen yet once this device's seat has.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "flow/EPhase.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class HUD_PhaseLine : public engine::MonoBehaviour {
public:
    // Where the line goes while a page's window covers its place under the top bar: the screen's foot, below the
    // page windows and left of the inspection toggle.
    static constexpr float kFootY = 687.f;

    static HUD_PhaseLine* Build(engine::Transform* parent, float x, float y, float w, float h);
    ~HUD_PhaseLine() override { Detach(); }
    // Follows the running game's placements and choices; once per game.
    void Initialize();
    // The line as it reads now (rich text: the seats' names carry their colour).
    std::string Compose() const;
    const std::string& Shown() const { return m_Shown; }
    engine::Text* Label() const { return m_Text; }
    // Whether the line stands above the top page, at the screen's foot.
    bool IsOverPage() const { return m_OverPage; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Detach(); }

private:
    void Detach();
    std::string Who(EPhase phase) const;

    engine::Text* m_Text = nullptr;
    std::string m_Shown;
    engine::Rect m_Place;
    bool m_OverPage = false;
    // The placement that waits: its tile and the seat placing it.
    EGridTileType m_PlacedTile = EGridTileType::Invalid;
    int m_PlacingSeat = 0;
    // The seats that sent their choice in the shared phase under way, and that phase.
    std::set<int> m_Chosen;
    EPhase m_ChoicePhase = EPhase::None;
    // The last phase the flow was in, kept when the flow stops at the end of the game.
    EPhase m_LastPhase = EPhase::None;
    std::vector<std::function<void()>> m_Unsubscribers;
};

}  // namespace UI
