// Registers the content classes of the game flow's request, handling, bookkeeping, commit and set-up states.
#pragma once

#include "model/ContentRegistry.h"

void RegisterFlowStatesContent(ContentRegistry& registry = ContentRegistry::Instance());
