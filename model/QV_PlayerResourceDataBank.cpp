/*
 * Keeps a player's stock and production for each production resource, and holds the lookups that
 * translate between the resource, bonus and combined enums. The bank owns one heap record per
 * production type and finds it by a linear scan. Changes to a stock or production end in
 * SetQuantityValue or SetProductionQuantityValue, which ignore an unchanged value, remember the
 * previous one, and raise the record's event when asked. In-game changes raise events, while the
 * starting and reset helpers pass false and stay silent. Batches arrive as ResourceInformation
 * entries, whose quantities are amounts to add rather than totals.
 */
#include "model/QV_PlayerResourceDataBank.h"

#include <climits>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CopyOf.h"
#include "model/IGameModelContext.h"
#include "model/QV_EnumNames.h"

using Orvo::Format;
using Orvo::GameLogTags;
using Orvo::Log;

// Packs the type above the low byte and uses bit 0 for the kind, so stock and production of one
// type get different codes. For a type whose value is 2, production gives 512 and stock gives 513.
// None gives 0 whichever kind it is.
int GetResourceDataHashCode(const QV_ResourceData& data)
{
    if (data.ResourceType == EResourceType::None) {
        return 0;
    }
    const auto shifted = static_cast<std::uint32_t>(data.ResourceType) << 8;
    return static_cast<int>(data.IsProduction ? shifted : (shifted | 1u));
}

std::string ResourceDataToString(const QV_ResourceData& data)
{
    return Format("{0} {1}", EnumName(data.ResourceType), data.IsProduction ? "Production" : "Resource");
}

std::string ResourceConfigToString(const QV_ResourceConfig& config)
{
    return Format("{0} {1} {2}", config.Quantity, EnumName(config.ResourceType),
                  config.IsProduction ? "Production" : "Resource");
}

// The list is built from the constant array on first use and then shared, so the returned
// reference stays valid for the rest of the run. Its order is also the order in which Build
// creates the bank's records.
const std::vector<EResourceType>& ResourcesHelperMethods::ProductionResources()
{
    static const std::vector<EResourceType> s_List(std::begin(ProductionResourceTypes),
                                                   std::end(ProductionResourceTypes));
    return s_List;
}

const std::vector<EResourceType>& ResourcesHelperMethods::CardResources()
{
    static const std::vector<EResourceType> s_List(std::begin(CardResourceTypes), std::end(CardResourceTypes));
    return s_List;
}

bool ResourcesHelperMethods::IsProductionResource(EResourceType type)
{
    for (EResourceType t : ProductionResources()) {
        if (t == type) return true;
    }
    return false;
}

bool ResourcesHelperMethods::IsCardResource(EResourceType type)
{
    for (EResourceType t : CardResources()) {
        if (t == type) return true;
    }
    return false;
}

// An entry matches on type and kind together, so stock and production of the same type are
// separate entries. The result points into the caller's vector, so adding to that vector may leave
// it dangling. Null means no match.
ResourceInformation* ResourcesHelperMethods::GetResource(std::vector<ResourceInformation>& collection,
                                                         EResourceType type, bool isProd)
{
    for (ResourceInformation& info : collection) {
        if (info.IsProdResource == isProd && info.ResourceType == static_cast<std::int32_t>(type)) {
            return &info;
        }
    }
    return nullptr;
}

// Overwrites rather than sums: an entry holding 4 that is updated with 2 ends at 2. A missing
// entry is appended, which keeps one entry per type and kind as long as the collection is filled
// through here.
void ResourcesHelperMethods::AddOrUpdate(std::vector<ResourceInformation>& collection, EResourceType type, bool isProd,
                                         int quantity)
{
    if (ResourceInformation* info = GetResource(collection, type, isProd)) {
        info->Quantity = quantity;
        return;
    }
    collection.emplace_back(static_cast<std::int32_t>(type), isProd, quantity);
}

// Card, Temperature and WaterTile have no player resource behind them, so they fall to None
// through the default.
EResourceType AllResourceTypeHelper::GetCorrespondingResourceType(EAllResourceType type)
{
    switch (type) {
    case EAllResourceType::MegaCredit: return EResourceType::MegaCredit;
    case EAllResourceType::Steel: return EResourceType::Steel;
    case EAllResourceType::Titanium: return EResourceType::Titanium;
    case EAllResourceType::Plant: return EResourceType::Plant;
    case EAllResourceType::Energy: return EResourceType::Energy;
    case EAllResourceType::Heat: return EResourceType::Heat;
    case EAllResourceType::Microbe: return EResourceType::Microbe;
    case EAllResourceType::Animal: return EResourceType::Animal;
    case EAllResourceType::Fighter: return EResourceType::Fighter;
    case EAllResourceType::Science: return EResourceType::Science;
    case EAllResourceType::Asteroid: return EResourceType::Asteroid;
    case EAllResourceType::Floater: return EResourceType::Floater;
    case EAllResourceType::Wild: return EResourceType::Wild;
    default: return EResourceType::None;
    }
}

// MegaCredit pairs with the bonus called Cost. The overload below that takes an EBonusType undoes
// this mapping for each of the eight types listed here; others, such as Energy, give None and
// cannot be mapped back.
EBonusType AllResourceTypeHelper::GetCorrespondingBonusType(EAllResourceType type)
{
    switch (type) {
    case EAllResourceType::MegaCredit: return EBonusType::Cost;
    case EAllResourceType::Steel: return EBonusType::Steel;
    case EAllResourceType::Titanium: return EBonusType::Titanium;
    case EAllResourceType::Plant: return EBonusType::Plant;
    case EAllResourceType::Heat: return EBonusType::Heat;
    case EAllResourceType::Card: return EBonusType::Card;
    case EAllResourceType::Temperature: return EBonusType::Temperature;
    case EAllResourceType::WaterTile: return EBonusType::WaterTile;
    default: return EBonusType::None;
    }
}

EAllResourceType AllResourceTypeHelper::GetCorrespondingAllResourceType(EResourceType type)
{
    switch (type) {
    case EResourceType::MegaCredit: return EAllResourceType::MegaCredit;
    case EResourceType::Steel: return EAllResourceType::Steel;
    case EResourceType::Titanium: return EAllResourceType::Titanium;
    case EResourceType::Plant: return EAllResourceType::Plant;
    case EResourceType::Energy: return EAllResourceType::Energy;
    case EResourceType::Heat: return EAllResourceType::Heat;
    case EResourceType::Microbe: return EAllResourceType::Microbe;
    case EResourceType::Animal: return EAllResourceType::Animal;
    case EResourceType::Fighter: return EAllResourceType::Fighter;
    case EResourceType::Science: return EAllResourceType::Science;
    case EResourceType::Floater: return EAllResourceType::Floater;
    default: return EAllResourceType::None;
    }
}

EAllResourceType AllResourceTypeHelper::GetCorrespondingAllResourceType(EBonusType type)
{
    switch (type) {
    case EBonusType::Card: return EAllResourceType::Card;
    case EBonusType::Steel: return EAllResourceType::Steel;
    case EBonusType::Titanium: return EAllResourceType::Titanium;
    case EBonusType::Plant: return EAllResourceType::Plant;
    case EBonusType::Heat: return EAllResourceType::Heat;
    case EBonusType::Temperature: return EAllResourceType::Temperature;
    case EBonusType::WaterTile: return EAllResourceType::WaterTile;
    case EBonusType::Cost: return EAllResourceType::MegaCredit;
    default: return EAllResourceType::None;
    }
}

// The quantity takes no part, so two entries for the same type and kind hash alike whatever their
// amounts. The sum is done unsigned because it may exceed the int range, and unsigned arithmetic
// wraps in a defined way.
int ResourceInformationTypeComparer::Hash(const ResourceInformation& info) const
{
    std::uint32_t h = static_cast<std::uint32_t>(info.ResourceType) * 12473u;
    if (info.IsProdResource) h += 1u;
    h += 0x9E3779B9u;
    return static_cast<int>(h);
}

// --- QV_PlayerResourceData

void QV_PlayerResourceData::SetQuantity(int value)
{
    // The check comes before the assignment so that the message can still quote the old quantity.
    if (value < 0) {
        Log::Fatal(Format("No resources quantity should be < 0! Resource {0} is trying to go to {1} from {2}",
                          EnumName(ResourceType), value, m_Quantity));
    }
    m_Quantity = value;
}

void QV_PlayerResourceData::SetQuantityValue(int newValue, bool sendEvents)
{
    // An unchanged value leaves LastQuantity alone and raises nothing, so LastQuantity keeps the
    // value from before the last real change.
    if (newValue == m_Quantity) {
        return;
    }
    const int old = m_Quantity;
    // Both quantities are in place before the event goes out, so a handler can work out the
    // difference: going from 5 to 8, it sees LastQuantity 5 and a quantity of 8.
    LastQuantity = old;
    SetQuantity(newValue);
    Log::InfoLazy([&] { return Format("Set {0} quantity from {1} to {2}", EnumName(ResourceType), old, m_Quantity); },
                  GameLogTags::PlayerResources);
    if (sendEvents) {
        OnResourceChanged.Raise(this);
    }
}

// Refuses a change that would take the stock below zero and leaves the record untouched: with 3
// held, an amount of -5 returns false. With skipCheck the value is passed on regardless, and a
// negative one is then reported by SetQuantity. An amount of 0 returns true without an event.
bool QV_PlayerResourceData::IncrementQuantityValue(int amount, bool skipCheck)
{
    const int newValue = m_Quantity + amount;
    if (newValue >= 0 || skipCheck) {
        SetQuantityValue(newValue, true);
        return true;
    }
    return false;
}

// Carries the two quantities but not the subscribers of OnResourceChanged, so changing the copy
// does not notify them.
std::unique_ptr<BaseData> QV_PlayerResourceData::Copy() const
{
    auto copy = std::make_unique<QV_PlayerResourceData>(ResourceType);
    copy->m_Quantity = m_Quantity;
    copy->LastQuantity = LastQuantity;
    return copy;
}

std::string QV_PlayerResourceData::ToString() const
{
    return Format("{0} {1} ", "ResourceType", EnumName(ResourceType)) + Format("{0} {1} ", "m_Quantity", m_Quantity) +
           Format("{0} {1}", "LastQuantity", LastQuantity);
}

// --- QV_PlayerProductionResourceData

void QV_PlayerProductionResourceData::SetProductionQuantityValue(int newValue, bool sendEvents)
{
    // Unlike the stock, production may be negative, so there is no sign check here and
    // MinimumProduction is not consulted.
    if (newValue == ProductionQuantity) {
        return;
    }
    const int old = ProductionQuantity;
    ProductionQuantity = newValue;
    LastProductionQuantity = old;
    Log::InfoLazy([&] { return Format("Set {0} production from {1} to {2}", EnumName(ResourceType), old, newValue); },
                  GameLogTags::PlayerResources);
    if (sendEvents) {
        OnProductionResourceChanged.Raise(this);
    }
}

void QV_PlayerProductionResourceData::IncrementProductionQuantityValue(int amount, bool /*skipCheck*/)
{
    SetProductionQuantityValue(ProductionQuantity + amount, true);
}

// Adds one round of production to the stock. Negative production takes from it: 10 held with a
// production of -3 becomes 7. Zero production changes nothing and raises no event.
void QV_PlayerProductionResourceData::IncrementQuantityByProductionQuantity()
{
    SetQuantityValue(m_Quantity + ProductionQuantity, true);
}

std::unique_ptr<BaseData> QV_PlayerProductionResourceData::Copy() const
{
    // The minimum is handed over through the constructor; the remaining values are assigned
    // afterwards, directly to the fields, so that copying raises no events.
    auto copy = std::make_unique<QV_PlayerProductionResourceData>(ResourceType, MinimumProduction);
    copy->ProductionQuantity = ProductionQuantity;
    copy->m_Quantity = m_Quantity;
    copy->OnProductionResourceChanged = OnProductionResourceChanged;
    return copy;
}

std::string QV_PlayerProductionResourceData::ToString() const
{
    return QV_PlayerResourceData::ToString() + Format("{0} {1}", "ProductionQuantity", ProductionQuantity) +
           Format("{0} {1}", "LastProductionQuantity", LastProductionQuantity) +
           Format("{0} {1}", "MinimumProduction", MinimumProduction);
}

// --- QV_PlayerResourceDataBank

QV_PlayerResourceDataBank::QV_PlayerResourceDataBank() { Build(nullptr); }

QV_PlayerResourceDataBank::QV_PlayerResourceDataBank(const std::vector<QV_PlayerResourceLimit>* productionLimits)
{
    Build(productionLimits);
}

// Creates one record per production type, with stock and production set later by the callers.
// Without limits, each minimum is 0.
void QV_PlayerResourceDataBank::Build(const std::vector<QV_PlayerResourceLimit>* productionLimits)
{
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
        auto record =
            std::make_unique<QV_PlayerProductionResourceData>(type, GetProductionValue(type, productionLimits));
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
        // record itself stays at the same address once the bank owns it.
        QV_PlayerProductionResourceData* raw = record.get();
        m_Resources.emplace_back(type, std::move(record));
        if (!OnNewResource.Empty()) {
            OnNewResource.Raise(type, raw);
        }
    }
}

// The first limit for the type wins if there are duplicates; a type without a limit gets 0.
int QV_PlayerResourceDataBank::GetProductionValue(EResourceType type, const std::vector<QV_PlayerResourceLimit>* limits)
{
    if (!limits) return 0;
    for (const QV_PlayerResourceLimit& limit : *limits) {
        if (limit.Resource == type) return limit.ProductionMin;
    }
    return 0;
}

bool QV_PlayerResourceDataBank::ResourcesContains(EResourceType type) const
{
    return GetResourceByType(type) != nullptr;
}

// The bank keeps ownership, so the pointer is good only while the bank holds that record. Null
// means the type is not in the bank, as with card resources, and callers need to check for it. The
// record can be modified even though the method is const.
QV_PlayerProductionResourceData* QV_PlayerResourceDataBank::GetResourceByType(EResourceType type) const
{
    for (const auto& entry : m_Resources) {
        if (entry.first == type) return entry.second.get();
    }
    return nullptr;
}

// Returns every type tied for the lowest production, in bank order. With productions 1, 0, 2, 0,
// the second record clears the list that held the first, the third is skipped and the fourth
// joins, giving the second and fourth types. An empty bank gives an empty list.
std::vector<EResourceType> QV_PlayerResourceDataBank::GetLowestProductions() const
{
    int lowest = INT_MAX;
    std::vector<EResourceType> result;
    for (const auto& entry : m_Resources) {
        const int production = entry.second->ProductionQuantity;
        if (production < lowest) {
            result.clear();
            result.push_back(entry.first);
            lowest = production;
        } else if (production == lowest) {
            result.push_back(entry.first);
        }
    }
    return result;
}

int QV_PlayerResourceDataBank::GetHighestProductionValue() const
{
    // Starting from INT_MIN lets negative productions count as the highest; an empty bank returns
    // INT_MIN itself.
    int highest = INT_MIN;
    for (const auto& entry : m_Resources) {
        if (entry.second->ProductionQuantity > highest) highest = entry.second->ProductionQuantity;
    }
    return highest;
}

// Applies each entry on its own, with no rollback. An unknown type or a stock change that would go
// below zero is skipped and turns the result false, while the entries before and after it still
// take effect. With 3 held, entries of -5 and then +2 leave 5 and return false. Repeated entries
// for one type add up.
bool QV_PlayerResourceDataBank::UpdateResources(const std::vector<ResourceInformation>& entries)
{
    bool result = true;
    for (const ResourceInformation& info : entries) {
        QV_PlayerProductionResourceData* record = GetResourceByType(static_cast<EResourceType>(info.ResourceType));
        if (!record) {
            result = false;
            continue;
        }
        // Production changes are applied without a lower bound, so they cannot make the result
        // false.
        if (info.IsProdResource) {
            record->SetProductionQuantityValue(record->ProductionQuantity + info.Quantity, true);
            continue;
        }
        const int newValue = record->Quantity() + info.Quantity;
        if (newValue >= 0) {
            record->SetQuantityValue(newValue, true);
        } else {
            result = false;
        }
    }
    return result;
}

void QV_PlayerResourceDataBank::SetAllStartingProductionResourceValue(int value, const IQV_GameSettings* settings)
{
    // The null test comes first because settings are optional; without them the bank starts with
    // the plain value.
    const bool soloWithHestrels = settings && settings->UseHestrels() && settings->IsSoloModeGame();
    for (const auto& entry : m_Resources) {
        const bool lower = soloWithHestrels && entry.first == EResourceType::MegaCredit;
        // In a solo game with Hestrels, MegaCredit production starts 2 lower than the rest: a
        // value of 1 gives -1 for MegaCredit and 1 for the others.
        entry.second->SetProductionQuantityValue(lower ? value - 2 : value, false);
    }
}

// Clears the stocks without raising events and leaves production as it is.
void QV_PlayerResourceDataBank::ResetAllQuantityValues()
{
    for (const auto& entry : m_Resources) {
        entry.second->SetQuantityValue(0, false);
    }
}

std::unique_ptr<BaseData> QV_PlayerResourceDataBank::Copy() const
{
    auto copy = std::make_unique<QV_PlayerResourceDataBank>();
    // The constructor has already filled the new bank with fresh records. They must go first, or
    // each type would appear twice and GetResourceByType would find the fresh record instead of
    // the copied one.
    copy->m_Resources.clear();
    for (const auto& entry : m_Resources) {
        copy->m_Resources.emplace_back(entry.first, CopyOf(entry.second));
    }
    return copy;
}

std::string QV_PlayerResourceDataBank::ToString() const
{
    std::string text;
    for (const auto& entry : m_Resources) {
        text += Format("{0} : {1} (prod:{2}) min:{3}", EnumName(entry.first), entry.second->Quantity(),
                       entry.second->ProductionQuantity, entry.second->MinimumProduction) +
                "\n";
    }
    return text;
}
