/*
 * Runs the choice between a card's alternatives, from building the buttons to handing over the
 * answer. Initialize makes and places the buttons, then selects one; a selection goes through
 * OnChoiceClicked, which moves the highlight and prepares the cost panel again. The panel reports
 * back through OnDecreaseValue, and OnConfirm or OnCancel ends the choice through the same
 * callback. SelectedAction is the shared state: it is used as an index into both the buttons and
 * m_CardActions, so the two lists must keep the same order.
 */
#include "ui/common/cardview/CardActionChoiceController.h"

#include "actions/EffectsListPlayerAction.h"
#include "actions/PlayerAction.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/ResourceManager.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/CardChoiceFactory.h"

namespace UI::Cards {

namespace {
// Null while there is no GameManager, so callers test the result before using it.
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

// The resources the cost panel may take in place of the spent one, read in this order on confirm.
constexpr EResourceType kPaidResources[] = {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat};
}  // namespace

// Order matters here: the reset empties the button list and sets SelectedAction to -1, the new
// buttons are appended, and the selection comes last because it needs the buttons numbered and the
// actions stored.
void CardActionChoiceController::Initialize(const CardActionList& actions, int cardId, bool reset)
{
    if (auto* cancel = m_cancelButton.Get()) cancel->SetActive(false);
    if (auto* panel = m_decreaseCostController.Get()) panel->Enable(false);
    if (reset) ResetInstance();
    m_CardActions = actions;
    m_HasCardActions = true;
    if (m_CardChoiceFactory) {
        const std::vector<CardActionChoice*> made = m_CardChoiceFactory->CreateChoiceButtons(actions);
        m_CardActionChoices.insert(m_CardActionChoices.end(), made.begin(), made.end());
    }
    // Set after ResetInstance, which zeroes it, and before the first selection, which may pass it
    // on to the cost panel.
    m_CardID = cardId;
    ConfigureCardChoiceButtons();
    AddToContainer();
    HighlightFirstElement();
}

// Numbers and places the existing buttons again without touching the selection.
void CardActionChoiceController::ConfigureActionChoices()
{
    ConfigureCardChoiceButtons();
    AddToContainer();
}

// Numbers the buttons by their position in the list. That number comes back on a click and is what
// OnChoiceClicked compares with SelectedAction, so this must run again whenever the list changes.
void CardActionChoiceController::ConfigureCardChoiceButtons()
{
    for (std::size_t i = 0; i < m_CardActionChoices.size(); ++i)
        m_CardActionChoices[i]->ConfigureButton(static_cast<int>(i), [this](int index) { OnChoiceClicked(index); });
}

void CardActionChoiceController::AddToContainer()
{
    for (std::size_t i = 0; i < m_CardActionChoices.size(); ++i) {
        CardActionChoice* choice = m_CardActionChoices[i];
        if (m_CardChoiceContainer) choice->GetTransform()->SetParent(m_CardChoiceContainer, false);
        // Keeps the order on screen equal to the order of the list, also after buttons have been
        // appended.
        choice->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        choice->Rebuild();
    }
}

// Selects the first button that can be taken: with the first of three dimmed, index 1. When none
// can be taken it passes -1, which clears an earlier selection and its highlight.
void CardActionChoiceController::HighlightFirstElement()
{
    int first = -1;
    for (std::size_t i = 0; i < m_CardActionChoices.size() && first < 0; ++i)
        if (m_CardActionChoices[i]->IsInteractable()) first = static_cast<int>(i);
    OnChoiceClicked(first);
}

void CardActionChoiceController::OnChoiceClicked(int index)
{
    // A second click on the selected button stops here, so the cost panel is not prepared anew. A
    // caller that needs it prepared for an unchanged selection must do that itself.
    if (index == SelectedAction) return;
    SelectedAction = index;
    for (CardActionChoice* choice : m_CardActionChoices) choice->SetHighlight(choice->Index == SelectedAction);
    if (m_HasCardActions && m_decreaseCostController) ConfigureDecreaseCostPanel();
}

// Pairs player actions and buttons by position and stops at the end of the shorter list. A null
// action counts as not playable.
void CardActionChoiceController::ConfigureButtonsWithPlayerActions(const std::vector<PlayerAction*>& playerActions)
{
    engine::GameObject* cancel = m_cancelButton.Get();
    if (cancel) cancel->SetActive(false);
    for (std::size_t i = 0; i < playerActions.size() && i < m_CardActionChoices.size(); ++i) {
        PlayerAction* action = playerActions[i];
        const bool playable = action && action->CanPlayAction(true);
        m_CardActionChoices[i]->EnableButton(playable);
        auto* list = dynamic_cast<EffectsListPlayerAction*>(action);
        // One playable alternative that is not mandatory is enough to offer cancel; the button was
        // hidden above, so it stays hidden when there is none.
        if (playable && list && !list->IsMandatory && cancel) cancel->SetActive(true);
    }
    // A forced index replaces the playability worked out above: with 1 forced among three buttons,
    // only the middle one stays enabled. This must precede HighlightFirstElement, which then lands
    // on the forced button.
    if (const int forced = TutorialCardRules::ForcedChoice(); forced != -1)
        for (std::size_t i = 0; i < m_CardActionChoices.size(); ++i)
            m_CardActionChoices[i]->EnableButton(static_cast<int>(i) == forced);
    // The cost panel may have been lent after the first selection was made, so a selection that stays where it
    // was must still prepare it.
    const int before = SelectedAction;
    HighlightFirstElement();
    if (SelectedAction == before && m_HasCardActions && m_decreaseCostController) ConfigureDecreaseCostPanel();
}

// Decides whether the selected alternative can be paid partly with other resources, and opens or
// puts away the panel accordingly. The earlier result is cleared first, so after an early return
// OnDecreaseValue does nothing and OnConfirm sends no resources.
void CardActionChoiceController::ConfigureDecreaseCostPanel()
{
    m_PlayerBoardData = nullptr;
    m_ConvertibleResources.clear();
    m_IsDecreaseCostEnable = false;
    QV_Game* game = RunningGame();
    CardCostDecreaseController* panel = m_decreaseCostController.Get();
    if (!game || !game->GetGameData() || !panel) return;
    if (SelectedAction < 0 || SelectedAction >= static_cast<int>(m_CardActions.size())) return;
    const auto* spend =
        dynamic_cast<const SpendToGainAction*>(m_CardActions[static_cast<std::size_t>(SelectedAction)].get());
    // An alternative that spends nothing puts away the panel of the one selected before it: a payment on screen
    // that the answer would not carry misleads.
    if (!spend) {
        panel->ResetController();
        panel->Enable(false);
        return;
    }
    m_PlayerBoardData = game->GetGameData()->GetPlayerBoardData(game->GetCurrentPlayerLocalId());
    m_SpendToGainAction = spend;
    // Only the first spending action is looked at; with none, or one of another type, the panel is
    // put away at the end.
    const auto* modify = !spend->SpendingActions.empty()
                             ? dynamic_cast<const ModifyResourceQuantityAction*>(spend->SpendingActions.front().get())
                             : nullptr;
    if (modify && m_PlayerBoardData) {
        const ResourceActionParameters& p = modify->Parameters;
        const QV_PassiveValues* passives = m_PlayerBoardData->PassiveValues.get();
        // Heat is offered for a cost in MegaCredit stock, not production, and only to a player
        // whose passive values allow it.
        if (passives && passives->CanPayWithHeat && p.ResourceType == EResourceType::MegaCredit && !p.IsProduction)
            CardCostDecreaseController::AddConvertibleResources(m_ConvertibleResources, *m_PlayerBoardData,
                                                                EResourceType::Heat);
        if (p.AlternativePaymentResource != EResourceType::None) {
            const QV_PlayerProductionResourceData* held =
                (*m_PlayerBoardData->ResourceBank)[p.AlternativePaymentResource];
            // An alternative resource of which the player holds none is not offered, so it cannot
            // open the panel by itself.
            if (held && held->Quantity() >= 1)
                CardCostDecreaseController::AddConvertibleResources(m_ConvertibleResources, *m_PlayerBoardData,
                                                                    p.AlternativePaymentResource);
        }
        if (!m_ConvertibleResources.empty()) {
            // Set before Initialize, because OnDecreaseValue ignores a discount that arrives while
            // the flag is off.
            m_IsDecreaseCostEnable = true;
            panel->Enable(true);
            // The sign is turned round for the panel: a Value of -10 is passed as a cost of 10.
            panel->Initialize(-p.Value, p.ResourceType, m_ConvertibleResources, m_PlayerBoardData, m_CardID,
                              [this](int discount) { OnDecreaseValue(discount); });
        }
    }
    if (!m_IsDecreaseCostEnable) {
        panel->ResetController();
        panel->Enable(false);
    }
}

// Shows the discount on the selected button, then works out how many units of each convertible
// resource it can stand for. The button is updated even when there is no data set to work out the
// units.
void CardActionChoiceController::OnDecreaseValue(int currentDiscount)
{
    if (!m_IsDecreaseCostEnable) return;
    if (m_CardChoiceFactory) m_CardChoiceFactory->UpdateChoiceButton(SelectedAction, currentDiscount);
    QV_Game* game = RunningGame();
    const QV_GameDataSet* dataSet = game ? game->DataSet() : nullptr;
    if (!m_PlayerBoardData || !dataSet) return;
    // What the discount may be paid with at most, each resource at the player's rate (the panel's own stock kept).
    std::map<QV_ResourceData, int> allowed;
    for (const auto& [type, amount] : m_ConvertibleResources) {
        const int rate = m_PlayerBoardData->GetPlayerResourceToMegaCreditRate(type, *dataSet);
        // Whole units only: a discount of 7 at a rate of 3 allows 7 / 3 = 2 units. A rate of 0
        // allows none and must not reach the division.
        allowed[QV_ResourceData{type, false}] = rate == 0 ? 0 : currentDiscount / rate;
    }
    // The limits are applied to a copy, so a later, larger discount starts again from the full
    // m_ConvertibleResources.
    m_AllowedResources = m_ConvertibleResources;
    CardCostDecreaseController::UpdateConvertibleResources(m_AllowedResources, allowed);
}

// Resources with an amount of 0 are left out: 2 steel, no titanium and 3 heat give two entries,
// steel first. With the cost panel not in use the list is empty. If nothing was selected the index
// is -1, as on cancel.
void CardActionChoiceController::OnConfirm()
{
    std::vector<ResourceInformation> resources;
    if (CardCostDecreaseController* panel = m_decreaseCostController.Get(); m_IsDecreaseCostEnable && panel)
        for (EResourceType type : kPaidResources)
            if (const int amount = panel->GetResourceAmount(type); amount > 0)
                resources.emplace_back(static_cast<int>(type), false, amount);
    if (m_ConfirmChoiceCallback) m_ConfirmChoiceCallback(SelectedAction, resources);
}

void CardActionChoiceController::OnCancel()
{
    if (m_ConfirmChoiceCallback) m_ConfirmChoiceCallback(-1, {});
}

void CardActionChoiceController::ResetInstance()
{
    // The action views go back to their pools; the buttons themselves are destroyed with their pool's knowledge.
    auto* pools = Orvo::ResourceManager::Instance();
    for (auto it = m_CardActionChoices.rbegin(); it != m_CardActionChoices.rend(); ++it) {
        CardActionChoice* choice = *it;
        if (engine::Transform* container = choice->CardChoiceContainer(); container && pools)
            for (int i = static_cast<int>(container->GetChildCount()) - 1; i >= 0; --i) {
                // Counting down keeps the remaining indices valid if a release takes the view out
                // of the container. The views must leave before the button is destroyed, or they
                // would go with it.
                engine::GameObject* view = container->GetChild(static_cast<std::size_t>(i))->GetGameObject();
                if (view->GetComponent<BaseCardActionUI>()) pools->ReleaseInstance(view, Orvo::ReleaseOption::KEEP);
            }
        if (pools) pools->ReleaseInstance(choice->GetGameObject(), Orvo::ReleaseOption::DESTROY);
        else engine::Object::Destroy(choice->GetGameObject());
    }
    m_CardActionChoices.clear();
    m_CardID = 0;
    // Back to no selection, so that the next Initialize can select index 0 without OnChoiceClicked
    // taking it for a repeated click.
    SelectedAction = -1;
    m_IsDecreaseCostEnable = false;
    m_SpendToGainAction = nullptr;
    if (auto* panel = m_decreaseCostController.Get()) panel->ResetController();
}

// Only forgets the pointers; returning views to their pools is left to ResetInstance.
void CardActionChoiceController::OnDestroy() { m_CardActionChoices.clear(); }

}  // namespace UI::Cards
