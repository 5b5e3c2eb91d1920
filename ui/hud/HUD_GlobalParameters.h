// The panel of the planet's global parameters: the generation counter, the temperature and oxygen bars, the
// ocean counter and, with the Drovia expansion, the second planet's scale. It follows the live model: a value
// that no animated change brought is shown at once.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/common/EPage.h"
#include "ui/hud/HUD_GlobalParameterBar.h"
#include "ui/hud/HUD_GlobalParameterCounter.h"
#include "ui/hud/HUD_ObjectivePopup.h"

class QV_GameDataSet;

namespace UI {

class HUD_GlobalParameters : public engine::MonoBehaviour {
public:
    HUD_GlobalParameterCounter* GenerationLevelCounter = nullptr;
    HUD_GlobalParameterBar* TemperatureBar = nullptr;
    HUD_GlobalParameterBar* OxygenBar = nullptr;
    HUD_GlobalParameterCounterWithMaximum* OceanTileCounter = nullptr;
    HUD_GlobalParameterBar* DroviaBar = nullptr;
    engine::GameObject* PanelDrovia = nullptr;
    // The solo goal's pop-up; shown in a solo game only.
    HUD_ObjectivePopup* ObjectivePopup = nullptr;

    static HUD_GlobalParameters* Build(engine::Transform* parent);
    void Initialize(const QV_GameDataSet& dataSet);
    // The bar of a parameter, or none (the ocean has a counter).
    HUD_GlobalParameterBar* BarOf(EGlobalParameter parameter) const;
    // Sets every bar and counter to the live model's values without animation.
    void ShowModelValues();
    // The generation counter shows the level, and flashes when it is a new one.
    void ShowGeneration(int level);
    // A solo game counts its generations against its goal: the generation counter's tooltip is off and the goal's
    // pop-up shows, open.
    void InitializeTooltips();

protected:
    void Update() override;

private:
    int m_ShownGeneration = 0;
};

}  // namespace UI
