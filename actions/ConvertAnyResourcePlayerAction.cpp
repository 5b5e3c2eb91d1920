/*
 * Converts stock, production or card-held units of one resource into a multiple of another. The
 * inherited event holds the spent amount as a negative number, and a child action holds the gain.
 * A zero amount means the choice is still open: AskUserForInput shows the page and
 * OnConversionChosen writes the answer. HandleGameActionEvent then sets the child's gain from the
 * recorded amount, while the AI path fills in both numbers itself with everything the owner has.
 */
#include "actions/ConvertAnyResourcePlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/CardPagePresenter.h"
#include "actions/IResourceChoicePages.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_EnumNames.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

// Splits one definition into a spending half, handled by the inherited action, and a receiving
// half, handled by the child. Without a multiplier parameter the factor stays 0 and the target
// None.
void ConvertAnyResourcePlayerAction::Init(const PlayerActionCreationArgs& args,
                                          const ResourceActionParameters& parameters)
{
    if (parameters.MultiplierParameter) {
        m_Multiplier = parameters.MultiplierParameter->QuantityPerMultiplier();
        m_TargetResource = parameters.MultiplierParameter->TargetResource();
    }
    ResourceActionParameters spent = parameters;
    // The multiplier is taken off the copy handed to the base, because this class applies it
    // itself to the received amount.
    spent.MultiplierParameter.reset();
    ModifyResourceQuantityPlayerAction::Init(args, spent);
    m_IncreaseResourceAction = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    // The quantity of 1 is only a starting value; SetReceivedQuantity overwrites the amount in the
    // child's event once the conversion is known.
    m_IncreaseResourceAction->Init(
        args, ResourceActionParameters(m_TargetResource, parameters.IsProduction, ECardTarget::Self, 1,
                                       EResourceType::None, ECardResourceTarget::AnyOfYourCard, ETagType::None,
                                       ERulesException::None, std::nullopt, false));
    AddChildAction(m_IncreaseResourceAction);
}

void ConvertAnyResourcePlayerAction::Reset()
{
    ModifyResourceQuantityPlayerAction::Reset();
    m_TargetResource = EResourceType::None;
    m_IncreaseResourceAction = nullptr;
    m_Multiplier = 0;
    m_TotalResource = 0;
    m_AmountRequest.reset();
}

// Reads the board afresh on each call. A missing board, production record or card entry counts as
// 0, which makes the action unplayable.
int ConvertAnyResourcePlayerAction::AvailableAmount() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return 0;
    if (ResourcesHelperMethods::IsProductionResource(ResourceType())) {
        const QV_PlayerProductionResourceData* record =
            board->ResourceBank ? board->ResourceBank->GetResourceByType(ResourceType()) : nullptr;
        if (!record) {
            Log::Error(Format("Player {0} has no {1} record to convert from card {2}", OwnerPlayerID(),
                              EnumName(ResourceType()), CardID()),
                       Orvo::GameLogTags::PlayerAction);
            return 0;
        }
        return IsProduction() ? record->ProductionQuantity : record->Quantity();
    }
    if (ResourcesHelperMethods::IsCardResource(ResourceType())) {
        // Looked up with find, so asking about a card that holds nothing adds no entry to the
        // board's map.
        auto card = board->m_ResourcesOnCards.find(CardID());
        if (card == board->m_ResourcesOnCards.end()) return 0;
        auto entry = card->second.find(ResourceType());
        if (entry == card->second.end()) {
            Log::InfoLazy(
                [&] {
                    return Format("Card {0} doesn't contain resource. in {1}", CardID(),
                                  "EvaluateCanPlayActionSpecific");
                },
                Orvo::GameLogTags::PlayerAction);
            return 0;
        }
        return entry->second;
    }
    return 0;
}

bool ConvertAnyResourcePlayerAction::EvaluateCanPlayActionSpecific()
{
    // Gains that would have to be placed on a card are refused; the target must be a resource kept
    // on the player board.
    if (ResourcesHelperMethods::IsCardResource(m_TargetResource)) return false;
    // Stored because AskUserForInput passes it to the page as the amount on offer, so playability
    // has to be evaluated before the page is shown.
    m_TotalResource = AvailableAmount();
    return BaseModifyResourceQuantityPlayerAction::EvaluateCanPlayActionSpecific() && m_TotalResource > 0;
}

GameActionEventPtr ConvertAnyResourcePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::ConvertAnyResource);
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), -Quantity());
    event->TargetPlayerLocalID = OwnerPlayerID();
    return event;
}

bool ConvertAnyResourcePlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // Zero stands for "not chosen yet", so an event already holding an amount, such as one filled
    // in by the AI evaluation, skips the page.
    return !event.ResourceInfo || event.ResourceInfo->Quantity == 0;
}

bool ConvertAnyResourcePlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    // Without a page the callback is left unstored and false tells the caller that no answer will
    // come.
    IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages;
    if (!pages) return false;
    SetEndOfPlayCallback(std::move(callback));
    m_AmountRequest = std::make_shared<bool>(true);
    // The tray stays in view while the amount is chosen; its hand cannot be opened meanwhile.
    if (ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages) presenter->ShowPlayerTray(false);
    // The page gets a weak reference to the token, and the token is checked before this object is
    // touched, since a pooled action may have been reset by then.
    pages->ShowChooseResourceToConvert(OwnerPlayerID(), CardID(), m_TotalResource, ResourceType(), IsProduction(),
                                       [this, request = std::weak_ptr<bool>(m_AmountRequest)](int conversions) {
                                           if (!request.expired()) OnConversionChosen(conversions);
                                       });
    return true;
}

void ConvertAnyResourcePlayerAction::OnConversionChosen(int conversions)
{
    // Dropping the token first makes the request answered before any page or callback code below
    // can run.
    m_AmountRequest.reset();
    if (!GetActionEvent()) return;
    IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages;
    if (pages) pages->PopChooseResourceToConvert();
    // Spending is negative here: choosing 3 stores -3, which HandleGameActionEvent turns back into
    // 3. It must be stored before the callback continues the play.
    GetActionEvent()->ResourceInfo =
        ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), -conversions);
    // The hand is given back before the play goes on.
    ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages;
    if (presenter) presenter->ShowPlayerTray(true);
    ConsumeEndOfPlayCallback();
    // Uses the local pointer, so no member is read after the callback, which may already have
    // moved this action on.
    if (presenter) presenter->HideResourcePanel();
}

void ConvertAnyResourcePlayerAction::SetReceivedQuantity(const GameActionEventPtr& event, int quantity)
{
    if (!m_IncreaseResourceAction) return;
    // A recorded sub-event takes precedence, so the gain lands in the event being played; the
    // child's own event is used only when nothing is recorded. The gain is the only child, hence
    // the front entry.
    GameActionEventPtr sub = event->SubActionEvents && !event->SubActionEvents->empty()
                                 ? event->SubActionEvents->front()
                                 : m_IncreaseResourceAction->GetActionEvent();
    if (!sub->ResourceInfo)
        sub->ResourceInfo = ResourceInformation(static_cast<int>(m_TargetResource), IsProduction(), 0);
    sub->ResourceInfo->Quantity = quantity;
}

void ConvertAnyResourcePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                           PlayerActionCallback callback)
{
    SetEndOfPlayCallback(std::move(callback));
    // Flips the sign back: a stored -3 gives 3 converted units, and with a multiplier of 2 the
    // child receives 6. An event without resource information converts nothing.
    const int converted = event->ResourceInfo ? -event->ResourceInfo->Quantity : 0;
    // The gain is written once the base has handled the spending and before the caller's callback
    // runs, so whatever follows sees the final amount.
    BaseModifyResourceQuantityPlayerAction::HandleGameActionEvent(event, [this, event, converted] {
        SetReceivedQuantity(event, m_Multiplier * converted);
        ConsumeEndOfPlayCallback();
    });
}

// Values converting everything available: with 4 units and a multiplier of 2, the child is valued
// at a gain of 8 and the event ends up holding -4. That non-zero amount also lets the AI play
// without the page.
float ConvertAnyResourcePlayerAction::EvaluateAIValueSpecific()
{
    const int available = AvailableAmount();
    GameActionEventPtr event = GetActionEvent();
    SetReceivedQuantity(event, available * m_Multiplier);
    float value = BaseModifyResourceQuantityPlayerAction::EvaluateAIValueSpecific();
    if (m_IncreaseResourceAction) value += m_IncreaseResourceAction->GetAIValue();
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), -available);
    return value;
}

void ConvertAnyResourcePlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ConvertResourceAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<ConvertAnyResourcePlayerAction>();
            // The cast relies on this factory being registered under the class name of
            // ConvertResourceAction, so definitions of that type are what it is given.
            action->Init(args, static_cast<ConvertResourceAction&>(definition).BuildParameters());
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
