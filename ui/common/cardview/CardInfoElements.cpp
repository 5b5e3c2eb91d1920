/*
 * Runs the hover behaviour of a card row. Pointer enter opens the tooltip, the highlight and the
 * resource panels; exit, the base reset and Initialize close them through DisableOverEffect. A row
 * stores only ids, and the card's rules are looked up through RuleData when needed.
 * CardVictoryPointsElement adds a description and a victory point controller to the same base.
 */
#include "ui/common/cardview/CardInfoElements.h"

#include "flow/GameManager.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/VictoryPointController.h"

namespace UI::Cards {

namespace {

// The game manager's data set wins and the card pool's is the fallback. Null means neither is
// there, which callers treat as an unknown card.
const QV_GameDataSet* RuleData()
{
    if (auto* games = GameManager::Instance(); games && games->DataSet) return games->DataSet.get();
    if (auto* pool = CardPool::Instance(); pool && pool->DataSet) return pool->DataSet.get();
    return nullptr;
}

}  // namespace

void BaseCardInfoElement::Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel)
{
    m_CardId = cardId;
    m_PlayerId = playerId;
    m_TooltipPanel = tooltipPanel;
    DisableOverEffect();
}

void BaseCardInfoElement::OnPointerEnter(engine::PointerEventData&)
{
    HandleResourcePanel();
    // In this mode the resource panels are still refreshed, but the tooltip is closed and the
    // highlight is left as it was; DisableOverEffect leaves the highlight alone in the same way.
    if (m_IsDecreasingCost) {
        if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
        return;
    }
    if (m_TooltipPanel) {
        m_TooltipPanel->Initialize(m_CardId, m_PlayerId, GetCardInfoTooltipMode());
        m_TooltipPanel->ShowPanel(true);
    }
    CardViewKit::Show(m_SelectionHighlight, true);
    OnSelectionChanged(true);
}

void BaseCardInfoElement::OnPointerExit(engine::PointerEventData&) { DisableOverEffect(); }

void BaseCardInfoElement::ResetInstance() { DisableOverEffect(); }

bool BaseCardInfoElement::IsInspectingBoard()
{
    const IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
    return hud && hud->HasHud() && hud->IsInspectingBoard();
}

void BaseCardInfoElement::DisableOverEffect()
{
    PlayerTabsResourcePanels::Hide();
    if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
    if (m_IsDecreasingCost) return;
    CardViewKit::Show(m_SelectionHighlight, false);
    OnSelectionChanged(false);
}

void BaseCardInfoElement::HandleResourcePanel()
{
    // Hidden first, so a row without such an action does not leave the previous row's panels open.
    PlayerTabsResourcePanels::Hide();
    const QV_GameDataSet* data = RuleData();
    const QV_CardData* card = data ? data->GetCardById(m_CardId) : nullptr;
    if (!card) return;
    std::vector<QV_StolenResourceStructure> stolen;
    for (const auto& action : card->Actions) {
        auto* spend = dynamic_cast<const SpendToGainAction*>(action.get());
        if (!spend) continue;
        for (const auto& spending : spend->SpendingActions) {
            auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(spending.get());
            // Only losses aimed at other cards count: a value of -2 on AnyCard adds one entry,
            // while +2 adds none.
            if (!modify || modify->Parameters.Value >= 0) continue;
            if (modify->Parameters.CardResourceTarget == ECardResourceTarget::AnyOpponentCard ||
                modify->Parameters.CardResourceTarget == ECardResourceTarget::AnyCard)
                stolen.emplace_back(modify->Parameters.ResourceType, false, ETagType::None, 0);
        }
    }
    if (!stolen.empty()) PlayerTabsResourcePanels::Show(stolen);
}

void CardVictoryPointsElement::Initialize(int cardId, int playerId, const IncreaseVictoryPointEffect* rule,
                                          CardInfoTooltipPanel* tooltipPanel)
{
    BaseCardInfoElement::Initialize(cardId, playerId, tooltipPanel);
    const QV_GameDataSet* data = RuleData();
    const QV_CardData* card = nullptr;
    // Negative ids are looked up among the corporations; without a corporation set they fall
    // through to the general lookup.
    if (data && cardId < 0 && data->CorporationDataSet) card = data->CorporationDataSet->GetCardById(cardId);
    else if (data) card = data->GetCardById(cardId);
    if (m_CardVPDescription) m_CardVPDescription->SetText(card ? card->GetLocalizedVictoryPointDescription() : "");
    if (m_VictoryPointController && rule) m_VictoryPointController->ConfigureBaseVPEffect(*rule);
}

void CardVictoryPointsElement::ResetInstance()
{
    m_TooltipPanel = nullptr;
    if (m_VictoryPointController) m_VictoryPointController->ResetController();
}

}  // namespace UI::Cards
