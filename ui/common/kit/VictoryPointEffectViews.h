// The views of a card's victory-point rules, one per rule kind: the points in a badge and, for the rules that
// count something, the count and the icon of what is counted. Their templates are registered under
// "VPEffect/<rule kind>" (the names the victory-point view set gives).
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_CardEffect.h"
#include "ui/common/kit/CardResourceDataSet.h"

namespace UI {

class BaseVictoryPointEffectUI : public engine::MonoBehaviour {
public:
    virtual void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) = 0;

    // The views' templates, registered with ViewTemplates; idempotent.
    static void RegisterTemplates();
    // Height of a rule view, canvas units.
    static constexpr float Height = 28.f;

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
    // Maps the set's sprite onto an image; a null sprite empties it.
    static void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);

public:
    engine::Text* m_TxtVPAmount = nullptr;
};

class StaticVictoryPointEffectUI : public BaseVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};

// The views that count something: an amount text and an icon from the resource set.
class CountingVictoryPointEffectUI : public BaseVictoryPointEffectUI {
public:
    engine::Text* m_TxtCount = nullptr;
    engine::Image* m_Image = nullptr;
    const CardResourceDataSet* m_CardResourceDataSet = nullptr;

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
    void Show(int points, const std::string& count, std::shared_ptr<engine::Sprite> sprite);
};

class ByTagVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
class ByTileTypeVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
class ByCardResourceVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
// One point per adjacent ocean (the count is always 1).
class ByCapitalVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
// One point per adjacent city.
class ByCommercialDistrictVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
// Points that need resources on the card: the icon, no count.
class MustHaveAtLeastXResourcesOnCardVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};
class ByHestrelVictoryPointEffectUI : public CountingVictoryPointEffectUI {
public:
    void ConfigureVPEffectUI(const IncreaseVictoryPointEffect& effect) override;
};

}  // namespace UI
