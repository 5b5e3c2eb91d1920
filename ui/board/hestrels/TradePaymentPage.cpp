/*
 * Asks how to pay for a Hestrel trade and writes the chosen payment into the trade's event. Build
 * lays the window out once; InitializePage then fills it for the trade at hand from the page
 * parameters, and ResetPage clears that state again. The choices are the costs in m_Costs, with
 * money treated as index 0, followed by an optional floater choice. UpdateChoices turns the
 * selected index and the heat reduction into button states and colours. Confirming either records
 * the resources and calls the done step, or lets a card's action make the trade instead.
 */
#include "ui/board/hestrels/TradePaymentPage.h"

#include <algorithm>

#include "actions/BlueCardPlayerAction.h"
#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

namespace {
// Four choices fit the 520 wide choices area: the fourth starts at 390 and ends at 510.
constexpr float kChoiceWidth = 120.f;
constexpr float kChoiceStep = 130.f;

int Stock(const QV_PlayerBoardData* board, EResourceType type)
{
    const auto* record = board && board->ResourceBank ? board->ResourceBank->GetResourceByType(type) : nullptr;
    return record ? record->Quantity() : 0;
}
}  // namespace

// The object comes from a pool and may have been used before, so Reset runs before the fields are
// filled. CardActionMayPay is not an argument; the caller sets it before pushing the page.
TradePaymentPage::InitParam* TradePaymentPage::InitParam::Create(GameActionEventPtr event, std::function<void()> done)
{
    auto* p = Orvo::PoolManager::Acquire<InitParam>();
    p->Reset();
    p->ActionEvent = std::move(event);
    p->OnTradePaymentDone = std::move(done);
    return p;
}

TradePaymentPage* TradePaymentPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<TradePaymentPage>(parent, "TradePaymentPage");
    page->PageEnumValue = EPage::TradePaymentPage;
    // The payment is asked over the Hestrel board and often over a tile page too: one strong layer turns
    // everything under it into a calm backdrop instead of letting both pages' texts read through.
    PageView::Backdrop(page->GetTransform(), "Backdrop")->color = UIDataSets::Color("Surface/ModalDim");
    engine::Image* window = Panel(page->GetTransform(), "Window", "Surface/Panel", 360.f, 140.f, 560.f, 440.f, 12.f);
    page->m_WindowTransform = window->GetRectTransform();
    engine::Transform* w = window->GetTransform();
    Label(w, "Title", Text("Hestrels/PaymentTitle"), PageView::TitleSize, 20.f, 14.f, 520.f, 30.f)->fontStyle =
        engine::Text::FontStyle::Bold;
    page->m_IncomeText = Label(w, "Income", "", PageView::BodySize, 20.f, 54.f, 520.f, 26.f);
    Label(w, "LevelTitle", Text("Hestrels/TrackBeforeAfter"), PageView::BodySize, 20.f, 86.f, 260.f, 26.f);
    page->m_OldTradeLevelText =
        Label(w, "OldTradeLevel", "", PageView::BodySize, 290.f, 86.f, 40.f, 26.f, engine::TextAnchor::MiddleCenter);
    Label(w, "Arrow", "\u2192", PageView::BodySize, 330.f, 86.f, 30.f, 26.f, engine::TextAnchor::MiddleCenter);
    page->m_NewTradeLevelText =
        Label(w, "NewTradeLevel", "", PageView::BodySize, 360.f, 86.f, 40.f, 26.f, engine::TextAnchor::MiddleCenter);
    Label(w, "PayTitle", Text("Hestrels/PayWith"), PageView::BodySize, 20.f, 124.f, 520.f, 26.f);
    page->m_ChoicesArea = Place(w, "Choices", 20.f, 156.f, 520.f, 64.f);
    // The heat slider: how much of the money choice heat pays.
    engine::RectTransform* heatRow = Place(w, "HeatRow", 20.f, 236.f, 520.f, 40.f);
    page->m_HeatRow = heatRow->GetGameObject();
    Label(heatRow, "HeatTitle", Text("Hestrels/HeatForMoney"), PageView::BodySize, 0.f, 2.f, 250.f, 36.f);
    page->m_DecreaseCostController = CardCostDecreaseController::Build(heatRow, {EResourceType::Heat}, 260.f, 2.f);
    page->m_HeatRow->SetActive(false);
    page->m_TradeButton = Button(w, "TradeButton", Text("Hestrels/Trade"), 300.f, 370.f, 180.f, 46.f);
    page->m_CancelButton = Button(w, "CancelButton", Text("Hestrels/Cancel"), 80.f, 370.f, 180.f, 46.f);
    page->m_TradeButton->OnClick().Subscribe([page] { page->OnTradeButtonClick(); });
    page->m_CancelButton->OnClick().Subscribe([page] { page->OnCancelButtonClick(); });
    return page;
}

// Checks the whole cost for the player of the trade event, not what the slider leaves to pay;
// IsAffordable adds that check. The answer is false while the page has no game, event or player
// board.
bool TradePaymentPage::CanPayWith(const QV_ResourceConfig& cost) const
{
    const QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() && m_Params && m_Params->ActionEvent
            ? m_Game->GetGameData()->GetPlayerBoardData(m_Params->ActionEvent->PlayerLocalID)
            : nullptr;
    return board && HestrelTradeCosts::CanAfford(*board, cost, m_CanPayWithHeat);
}

// Raises the order when this page is the last in the stack. At stackPosition 1 with two pages the
// first term gives 2 and the second n + 1 = 3, so 3 is used; at higher positions the first term
// catches up.
int TradePaymentPage::GetSortingOrder(int stackPosition) const
{
    UIManager* pages = UIManager::Instance();
    const int n = pages ? static_cast<int>(pages->GetStack().size()) : 0;
    const bool top = pages && n > 0 && pages->GetLastPageInStack() == EPage::TradePaymentPage;
    return std::min(std::max(2 * stackPosition, top ? n + 1 : 0), UIManager::MAX_SORTING_ORDER);
}

// Looks up the card action that can pay with a floater. A true result needs both the card's action
// and its floater branch to be playable. On a false result m_H44PlayerAction may still be set, so
// IsAffordable also tests m_CanPayWithFloater.
bool TradePaymentPage::FindFloaterAction(int player)
{
    m_H44PlayerAction = nullptr;
    QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(player) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank ||
        !bank->TryGetBlueCardPlayerAction(QV_PlayerBoardData::HARVEKFLOATINGLAUNCHPAD_CARDID, m_H44PlayerAction) ||
        !m_H44PlayerAction)
        return false;
    // The branch of the card's choice that spends a floater to trade.
    const auto& children = m_H44PlayerAction->ChildActions();
    // ChildActions()[0] is the card's choice and its child 1 the floater branch.
    // HandleH44CardAction follows the same path and relies on this size check.
    if (children.empty() || children[0]->ChildActions().size() < 2) return false;
    return m_H44PlayerAction->CanPlayAction() && children[0]->ChildActions()[1]->CanPlayAction();
}

// The page object is reused, so the state of the previous trade is dropped before the parameters
// are checked. With no event or game data the page stays without choices.
void TradePaymentPage::InitializePage()
{
    PageBase::InitializePage();
    m_Params = dynamic_cast<InitParam*>(Orvo::UIPageBase::Parameters());
    m_Game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
    for (engine::Button* choice : m_Choices) engine::Object::Destroy(choice->GetGameObject());
    m_Choices.clear();
    m_Costs.clear();
    m_Selected = -1;
    m_HeatReduction = 0;
    m_CanPayWithHeat = m_CanPayWithFloater = false;
    m_H44PlayerAction = nullptr;
    m_HeatRow->SetActive(false);
    if (!m_Params || !m_Params->ActionEvent || !m_Game || !m_Game->GetGameData()) return;
    const GameActionEvent& event = *m_Params->ActionEvent;
    QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(event.PlayerLocalID);
    const auto tileType = event.ChosenCards && !event.ChosenCards->empty()
                              ? static_cast<EHestrelType>(event.ChosenCards->front())
                              : EHestrelType::Any;
    const QV_HestrelsTile* tile = HestrelsUtils::GetTile(m_Game->ActionContext(), tileType);
    // Levels are counted from 0 and shown from 1. event.Quantity is the level the trade uses, and
    // the new level is the number of entries in PlayerIDsHestrels: Quantity 4 with two entries
    // shows 5 and then 3. Without a tile the second number is 1.
    m_OldTradeLevelText->SetText(Orvo::Format("{0}", event.Quantity + 1));
    m_NewTradeLevelText->SetText(
        Orvo::Format("{0}", (tile ? static_cast<int>(tile->PlayerIDsHestrels().size()) : 0) + 1));
    std::string income;
    // The raise is the event's level less the tile's current one, so Quantity 4 on level 2 asks
    // for the action two steps up. An action of another kind than the two below leaves the text
    // empty, which also removes the income of the previous trade.
    if (QV_CardAction* action = tile ? HestrelsUtils::GetTradeActionOfHestrel(m_Game->ActionContext(), tileType,
                                                                              event.Quantity - tile->CurrentLevel())
                                     : nullptr) {
        if (auto* resource = dynamic_cast<ModifyResourceQuantityAction*>(action))
            income = Orvo::Format(Text("Hestrels/TradeIncome"), resource->Parameters.Value,
                                  " " + Text(Icons::MeaningKey(Icons::Name(resource->Parameters.ResourceType))));
        else if (auto* draw = dynamic_cast<DrawCardAction*>(action))
            income = Orvo::Format(Text("Hestrels/TradeIncome"), draw->Value,
                                  " " + Text(Icons::MeaningKey(Icons::Name(EResourceType::CardDraw))));
    }
    m_IncomeText->SetText(income);
    // Set before the costs are tested, because CanPayWith passes it on. A trade already paid takes
    // no heat.
    m_CanPayWithHeat = board && board->PassiveValues && board->PassiveValues->CanPayWithHeat && !event.IsCardFree;
    if (const QV_GameDataSet* dataSet = m_Game->GetGameDataSet()) m_Costs = HestrelTradeCosts::For(*dataSet, board);
    // A floater of the card pays a trade not yet paid for; a trade already paid (the card's own) shows the choice
    // selected.
    m_CanPayWithFloater = !event.IsCardFree && m_Params->CardActionMayPay && FindFloaterAction(event.PlayerLocalID);
    const bool floaterShown = event.IsCardFree || m_CanPayWithFloater;
    // The floater choice comes after the costs: with three costs it is index 3 of four choices.
    // Below that, the same index reads m_Costs.
    const int count = static_cast<int>(m_Costs.size()) + (floaterShown ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const bool floater = i == FloaterChoice();
        engine::Button* choice =
            Button(m_ChoicesArea, floater ? "TradePaymentChoice_Floater" : "TradePaymentChoice_" + std::to_string(i),
                   "", kChoiceStep * static_cast<float>(i), 0.f, kChoiceWidth, 60.f);
        if (auto* label = choice->GetGameObject()->GetComponentInChildren<engine::Text>()) {
            label->SetText(std::to_string(floater ? 1 : m_Costs[static_cast<std::size_t>(i)].Quantity));
            label->fontSize = 20;
        }
        Icon(choice->GetTransform(), "Icon",
             Icons::Name(floater ? EResourceType::Floater : m_Costs[static_cast<std::size_t>(i)].ResourceType), 10.f,
             14.f, 32.f);
        choice->OnClick().Subscribe([this, i] { OnChoiceButtonClicked(i); });
        m_Choices.push_back(choice);
    }
    if (m_CanPayWithHeat && !m_Costs.empty() && board) {
        // Heat covers what money cannot: at least the cost less the player's money, at most the heat held.
        const int cost = m_Costs.front().Quantity;
        m_DecreaseCostController->Enable(true);
        m_DecreaseCostController->Initialize(cost, EResourceType::MegaCredit,
                                             {{EResourceType::Heat, Stock(board, EResourceType::Heat)}}, board, 0,
                                             [this](int reduction) { OnHeatReductionChanged(reduction); });
        // With a cost of 8 and 5 money the heat minimum is 3; with 8 money or more it is 0. This
        // keeps the slider from leaving more money to pay than the player holds.
        for (ResourceConversionPanel* panel : m_DecreaseCostController->m_ResourceConversionPanels)
            panel->SetMinResourceAmount(panel->ResourceType() == EResourceType::Heat
                                            ? std::max(0, cost - Stock(board, EResourceType::MegaCredit))
                                            : 0);
    }
    // The first choice the player can pay; choice 0 when none can be paid (and then no trade can be confirmed).
    int first = 0;
    if (event.IsCardFree) {
        first = FloaterChoice();
    } else {
        for (std::size_t i = 0; i < m_Costs.size(); ++i)
            if (CanPayWith(m_Costs[i])) {
                first = static_cast<int>(i);
                break;
            }
    }
    m_Selected = first;
    m_HeatRow->SetActive(m_Selected == 0 && m_CanPayWithHeat);
    UpdateChoices();
}

// The amount to pay in the choice's own resource. For choice 0 the heat reduction is taken off: a
// cost of 9 with a reduction of 4 leaves 5, and the result stops at 0. An index outside the
// choices gives 0.
int TradePaymentPage::ChoiceAmount(int index) const
{
    if (index == FloaterChoice()) return 1;
    if (index < 0 || index >= static_cast<int>(m_Costs.size())) return 0;
    const int base = m_Costs[static_cast<std::size_t>(index)].Quantity;
    return index == 0 && m_CanPayWithHeat ? std::max(0, base - m_HeatReduction) : base;
}

bool TradePaymentPage::IsHeatPanelShown() const { return m_HeatRow->GetActiveSelf(); }

// The slider reports its new reduction here. The label of choice 0 follows the amount left, and
// UpdateChoices tests the trade button again, since the money still to pay has changed.
void TradePaymentPage::OnHeatReductionChanged(int reduction)
{
    m_HeatReduction = std::max(0, reduction);
    if (!m_Choices.empty())
        if (auto* label = m_Choices.front()->GetGameObject()->GetComponentInChildren<engine::Text>())
            label->SetText(std::to_string(ChoiceAmount(0)));
    if (m_TradeButton) UpdateChoices();
}

// Decides whether the trade button may confirm a choice. A paid trade accepts the floater choice
// alone; an unpaid one needs the floater action or a cost the player can meet.
bool TradePaymentPage::IsAffordable(int choice) const
{
    const bool free = m_Params && m_Params->ActionEvent && m_Params->ActionEvent->IsCardFree;
    if (choice == FloaterChoice()) return free || (m_CanPayWithFloater && m_H44PlayerAction);
    if (free || choice < 0 || choice >= static_cast<int>(m_Costs.size())) return false;
    const QV_ResourceConfig& cost = m_Costs[static_cast<std::size_t>(choice)];
    if (!CanPayWith(cost)) return false;
    if (choice != 0 || !m_CanPayWithHeat) return true;
    // With the slider, the money left to pay must be held.
    const QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(m_Params->ActionEvent->PlayerLocalID);
    // With a cost of 9, 6 money and a reduction of 2, 7 is left and the trade stays blocked; from
    // a reduction of 3 the 6 held is enough.
    return ChoiceAmount(0) <= Stock(board, EResourceType::MegaCredit);
}

// The money choice is tested against its whole cost here and not with IsAffordable, so a slider
// set too low blocks the trade button but leaves the choice clickable. The selected colour comes
// first, even for a choice that cannot be paid.
void TradePaymentPage::UpdateChoices()
{
    const bool free = m_Params && m_Params->ActionEvent && m_Params->ActionEvent->IsCardFree;
    for (std::size_t i = 0; i < m_Choices.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool payable = index == FloaterChoice() ? IsAffordable(index) : !free && CanPayWith(m_Costs[i]);
        m_Choices[i]->SetInteractable(payable && !(free && index != FloaterChoice()));
        auto* background = m_Choices[i]->GetGameObject()->GetComponent<engine::Image>();
        background->color = UIDataSets::Color(index == m_Selected ? "Accent"
                                              : payable           ? "Surface/PanelLight"
                                                                  : "Surface/Row");
    }
    // The trade is confirmed only with a payment the player holds (or a trade already paid).
    m_TradeButton->SetInteractable(IsAffordable(m_Selected));
}

// A click on a disabled choice or an index out of range changes nothing. The heat reduction is
// kept while another choice is selected, so it still applies when the player returns to money.
void TradePaymentPage::OnChoiceButtonClicked(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Choices.size()) ||
        !m_Choices[static_cast<std::size_t>(index)]->GetInteractable())
        return;
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    m_Selected = index;
    // The slider belongs to the money choice; the floater choice leaves it as it was.
    if (index < static_cast<int>(m_Costs.size())) m_HeatRow->SetActive(index == 0 && m_CanPayWithHeat);
    UpdateChoices();
}

// An unpaid trade with the floater choice goes to HandleH44CardAction, an unpaid one with a cost
// records that cost in the event, and a paid one adds no resources; the last two close the page
// and call the done step.
void TradePaymentPage::OnTradeButtonClick()
{
    if (!m_Params || !m_Params->ActionEvent || !m_TradeButton->GetInteractable()) return;
    GameActionEvent& event = *m_Params->ActionEvent;
    if (m_Selected == FloaterChoice() && !event.IsCardFree && m_H44PlayerAction) {
        HandleH44CardAction();
        return;
    }
    if (m_Selected != FloaterChoice() && !event.IsCardFree) {
        const QV_ResourceConfig& cost = m_Costs[static_cast<std::size_t>(m_Selected)];
        int amount = cost.Quantity;
        if (!event.ResourcesToSpend) event.ResourcesToSpend.emplace();
        // Money with the slider: the heat on the slider pays its share, money the rest.
        if (m_CanPayWithHeat && m_Selected == 0 && cost.ResourceType == EResourceType::MegaCredit) {
            const int heat = m_DecreaseCostController->GetResourceAmount(EResourceType::Heat);
            // A cost of 9 with 4 heat on the slider is recorded as 4 heat and 5 money.
            amount = ChoiceAmount(0);
            if (heat > 0)
                ResourcesHelperMethods::AddOrUpdate(*event.ResourcesToSpend, EResourceType::Heat, false, heat);
        }
        ResourcesHelperMethods::AddOrUpdate(*event.ResourcesToSpend, cost.ResourceType, cost.IsProduction, amount);
    }
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    // Copied before the pop, because ResetPage clears m_Params. The step runs after the pop, so a
    // page it opens is not the one being closed here.
    auto done = m_Params->OnTradePaymentDone;
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::TradePaymentPage);
    if (done) done();
}

// Pays through the card instead of the trade event: the chosen tile and raise go into the card's
// own events, and a human agent then plays the card. Those events must be filled before
// HandlePlayBlueCardAction. OnTradePaymentDone is not called here, since the card's action carries
// its own trade.
void TradePaymentPage::HandleH44CardAction()
{
    // Kept in locals because ResetPage, which clears m_H44PlayerAction and m_Params, may run when
    // the page is popped below.
    BlueCardPlayerAction* card = m_H44PlayerAction;
    const GameActionEventPtr trade = m_Params->ActionEvent;
    const int player = trade->PlayerLocalID;
    PlayerAction* choice = card->ChildActions()[0];
    PlayerAction* spend = choice->ChildActions()[1];
    GameActionEventPtr choiceEvent = choice->GetActionEvent();
    // Answers the card's choice in advance: the target names the floater branch, and that branch's
    // event is the single sub-event.
    choiceEvent->TargetChildActionID = spend->GetActionID();
    choiceEvent->SubActionEvents = std::vector<GameActionEventPtr>{spend->GetActionEvent()};
    if (auto* removal = spend->ChildActions().empty()
                            ? nullptr
                            : dynamic_cast<BaseModifyResourceQuantityPlayerAction*>(spend->ChildActions()[0]))
        removal->ConfigureActionEvent(card->CardID(), player);
    else
        Orvo::Log::Error("Child action (0, 1, 0) of H44 should be a AddResourceToCardPlayerAction!", Orvo::LogTags::UI);
    // The card's own trade takes the tile and the raise chosen here; its event keeps naming the card's trade (a
    // copy of the seat's trade event would name the seat's own trade action, which this payment cannot pay).
    if (auto* cardTrade = spend->ChildActions().size() > 1
                              ? dynamic_cast<TradeWithHestrelPlayerAction*>(spend->ChildActions()[1])
                              : nullptr) {
        const auto tileType = trade->ChosenCards && !trade->ChosenCards->empty()
                                  ? static_cast<EHestrelType>(trade->ChosenCards->front())
                                  : EHestrelType::Any;
        const QV_HestrelsTile* tile = HestrelsUtils::GetTile(m_Game->ActionContext(), tileType);
        // The card's trade takes the raise, not the level: Quantity 4 on a tile at level 2 gives
        // 2. A missing tile or a Quantity below the current level gives 0.
        cardTrade->SetupSubActionEvent(tileType, tile ? std::max(0, trade->Quantity - tile->CurrentLevel()) : 0);
    } else {
        Orvo::Log::Error("Child action (0, 1, 1) of H44 should be a TradeWithHestrelPlayerAction!", Orvo::LogTags::UI);
    }
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsPageInStack(EPage::HestrelsBoard)) pages->Pop(EPage::HestrelsBoard);
    if (pages) pages->Pop(EPage::TradePaymentPage);
    QV_Player* seat = m_Game && m_Game->GameInfo
                          ? m_Game->GameInfo->GetPlayerWithLocalId(m_Game->GetCurrentPlayerLocalId())
                          : nullptr;
    QV_HumanAgent* agent = nullptr;
    if (seat && seat->TryGetAgentAsHuman(agent) && agent)
        agent->HandlePlayBlueCardAction(card, {}, card->CardID(), false);
}

// Leaves the event as it was and does not call the done step; resources are written on the trade
// button's path alone.
void TradePaymentPage::OnCancelButtonClick()
{
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::TradePaymentPage);
}

// Drops the pointers to the trade's parameters and the card's action, so the page does not hold
// them after the payment. m_HeatRow is tested because it is null until Build has set it.
void TradePaymentPage::ResetPage()
{
    for (engine::Button* choice : m_Choices) engine::Object::Destroy(choice->GetGameObject());
    m_Choices.clear();
    m_Costs.clear();
    m_Selected = -1;
    m_HeatReduction = 0;
    m_CanPayWithHeat = m_CanPayWithFloater = false;
    m_H44PlayerAction = nullptr;
    m_Params = nullptr;
    if (m_HeatRow) m_HeatRow->SetActive(false);
    PageBase::ResetPage();
}

}  // namespace UI
