// The views of a card's actions, one class per action kind, and the base they share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/QV_CardAction.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/common/cardview/CardParts.h"

namespace UI::Cards {

// Forward declarations are enough here because this header only handles pointers to the two
// controllers. Code that calls into them needs their full definitions.
class CardActionController;
class CardEffectController;

// A nested row of actions or effects under parent, drawn at the owner's sizes with the owner's templates.
CardActionController* MakeActionController(BaseCardUI& owner, engine::Transform* parent, const std::string& name);
CardEffectController* MakeEffectController(BaseCardUI& owner, engine::Transform* parent, const std::string& name);
// A sign ("/", "or", an arrow, a colon) laid out in a row.
engine::Text* MakeSign(BaseCardUI& owner, engine::Transform* parent, const std::string& name, const std::string& sign);
// A mark drawn as a picture of the icon set (never a text sign), at the owner's icon size.
engine::GameObject* MakePicture(BaseCardUI& owner, engine::Transform* parent, const std::string& name,
                                CardArt::SpritePtr sprite);

// Abstract base: a view can be created only once its class overrides ConfigureCardActionUI. The
// two Update methods have default bodies, so a view overrides them only if it shows an amount or
// words that can change after configuration.
class BaseCardActionUI : public BaseCardUI {
public:
    bool ShowNotCreatedPlayerAction = false;
    // The parameter has the base type, so a view that needs fields of its own action kind must
    // cast it first, and an action of another kind can arrive here. The const pointer lets a view
    // read the action but not change it.
    virtual void ConfigureCardActionUI(const QV_CardAction* action) = 0;
    virtual void UpdateTranslations() {}
    virtual void UpdateResourceAmount(int amount);

protected:
    // Static, so it knows nothing of the view that failed. The caller passes the expected type's
    // name as text.
    static void LogCastError(const QV_CardAction* action, const char* expected);
    static void WarnCast(const QV_CardAction* action);
    // Passes this view as the owner, so the nested row takes its sizes and templates from here and
    // not from the parent transform.
    CardActionController* AddActionController(engine::Transform* parent, const std::string& name)
    {
        return MakeActionController(*this, parent, name);
    }
    engine::Text* Sign(engine::Transform* parent, const std::string& name, const std::string& sign)
    {
        return MakeSign(*this, parent, name, sign);
    }
    void Row();
};

// Used on its own and also as a part of other views: SpendToGainActionUI keeps one for its cost
// and GainForTilesInPlayActionUI one for its gain. A change to its layout or reset therefore shows
// in those views too.
class IncreaseResourceActionUI : public BaseCardActionUI {
public:
    ResourceUI* ActionResourceUI = nullptr;
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    // Takes loose values instead of an action, so a caller can show a resource without having an
    // action object. A caller with no multiplier passes std::nullopt, which is distinct from a
    // multiplier that holds zero.
    void ConfigureResourceUI(EResourceType type, bool isProduction, int amount, ETagType targetTag,
                             const std::optional<MultiplierParameter>& multiplier, engine::Transform* parent = nullptr);
    void UpdateResourceAmount(int amount) override;
    // The resource list and the last configured type are kept between calls, so anything left in
    // them would be seen by the next action this view shows.
    void ResetInstance() override;
    void SetCEOVisibility(bool visible);
    void SetNitrogenVisibility(bool visible);
    // Returns the live list, not a copy. Later changes show through the reference, and growth can
    // invalidate iterators, so don't add resource views while looping over it. The const covers
    // the list only: the views it points to can still be changed.
    const std::vector<ResourceUI*>& AllResourceUI() const { return m_AllResourceUI; }

protected:
    // Build receives no action, so it can lay out only what is the same for every action. The
    // pointers below are null until they are assigned, so code that uses them depends on the build
    // having run.
    void Build() override;

private:
    engine::GameObject* m_TxtFavoriteProject = nullptr;
    // The tag-condition marker: the change, then the tags it needs and the change they bring ("2 / 3 tags: 4").
    engine::GameObject* m_NitrogenRichAsteroid = nullptr;
    // In the example "2 / 3 tags: 4", the 2 belongs under this transform, the 4 under
    // m_ConditionNew, and the 3 is the text of m_ConditionCount, next to the picture in
    // m_ConditionTag.
    engine::Transform* m_ConditionBase = nullptr;
    engine::Transform* m_ConditionNew = nullptr;
    engine::Text* m_ConditionCount = nullptr;
    engine::Image* m_ConditionTag = nullptr;
    EResourceType m_LastConfiguredResource = EResourceType::None;
    // Raw pointers: clearing this list forgets the resource views but does not destroy them.
    std::vector<ResourceUI*> m_AllResourceUI;
};

class SpendToGainActionUI : public BaseCardActionUI {
public:
    IncreaseResourceActionUI* SpendingActionUI = nullptr;
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    const ModifyResourceQuantityAction* SpendingAction() const;
    void TryUpdateResourceUI(int discount);
    void ResetInstance() override;

protected:
    void Build() override;

private:
    // One helper can serve both sides, as the container argument decides where the view goes. It
    // returns the shared base type, so storing a result in SpendingActionUI takes a downcast,
    // which fits only when the cost is drawn by an IncreaseResourceActionUI.
    BaseCardActionUI* ConfigureAction(const QV_CardAction& action, engine::Transform* container,
                                      const char* missingEnd);
    engine::Transform* m_SpendActionsContainer = nullptr;
    engine::Transform* m_GainActionsContainer = nullptr;
    engine::GameObject* m_OptionalResourceContainer = nullptr;
    BaseResourceUI* m_OptionalResource = nullptr;
    // Borrowed from the last configuration so that later calls without an action argument can
    // still read it. The pointer does not keep the action alive, so the action must outlive its
    // use here.
    const SpendToGainAction* m_SpendToGainAction = nullptr;
};

class ActionChoiceActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    // The direction comes with each call and no member stores it, so the caller has to pass it
    // again for every child view.
    void CreateNewActionUI(const QV_CardAction& action, bool vertical);
    engine::Transform* m_HorizontalContainer = nullptr;
    engine::Transform* m_VerticalContainer = nullptr;
    engine::GameObject* m_ProdOrContainer = nullptr;
    ResourceUI* m_FirstResource = nullptr;
    ResourceUI* m_SecondResource = nullptr;
};

class DrawCardActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void UpdateResourceAmount(int amount) override;
    void UpdateTranslations() override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtKeepCard = nullptr;
    engine::Text* m_TxtCardAmount = nullptr;
    engine::Image* m_TxtCardImage = nullptr;
    engine::GameObject* m_RedBorderCard = nullptr;
    // UpdateResourceAmount and UpdateTranslations are not handed the action, so this pointer is
    // their way back to it. It is not owned and is null before the first configuration.
    const DrawCardAction* m_CardAction = nullptr;
};

// The whole content is a nested row, held in a member the base class does not know, so this class
// needs its own ResetInstance to reach it.
class ActionsListActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    CardActionController* m_CardActionController = nullptr;
};

// One picture (and optionally a signed number) for the actions drawn by a single icon: Hestrel tiles,
// trade fleets, trades, the spend resource of a conversion.
class IconActionUI : public BaseCardActionUI {
public:
    // One method serves several action kinds, so it has to tell them apart itself. A new kind
    // drawn by a single icon needs handling here, not a new class.
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;
    engine::Image* m_Icon = nullptr;
    engine::Text* m_Text = nullptr;
};

class AddTemporaryDiscountActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::GameObject* m_CardCostContainer = nullptr;
    engine::Text* m_TxtCardDiscount = nullptr;
    engine::GameObject* m_GlobalParameterContainer = nullptr;
    engine::Text* m_TxtGlobalParameter = nullptr;
};

class AddTileActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    CardTileUI* m_CardTileUI = nullptr;
    engine::GameObject* m_Plus = nullptr;
    engine::GameObject* m_LandClaim = nullptr;
    engine::GameObject* m_MinningArea = nullptr;
    engine::GameObject* m_Flooding = nullptr;
};

class ConvertAnyResourceActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    BaseResourceUI* m_ResourceToConvert = nullptr;
    BaseResourceUI* m_ConvertedResource = nullptr;
    engine::GameObject* m_ProductionBackground = nullptr;
    engine::Text* m_Amount = nullptr;
    std::string m_SuffixMultiplier = "x";
};

// Keeps two nested rows, one for each side of the conversion. Both can hold content from an
// earlier action, so a reset has to consider both.
class ConvertCardResourceActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    CardActionController* m_StealResCardActionController = nullptr;
    CardActionController* m_GainResCardActionController = nullptr;
};

class CopyProductionActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Image* m_ImgTag = nullptr;
};

class DiscardCardFromHandActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtCardAmount = nullptr;
    CardActionController* m_CardActionController = nullptr;
};

class DrawCardWithPropretiesActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtCardAmount = nullptr;
    engine::Image* m_Propreties = nullptr;
};

// A view whose words come from a localization key, set again when the language changes.
class TextActionUI : public BaseCardActionUI {
public:
    // The key is kept, not just the translated words, because UpdateTranslations takes no argument
    // and must look the text up again. It is public so that whoever sets up the view can supply it
    // before the text is filled in.
    std::string m_Key;
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void UpdateTranslations() override;

protected:
    void Build() override;

private:
    engine::Text* m_Text = nullptr;
};

class GainForTilesInPlayActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    IncreaseResourceActionUI* m_GainedResource = nullptr;
    engine::GameObject* m_ProductionContainer = nullptr;
    CardTileUI* m_CardTileUI = nullptr;
    engine::GameObject* m_TileRedBorder = nullptr;
};

// The tag-trigger layout shared by the tag-gain action and the tag-gain effect: the tags (or-separated),
// their count, and what is gained; normal or reversed.
class TagTriggerLayout {
public:
    // The layout is not a view itself, so it borrows the owner's sizes and templates. This must
    // run before Configure, since the part pointers start as null.
    void Build(BaseCardUI& owner, engine::Transform* root);
    // The single requiredTags value may stand for several tags, which are drawn or-separated. The
    // reverse flag picks between the two sets of containers, counts and rows, so a change to one
    // arrangement usually needs its match in the other.
    void Configure(BaseCardUI& owner, ETagType requiredTags, int requiredCount, bool triggerOnCardPlayed, bool reverse,
                   ECardTarget target, const CardActionList& gainedActions);
    // Not part of the view hierarchy, so no inherited reset reaches it. The view that holds the
    // layout has to call it from its own ResetInstance.
    void Reset();

    engine::Transform* m_TagsContainer = nullptr;
    engine::Transform* m_TagsContainerReverse = nullptr;
    engine::Text* m_TxtNumTags = nullptr;
    engine::Text* m_TxtNumTagsReverse = nullptr;
    engine::GameObject* m_ColonComponent = nullptr;
    engine::GameObject* m_SlashComponent = nullptr;
    CardActionController* m_CardActionController = nullptr;
    CardActionController* m_CardActionControllerReverse = nullptr;
    // The number of tag objects varies with the action, so they are tracked in a list. Dropping an
    // entry does not destroy its object.
    std::vector<engine::GameObject*> m_CardTagUIInstances;
};

class GainOnTagActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;
    void ResetInstance() override;

protected:
    void Build() override;

private:
    // Held by value, so it lives exactly as long as this view. Sharing by membership lets the
    // tag-gain effect use the same layout without deriving from an action view.
    TagTriggerLayout m_Layout;
};

class IncreaseGlobalParamActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    CardGlobalParamUI* m_CardGlobalParamUI = nullptr;
    engine::Text* m_TxtAmount = nullptr;
};

// Build only sets up the row and no member points to its content, so what is shown has to be added
// by ConfigureCardActionUI.
class IncreaseVovavedavuroActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override { Row(); }
};

class LookAtCardActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtAmount = nullptr;
};

class ModifyHestrelTradeLevelActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Text* m_txtHestrelTrade = nullptr;
};

class PeekAndGainOnTagCardActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Image* m_ImgTag = nullptr;
    engine::Image* m_ImgCardResource = nullptr;
};

class SelectAndPlayCardFromHandActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::GameObject* m_CardDiscountContainer = nullptr;
    engine::Text* m_TxtCardDiscount = nullptr;
    engine::GameObject* m_OceanLevel = nullptr;
    engine::GameObject* m_OxygenLevel = nullptr;
    engine::GameObject* m_TemperatureLevel = nullptr;
};

class StealResourceActionUI : public BaseCardActionUI {
public:
    void ConfigureCardActionUI(const QV_CardAction* action) override;

protected:
    void Build() override;

private:
    engine::Transform* m_ContainerResource = nullptr;
    engine::GameObject* m_StealTextContainer = nullptr;
};

// Fixed art: the template's icons and signs are the whole view.
class FixedActionUI : public BaseCardActionUI {
public:
    // Build takes no arguments, so the icons, picture and sign must be set before EnsureBuilt
    // first runs, which can be as early as Awake. The picture is a function pointer, so its sprite
    // is fetched only when called, and null means there is none.
    std::vector<EResourceType> m_Icons;
    // A picture of the action's own, drawn after the icons.
    CardArt::SpritePtr (*m_Picture)() = nullptr;
    std::string m_Sign;
    // The action is ignored, so null or any action kind is accepted and configuring again with
    // another action passes nothing new to the view.
    void ConfigureCardActionUI(const QV_CardAction*) override { EnsureBuilt(); }

protected:
    // Signs placed without a configuration (separators) are drawn as soon as they are taken.
    void Awake() override { EnsureBuilt(); }
    void Build() override;
};

}  // namespace UI::Cards
