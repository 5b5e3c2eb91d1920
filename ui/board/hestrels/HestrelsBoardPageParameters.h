// The modes of the Hestrel board and the parameters every caller builds with one factory per mode; the page,
// its tile widgets and its fleet tile read the same parameters object while it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/EnumInfo.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/PageBase.h"

namespace UI {

enum class EHestrelsBoardMode : std::int32_t {
    DisplayOnly = 0,
    ModifyTradeLevel = 1,
    TradeWithHestrel = 2,
    BuildHestrel = 3,
    SelectNewHestrels = 4,
    AnimateBoard = 5,
    AnimateTrade = 6,
    AnimateAddNewFleet = 7,
    AnimateSolarPhase = 8,
};
ORVO_ENUM(EHestrelsBoardMode, DisplayOnly, ModifyTradeLevel, TradeWithHestrel, BuildHestrel, SelectNewHestrels,
          AnimateBoard, AnimateTrade, AnimateAddNewFleet, AnimateSolarPhase)

class HestrelsBoardPageParameters : public PageBase::PageParameters {
public:
    // The picked tile types and the trade-level raise before a trade (Value at the pick).
    using OnHestrelsSelectionFinished = std::function<void(const std::vector<EHestrelType>&, int)>;

    int PlayerID = 0;
    EHestrelsBoardMode BoardMode = EHestrelsBoardMode::DisplayOnly;
    // When set, these tile types are shown (at their base level) instead of the tiles in play.
    std::vector<EHestrelType> HestrelsToDisplay;
    bool HasHestrelsToDisplay = false;
    EHestrelType Hestrel = EHestrelType::Any;
    int Value = 0;
    int AmountTilesToSelect = 0;
    bool BoolValue = false;
    EHestrelType ExcludedHestrel = EHestrelType::Any;
    std::function<void()> OnAnimationsFinished;
    OnHestrelsSelectionFinished OnSelectionDone;
    bool PreventBackButtonTransition = false;
    bool IsZozuzu = false;

    void Reset() override;
    PageParameters* CreateCopy() const override;
    bool IsPickMode() const;
    bool IsAnimationMode() const;

    static HestrelsBoardPageParameters* CreateForDisplayOnly(int player, bool preventBack);
    static HestrelsBoardPageParameters* CreateForAnimateOnly(int player, std::function<void()> finished);
    static HestrelsBoardPageParameters* CreateToAnimateTrade(int player, EHestrelType tile,
                                                             std::function<void()> finished);
    static HestrelsBoardPageParameters* CreateForModifyTradeLevel(int player, int value, EHestrelType excluded,
                                                                  OnHestrelsSelectionFinished done);
    static HestrelsBoardPageParameters* CreateForTradeWithHestrel(int player, OnHestrelsSelectionFinished done,
                                                                  bool alreadyPaid, int maxRaise, bool preventBack);
    static HestrelsBoardPageParameters* CreateForBuildHestrel(int player, bool bypassLimit,
                                                              OnHestrelsSelectionFinished done);
    static HestrelsBoardPageParameters* CreateForSelectNewHestrels(int player, const std::vector<EHestrelType>& tiles,
                                                                   int amount, bool isZozuzu,
                                                                   OnHestrelsSelectionFinished done);
    static HestrelsBoardPageParameters* CreateToAddNewFleet(int player, int fleetIndex, std::function<void()> finished);
    static HestrelsBoardPageParameters* CreateForSolarPhaseAnimations(int player, std::function<void()> finished);

private:
    static HestrelsBoardPageParameters* CreateBase(int player, EHestrelsBoardMode mode,
                                                   const std::vector<EHestrelType>* tiles);
};

}  // namespace UI
