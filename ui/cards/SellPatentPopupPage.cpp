/*
 * Lets the current local player pick cards to sell, to discard, or for the self-replicating
 * robots; m_CardId decides which, with -1 meaning a sale. The selection itself lives in the human
 * agent: a click changes the agent's list, and its change notification brings the page to
 * OnSelectedCardsChanged, which redraws the marks, the total and the button. A sale without a
 * callback is passed on to the agent, and the page stays open until
 * OnEndBehaviorSellButtonTriggered closes it. In the other cases Answer closes the page and calls
 * m_OnSell, with an empty list for a cancel.
 */
#include "ui/cards/SellPatentPopupPage.h"

#include <algorithm>

#include "flow/QV_Game.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/AList.h"
#include "foundation/Format.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/cardview/CardPreview.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace UI {

// Cards is not an argument: a caller with a fixed list fills it in on the returned object before
// pushing the page.
SellPatentPopupPage::PageParameters* SellPatentPopupPage::PageParameters::Create(int cardId, int minAmount,
                                                                                 bool canCancel, bool fromSRR,
                                                                                 Picked onSell)
{
    auto* p = Orvo::PoolManager::Acquire<PageParameters>();
    p->CardId = cardId;
    p->MinAmountToSelect = minAmount;
    p->CanCancelSell = canCancel;
    p->AreCardsFromSRR = fromSRR;
    p->OnSell = std::move(onSell);
    return p;
}

// Cards must be emptied too, since Create does not write it and a leftover list would take
// precedence in GetCardIDsList.
void SellPatentPopupPage::PageParameters::Reset()
{
    CardId = 0;
    MinAmountToSelect = 0;
    AreCardsFromSRR = false;
    CanCancelSell = true;
    OnSell = nullptr;
    Cards.clear();
}

SellPatentPopupPage* SellPatentPopupPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<SellPatentPopupPage>(parent, "SellPatentPopupPage");
    page->PageEnumValue = EPage::SellPatentPopupPage;
    constexpr float W = 1000.f, H = 640.f;
    page->BuildWindow("Window", W, H, 5, 2, false);
    // The strip takes the last 62 units of the window, from 578 to 640. In it Cancel spans 600 to
    // 780 and Sell 796 to 976, which leaves a right margin of 24, the same as the cost panel has
    // on the left.
    engine::RectTransform* bottom = Rect(page->m_Window, "Bottom", 0.f, H - 62.f, W, 62.f);
    page->PanelCost = Rect(bottom, "PanelCost", 24.f, 10.f, 460.f, 40.f)->GetGameObject();
    page->CostEachText =
        Label(page->PanelCost->GetTransform(), "CostEach", "", PageView::BodySize, 0.f, 0.f, 220.f, 40.f);
    page->TotalCostText =
        Label(page->PanelCost->GetTransform(), "TotalCost", "", PageView::TitleSize, 230.f, 0.f, 220.f, 40.f);
    page->CancelButton =
        Button(bottom, "CancelButton", HudGame::Localized("Menus/Cancel"), W - 400.f, 10.f, 180.f, 40.f);
    page->SellButton = Button(bottom, "SellButton", "", W - 204.f, 10.f, 180.f, 40.f);
    // Subscribed here and not in InitializePage, which runs at each showing and would add another
    // handler every time.
    page->SellButton->OnClick().Subscribe([page] { page->OnSellButtonTriggered(); });
    page->CancelButton->OnClick().Subscribe([page] { page->OnCancelButtonTriggered(); });
    return page;
}

// Sources in order of precedence: the list given with the request, then the hand, or for the
// robots card one of two lists. With m_AreCardsFromSRR false these are the cards already on the
// robots; with it true, the hand cards that could go there.
std::vector<int> SellPatentPopupPage::GetCardIDsList() const
{
    QV_PlayerBoardData* board = HudGame::Board(HudGame::CurrentPlayerLocalId());
    // Comes before the board check, so a given list works even without a board.
    if (!m_GivenCards.empty()) return m_GivenCards;
    if (!board) return {};
    if (m_CardId != SelfReplicatingRobotsCardId) return board->HandCards;
    std::vector<int> onRobots;
    if (Orvo::AList<int>* robots = board->SelfReplicatingRobotCards()) {
        // The ids are copied out before the list is released and must not be read from it
        // afterwards. A null list counts as no cards on the robots.
        onRobots.assign(robots->begin(), robots->end());
        robots->Release();
    }
    if (!m_AreCardsFromSRR) return onRobots;
    std::vector<int> candidates;
    const QV_GameDataSet* data = HudGame::DataSet();
    for (int id : board->HandCards) {
        const auto* card = data ? dynamic_cast<const QV_ProjectCardData*>(data->GetCardById(id)) : nullptr;
        // Skips ids that are not project cards, which includes all of them when there is no data
        // set, and cards that are on the robots already.
        if (!card || std::find(onRobots.begin(), onRobots.end(), id) != onRobots.end()) continue;
        // One of the two tags is enough.
        const bool fits = std::find(card->Tags.begin(), card->Tags.end(), ETagType::Building) != card->Tags.end() ||
                          std::find(card->Tags.begin(), card->Tags.end(), ETagType::Space) != card->Tags.end();
        if (fits) candidates.push_back(id);
    }
    return candidates;
}

void SellPatentPopupPage::InitializePage()
{
    BaseCardsPage::InitializePage();
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    // Without parameters the page acts as a plain sale: card -1, at least one card, cancelling
    // allowed and no callback.
    m_CardId = parameters ? parameters->CardId : -1;
    m_MinAmountToSelect = parameters ? parameters->MinAmountToSelect : 1;
    m_AreCardsFromSRR = parameters && parameters->AreCardsFromSRR;
    m_CanCancelSell = !parameters || parameters->CanCancelSell;
    m_OnSell = parameters ? parameters->OnSell : nullptr;
    m_GivenCards = parameters ? parameters->Cards : std::vector<int>{};
    // The page object is reused, so the flag from the previous showing has to be cleared or both
    // buttons would stay dead.
    m_Answered = false;
    // Drops the subscription of an earlier showing before the agent of the current local player is
    // attached.
    Unsubscribe();
    m_HumanAgent.Reset(HudGame::HumanAgent(HudGame::CurrentPlayerLocalId()), [this] { OnSelectedCardsChanged(); });
    const QV_GameDataSet* data = HudGame::DataSet();
    HudWidgets::SetText(CostEachText,
                        Orvo::Format(HudGame::Localized("Board/card_sell_each"), data ? data->SellPatentCost : 1));
    // Views and grids left from an earlier showing go before new ones are added.
    ReleaseCards();
    ReleaseGrids();
    const std::vector<int> cards = GetCardIDsList();
    for (int id : cards) {
        auto* p = Cards::BaseCardPreview::Parameters::Create();
        p->PlayerID = HudGame::CurrentPlayerLocalId();
        // Each view's parameters own their list through a unique_ptr, so each gets a separate copy
        // of the ids.
        p->CardList = std::make_unique<std::vector<int>>(cards);
        p->InitialState = Cards::ECardState::SelectCard;
        p->CardID = id;
        p->OnCardSelected = [this](int card) { OnCardSelectionToggleClicked(card); };
        Cards::BaseCardPreview* view = AddCardView(p);
        // A pick among the cards on the robots shows how many robots each holds.
        if (auto* small = dynamic_cast<Cards::CardPreview*>(view))
            small->ShowSRRResources(m_CardId == SelfReplicatingRobotsCardId && !m_AreCardsFromSRR);
    }
    // Comes after the loop, once all the cards have been added.
    ShowGridPage(0);
    const bool sale = m_CardId == -1;
    const bool robots = m_CardId == SelfReplicatingRobotsCardId;
    m_TitleText->SetText(HudGame::Localized(sale     ? "Board/sp_sellpatent_title"
                                            : robots ? "Menus/SelectSRR"
                                                     : "Menus/SelectDiscard"));
    // Replaces the general discard title with one that names the number, as when 3 cards are due.
    if (!sale && !robots && m_MinAmountToSelect > 1)
        m_TitleText->SetText(Orvo::Format(HudGame::Localized("Menus/SelectDiscardMany"), m_MinAmountToSelect));
    HudWidgets::SetText(HudWidgets::ButtonLabel(SellButton), HudGame::Localized(sale     ? "Menus/sell"
                                                                                : robots ? "Menus/Select"
                                                                                         : "Menus/Discard"));
    HudWidgets::SetActive(CancelButton, m_CanCancelSell);
    PanelCost->SetActive(sale);
    // Called once by hand, since no change has been notified yet: it sets the button, marks and
    // total from what the agent holds now. With a minimum of 1 and nothing selected, the button
    // starts disabled.
    OnSelectedCardsChanged();
    // The sale covers the parameters, the tabs and the action buttons; they come back when it closes.
    if (auto* hud = PresenterBridge::View<IHudTrayControls>()) hud->ShowHudElements(CoveredHudElements(), false);
}

void SellPatentPopupPage::OnCardSelectionToggleClicked(int cardId) { ToggleSelectedCard(cardId); }

// Changes only the agent's list; the marks on the cards follow through OnSelectedCardsChanged. A
// second click on a selected card takes it out again, in every mode.
void SellPatentPopupPage::ToggleSelectedCard(int cardId)
{
    if (!m_HumanAgent.Get()) return;
    const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
    if (std::find(selected.begin(), selected.end(), cardId) != selected.end()) {
        m_HumanAgent.Get()->RemoveSelectedCard(cardId);
        return;
    }
    // A sale has no upper limit on the number of cards.
    if (m_CardId == -1) {
        m_HumanAgent.Get()->AddSelectedCard(cardId);
        return;
    }
    // A forced discard of several cards takes that many picks; any other pick is single and replaces the last.
    const int picks = std::max(1, m_MinAmountToSelect);
    // With 3 picks, the third card is added and a click on a fourth does nothing until one is
    // deselected. With 1 pick, a click on another card swaps it in.
    if (static_cast<int>(selected.size()) < picks) {
        m_HumanAgent.Get()->AddSelectedCard(cardId);
    } else if (picks == 1 && selected.size() == 1) {
        m_HumanAgent.Get()->RemoveSelectedCard(selected.front());
        m_HumanAgent.Get()->AddSelectedCard(cardId);
    }
}

void SellPatentPopupPage::OnSelectedCardsChanged()
{
    if (!m_HumanAgent.Get()) return;
    const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
    // With a minimum of 2, one selected card leaves the button disabled and two enable it. A
    // minimum of 0 enables it with nothing selected.
    SellButton->SetInteractable(static_cast<int>(selected.size()) >= m_MinAmountToSelect);
    for (Cards::BaseCardPreview* view : m_CardViews)
        view->ShowSelected(std::find(selected.begin(), selected.end(), view->CardId()) != selected.end(), true);
    const QV_GameDataSet* data = HudGame::DataSet();
    // Price times number of cards; if there is no data set the price is 1, so 4 cards show 4.
    HudWidgets::SetText(TotalCostText,
                        Orvo::Format(HudGame::Localized("Board/card_sell_total"),
                                     (data ? data->SellPatentCost : 1) * static_cast<int>(selected.size())));
}

void SellPatentPopupPage::OnSellButtonTriggered()
{
    // m_Answered stops a second press while a played sale still keeps the page open.
    if (!m_HumanAgent.Get() || m_Answered) return;
    UIManager* pages = UIManager::Instance();
    // Too few cards: the page gives way to a popup, whose button opens it again with the same
    // request.
    if (static_cast<int>(m_HumanAgent.Get()->SelectedCardIDs.size()) < m_MinAmountToSelect) {
        auto* again = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
        // Copied before the page is popped, as the original parameters belong to the showing that
        // ends there. The popup's callback captures this copy and not the page.
        PageBase::PageParameters* copy = again ? again->CreateCopy() : nullptr;
        GenericPopupInfo info;
        info.OkButtonCallback = info.YesButtonCallback = [copy] {
            if (UIManager* p = UIManager::Instance()) p->Push(EPage::SellPatentPopupPage, true, copy);
        };
        if (pages) pages->Pop(EPage::SellPatentPopupPage);
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "", "GameMessage/SelectPatentToSell", info);
        return;
    }
    if (pages && pages->IsPageInStack(EPage::ActionPopup)) pages->Pop(EPage::ActionPopup);
    if (m_CardId == -1 && !m_OnSell) {
        // The page stays until the sale is played.
        m_CardsSelected = m_HumanAgent.Get()->SelectedCardIDs;
        // Set before the agent is called, so that a press arriving during that call is already
        // ignored.
        m_Answered = true;
        m_HumanAgent.Get()->InvokeSelectActionCallbackForSellPatentAction();
        return;
    }
    Answer(m_HumanAgent.Get()->SelectedCardIDs);
}

// Ends a sale that went through the agent. It prefers the agent's current selection and falls back
// on the one saved when the button was pressed.
void SellPatentPopupPage::OnEndBehaviorSellButtonTriggered(const Picked& onSold)
{
    std::vector<int> cards = m_HumanAgent.Get() && !m_HumanAgent.Get()->SelectedCardIDs.empty()
                                 ? m_HumanAgent.Get()->SelectedCardIDs
                                 : m_CardsSelected;
    // Emptied so that a later sale cannot pick up these cards.
    m_CardsSelected.clear();
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::SellPatentPopupPage))
        pages->Pop(EPage::SellPatentPopupPage);
    // Called after the pop, with a local copy of the ids, so closing the page does not affect what
    // is reported.
    if (onSold) onSold(cards);
}

// Gives the one answer for requests with a callback or a card. The order matters: mark as
// answered, take the callback and the ids into locals, pop the page, then call, so the callback is
// free to open the page again.
void SellPatentPopupPage::Answer(const std::vector<int>& cards)
{
    m_Answered = true;
    Picked onSell = std::move(m_OnSell);
    m_OnSell = nullptr;
    // The argument can be a reference to the agent's own list, which might change while the page
    // closes.
    const std::vector<int> chosen = cards;
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::SellPatentPopupPage))
        pages->Pop(EPage::SellPatentPopupPage);
    if (onSell) onSell(chosen);
}

void SellPatentPopupPage::OnCancelButtonTriggered()
{
    if (m_Answered) return;
    UIManager* pages = UIManager::Instance();
    // The selection lives in the agent and would otherwise still be there after the page has
    // closed.
    if (m_HumanAgent.Get()) m_HumanAgent.Get()->ClearSelectedCards();
    // A plain sale has no callback to answer, so cancelling leads back to the action popup
    // instead.
    if (m_CardId == -1 && !m_OnSell) {
        if (pages && pages->IsPageInStack(EPage::SellPatentPopupPage)) pages->Pop(EPage::SellPatentPopupPage);
        // Back to the standard projects, with the HUD usable again: the action request is still pending.
        if (IFlowPresenter* hud = PresenterBridge::Instance().FlowPresenter()) hud->SetHasFunctionalitiesEnabled(true);
        if (pages && pages->IsLoaded(EPage::ActionPopup) && !pages->IsPageInStack(EPage::ActionPopup))
            pages->Push(EPage::ActionPopup, true, nullptr);
        return;
    }
    // An empty list tells the callback that nothing was picked.
    Answer({});
}

// Returns true even if cancelling is not allowed; the press then changes nothing on this page.
bool SellPatentPopupPage::OnBackButtonClick()
{
    if (m_CanCancelSell) OnCancelButtonTriggered();
    return true;
}

void SellPatentPopupPage::Unsubscribe() { m_HumanAgent.Unsubscribe(); }

// Shared by InitializePage, which hides these elements, and ResetPage, which shows them, so the
// two cannot drift apart.
std::vector<EHudPageElements> SellPatentPopupPage::CoveredHudElements()
{
    return {EHudPageElements::GlobalParameters, EHudPageElements::PlayerTabs, EHudPageElements::ActionButtons};
}

void SellPatentPopupPage::ResetPage()
{
    if (auto* hud = PresenterBridge::View<IHudTrayControls>()) hud->ShowHudElements(CoveredHudElements(), true);
    // The subscription ends before the views go, so a change in the selection cannot reach cards
    // already released.
    Unsubscribe();
    ReleaseCards();
    ReleaseGrids();
    BaseCardsPage::ResetPage();
}

}  // namespace UI
