/*
 * Takes page parameters from the shared pool and sets their expansion, whatever value the pooled
 * object held.
 */
#include "ui/frontend/GameExtensionsPageParameters.h"

#include "foundation/PoolManager.h"

namespace UI {

GameExtensionsPageParameters* GameExtensionsPageParameters::Create(EGameExtension extension)
{
    auto* parameters = Orvo::PoolManager::Acquire<GameExtensionsPageParameters>();
    parameters->ExtensionID = extension;
    return parameters;
}

}  // namespace UI
