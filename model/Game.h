// The holder of one game's services. The running game derives from it and fills the services at start.
#pragma once

#include <memory>

#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/IServiceProvider.h"
#include "model/OnlineSynchronizationService.h"
#include "model/RandomGeneratorService.h"
#include "model/RequestedPlayerService.h"
#include "model/SimultaneousTurnBuffer.h"
#include "model/StashGameDataService.h"

// Owns the services of one game and lends them out through the IServiceProvider getters. Each
// getter returns a raw pointer that stays owned here, and returns null while its service has not
// been filled in. Callers must not delete what they get, nor keep it after the service is replaced
// or the game destroyed.
class Game : public IServiceProvider {
public:
    // Members are destroyed in reverse order, so the online synchronization goes first and the
    // random service last; reordering these fields changes that.
    std::unique_ptr<RandomGeneratorService> m_RandomService;
    std::unique_ptr<EventHistory> m_EventHistory;
    std::unique_ptr<EventProvider> m_EventProvider;
    std::unique_ptr<SimultaneousTurnBuffer> m_SimultaneousTurnBuffer;
    std::unique_ptr<StashGameDataService> m_StashGameDataService;
    std::unique_ptr<RequestedPlayerService> m_RequestedPlayerToPlay;
    std::unique_ptr<OnlineSynchronizationService> m_OnlineSynchronizationService;

    RandomGeneratorService* GetRandomGeneratorService() override { return m_RandomService.get(); }
    EventHistory* GetEventHistory() override { return m_EventHistory.get(); }
    EventProvider* GetEventProvider() override { return m_EventProvider.get(); }
    SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() override { return m_SimultaneousTurnBuffer.get(); }
    RequestedPlayerService* GetRequestedPlayerToPlay() override { return m_RequestedPlayerToPlay.get(); }
    StashGameDataService* GetStashGameDataService() override { return m_StashGameDataService.get(); }
    OnlineSynchronizationService* GetOnlineSynchronization() override { return m_OnlineSynchronizationService.get(); }
    // The running game answers itself; a bare holder is no running game.
    Game* GetCurrentGame() override { return IsRunningGame() ? this : nullptr; }

protected:
    // A derived game overrides this to return true; until then GetCurrentGame gives null.
    virtual bool IsRunningGame() const { return false; }
};
