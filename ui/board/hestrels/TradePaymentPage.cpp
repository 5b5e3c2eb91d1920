#include "ui/board/hestrels/TradePaymentPage.h"

#include <algorithm>

#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

TradePaymentPage::InitParam* TradePaymentPage::InitParam::Create(GameActionEventPtr event, std::function<void()> done)
{
    auto* p = Orvo::PoolManager::Acquire<InitParam>();
    p->ActionEvent = std::move(event);
    p->OnTradePaymentDone = std::move(done);
    return p;
}

TradePaymentPage* TradePaymentPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<TradePaymentPage>(parent, "TradePaymentPage");
    page->PageEnumValue = EPage::TradePaymentPage;
    PageView::Backdrop(page->GetTransform(), "Backdrop")->color = UIDataSets::Color("Surface/Overlay");
    engine::Image* window = Panel(page->GetTransform(), "Window", "Surface/Panel", 390.f, 170.f, 500.f, 380.f, 12.f);
    page->m_WindowTransform = window->GetRectTransform();
    engine::Transform* w = window->GetTransform();
    Label(w, "Title", Text("Hestrels/PaymentTitle"), PageView::TitleSize, 20.f, 14.f, 460.f, 30.f)->fontStyle = engine::Text::FontStyle::Bold;
    page->m_IncomeText = Label(w, "Income", "", PageView::BodySize, 20.f, 54.f, 460.f, 26.f);
    Label(w, "LevelTitle", Text("Hestrels/TrackBeforeAfter"), PageView::BodySize, 20.f, 86.f, 240.f, 26.f);
    page->m_OldTradeLevelText = Label(w, "OldTradeLevel", "", PageView::BodySize, 270.f, 86.f, 40.f, 26.f, engine::TextAnchor::MiddleCenter);
    Label(w, "Arrow", "\u2192", PageView::BodySize, 310.f, 86.f, 30.f, 26.f, engine::TextAnchor::MiddleCenter);
    page->m_NewTradeLevelText = Label(w, "NewTradeLevel", "", PageView::BodySize, 340.f, 86.f, 40.f, 26.f, engine::TextAnchor::MiddleCenter);
    Label(w, "PayTitle", Text("Hestrels/PayWith"), PageView::BodySize, 20.f, 124.f, 460.f, 26.f);
    page->m_ChoicesArea = Place(w, "Choices", 20.f, 156.f, 460.f, 120.f);
    page->m_TradeButton = Button(w, "TradeButton", Text("Hestrels/Trade"), 270.f, 316.f, 160.f, 44.f);
    page->m_CancelButton = Button(w, "CancelButton", Text("Hestrels/Cancel"), 70.f, 316.f, 160.f, 44.f);
    page->m_TradeButton->OnClick().Subscribe([page] { page->OnTradeButtonClick(); });
    page->m_CancelButton->OnClick().Subscribe([page] { page->OnCancelButtonClick(); });
    return page;
}

bool TradePaymentPage::CanPayWith(const QV_ResourceConfig& cost) const
{
    const QV_PlayerBoardData* board =
        m_Game && m_Game->GameData && m_Params && m_Params->ActionEvent ? m_Game->GameData->GetPlayerBoardData(m_Params->ActionEvent->PlayerLocalID) : nullptr;
    return board && HestrelTradeCosts::CanAfford(*board, cost, m_CanPayWithHeat);
}

int TradePaymentPage::GetSortingOrder(int stackPosition) const
{
    UIManager* pages = UIManager::Instance();
    const int n = pages ? static_cast<int>(pages->GetStack().size()) : 0;
    const bool top = pages && n > 0 && pages->GetLastPageInStack() == EPage::TradePaymentPage;
    return std::min(std::max(2 * stackPosition, top ? n + 1 : 0), UIManager::MAX_SORTING_ORDER);
}

void TradePaymentPage::InitializePage()
{
    PageBase::InitializePage();
    m_Params = dynamic_cast<InitParam*>(Orvo::UIPageBase::Parameters());
    m_Game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
    for (engine::Button* choice : m_Choices) engine::Object::Destroy(choice->GetGameObject());
    m_Choices.clear();
    m_Costs.clear();
    m_Selected = -1;
    if (!m_Params || !m_Params->ActionEvent || !m_Game || !m_Game->GameData) return;
    const GameActionEvent& event = *m_Params->ActionEvent;
    const QV_PlayerBoardData* board = m_Game->GameData->GetPlayerBoardData(event.PlayerLocalID);
    const auto tileType = event.ChosenCards && !event.ChosenCards->empty() ? static_cast<EHestrelType>(event.ChosenCards->front()) : EHestrelType::Any;
    const QV_HestrelsTile* tile = HestrelsUtils::GetTile(*m_Game, tileType);
    m_OldTradeLevelText->SetText(Orvo::Format("{0}", event.Quantity + 1));
    m_NewTradeLevelText->SetText(Orvo::Format("{0}", (tile ? static_cast<int>(tile->PlayerIDsHestrels().size()) : 0) + 1));
    std::string income;
    if (QV_CardAction* action = tile ? HestrelsUtils::GetTradeActionOfHestrel(*m_Game, tileType, event.Quantity - tile->CurrentLevel()) : nullptr) {
        if (auto* resource = dynamic_cast<ModifyResourceQuantityAction*>(action))
            income = Orvo::Format(Text("Hestrels/TradeIncome"), resource->Parameters.Value,
                                  " " + Text(Icons::MeaningKey(Icons::Name(resource->Parameters.ResourceType))));
        else if (auto* draw = dynamic_cast<DrawCardAction*>(action))
            income = Orvo::Format(Text("Hestrels/TradeIncome"), draw->Value, " " + Text(Icons::MeaningKey(Icons::Name(EResourceType::CardDraw))));
    }
    m_IncomeText->SetText(income);
    m_CanPayWithHeat = board && board->PassiveValues && board->PassiveValues->CanPayWithHeat && !event.IsCardFree;
    if (const QV_GameDataSet* dataSet = m_Game->GetGameDataSet()) m_Costs = HestrelTradeCosts::For(*dataSet, board);
    for (std::size_t i = 0; i < m_Costs.size(); ++i) {
        engine::Button* choice = Button(m_ChoicesArea, "TradePaymentChoice_" + std::to_string(i), "", 150.f * static_cast<float>(i), 0.f, 140.f, 56.f);
        if (auto* label = choice->GetGameObject()->GetComponentInChildren<engine::Text>()) label->SetText(std::to_string(m_Costs[i].Quantity));
        Icon(choice->GetTransform(), "Icon", Icons::Name(m_Costs[i].ResourceType), 10.f, 12.f, 32.f);
        const int index = static_cast<int>(i);
        choice->OnClick().Subscribe([this, index] { OnChoiceButtonClicked(index); });
        m_Choices.push_back(choice);
    }
    // The first choice the player can pay; choice 0 when none can be paid (and then no trade can be confirmed).
    int first = 0;
    for (std::size_t i = 0; i < m_Costs.size(); ++i)
        if (CanPayWith(m_Costs[i])) {
            first = static_cast<int>(i);
            break;
        }
    if (event.IsCardFree) first = -1;
    m_Selected = first;
    UpdateChoices();
}

void TradePaymentPage::UpdateChoices()
{
    const bool free = m_Params && m_Params->ActionEvent && m_Params->ActionEvent->IsCardFree;
    for (std::size_t i = 0; i < m_Choices.size(); ++i) {
        const bool payable = !free && CanPayWith(m_Costs[i]);
        m_Choices[i]->SetInteractable(payable);
        auto* background = m_Choices[i]->GetGameObject()->GetComponent<engine::Image>();
        background->color = UIDataSets::Color(static_cast<int>(i) == m_Selected ? "Accent" : payable ? "Surface/PanelLight" : "Surface/Row");
    }
    // The trade is confirmed only with a payment the player holds (or a trade already paid).
    const bool affordable = free || (m_Selected >= 0 && m_Selected < static_cast<int>(m_Costs.size()) &&
                                     CanPayWith(m_Costs[static_cast<std::size_t>(m_Selected)]));
    m_TradeButton->SetInteractable(affordable);
}

void TradePaymentPage::OnChoiceButtonClicked(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Costs.size()) || !CanPayWith(m_Costs[static_cast<std::size_t>(index)])) return;
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    m_Selected = index;
    UpdateChoices();
}

void TradePaymentPage::OnTradeButtonClick()
{
    if (!m_Params || !m_Params->ActionEvent || !m_TradeButton->GetInteractable()) return;
    GameActionEvent& event = *m_Params->ActionEvent;
    if (!event.IsCardFree) {
        const QV_ResourceConfig& cost = m_Costs[static_cast<std::size_t>(m_Selected)];
        const QV_PlayerBoardData* board = m_Game && m_Game->GameData ? m_Game->GameData->GetPlayerBoardData(event.PlayerLocalID) : nullptr;
        int amount = cost.Quantity;
        if (!event.ResourcesToSpend) event.ResourcesToSpend.emplace();
        // Money first; heat pays what money leaves unpaid where the player may pay with heat.
        if (board && m_CanPayWithHeat && cost.ResourceType == EResourceType::MegaCredit) {
            const int money = board->ResourceBank->MegaCredits()->Quantity();
            const int heat = std::max(0, amount - money);
            if (heat > 0) event.ResourcesToSpend->emplace_back(static_cast<int>(EResourceType::Heat), false, heat);
            amount -= heat;
        }
        event.ResourcesToSpend->emplace_back(static_cast<int>(cost.ResourceType), cost.IsProduction, amount);
    }
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    auto done = m_Params->OnTradePaymentDone;
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::TradePaymentPage);
    if (done) done();
}

void TradePaymentPage::OnCancelButtonClick()
{
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::TradePaymentPage);
}

void TradePaymentPage::ResetPage()
{
    for (engine::Button* choice : m_Choices) engine::Object::Destroy(choice->GetGameObject());
    m_Choices.clear();
    m_Costs.clear();
    m_Selected = -1;
    m_CanPayWithHeat = false;
    m_Params = nullptr;
    PageBase::ResetPage();
}

}  // namespace UI
