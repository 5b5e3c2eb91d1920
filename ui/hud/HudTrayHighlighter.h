// The tray's side of the kit's highlights: what a tooltip says the current player would gain (a placement bonus)
// lights up on the tray while the tooltip shows; what a card shown big would change or misses lights up on the
// tray, the parameter bars and the current player's tab. Registered with the presenter bridge with the HUD's
// presenters.
#pragma once

#include "ui/common/cardview/CardHighlightController.h"
#include "ui/common/kit/ITrayHighlighter.h"

namespace UI {

class HudTrayHighlighter : public ITrayHighlighter, public Cards::ICardHighlightView {
public:
    // Lights the row (or its production) of the resource, in the gain or the loss colour; only while the tray
    // shows the current player, whose gains the tooltips describe. Switching off always clears.
    void HighlightResources(bool on, EResourceType resource, bool production, bool gain) override;
    void HighlightVictoryPoints(bool on) override;

    // ICardHighlightView, on the HUD's tray whoever it shows.
    void HighlightResources(bool highlight, bool isProduction, const std::map<EResourceType, int>& resources) override;
    void HighlightMissingRequiredResources(bool highlight, bool isProduction,
                                           const std::map<EResourceType, int>& resources) override;
    void ShowAffectedGlobalParams(EGlobalParameter parameter, bool highlight, int steps) override;
    void ShowAffectedHUDElements(const CardActionList& actions, bool highlight) override;
    void ShowMissingGlobalParams(EGlobalParameter parameter, bool highlight) override;
    void HighlightCardActions(bool highlight) override;
    void HighlightCardEffects(bool highlight) override;
    void HighlightCardResources(bool highlight) override;
    void HighlightMissingTags(bool highlight) override;
    void HighlightVictoryPoints(bool highlight, int amount) override;
    void HighlightVovavedavuroRating(bool highlight) override;
};

}  // namespace UI
