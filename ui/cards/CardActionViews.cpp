/*
 * Answers the requests of card actions by opening HUD pages and passing the player's choice back
 * through a callback. Selling, discarding and the robots' pick share one page,
 * SellPatentPopupPage, and differ only in the parameters and in how they treat a page that is
 * missing. Most requests do their work by pushing a page, so the result arrives later, when that
 * page calls back. The object holds no state of its own: the page stack, the current player's
 * human agent and the callbacks carry everything between a request and its answer.
 */
#include "ui/cards/CardActionViews.h"

#include <algorithm>
#include <memory>

#include "flow/QV_Game.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/Format.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/cards/CardActionsPopup.h"
#include "ui/cards/SellPatentPopupPage.h"
#include "ui/cards/ShowOpponentCardPage.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
// Runs the callback at most once, whichever button of a pop-up closes it.
std::function<void()> Once(std::function<void()> callback)
{
    // The callback lives behind a shared pointer because copies of the returned function must
    // share one "already run" state; a copy held by another button then finds it used up.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    return [shared] {
        // The callback is moved out and the shared slot cleared before the call, so a callback
        // that closes the pop-up again re-enters here, finds nothing and returns. The explicit
        // null is needed because a moved-from std::function has an unspecified value.
        std::function<void()> run = std::move(*shared);
        *shared = nullptr;
        if (run) run();
    };
}
}  // namespace

CardActionViews& CardActionViews::Instance()
{
    static CardActionViews views;
    return views;
}

void CardActionViews::Register()
{
    // One object is registered under both interfaces, so the two registrations end at the same
    // instance. It is a function-local static, which keeps the registered addresses valid until
    // program exit.
    PresenterBridge::RegisterView<ICardActionViews>(&Instance());
    PresenterBridge::RegisterView<ISelfReplicatingRobotPage>(&Instance());
}

void CardActionViews::RequestCardsToSell(int, bool, std::function<void(const std::vector<int>&)> onSold)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // If the sell page is already in the stack, it is given the callback directly instead of being
    // pushed a second time, and the agent's selected cards stay as they are. Only a newly opened
    // page starts from a cleared selection.
    if (pages->IsPageInStack(EPage::SellPatentPopupPage)) {
        if (auto* page = dynamic_cast<SellPatentPopupPage*>(pages->GetPage(EPage::SellPatentPopupPage))) {
            page->OnEndBehaviorSellButtonTriggered(onSold);
            return;
        }
    }
    if (QV_HumanAgent* agent = HudGame::HumanAgent(HudGame::CurrentPlayerLocalId())) agent->ClearSelectedCards();
    pages->Push(EPage::SellPatentPopupPage, true,
                SellPatentPopupPage::PageParameters::Create(-1, 1, true, false, std::move(onSold)));
}

// Returns false, without ever calling onPicked, when the page cannot be shown, so the caller must
// handle that case itself. True means only that the page was pushed; the picked cards come later.
bool CardActionViews::RequestCardsToDiscard(int, int cardId, const std::vector<int>& cards, int count, bool forced,
                                            std::function<void(const std::vector<int>&)> onPicked)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::SellPatentPopupPage)) return false;
    if (QV_HumanAgent* agent = HudGame::HumanAgent(HudGame::CurrentPlayerLocalId())) agent->ClearSelectedCards();
    // The count matters only for a forced discard, where it is raised to at least 1: forced with 0
    // asks for 1 card, forced with 3 asks for 3. An unforced request passes 1 whatever the count.
    auto* parameters = SellPatentPopupPage::PageParameters::Create(cardId, forced ? std::max(1, count) : 1, !forced,
                                                                   false, std::move(onPicked));
    parameters->Cards = cards;
    pages->Push(EPage::SellPatentPopupPage, true, parameters);
    return true;
}

// Follows the same contract as RequestCardsToDiscard: false means that no page opened and onPicked
// will not run. SelfReplicatingRobotsCardId takes the place of a card id in the parameters.
bool CardActionViews::ShowCardPick(int, bool fromHand, Picked onPicked)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::SellPatentPopupPage)) return false;
    if (QV_HumanAgent* agent = HudGame::HumanAgent(HudGame::CurrentPlayerLocalId())) agent->ClearSelectedCards();
    pages->Push(EPage::SellPatentPopupPage, true,
                SellPatentPopupPage::PageParameters::Create(SellPatentPopupPage::SelfReplicatingRobotsCardId, 1, false,
                                                            fromHand, std::move(onPicked)));
    return true;
}

void CardActionViews::ShowCardsToPlay(int playerId, ECardsToPlayMode mode, const std::vector<int>& cards,
                                      std::function<void(const CardPlayedParameters&)> onPlayed)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // A page left from browsing was opened with other parameters, so it is removed first and
    // pushed again with this mode, card list and callback.
    if (pages->IsPageInStack(EPage::ViewPlayerCardsPage)) pages->Pop(EPage::ViewPlayerCardsPage);
    const EViewCardsPageMode pageMode = mode == ECardsToPlayMode::ViewOndrelCardsDuringAction
                                            ? EViewCardsPageMode::ViewOndrelCardsDuringAction
                                            : EViewCardsPageMode::ViewHandCardsDuringAction;
    // The page reports the card view's own parameter type, so the card id and the resources to
    // convert are copied into the type the actions expect. The lambda owns a copy of onPlayed,
    // since it runs after this method has returned.
    auto played = [onPlayed](const Cards::CardPlayedParameters& card) {
        CardPlayedParameters answer;
        answer.CardId = card.CardId;
        answer.ResourcesToConvert = card.ResourcesToConvert;
        if (onPlayed) onPlayed(answer);
    };
    pages->Push(EPage::ViewPlayerCardsPage, true,
                ViewPlayerCardsPage::InitParam::Create(playerId, pageMode, cards, nullptr, played));
}

// A card reaches here from the big card's own Play, after its payment was set: that press is the player's
// decision, so the play goes on without a second question.
void CardActionViews::ConfirmCardPlay(int, int, std::function<void(bool)> answer)
{
    if (answer) answer(true);
}

void CardActionViews::CloseCardPagesForPlay()
{
    if (UIManager* pages = UIManager::Instance()) {
        for (EPage page : {EPage::ExpandPlayerCardsPage, EPage::ViewPlayerCardsPage})
            if (pages->IsPageInStack(page)) pages->Pop(page);
    }
    // The HUD's functions are switched off even when neither page was in the stack.
    if (IFlowPresenter* hud = PresenterBridge::Instance().FlowPresenter()) hud->SetHasFunctionalitiesEnabled(false);
}

void CardActionViews::ShowMessage(const std::string& textKey, std::function<void()> closed)
{
    GenericPopupInfo info;
    // The three button callbacks are copies of one run-once function, so closed runs a single time
    // even if a press on one button also triggers the close callback.
    const std::function<void()> once = Once(std::move(closed));
    info.OkButtonCallback = info.YesButtonCallback = info.CloseButtonCallback = once;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "", textKey, info);
}

void CardActionViews::ShowCards(int playerId, const std::vector<int>& cards, const std::string& titleKey,
                                std::function<void()> closed)
{
    // The drawn or revealed cards pass one by one on the self-closing card page, which calls back once it is gone.
    UIManager* pages = UIManager::Instance();
    // Without the page nobody could close it, so the callback runs at once and the waiting action
    // goes on.
    if (!pages || !pages->IsLoaded(EPage::ShowOpponentCardPage)) {
        if (closed) closed();
        return;
    }
    auto* parameters =
        ShowOpponentCardPage::PageParameters::Create(playerId, cards, false, titleKey, Once(std::move(closed)));
    // Asked from the closing page's own call back, the page comes back on the next frame.
    if (pages->IsPageInStack(EPage::ShowOpponentCardPage))
        pages->PushPageNextFrame(EPage::ShowOpponentCardPage, true, parameters);
    else pages->Push(EPage::ShowOpponentCardPage, true, parameters);
}

void CardActionViews::OpenCardActionsForReuse(int playerId)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // A pop-up already open in normal mode is removed first, because the mode is read from the
    // parameters when the page initializes.
    if (pages->IsPageInStack(EPage::CardActionsPopup)) pages->Pop(EPage::CardActionsPopup);
    pages->Push(EPage::CardActionsPopup, true, CardActionsPopup::CardCollectionPageParameters::Create(playerId, true));
}

}  // namespace UI
