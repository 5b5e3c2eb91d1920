/*
 * Builds the parameter objects that tell the board page which mode to run in, for which player,
 * and whom to call back. Each named factory goes through CreateBase, which takes an object from
 * the pool, resets it and sets the player, mode and optional tile list; the factory then fills in
 * just the fields its mode needs. Value and BoolValue are shared between modes, so they can be
 * read correctly only together with BoardMode. Pick factories store their callback in
 * OnSelectionDone, animation factories in OnAnimationsFinished.
 */
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"

#include "foundation/PoolManager.h"

namespace UI {

// Pooled objects are reused, so a field left out here could carry a value from an earlier use into
// the next board. A field added to the class needs a line here too.
void HestrelsBoardPageParameters::Reset()
{
    PlayerID = 0;
    BoardMode = EHestrelsBoardMode::DisplayOnly;
    HestrelsToDisplay.clear();
    HasHestrelsToDisplay = false;
    Hestrel = EHestrelType::Any;
    Value = 0;
    AmountTilesToSelect = 0;
    BoolValue = false;
    ExcludedHestrel = EHestrelType::Any;
    // Emptying the callbacks also destroys whatever they captured, so an object that has been
    // reset keeps no caller state alive.
    OnAnimationsFinished = nullptr;
    OnSelectionDone = nullptr;
    PreventBackButtonTransition = false;
    IsZozuzu = false;
}

PageBase::PageParameters* HestrelsBoardPageParameters::CreateCopy() const
{
    // There is no Reset on this path: the assignment below is what replaces the pooled object's
    // earlier contents.
    auto* copy = Orvo::PoolManager::Acquire<HestrelsBoardPageParameters>();
    *copy = *this;
    return copy;
}

// Modes are listed by name, so a new pick mode counts as one only once it is added here.
bool HestrelsBoardPageParameters::IsPickMode() const
{
    return BoardMode == EHestrelsBoardMode::ModifyTradeLevel || BoardMode == EHestrelsBoardMode::TradeWithHestrel ||
           BoardMode == EHestrelsBoardMode::BuildHestrel || BoardMode == EHestrelsBoardMode::SelectNewHestrels;
}

bool HestrelsBoardPageParameters::IsAnimationMode() const
{
    // Relies on the declaration order of the enum: AnimateBoard and every mode with a higher value
    // count as animations. A mode of another kind must therefore be placed before AnimateBoard.
    return static_cast<int>(BoardMode) >= static_cast<int>(EHestrelsBoardMode::AnimateBoard);
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateBase(int player, EHestrelsBoardMode mode,
                                                                     const std::vector<EHestrelType>* tiles)
{
    auto* p = Orvo::PoolManager::Acquire<HestrelsBoardPageParameters>();
    // Must come before the assignments below, which it would otherwise wipe out.
    p->Reset();
    p->PlayerID = player;
    p->BoardMode = mode;
    // A null pointer and an empty list differ: null leaves HasHestrelsToDisplay false, while an
    // empty list sets it to true with nothing in HestrelsToDisplay.
    if (tiles) {
        p->HestrelsToDisplay = *tiles;
        p->HasHestrelsToDisplay = true;
    }
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForDisplayOnly(int player, bool preventBack)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::DisplayOnly, nullptr);
    p->PreventBackButtonTransition = preventBack;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForAnimateOnly(int player,
                                                                               std::function<void()> finished)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::AnimateBoard, nullptr);
    p->OnAnimationsFinished = std::move(finished);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateToAnimateTrade(int player, EHestrelType tile,
                                                                               std::function<void()> finished)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::AnimateTrade, nullptr);
    p->Hestrel = tile;
    p->OnAnimationsFinished = std::move(finished);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForModifyTradeLevel(int player, int value,
                                                                                    EHestrelType excluded,
                                                                                    OnHestrelsSelectionFinished done)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::ModifyTradeLevel, nullptr);
    p->Value = value;
    // EHestrelType::Any is also the value Reset gives, so passing it is the same as naming no
    // excluded tile.
    p->ExcludedHestrel = excluded;
    p->OnSelectionDone = std::move(done);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForTradeWithHestrel(int player,
                                                                                    OnHestrelsSelectionFinished done,
                                                                                    bool alreadyPaid, int maxRaise,
                                                                                    bool preventBack)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::TradeWithHestrel, nullptr);
    p->OnSelectionDone = std::move(done);
    // In this mode BoolValue means the trade is already paid and Value is the highest raise. With
    // alreadyPaid true and maxRaise 2, the object holds BoolValue true and Value 2.
    p->BoolValue = alreadyPaid;
    p->Value = maxRaise;
    p->PreventBackButtonTransition = preventBack;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForBuildHestrel(int player, bool bypassLimit,
                                                                                OnHestrelsSelectionFinished done)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::BuildHestrel, nullptr);
    // The same flag that means "already paid" for a trade means "bypass the limit" here.
    p->BoolValue = bypassLimit;
    p->OnSelectionDone = std::move(done);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForSelectNewHestrels(
    int player, const std::vector<EHestrelType>& tiles, int amount, bool isZozuzu, OnHestrelsSelectionFinished done)
{
    // The only factory that passes a tile list. CreateBase copies it, so the caller's vector need
    // not outlive this call.
    auto* p = CreateBase(player, EHestrelsBoardMode::SelectNewHestrels, &tiles);
    p->AmountTilesToSelect = amount;
    p->IsZozuzu = isZozuzu;
    p->OnSelectionDone = std::move(done);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateToAddNewFleet(int player, int fleetIndex,
                                                                              std::function<void()> finished)
{
    auto* p = CreateBase(player, EHestrelsBoardMode::AnimateAddNewFleet, nullptr);
    // Value carries the fleet's index here. Index 0 equals the reset value, so the mode, not
    // Value, shows that a fleet is meant.
    p->Value = fleetIndex;
    p->OnAnimationsFinished = std::move(finished);
    p->PreventBackButtonTransition = true;
    return p;
}

HestrelsBoardPageParameters* HestrelsBoardPageParameters::CreateForSolarPhaseAnimations(int player,
                                                                                        std::function<void()> finished)
{
    // Differs from CreateForAnimateOnly only in the mode.
    auto* p = CreateBase(player, EHestrelsBoardMode::AnimateSolarPhase, nullptr);
    p->OnAnimationsFinished = std::move(finished);
    p->PreventBackButtonTransition = true;
    return p;
}

}  // namespace UI
