#include "actions/ICardActionViews.h"

namespace {
ICardActionViews* s_Views = nullptr;
}

ICardActionViews* ICardActionViews::Get() { return s_Views; }
void ICardActionViews::Set(ICardActionViews* views) { s_Views = views; }

void ICardActionViews::ShowNoCardToPlay(bool isReplay, std::function<void()> done)
{
    if (!s_Views || isReplay) {
        done();
        return;
    }
    s_Views->ShowMessage("Popup/RequirementsNotMet_noCardToPlay", std::move(done));
}
