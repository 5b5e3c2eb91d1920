// The concrete requests: one per kind of decision, each building its default event and asking the seat.
#pragma once

#include <memory>
#include <vector>

#include "flow/RequestInputState.h"

class RequestGameActionEventState : public RequestInputState<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(RequestGameActionEventState)
public:
    std::shared_ptr<GameActionEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    // The actions the seat has left in its turn, from this generation's history.
    virtual int GetRemainingActionsCount(int playerLocalId);
};

class RequestOndrelActionEventState : public RequestInputState<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(RequestOndrelActionEventState)
public:
    std::shared_ptr<GameActionEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    virtual int GetRemainingActionsCount(int playerLocalId);
};

// The start-of-game reward of the Redere corporation's public effect, asked of the current player.
class RequestGiveRedereEffectInputState : public RequestInputState<GameActionEvent> {
    SOLWEND_CONTENT_CLASS(RequestGiveRedereEffectInputState)
public:
    void BeginState(IServiceProvider* provider) override;
    void CleanData() override;
    std::shared_ptr<GameActionEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    RequestedPlayerService* GetRequestedPlayerToPlay() override;

private:
    std::unique_ptr<RequestedPlayerService> m_PrivateRequestedPlayer;
};

class RequestPlayerChangeState : public RequestInputState<PlayerChange> {
    SOLWEND_CONTENT_CLASS(RequestPlayerChangeState)
public:
    std::shared_ptr<PlayerChange> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override {}
    // The entry after the previous player, cyclically; the first entry when the previous player is absent.
    virtual int GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int previousPlayerID);
};

// The hand-over of the action phase: skips the seats that passed, and after the last pass names the seat that
// opens what follows.
class RequestActionPlayerChangeState : public RequestPlayerChangeState {
    SOLWEND_CONTENT_CLASS(RequestActionPlayerChangeState)
public:
    void BeginState(IServiceProvider* provider) override;
    void EndState() override;
    int GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int previousPlayerID) override;

private:
    std::shared_ptr<USerializableCondition> m_StandardLastTurnCondition;
};

// The hand-over to the next seat that must answer a sub-action; none when nobody is to be asked.
class RequestPlayerChangeSubActionState : public RequestPlayerChangeState {
    SOLWEND_CONTENT_CLASS(RequestPlayerChangeSubActionState)
public:
    std::shared_ptr<PlayerChange> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
};

class RequestDraftCardEventState : public RequestInputState<DraftCardEvent> {
    SOLWEND_CONTENT_CLASS(RequestDraftCardEventState)
public:
    int m_CardCountToSelect = 1;
    int CardCountToSelect() const { return m_CardCountToSelect; }

    std::shared_ptr<DraftCardEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    // Asks again when the seat changed hands; the inner machine does not step.
    void Update() override;
    void CleanData() override;

private:
    EFlowAgentKind m_BaseAgentType = EFlowAgentKind::None;
    int m_Player = -1;
};

class RequestFinalPlantConversionEventState : public RequestInputState<FinalPlantConversionEvent> {
    SOLWEND_CONTENT_CLASS(RequestFinalPlantConversionEventState)
public:
    std::shared_ptr<FinalPlantConversionEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
};

class RequestSelectHestrelsTilesEventState : public RequestInputState<SelectHestrelsTilesEvent> {
    SOLWEND_CONTENT_CLASS(RequestSelectHestrelsTilesEventState)
public:
    int m_AmountHestrelsTilesToSelect = 3;

    std::shared_ptr<SelectHestrelsTilesEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    void OnSelectionDone(const std::vector<EHestrelType>& selected);
    void CleanData() override;

private:
    int m_PlayerID = -1;
};

class RequestSelectOndrelCardsEventState : public RequestInputState<SelectOndrelCardsEvent> {
    SOLWEND_CONTENT_CLASS(RequestSelectOndrelCardsEventState)
public:
    std::shared_ptr<SelectOndrelCardsEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
};

class RequestSelectResearchCardsEventState : public RequestInputState<SelectResearchCardsEvent> {
    SOLWEND_CONTENT_CLASS(RequestSelectResearchCardsEventState)
public:
    std::shared_ptr<SelectResearchCardsEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
};

class RequestStartingCorporationEventState : public RequestInputState<StartingCorporationEvent> {
    SOLWEND_CONTENT_CLASS(RequestStartingCorporationEventState)
public:
    std::shared_ptr<StartingCorporationEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
};

// The whole opening choice of one seat; its inner requests ask the parts one by one and their answers are
// merged into the starting card event, which completes when the state ends.
class RequestStartingCardEventState : public RequestInputState<StartingCardEvent> {
    SOLWEND_CONTENT_CLASS(RequestStartingCardEventState)
public:
    std::shared_ptr<StartingCardEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override {}
    void BeginState(IServiceProvider* provider) override;
    void EndState() override;
    void CleanData() override;

private:
    void OnPartSent(const IEvent& sent);
    void StopListening();

    std::unique_ptr<EventProvider> m_BufferedEventProvider;
    std::vector<std::function<void()>> m_Unsubscribers;
};

// The second planet's solar phase: the first seat of the generation picks a parameter, and an ocean slot when
// the raise places an ocean.
class RequestDroviaSolarPhaseInputState : public RequestInputState<SolarPhaseEvent> {
    SOLWEND_CONTENT_CLASS(RequestDroviaSolarPhaseInputState)
public:
    void BeginState(IServiceProvider* provider) override;
    std::shared_ptr<SolarPhaseEvent> GetDefaultInput(int aPlayerID, int aProxyPlayerID) override;
    void RequestInput() override;
    void HandleCompletedInput(const std::shared_ptr<SolarPhaseEvent>& input) override;
    void CleanData() override;

    // Whether raising the parameter (an EGlobalParameter value) places an ocean on the given levels.
    static bool IsOceanNeeded(int parameter, int temperature, int oxygen, bool oceansBelowMax);

private:
    void OnParameterSelected(int parameter, bool askedTheAI);

    std::shared_ptr<SolarPhaseEvent> m_CurrentEvent;
};
