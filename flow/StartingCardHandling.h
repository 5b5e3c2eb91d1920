// The opening choice of a player: the starting card event hands one derived event to each part's handler
// (corporation, Ondrel opening cards, bought cards, Hestrel tiles) and is marked handled when all are done.
// The part handlers are also entered on their own, during the set-up take-back flow.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "flow/HandleEventStates.h"

class HandleStartingCorporationEventState : public HandleEventStateT<StartingCorporationEvent> {
    SOLWEND_CONTENT_CLASS(HandleStartingCorporationEventState)
public:
    engine::Event<const std::shared_ptr<StartingCorporationEvent>&> OnHandleFinished;
    std::shared_ptr<StartingCorporationEvent> EventToHandle;

    void HandleEvent(const std::shared_ptr<StartingCorporationEvent>& event) override;
    void SetupStartingCorporation(ECorporationType corporation, int playerLocalId, bool fromStartingCard);
    void HandleFinished();
    void CleanData() override;
};

// Kept for graphs that name it: the solo production bonus of OskarelRepublic is granted by the corporation
// set-up state alone, so this handler adds nothing to the base.
class HandleSoloStartingCorporationEventState : public HandleStartingCorporationEventState {
    SOLWEND_CONTENT_CLASS(HandleSoloStartingCorporationEventState)
};

class HandleSelectOndrelCardsEventState : public HandleEventStateT<SelectOndrelCardsEvent> {
    SOLWEND_CONTENT_CLASS(HandleSelectOndrelCardsEventState)
public:
    void HandleEvent(const std::shared_ptr<SelectOndrelCardsEvent>& event) override;
};

class HandleSelectHestrelsTilesEventState : public HandleEventStateT<SelectHestrelsTilesEvent> {
    SOLWEND_CONTENT_CLASS(HandleSelectHestrelsTilesEventState)
public:
    void HandleEvent(const std::shared_ptr<SelectHestrelsTilesEvent>& event) override;
};

class HandleStartingCardEventState : public HandleEventStateT<StartingCardEvent> {
    SOLWEND_CONTENT_CLASS(HandleStartingCardEventState)
public:
    std::shared_ptr<HandleStartingCorporationEventState> m_HandleStartingCorporationEventState;
    std::shared_ptr<HandleSelectOndrelCardsEventState> m_HandleSelectOndrelCardsEventState;
    std::shared_ptr<HandleSelectResearchCardsEventState> m_HandleSelectResearchCardsEventState;
    std::shared_ptr<HandleSelectHestrelsTilesEventState> m_HandleSelectHestrelsTilesEventState;

    void InitializeData(IServiceProvider* provider) override;
    void CleanData() override;
    void HandleEvent(const std::shared_ptr<StartingCardEvent>& event) override;
    void OnStartingCorpoHandled();
    void TryEndHandle();
    void ResetHandleState();

private:
    bool UsesOndrel() const;
    bool UsesSoloHestrels() const;

    // Starting-card events this state is handling now.
    int m_Count = 0;
    int m_Index = 0;
    bool m_SelectedCorpo = false;
    bool m_HandledOndrel = false;
    bool m_HandledActions = false;
    bool m_HandledHestrels = false;
    engine::EventToken m_CorpoToken = 0;
};
