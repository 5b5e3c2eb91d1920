#include "actions/IScoreActionView.h"

namespace {
IScoreActionView*& CurrentView()
{
    static IScoreActionView* s_View = nullptr;
    return s_View;
}
}  // namespace

IScoreActionView* IScoreActionView::Get() { return CurrentView(); }

void IScoreActionView::Set(IScoreActionView* view) { CurrentView() = view; }
