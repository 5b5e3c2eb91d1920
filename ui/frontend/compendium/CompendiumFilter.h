// What the compendium shows: one entry per project card, Ondrel card, corporation and Hestrel tile, and the
// filters the player chose (tags, the no-tag value, resources, global effects, card types, contents and a
// search text). A card is shown when it has every chosen tag, resource and effect, is of a chosen type and
// content (when any are chosen) and holds every word of the search; tiles show only without card filters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/QV_CardData.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

namespace UI {

struct CompendiumEntry {
    int Id = 0;  // the card id (negative for corporations), or the tile's card id
    bool IsTile = false;
    EHestrelType TileType = EHestrelType::Any;
    std::string Name;
    int Cost = 0;
    std::shared_ptr<QV_CardDataInfo> Info;  // cards only
    std::string TileText;                   // tiles: lower-case number and name
};

class CompendiumFilter {
public:
    enum class EFiltrer { tags = 0, resources = 1, globaleffect = 2, requirement = 3, cardtype = 4, content = 5, reset = 6, searchtext = 7 };

    bool tagNoneCheck = false;
    ETagType currentFilterTagsFlags = ETagType::None;
    EResourceType m_CurrentFilterResourcesFlags = EResourceType::None;
    EGlobalEffect m_CurrentFilterGlobalEffectFlags = EGlobalEffect::None;
    std::vector<ECardColor> m_CurrentFilterCardColor;
    std::vector<ECardEra> m_CurrentFilterEra;
    std::string SearchText;

    static const std::vector<ETagType>& TagsOrder();
    static const std::vector<EResourceType>& ResourcesOrder();
    static const std::vector<EGlobalEffect>& GlobalEffectsOrder();
    static const std::vector<ECardColor>& CardTypeOrder();
    static const std::vector<ECardEra>& ContentOrder();

    // Toggles the value at that position of the tab's order; true when it is now chosen.
    bool Toggle(EFiltrer tab, int index);
    bool IsChosen(EFiltrer tab, int index) const;
    // The tab has a chosen value (its marker shows).
    bool HasChoice(EFiltrer tab) const;
    void Reset();

    bool IsCardDisplayed(const QV_CardDataInfo& card) const;
    // Every space-separated piece of the lower-cased search is in the text (empty pieces match anything).
    static bool IsTextFilter(const std::string& search, const std::string* text);
    bool IsHestrelTileDisplayed() const;
    bool IsDisplayed(CompendiumEntry& entry) const;
};

}  // namespace UI
