// When a page's keyboard shortcuts apply: only the page on top of the stack answers them, and Enter is left to the
// event system while a widget has the keyboard focus (it presses that widget).
#pragma once

#include "ui/common/EPage.h"

namespace UI::PageShortcuts {

bool IsTopPage(EPage page);
bool HasFocusedWidget();

}  // namespace UI::PageShortcuts
