#include "ui/cards/CardPages.h"

namespace UI {

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterCardPages() {}

}  // namespace UI
