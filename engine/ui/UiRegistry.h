// Names of the interface's components for templates and scene files ("UI.Image", "UI.Button", ...).
#pragma once

namespace engine {

void RegisterUiTypes();

}  // namespace engine
