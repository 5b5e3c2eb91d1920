// The small icon parts drawn on cards, card rows and tooltips: a tag, a resource (amount, production frame,
// target marks, multiplier), a global parameter, a terraform-rating amount, a tile, and the victory-point
// badge of corporation cards. Every call sets the whole look from its arguments.
#pragma once

#include <optional>
#include <vector>

#include "model/MultiplierParameter.h"
#include "model/QV_CardEffect.h"
#include "model/QV_ResourceConfig.h"
#include "ui/common/cardview/BaseCardUI.h"

namespace UI::Cards {

// Keeps one piece of state of its own, m_Tag, which starts as None and is what ShownTag reports.
// The image pointers start null, so nothing may use them before they have been filled.
class CardTagUI : public BaseCardUI {
public:
    void SetTag(ETagType tag);
    void SetTagColor(ETagType tag);
    void SetTagSlotColor(engine::Color color);
    void ShowRedOutline(bool show);
    ETagType ShownTag() const { return m_Tag; }
    void ResetInstance() override;

protected:
    void Build() override;

private:
    engine::Image* m_ImgTag = nullptr;
    engine::Image* m_ImgTagSlot = nullptr;
    engine::Image* m_ImgRedOutline = nullptr;
    ETagType m_Tag = ETagType::None;
};

// The base of the resource icons. SetResource is an overload set, and the versions marked virtual
// are the points where a derived icon changes the drawing. A derived class that declares any
// SetResource hides all of these by name, so it has to declare again those its callers need.
class BaseResourceUI : public BaseCardUI {
public:
    void ResetInstance() override;
    virtual void SetResource(EResourceType type);
    // Not virtual, so a derived class cannot change it through a base pointer. ResourceUI does not
    // declare it again, so on a ResourceUI it is reached through a BaseResourceUI pointer or
    // reference, or by a qualified call.
    void SetResource(const QV_ResourceConfig& config);
    virtual void SetResource(EResourceType type, bool isProduction, int amount);
    virtual void ConfigureAmountDisplay(int amount, EResourceType type);
    // A placement bonus: the icon of the resource (or of the points a placement earns) with its amount.
    virtual void SetResource(EAllResourceType type, bool isProduction, int amount, bool placementVictoryPoint);

    void SetTextAmount(int amount, bool forceDisplayText);
    void SetResourceRedBorderVisibility(bool visible);
    void SetProductionContainerVisibility(bool visible);
    void SetProtectedResourceVisibility(bool visible);
    void SetSpecificTagResourceVisibility(bool visible);
    void SetAmountTextVisibility(bool visible);
    void SetTargetResourceByTag(ETagType tag);

    // What the icon shows, for tests and tooltips.
    EResourceType ShownResource() const { return m_Shown; }
    // Hands out the raw pointer, which is null until the text has been created.
    engine::Text* AmountText() const { return m_TxtAmount; }
    engine::Image* ResourceImage() const { return m_ImgResource; }
    bool IsRedBorderShown() const;
    bool IsProductionShown() const;

protected:
    void Build() override;
    // The pointer itself is private: derived icons can place things under the holder but cannot
    // swap it for another.
    engine::Transform* IconHolder() const { return m_IconHolder; }

    engine::Image* m_ImgResource = nullptr;
    engine::Image* m_ImgSpecificTarget = nullptr;
    engine::Image* m_ProductionContainer = nullptr;
    engine::GameObject* m_ProtectedResourceContainer = nullptr;
    engine::Image* m_ImgRedBorder = nullptr;
    engine::GameObject* m_AmountContainer = nullptr;
    engine::Text* m_TxtAmount = nullptr;

private:
    engine::Transform* m_IconHolder = nullptr;
    // Private, so ResourceUI cannot write it directly. An override there that does not go through
    // the base class leaves ShownResource with its earlier answer.
    EResourceType m_Shown = EResourceType::None;
};

// Adds the multiplier side and a separate money text to the base icon. Its SetResource overloads
// are told apart by argument types: a tag as second argument selects the five-argument form, while
// std::nullopt there, followed by a flag and an amount, selects the optional multiplier form.
class ResourceUI : public BaseResourceUI {
public:
    // The template of a nested icon (the resource a multiplier counts).
    engine::GameObject* m_ResourcePrefab = nullptr;

    ~ResourceUI() override;
    void ResetInstance() override;
    // Only forwards to the base class. Without it the other overloads declared here would hide the
    // one-argument call on a ResourceUI.
    void SetResource(EResourceType type) override { BaseResourceUI::SetResource(type); }
    void SetResource(EResourceType type, bool isProduction, int amount) override;
    void ConfigureAmountDisplay(int amount, EResourceType type) override;
    void SetResource(EResourceType type, ETagType tagMultiplier, bool enableTagRedBorder, bool isProduction,
                     int amount);
    void SetResource(EResourceType type, const std::optional<MultiplierParameter>& multiplier, bool isProduction,
                     int amount);
    // Also takes four arguments, like the optional multiplier form; the EAllResourceType in front
    // and the plain flag after it lead a call here.
    void SetResource(EAllResourceType type, bool isProduction, int amount, bool placementVictoryPoint) override;
    void SetMegaCreditResource(bool isMoney, int amount);
    void SetTagMultiplier(ETagType tag);
    void SetMultiplierParameter(const MultiplierParameter& parameter);
    void SetMultiplierQuantity(int quantity);
    void SetTagMulitplierVisibility(bool visible, bool redBorderVisible);
    void SetMegaCreditTextVisibility(bool visible);
    void SetMultiplierVisibility(bool visible);
    void SetHestrelMultiplierVisibility(bool visible, bool redBorderVisible);
    void SetQuantityMultiplierVisibility(bool visible);

    // A different text from the one AmountText returns, so code that reads an amount back has to
    // pick the right one of the two.
    engine::Text* MoneyText() const { return m_TxtAmountMegaCredits; }
    bool IsMultiplierShown() const;

protected:
    void Build() override;

private:
    engine::Text* m_TxtAmountMegaCredits = nullptr;
    engine::GameObject* m_MultiplySymbol = nullptr;
    engine::GameObject* m_RightContainer = nullptr;
    engine::Text* m_MultiplierQuantity = nullptr;
    engine::Image* m_TagMultiply = nullptr;
    engine::Image* m_TagRedBorder = nullptr;
    engine::Image* m_HestrelIcon = nullptr;
    engine::Image* m_HestrelRedBorder = nullptr;
    // A raw pointer to the list: destroying the member frees neither the list nor the objects in
    // it, so both have to be given back explicitly.
    Orvo::AList<engine::GameObject*>* m_NestedInstances = nullptr;
};

// Stores no record of the parameter and adds no reset of its own, so a reused part relies on the
// next SetGlobalParamImage call to replace the picture.
class CardGlobalParamUI : public BaseCardUI {
public:
    void SetGlobalParamImage(EGlobalParameter parameter);

protected:
    void Build() override;

private:
    engine::Image* m_ImgGlobalParam = nullptr;
};

class CardTerraRatingUI : public BaseCardUI {
public:
    void SetAmount(int amount);
    engine::Text* AmountText() const { return m_TxtAmount; }

protected:
    void Build() override;

private:
    engine::GameObject* m_NumberContainer = nullptr;
    engine::Text* m_TxtAmount = nullptr;
};

// Like the global parameter part, it remembers no tile and has no reset of its own; SetTile has to
// be called again on reuse.
class CardTileUI : public BaseCardUI {
public:
    void SetTile(EGridTileType tile);

protected:
    void Build() override;

private:
    engine::Image* m_ImgTile = nullptr;
};

// The victory-point badge of a corporation card.
class CardVictoryPoint : public BaseCardUI {
public:
    // The rule is borrowed through a const pointer, and no field of this class holds on to it.
    void ConfigureVictoryPoints(const IncreaseVictoryPointEffect* rule);
    void ResetInstance() override;
    void SetupVpByTag(ETagType tag, int amount);
    void SetupVpByCardResource(EResourceType resource, int amount);
    void SetupVPByTile(ECardTarget target, ECardVPEffect kind, EGridTileType tile, int amount);
    void SetupVpByAtLeastCardResource(EResourceType resource);
    void SetupVpByHestrel(ECardTarget target, int amount);
    engine::Text* ValueText() const { return m_TextValueVP; }

protected:
    void Build() override;

private:
    void AppendAmount(int amount);
    engine::Text* m_TextValueVP = nullptr;
    engine::GameObject* m_ByVpObject = nullptr;
    engine::Image* m_ByVpImage = nullptr;
    engine::GameObject* m_TileRedBorderObject = nullptr;
    engine::GameObject* m_HestrelRedBorderObject = nullptr;
};

}  // namespace UI::Cards
