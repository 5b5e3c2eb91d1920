#include "actions/ICardActionViews.h"

namespace {
ICardActionViews* s_Views = nullptr;
}

ICardActionViews* ICardActionViews::Get() { return s_Views; }
void ICardActionViews::Set(ICardActionViews* views) { s_Views = views; }
