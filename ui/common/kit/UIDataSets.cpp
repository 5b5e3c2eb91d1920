/*
 * Keeps one lazily filled slot per data set and hands out what the slots hold. An accessor passes
 * its asset path to its slot's Get, which loads when the slot is empty or was filled under an
 * older generation than the global counter. Reload moves that counter and nothing else, so the
 * reading is paid for by the next access to each set. The slots, the counter and the flags are
 * plain globals without locking, so calls have to stay on one thread.
 */
#include "ui/common/kit/UIDataSets.h"

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"

namespace UI {
namespace {

// Starts at 0 and only rises, so the -1 of a fresh slot never matches it.
int g_Generation = 0;
bool g_TypesRegistered = false;

void RegisterTypes()
{
    // Reload leaves this flag alone: the types are registered once, however often the sets are
    // read again.
    if (g_TypesRegistered) return;
    g_TypesRegistered = true;
    engine::TypeRegistry::RegisterAsset<ColorBank>("ColorBank");
    engine::TypeRegistry::RegisterAsset<CardResourceDataSet>("CardResourceDataSet");
    engine::TypeRegistry::RegisterAsset<ResourceIconDataSet>("ResourceIconDataSet");
    engine::TypeRegistry::RegisterAsset<PageResourceDataSet>("PageResourceDataSet");
    engine::TypeRegistry::RegisterAsset<CardActionUIDataSet>("CardActionUIDataSet");
    engine::TypeRegistry::RegisterAsset<CardEffectUIDataSet>("CardEffectUIDataSet");
    engine::TypeRegistry::RegisterAsset<CardRequirementUIDataSet>("CardRequirementUIDataSet");
    engine::TypeRegistry::RegisterAsset<CardRequirementEffectUIDataSet>("CardRequirementEffectUIDataSet");
    engine::TypeRegistry::RegisterAsset<VPEffectUIDataSet>("VPEffectUIDataSet");
    engine::TypeRegistry::RegisterAsset<CardTagElementDataSet>("CardTagElementDataSet");
    engine::TypeRegistry::RegisterAsset<HUDAnimationDataSet>("HUDAnimationDataSet");
}

// One slot per set: loaded on first use; a failed load leaves an empty set in its place.
template <typename T>
struct Slot {
    // Refilling drops the slot's share of the old set, so a reference taken from Get earlier is no
    // longer kept alive by the slot.
    std::shared_ptr<T> Set;
    int Generation = -1;
    // A set loaded at generation 0 is served until Reload makes the counter 1; the next call then
    // sees 0 against 1 and loads again.
    const T& Get(const char* path)
    {
        if (!Set || Generation != g_Generation) {
            // A set may be asked for before Initialize has run, so the types are registered here
            // ahead of the load.
            RegisterTypes();
            Set = engine::Assets::Load<T>(path);
            if (!Set) {
                Orvo::Log::Error(std::string("UIDataSets: cannot read ") + path + "; using an empty set",
                                 Orvo::LogTags::UI);
                Set = std::make_shared<T>();
            }
            // Stamped after a failed load too, so an unreadable file is tried and logged once per
            // generation and not on each access.
            Generation = g_Generation;
        }
        return *Set;
    }
};

Slot<ColorBank> s_Colors;
// True while the bank is being read. A nested Colors() during a reload then gets the previous bank
// instead of starting a second load.
bool s_ColorsLoading = false;
Slot<CardResourceDataSet> s_CardResources, s_CardResourcesWhite;
Slot<ResourceIconDataSet> s_ResourceIcons;
Slot<PageResourceDataSet> s_PageResources;
Slot<CardActionUIDataSet> s_CardActions;
Slot<CardEffectUIDataSet> s_CardEffects;
Slot<CardRequirementUIDataSet> s_CardRequirements;
Slot<CardRequirementEffectUIDataSet> s_CardRequirementEffects;
Slot<VPEffectUIDataSet> s_VPEffects;
Slot<CardTagElementDataSet> s_TagElements;
Slot<HUDAnimationDataSet> s_HUDAnimations;

}  // namespace

void UIDataSets::Initialize()
{
    RegisterTypes();
    Colors();
    Icons::RegisterAll();
}

const ColorBank& UIDataSets::Colors()
{
    if (s_ColorsLoading && s_Colors.Set) return *s_Colors.Set;
    s_ColorsLoading = true;
    const ColorBank& bank = s_Colors.Get(ColorBankPath);
    s_ColorsLoading = false;
    return bank;
}

const ColorBank* UIDataSets::LoadedColors()
{
    // Never starts a load. A bank from before the last Reload also counts as not loaded.
    if (s_ColorsLoading || !s_Colors.Set || s_Colors.Generation != g_Generation) return nullptr;
    return s_Colors.Set.get();
}

engine::Color UIDataSets::Color(std::string_view key) { return Colors().GetColor(key); }

const CardResourceDataSet& UIDataSets::CardResources()
{
    // Runs on each access, ahead of the load, so the icons are registered even when Initialize was
    // not called first.
    Icons::RegisterAll();
    return s_CardResources.Get(CardResourcesPath);
}
const CardResourceDataSet& UIDataSets::CardResourcesWhite()
{
    Icons::RegisterAll();
    return s_CardResourcesWhite.Get(CardResourcesWhitePath);
}
const ResourceIconDataSet& UIDataSets::ResourceIcons()
{
    Icons::RegisterAll();
    return s_ResourceIcons.Get(ResourceIconsPath);
}
const PageResourceDataSet& UIDataSets::PageResources()
{
    Icons::RegisterAll();
    return s_PageResources.Get(PageResourcesPath);
}
const CardActionUIDataSet& UIDataSets::CardActions() { return s_CardActions.Get(CardActionsPath); }
const CardEffectUIDataSet& UIDataSets::CardEffects() { return s_CardEffects.Get(CardEffectsPath); }
const CardRequirementUIDataSet& UIDataSets::CardRequirements() { return s_CardRequirements.Get(CardRequirementsPath); }
const CardRequirementEffectUIDataSet& UIDataSets::CardRequirementEffects()
{
    return s_CardRequirementEffects.Get(CardRequirementEffectsPath);
}
const VPEffectUIDataSet& UIDataSets::VPEffects() { return s_VPEffects.Get(VPEffectsPath); }
const CardTagElementDataSet& UIDataSets::TagElements()
{
    Icons::RegisterAll();
    return s_TagElements.Get(TagElementsPath);
}

std::shared_ptr<const HUDAnimationDataSet> UIDataSets::HUDAnimations()
{
    // Called to fill or refresh the slot. Set cannot be null afterwards, because a failed load
    // puts a default-constructed set there.
    s_HUDAnimations.Get(HUDAnimationsPath);
    return s_HUDAnimations.Set;
}

int UIDataSets::Generation() { return g_Generation; }

// Frees nothing by itself: each old set stays in its slot until that set is next asked for.
void UIDataSets::Reload() { ++g_Generation; }

}  // namespace UI
