/*
 * Takes stock or production from one victim and, when the theft is of the kept sort, gives the
 * thief what was really lost. The candidates are rebuilt from the target, the seats and the tag
 * requirement whenever playability, the player's choice or the AI's choice is worked out. Either
 * choice writes the victim and the amount into the action event. The handler then works from that
 * event, letting the base class remove the resource and comparing the victim's amounts before and
 * after. The amount is kept negative throughout, as a loss.
 */
#include "actions/StealResourcePlayerAction.h"

#include <algorithm>
#include <cstdlib>

#include "actions/ActionContext.h"
#include "actions/ActionViews.h"
#include "actions/IResourceChoicePages.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

void StealResourcePlayerAction::Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters,
                                     bool keepResource, bool possibleVictimsAreForced)
{
    PlayerAction::Init(args);
    m_Parameters = parameters;
    // A theft of stock does not decide its parent's playability; a theft of production does.
    if (!parameters.IsProduction) IsMandatory = false;
    m_ActionTarget = parameters.Target;
    m_Quantity = parameters.Value;
    // The rest of the class expects a loss, so a definition of 3 is logged and turned into -3;
    // magnitudes are read with std::abs.
    if (m_Quantity > 0) {
        Log::Error(Format("Quantity of stealed resource should be negative. (since we are stealing resources) for card "
                          "id {0} set it to negative",
                          CardID()),
                   s_LogTag());
        m_Quantity = -m_Quantity;
    }
    IsKeepResource = keepResource;
    PossibleVictimsAreForced = possibleVictimsAreForced;
    TagRequirement = parameters.CardWithSpecificTag;
    // Comes last because it reads the target, the tag requirement and the forced flag set above.
    ResetPossibleVictims();
}

void StealResourcePlayerAction::Reset()
{
    m_Quantity = 0;
    PossibleVictimsAreForced = false;
    IsKeepResource = false;
    // Dropping the list matters for forced victims: ResetPossibleVictims does not clear it for
    // them, so an old list would otherwise carry over.
    PossibleVictims.reset();
    TagRequirement = ETagType::None;
    m_ActionTarget = ECardTarget::Self;
    BaseModifyResourceQuantityPlayerAction::Reset();
}

void StealResourcePlayerAction::ResetPossibleVictims()
{
    // Created before the forced test, so callers can dereference the list after this call in
    // either case.
    if (!PossibleVictims) PossibleVictims = std::make_unique<std::vector<int>>();
    if (PossibleVictimsAreForced) return;
    std::vector<int>& victims = *PossibleVictims;
    victims.clear();
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    // Without a live state the owner is the only known seat, so a theft from opponents finds no
    // one.
    const std::vector<int> seats = live ? live->GetPlayersLocalIDs() : std::vector<int>{OwnerPlayerID()};
    switch (m_ActionTarget) {
    case ECardTarget::Everyone: victims = seats; break;
    case ECardTarget::Opponents:
        for (int id : seats)
            if (id != OwnerPlayerID()) victims.push_back(id);
        break;
    case ECardTarget::Self: victims.push_back(OwnerPlayerID()); break;
    default: break;
    }
    // A solo game adds the neutral opponent whatever the target is, and the tag filter below lets
    // it through, as it has no cards to count.
    if (m_Service && m_Service->IsSoloGame()) victims.push_back(NEUTRAL_PLAYER_ID);
    if (TagRequirement == ETagType::None) return;
    // Walks backwards so that an erase moves only entries already checked. Going forwards,
    // removing index 1 would bring the next victim into its place and skip it.
    for (int i = static_cast<int>(victims.size()) - 1; i >= 0; --i) {
        const int id = victims[i];
        if (id == NEUTRAL_PLAYER_ID) continue;
        if (!live || live->GetTagQuantity(id, TagRequirement) < 1) victims.erase(victims.begin() + i);
    }
}

// The amount as it stands, used to compare victims and to measure a loss. Production may be
// negative here, unlike the margin given by AvailableToSteal.
int StealResourcePlayerAction::CurrentAmount(const QV_PlayerBoardData& board) const
{
    const QV_PlayerProductionResourceData* record = board.ResourceBank->GetResourceByType(ResourceType());
    if (!record) return 0;
    return IsProduction() ? record->ProductionQuantity : record->Quantity();
}

int StealResourcePlayerAction::AvailableToSteal(const QV_PlayerBoardData& board) const
{
    const QV_PlayerProductionResourceData* record = board.ResourceBank->GetResourceByType(ResourceType());
    if (!record) return 0;
    // Production can be lowered down to its minimum, not just to zero: a production of 2 with a
    // minimum of -5 leaves 7 to take.
    return IsProduction() ? record->ProductionQuantity - record->MinimumProduction : record->Quantity();
}

// A solo game is playable at once, as is a production-type resource with forced victims. Otherwise
// one unprotected victim able to bear the loss is enough.
bool StealResourcePlayerAction::EvaluateCanPlayActionSpecific()
{
    ResetPossibleVictims();
    if (m_Service && m_Service->IsSoloGame()) return true;
    if (!ResourcesHelperMethods::IsProductionResource(ResourceType())) return false;
    if (PossibleVictimsAreForced) return true;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data) return false;
    for (int id : *PossibleVictims) {
        QV_PlayerBoardData* board = id > 0 ? data->GetPlayerBoardData(id) : nullptr;
        if (!board || board->IsResourceProtected(ResourceType(), IsProduction(), OwnerPlayerID())) continue;
        // To take 2, a victim with 1 available does not count, unless the action may take as much
        // as there is; then the amount is not tested.
        if (LoseAsMuchAsPossible() || AvailableToSteal(*board) - std::abs(m_Quantity) >= 0) return true;
    }
    return false;
}

ResourceMap StealResourcePlayerAction::GetResourcesIncome(bool /*onlyMandatory*/)
{
    return ResourceMap{{{ResourceType(), IsProduction()}, m_Parameters.Value}};
}

bool StealResourcePlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // Only NO_TARGET_PLAYER_ID counts as undecided. NO_STEAL_PLAYER_ID is a finished choice to
    // take nothing, and the handler skips it.
    return !event.ResourceInfo || event.TargetPlayerLocalID == NO_TARGET_PLAYER_ID;
}

// Returns true when the choice is made or a page is open, and false when the caller has to fall
// back on the AI's choice.
bool StealResourcePlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ResetPossibleVictims();
    const std::vector<int>& victims = *PossibleVictims;
    // No page is needed when there is no real choice: no victim, a single one that is not forced,
    // or nothing to take.
    if (victims.empty() || (victims.size() == 1 && !PossibleVictimsAreForced) || m_Quantity == 0) {
        // Has to be set before OnConfirmSteal, which consumes it.
        SetEndOfPlayCallback(std::move(callback));
        OnConfirmSteal(victims.empty() ? NO_TARGET_PLAYER_ID : victims.front());
        return true;
    }
    IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages;
    if (!pages) return false;
    SetEndOfPlayCallback(std::move(callback));
    if (!pages->ShowStealResource(victims, ResourceType(), IsProduction(), m_Quantity, PossibleVictimsAreForced,
                                  [this](int playerId) { OnConfirmSteal(playerId); })) {
        // No page after all: the AI's choice stands in.
        SetEndOfPlayCallback(nullptr);
        return false;
    }
    return true;
}

void StealResourcePlayerAction::OnConfirmSteal(int playerId)
{
    GameActionEventPtr event = GetActionEvent();
    event->TargetPlayerLocalID = playerId;
    // Must run before the next line, so that the event records the capped amount.
    UpdateAmountToSteal(playerId);
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), m_Quantity);
    ConsumeEndOfPlayCallback();
}

void StealResourcePlayerAction::UpdateAmountToSteal(int playerId)
{
    if (playerId < 1) return;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    if (!board || !board->ResourceBank || !board->ResourceBank->GetResourceByType(ResourceType())) return;
    const int available = std::max(0, AvailableToSteal(*board));
    // Wanting 4 from a victim with 3 available changes -4 to -3. Without the flag the amount stays
    // at -4.
    if (LoseAsMuchAsPossible() && available < std::abs(m_Quantity)) m_Quantity = -available;
}

GameActionEventPtr StealResourcePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::StealResource);
    // Carried in the event because the handler decides from the event, not from the member,
    // whether the thief keeps the resource.
    event->KeepStolenResource = IsKeepResource;
    return event;
}

void StealResourcePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    const int target = event->TargetPlayerLocalID;
    if (target == NO_STEAL_PLAYER_ID || target == NO_TARGET_PLAYER_ID || !event->ResourceInfo ||
        event->ResourceInfo->Quantity == 0) {
        callback();
        return;
    }
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* victim = data && target > 0 ? data->GetPlayerBoardData(target) : nullptr;
    const auto type = static_cast<EResourceType>(event->ResourceInfo->ResourceType);
    const bool production = event->ResourceInfo->IsProdResource;
    // Read before the base handler removes anything; the difference taken in the lambda is the
    // real loss.
    const int before = victim ? CurrentAmount(*victim) : 0;
    // The lambda runs as the base handler's callback, so the loss has been applied by then. The
    // caller's own callback comes last, after the thief's gain.
    BaseModifyResourceQuantityPlayerAction::HandleGameActionEvent(
        event, [this, event, victim, before, type, production, target, callback] {
            QV_PlayerBoardData* thief = PlayerBoardData();
            if (thief) {
                RemovedResourceData removed;
                removed.Resource = type;
                removed.IsProdResource = production;
                removed.RemovedFromEnemy = target != OwnerPlayerID();
                thief->ResourceRemovedThisGeneration.push_back(removed);
            }
            // The thief gains what the victim actually lost; the neutral opponent has no stock and always gives.
            const int lost = target == NEUTRAL_PLAYER_ID ? std::abs(event->ResourceInfo->Quantity)
                             : victim                    ? before - CurrentAmount(*victim)
                                                         : 0;
            // If the event asks for 4 but the victim goes from 3 to 0, lost is 3 and the thief
            // gains 3. A loss of 0 raises no increase event.
            if (event->KeepStolenResource && thief && lost > 0) {
                AddResourceToPlayer(*thief, type, lost, production, 0);
                if (m_Service)
                    m_Service->Events().OnIncreaseResourceAction.Raise(OwnerPlayerID(), type, production, lost);
            }
            callback();
        });
}

// More than an estimate: it also writes the AI's victim and amount into the action event, which is
// how the AI's choice reaches the handler.
float StealResourcePlayerAction::EvaluateAIValueSpecific()
{
    ResetPossibleVictims();
    const int victim = GetAIVictim();
    GameActionEventPtr event = GetActionEvent();
    event->TargetPlayerLocalID = victim;
    UpdateAmountToSteal(victim);
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), m_Quantity);
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values) return 0.0f;
    if (!IsKeepResource) return values->GetStealResourceValue(IsProduction());
    // Half the stock value is added to the value of what is taken. With a stock value of 1 and a
    // production value of 5, taking 2 production gives (0.5 + 5) * 2 = 11.
    return (values->GetResourceValueByType(ResourceType(), false) * 0.5f +
            values->GetResourceValueByType(ResourceType(), IsProduction())) *
           static_cast<float>(std::abs(m_Quantity));
}

// Picks the unprotected victim with the largest amount. The owner is moved to the end so that
// every other player is weighed first.
int StealResourcePlayerAction::GetAIVictim()
{
    std::vector<int> victims = PossibleVictims ? *PossibleVictims : std::vector<int>{};
    auto self = std::find(victims.begin(), victims.end(), OwnerPlayerID());
    if (self != victims.end()) {
        victims.erase(self);
        victims.push_back(OwnerPlayerID());
    }
    int best = NO_STEAL_PLAYER_ID;
    int bestAmount = 0;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    for (int id : victims) {
        QV_PlayerBoardData* board = data && id > 0 ? data->GetPlayerBoardData(id) : nullptr;
        if (!board || board->IsResourceProtected(ResourceType(), IsProduction(), OwnerPlayerID())) continue;
        const int amount = CurrentAmount(*board);
        if (!IsProduction()) {
            if (id == OwnerPlayerID()) continue;
            // On equal amounts the earlier victim stays, and one with nothing is never chosen. If
            // no one qualifies, the result is NO_STEAL_PLAYER_ID.
            if (amount > 0 && amount > bestAmount) {
                best = id;
                bestAmount = amount;
            }
            continue;
        }
        if (!LoseAsMuchAsPossible() && AvailableToSteal(*board) - std::abs(m_Quantity) < 0) continue;
        // The owner is taken only when no one else was, even if the owner's production is higher.
        if (amount > bestAmount && (id != OwnerPlayerID() || best == NO_STEAL_PLAYER_ID)) {
            best = id;
            bestAmount = amount;
        }
    }
    return best;
}

void StealResourcePlayerAction::CopyFromStealResource(StealResourcePlayerAction& source)
{
    OverrideResourceType(source.ResourceType(), source.IsProduction());
    SetResourceType(source.ResourceType(), source.IsProduction());
    m_Quantity = source.Quantity();
    IsKeepResource = source.IsKeepResource;
    m_ActionTarget = source.Parameters().Target;
    GetActionEvent()->ResourceInfo->Quantity = source.Quantity();
    // Needed after the target changes, since the list still holds the candidates of the former
    // target.
    ResetPossibleVictims();
}

void StealResourcePlayerAction::ClearSteal()
{
    OverrideResourceType(EResourceType::None, false);
    SetResourceType(EResourceType::None, false);
    m_Parameters.Value = 0;
    m_Quantity = 0;
    IsKeepResource = false;
    m_ActionTarget = ECardTarget::Self;
    m_Parameters.Target = ECardTarget::Self;
    GameActionEventPtr event = GetActionEvent();
    event->ResourceInfo->Quantity = 0;
    // Puts the target back to undecided. With the quantity at 0, AskUserForInput then confirms at
    // once without a page.
    event->TargetPlayerLocalID = NO_TARGET_PLAYER_ID;
    ResetPossibleVictims();
    // Playability cached for the former resource and target no longer applies.
    ResetCachedPlayabilityValues(false);
}

void StealResourcePlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        StealResourceAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& steal = static_cast<StealResourceAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<StealResourcePlayerAction>();
            // Thefts defined on cards never force their victims; the list is worked out from the
            // target.
            action->Init(args, steal.BuildParameters(), steal.KeepResource, false);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
