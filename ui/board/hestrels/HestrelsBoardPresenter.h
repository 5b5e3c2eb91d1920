// The Hestrel pages as the rules ask for them: each request pushes the board page in the matching mode (or the
// payment page), and every animation request ends with its finish step once, after a short showing and at the
// latest after a time-out, also when there is nothing to animate, so the rules flow never stalls.
#pragma once

#include <functional>
#include <memory>

#include "actions/HestrelsUtils.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/HestrelsHudViews.h"

namespace UI {

class HestrelsBoardPage;

class HestrelsBoardPresenter : public IHestrelsBoardPage,
                               public IHestrelsSolarPhaseView,
                               public IHestrelsSetUpSelectionView {
public:
    static HestrelsBoardPresenter& Instance();
    static void Register();

    // How long an animation shows before its finish step (scaled by the animation speed), and the longest it may
    // take however it goes.
    float ShowSeconds = 1.f;
    float TimeOutSeconds = 4.f;

    void ShowTradeSelection(int player, bool alreadyPaid, int maxExtraSteps, Selection onSelected,
                            bool blockBack) override;
    void ShowTradePayment(const GameActionEventPtr& tradeEvent, std::function<void()> paid) override;
    void ShowNewHestrelsSelection(int player, const std::vector<EHestrelType>& types, int count,
                                  Selection onSelected) override;
    void ShowTradeLevelSelection(int player, int value, EHestrelType excluded, Selection onSelected) override;
    void ShowTradeAnimation(int player, EHestrelType tile, std::function<void()> finished) override;
    void ShowAnimationOnly(int player, std::function<void()> finished) override;
    void AddNewHestrel(EHestrelType tile) override;
    void StartTradeLevelIncrease(EHestrelType tile, int value, int player) override;
    void ShowNewTradeFleet(int player, int fleetIndex, std::function<void()> finished) override;
    void PopZoomedHestrels() override;
    void PopHestrelsBoard() override;
    bool ShowBuildSelection(int player, bool bypassSingleHestrelLimit, Selection onSelected) override;
    void BuildHestrelOnTile(EHestrelType tile, int player, std::function<void()> finished) override;
    void ShowDisplayOnly(int player, bool preventBack) override;
    // The solar phase: every fleet trading with a tile flies back to its place, and every track steps up.
    void AnimateHestrelsSolarPhase(int player, std::function<void()> finished) override;
    // The set-up choice: the offered tiles to select from, with the button back to the previous set-up step.
    bool OpenHestrelsSetUpSelection(int player, const std::vector<EHestrelType>& offered, int amount,
                                    std::function<void(const std::vector<EHestrelType>&)> done) override;
    void CloseHestrelsSetUpSelection() override;

    // Whether an animation's finish step is still to run, and how many of its pieces still move.
    bool IsAnimating() const { return static_cast<bool>(m_Finish); }
    int MovingPieces() const { return m_Moving; }

private:
    HestrelsBoardPresenter() = default;
    HestrelsBoardPage* Show(class HestrelsBoardPageParameters* parameters);
    // Runs finished once after the showing, which starts once every moving piece has settled.
    void FinishAfterShowing(std::function<void()> finished);
    void RestartShowing();
    // Pops the board when the showing ended, except in a tutorial, which keeps it for its next step.
    void CloseBoardUnlessATutorialKeepsIt(bool withSound);
    // A piece starts moving on the current animation: the showing waits for the returned step, which runs once.
    std::function<void()> PieceMoving();

    std::shared_ptr<std::function<void()>> m_Finish;
    std::shared_ptr<bool> m_FinishDone;
    int m_Showing = 0;
    int m_Moving = 0;
};

}  // namespace UI
