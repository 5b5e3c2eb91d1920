// Registers the foundation's components with the engine's type registry, so templates and scene files can
// name them. Called once at start-up.
#pragma once

namespace Orvo {

void RegisterFoundationTypes();

}  // namespace Orvo
