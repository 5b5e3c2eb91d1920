#include "ui/board/BoardPages.h"

#include "ui/board/BoardPresenter.h"

namespace UI {

void RegisterBoardPages() { BoardPresenter::Register(); }

}  // namespace UI
