// What the compendium shows: one entry per project card, Ondrel card, corporation and Hestrel tile, and the
// filters the player chose (tags, the no-tag value, resources, global effects, requirements, card types,
// contents and a search text). A card is shown when it has every chosen tag, resource and effect, a requirement
// of each chosen kind within its step, is of a chosen type and content (when any are chosen) and holds every word
// of the search; tiles show only without card filters.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/QV_CardData.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class QV_HestrelsTileData;

namespace UI {

struct CompendiumEntry {
    int Id = 0;  // the card id (negative for corporations), or the tile's card id
    bool IsTile = false;
    EHestrelType TileType = EHestrelType::Any;
    std::string Name;
    int Cost = 0;
    std::shared_ptr<QV_CardDataInfo> Info;  // cards only
    std::string TileText;                   // tiles: lower-case number and name
    // The definitions the shared comparers order, owned by the rule data.
    const QV_CardData* Card = nullptr;
    const QV_HestrelsTileData* Tile = nullptr;
};

// The step of one requirement kind as its widget's plus and minus set it, and the filter value of that step.
class CompendiumRequirementItem {
public:
    explicit CompendiumRequirementItem(ERequirement kind = ERequirement::Temperature) { InitRequirement(kind); }
    void InitRequirement(ERequirement kind);
    void ResetRequirement();
    void OnAddValue();
    void OnRemoveValue();
    int GetValue() const { return value; }
    ERequirement Requirement() const { return m_requirement; }
    int TotalStep() const { return totalStep; }
    int CurrentStep() const { return currentStep; }
    // What the widget shows: minus, plus and the value text.
    bool ShowsMinus() const { return currentStep > 0; }
    bool ShowsPlus() const { return totalStep != 0 && currentStep < totalStep; }
    bool ShowsValue() const { return totalStep != 0; }
    static int TotalStepOf(ERequirement kind);

private:
    void UpdateRequirement();
    ERequirement m_requirement = ERequirement::Temperature;
    int totalStep = 0;
    int currentStep = 0;
    int value = 0;
};

// Which requirement kind a card requirement's subject stands for.
struct RequirementHelper {
    static bool Compare(ERequirement kind, ETagType tag);
    static bool Compare(ERequirement kind, EGlobalParameter parameter);
    static bool Compare(ERequirement kind, EGridTileType tile);
    static bool Compare(ERequirement kind, EResourceType resource);
    // Whether the card requirement matches the kind at the filter value.
    static bool Matches(ERequirement kind, int filterValue, const QV_CardRequirement& requirement);
};

class CompendiumFilter {
public:
    enum class EFiltrer {
        tags = 0,
        resources = 1,
        globaleffect = 2,
        requirement = 3,
        cardtype = 4,
        content = 5,
        reset = 6,
        searchtext = 7
    };

    bool tagNoneCheck = false;
    ETagType currentFilterTagsFlags = ETagType::None;
    EResourceType m_CurrentFilterResourcesFlags = EResourceType::None;
    EGlobalEffect m_CurrentFilterGlobalEffectFlags = EGlobalEffect::None;
    std::vector<ERequirement> m_CurrentFilterRequirements;
    std::map<ERequirement, CompendiumRequirementItem> m_RequirementItems;
    std::vector<ECardColor> m_CurrentFilterCardColor;
    std::vector<ECardEra> m_CurrentFilterEra;
    std::string SearchText;

    static const std::vector<ETagType>& TagsOrder();
    static const std::vector<EResourceType>& ResourcesOrder();
    static const std::vector<EGlobalEffect>& GlobalEffectsOrder();
    static const std::vector<ERequirement>& RequirementsOrder();
    static const std::vector<ECardColor>& CardTypeOrder();
    static const std::vector<ECardEra>& ContentOrder();

    CompendiumFilter();
    // Toggles the value at that position of the tab's order; true when it is now chosen. Without removal a
    // chosen value stays chosen (the requirement widget's plus and minus only add their kind).
    bool Toggle(EFiltrer tab, int index, bool checkRemoving = true);
    // The requirement widget of the kind at that position of the requirement order.
    CompendiumRequirementItem& RequirementItem(int index);
    // Every chosen requirement kind is matched by a requirement of the card.
    bool IsRequirementDisplayed(const QV_CardDataInfo& card) const;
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
