#include "actions/PlayerActionFactories.h"

#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"

void RegisterPlayerActionFactories()
{
    ModifyResourceQuantityPlayerAction::RegisterFactories();
    RegisterIncreaseResourceFactories();
}
