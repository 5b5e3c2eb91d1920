// What the actions show on the HUD: parameter bars, rating pulses, and the tray and tab counters that an action's
// animation sequence moves. With no view installed nothing is shown and every animation ends at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"

// One step of an action's HUD sequence.
struct HudSequenceStep {
    enum class EKind { ResourceChange, HandCardsChange, VictoryPoints };
    EKind Kind = EKind::ResourceChange;
    int PlayerId = 0;
    EResourceType Resource = EResourceType::MegaCredit;
    bool Production = false;
    // The resource change, or the cards that arrived in the hand (negative: that left it).
    int Amount = 0;
    // The hand's size after the change (hand steps only).
    int HandSize = 0;
    // The seat's new total, and whether it rose (victory-point steps only).
    int VictoryPoints = 0;
    bool Increase = true;
    // Whether the sequence waits while the seat's tray and tab show the change (resource steps only). A price the
    // seat has just chosen to pay shows on both while what it bought goes on.
    bool Waits = true;
};

class IScoreActionView {
public:
    virtual ~IScoreActionView() = default;

    // The bar of temperature, oxygen or the scale, or the ocean counter, shows the new value.
    virtual void SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate) = 0;
    virtual void PlaySound(const std::string& soundId) = 0;
    // Starts the rating animation of the player's tab, which calls done when it ends. False when no HUD is
    // shown: done is not kept and the caller goes on at once.
    virtual bool AnimateVovavedavuroRating(int playerId, int rating, std::function<void()> done) = 0;
    // A stock change of the player shown on the tray (when it shows that player) and on the player's tab.
    virtual void ShowResourceChange(int playerId, EResourceType type, int amount) = 0;
    // Plays the steps in order as one sequence: resource changes on the tray (when it shows that player) and the
    // player's tab, hand changes and new victory-point totals on the tray (when it shows that player); done runs
    // at the sequence's end.
    virtual void PlaySequence(const std::vector<HudSequenceStep>& steps, std::function<void()> done) = 0;
};

// The HUD sequence of one handled action on the game's view. Made inactive (animations skipped, or no view) it
// keeps no step and Play calls done at once.
class HudActionSequence {
public:
    HudActionSequence(IScoreActionView* view, bool animate) : m_View(animate ? view : nullptr) {}
    bool IsActive() const { return m_View != nullptr; }
    void AppendResourceChange(int playerId, EResourceType type, int amount, bool production = false);
    // A stock the seat pays from: shown on the tray and the tab like a change, the sequence going on at once.
    void AppendPayment(int playerId, EResourceType type, int amount);
    void AppendHandCardsChange(int playerId, int count, int handSize);
    void AppendVictoryPoints(int playerId, int newTotal, bool increase);
    void Play(std::function<void()> done);

private:
    IScoreActionView* m_View = nullptr;
    std::vector<HudSequenceStep> m_Steps;
};
