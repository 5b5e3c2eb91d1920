// The running game behind a provider's current game, for one caller that asks often (a machine at each change of
// state, a condition at each begin).
#pragma once

#include <typeinfo>

class Game;
class IFlowGame;
class IServiceProvider;

// As FlowGameOf: the game is cast again only when the provider's current game is another object, or an object of
// another type.
class FlowGameLookup {
public:
    IFlowGame* Of(IServiceProvider* provider);

private:
    Game* m_Game = nullptr;
    const std::type_info* m_Type = nullptr;
    IFlowGame* m_FlowGame = nullptr;
};
