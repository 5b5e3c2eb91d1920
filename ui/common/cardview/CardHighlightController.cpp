/*
 * Works out which HUD elements a card concerns and switches their highlights on or off. Each of
 * the two collectors fills the shared maps and counters in its constructor, one with what playing
 * the card would change, the other with what stands in its way. DispatchHighlights later reads
 * those totals and calls one method per category that holds something, and virtual overrides let
 * the second collector show lacks instead of changes. The totals are not refreshed, so a new
 * collector is needed once the game or the card has changed.
 */
#include "ui/common/cardview/CardHighlightController.h"

#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "actions/VictoryPointBank.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Log.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_GameData.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/kit/ITrayHighlighter.h"

namespace UI::Cards {
namespace {
// Null when there is no game manager or it has no game; both collectors then leave out or zero
// whatever depends on the board.
QV_Game* RunningGame()
{
    auto* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}
}  // namespace

// Amounts for the same parameter add up. The entry exists even if its sum is 0, and
// DispatchHighlights tests only whether the map is empty.
void BaseCardHighlightController::AddGlobalParamToDictionary(EGlobalParameter parameter, int amount)
{
    m_GlobalParameters[parameter] += amount;
}

// Production is tested first, so a production amount goes to the production map whatever the card
// id. Steel 2 and then steel 3, both with card id -1 and no production, leave one stock entry of
// 5.
void BaseCardHighlightController::AddResourceToDictionary(EResourceType type, bool production, int amount, int cardId)
{
    if (production) m_ProductionResources[type] += amount;
    else if (cardId != -1) m_NumCardResources += amount;
    else m_Resources[type] += amount;
}

// Because the totals stay fixed after construction, a call with false reaches the same categories
// as the earlier call with true.
void BaseCardHighlightController::DispatchHighlights(bool highlight)
{
    if (!m_Resources.empty()) HighlightResources(highlight);
    if (!m_ProductionResources.empty()) HighlightProductionResources(highlight);
    if (!m_GlobalParameters.empty()) HighlightGlobalParameters(highlight);
    if (m_NumBlueActions > 0) HighlightBlueCardActions(highlight);
    if (m_NumPassiveEffects > 0) HighlightPassiveEffects(highlight);
    if (m_NumCardResources > 0) HighlightCardResources(highlight);
    if (m_NumTags > 0) HighlightTags(highlight);
    // Points may be negative and still deserve a highlight, hence the test for not 0 where the
    // other counters must be above 0.
    if (m_NumVP != 0) HighlightVictoryPoints(highlight);
    if (m_NumVovavedavuroRating > 0) HighlightVovavedavuroRating(highlight);
}

void BaseCardHighlightController::ToTray(bool highlight, bool production, const std::map<EResourceType, int>& amounts,
                                         bool missing)
{
    auto* tray = PresenterBridge::View<ITrayHighlighter>();
    if (!tray) return;
    // The last argument marks a gain. An amount of 2 is a gain and -2 is not, while with missing
    // set no entry counts as one, whatever its sign.
    for (const auto& [type, amount] : amounts)
        tray->HighlightResources(highlight, type, production, !missing && amount > 0);
}

// The HUD view receives the whole map in one call; the tray, used only when no such view is
// registered, is told entry by entry.
void BaseCardHighlightController::HighlightResources(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        view->HighlightResources(highlight, false, m_Resources);
    else ToTray(highlight, false, m_Resources, false);
}

void BaseCardHighlightController::HighlightProductionResources(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        view->HighlightResources(highlight, true, m_ProductionResources);
    else ToTray(highlight, true, m_ProductionResources, false);
}

// The tray has no part in this category, so without the HUD view nothing is shown.
void BaseCardHighlightController::HighlightGlobalParameters(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        for (const auto& [parameter, steps] : m_GlobalParameters)
            view->ShowAffectedGlobalParams(parameter, highlight, steps);
}

// Playing a card never asks for tags; only a missing requirement does.
void BaseCardHighlightController::HighlightTags(bool) {}

void BaseCardHighlightController::HighlightBlueCardActions(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightCardActions(highlight);
}

void BaseCardHighlightController::HighlightPassiveEffects(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightCardEffects(highlight);
}

void BaseCardHighlightController::HighlightCardResources(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightCardResources(highlight);
}

void BaseCardHighlightController::HighlightVictoryPoints(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightVictoryPoints(highlight, m_NumVP);
    else if (auto* tray = PresenterBridge::View<ITrayHighlighter>()) tray->HighlightVictoryPoints(highlight);
}

void BaseCardHighlightController::HighlightVovavedavuroRating(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightVovavedavuroRating(highlight);
}

// Reads the card's actions, passive effects and victory-point rule once. The type tests form a
// chain, so an action counts under the first type it matches, and one that matches none adds
// nothing.
CardHighlightController::CardHighlightController(int playerId, const QV_ProjectCardData& card) : m_PlayerID(playerId)
{
    QV_Game* game = RunningGame();
    for (const auto& action : card.Actions) {
        if (!action) continue;
        // Repeatable actions do not take effect when the card is played, so they are only counted
        // and their gains stay out of the maps.
        if (action->IsBluePlayerAction) {
            ++m_NumBlueActions;
            continue;
        }
        if (auto* global = dynamic_cast<const IncreaseGlobalParameterAction*>(action.get())) {
            AddGlobalParamToDictionary(global->GlobalResourceType, global->Value);
        } else if (auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(action.get())) {
            AddResourceToDictionary(modify->Parameters.ResourceType, modify->Parameters.IsProduction,
                                    modify->Parameters.Value, -1);
        } else if (auto* tile = dynamic_cast<const AddTileAction*>(action.get())) {
            // This tile marks both titanium and steel production with 1 each, so both rows light
            // up. Other tiles add nothing here.
            if (tile->TileType == EGridTileType::MiningArea) {
                AddResourceToDictionary(EResourceType::Titanium, true, 1, -1);
                AddResourceToDictionary(EResourceType::Steel, true, 1, -1);
            }
        } else if (auto* rating = dynamic_cast<const IncreaseVovavedavuroRatingAction*>(action.get())) {
            m_NumVovavedavuroRating += rating->Value;
        } else if (auto* tiles = dynamic_cast<const GainForTilesInPlayAction*>(action.get())) {
            // The amount depends on the board at this moment. With no game, or no matching tiles,
            // it is 0, yet the resource still gets its entry and its row is highlighted.
            const int count =
                game ? PlayerActionQuantityCalculator::CalculateQuantityByTilesOnBoard(
                           game->ActionContext(), tiles->Target, tiles->GridTileType, m_PlayerID, tiles->IsKethraOnly)
                     : 0;
            AddResourceToDictionary(tiles->ResourceTypeToGain, tiles->IsProductionResource, count, -1);
        }
    }
    m_NumPassiveEffects += static_cast<int>(card.PassiveEffects.size());
    if (const auto& rule = card.VictoryPointEffect) {
        // Points that depend on resources lying on the card are not calculated; a fixed 1 makes
        // the category light up. Other rules are evaluated against the running game and may come
        // to 0, which leaves it dark.
        if (rule->VPEffect == ECardVPEffect::ByCardResource ||
            rule->VPEffect == ECardVPEffect::MustHaveAtLeastXResourcesOnCard) {
            m_NumVP += 1;
        } else if (game && game->GetGameData() && game->DataSet()) {
            m_NumVP += VictoryPointCalculator::CalculateVictoryPoints(*game->GetGameData(), m_PlayerID, card.CardId,
                                                                      *rule, *game->DataSet());
        }
    }
}

// Gathers from three sources in turn: the play action's failed parts, the unmet requirements and
// the price. They share the same maps, so a resource named by more than one source is added up.
// Without a play action the first source is skipped, and without a game the second.
MissingRequirementHighlightController::MissingRequirementHighlightController(int playerId,
                                                                             const QV_ProjectCardData& card,
                                                                             bool canAffordCard,
                                                                             PlayerAction* playAction)
    : m_PlayerID(playerId)
{
    if (playAction) CollectFailedParts(*playAction);
    QV_Game* game = RunningGame();
    for (const auto& requirement : card.Requirements) {
        if (!requirement || !game || requirement->IsValid(game->ActionContext(), m_PlayerID)) continue;
        if (requirement->RequirementType == ECardRequirement::Tags) {
            m_NumTags += requirement->Value;
        } else if (auto* global = dynamic_cast<const GlobalParameterRequirement*>(requirement.get())) {
            // The 1 only creates the entry: the highlight for missing parameters passes on the
            // parameter and not the number.
            AddGlobalParamToDictionary(global->GlobalParameter, 1);
        } else if (auto* tiles = dynamic_cast<const AmountTilePlacedRequirement*>(requirement.get())) {
            // Only ocean tiles have a parameter to point at. Other tile requirements mark nothing
            // on the HUD but still set the flag below.
            if (tiles->TileType == EGridTileType::Ocean) AddGlobalParamToDictionary(EGlobalParameter::OceanLevel, 1);
        } else if (auto* resource = dynamic_cast<const ResourceRequirement*>(requirement.get())) {
            AddResourceToDictionary(resource->ResourceType, resource->IsProd, resource->Value, resource->CardID);
        }
        // Set for each unmet requirement, including kinds that none of the branches above handles.
        m_CardTopTabComponent = true;
    }
    // The -1 is a marker and not the sum that is short; the card id of -1 sends it to the stock
    // map.
    if (!canAffordCard) AddResourceToDictionary(EResourceType::MegaCredit, false, -1, -1);
}

// Walks the whole tree of actions depth first. A child is recorded when it cannot be played and
// its parent is mandatory; a failed child that changes no resource is only logged.
void MissingRequirementHighlightController::CollectFailedParts(PlayerAction& parent)
{
    for (PlayerAction* child : parent.ChildActions()) {
        if (!child) continue;
        if (!child->CanPlayAction(false) && parent.IsMandatory) {
            if (auto* modify = dynamic_cast<BaseModifyResourceQuantityPlayerAction*>(child)) {
                AddResourceToDictionary(modify->ResourceType(), modify->IsProduction(), modify->Quantity(), -1);
            } else {
                Orvo::Log::Info(
                    "[CardHighlightController-HandleFailedAction] Action not handled: " + child->PlayerActionName(),
                    Orvo::LogTags::UI);
            }
        }
        // The descent goes on whether or not the child failed, so a failing part deeper down is
        // found even under an action that was merely logged.
        CollectFailedParts(*child);
    }
}

// Differs from the base method in the view call and in telling the tray that the entries are
// missing, so that a positive required amount is not shown as a gain.
void MissingRequirementHighlightController::HighlightResources(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        view->HighlightMissingRequiredResources(highlight, false, m_Resources);
    else ToTray(highlight, false, m_Resources, true);
}

void MissingRequirementHighlightController::HighlightProductionResources(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        view->HighlightMissingRequiredResources(highlight, true, m_ProductionResources);
    else ToTray(highlight, true, m_ProductionResources, true);
}

// Like the base method this has no tray fallback.
void MissingRequirementHighlightController::HighlightGlobalParameters(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>())
        for (const auto& [parameter, steps] : m_GlobalParameters) view->ShowMissingGlobalParams(parameter, highlight);
}

// Replaces the empty base method, so the tags counted from unmet requirements do reach the HUD
// view.
void MissingRequirementHighlightController::HighlightTags(bool highlight)
{
    if (auto* view = PresenterBridge::View<ICardHighlightView>()) view->HighlightMissingTags(highlight);
}

}  // namespace UI::Cards
