/*
 * Turns requests from the game's actions into pages on the UI stack and passes the player's answer
 * back through a callback. Most methods pack their arguments into a pooled DecisionRequest and
 * give it to PushRequest; the card resource pages and the opponent card page use parameter types
 * of their own. When a page cannot be shown, a method either answers the callback itself with a
 * fallback or returns false, so the caller can tell that no question was put. Register must run
 * before the actions can find these views through PresenterBridge.
 */
#include "ui/cards/ResourceChoiceViews.h"

#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "ui/cards/DecisionPages.h"
#include "ui/cards/OpponentCardResourcePage.h"
#include "ui/cards/PlayerCardResourcePage.h"
#include "ui/cards/ShowOpponentCardPage.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
// Takes over the request in both outcomes: it goes to the page on success and back to the pool on
// failure. After a false result the caller must not touch it again, which is why fallbacks use
// their own arguments.
bool PushRequest(EPage page, DecisionRequest* request)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(page)) {
        Orvo::PoolManager::Release(request);
        return false;
    }
    // A page still open from an earlier request is popped first, so the push starts it anew with
    // this request.
    if (pages->IsPageInStack(page)) pages->Pop(page);
    pages->Push(page, true, request);
    return true;
}

void PopIfOpen(EPage page)
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(page)) pages->Pop(page);
}
}  // namespace

ResourceChoiceViews& ResourceChoiceViews::Instance()
{
    // Created on the first call and kept until the program ends, so the pointers given to
    // PresenterBridge stay valid.
    static ResourceChoiceViews views;
    return views;
}

void ResourceChoiceViews::Register()
{
    // The same object is registered three times, once under each interface, because callers look a
    // view up by its interface type.
    PresenterBridge::RegisterView<IResourceChoicePages>(&Instance());
    PresenterBridge::RegisterView<ICopyProductionPage>(&Instance());
    PresenterBridge::RegisterView<ICardPagePresenter>(&Instance());
}

void ResourceChoiceViews::ShowResourcePayment(EResourceType baseResource, EResourceType paymentResource, int baseCost,
                                              const GameActionEventPtr& event, int titleTileType,
                                              const char* descriptionKey, std::function<void(int, int)> onPaid)
{
    DecisionRequest* request = DecisionRequest::Create();
    request->Resource = baseResource;
    request->PaymentResource = paymentResource;
    request->Total = baseCost;
    request->Event = event;
    request->TitleTileType = static_cast<EGridTileType>(titleTileType);
    // A null key is turned into an empty string.
    request->DescriptionKey = descriptionKey ? descriptionKey : "";
    // Copied rather than moved: the fallback below still needs onPaid once the request has been
    // released.
    request->OnPaid = onPaid;
    // Without the page the whole cost stays in the base resource.
    if (!PushRequest(EPage::ResourcePayment, request) && onPaid) onPaid(baseCost, 0);
}

void ResourceChoiceViews::ShowOpponentCardResource(const std::vector<int>& playerIds, EResourceType resource,
                                                   int amount, int minimumAmountNeeded, ETagType requiredTag,
                                                   int cardOrigin, bool excludeOrigin,
                                                   std::function<void(int, int)> onChosen)
{
    // The page is checked before the parameters are created, so on the other branch there is no
    // pooled object to give back.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::OpponentCardResourcePage)) {
        PopIfOpen(EPage::OpponentCardResourcePage);
        pages->Push(EPage::OpponentCardResourcePage, true,
                    OpponentCardResourcePage::PageParameters::Create(playerIds, resource, amount, minimumAmountNeeded,
                                                                     requiredTag, onChosen, cardOrigin, excludeOrigin));
    } else if (onChosen) {
        // Player -1 with card 0 is the answer when the page is not available.
        onChosen(-1, 0);
    }
}

void ResourceChoiceViews::ShowPlayerCardResource(int playerId, int cardId, int cardIdToIgnore, EResourceType resource,
                                                 int quantity, int minimumResourcesNeeded, ETagType requiredTag,
                                                 std::function<void(int)> onChosen)
{
    // The same order as for the opponents' cards: check, pop an open page, then create the
    // parameters and push.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::PlayerCardResourcePage)) {
        PopIfOpen(EPage::PlayerCardResourcePage);
        pages->Push(EPage::PlayerCardResourcePage, true,
                    PlayerCardResourcePage::PageParameters::Create(playerId, cardId, cardIdToIgnore, resource, quantity,
                                                                   minimumResourcesNeeded, requiredTag, onChosen));
    } else if (onChosen) {
        onChosen(0);
    }
}

void ResourceChoiceViews::ShowChooseResourceToConvert(int playerId, int cardId, int total, EResourceType resource,
                                                      bool isProduction, std::function<void(int)> onChosen)
{
    DecisionRequest* request = DecisionRequest::Create();
    request->PlayerID = playerId;
    request->CardID = cardId;
    request->Total = total;
    request->Resource = resource;
    request->IsProduction = isProduction;
    request->OnInt = onChosen;
    // The amount is the player's to choose: a page not loaded yet is loaded and then asked; a page that cannot be
    // shown at all converts nothing, never the whole stock.
    const auto refuse = [onChosen] {
        Orvo::Log::Error("The conversion page cannot be shown: nothing is converted", Orvo::LogTags::UI);
        if (onChosen) onChosen(0);
    };
    UIManager* pages = UIManager::Instance();
    if (!pages) {
        // Nothing has taken the request yet on this path, so it is released here; on the other
        // path PushRequest does that.
        Orvo::PoolManager::Release(request);
        refuse();
        return;
    }
    // The callback may run later, so it captures the request pointer and the refusal by value.
    // Until then the request belongs to this pending load and must not be released elsewhere.
    pages->LoadAsync(EPage::ChooseResourceToConvertCardPage, [request, refuse] {
        if (!PushRequest(EPage::ChooseResourceToConvertCardPage, request)) refuse();
    });
}

// The tray is shown first and the card hand is then switched on or off within the same HUD.
// Without a registered HUD the call does nothing.
void ResourceChoiceViews::ShowPlayerTray(bool cardHandActive)
{
    IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
    if (!hud) return;
    hud->ShowPlayerTray(true);
    hud->SetActiveCardHand(cardHandActive);
}

void ResourceChoiceViews::PopChooseResourceToConvert() { PopIfOpen(EPage::ChooseResourceToConvertCardPage); }

// On false the callback has been released with the request and is not called, so the caller has to
// carry on by itself. That is also why onChosen can be moved here.
bool ResourceChoiceViews::ShowStealResource(const std::vector<int>& playerIds, EResourceType resource,
                                            bool isProduction, int amount, bool forceShow,
                                            std::function<void(int)> onChosen)
{
    DecisionRequest* request = DecisionRequest::Create();
    request->PlayerIDs = playerIds;
    request->Resource = resource;
    request->IsProduction = isProduction;
    request->Amount = amount;
    request->ForceShow = forceShow;
    request->OnInt = std::move(onChosen);
    return PushRequest(EPage::StealResourcePage, request);
}

void ResourceChoiceViews::Show(const std::vector<CopyProductionCardData>& candidates,
                               std::function<void(int)> onSelected)
{
    DecisionRequest* request = DecisionRequest::Create();
    request->CopyCandidates = candidates;
    request->OnInt = onSelected;
    if (!PushRequest(EPage::CopyProductionPage, request) && onSelected) {
        // Without the page, the first copyable candidate in list order is taken. With 12 not
        // copyable, then 40 and 51 both copyable, the answer is 40.
        for (const CopyProductionCardData& candidate : candidates)
            if (candidate.IsCopyable) {
                onSelected(candidate.CardId);
                return;
            }
    }
}

void ResourceChoiceViews::ShowOpponentCardPage(int owner, int cardId, bool isCardAction, const std::string& title,
                                               std::function<void()> onClosed)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::ShowOpponentCardPage)) {
        // With no page to close, the closing is reported at once, so whatever waits for it goes
        // on.
        if (onClosed) onClosed();
        return;
    }
    auto* parameters =
        UI::ShowOpponentCardPage::PageParameters::Create(owner, cardId, isCardAction, title, std::move(onClosed));
    // Asked again from the closing page's own callback: the page is still leaving the stack, so it comes back next
    // frame.
    if (pages->IsPageInStack(EPage::ShowOpponentCardPage))
        pages->PushPageNextFrame(EPage::ShowOpponentCardPage, true, parameters);
    else pages->Push(EPage::ShowOpponentCardPage, true, parameters);
}

// Reports failure as ShowStealResource does: false means that no page was pushed and onChosen will
// not be called.
bool ResourceChoiceViews::ShowActionChoicePage(int owner, int cardId, const std::vector<PlayerAction*>& choices,
                                               ChoiceCallback onChosen)
{
    DecisionRequest* request = DecisionRequest::Create();
    request->PlayerID = owner;
    request->CardID = cardId;
    request->Choices = choices;
    request->OnChoice = std::move(onChosen);
    return PushRequest(EPage::ChooseCardActionCardPage, request);
}

void ResourceChoiceViews::PopActionChoicePage() { PopIfOpen(EPage::ChooseCardActionCardPage); }

}  // namespace UI
