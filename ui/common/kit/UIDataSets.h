// The interface's data sets, read once from assets/ui/ and shared by every view: the colour bank, the icon sets
// and the view-template sets. A set that cannot be read is logged and replaced by an empty one, so views
// always get a set (and their lookups give the stated neutral values).
#pragma once

#include <memory>

#include "ui/common/kit/CardResourceDataSet.h"
#include "ui/common/kit/CardTagElementDataSet.h"
#include "ui/common/kit/CardUIDataSet.h"
#include "ui/common/kit/ColorBank.h"
#include "ui/common/kit/HUDAnimationDataSet.h"
#include "ui/common/kit/PageResourceDataSet.h"
#include "ui/common/kit/ResourceIconDataSet.h"

namespace UI {

class UIDataSets {
public:
    // The asset paths, under the assets folder.
    static constexpr const char* ColorBankPath = "ui/ColorBank.json";
    static constexpr const char* CardResourcesPath = "ui/CardResourceDataSet.json";
    static constexpr const char* CardResourcesWhitePath = "ui/CardResourceDataSet_White.json";
    static constexpr const char* ResourceIconsPath = "ui/ResourceIconDataSet.json";
    static constexpr const char* PageResourcesPath = "ui/PageResourceDataSet.json";
    static constexpr const char* CardActionsPath = "ui/CardActionUIDataSet.json";
    static constexpr const char* CardEffectsPath = "ui/CardEffectUIDataSet.json";
    static constexpr const char* CardRequirementsPath = "ui/CardRequirementUIDataSet.json";
    static constexpr const char* CardRequirementEffectsPath = "ui/CardRequirementEffectUIDataSet.json";
    static constexpr const char* VPEffectsPath = "ui/VPEffectUIDataSet.json";
    static constexpr const char* TagElementsPath = "ui/CardTagElementDataSet.json";
    static constexpr const char* HUDAnimationsPath = "ui/HUDAnimationDataSet.json";

    // Registers the asset types, reads the colour bank and builds the icon set; the other sets are read on first use.
    static void Initialize();

    static const ColorBank& Colors();
    // The bank when it has been read, else null (the bank's own colours are read before it exists).
    static const ColorBank* LoadedColors();
    // Shorthand of Colors().GetColor(key).
    static engine::Color Color(std::string_view key);

    static const CardResourceDataSet& CardResources();
    // The same keys as CardResources, drawn as white figures.
    static const CardResourceDataSet& CardResourcesWhite();
    static const ResourceIconDataSet& ResourceIcons();
    static const PageResourceDataSet& PageResources();
    static const CardActionUIDataSet& CardActions();
    static const CardEffectUIDataSet& CardEffects();
    static const CardRequirementUIDataSet& CardRequirements();
    static const CardRequirementEffectUIDataSet& CardRequirementEffects();
    static const VPEffectUIDataSet& VPEffects();
    static const CardTagElementDataSet& TagElements();
    // The HUD's feedback timings (the defaults when the file cannot be read), shared: the views that keep it hold
    // it past a reload of the sets.
    static std::shared_ptr<const HUDAnimationDataSet> HUDAnimations();

    // Counts the reloads, so that what was built from the sets (the icons) knows when to rebuild.
    static int Generation();
    // Forgets every set (read again on next use), e.g. after the assets folder changed.
    static void Reload();
};

}  // namespace UI
