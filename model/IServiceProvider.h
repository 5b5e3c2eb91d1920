// The per-game services, as the game-flow states, the actions and the AI reach them.
#pragma once

// Gives callers one abstract access point to the services of a running game; the service types are
// merely forward declared, because the getters return plain pointers, so a source file that calls
// into a service must include that service's header itself.
class RandomGeneratorService;
class EventHistory;
class EventProvider;
class SimultaneousTurnBuffer;
class RequestedPlayerService;
class StashGameDataService;
class OnlineSynchronizationService;
class Game;

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    virtual RandomGeneratorService* GetRandomGeneratorService() = 0;
    virtual EventHistory* GetEventHistory() = 0;
    virtual EventProvider* GetEventProvider() = 0;
    virtual SimultaneousTurnBuffer* GetSimultaneousTurnBuffer() = 0;
    virtual RequestedPlayerService* GetRequestedPlayerToPlay() = 0;
    virtual StashGameDataService* GetStashGameDataService() = 0;
    virtual Game* GetCurrentGame() = 0;
    virtual OnlineSynchronizationService* GetOnlineSynchronization() = 0;
};
