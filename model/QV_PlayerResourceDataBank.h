// The vocabulary of resources and each player's bank of stock and production.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "model/BaseData.h"
#include "model/EventParameters.h"
#include "model/QV_ResourceConfig.h"
#include "model/QV_RulesTypes.h"

enum class EAllResourceType : std::int32_t {
    None = -1,
    MegaCredit = 0,
    Steel = 1,
    Titanium = 2,
    Plant = 3,
    Energy = 4,
    Heat = 5,
    Microbe = 6,
    Animal = 7,
    Fighter = 8,
    Science = 9,
    Card = 10,
    VictoryPoint = 11,
    TerraformRating = 12,
    Temperature = 13,
    WaterTile = 14,
    Oxygen = 15,
    DroviaScale = 16,
    Asteroid = 17,
    Floater = 18,
    Wild = 19,
};
ORVO_ENUM(EAllResourceType, None, MegaCredit, Steel, Titanium, Plant, Energy, Heat, Microbe, Animal, Fighter, Science,
          Card, VictoryPoint, TerraformRating, Temperature, WaterTile, Oxygen, DroviaScale, Asteroid, Floater, Wild)

enum class EQuantityCalculatorType : std::int32_t { Static = 0, ByTag = 1 };
ORVO_ENUM(EQuantityCalculatorType, Static, ByTag)

// A theft described on a card.
struct QV_StolenResourceStructure {
    QV_StolenResourceStructure(EResourceType type, bool production, ETagType tag, int amountTagRequired)
        : resourceType(type), isProd(production), TagRequirement(tag), AmountTagRequired(amountTagRequired)
    {}
    const EResourceType resourceType;
    const bool isProd;
    const ETagType TagRequirement;
    const int AmountTagRequired;
};

// The hash of a resource key: 0 for none, else the type shifted by 8, with bit 0 set for a stock.
int GetResourceDataHashCode(const QV_ResourceData& data);
// "{type} Production" or "{type} Resource".
std::string ResourceDataToString(const QV_ResourceData& data);
// "{quantity} {type} Production|Resource".
std::string ResourceConfigToString(const QV_ResourceConfig& config);

class ResourcesHelperMethods {
public:
    static const std::vector<EResourceType>& ProductionResources();
    static const std::vector<EResourceType>& CardResources();
    static bool IsProductionResource(EResourceType type);
    static bool IsCardResource(EResourceType type);
    static ResourceInformation* GetResource(std::vector<ResourceInformation>& collection, EResourceType type,
                                            bool isProd);
    // Replaces the quantity of the matching entry, or appends a new one.
    static void AddOrUpdate(std::vector<ResourceInformation>& collection, EResourceType type, bool isProd,
                            int quantity);
};

class AllResourceTypeHelper {
public:
    static EResourceType GetCorrespondingResourceType(EAllResourceType type);
    static EBonusType GetCorrespondingBonusType(EAllResourceType type);
    static EAllResourceType GetCorrespondingAllResourceType(EResourceType type);
    static EAllResourceType GetCorrespondingAllResourceType(EBonusType type);
};

// Equality of resource kinds (type and production flag), the quantity ignored.
struct ResourceInformationTypeComparer {
    bool operator()(const ResourceInformation& a, const ResourceInformation& b) const
    {
        return a.IsProdResource == b.IsProdResource && a.ResourceType == b.ResourceType;
    }
    int Hash(const ResourceInformation& info) const;
};

class QV_PlayerResourceData : public BaseData {
public:
    explicit QV_PlayerResourceData(EResourceType type) : ResourceType(type) {}

    engine::Event<QV_PlayerResourceData*> OnResourceChanged;
    const EResourceType ResourceType;
    int LastQuantity = 0;

    int Quantity() const { return m_Quantity; }
    // Stores the value as it is; a negative stock is logged at level FATAL.
    void SetQuantity(int value);
    void SetQuantityValue(int newValue, bool sendEvents);
    // Refuses a change below 0 unless skipCheck: false and nothing changes.
    bool IncrementQuantityValue(int amount, bool skipCheck = false);
    void TriggerResourceChangedEvent() { OnResourceChanged.Raise(this); }

    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;

protected:
    int m_Quantity = 0;
};

class QV_PlayerProductionResourceData : public QV_PlayerResourceData {
public:
    QV_PlayerProductionResourceData(EResourceType type, int minimumProduction)
        : QV_PlayerResourceData(type), MinimumProduction(minimumProduction)
    {}

    engine::Event<QV_PlayerResourceData*> OnProductionResourceChanged;
    int ProductionQuantity = 0;
    int LastProductionQuantity = 0;
    int MinimumProduction = 0;

    bool CanChangeProductionQuantityByAmount(int amount) const
    {
        return ProductionQuantity + amount >= MinimumProduction;
    }
    // No floor test here: callers ask CanChangeProductionQuantityByAmount where the rules require it.
    void SetProductionQuantityValue(int newValue, bool sendEvents);
    void IncrementProductionQuantityValue(int amount, bool skipCheck = false);
    void IncrementQuantityByProductionQuantity();
    void TriggerProductionResourceChangedEvent() { OnProductionResourceChanged.Raise(this); }

    // Keeps the production listeners of the source, not the stock listeners; the Last values start at 0.
    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;
};

class QV_PlayerResourceDataBank : public BaseData {
public:
    QV_PlayerResourceDataBank();
    explicit QV_PlayerResourceDataBank(const std::vector<QV_PlayerResourceLimit>* productionLimits);

    engine::Event<EResourceType, QV_PlayerProductionResourceData*> OnNewResource;

    static int GetProductionValue(EResourceType type, const std::vector<QV_PlayerResourceLimit>* limits);
    bool ResourcesContains(EResourceType type) const;
    // None for a type that is not a production resource.
    QV_PlayerProductionResourceData* GetResourceByType(EResourceType type) const;
    QV_PlayerProductionResourceData* operator[](EResourceType type) const { return GetResourceByType(type); }
    QV_PlayerProductionResourceData* MegaCredits() const { return GetResourceByType(EResourceType::MegaCredit); }
    QV_PlayerProductionResourceData* Steel() const { return GetResourceByType(EResourceType::Steel); }
    QV_PlayerProductionResourceData* Titanium() const { return GetResourceByType(EResourceType::Titanium); }
    QV_PlayerProductionResourceData* Plant() const { return GetResourceByType(EResourceType::Plant); }
    QV_PlayerProductionResourceData* Energy() const { return GetResourceByType(EResourceType::Energy); }
    QV_PlayerProductionResourceData* Heat() const { return GetResourceByType(EResourceType::Heat); }
    // The records in bank order.
    const std::vector<std::pair<EResourceType, std::unique_ptr<QV_PlayerProductionResourceData>>>& Resources() const
    {
        return m_Resources;
    }

    std::vector<EResourceType> GetLowestProductions() const;
    int GetHighestProductionValue() const;
    // Every entry is tried; a stock entry that would go below 0 is skipped and the result is false.
    bool UpdateResources(const std::vector<ResourceInformation>& entries);
    // Without events; MegaCredit starts 2 lower in a solo game with the Hestrel tiles.
    void SetAllStartingProductionResourceValue(int value, const class IQV_GameSettings* settings);
    void ResetAllQuantityValues();

    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;

private:
    void Build(const std::vector<QV_PlayerResourceLimit>* productionLimits);
    // Insertion order: MegaCredit, Steel, Titanium, Plant, Energy, Heat.
    std::vector<std::pair<EResourceType, std::unique_ptr<QV_PlayerProductionResourceData>>> m_Resources;
};
