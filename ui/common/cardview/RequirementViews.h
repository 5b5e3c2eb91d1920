// The views of a card's requirements, one class per requirement kind; the same classes draw the small card
// (short texts) and the big card.
#pragma once

#include <string>

#include "model/QV_CardRequirement.h"
#include "ui/common/cardview/CardParts.h"

namespace UI::Cards {

class BaseCardRequirementUI : public BaseCardUI {
public:
    virtual void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) = 0;

protected:
    // The error of a requirement of another class than the view draws.
    static void LogCastError(const QV_CardRequirement& requirement, const char* suffix);
};

class TagsReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    engine::Text* QuantityText() const { return m_TxtTagQuantity; }
    CardTagUI* Tag() const { return m_CardTagUI; }

protected:
    void Build() override;

private:
    engine::Text* m_TxtTagQuantity = nullptr;
    CardTagUI* m_CardTagUI = nullptr;
};

class GlobalParameterValueReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    std::string GetGlobalParameterPrefix(const GlobalParameterRequirement& requirement, bool isAbbreviated) const;
    void SetGlobalParemeterUnit(const std::string& prefix, const std::string& value, const std::string& unit);
    engine::Text* ValueText() const { return m_TxtGlobalParameterText; }

protected:
    void Build() override;

private:
    engine::Text* m_TxtGlobalParameterText = nullptr;
    CardGlobalParamUI* m_CardGlobalParamUI = nullptr;
};

class TilePlacedQuantityReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtTileQuantity = nullptr;
    CardTileUI* m_CardTileUI = nullptr;
};

class ProductionReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    std::string GetRequirementText(int value) const;
    engine::Text* RequirementText() const { return m_Text; }

protected:
    void Build() override;

private:
    engine::Image* m_ImgResource = nullptr;
    engine::Text* m_Text = nullptr;
};

class ResourceRemovedEffectRequirementUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    ResourceUI* Resource() const { return m_ResourceRequired; }

protected:
    void Build() override;

private:
    ResourceUI* m_ResourceRequired = nullptr;
};

class ResourceCountRequirementUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    ResourceUI* Resource() const { return m_Resource; }

protected:
    void Build() override;

private:
    ResourceUI* m_Resource = nullptr;
};

class HestrelCountReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;
    std::string GetHestrelPrefix(bool mustBeHigher) const;
    engine::Text* QuantityText() const { return m_TxtTileQuantity; }

protected:
    void Build() override;

private:
    engine::Image* m_IconHestrel = nullptr;
    engine::Text* m_TxtTileQuantity = nullptr;
};

// A card that must be in play: the card mark with the count of cards listed.
class HaveCardReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;

protected:
    void Build() override;

private:
    engine::Image* m_ImgCard = nullptr;
};

// A tile kind that must be next to the placed tile: the tile with the count beside it.
class NearTileTypeReqUI : public BaseCardRequirementUI {
public:
    void ConfigureCardRequirementUI(const QV_CardRequirement& requirement) override;

protected:
    void Build() override;

private:
    engine::Text* m_TxtQuantity = nullptr;
    CardTileUI* m_CardTileUI = nullptr;
};

}  // namespace UI::Cards
