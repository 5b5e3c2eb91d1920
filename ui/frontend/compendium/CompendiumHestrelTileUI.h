// The compendium's view of one Hestrel tile: its picture and name, the trade income climbing its track one level
// a second while the page shows and the tile is in view, the bonus its owners receive on each trade and the
// rewards of its build places. A click opens the tile enlarged over the compendium.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "model/QV_RulesTypes.h"

class QV_HestrelsTileData;

namespace UI {

class CompendiumHestrelTileUI : public engine::MonoBehaviour {
public:
    static constexpr int Levels = 7;
    static constexpr float LEVEL_DISPLAY_DURATION = 1.f;

    // The view filling parent (a compendium cell).
    static CompendiumHestrelTileUI* Build(engine::RectTransform* parent);

    // Shows the definition's tile; viewport is the visible area of the grid (its vertical extent decides whether
    // the track moves).
    void Setup(const QV_HestrelsTileData* definition, EHestrelType type, engine::RectTransform* viewport);
    void SetShouldUpdate(bool update) { m_ShouldUpdate = update; }
    bool IsInsideViewport() const;
    // Shows the income of the level now reached.
    void UpdateTradeInfo();
    void OnClick();

    EHestrelType HestrelType() const { return m_Type; }
    int CurrentLevel() const { return currentLevel; }
    // The level whose income the trade slot shows.
    int ShownLevel() const { return m_ShownLevel; }

    engine::Button* m_Button = nullptr;
    engine::Image* m_HestrelImage = nullptr;
    engine::Text* m_HestrelName = nullptr;
    engine::Text* m_AnimatedLevel = nullptr;
    engine::Image* m_TradeIcon = nullptr;
    engine::Text* m_TradeAmount = nullptr;
    engine::Image* m_BonusIcon = nullptr;
    engine::Text* m_BonusAmount = nullptr;
    std::vector<engine::Image*> m_BuildIcons;
    std::vector<engine::Text*> m_BuildAmounts;

protected:
    void Update() override;

private:
    void ShowTradeLevel(int level);

    const QV_HestrelsTileData* m_Definition = nullptr;
    EHestrelType m_Type = EHestrelType::Any;
    engine::RectTransform* m_Viewport = nullptr;
    bool m_ShouldUpdate = false;
    bool m_IsQuelith = false;
    int currentLevel = 0;
    int m_ShownLevel = 0;
    float currentTime = 0.75f;
};

}  // namespace UI
