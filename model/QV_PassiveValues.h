// The rule modifiers that passive effects write into a player's state, and the discount family.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/BaseData.h"
#include "model/QV_CardTypes.h"
#include "model/QV_ResourceConfig.h"
#include "model/QV_RulesTypes.h"

class QV_GameDataSet;
class QV_CardData;

// What a discount is asked about: a card id (with the data set to read the card from), or nothing.
struct QV_DiscountArgs {
    std::optional<int> CardId;
    const QV_GameDataSet* DataSet = nullptr;
};

class QV_DiscountValue {
public:
    explicit QV_DiscountValue(int value) : m_Value(value) {}
    virtual ~QV_DiscountValue() = default;
    int Value() const { return m_Value; }
    virtual bool CheckCondition(const QV_DiscountArgs& args) const = 0;
    virtual int GetMultiplier(const QV_DiscountArgs& args) const = 0;

protected:
    int m_Value = 0;
};

class QV_CardDiscountValue : public QV_DiscountValue {
public:
    using QV_DiscountValue::QV_DiscountValue;
    bool CheckCondition(const QV_DiscountArgs& args) const override;
    int GetMultiplier(const QV_DiscountArgs& args) const override;
    virtual bool CheckCondition(int /*cardId*/, const QV_GameDataSet* /*dataSet*/) const { return true; }
    virtual int GetMultiplier(int /*cardId*/, const QV_GameDataSet* /*dataSet*/) const { return 1; }

protected:
    // The project card, else the Ondrel-phase card; none when neither holds the id.
    static const QV_CardData* FindCard(int cardId, const QV_GameDataSet* dataSet);
};

class QV_CardRequirementDiscountValue : public QV_CardDiscountValue {
public:
    QV_CardRequirementDiscountValue(int value, bool mustHaveRequirement)
        : QV_CardDiscountValue(value), MustHaveRequirement(mustHaveRequirement)
    {}
    using QV_CardDiscountValue::CheckCondition;
    bool CheckCondition(int cardId, const QV_GameDataSet* dataSet) const override;
    bool MustHaveRequirement = true;
};

class QV_CardTagDiscountValue : public QV_CardDiscountValue {
public:
    QV_CardTagDiscountValue(int value, ETagType tag, bool isPerTag)
        : QV_CardDiscountValue(value), m_concernedTag(tag), m_discountIsPerTag(isPerTag)
    {}
    using QV_CardDiscountValue::CheckCondition;
    using QV_CardDiscountValue::GetMultiplier;
    bool CheckCondition(int cardId, const QV_GameDataSet* dataSet) const override;
    int GetMultiplier(int cardId, const QV_GameDataSet* dataSet) const override;

private:
    ETagType m_concernedTag = ETagType::None;
    bool m_discountIsPerTag = false;
};

class QV_TradeDiscountValue : public QV_DiscountValue {
public:
    using QV_DiscountValue::QV_DiscountValue;
    bool CheckCondition(const QV_DiscountArgs&) const override { return true; }
    int GetMultiplier(const QV_DiscountArgs&) const override { return 1; }
};

class QV_PassiveValues : public BaseData {
public:
    QV_PassiveValues();

    // Discount objects never change once made; copies share them.
    std::vector<std::shared_ptr<const QV_DiscountValue>> CardCostDiscountValues;
    std::vector<std::shared_ptr<const QV_DiscountValue>> GenericDiscountValues;
    std::map<EStandardProject, int> StandardProjectDiscounts;
    std::map<EResourceType, int> ConversionDiscounts;
    int TemporaryCardDiscount = 0;
    int TemporaryGlobalParameterDiscount = 0;
    ECardRequirementIgnoring TemporaryIgnoringGlobalParameterRequirements = ECardRequirementIgnoring::None;
    bool CanTransformFloatersInHeat = false;
    int GlobalRequirementsModifier = 0;
    std::map<EGlobalParameter, int> SpecificGlobalParameterRequirementsModifier;
    std::map<int, std::vector<QV_ResourceData>> ProtectedFromEveryoneCards;
    std::vector<QV_ResourceData> ProtectedResources;
    bool CanPayWithHeat = false;
    int IncreasedLevelBeforeTrade = 0;
    std::map<EResourceType, int> ConversionRateModifiers;
    int NewProjectBuyoutPrice = -1;

    int GetResourceBonusValue(EResourceType type) const;
    void IncrementStandardProjectDiscount(EStandardProject project, int amount)
    {
        StandardProjectDiscounts[project] += amount;
    }
    void IncreaseConversionDiscount(EResourceType type, int amount) { ConversionDiscounts[type] += amount; }
    int GetConversionDiscount(EResourceType type) const;
    void ResetTemporaryCardDiscount() { TemporaryCardDiscount = 0; }
    void ResetTemporaryGlobalParameterDiscount() { TemporaryGlobalParameterDiscount = 0; }
    void ResetTemporaryIgnoringGlobalParameterRequirements()
    {
        TemporaryIgnoringGlobalParameterRequirements = ECardRequirementIgnoring::None;
    }

    // The sum of value times multiplier (asked with no argument) over the generic discounts of kind T.
    template <typename T>
    int GetTotalDiscountOfType() const
    {
        int total = 0;
        for (const auto& discount : GenericDiscountValues) {
            if (discount && dynamic_cast<const T*>(discount.get())) {
                total += discount->Value() * discount->GetMultiplier(QV_DiscountArgs{});
            }
        }
        return total;
    }

    // What the card discounts take off a card's cost, trade discounts and the temporary discount left out.
    int GetCardCostDiscount(int cardId, const QV_GameDataSet* dataSet) const;

    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;
};
