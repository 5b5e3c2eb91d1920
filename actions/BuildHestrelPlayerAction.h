// Puts one of the player's markers on a Hestrel tile; the tile's build reward for the marker's position is the
// event's only sub-event.
#pragma once

#include <vector>

#include "actions/PlayerAction.h"
#include "model/QV_CardAction.h"

class QV_HestrelsTile;

class BuildHestrelPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, bool bypassSingleHestrelLimitation);
    void Init(const PlayerActionCreationArgs& args, const AddHestrelAction& definition);
    void Reset() override;
    std::string ClassName() const override { return "BuildHestrelPlayerAction"; }

    bool BypassSingleHestrelLimitation() const { return m_BypassSingleHestrelLimitation; }
    // Records the tile and, as the only sub-event, the reward of the position the new marker takes.
    void SetChosenHestrelToGameEvent(EHestrelType tile);
    // The live tiles the owner may build on now, in the game's tile order.
    std::vector<EHestrelType> GetAvailableHestrelTiles();
    // The tile's creation reward for its next marker, or none.
    QV_CardAction* GetActionPlayedByPlacingHestrel(EHestrelType tile);
    std::vector<QV_CardAction*> GetActionBonusOfHestrel(EHestrelType tile);
    void PlaceHestrel(EHestrelType tile);
    // The board page's answer: the first selected tile is the one built on.
    void OnHestrelSelected(const std::vector<EHestrelType>& tiles, int tradeLevelSteps);

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factory of the build definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::BuildHestrel); }

private:
    bool CanBuildOn(const QV_HestrelsTile& tile);
    float EvaluateOwnValue(QV_CardAction& definition);

    bool m_BypassSingleHestrelLimitation = false;
};
