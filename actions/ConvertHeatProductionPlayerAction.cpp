/*
 * Moves production from heat to another resource by driving two child actions, one that lowers and
 * one that raises production by the same amount. The amount lives in this action's event as a
 * positive number, written either by OnConversionChosen or by the AI evaluation.
 * HandleGameActionEvent copies it into the children's events with opposite signs before play
 * continues. The children are addressed by position, so the order in which Init adds them matters.
 */
#include "actions/ConvertHeatProductionPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/IResourceChoicePages.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {
// Builds a production change on the owner with amount 0; the real amount is written into its event
// later by SetChildQuantities.
ModifyResourceQuantityPlayerAction* MakeProductionChange(const PlayerActionCreationArgs& args, EResourceType type)
{
    auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    action->Init(args, ResourceActionParameters(type, true, ECardTarget::Self, 0, EResourceType::None,
                                                ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                                std::nullopt, false));
    return action;
}
}  // namespace

void ConvertHeatProductionPlayerAction::Init(const PlayerActionCreationArgs& args, EResourceType resourceToReceive)
{
    PlayerAction::Init(args);
    m_ResourceToReceive = resourceToReceive;
    // The decrease is added first and the increase second. SetChildQuantities matches sub-events 0
    // and 1 to them in this order, so swapping the two would reverse the conversion.
    m_DecreaseResourceAction = MakeProductionChange(args, m_ResourceToConvert);
    AddChildAction(m_DecreaseResourceAction);
    m_IncreaseResourceAction = MakeProductionChange(args, m_ResourceToReceive);
    AddChildAction(m_IncreaseResourceAction);
}

void ConvertHeatProductionPlayerAction::Reset()
{
    PlayerAction::Reset();
    m_DecreaseResourceAction = nullptr;
    m_IncreaseResourceAction = nullptr;
    // The source goes back to heat rather than None, because Init takes only the resource to
    // receive and relies on this value when the pooled object is used again.
    m_ResourceToConvert = EResourceType::Heat;
    m_ResourceToReceive = EResourceType::None;
    m_AmountRequest.reset();
}

// Gives the production level, not the stock. A missing board or record counts as 0, and the
// missing record is also logged.
int ConvertHeatProductionPlayerAction::ProductionToConvert() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return 0;
    const QV_PlayerProductionResourceData* record =
        board->ResourceBank ? board->ResourceBank->GetResourceByType(m_ResourceToConvert) : nullptr;
    if (!record) {
        Orvo::Log::Error(
            Orvo::Format("Player {0} has no {1} record to convert", OwnerPlayerID(), EnumName(m_ResourceToConvert)),
            Orvo::GameLogTags::PlayerAction);
        return 0;
    }
    return record->ProductionQuantity;
}

bool ConvertHeatProductionPlayerAction::EvaluateCanPlayActionSpecific() { return ProductionToConvert() > 0; }

GameActionEventPtr ConvertHeatProductionPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::ConvertAnyHeatProduction);
    // The amount is still open at this point; the player's answer or the AI evaluation replaces
    // this information.
    event->ResourceInfo = ResourceInformation();
    return event;
}

bool ConvertHeatProductionPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // An amount of zero is read as no choice made, so an event that already has one goes ahead
    // without the page.
    return !event.ResourceInfo || event.ResourceInfo->Quantity == 0;
}

bool ConvertHeatProductionPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages;
    if (!pages) return false;
    SetEndOfPlayCallback(std::move(callback));
    m_AmountRequest = std::make_shared<bool>(true);
    // The whole current production is offered as the upper amount. The callback checks the token
    // before using this object, which may have been reset while the page was open.
    pages->ShowChooseResourceToConvert(OwnerPlayerID(), m_CardID, ProductionToConvert(), m_ResourceToConvert, true,
                                       [this, request = std::weak_ptr<bool>(m_AmountRequest)](int conversions) {
                                           if (!request.expired()) OnConversionChosen(conversions);
                                       });
    return true;
}

void ConvertHeatProductionPlayerAction::OnConversionChosen(int conversions)
{
    // Ends the request before anything else, so a repeated answer finds the token expired.
    m_AmountRequest.reset();
    if (!GetActionEvent()) return;
    if (IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages) pages->PopChooseResourceToConvert();
    // Stored as a positive count, unlike ConvertAnyResourcePlayerAction, which stores its spending
    // as negative. The signs are applied in HandleGameActionEvent.
    GetActionEvent()->ResourceInfo = ResourceInformation(static_cast<int>(m_ResourceToConvert), true, conversions);
    ConsumeEndOfPlayCallback();
}

// Writes to the sub-event at the child's position when one is recorded, otherwise to the child's
// own event, so a recorded event is played with its own amounts.
void ConvertHeatProductionPlayerAction::SetChildQuantities(const GameActionEventPtr& event, int decrease, int increase)
{
    const int amounts[2] = {decrease, increase};
    ModifyResourceQuantityPlayerAction* children[2] = {m_DecreaseResourceAction, m_IncreaseResourceAction};
    for (int i = 0; i < 2; ++i) {
        if (!children[i]) continue;
        GameActionEventPtr sub = event->SubActionEvents && static_cast<int>(event->SubActionEvents->size()) > i
                                     ? (*event->SubActionEvents)[i]
                                     : children[i]->GetActionEvent();
        // A sub-event without resource information first gets one naming the child's resource as
        // production; the amount then follows in either case.
        if (!sub->ResourceInfo)
            sub->ResourceInfo = ResourceInformation(static_cast<int>(children[i]->ResourceType()), true, 0);
        sub->ResourceInfo->Quantity = amounts[i];
    }
}

void ConvertHeatProductionPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                              PlayerActionCallback callback)
{
    const int quantity = event->ResourceInfo ? event->ResourceInfo->Quantity : 0;
    // A chosen amount of 3 gives the heat child -3 and the other child +3. Both are set before the
    // callback lets the play go on.
    SetChildQuantities(event, -quantity, quantity);
    callback();
}

// Scores converting only the heat production above one conversion's worth of heat. The chosen
// amount stays in the event, so the AI does not need the page.
float ConvertHeatProductionPlayerAction::EvaluateAIValueSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (data && data->TemperatureLevel && data->TemperatureLevel->HasReachedMaxValue()) return 0.0f;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const int production = ProductionToConvert();
    const int rate = dataSet ? dataSet->ConversionDataSet.GetConversionQuantityByResourceType(EResourceType::Heat) : 0;
    // Nothing is left over to convert, so the result is negative and the event is left without an
    // amount. This also covers a production of 0 when no data set is present and the rate falls
    // back to 0.
    if (rate >= production) return -1.0f;
    GameActionEventPtr event = GetActionEvent();
    event->ResourceInfo = ResourceInformation(static_cast<int>(m_ResourceToConvert), true, production - rate);
    // With a production of 11 and a rate of 8, the children get -3 and +3 and 8 heat production is
    // kept. The amounts are in place before the children are asked for their values.
    SetChildQuantities(event, rate - production, production - rate);
    float value = 0.0f;
    // The children's values are added up here, as IsAIValueRecursive is false for this class.
    if (m_DecreaseResourceAction) value += m_DecreaseResourceAction->GetAIValue();
    if (m_IncreaseResourceAction) value += m_IncreaseResourceAction->GetAIValue();
    return value;
}
