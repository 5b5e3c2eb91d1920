#include "ui/frontend/compendium/CompendiumFilter.h"

#include <algorithm>
#include <cctype>

namespace UI {

namespace {

template <typename E>
bool HasAll(E set, E wanted)
{
    return (static_cast<std::int64_t>(set) & static_cast<std::int64_t>(wanted)) == static_cast<std::int64_t>(wanted);
}

template <typename E>
bool ToggleBit(E& set, E value)
{
    const auto bits = static_cast<std::int64_t>(set), bit = static_cast<std::int64_t>(value);
    set = static_cast<E>((bits & bit) ? (bits & ~bit) : (bits | bit));
    return (bits & bit) == 0;
}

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
bool InList(const std::vector<E>& list, E value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

const std::vector<ETagType>& CompendiumFilter::TagsOrder()
{
    static const std::vector<ETagType> order{ETagType::Building, ETagType::Space, ETagType::Science, ETagType::Plant, ETagType::Microbe,
                                             ETagType::Animal,   ETagType::Power, ETagType::Jovian,  ETagType::Earth, ETagType::City,
                                             ETagType::Event,    ETagType::Wild,  ETagType::Drovia,  ETagType::None};
    return order;
}

const std::vector<EResourceType>& CompendiumFilter::ResourcesOrder()
{
    static const std::vector<EResourceType> order{
        EResourceType::VovavedavuroRate, EResourceType::MegaCredit, EResourceType::Steel,   EResourceType::Titanium,
        EResourceType::Plant,            EResourceType::Energy,     EResourceType::Heat,    EResourceType::CardDraw,
        EResourceType::VictoryPoint,     EResourceType::Microbe,    EResourceType::Animal,  EResourceType::Fighter,
        EResourceType::Science,          EResourceType::Asteroid,   EResourceType::Floater, EResourceType::Disease,
        EResourceType::Camp,             EResourceType::TradeFleet, EResourceType::Wild};
    return order;
}

const std::vector<EGlobalEffect>& CompendiumFilter::GlobalEffectsOrder()
{
    static const std::vector<EGlobalEffect> order{EGlobalEffect::Temperature, EGlobalEffect::Oxygen,       EGlobalEffect::Ocean,
                                                  EGlobalEffect::Drovia,      EGlobalEffect::City,         EGlobalEffect::Greenary,
                                                  EGlobalEffect::BuildHestrel, EGlobalEffect::TradeEffects, EGlobalEffect::DrawHestrelTile};
    return order;
}

const std::vector<ECardColor>& CompendiumFilter::CardTypeOrder()
{
    static const std::vector<ECardColor> order{ECardColor::Instant, ECardColor::Action, ECardColor::Events,
                                               ECardColor::Ondrel,  ECardColor::Corporation, ECardColor::Hestrels};
    return order;
}

const std::vector<ECardEra>& CompendiumFilter::ContentOrder()
{
    static const std::vector<ECardEra> order{ECardEra::Basic,   ECardEra::Corporate,       ECardEra::Drovia,   ECardEra::Ondrel,
                                             ECardEra::Brennic, ECardEra::TrevanPromoPack, ECardEra::Hestrels};
    return order;
}

bool CompendiumFilter::Toggle(EFiltrer tab, int index)
{
    const auto at = static_cast<std::size_t>(index);
    switch (tab) {
        case EFiltrer::tags:
            if (at >= TagsOrder().size()) return false;
            if (TagsOrder()[at] == ETagType::None) return tagNoneCheck = !tagNoneCheck;
            return ToggleBit(currentFilterTagsFlags, TagsOrder()[at]);
        case EFiltrer::resources: return at < ResourcesOrder().size() && ToggleBit(m_CurrentFilterResourcesFlags, ResourcesOrder()[at]);
        case EFiltrer::globaleffect:
            return at < GlobalEffectsOrder().size() && ToggleBit(m_CurrentFilterGlobalEffectFlags, GlobalEffectsOrder()[at]);
        case EFiltrer::cardtype: return at < CardTypeOrder().size() && ToggleIn(m_CurrentFilterCardColor, CardTypeOrder()[at]);
        case EFiltrer::content: return at < ContentOrder().size() && ToggleIn(m_CurrentFilterEra, ContentOrder()[at]);
        default: return false;
    }
}

bool CompendiumFilter::IsChosen(EFiltrer tab, int index) const
{
    const auto at = static_cast<std::size_t>(index);
    switch (tab) {
        case EFiltrer::tags:
            if (at >= TagsOrder().size()) return false;
            return TagsOrder()[at] == ETagType::None ? tagNoneCheck : HasAll(currentFilterTagsFlags, TagsOrder()[at]);
        case EFiltrer::resources: return at < ResourcesOrder().size() && HasAll(m_CurrentFilterResourcesFlags, ResourcesOrder()[at]);
        case EFiltrer::globaleffect:
            return at < GlobalEffectsOrder().size() && HasAll(m_CurrentFilterGlobalEffectFlags, GlobalEffectsOrder()[at]);
        case EFiltrer::cardtype: return at < CardTypeOrder().size() && InList(m_CurrentFilterCardColor, CardTypeOrder()[at]);
        case EFiltrer::content: return at < ContentOrder().size() && InList(m_CurrentFilterEra, ContentOrder()[at]);
        default: return false;
    }
}

bool CompendiumFilter::HasChoice(EFiltrer tab) const
{
    switch (tab) {
        case EFiltrer::tags: return tagNoneCheck || currentFilterTagsFlags != ETagType::None;
        case EFiltrer::resources: return static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0;
        case EFiltrer::globaleffect: return static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0;
        case EFiltrer::cardtype: return !m_CurrentFilterCardColor.empty();
        case EFiltrer::content: return !m_CurrentFilterEra.empty();
        default: return false;
    }
}

void CompendiumFilter::Reset()
{
    tagNoneCheck = false;
    currentFilterTagsFlags = ETagType::None;
    m_CurrentFilterResourcesFlags = EResourceType::None;
    m_CurrentFilterGlobalEffectFlags = EGlobalEffect::None;
    m_CurrentFilterCardColor.clear();
    m_CurrentFilterEra.clear();
}

bool CompendiumFilter::IsCardDisplayed(const QV_CardDataInfo& card) const
{
    if (card.Color == ECardColor::Corporation && card.ReplacedCardId != 0) return false;
    if (!HasAll(card.Tags, currentFilterTagsFlags)) return false;
    if (tagNoneCheck && card.Tags != ETagType::None) return false;
    if (!m_CurrentFilterEra.empty() && !InList(m_CurrentFilterEra, card.Era)) return false;
    if (!m_CurrentFilterCardColor.empty() && !InList(m_CurrentFilterCardColor, card.Color)) return false;
    if (static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0 && !HasAll(card.GlobalEffects, m_CurrentFilterGlobalEffectFlags))
        return false;
    if (static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0 && !HasAll(card.Resources, m_CurrentFilterResourcesFlags))
        return false;
    return true;
}

bool CompendiumFilter::IsTextFilter(const std::string& search, const std::string* text)
{
    if (search.empty()) return true;
    if (!text) return false;
    std::string lower = search;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t start = 0;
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
    if (tagNoneCheck || currentFilterTagsFlags != ETagType::None) return false;
    if (static_cast<std::int64_t>(m_CurrentFilterGlobalEffectFlags) > 0 || static_cast<std::int64_t>(m_CurrentFilterResourcesFlags) > 0) return false;
    if (!m_CurrentFilterEra.empty() && !InList(m_CurrentFilterEra, ECardEra::Hestrels)) return false;
    if (!m_CurrentFilterCardColor.empty() && !InList(m_CurrentFilterCardColor, ECardColor::Hestrels)) return false;
    return true;
}

bool CompendiumFilter::IsDisplayed(CompendiumEntry& entry) const
{
    if (entry.IsTile) return IsHestrelTileDisplayed() && IsTextFilter(SearchText, &entry.TileText);
    if (!entry.Info) return false;
    return IsCardDisplayed(*entry.Info) && IsTextFilter(SearchText, &entry.Info->Text());
}

}  // namespace UI
