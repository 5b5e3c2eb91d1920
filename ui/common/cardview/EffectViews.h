// The views of a card's passive effects, one class per effect kind, and the base they share. Triggered
// effects draw their trigger, a colon, then what they gain through nested action rows.
#pragma once

#include <string>
#include <vector>

#include "model/QV_CardEffect.h"
#include "ui/common/cardview/ActionViews.h"

namespace UI::Cards {

// Common base through which lists and controllers can configure a view without knowing its kind.
// Subclasses create their parts in Build and call EnsureBuilt before touching them, so the part
// pointers declared below are null until then.
class BaseCardEffectUI : public BaseCardUI {
public:
    // The effect may be null or of another kind, so implementations that read it cast it with
    // dynamic_cast and check the result before use.
    virtual void ConfigureCardEffectUI(const QV_CardEffect* effect) = 0;
    // Does nothing by default; a view overrides it when it shows localized text of its own that
    // must be fetched again.
    virtual void UpdateTranslations() {}

protected:
    static void LogCastError(const QV_CardEffect* effect, const char* expected);
    // Makes the view's own object a horizontal row with the metrics' gap. Called at the start of
    // Build, before the parts are added.
    void Row();
    engine::Text* Sign(engine::Transform* parent, const std::string& name, const std::string& sign)
    {
        return MakeSign(*this, parent, name, sign);
    }
};

class ChangeCardRequirementEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    // The index is also the value of the global parameter, so the order must not change on its
    // own.
    std::vector<engine::GameObject*> m_Parameters;  // temperature, oxygen, ocean, Drovia
    engine::Text* m_TxtAmount = nullptr;
};

class ChangeConversionRateEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    engine::Image* m_ImgResource = nullptr;
    engine::Text* m_TxtResourceAmount = nullptr;
    engine::Image* m_ImgTile = nullptr;
    // Shown for resources other than plants, in place of the amount and tile.
    engine::GameObject* m_MegaCreditComponent = nullptr;
    // Belongs to the nested resource view inside m_MegaCreditComponent and is hidden together with
    // it.
    engine::Text* m_TxtMegaCreditAmount = nullptr;
};

class DiscountEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
    void ResetInstance() override;
    void SetDiscountText(int amount);
    void SetDiscountOnCardVisibility(bool visible);
    void SetDiscountOnRequirementVisibility(bool visible);
    void SetDiscountOnTradeVisibility(bool visible);
    void SetDiscountOnTag(bool hasTag, ETagType tag);
    // Null until the view has been built.
    engine::Text* AmountText() const { return m_TxtReduceCostAmount; }
    // Tests for null first, so it answers false on a view not yet built. It reads the object's own
    // active flag, not whether its parents are shown.
    bool IsCardShown() const { return m_CardBloc && m_CardBloc->GetActiveSelf(); }

protected:
    void Build() override;

private:
    engine::GameObject* m_RequirementBloc = nullptr;
    CardTagUI* m_CardTagUI = nullptr;
    engine::GameObject* m_CardBloc = nullptr;
    engine::GameObject* m_TradeIcon = nullptr;
    engine::GameObject* m_StandardProjectIcon = nullptr;
    engine::Text* m_TxtReduceCostAmount = nullptr;
};

// Has no parts of its own besides the row; its content is one nested view per effect in the list,
// spawned during configuration.
class EffectsListEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override { Row(); }
};

// Fixed art: the template's icons and sign are the whole view.
class FixedEffectUI : public BaseCardEffectUI {
public:
    // Set these three before the first EnsureBuilt: Build turns them into icons, and later changes
    // do not alter what was drawn.
    std::vector<EResourceType> m_Icons;
    std::string m_Sign;
    std::vector<EResourceType> m_ResultIcons;
    // The argument is unused and may be null, since the picture does not depend on the effect.
    void ConfigureCardEffectUI(const QV_CardEffect*) override { EnsureBuilt(); }

protected:
    void Build() override;
};

// Base of the triggered effects: the trigger, a colon and the gained actions.
class GainOnEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
    void ResetInstance() override;

protected:
    void Build() override;
    // The trigger's parts, between the row's start and the colon.
    virtual void BuildTrigger(engine::Transform*) {}
    // Works on the action controller made in Build, so overrides call EnsureBuilt first.
    void DrawGainedActions(const GainOnEffect& effect);
    // Row after the colon for icons that a subclass adds ahead of the gained actions.
    engine::Transform* GainedActionsContainer = nullptr;
    CardActionController* m_CardActionController = nullptr;
    CardEffectController* m_CardEffectController = nullptr;
    // Row before the colon. BuildTrigger receives it as its argument; subclasses whose trigger
    // depends on the data use this pointer during configuration.
    engine::Transform* m_TriggerContainer = nullptr;
};

class GainOnFirstTagOfTypeEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    engine::Image* m_TagImg = nullptr;
};

class GainOnSpendEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    engine::GameObject* m_cardsOnlyObject = nullptr;
    engine::GameObject* m_standardProjectsOnlyObject = nullptr;
    engine::Text* m_TxtAmount = nullptr;
};

// Gains on every card its owner plays: a card, then what it brings.
class OnCardPlayedEffectUI : public GainOnEffectUI {
protected:
    void BuildTrigger(engine::Transform* trigger) override;
};

class GainOnStandardProjectEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
    // Does nothing before the view is built; configuration calls it too, so the text is in place
    // from the first display.
    void UpdateTranslations() override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    engine::Text* m_TxtStandardProjects = nullptr;
};

// Derives from the plain base and not from GainOnEffectUI, because its layout helper draws the
// trigger and the gained side together and can reverse them.
class GainOnTagEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    // Holds this view's parts: built in Build, filled by each configuration and cleared by
    // ResetInstance.
    TagTriggerLayout m_Layout;
};

class GainOnVictoryPointIconEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    engine::Text* m_TxtTypeOfIcon = nullptr;
};

class IncreaseLevelBeforeTradeEffecttUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    engine::Text* m_txtHestrelTrade = nullptr;
};

class IncreaseVictoryPointsEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtVictoryPoints = nullptr;
};

class OnHestrelPlacedEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    engine::GameObject* m_RedBorder = nullptr;
};

class OnGlobalParameterIncreaseEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    CardGlobalParamUI* m_GlobalParameter = nullptr;
    engine::GameObject* m_RedBorder = nullptr;
};

// Has no BuildTrigger, because the trigger icon depends on the watched resource and is spawned
// during configuration.
class OnIncreaseResourceEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
    // Must run before the view is configured again: each configuration adds icons to those already
    // in m_Instances.
    void ResetInstance() override;

private:
    // Icons spawned for the trigger and the gained side, which this view itself has to give back
    // to the resource manager.
    std::vector<engine::GameObject*> m_Instances;
};

class OnTilePlacedEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void BuildTrigger(engine::Transform* trigger) override;

private:
    CardTileUI* m_CardTile = nullptr;
    // Marks tiles that count for other players than the owner alone.
    engine::GameObject* m_RedBorder = nullptr;
};

class ProtectFromStealingEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    // Shown only when the effect protects resources on the card.
    engine::GameObject* m_CardProtectContainer = nullptr;
    engine::Transform* m_ResourceContainer = nullptr;
};

class VezezidevoruzEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    engine::Image* m_TagRequirement = nullptr;
    engine::Image* m_SpendCardResource = nullptr;
    engine::Image* m_GainResource = nullptr;
    // The gained quantity, placed between the arrow and the gained resource.
    engine::Text* m_TextMesh = nullptr;
};

class VivovIdidaEffectUI : public BaseCardEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;

protected:
    void Build() override;

private:
    // The two sides of the fixed conversion, left and right of the arrow.
    ResourceUI* m_resourceSource = nullptr;
    ResourceUI* m_resourceTransformed = nullptr;
};

// Has no BuildTrigger either: the bonuses and the slashes between them are spawned into the
// trigger row during configuration, as their number comes from the effect.
class TilePlacementBonusEffectUI : public GainOnEffectUI {
public:
    void ConfigureCardEffectUI(const QV_CardEffect* effect) override;
};

}  // namespace UI::Cards
