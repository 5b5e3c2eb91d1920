// The repeatable action printed on a played action card or on a corporation: once per generation, recorded in
// the player's blue-action tracker.
#pragma once

#include <utility>

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "model/QV_CardAction.h"

class QV_ProjectCardData;

class BlueCardPlayerAction : public PlayerAction {
public:
    // Raises the use on the game's own events; nothing without a context.
    static void TriggerOnBlueCardActionPlayed(IActionContext* context, int playerID, int cardID);

    // The card's own repeatable action, from the project cards.
    void Init(const PlayerActionCreationArgs& args) override;
    // A corporation's action or forced action: no card, the given components.
    void Init(const PlayerActionCreationArgs& args, const CardActionList& cardActions);
    void Reset() override;
    std::string ClassName() const override { return "BlueCardPlayerAction"; }

    const QV_ProjectCardData* CardData() const { return m_CardData; }
    const CardActionList& CardActions() const { return m_CardActions; }

    bool IsAIValueRecursive() const override { return false; }
    bool IsReplayable() const override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    std::string BlueActionName() const;
    void LogBlueAction(const std::string& message) const;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void CreateSubActions(const CardActionList& cardActions);
    void Animate(const GameActionEventPtr& event, PlayerActionCallback callback);
    void OnEndHandleGameActionEvent(PlayerActionCallback callback);
    // The log key's text and the card's (or the owner's corporation's) name.
    std::pair<std::string, std::string> SourceName() const;

    const QV_ProjectCardData* m_CardData = nullptr;
    CardActionList m_CardActions;
};
