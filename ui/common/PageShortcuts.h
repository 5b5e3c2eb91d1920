// When a page's keyboard shortcuts apply: only the page on top of the stack answers them, and Enter is left to the
// event system while a widget has the keyboard focus (it presses that widget).
#pragma once

#include <functional>

#include "ui/common/EPage.h"

namespace UI::PageShortcuts {

bool IsTopPage(EPage page);
bool HasFocusedWidget();

// A view that takes the arrow keys and Enter for itself while its condition holds (the board during a placement
// moves its cell cursor with them): the focus navigation leaves them alone then. One claim at a time; an empty
// function withdraws it.
void ClaimArrowsAndEnter(std::function<bool()> claimed);
bool ArrowsAndEnterClaimed();

}  // namespace UI::PageShortcuts
