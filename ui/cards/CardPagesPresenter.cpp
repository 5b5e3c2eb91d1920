/*
 * Opens and closes the card pages on the UIManager stack when the human agent asks for them. The
 * push methods turn the agent's request into the parameters of one page; most first pop a copy of
 * that page still in the stack, so the newest request is the one shown. Without a UIManager the
 * requests do nothing and the callbacks passed in are not called. The one piece of state kept
 * between calls is the token of the global parameter listener, which has to be dropped before a
 * new one is stored.
 */
#include "ui/cards/CardPagesPresenter.h"

#include "ui/cards/CardActionsPopup.h"
#include "ui/cards/CardSelectionPage.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/cards/DecisionPages.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/cards/SellPatentPopupPage.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
// A state outside the three cases becomes BuyCards. SelectCards and ViewOnly, which the page also
// handles, are not produced by this mapping.
ESelectCardsState StateOf(ECardSelectionState state)
{
    switch (state) {
    case ECardSelectionState::BuyCards: return ESelectCardsState::BuyCards;
    case ECardSelectionState::OndrelCards: return ESelectCardsState::OndrelCards;
    case ECardSelectionState::DraftSelection: return ESelectCardsState::DraftSelection;
    }
    return ESelectCardsState::BuyCards;
}
}  // namespace

CardPagesPresenter& CardPagesPresenter::Instance()
{
    // Built on the first call and kept until the program ends, so the pointer that Register hands
    // to the bridge stays valid.
    static CardPagesPresenter presenter;
    return presenter;
}

void CardPagesPresenter::Register() { PresenterBridge::RegisterView<IHumanAgentCardPages>(&Instance()); }

bool CardPagesPresenter::IsPageOpen(EHumanAgentPage page) const
{
    UIManager* pages = UIManager::Instance();
    return pages && pages->IsPageInStack(PageOf(page));
}

void CardPagesPresenter::PopPage(EHumanAgentPage page)
{
    // Closing a page that is no longer in the stack is a no-op, so callers need not ask IsPageOpen
    // first.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(PageOf(page))) pages->Pop(PageOf(page));
}

void CardPagesPresenter::PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                                  std::function<void(ECorporationType)> selected)
{
    // The callback is moved into the page parameters. Unlike most pushes here, this one does not
    // look for an earlier popup in the stack.
    if (UIManager* pages = UIManager::Instance())
        pages->Push(EPage::CorporationSelectionPopup, true,
                    CorporationSelectionPopup::InitParam::Create(offered, std::move(selected)));
}

void CardPagesPresenter::PushCardSelectionPage(const CardSelectionPageParameters& parameters)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // A page still open belongs to an earlier request with its own callback, so it goes before the
    // new one is pushed.
    if (pages->IsPageInStack(EPage::CardSelectionPage)) pages->Pop(EPage::CardSelectionPage);
    pages->Push(EPage::CardSelectionPage, true,
                CardSelectionPage::PageParameters::Create(parameters.AvailableCards, StateOf(parameters.State),
                                                          parameters.OnCardsSelectedCallback,
                                                          parameters.PlayerBoardData, parameters.Agent,
                                                          parameters.CardPurchaseCost, parameters.SelectedDraftCards));
}

void CardPagesPresenter::PushViewOndrelCardsPage(int playerLocalId, const std::vector<int>& cards)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (pages->IsPageInStack(EPage::ViewPlayerCardsPage)) pages->Pop(EPage::ViewPlayerCardsPage);
    pages->Push(EPage::ViewPlayerCardsPage, true,
                ViewPlayerCardsPage::InitParam::Create(playerLocalId, EViewCardsPageMode::ViewOndrelCards, cards,
                                                       nullptr, nullptr));
}

void CardPagesPresenter::PushExpandPlayerCardsPage(int playerLocalId, int cardId, EExpandedCardState state,
                                                   const std::vector<int>& cards)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (pages->IsPageInStack(EPage::ExpandPlayerCardsPage)) pages->Pop(EPage::ExpandPlayerCardsPage);
    auto* p = Cards::BaseCardPreview::Parameters::Create();
    p->CardID = cardId;
    p->PlayerID = playerLocalId;
    // Any state other than PlayOndrelCard opens the card as PlayCard.
    p->InitialState =
        state == EExpandedCardState::PlayOndrelCard ? Cards::ECardState::PlayOndrelCard : Cards::ECardState::PlayCard;
    // The parameters own a copy of the list, so the page does not depend on the caller's vector
    // staying alive.
    p->CardList = std::make_unique<std::vector<int>>(cards);
    pages->Push(EPage::ExpandPlayerCardsPage, true, ExpandPlayerCardsPage::PageParameters::Create(p));
}

void CardPagesPresenter::PushSellPatentPage(const SellPatentPageParameters& parameters)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // Cards picked for an earlier decision would otherwise still be selected when the page opens.
    // The page is pushed even if the current player has no human agent.
    if (QV_HumanAgent* agent = HudGame::HumanAgent(HudGame::CurrentPlayerLocalId())) agent->ClearSelectedCards();
    if (pages->IsPageInStack(EPage::SellPatentPopupPage)) pages->Pop(EPage::SellPatentPopupPage);
    pages->Push(EPage::SellPatentPopupPage, true,
                SellPatentPopupPage::PageParameters::Create(parameters.CardId, parameters.MinAmountToSelect,
                                                            parameters.CanCancelSell, parameters.AreCardsFromSRR));
}

void CardPagesPresenter::PushCardActionsPopup(int playerLocalId)
{
    UIManager* pages = UIManager::Instance();
    // An open popup is left as it is, so a request for another player changes nothing until it is
    // closed.
    if (!pages || pages->IsPageInStack(EPage::CardActionsPopup)) return;
    pages->Push(EPage::CardActionsPopup, true,
                CardActionsPopup::CardCollectionPageParameters::Create(playerLocalId, false));
}

void CardPagesPresenter::PushGlobalParameterSelection(std::function<void(int)> selected)
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // The confirmed pick is passed on once; the page goes and the listener with it. A choice asked again (the
    // page left unanswered with its game) replaces the old listener.
    auto& confirmed = GlobalParameterSelectionPage::OnGlobalParameterHasSelected();
    // Token 0 means that no listener is registered.
    if (m_ParameterChoiceToken) confirmed.Unsubscribe(m_ParameterChoiceToken);
    m_ParameterChoiceToken = confirmed.Subscribe([this, selected = std::move(selected)](int parameter) {
        // The token is cleared and the page popped before the callback runs. A callback that asks
        // for another parameter then keeps its new listener and page, which the later order would
        // have removed.
        GlobalParameterSelectionPage::OnGlobalParameterHasSelected().Unsubscribe(m_ParameterChoiceToken);
        m_ParameterChoiceToken = 0;
        if (UIManager* manager = UIManager::Instance();
            manager && manager->IsPageInStack(EPage::GlobalParameterSelection))
            manager->Pop(EPage::GlobalParameterSelection);
        if (selected) selected(parameter);
    });
    if (pages->IsPageInStack(EPage::GlobalParameterSelection)) pages->Pop(EPage::GlobalParameterSelection);
    // The page gets no parameters; its answer comes back through the event subscribed to above.
    pages->Push(EPage::GlobalParameterSelection, true, nullptr);
}

}  // namespace UI
