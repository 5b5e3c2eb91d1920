/*
 * Decides which compendium entries are shown and keeps the choices behind that decision. The
 * interface speaks in tab and index; the fixed order lists turn an index into a value, which
 * Toggle stores either as a bit in a flag mask or as an element of a list. IsDisplayed is the
 * entry point for testing: it sends tiles and cards down separate paths and then applies the text
 * search to both. For requirements, the chosen kinds are kept apart from their steps, which live
 * in one CompendiumRequirementItem per kind and supply the value that RequirementHelper::Matches
 * compares with.
 */
#include "ui/frontend/compendium/CompendiumFilter.h"

#include <algorithm>
#include <cctype>

#include "model/QV_CardRequirement.h"

namespace UI {

namespace {

// Masks set with wanted and compares with wanted, so all wanted bits have to be present: 0b0110
// holds 0b0010 but not 0b0011. An empty wanted mask is held by any set.
template <typename E>
bool HasAll(E set, E wanted)
{
    return (static_cast<std::int64_t>(set) & static_cast<std::int64_t>(wanted)) == static_cast<std::int64_t>(wanted);
}

// Flips the value in the mask and returns true when it is now set. The result is read from the old
// bits: 0b0101 with 0b0100 becomes 0b0001 and gives false. The value should be a single bit, since
// one shared bit is enough to clear all of its bits.
template <typename E>
bool ToggleBit(E& set, E value)
{
    const auto bits = static_cast<std::int64_t>(set), bit = static_cast<std::int64_t>(value);
    set = static_cast<E>((bits & bit) ? (bits & ~bit) : (bits | bit));
    return (bits & bit) == 0;
}

// The list counterpart of ToggleBit. A value is appended only when it is absent, so toggling
// creates no duplicates; the list keeps the order of choosing, which the filter tests do not
// depend on.
template <typename E>
bool ToggleIn(std::vector<E>& list, E value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
        return false;
    }
    list.push_back(value);
    return true;
}

template <typename E>
bool InList(const std::vector<E>& list, E value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The highest step of a kind. Zero means the kind has no steps: its widget shows no value and no
// plus, and the filter asks just whether a card has such a requirement.
int CompendiumRequirementItem::TotalStepOf(ERequirement kind)
{
    switch (kind) {
    case ERequirement::Temperature: return 19;
    case ERequirement::Oxygen: return 14;
    case ERequirement::Ocean: return 9;
    case ERequirement::Science: return 7;
    case ERequirement::Jovian: return 2;
    case ERequirement::Earth: return 3;
    case ERequirement::Drovia: return 8;
    default: return 0;
    }
}

void CompendiumRequirementItem::InitRequirement(ERequirement kind)
{
    // The kind has to be set before UpdateRequirement, which picks its formula by it. A new
    // temperature item therefore starts at -30, not at 0.
    m_requirement = kind;
    totalStep = TotalStepOf(kind);
    UpdateRequirement();
}

void CompendiumRequirementItem::ResetRequirement()
{
    currentStep = 0;
    // Covers the kinds without a formula, whose value UpdateRequirement leaves alone. For
    // temperature the call below turns this 0 into -30 again.
    value = 0;
    UpdateRequirement();
}

void CompendiumRequirementItem::OnAddValue()
{
    // Stops at the highest step; a kind with zero steps never moves.
    if (currentStep < totalStep) ++currentStep;
    UpdateRequirement();
}

void CompendiumRequirementItem::OnRemoveValue()
{
    if (currentStep > 0) --currentStep;
    UpdateRequirement();
}

// Turns the step into the unit the card requirements are compared in. Temperature runs from -30 at
// step 0 to 8 at step 19, Drovia from 0 to 16 in twos, and the other stepped kinds use the step
// itself. It has to run after each change of step, because GetValue returns the stored result.
void CompendiumRequirementItem::UpdateRequirement()
{
    switch (m_requirement) {
    case ERequirement::Temperature: value = 2 * currentStep - 30; break;
    case ERequirement::Drovia: value = 2 * currentStep; break;
    case ERequirement::Oxygen:
    case ERequirement::Ocean:
    case ERequirement::Science:
    case ERequirement::Jovian:
    case ERequirement::Earth: value = currentStep; break;
    default: break;
    }
}

// The Compare overloads pair a requirement's subject with the filter kind that stands for it. A
// subject without a pair gives false, so cards requiring, say, another tag are not found through
// this filter.
bool RequirementHelper::Compare(ERequirement kind, ETagType tag)
{
    return (tag == ETagType::Science && kind == ERequirement::Science) ||
           (tag == ETagType::Jovian && kind == ERequirement::Jovian) ||
           (tag == ETagType::Earth && kind == ERequirement::Earth);
}

bool RequirementHelper::Compare(ERequirement kind, EGlobalParameter parameter)
{
    return (parameter == EGlobalParameter::TemperatureLevel && kind == ERequirement::Temperature) ||
           (parameter == EGlobalParameter::OxygenLevel && kind == ERequirement::Oxygen) ||
           (parameter == EGlobalParameter::OceanLevel && kind == ERequirement::Ocean) ||
           (parameter == EGlobalParameter::DroviaScale && kind == ERequirement::Drovia);
}

bool RequirementHelper::Compare(ERequirement kind, EGridTileType tile)
{
    return tile == EGridTileType::City && kind == ERequirement::Cities;
}

bool RequirementHelper::Compare(ERequirement kind, EResourceType resource)
{
    return resource == EResourceType::Floater && kind == ERequirement::Floaters;
}

// The requirement type selects the subclass to read, and a failed cast counts as no match. Tag
// requirements match up to the filter value: Science at step 2 finds 1 and 2 but not 3. Global
// parameters match from it upwards: temperature at step 5 is -20 and finds -20 and above. The
// remaining kinds ignore the value.
bool RequirementHelper::Matches(ERequirement kind, int filterValue, const QV_CardRequirement& requirement)
{
    switch (requirement.RequirementType) {
    case ECardRequirement::Tags: {
        const auto* tag = dynamic_cast<const TagRequirement*>(&requirement);
        return tag && Compare(kind, tag->TagType) && requirement.Value <= filterValue;
    }
    case ECardRequirement::GlobalParameterValue: {
        const auto* parameter = dynamic_cast<const GlobalParameterRequirement*>(&requirement);
        return parameter && Compare(kind, parameter->GlobalParameter) && requirement.Value >= filterValue;
    }
    case ECardRequirement::TilePlacedQuantity: {
        const auto* tiles = dynamic_cast<const AmountTilePlacedRequirement*>(&requirement);
        return tiles && Compare(kind, tiles->TileType);
    }
    case ECardRequirement::ResourceRequirement: {
        const auto* resource = dynamic_cast<const ResourceRequirement*>(&requirement);
        return resource && Compare(kind, resource->ResourceType);
    }
    case ECardRequirement::HaveRemovedResource: return kind == ERequirement::PlantsRemoved;
    case ECardRequirement::ResourceCountRequirement: return kind == ERequirement::ResourcesCount;
    case ECardRequirement::HestrelCount: return kind == ERequirement::Hestrels;
    default: return false;
    }
}

CompendiumFilter::CompendiumFilter()
{
    // Creates an item for each kind in the order list, which is what lets the lookups with at()
    // succeed for any kind chosen through Toggle.
    for (ERequirement kind : RequirementsOrder()) m_RequirementItems.emplace(kind, CompendiumRequirementItem(kind));
}

// The position in this list is the index that Toggle, IsChosen and RequirementItem take, so
// reordering it changes what an index means: 0 is Temperature, 7 is Drovia. A new kind with steps
// also needs its entries in TotalStepOf and UpdateRequirement.
const std::vector<ERequirement>& CompendiumFilter::RequirementsOrder()
{
    static const std::vector<ERequirement> order{
        ERequirement::Temperature, ERequirement::Oxygen,   ERequirement::Ocean,          ERequirement::Science,
        ERequirement::Jovian,      ERequirement::Earth,    ERequirement::Cities,         ERequirement::Drovia,
        ERequirement::Floaters,    ERequirement::Hestrels, ERequirement::ResourcesCount, ERequirement::PlantsRemoved};
    return order;
}

CompendiumRequirementItem& CompendiumFilter::RequirementItem(int index)
{
    const auto& order = RequirementsOrder();
    // Unlike Toggle, a bad index throws std::out_of_range here; a negative one becomes a huge
    // unsigned number and throws as well.
    const ERequirement kind = order.at(static_cast<std::size_t>(index));
    return m_RequirementItems.at(kind);
}

// Kinds are combined with "and", the card's requirements with "or". With Science at step 2 and
// Oxygen at step 5 chosen, a card needing Science 1 and Oxygen 7 passes, while one needing Science
// 1 alone fails. No chosen kind lets any card pass; a card without requirements fails as soon as
// one is chosen.
bool CompendiumFilter::IsRequirementDisplayed(const QV_CardDataInfo& card) const
{
    for (ERequirement kind : m_CurrentFilterRequirements) {
        // Each kind is read at its own widget's value.
        const int filterValue = m_RequirementItems.at(kind).GetValue();
        const bool matched =
            std::any_of(card.Requirements.begin(), card.Requirements.end(), [&](const auto& requirement) {
                // Empty pointers in the card's list are skipped.
                return requirement && RequirementHelper::Matches(kind, filterValue, *requirement);
            });
        if (!matched) return false;
    }
    return true;
}

// None, at index 13, stands for cards without tags. It cannot be kept in the tag mask, so Toggle
// and IsChosen redirect it to tagNoneCheck.
const std::vector<ETagType>& CompendiumFilter::TagsOrder()
{
    static const std::vector<ETagType> order{ETagType::Building, ETagType::Space,  ETagType::Science, ETagType::Plant,
                                             ETagType::Microbe,  ETagType::Animal, ETagType::Power,   ETagType::Jovian,
                                             ETagType::Earth,    ETagType::City,   ETagType::Event,   ETagType::Wild,
                                             ETagType::Drovia,   ETagType::None};
    return order;
}

// These values are combined in one mask, so an entry added here needs a bit of its own. The same
// goes for the global effects.
const std::vector<EResourceType>& CompendiumFilter::ResourcesOrder()
{
    static const std::vector<EResourceType> order{EResourceType::VovavedavuroRate,
                                                  EResourceType::MegaCredit,
                                                  EResourceType::Steel,
                                                  EResourceType::Titanium,
                                                  EResourceType::Plant,
                                                  EResourceType::Energy,
                                                  EResourceType::Heat,
                                                  EResourceType::CardDraw,
                                                  EResourceType::VictoryPoint,
                                                  EResourceType::Microbe,
                                                  EResourceType::Animal,
                                                  EResourceType::Fighter,
                                                  EResourceType::Science,
                                                  EResourceType::Asteroid,
                                                  EResourceType::Floater,
                                                  EResourceType::Disease,
                                                  EResourceType::Camp,
                                                  EResourceType::TradeFleet,
                                                  EResourceType::Wild};
    return order;
}

const std::vector<EGlobalEffect>& CompendiumFilter::GlobalEffectsOrder()
{
    static const std::vector<EGlobalEffect> order{
        EGlobalEffect::Temperature,  EGlobalEffect::Oxygen,       EGlobalEffect::Ocean,
        EGlobalEffect::Drovia,       EGlobalEffect::City,         EGlobalEffect::Greenary,
        EGlobalEffect::BuildHestrel, EGlobalEffect::TradeEffects, EGlobalEffect::DrawHestrelTile};
    return order;
}

// Card types, like the contents below, are kept in lists and compared for equality, so they need
// not be separate bits.
const std::vector<ECardColor>& CompendiumFilter::CardTypeOrder()
{
    static const std::vector<ECardColor> order{ECardColor::Instant, ECardColor::Action,      ECardColor::Events,
                                               ECardColor::Ondrel,  ECardColor::Corporation, ECardColor::Hestrels};
    return order;
}

const std::vector<ECardEra>& CompendiumFilter::ContentOrder()
{
    static const std::vector<ECardEra> order{ECardEra::Basic,   ECardEra::Corporate, ECardEra::Drovia,
                                             ECardEra::Ondrel,  ECardEra::Brennic,   ECardEra::TrevanPromoPack,
                                             ECardEra::Hestrels};
    return order;
}

bool CompendiumFilter::Toggle(EFiltrer tab, int index, bool checkRemoving)
{
    // A negative index turns into a huge unsigned number, so the size checks below reject it along
    // with indexes past the end. Rejected calls change nothing and return false, the same result
    // as a value just switched off.
    const auto at = static_cast<std::size_t>(index);
    switch (tab) {
    case EFiltrer::tags:
        if (at >= TagsOrder().size()) return false;
        // Assigns and returns the new state in one step.
        if (TagsOrder()[at] == ETagType::None) return tagNoneCheck = !tagNoneCheck;
        return ToggleBit(currentFilterTagsFlags, TagsOrder()[at]);
    case EFiltrer::resources:
        return at < ResourcesOrder().size() && ToggleBit(m_CurrentFilterResourcesFlags, ResourcesOrder()[at]);
    case EFiltrer::globaleffect:
        return at < GlobalEffectsOrder().size() &&
               ToggleBit(m_CurrentFilterGlobalEffectFlags, GlobalEffectsOrder()[at]);
    case EFiltrer::requirement: {
        if (at >= RequirementsOrder().size()) return false;
        // Plus and minus can be pressed many times for one kind; without this line the second
        // press would take the kind out of the filter again.
        if (!checkRemoving && InList(m_CurrentFilterRequirements, RequirementsOrder()[at])) return true;
        return ToggleIn(m_CurrentFilterRequirements, RequirementsOrder()[at]);
    }
    case EFiltrer::cardtype:
        return at < CardTypeOrder().size() && ToggleIn(m_CurrentFilterCardColor, CardTypeOrder()[at]);
    case EFiltrer::content: return at < ContentOrder().size() && ToggleIn(m_CurrentFilterEra, ContentOrder()[at]);
    // The reset and searchtext tabs hold no indexed values and end up here.
    default: return false;
    }
}

// Mirrors the cases of Toggle, including the None tag, so a change to how a tab stores its values
// has to be made in both.
bool CompendiumFilter::IsChosen(EFiltrer tab, int index) const
{
    const auto at = static_cast<std::size_t>(index);
    switch (tab) {
    case EFiltrer::tags:
        if (at >= TagsOrder().size()) return false;
        return TagsOrder()[at] == ETagType::None ? tagNoneCheck : HasAll(currentFilterTagsFlags, TagsOrder()[at]);
    case EFiltrer::resources:
        return at < ResourcesOrder().size() && HasAll(m_CurrentFilterResourcesFlags, ResourcesOrder()[at]);
    case EFiltrer::globaleffect:
        return at < GlobalEffectsOrder().size() && HasAll(m_CurrentFilterGlobalEffectFlags, GlobalEffectsOrder()[at]);
    case EFiltrer::requirement:
        return at < RequirementsOrder().size() && InList(m_CurrentFilterRequirements, RequirementsOrder()[at]);
    case EFiltrer::cardtype:
        return at < CardTypeOrder().size() && InList(m_CurrentFilterCardColor, CardTypeOrder()[at]);
    case EFiltrer::content: return at < ContentOrder().size() && InList(m_CurrentFilterEra, ContentOrder()[at]);
    default: return false;
    }
}

bool CompendiumFilter::HasChoice(EFiltrer tab) const
{
    switch (tab) {
    // The no-tag choice lives outside the mask and has to be asked for separately.
    case EFiltrer::tags: return tagNoneCheck || currentFilterTagsFlags != ETagType::None;
    case EFiltrer::resources: return static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0;
    case EFiltrer::globaleffect: return static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0;
    case EFiltrer::requirement: return !m_CurrentFilterRequirements.empty();
    case EFiltrer::cardtype: return !m_CurrentFilterCardColor.empty();
    case EFiltrer::content: return !m_CurrentFilterEra.empty();
    default: return false;
    }
}

// Clears the choices of all the indexed tabs but leaves SearchText as it is, so a search goes on
// narrowing the entries after a reset.
void CompendiumFilter::Reset()
{
    tagNoneCheck = false;
    currentFilterTagsFlags = ETagType::None;
    m_CurrentFilterResourcesFlags = EResourceType::None;
    m_CurrentFilterGlobalEffectFlags = EGlobalEffect::None;
    m_CurrentFilterRequirements.clear();
    // The items are reset in place rather than erased, since RequirementItem and
    // IsRequirementDisplayed look them up with at().
    for (auto& [kind, item] : m_RequirementItems) item.ResetRequirement();
    m_CurrentFilterCardColor.clear();
    m_CurrentFilterEra.clear();
}

// A card has to pass each test in turn, and a filter without a choice lets it through. Chosen
// tags, effects and resources must all be on the card, while chosen contents and types are
// alternatives, because a card has a single Era and a single Color.
bool CompendiumFilter::IsCardDisplayed(const QV_CardDataInfo& card) const
{
    // Corporations that carry a replaced card id stay hidden whatever the filters say.
    if (card.Color == ECardColor::Corporation && card.ReplacedCardId != 0) return false;
    if (!HasAll(card.Tags, currentFilterTagsFlags)) return false;
    // Combined with a chosen tag this leaves no card, as none can both have that tag and have no
    // tags.
    if (tagNoneCheck && card.Tags != ETagType::None) return false;
    if (!m_CurrentFilterEra.empty() && !InList(m_CurrentFilterEra, card.Era)) return false;
    if (!m_CurrentFilterCardColor.empty() && !InList(m_CurrentFilterCardColor, card.Color)) return false;
    if (static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0 &&
        !HasAll(card.GlobalEffects, m_CurrentFilterGlobalEffectFlags))
        return false;
    if (static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0 &&
        !HasAll(card.Resources, m_CurrentFilterResourcesFlags))
        return false;
    return IsRequirementDisplayed(card);
}

bool CompendiumFilter::IsTextFilter(const std::string& search, const std::string* text)
{
    // Tested before the null check, so an entry without text still shows while nothing is
    // searched.
    if (search.empty()) return true;
    if (!text) return false;
    std::string lower = search;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t start = 0;
    // Cuts the search at the spaces: "red ox" gives "red" from 0 to 3, then "ox" from 4 to the
    // end. Pieces may occur in any order and inside words. The text is compared as it is, so
    // capitals in it never match. After a trailing space start equals the length, which substr
    // accepts and answers with an empty piece.
    for (;;) {
        const std::size_t space = lower.find(' ', start);
        const std::string piece = lower.substr(start, space == std::string::npos ? std::string::npos : space - start);
        if (!piece.empty() && text->find(piece) == std::string::npos) return false;
        if (space == std::string::npos) return true;
        start = space + 1;
    }
}

bool CompendiumFilter::IsHestrelTileDisplayed() const
{
    // Tiles are not tested against tags, requirements, effects or resources, so one such choice
    // hides them all.
    if (tagNoneCheck || currentFilterTagsFlags != ETagType::None || !m_CurrentFilterRequirements.empty()) return false;
    if (static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0 ||
        static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0)
        return false;
    // Content and type filters keep the tiles if Hestrels is among the chosen values: Action with
    // Hestrels shows them, Action alone does not.
    if (!m_CurrentFilterEra.empty() && !InList(m_CurrentFilterEra, ECardEra::Hestrels)) return false;
    if (!m_CurrentFilterCardColor.empty() && !InList(m_CurrentFilterCardColor, ECardColor::Hestrels)) return false;
    return true;
}

bool CompendiumFilter::IsDisplayed(CompendiumEntry& entry) const
{
    // Tiles are handled first because Info is filled for cards only; a card entry without it is
    // not shown.
    if (entry.IsTile) return IsHestrelTileDisplayed() && IsTextFilter(SearchText, &entry.TileText);
    if (!entry.Info) return false;
    return IsCardDisplayed(*entry.Info) && IsTextFilter(SearchText, &entry.Info->Text());
}

}  // namespace UI
