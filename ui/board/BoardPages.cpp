#include "ui/board/BoardPages.h"

namespace UI {

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterBoardPages() {}

}  // namespace UI
