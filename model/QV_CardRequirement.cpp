/*
 * Decides whether card requirements hold by comparing the live game state with the authored Value.
 * Each IsValid fetches the live state from the service and answers false when there is none, then
 * reads what it needs for the given player. The tag check is the one that also writes: it spends
 * temporary wild tags, so the number and order of calls matter. Two kinds have a real reachability
 * test, which accepts a minimum without looking at the state.
 */
#include "model/QV_CardRequirement.h"

std::vector<EGridTileType> GetTileTypesFromRequirementType(EGridTileType tileType)
{
    switch (tileType) {
    case EGridTileType::Normal:
        return {EGridTileType::Normal, EGridTileType::ReservedForPlayer, EGridTileType::ReservedForOrdalune};
    case EGridTileType::Ocean: return {EGridTileType::Ocean, EGridTileType::Flooding};
    // The grouping works one way: a City requirement accepts a Capital, but a Capital requirement
    // falls to the default and accepts only Capital.
    case EGridTileType::City: return {EGridTileType::Capital, EGridTileType::City};
    default: return {tileType};
    }
}

// With Value 3, one own tag and a pool of 2, two are missing: the call succeeds and leaves the
// pool at 0. A second call would then fail, so ask once per evaluation. Several tag requirements
// share the same pool, first come first served.
bool TagRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    int missing = Value - state->GetTagQuantity(playerLocalId, TagType);
    // Also keeps a surplus out of the subtraction below, where a negative number would enlarge the
    // pool.
    if (missing <= 0) return true;
    int pool = state->GetTemporaryNumberOfWildTagsRemaining(playerLocalId);
    // Checked before writing, so a failed requirement spends nothing.
    if (pool < missing) return false;
    state->SetTemporaryNumberOfWildTagsRemaining(playerLocalId, pool - missing);
    return true;
}

namespace {

// Maps a parameter to the flag that can waive it; None marks a parameter that cannot be waived.
ECardRequirementIgnoring IgnoreFlagOf(EGlobalParameter parameter)
{
    switch (parameter) {
    case EGlobalParameter::OceanLevel: return ECardRequirementIgnoring::OceanLevel;
    case EGlobalParameter::OxygenLevel: return ECardRequirementIgnoring::OxygenLevel;
    case EGlobalParameter::TemperatureLevel: return ECardRequirementIgnoring::TemperatureLevel;
    case EGlobalParameter::DroviaScale: return ECardRequirementIgnoring::DroviaLevel;
    default: return ECardRequirementIgnoring::None;
    }
}

// The ignore flag, or either of the two softened tests of the minimum or the maximum.
bool IsGlobalParameterRequirementMet(IPlayerLiveState& state, int playerId, EGlobalParameter parameter, int required,
                                     bool mustBeHigher)
{
    ECardRequirementIgnoring flag = IgnoreFlagOf(parameter);
    // The None test sends parameters without a flag on to the numeric test. A waived parameter
    // passes whatever its level is.
    if (flag != ECardRequirementIgnoring::None &&
        HasAnyFlag(state.GetTemporaryIgnoringGlobalParameterRequirements(playerId), flag))
        return true;
    int current = state.GetGlobalParameterValue(parameter);
    int g = state.GetGlobalRequirementsModifier(playerId);
    int s = state.GetSpecificGlobalParameterRequirementsModifier(playerId, parameter);
    int t = state.GetTemporaryGlobalParameterDiscount(playerId);
    int first, second;
    // For this parameter the specific modifier comes on top of the general one. With s, g and t of
    // 1, 1 and 0, the allowances are 4 and 2.
    if (parameter == EGlobalParameter::DroviaScale) {
        first = GlobalParameterRequirement::DROVIA_SCALE_STEP_MULTIPLIER * (s + g + t);
        second = GlobalParameterRequirement::DROVIA_SCALE_STEP_MULTIPLIER * (g + t);
    } else {
        // Modifiers count steps while the level is in units, so temperature steps are doubled and
        // other parameters use 1.
        int m = parameter == EGlobalParameter::TemperatureLevel
                    ? GlobalParameterRequirement::TEMPERATURE_STEP_MULTIPLIER
                    : 1;
        // The specific and the general modifier are tried separately and not added together; the
        // temporary discount belongs to both.
        first = m * (s + t);
        second = m * (g + t);
    }
    // Either allowance is enough, so the larger one decides. Temperature at -14 with a minimum of
    // -10 passes with s of 1 and t of 1: the allowance is 2 * 2 = 4, and -14 + 4 reaches -10.
    if (mustBeHigher) return current + first >= required || current + second >= required;
    // A maximum is softened in the other direction: oxygen at 10 with a limit of 8 passes with an
    // allowance of 2.
    return current - first <= required || current - second <= required;
}

}  // namespace

bool GlobalParameterRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    return IsGlobalParameterRequirementMet(*state, playerLocalId, GlobalParameter, Value, MustBeHigher);
}

bool GlobalParameterRequirement::CanFulfillRequirement(IServicePlayerAction& service, int playerLocalId)
{
    // Answered before the state is fetched, so a minimum counts as reachable even without a live
    // state.
    if (MustBeHigher) return true;
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // Waivers and discounts count here too, so a temporary one can make an exceeded maximum
    // reachable.
    return IsGlobalParameterRequirementMet(*state, playerLocalId, GlobalParameter, Value, false);
}

bool HaveCardRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // One used card from the list is enough; an empty list never passes.
    for (int cardId : CardIdList)
        if (state->IsCardUsed(playerLocalId, cardId)) return true;
    return false;
}

bool AmountTilePlacedRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // The requirement's tile type is widened to its group first. A player id of 0 is passed when
    // ownership does not matter.
    int count =
        state->CountPlacedTiles(GetTileTypesFromRequirementType(TileType), OnlyFromOwner ? playerLocalId : 0, OnKethra);
    return count >= Value;
}

bool NearTileTypeRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // The search is left to the live state. TileType is passed as it is, without the widening used
    // for tile counts.
    return state->HasAvailableSlotNear(Value, TileType, OnlyFromPlayer ? playerLocalId : 0);
}

bool ResourceRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    int amount;
    // A negative CardID asks for the player's amount, while 0 and above names a single card.
    // IsProd matters only for production resources.
    if (CardID < 0) {
        amount = IsProductionResource(ResourceType) ? state->GetResourceQuantity(playerLocalId, ResourceType, IsProd)
                                                    : state->GetCardResourceQuantity(playerLocalId, ResourceType);
    } else {
        amount = state->GetCardResourceQuantityOnCard(playerLocalId, CardID, ResourceType);
    }
    // Both directions include the limit: with Value 3, an amount of 3 passes as a minimum and as a
    // maximum.
    return MustBeHigher ? amount >= Value : amount <= Value;
}

bool VovavedavuroRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    int rating = state->GetVovavedavuroRating(playerLocalId);
    return MustBeHigher ? rating >= Value : rating < Value;
}

bool ResourceRemovedRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    for (int boardPlayer : state->GetPlayersLocalIDs()) {
        // Normally leaves only the player's own removals; with m_AnyPlayerMustHaveRemove set,
        // every player's list is searched.
        if (!IsConcernedPlayer(playerLocalId, boardPlayer)) continue;
        for (const RemovedResourceData& removed : state->GetResourceRemovedThisGeneration(boardPlayer)) {
            // A single record must satisfy all conditions. A matching resource in one record and
            // an enemy removal in another do not combine.
            if (removed.Resource == m_ResourceToCheck && removed.IsProdResource == m_IsProdResource &&
                (!m_MustHaveRemovedFromEnemy || removed.RemovedFromEnemy))
                return true;
        }
    }
    return false;
}

bool ResourceCountRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // Counts kinds, not units: five of one resource and one of another give 2.
    int count = 0;
    for (EResourceType type : CardResourceTypes)
        if (state->GetCardResourceQuantity(playerLocalId, type) >= 1) ++count;
    // Passes false where ResourceRequirement passes IsProd, so the quantity held is tested and not
    // the production.
    for (EResourceType type : ProductionResourceTypes)
        if (state->GetResourceQuantity(playerLocalId, type, false) > 0) ++count;
    return MustBeHigher ? count >= Value : count <= Value;
}

bool HestrelRequirement::IsValid(IServicePlayerAction& service, int playerLocalId)
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    int count = state->CountOwnedHestrelsByPlayerID(playerLocalId);
    return MustBeHigher ? count >= Value : count <= Value;
}

bool HestrelRequirement::CanFulfillRequirement(IServicePlayerAction& service, int playerLocalId)
{
    if (MustBeHigher) return true;
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return false;
    // The same test as IsValid for a maximum: a player over the limit counts as unable to fulfil
    // it.
    return state->CountOwnedHestrelsByPlayerID(playerLocalId) <= Value;
}
