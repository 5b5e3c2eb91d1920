#include "ui/hub/HubPages.h"

namespace UI {

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterHubPages() {}

}  // namespace UI
