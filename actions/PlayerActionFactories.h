// Registers the runtime classes of this layer with the card-component factories; run once at start-up.
#pragma once

void RegisterPlayerActionFactories();
