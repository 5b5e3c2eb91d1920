// Gains a resource or production per placed tile of a type (own, opponents' or all, optionally only on the
// planet's own map).
#pragma once

#include "actions/ModifyResourceQuantityPlayerAction.h"

class GainForTilesInPlayAction;

class GainForTilesInPlayPlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    using BaseModifyResourceQuantityPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const GainForTilesInPlayAction& definition);
    void Reset() override;
    std::string ClassName() const override { return "GainForTilesInPlayPlayerAction"; }

    int Quantity() override;
    void AddDyamicValuesModifiers() override;
    void RemoveDyamicValuesModifiers() override;

    static void RegisterFactories();

private:
    EGridTileType m_GridTileType = EGridTileType::Normal;
    bool m_OnKethraOnly = false;
    float m_AITilePlacedBonusModifier = 0.f;
};
