/*
 * Converts heat into a temperature step and plants into a greenery tile. Each conversion is a
 * resource change on the player with the gain attached as a child action, put together by Init
 * through InitConversion. The cost comes from the data set's rate and the player's discount.
 * Handling goes through HandleConversion, which lets the base class do the work, then raises the
 * matching done event and ends the play. RegisterFactories makes both conversions available by
 * resource type.
 */
#include "actions/SpendConvertedResourcesPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/PlayerActionFactory.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/ConversionUtility.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"

// --- SpendConvertedResourcesPlayerAction ---

int SpendConvertedResourcesPlayerAction::Quantity()
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const QV_PassiveValues* passive = PlayerPassiveValues();
    const int rate = dataSet ? dataSet->ConversionDataSet.GetConversionQuantityByResourceType(ResourceType()) : 0;
    return (passive ? passive->GetConversionDiscount(ResourceType()) : 0) - rate;
}

// The child must come in already initialised, as here it is just attached. It carries what the
// player gains, while this action carries the cost.
void SpendConvertedResourcesPlayerAction::InitConversion(const PlayerActionCreationArgs& args, EResourceType resource,
                                                         PlayerAction* child)
{
    BaseModifyResourceQuantityPlayerAction::Init(
        args, ResourceActionParameters(resource, false, ECardTarget::Self, 0, EResourceType::None,
                                       ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                       std::nullopt, false));
    AddChildAction(child);
}

GameActionEventPtr SpendConvertedResourcesPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = BaseModifyResourceQuantityPlayerAction::CreateActionEventSpecific();
    // Replaces the type set by the base class, so heat and plant conversions are both recorded as
    // Conversion.
    event->ActionType = static_cast<std::int32_t>(EActionType::Conversion);
    return event;
}

// The last parameter points to a member of ActionEvents, which lets both conversions share this
// code and still raise their own event.
void SpendConvertedResourcesPlayerAction::HandleConversion(const GameActionEventPtr& event,
                                                           PlayerActionCallback callback, const char* what,
                                                           engine::Event<int> ActionEvents::*done)
{
    // The text in what begins with a space because it is joined straight to the number: player 2
    // gives "Player 2 convert heat".
    if (IsActionLogOn()) LogInfoAction("Player " + std::to_string(event->PlayerLocalID) + what);
    // Kept in the action so that the lambda below can end the play once the base handling reports
    // that it is done.
    SetEndOfPlayCallback(std::move(callback));
    BaseModifyResourceQuantityPlayerAction::HandleGameActionEvent(event, [this, done] {
        // Listeners hear of the conversion before the end-of-play callback lets the game move on.
        if (m_Service) (m_Service->Events().*done).Raise(OwnerPlayerID());
        ConsumeEndOfPlayCallback();
    });
}

void SpendConvertedResourcesPlayerAction::RegisterFactories()
{
    // A creator set before (a tool's or a test's own) stands.
    if (!PlayerActionFactory::HasConversionCreator(EResourceType::Heat))
        PlayerActionFactory::SetConversionCreator(
            EResourceType::Heat, [](const PlayerActionCreationArgs& args, int) -> PlayerAction* {
                auto* action = Orvo::PoolManager::Acquire<HeatConversionPlayerAction>();
                action->Init(args);
                return action;
            });
    // This return ends the whole function, so a registration added for another resource has to
    // stand above it.
    if (PlayerActionFactory::HasConversionCreator(EResourceType::Plant)) return;
    PlayerActionFactory::SetConversionCreator(
        EResourceType::Plant, [](const PlayerActionCreationArgs& args, int tileId) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<PlantConversionPlayerAction>();
            // Tile 0 is a valid tile, so the test includes it. A negative id means no tile was
            // given, and the greenery is set up without one.
            if (tileId >= 0) {
                action->Init(args, tileId);
            } else {
                action->Init(args);
            }
            return action;
        });
}

// --- HeatConversionPlayerAction ---

void HeatConversionPlayerAction::Init(const PlayerActionCreationArgs& args)
{
    auto* temperature = Orvo::PoolManager::Acquire<IncreaseGlobalParameterPlayerAction>();
    // One conversion is worth a single temperature step.
    temperature->Init(args, EGlobalParameter::TemperatureLevel, 1);
    InitConversion(args, EResourceType::Heat, temperature);
}

std::string HeatConversionPlayerAction::GetPlayerLogString(const GameActionEvent& /*event*/) const
{
    return ConversionUtility::GetHeatConversionLogLocalizedText();
}

void HeatConversionPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    HandleConversion(event, std::move(callback), " convert heat", &ActionEvents::OnHeatConversionDone);
}

// At the maximum temperature the result is a flat -1, with no weight added, since the step would
// gain nothing. Otherwise the AI's base value for heat is added to the worth found by the base
// class.
float HeatConversionPlayerAction::EvaluateAIValueSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (data && data->TemperatureLevel && data->TemperatureLevel->HasReachedMaxValue()) return -1.0f;
    const AIPlayerDynamicValues* weights = PlayerDynamicValues();
    return BaseModifyResourceQuantityPlayerAction::EvaluateAIValueSpecific() +
           (weights ? weights->HeatConvertionBaseValue : 0.0f);
}

// --- PlantConversionPlayerAction ---

void PlantConversionPlayerAction::Init(const PlayerActionCreationArgs& args)
{
    auto* greenery = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    greenery->Init(args);
    InitConversion(args, EResourceType::Plant, greenery);
}

// Differs from the other Init in passing the given tile on to the greenery placement.
void PlantConversionPlayerAction::Init(const PlayerActionCreationArgs& args, int tileId)
{
    auto* greenery = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>();
    greenery->Init(args, tileId);
    InitConversion(args, EResourceType::Plant, greenery);
}

std::string PlantConversionPlayerAction::GetPlayerLogString(const GameActionEvent& /*event*/) const
{
    return ConversionUtility::GetPlantConversionLogLocalizedText();
}

void PlantConversionPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    HandleConversion(event, std::move(callback), " convert plants", &ActionEvents::OnPlantConversionDone);
}

// Unlike the heat version this has no cut-off, so the value is the AI's base value for plants plus
// the base class result. Missing weights add 0.
float PlantConversionPlayerAction::EvaluateAIValueSpecific()
{
    const AIPlayerDynamicValues* weights = PlayerDynamicValues();
    return (weights ? weights->PlantConvertionBaseValue : 0.0f) +
           BaseModifyResourceQuantityPlayerAction::EvaluateAIValueSpecific();
}
