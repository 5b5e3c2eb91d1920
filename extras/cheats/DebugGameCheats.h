// Developer commands that change the running game's resources, tags and global parameters, and tune input and
// animation settings. Development builds only.
#pragma once

#include <memory>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "saves/DesignerVariables.h"

class DebugGameCheats {
public:
    static void AddResources(int aPlayerID, EResourceType aResourceType, bool aIsProduction, int aAmount);
    static void AddTags(int aPlayerID, ETagType aTagType, int aAmount);
    // Every tag but Any, None included.
    static void AddAllTags(int aPlayerID, int aAmount);
    static void AddAllTagsToAllPlayers(int aAmount);
    static void ChangeGlobalParameter(EGlobalParameter aGlobalParameter, int aAmount);
    // Oceans, oxygen and temperature by 100 steps each; the second planet's scale is left.
    static void MaxOutGlobalParameters();
    static void ConditionsToBeAbleToPlayAllCards();
    static void DragThreshold(float aValue);
    static void EventSystemDragThreshold(int aValue);
    static void ChangeAnimationSpeed(std::shared_ptr<Fennick::Variables::AnimationSpeedVariable> aAnimationSpeedFactor);

    static std::vector<int> GetPlayerList();
    static std::vector<EResourceType> GetProdResourceList();
    static std::vector<ETagType> GetTags();
    static std::vector<EGlobalParameter> GetGlobalParameters();
    static std::vector<std::shared_ptr<Fennick::Variables::AnimationSpeedVariable>> GetAnimationSpeedFactor();
};
