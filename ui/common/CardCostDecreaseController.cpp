/*
 * Runs a payment in which resource panels stand in for part of a cost. Initialize takes the cost,
 * the resource being paid and a limit per type, then SetUpPanels works out rates and limits and
 * CoverExceedingCost pre-fills what the stock lacks. From then on a panel change comes back
 * through OnAmountChanged, which reports the new discount and refreshes the buttons. The discount
 * is not stored: it is summed from the enabled panels whenever it is asked for. The static helpers
 * at the end build and trim the map of limits that Initialize expects.
 */
#include "ui/common/CardCostDecreaseController.h"

#include <algorithm>
#include <set>

#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_ResourceConfig.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// Rounds up, so 7 at a rate of 3 needs 3 units. A rate of zero or less gives 0 instead of dividing
// by it.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

const QV_GameDataSet* DataSetOf(const QV_PlayerBoardData& board) { return board.m_GameDataSet; }

// The player's bonus for the type is added to the base rate: a base of 2 and a bonus of 1 make
// each unit worth 3. Without a data set the base is 1.
int MegaCreditRate(const QV_PlayerBoardData& board, EResourceType type)
{
    const QV_GameDataSet* dataSet = DataSetOf(board);
    int rate = dataSet ? dataSet->ConversionDataSet.GetMegaCreditConversionByResourceType(type) : 1;
    if (board.PassiveValues) rate += board.PassiveValues->GetResourceBonusValue(type);
    return rate;
}
}  // namespace

// Panels sit side by side in steps of 160, so two types give a root 320 wide with panels at 0 and
// 160. The order of types is kept, and CoverExceedingCost later fills panels in that order.
CardCostDecreaseController* CardCostDecreaseController::Build(engine::Transform* parent,
                                                              const std::vector<EResourceType>& types, float x, float y)
{
    engine::RectTransform* root =
        HudWidgets::Rect(parent, "CardCostDecreaseController", x, y, 160.f * static_cast<float>(types.size()), 36.f);
    auto* controller = root->GetGameObject()->AddComponent<CardCostDecreaseController>();
    float px = 0.f;
    for (EResourceType type : types) {
        controller->m_ResourceConversionPanels.push_back(ResourceConversionPanel::Build(root, type, px, 0.f));
        px += 160.f;
    }
    return controller;
}

// Disabled panels are left out even if they still hold an amount. Two units at rate 3 and four at
// rate 1 give 10.
int CardCostDecreaseController::CurrentDiscount() const
{
    int discount = 0;
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels)
        if (panel->IsEnabled()) discount += panel->ConversionRate * panel->CurrentAmount;
    return discount;
}

// Overpaying never makes the cost negative: a cost of 10 with a discount of 12 gives 0. The clamp
// needs BaseCost to be zero or more, which Initialize and UpdateCost ensure by taking the absolute
// value.
int CardCostDecreaseController::CurrentCost() const { return std::clamp(BaseCost - CurrentDiscount(), 0, BaseCost); }

// A missing bank or a type without an entry counts as a stock of 0.
int CardCostDecreaseController::StockOf(const QV_PlayerBoardData& board, EResourceType type)
{
    QV_PlayerProductionResourceData* data = board.ResourceBank ? (*board.ResourceBank)[type] : nullptr;
    return data ? data->Quantity() : 0;
}

void CardCostDecreaseController::Initialize(int cost, EResourceType convertedResource,
                                            const std::map<EResourceType, int>& convertibleResources,
                                            QV_PlayerBoardData* board, int cardPlayed,
                                            std::function<void(int)> callback)
{
    // The callback of an earlier payment is dropped first: a panel that reports while it is set up must not
    // reach the view that paid before.
    m_Callback = nullptr;
    m_CardPlayed = cardPlayed;
    m_PlayerBoardData = board;
    m_ConvertibleResources = convertibleResources;
    m_ConvertedResources = convertedResource;
    // Costs may come in with either sign; -12 and 12 are the same cost here.
    BaseCost = std::abs(cost);
    m_Converted.clear();
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels) {
        auto it = m_ConvertibleResources.find(panel->ResourceType());
        // A type that the map does not list cannot be used for this payment, so its panel is
        // switched off and gets no entry in m_Converted.
        if (it == m_ConvertibleResources.end()) {
            panel->Enable(false);
            continue;
        }
        panel->ResetValues();
        panel->SetMaxResourceAmount(it->second);
        m_Converted.push_back({panel, 0, 0, 0});
    }
    if (board) SetUpPanels(convertedResource);
    // The callback is stored only after SetUpPanels, so changes reported during set-up go nowhere.
    // The view then gets one starting discount before the pre-fill.
    m_Callback = std::move(callback);
    if (m_Callback) m_Callback(CurrentDiscount());
    // Only what the stock cannot pay is pre-filled: a cost of 20 with 14 in stock leaves 6 to
    // cover. When the stock is enough the amount is zero or negative and no panel is touched.
    if (board) CoverExceedingCost(BaseCost - StockOf(*board, convertedResource));
}

// Works in two passes: it first computes the limits and rate of each offered panel, then enables
// and initializes them. It dereferences m_PlayerBoardData, so the caller must have checked the
// board.
void CardCostDecreaseController::SetUpPanels(EResourceType convertedResource)
{
    const QV_PlayerBoardData& board = *m_PlayerBoardData;
    const QV_GameDataSet* dataSet = DataSetOf(board);
    const QV_CardData* card = dataSet && m_CardPlayed != 0 ? dataSet->GetCardById(m_CardPlayed) : nullptr;
    for (ConvertedResourceData& data : m_Converted) {
        ResourceConversionPanel* panel = data.resourceConversionPanel;
        const EResourceType type = panel->ResourceType();
        // The rate stays 1 unless megacredits are being paid, or heat is paid with floaters by a
        // player whose passive values allow it. The bonus below is added in each of these cases.
        int rate = 1;
        if (convertedResource == EResourceType::MegaCredit && dataSet)
            rate = dataSet->ConversionDataSet.GetMegaCreditConversionByResourceType(type);
        else if (convertedResource == EResourceType::Heat && board.PassiveValues &&
                 board.PassiveValues->CanTransformFloatersInHeat && type == EResourceType::Floater && dataSet)
            rate = dataSet->ConversionDataSet.FloaterToHeat;
        if (board.PassiveValues) rate += board.PassiveValues->GetResourceBonusValue(type);
        const bool production = ResourcesHelperMethods::IsProductionResource(type);
        const int onCards = board.CountResourceOnAllCard(type);
        // Production resources are limited by the player's stock; the others lie on cards and are
        // also held to the limit the panel was given.
        int available = production ? StockOf(board, type) : std::min(panel->MaxResourceAmount, onCards);
        // What the card itself takes from its player's stock on play is kept out of the payment (not what it takes
        // from the opponents, nor a production it lowers).
        if (card && !card->IsCorporationCard()) {
            for (const auto& action : card->Actions) {
                auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(action.get());
                if (!modify || action->IsBluePlayerAction || modify->Parameters.ResourceType != type ||
                    modify->Parameters.Value >= 0 ||
                    modify->Parameters.CardResourceTarget == ECardResourceTarget::AnyOpponentCard ||
                    modify->Parameters.IsProduction || action->Target == ECardTarget::Opponents)
                    continue;
                // Value is negative at this point, so adding it lowers the limit: 8 in stock and a
                // Value of -3 leave 5 to pay with.
                if (production || available == onCards) available += modify->Parameters.Value;
            }
        }
        const int stock = StockOf(board, convertedResource);
        const int remaining = std::max(0, CurrentCost() - stock);
        // With no discount yet, a cost of 20, a stock of 13 and a rate of 3 leave 7 to cover,
        // which takes 3 units.
        int least = CeilDiv(remaining, rate);
        // The least amount is counted against the stock of the resource being paid (heat for a heat cost).
        if (least * rate + stock < BaseCost) ++least;
        data.minResourceMustBeConverted = least;
        data.maxResource = available;
        data.conversionRate = rate;
    }
    // Both lambdas capture this, so they must not be called once the controller is gone. Through
    // currentCost a panel sees the cost left after all panels, not just its own share.
    auto changed = [this](ResourceConversionPanel& panel) { OnAmountChanged(panel); };
    auto currentCost = [this] { return CurrentCost(); };
    // A lone panel has no other to share the cost with, so it gets the computed least amount as
    // its minimum. If its limit cannot reach that, say 2 against a least of 3, the minimum drops
    // to 0. It is enabled even when nothing is available.
    if (m_Converted.size() == 1) {
        ConvertedResourceData& data = m_Converted.front();
        data.resourceConversionPanel->Enable(true);
        data.resourceConversionPanel->Initialize(
            data.maxResource < data.minResourceMustBeConverted ? 0 : data.minResourceMustBeConverted, data.maxResource,
            data.conversionRate, changed, currentCost);
        return;
    }
    // With several panels each minimum is 0, because one panel can make up for another. Types with
    // nothing available are not enabled here.
    for (ConvertedResourceData& data : m_Converted) {
        if (data.maxResource < 1) continue;
        data.resourceConversionPanel->Enable(true);
        data.resourceConversionPanel->Initialize(0, data.maxResource, data.conversionRate, changed, currentCost);
    }
}

// Fills the panels in build order until the amount is covered. For 10 to cover, a first panel at
// rate 3 with a maximum of 2 takes 6 and leaves 4 to the next. The last unit may overshoot and
// make the amount negative, which also ends the loop.
void CardCostDecreaseController::CoverExceedingCost(int amount)
{
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels) {
        if (amount <= 0) break;
        if (!panel->IsEnabled() || !m_PlayerBoardData) continue;
        int n = 0;
        const int covered =
            DefineMinValue(amount, panel->ResourceType(), *m_PlayerBoardData, panel->MaxResourceAmount, n);
        panel->SetResourceAmount(n);
        amount -= covered;
    }
}

// Gives the units needed through minValueNeeded and returns what they are worth, which may be more
// or less than the cost. For 7 at rate 2, a maximum of 10 gives 4 units worth 8, while a maximum
// of 3 gives 3 units worth 6.
int CardCostDecreaseController::DefineMinValue(int remainingCost, EResourceType type, const QV_PlayerBoardData& board,
                                               int maxValue, int& minValueNeeded)
{
    if (remainingCost < 1) {
        minValueNeeded = 0;
        return 0;
    }
    const int rate = MegaCreditRate(board, type);
    minValueNeeded = std::min(maxValue, CeilDiv(remainingCost, rate));
    return rate * minValueNeeded;
}

// The changed panel is not looked at, since the discount is summed over all of them. Every enabled
// panel then rechecks its buttons, because one change moves the cost they share.
void CardCostDecreaseController::OnAmountChanged(ResourceConversionPanel&)
{
    if (m_Callback) m_Callback(CurrentDiscount());
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels)
        if (panel->IsEnabled()) panel->CheckButtons();
}

// Clears the panels only; the cost, the callback and the limits of the last Initialize stay.
void CardCostDecreaseController::ResetController()
{
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels) panel->ResetValues();
}

// Sets new panel maximums for a changed cost, within the limits of the last Initialize. With one
// panel holding 2 units at rate 3 and a new cost of 12, k is 6 and a becomes 12, so the panel
// needs at most 4 units; an allowance of 3 lowers that to 3.
void CardCostDecreaseController::UpdateCost(int cost)
{
    BaseCost = std::abs(cost);
    // Must come after BaseCost is set, as CurrentCost reads it.
    const int k = CurrentCost();
    int a = 0;
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels)
        if (panel->IsEnabled()) a = std::clamp(a + k + panel->CurrentAmount * panel->ConversionRate, 0, BaseCost);
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels) {
        if (!panel->IsEnabled()) continue;
        auto it = m_ConvertibleResources.find(panel->ResourceType());
        const int allowed = it == m_ConvertibleResources.end() ? 0 : it->second;
        panel->SetMaxResourceAmount(std::min(allowed, CeilDiv(a, panel->ConversionRate)));
    }
}

// Each requested type gets an entry, with 0 when no enabled panel handles it. A repeated type is
// logged and counted once.
std::map<EResourceType, int> CardCostDecreaseController::GetResourceAmounts(
    const std::vector<EResourceType>& types) const
{
    std::map<EResourceType, int> amounts;
    for (EResourceType type : types) {
        if (amounts.count(type)) {
            Orvo::Log::Error(
                Orvo::Format("Resource {0} is 2 or more times in parameters. Won't count it multiple times.",
                             Orvo::EnumInfo<EResourceType>::GetName(type)));
            continue;
        }
        amounts[type] = GetResourceAmount(type);
    }
    return amounts;
}

int CardCostDecreaseController::GetResourceAmount(EResourceType type) const
{
    ResourceConversionPanel* panel = GetResourceConversionPanel(type);
    return panel ? panel->CurrentAmount : 0;
}

// A disabled panel counts as absent, so callers must expect null even for a type that was built.
ResourceConversionPanel* CardCostDecreaseController::GetResourceConversionPanel(EResourceType type) const
{
    for (ResourceConversionPanel* panel : m_ResourceConversionPanels)
        if (panel->IsEnabled() && panel->ResourceType() == type) return panel;
    return nullptr;
}

void CardCostDecreaseController::Enable(bool enabled)
{
    SetEnabled(enabled);
    GetGameObject()->SetActive(enabled);
}

// Adds the whole stock of a production resource. An entry already in the map is kept and an empty
// stock adds none, so a type that is present has at least 1.
void CardCostDecreaseController::AddConvertibleResources(std::map<EResourceType, int>& map,
                                                         const QV_PlayerBoardData& board, EResourceType type)
{
    if (!ResourcesHelperMethods::IsProductionResource(type) || map.count(type)) return;
    const int stock = StockOf(board, type);
    if (stock >= 1) map[type] = stock;
}

// A cardId of 0 counts the type over all the player's cards; any other id counts that card alone.
// A card with no resources recorded adds nothing.
void CardCostDecreaseController::AddConvertibleResourcesFromCard(std::map<EResourceType, int>& map,
                                                                 const QV_PlayerBoardData& board, EResourceType type,
                                                                 int cardId)
{
    if (map.count(type)) return;
    int amount = 0;
    if (cardId != 0) {
        auto card = board.m_ResourcesOnCards.find(cardId);
        if (card == board.m_ResourcesOnCards.end()) return;
        auto it = card->second.find(type);
        amount = it == card->second.end() ? 0 : it->second;
    } else {
        amount = board.GetTotalNumberOfCardResources(type);
    }
    if (amount >= 1) map[type] = amount;
}

// Only lowers or removes entries, never adds them: 5 with an allowance of 3 becomes 3, and an
// allowance of 0 removes the type. Types that allowed does not mention keep their amount.
void CardCostDecreaseController::UpdateConvertibleResources(std::map<EResourceType, int>& map,
                                                            const std::map<QV_ResourceData, int>& allowed)
{
    for (const auto& [resource, allowance] : allowed) {
        // A production allowance is about another quantity under the same resource type, so it
        // must not cap the units.
        if (resource.IsProduction) continue;
        auto it = map.find(resource.ResourceType);
        if (it == map.end()) continue;
        if (allowance < 1) map.erase(it);
        else it->second = std::min(it->second, allowance);
    }
}

}  // namespace UI
