// A change of global-parameter requirements (ignore or shift temperature, oxygen, ocean or Drovia requirements
// by some steps): one parameter, or all of them, with the number of steps; the view sizes itself to the layout.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "model/QV_CardEffect.h"

namespace UI {

class BaseEffectReqUI : public engine::MonoBehaviour {
public:
    virtual void ConfigureEffectRequirementUI(const ChangeCardRequirementEffect& effect) = 0;
};

class GlobalParameterValueEffectReqUI : public BaseEffectReqUI {
public:
    enum class EUIType : int { OnlyOneParameter = 0, AllPameter = 1, AllParameterWithoutDrovia = 2 };

    engine::GameObject *m_TemperatureImg = nullptr, *m_WaterTileImg = nullptr, *m_OxygenImg = nullptr,
                       *m_DroviaScaleImg = nullptr;
    engine::Text* m_TxtAmount = nullptr;
    engine::GameObject *m_Slash1 = nullptr, *m_Slash2 = nullptr, *m_MiddleSlash = nullptr;
    engine::GameObject* m_GlobalParametersAnchor = nullptr;
    engine::GridLayoutGroup* m_GridGlobalParameter = nullptr;
    engine::Vector3 m_Position{50.f, 0.f, 0.f};
    engine::Vector2 m_RectSize{20.f, 25.f};
    engine::Vector2 m_GlobalRectSize{60.f, 30.f};

    void ConfigureEffectRequirementUI(const ChangeCardRequirementEffect& effect) override;
    EUIType GetUIType(bool includeAllParameters) const;
    void ConfigureUI(int value, EUIType type, EGlobalParameter parameter);
    void SetSpecificValue(EUIType type, EGlobalParameter parameter);
    void ResetUI();

    // A view built in code (icons from the colour bank's icon set), under parent.
    static GlobalParameterValueEffectReqUI* Build(engine::Transform* parent);

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
};

}  // namespace UI
