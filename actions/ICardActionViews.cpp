/*
 * Chooses between the pop-up and an immediate done, so done is handed on exactly once.
 */
#include "actions/ICardActionViews.h"

void ICardActionViews::ShowNoCardToPlay(ICardActionViews* views, bool isReplay, std::function<void()> done)
{
    if (!views || isReplay) {
        done();
        return;
    }
    views->ShowMessage("Popup/RequirementsNotMet_noCardToPlay", std::move(done));
}
