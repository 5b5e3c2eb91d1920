// What the parameter, rating and payment actions show on the HUD. With no view installed nothing is shown and
// every animation ends at once.
#pragma once

#include <functional>
#include <string>

#include "model/QV_RulesTypes.h"

class IScoreActionView {
public:
    virtual ~IScoreActionView() = default;

    // The installed view, or none (tests, headless games).
    static IScoreActionView* Get();
    static void Set(IScoreActionView* view);

    // The bar of temperature, oxygen or the scale, or the ocean counter, shows the new value.
    virtual void SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate) = 0;
    virtual void PlaySound(const std::string& soundId) = 0;
    // Starts the rating animation of the player's tab, which calls done when it ends. False when no HUD is
    // shown: done is not kept and the caller goes on at once.
    virtual bool AnimateVovavedavuroRating(int playerId, int rating, std::function<void()> done) = 0;
    // A stock change of the player shown on the tray (when it shows that player) and on the player's tab.
    virtual void ShowResourceChange(int playerId, EResourceType type, int amount) = 0;
};
