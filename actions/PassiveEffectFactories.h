// The card-component factories of the passive effects and the banks the boards of a game are given.
#pragma once

// Registers a factory for every effect class of the content format.
void RegisterPassiveEffectFactories();
// Gives the boards made from now on this layer's banks, unless a factory is already set.
void RegisterPlayerBanksFactory();
