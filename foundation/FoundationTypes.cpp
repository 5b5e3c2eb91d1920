#include "foundation/FoundationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Log.h"
#include "foundation/UpdateManager.h"

namespace Orvo {

void RegisterFoundationTypes()
{
    engine::TypeRegistry::RegisterComponent<UpdateManager>("Orvo.UpdateManager");
    engine::TypeRegistry::RegisterComponent<Log>("Orvo.Log");
}

}  // namespace Orvo
