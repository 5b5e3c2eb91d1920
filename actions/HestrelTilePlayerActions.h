// Card actions that change the Hestrel board: new tiles, a track move, another trade fleet.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"

// Holds a count of tiles and takes the player's choice through a callback. The pooled life cycle
// is the base class's: Init fills an instance and Reset overrides the base's reset.
class DrawHestrelTilePlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    using PlayerAction::Init;
    // Declaring this overload would hide the base class's Init functions; the using-declaration
    // above keeps them callable on this type.
    void Init(const PlayerActionCreationArgs& args, int tilesToSelect);
    void Reset() override;

    int NbHestrelTileToSelect() const { return m_NbHestreltileToSelect; }
    // Its parameters match IHestrelsBoardPage::Selection, so it can serve as the callback of a
    // board page.
    void OnSelectionDone(const std::vector<EHestrelType>& tiles, int tradeLevelSteps);

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "DrawHestrelTilePlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    // This check consults no board state, so by itself it never keeps the action from being
    // played.
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_NbHestreltileToSelect = 0;
};

// Unlike the other two actions here, this one has a playability check of its own and a filter on
// single tiles.
class ModifyHestrelTradeLevelPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, int value, bool excludeLastAffectedHestrel);
    void Reset() override;

    int Value() const { return m_Value; }
    // The tile the last handled track move of this game changed (Any before the first).
    EHestrelType LastAffectedHestrel() const;
    void OnHestrelsSelection(const std::vector<EHestrelType>& tiles, int tradeLevelSteps);

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "ModifyHestrelTradeLevelPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // Writing "class" in the parameter declares the tile type on the spot, so this header needs no
    // include for it.
    bool IsAllowed(const class QV_HestrelsTile& tile);
    void ApplyChange(const GameActionEvent& event);

    int m_Value = 0;
    bool m_ExcludeLastAffectedHestrel = false;
};

// Overrides neither Init, Reset nor the input hooks, so those keep their base class behaviour.
class GainTradeFleetPlayerAction : public PlayerAction {
public:
    static void RegisterFactories();

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "GainTradeFleetPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;
};
