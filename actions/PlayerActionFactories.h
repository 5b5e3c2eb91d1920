// Registers the runtime classes of this layer with the card-component factories; run once at start-up.
#pragma once

void RegisterPlayerActionFactories();
// Registers them the first time it is asked; the action banks ask when a game initialises them.
void EnsurePlayerActionFactoriesRegistered();
