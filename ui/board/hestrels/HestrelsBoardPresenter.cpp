/*
 * Turns each request of the rules into parameters for one board page and decides when an animation
 * on it is over. The selection requests push the page with their callback and leave the rest to
 * it. The animation requests call Show, then FinishAfterShowing, then give the page one step from
 * PieceMoving for each thing that moves; this order matters, because a step counts for the
 * animation that is current when it is made. A showing and a time-out race to end the animation,
 * and a shared flag lets one of them run the finish step.
 */
#include "ui/board/hestrels/HestrelsBoardPresenter.h"

#include <algorithm>

#include "actions/HestrelsUtils.h"
#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/ui/Tween.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_GameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPageParameters.h"
#include "ui/board/hestrels/TradePaymentPage.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {

namespace {
// Does not ask whether the page is in the stack, so callers that need it on screen check
// IsPageInStack or IsAnimating themselves. The result is null without a manager or when the page
// is not a HestrelsBoardPage.
HestrelsBoardPage* BoardPage()
{
    UIManager* pages = UIManager::Instance();
    return pages ? dynamic_cast<HestrelsBoardPage*>(pages->GetPage(EPage::HestrelsBoard)) : nullptr;
}
}  // namespace

HestrelsBoardPresenter& HestrelsBoardPresenter::Instance()
{
    static HestrelsBoardPresenter s_Presenter;
    return s_Presenter;
}

void HestrelsBoardPresenter::Register()
{
    PresenterBridge::RegisterView<IHestrelsBoardPage>(&Instance());
    PresenterBridge::RegisterView<IHestrelsSolarPhaseView>(&Instance());
    PresenterBridge::RegisterView<IHestrelsSetUpSelectionView>(&Instance());
}

// Takes over the parameters: when the page is not loaded they go back to the pool here, so a
// caller must not touch them after the call. A null result means the board is not showing the
// request, and the animation requests then run their finish step at once.
HestrelsBoardPage* HestrelsBoardPresenter::Show(HestrelsBoardPageParameters* parameters)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::HestrelsBoard)) {
        if (parameters) Orvo::PoolManager::ReleaseAbstract(parameters);
        return nullptr;
    }
    return dynamic_cast<HestrelsBoardPage*>(pages->PushOrUpdateParameters(EPage::HestrelsBoard, parameters));
}

// Called after Show has put the new animation on the board. An earlier finish step therefore runs
// without closing the board, and its flag is set first so that its own tweens, which hold the same
// flag, do nothing when they complete.
void HestrelsBoardPresenter::FinishAfterShowing(std::function<void()> finished)
{
    // An earlier animation still waiting ends now: each finish step runs once.
    if (m_Finish && m_FinishDone && !*m_FinishDone) {
        *m_FinishDone = true;
        auto earlier = std::move(*m_Finish);
        m_Finish.reset();
        if (earlier) earlier();
    }
    // Each animation gets its own step and flag in shared pointers. The tweens copy them, so a
    // late tween acts on its own animation and not on the one that replaced it.
    m_Finish = std::make_shared<std::function<void()>>(std::move(finished));
    m_FinishDone = std::make_shared<bool>(false);
    m_Moving = 0;
    auto finish = m_Finish;
    auto done = m_FinishDone;
    const float timeOut = ApplicationManager::FeedbackDurationScaler(TimeOutSeconds);
    // The time-out: however the showing goes, the rules go on.
    engine::TweenManager::To<float>([] { return 0.f; }, [](float) {}, 1.f, timeOut).OnComplete([this, finish, done] {
        if (*done) return;
        *done = true;
        // The current step is cleared and the board closed before the finish step runs, because
        // that step may start the next animation: it then finds nothing waiting, and the board it
        // pushes is not popped by this one.
        if (m_Finish == finish) m_Finish.reset();
        CloseBoardUnlessATutorialKeepsIt(false);
        if (*finish) (*finish)();
    });
    RestartShowing();
}

// Counts a piece in and returns the step that counts it out. For two pieces m_Moving goes 1, 2, 1,
// 0, and the last step starts a fresh showing. Without a current animation the step does nothing.
std::function<void()> HestrelsBoardPresenter::PieceMoving()
{
    if (!m_Finish) return [] {};
    ++m_Moving;
    // The showing started so far waits for this piece.
    ++m_Showing;
    auto finish = m_Finish;
    auto once = std::make_shared<bool>(false);
    return [this, finish, once] {
        if (*once) return;
        *once = true;
        // A piece of an animation that already ended (by its time-out) changes nothing.
        if (m_Finish != finish) return;
        if (--m_Moving <= 0) {
            m_Moving = 0;
            RestartShowing();
        }
    };
}

void HestrelsBoardPresenter::CloseBoardUnlessATutorialKeepsIt(bool withSound)
{
    // In a tutorial the board stays on screen for the next step to talk about, however the showing ended.
    if (UIManager::IsTutorialActive && UIManager::IsTutorialActive()) return;
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::HestrelsBoard)) return;
    pages->Pop(EPage::HestrelsBoard);
    if (withSound) AudioInterface::PlaySound("SFX_INGAME_CARDCLOSE");
}

// Each showing takes a new number, and its tween ends the animation only if that number is still
// the latest. Example: the first showing is 1 and a piece raises m_Showing to 2, so the tween of 1
// does nothing on completion; when the piece settles, showing 3 starts and can finish the
// animation. The number is not reset between animations.
void HestrelsBoardPresenter::RestartShowing()
{
    if (!m_Finish || m_Moving > 0) return;
    const int showing = ++m_Showing;
    auto finish = m_Finish;
    auto done = m_FinishDone;
    engine::TweenManager::To<float>([] { return 0.f; }, [](float) {}, 1.f,
                                    ApplicationManager::FeedbackDurationScaler(ShowSeconds))
        .OnComplete([this, showing, finish, done] {
            if (*done || showing != m_Showing) return;
            *done = true;
            if (m_Finish == finish) m_Finish.reset();
            CloseBoardUnlessATutorialKeepsIt(true);
            if (*finish) (*finish)();
        });
}

void HestrelsBoardPresenter::ShowTradeSelection(int player, bool alreadyPaid, int maxExtraSteps, Selection onSelected,
                                                bool blockBack)
{
    Show(HestrelsBoardPageParameters::CreateForTradeWithHestrel(player, std::move(onSelected), alreadyPaid,
                                                                maxExtraSteps, blockBack));
}

// Whether the trade came from the board itself is settled before the payment page opens, since the
// board's mode may differ by the time it is paid. If the payment page is not loaded, the paid step
// runs at once and the flow goes on.
void HestrelsBoardPresenter::ShowTradePayment(const GameActionEventPtr& tradeEvent, std::function<void()> paid)
{
    UIManager* pages = UIManager::Instance();
    HestrelsBoardPage* board = BoardPage();
    // A trade the board started (a fleet tap, an enlarged tile), not one an action asked the board for: once paid,
    // the seat's agent plays it.
    const bool fromFleet =
        board && pages && pages->IsPageInStack(EPage::HestrelsBoard) &&
        !(board->Shown().BoardMode == EHestrelsBoardMode::TradeWithHestrel && board->Shown().OnSelectionDone);
    auto done = [paid = std::move(paid), fromFleet] {
        if (paid) paid();
        if (fromFleet)
            if (HestrelsBoardPage* page = BoardPage()) page->OnTradePaymentDone();
    };
    if (!pages || !pages->IsLoaded(EPage::TradePaymentPage)) {
        done();
        return;
    }
    TradePaymentPage::InitParam* parameters = TradePaymentPage::InitParam::Create(tradeEvent, std::move(done));
    // Set before Push, since the payment page reads it when it initializes to decide whether to
    // look for a floater payment.
    parameters->CardActionMayPay = fromFleet;
    pages->Push(EPage::TradePaymentPage, true, parameters);
}

void HestrelsBoardPresenter::ShowNewHestrelsSelection(int player, const std::vector<EHestrelType>& types, int count,
                                                      Selection onSelected)
{
    Show(HestrelsBoardPageParameters::CreateForSelectNewHestrels(player, types, count, true, std::move(onSelected)));
}

void HestrelsBoardPresenter::ShowTradeLevelSelection(int player, int value, EHestrelType excluded, Selection onSelected)
{
    Show(HestrelsBoardPageParameters::CreateForModifyTradeLevel(player, value, excluded, std::move(onSelected)));
}

// The parameters carry a null finish step because the presenter runs it itself, as the other
// animation requests do too. A request that shows nothing finishes at once.
void HestrelsBoardPresenter::ShowTradeAnimation(int player, EHestrelType tile, std::function<void()> finished)
{
    HestrelsBoardPage* page = Show(HestrelsBoardPageParameters::CreateToAnimateTrade(player, tile, nullptr));
    if (!page) {
        if (finished) finished();
        return;
    }
    FinishAfterShowing(std::move(finished));
    page->AnimateTradeFleet(tile, player, PieceMoving());
}

void HestrelsBoardPresenter::ShowAnimationOnly(int player, std::function<void()> finished)
{
    if (!Show(HestrelsBoardPageParameters::CreateForAnimateOnly(player, nullptr))) {
        if (finished) finished();
        return;
    }
    FinishAfterShowing(std::move(finished));
}

void HestrelsBoardPresenter::AddNewHestrel(EHestrelType tile)
{
    // The draw adds its tiles one after another on one showing: each appears, then the board finishes once.
    if (HestrelsBoardPage* page = BoardPage(); page && IsAnimating()) page->AddNewHestrel(tile, PieceMoving());
}

void HestrelsBoardPresenter::StartTradeLevelIncrease(EHestrelType tile, int value, int player)
{
    if (HestrelsBoardPage* page = BoardPage(); page && IsAnimating())
        page->AnimateTradeLevel(tile, value, player, PieceMoving());
}

void HestrelsBoardPresenter::ShowNewTradeFleet(int player, int fleetIndex, std::function<void()> finished)
{
    HestrelsBoardPage* page = Show(HestrelsBoardPageParameters::CreateToAddNewFleet(player, fleetIndex, nullptr));
    if (!page) {
        if (finished) finished();
        return;
    }
    FinishAfterShowing(std::move(finished));
    page->AnimateNewFleet(player, fleetIndex, PieceMoving());
}

void HestrelsBoardPresenter::PopZoomedHestrels()
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ZoomedHestrelsPage))
        pages->Pop(EPage::ZoomedHestrelsPage);
}

void HestrelsBoardPresenter::PopHestrelsBoard()
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::HestrelsBoard))
        pages->Pop(EPage::HestrelsBoard);
}

bool HestrelsBoardPresenter::ShowBuildSelection(int player, bool bypassSingleHestrelLimit, Selection onSelected)
{
    return Show(HestrelsBoardPageParameters::CreateForBuildHestrel(player, bypassSingleHestrelLimit,
                                                                   std::move(onSelected))) != nullptr;
}

void HestrelsBoardPresenter::BuildHestrelOnTile(EHestrelType tile, int player, std::function<void()> finished)
{
    HestrelsBoardPage* page = Show(HestrelsBoardPageParameters::CreateForAnimateOnly(player, nullptr));
    if (!page) {
        if (finished) finished();
        return;
    }
    AudioInterface::PlaySound("SFX_BUILD_HESTREL");
    FinishAfterShowing(std::move(finished));
    page->AnimateBuild(tile, player, PieceMoving());
}

// Fleets and tracks are pieces of one animation: two returning fleets and three moving tracks
// count to 5, and a new showing starts once all five have settled. The tile data is checked before
// Show, as the loop below reads it without asking again.
void HestrelsBoardPresenter::AnimateHestrelsSolarPhase(int player, std::function<void()> finished)
{
    GameManager* manager = GameManager::Instance();
    QV_Game* game = manager ? manager->Game() : nullptr;
    HestrelsBoardPage* page = game && game->GetGameData() && game->GetGameData()->HestrelsTiles
                                  ? Show(HestrelsBoardPageParameters::CreateForSolarPhaseAnimations(player, nullptr))
                                  : nullptr;
    if (!page) {
        if (finished) finished();
        return;
    }
    FinishAfterShowing(std::move(finished));
    for (const auto& tile : game->GetGameData()->HestrelsTiles->Tiles) {
        if (tile->PlayerTrading() >= 1) page->AnimateFleetReturn(tile->HestrelTileType(), PieceMoving());
        // A track moves only where one of the seats, first in seat order, can receive its next bonus; it moves for
        // that seat.
        int receiver = -1;
        for (const auto& [id, board] : game->GetGameData()->PlayerBoardData)
            if (board && HestrelsUtils::CanHestrelReceiveResourcesFrom(game->ActionContext(), *tile, id)) {
                receiver = id;
                break;
            }
        // Seat ids count from 1 here, so the -1 left by a search without a match moves no track.
        if (receiver >= 1) page->AnimateTradeLevel(tile->HestrelTileType(), 1, receiver, PieceMoving());
    }
}

// Returns false without calling done when there is nothing to choose. Asking for 3 of 2 offered
// tiles is cut to 2, so the selection can be completed.
bool HestrelsBoardPresenter::OpenHestrelsSetUpSelection(int player, const std::vector<EHestrelType>& offered,
                                                        int amount,
                                                        std::function<void(const std::vector<EHestrelType>&)> done)
{
    if (offered.empty() || amount <= 0) return false;
    // The page empties its selection when it closes, which the answer does: the pick is copied first.
    auto answer = [done = std::move(done)](const std::vector<EHestrelType>& tiles, int) {
        const std::vector<EHestrelType> picked = tiles;
        if (done) done(picked);
    };
    return Show(HestrelsBoardPageParameters::CreateForSelectNewHestrels(
               player, offered, std::min<int>(amount, static_cast<int>(offered.size())), false, std::move(answer))) !=
           nullptr;
}

// Pops the board only in SelectNewHestrels mode, so a late close does not take away a board that
// by then shows something else.
void HestrelsBoardPresenter::CloseHestrelsSetUpSelection()
{
    HestrelsBoardPage* page = BoardPage();
    UIManager* pages = UIManager::Instance();
    if (page && pages && pages->IsPageInStack(EPage::HestrelsBoard) &&
        page->Shown().BoardMode == EHestrelsBoardMode::SelectNewHestrels)
        pages->Pop(EPage::HestrelsBoard);
}

void HestrelsBoardPresenter::ShowDisplayOnly(int player, bool preventBack)
{
    Show(HestrelsBoardPageParameters::CreateForDisplayOnly(player, preventBack));
}

}  // namespace UI
