/*
 * Gathers what a card's actions touch, prepares action definitions just before their runtime
 * action is created, and turns a target into player ids. The list queries ask each action in turn
 * and fold the answers into one flag set or one yes or no, and composite actions call them again
 * for their own children. The CreatePlayerAction overrides first bring their fields up to date and
 * then hand over to QV_CardAction::CreatePlayerAction, so that order matters. The two
 * choice-building actions share the helpers MakeChoice and ChoicesAre.
 */
#include "model/QV_CardAction.h"

void GetResourcesOnActions(const CardActionList& list, EResourceType& resources)
{
    // Null entries are skipped, and nothing here clears resources, so flags the caller already
    // holds stay set.
    for (const auto& action : list)
        if (action) action->GetResourcesOnAction(resources);
}

void GetGlobalEffectsOnActions(const CardActionList& list, EGlobalEffect& effects)
{
    for (const auto& action : list)
        if (action) action->GetGlobalEffectsOnAction(effects);
}

bool HaveDrawActionIn(const CardActionList& list)
{
    for (const auto& action : list)
        if (action && action->HaveDrawAction()) return true;
    return false;
}

bool HaveTRActionIn(const CardActionList& list)
{
    for (const auto& action : list)
        if (action && action->HaveTRAction()) return true;
    return false;
}

// Types outside these groups leave effects as they were. Capital adds the same City flag as City,
// and Flooding the same Ocean flag as Ocean.
void GetGlobalEffectsFromTileType(EGridTileType tileType, EGlobalEffect& effects)
{
    if (tileType == EGridTileType::Greenery) {
        effects |= EGlobalEffect::Greenary;
        return;
    }
    if (tileType == EGridTileType::City || tileType == EGridTileType::Capital) effects |= EGlobalEffect::City;
    if (tileType == EGridTileType::Ocean || tileType == EGridTileType::Flooding) effects |= EGlobalEffect::Ocean;
}

void IncreaseGlobalParameterAction::GetGlobalEffectsOnAction(EGlobalEffect& effects) const
{
    switch (GlobalResourceType) {
    case EGlobalParameter::TemperatureLevel: effects |= EGlobalEffect::Temperature; break;
    case EGlobalParameter::OxygenLevel: effects |= EGlobalEffect::Oxygen; break;
    case EGlobalParameter::OceanLevel: effects |= EGlobalEffect::Ocean; break;
    case EGlobalParameter::DroviaScale: effects |= EGlobalEffect::Drovia; break;
    default: break;
    }
}

PlayerAction* ModifyResourceQuantityAction::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // Callers must expect null here: it means the definition is switched off, not that creation
    // failed.
    if (DoNotCreatePlayerAction) return nullptr;
    // The target exists twice, on the action and inside Parameters. The action's own Target wins,
    // and it has to be copied before the base call, which passes this object to the factory.
    Parameters.Target = Target;
    return QV_CardAction::CreatePlayerAction(args);
}

void ModifyResourceQuantityAction::GetGlobalEffectsOnAction(EGlobalEffect& effects) const
{
    if (Parameters.MultiplierParameter &&
        (Parameters.MultiplierParameter->SourceType() == EMultiplierSourceType::OwnedHestrel ||
         Parameters.MultiplierParameter->SourceType() == EMultiplierSourceType::HestrelInPlay))
        effects |= EGlobalEffect::BuildHestrel;
}

// Writes Parameters.Value and leaves the action's own Value, its Target and the other parameters
// untouched.
void ModifyResourceQuantityAction::CopyFromPlayerAction(EResourceType resourceType, int quantity, bool isProduction)
{
    Parameters.ResourceType = resourceType;
    Parameters.Value = quantity;
    Parameters.IsProduction = isProduction;
}

std::string AddTileAction::GetPlayerActionName() const
{
    switch (TileType) {
    case EGridTileType::Ocean: return "PlaceOceanTilePlayerAction";
    case EGridTileType::City: return "PlaceCityTilePlayerAction";
    case EGridTileType::Greenery: return "PlaceGreeneryTilePlayerAction";
    case EGridTileType::MiningArea: return "PlaceMiningAreaTilePlayerAction";
    case EGridTileType::Flooding: return "PlaceFloodingTilePlayerAction";
    // Capital ends up here too, although it counts as a city in GetGlobalEffectsFromTileType.
    default: return "PlaceGenericTilePlayerAction";
    }
}

ResourceActionParameters ConvertResourceAction::BuildParameters() const
{
    // The fixed Value is 0; the received resource and m_Multiplier travel only in the
    // MultiplierParameter.
    return ResourceActionParameters(m_ResourceToConvert, m_IsProduction, ECardTarget::Self, 0, EResourceType::None,
                                    ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                    MultiplierParameter(m_Multiplier, ECardTarget::Self, m_ResourceToReceive, 0),
                                    false);
}

ResourceActionParameters StealResourceAction::BuildParameters() const
{
    return ResourceActionParameters(ResourceType, IsResourceProduction, Target, Value, EResourceType::None,
                                    ECardResourceTarget::ThisCard, TagTypeRequirement, ERulesException::None,
                                    std::nullopt, LoseAsMuch);
}

namespace {
std::shared_ptr<ModifyResourceQuantityAction> MakeChoice(EResourceType type, int value, bool isProduction)
{
    // The constructor used below takes no quantity, so Value is set separately afterwards.
    auto choice = std::make_shared<ModifyResourceQuantityAction>();
    choice->Target = ECardTarget::Self;
    choice->Parameters = ResourceActionParameters(ECardTarget::Self, type, isProduction);
    choice->Parameters.Value = value;
    return choice;
}
// Whether the list already holds one change of the value per production resource, in that order.
bool ChoicesAre(const CardActionList& choices, int value, bool isProduction)
{
    // The size check comes first because the loop indexes ProductionResourceTypes with the same i.
    if (choices.size() != std::size(ProductionResourceTypes)) return false;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // A null entry or an action of another class makes the cast yield null, which counts as a
        // mismatch and leads to a rebuild.
        const auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(choices[i].get());
        if (!change || change->Parameters.ResourceType != ProductionResourceTypes[i] ||
            change->Parameters.Value != value || change->Parameters.IsProduction != isProduction ||
            change->Target != ECardTarget::Self)
            return false;
    }
    return true;
}
}  // namespace

void IncreaseLowestProductionAction::InitializeChoiceActions()
{
    // The new list is filled locally and then moved in, so the old choices are released as a whole
    // and never edited in place.
    CardActionList choices;
    for (EResourceType type : ProductionResourceTypes) choices.push_back(MakeChoice(type, 1, true));
    ChoiceActions = std::move(choices);
}

PlayerAction* IncreaseLowestProductionAction::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // Rebuilt only when they are not the six choices already; the player actions keep old choices alive.
    if (!ChoicesAre(ChoiceActions, 1, true)) InitializeChoiceActions();
    return QV_CardAction::CreatePlayerAction(args);
}

void IncreaseAnyResourceAction::InitializeChoiceActions()
{
    CardActionList choices;
    // With Value 2 and IsProduction false, each choice is a change of 2 units of one resource, not
    // of its production.
    for (EResourceType type : ProductionResourceTypes) choices.push_back(MakeChoice(type, Value, IsProduction));
    ChoiceActions = std::move(choices);
}

PlayerAction* IncreaseAnyResourceAction::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // Rebuilt only when Value or IsProduction changed; the player actions keep the old choices alive.
    if (!ChoicesAre(ChoiceActions, Value, IsProduction)) InitializeChoiceActions();
    return QV_CardAction::CreatePlayerAction(args);
}

PlayerAction* GainOnTagAction::CreatePlayerAction(const PlayerActionCreationArgs& args)
{
    // Set before the base call so that the factory sees the new value.
    CalculateWildTags = Target != ECardTarget::Opponents;
    return QV_CardAction::CreatePlayerAction(args);
}

std::vector<int> CardTargetHelper::GetTargetList(ECardTarget target, int playerId,
                                                 const std::vector<int>& playersLocalIds)
{
    // For player 2 among 1, 2 and 3, Self gives 2, Everyone gives 1, 2, 3 and Opponents gives 1,
    // 3, in the order of the input. Self does not look playerId up in the list, and other targets
    // give an empty result.
    std::vector<int> result;
    switch (target) {
    case ECardTarget::Self: result.push_back(playerId); break;
    case ECardTarget::Everyone: result = playersLocalIds; break;
    case ECardTarget::Opponents:
        for (int id : playersLocalIds)
            if (id != playerId) result.push_back(id);
        break;
    default: break;
    }
    return result;
}

bool IsProductionResource(EResourceType type)
{
    for (EResourceType t : ProductionResourceTypes)
        if (t == type) return true;
    return false;
}

bool IsCardResource(EResourceType type)
{
    for (EResourceType t : CardResourceTypes)
        if (t == type) return true;
    return false;
}
