/*
 * Drives the play of one card from hand, from the playability test to its effects on the board.
 * Init builds child actions, an optional repeatable action and passive effects from the card's
 * data, and these stay owned here until the card enters play. The player or the AI writes the
 * payment into the action's event, and handling that event shows the card, checks the payment,
 * removes the card from the hand, pays, and then registers its actions, effects and tags before
 * raising the card-played events. That order matters, because each refusal comes before any money
 * is taken. The AI functions at the end estimate the card's worth and fill in the payment as a
 * side effect.
 */
#include "actions/CardPlayerAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actions/ActionContext.h"
#include "actions/ActionCostEvaluator.h"
#include "actions/ActionModelContext.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPagePresenter.h"
#include "actions/IScoreActionView.h"
#include "actions/RecordedPayment.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/VictoryPointBank.h"
#include "foundation/CastByType.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_Localization.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// A missing resource bank or a missing record counts as a stock of 0, so callers can compare
// amounts without null checks.
int StockOf(const QV_PlayerBoardData& board, EResourceType type)
{
    const QV_PlayerProductionResourceData* record =
        board.ResourceBank ? board.ResourceBank->GetResourceByType(type) : nullptr;
    return record ? record->Quantity() : 0;
}

// Reads the payment from the event, not from the board: it is what the player offers, and
// CanPayForAction compares it with what the board holds.
int Spent(const GameActionEvent& event, EResourceType type)
{
    return GameActionEventExtension::GetResourceToSpend(event, static_cast<std::int32_t>(type), false);
}

// Tells whether the card is among the player's played cards. Resources stored on a card can pay
// only while this holds.
bool IsUsed(const QV_PlayerBoardData& board, int cardId)
{
    return std::find(board.UsedCards.begin(), board.UsedCards.end(), cardId) != board.UsedCards.end();
}

// Returns the localization key for the card's color, or nullptr for a color outside the four
// listed, which the caller has to test before looking up the text.
const char* CardKindKey(ECardColor color)
{
    switch (color) {
    case ECardColor::Action: return "Log/BlueCard";
    case ECardColor::Instant: return "Log/GreenCard";
    case ECardColor::Events: return "Log/RedCard";
    case ECardColor::Ondrel: return "Log/PinkCard";
    default: return nullptr;
    }
}

}  // namespace

// Does nothing when the service is not an IActionContext, so a play handled by such a service goes
// on without notifying listeners.
void CardPlayerAction::TriggerOnCardPlayed(const CardPlayedArgs& args, IServicePlayerAction* service)
{
    if (auto* context = CastByType<IActionContext>(service)) context->Events().OnCardPlayed.Raise(args, service);
}

void CardPlayerAction::TriggerOnEventCardPlayed(IServicePlayerAction* service, int playerID, int cardID)
{
    if (auto* context = CastByType<IActionContext>(service))
        context->Events().OnEventCardPlayed.Raise(playerID, cardID);
}

CardPlayAchievements& CardPlayerAction::Achievements()
{
    // One instance shared by every card action, created on first use. The hooks in it may be
    // unset, so callers test them before calling.
    static CardPlayAchievements achievements;
    return achievements;
}

// Room for one is enough, since CreateBluePlayerActionsAndPassives adds at most one repeatable
// action per card.
CardPlayerAction::CardPlayerAction() { m_BluePlayerActions.reserve(1); }

// Can run again on a reused action: it clears the lists first, then looks the card up in the
// Ondrel or the project set. After a failed lookup m_CardData stays null, and the other methods
// test for that.
void CardPlayerAction::Init(const PlayerActionCreationArgs& args, bool isOndrelCard)
{
    PlayerAction::Init(args);
    m_IsOndrelCard = isOndrelCard;
    m_EnteredPlay = false;
    m_BluePlayerActions.clear();
    m_PassiveEffects.clear();
    m_VPEffects.clear();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (dataSet) {
        m_CardData = isOndrelCard
                         ? (dataSet->OndrelPhaseCardDataSet ? dataSet->OndrelPhaseCardDataSet->GetCardById(args.CardId)
                                                            : nullptr)
                         : dataSet->Cards.GetCardById(args.CardId);
    }
    if (!m_CardData) {
        // An id missing from the card sets makes an action that can never be played.
        Log::Error(Format("Card {0} is not in the {1} cards: it cannot be played", args.CardId,
                          isOndrelCard ? "Ondrel" : "project"),
                   s_LogTag());
        return;
    }
    for (const auto& component : m_CardData->Actions) {
        // Repeatable components are left out here, because they belong to the BlueCardPlayerAction
        // made below and must not run as part of playing the card.
        if (!component || component->IsBluePlayerAction) continue;
        if (PlayerAction* child = component->CreatePlayerAction(args)) {
            child->ActionPriority = component->ActionPriority;
            AddChildAction(child);
        }
    }
    // A card whose oceans cannot be placed stays playable.
    SetChildOfTyeNonMandatory<PlaceOceanTilePlayerAction>();
    // A static rule becomes a child action that runs with the play. Any other rule depends on the
    // state of the game, so only a pointer is kept for the AI estimate; the card data still owns
    // the rule and it must not be released here.
    if (const auto& rule = m_CardData->VictoryPointEffect) {
        if (rule->VPEffect != ECardVPEffect::Static) {
            m_VPEffects.push_back(rule.get());
        } else if (PlayerAction* child = rule->CreatePlayerAction(args)) {
            AddChildAction(child);
        }
    }
    if (!m_CardData->OverridingRequirements.empty()) OverridingRequirements = m_CardData->OverridingRequirements;
    CreateBluePlayerActionsAndPassives(args);
}

// Only cards of the Action color get a repeatable action or passive effects from here; for other
// colors both lists stay empty.
void CardPlayerAction::CreateBluePlayerActionsAndPassives(const PlayerActionCreationArgs& args)
{
    if (!m_CardData || m_CardData->Color != ECardColor::Action) return;
    const bool repeatable =
        std::any_of(m_CardData->Actions.begin(), m_CardData->Actions.end(),
                    [](const auto& component) { return component && component->IsBluePlayerAction; });
    if (repeatable) {
        // A single BlueCardPlayerAction stands for the card however many repeatable components it
        // has. It comes from the pool, so it must end up either in the player's bank or back in
        // the pool through Reset.
        auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
        blue->Init(PlayerActionCreationArgs{OwnerPlayerID(), CardID(), m_Service});
        m_BluePlayerActions.push_back(blue);
    }
    for (const auto& definition : m_CardData->PassiveEffects) {
        if (!definition) continue;
        if (PlayerPassiveEffect* effect = definition->CreatePassiveEffect(args)) m_PassiveEffects.push_back(effect);
    }
}

// Returns the action to its blank state for reuse. The base class is reset first, and the
// ownership flag is cleared last because the release below depends on it.
void CardPlayerAction::Reset()
{
    PlayerAction::Reset();
    // Until the card is played its action and effects are this action's; afterwards the banks own them.
    if (!m_EnteredPlay) {
        // Releasing these after the card was played would put objects back in the pool while the
        // player's banks still use them.
        for (BlueCardPlayerAction* blue : m_BluePlayerActions) Orvo::PoolManager::ReleaseAbstract(blue);
        for (PlayerPassiveEffect* effect : m_PassiveEffects) Orvo::PoolManager::ReleaseAbstract(effect);
    }
    m_CardData = nullptr;
    m_BluePlayerActions.clear();
    m_PassiveEffects.clear();
    m_VPEffects.clear();
    m_IsOndrelCard = false;
    m_EnteredPlay = false;
}

// Card data that is missing counts as having no tags.
bool CardPlayerAction::HasTag(ETagType tag) const
{
    return m_CardData && std::find(m_CardData->Tags.begin(), m_CardData->Tags.end(), tag) != m_CardData->Tags.end();
}

// --- Playability

bool CardPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (!m_CardData || !m_Service) return false;
    // An Ondrel card without a nested action that plays another card from hand is playable at
    // once, skipping children, price and requirements. The test leaves out this node itself and
    // looks only at its descendants.
    if (m_CardData->IsOndrelCard() && !ExistsPlayerActionRecursive([this](PlayerAction& node) {
            return &node != this && node.ClassName() == "SelectAndPlayCardFromHandPlayerAction";
        }))
        return true;
    // An optional child that cannot be played does not block the card; one mandatory child that
    // cannot is enough to.
    for (PlayerAction* child : m_ChildActions)
        if (!child->CanPlayAction() && child->IsMandatory) return false;
    return IsPlayerAbleToPurchaseCard() && m_CardData->ValidateAllRequirements(*m_Service, OwnerPlayerID());
}

// Tests whether the player could pay at all, using as much of every permitted resource as
// possible. It chooses no payment and changes nothing.
bool CardPlayerAction::IsPlayerAbleToPurchaseCard()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return false;
    const int cost = ActionCostEvaluator::GetCardCost(*m_Service, OwnerPlayerID(), CardID());
    const int money = StockOf(*board, EResourceType::MegaCredit);
    // What money alone does not cover, including tile slots the children would have to pay for.
    // With a price of 20, no slot costs and 12 megacredits, 8 is missing; if the player's titanium
    // is worth 9 on a space card, that leaves -1 and the card is affordable.
    int missing = cost + ::ComputeChildTileSlotCosts(*this, cost, money) - money;
    if (missing < 1) return true;
    if (board->PassiveValues && board->PassiveValues->CanPayWithHeat)
        missing -= board->GetPlayerResourceToMegaCreditValue(EResourceType::Heat,
                                                             GetMaximumAllowedAmount(EResourceType::Heat), *dataSet);
    // Each call gets what is still missing. Once that falls to 0 or below, the remaining calls
    // return 0, so the order of the resources does not affect the result.
    missing -= GetMaxPotentialMCFromResource(missing, ETagType::Building, EResourceType::Steel);
    missing -= GetMaxPotentialMCFromResource(missing, ETagType::Space, EResourceType::Titanium);
    missing -= GetMaxPotentialMCFromResource(missing, ETagType::Plant, EResourceType::Microbe);
    missing -= GetMaxPotentialMCFromResource(missing, ETagType::Drovia, EResourceType::Floater);
    return missing < 1;
}

// Returns the value of the whole permitted amount, not capped at the cost, so the caller's
// remainder can become negative. Gives 0 when nothing is left to pay or the card lacks the tag
// that permits this resource.
int CardPlayerAction::GetMaxPotentialMCFromResource(int cost, ETagType tag, EResourceType resource)
{
    if (cost <= 0 || !HasTag(tag)) return 0;
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const int amount = GetMaximumAllowedAmount(resource);
    if (amount <= 0 || !board || !dataSet) return 0;
    return board->GetPlayerResourceToMegaCreditValue(resource, amount, *dataSet);
}

// Comes from the player's passive effects, not from the card's price. Without a board or an effect
// bank the map is empty.
ResourceMap CardPlayerAction::GetResourcesCost()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* passives = board ? CastByType<PlayerPassiveEffectBank>(board->PassiveEffectBank.get()) : nullptr;
    return passives ? passives->GetResourcesCostForAction(this) : ResourceMap{};
}

// The income that the player's passive effects would give for this play. The flag for mandatory
// income has no influence here.
ResourceMap CardPlayerAction::GetResourcesIncome(bool /*onlyMandatory*/)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* passives = board ? CastByType<PlayerPassiveEffectBank>(board->PassiveEffectBank.get()) : nullptr;
    return passives ? passives->GetResourcesForAction(this) : ResourceMap{};
}

// --- Event and handling

GameActionEventPtr CardPlayerAction::CreateActionEventSpecific()
{
    // Only the card id is filled in. The payment goes into ResourcesToSpend later, and
    // CanPayForAction and PayForAction read it from there.
    GameActionEventPtr event = NewEvent(EActionType::PlayCard);
    event->Cards = std::vector<std::int32_t>{CardID()};
    return event;
}

// Checks the recorded payment against the board of the player named in the event. The money part
// is not read from the event: it is the price that remains after the offered resources.
bool CardPlayerAction::CanPayForAction(const GameActionEvent& event)
{
    QV_PlayerBoardData* board = m_Service && m_Service->GetGameData()
                                    ? m_Service->GetGameData()->GetPlayerBoardData(event.PlayerLocalID)
                                    : nullptr;
    if (!board || !m_Service) return false;
    const int steel = Spent(event, EResourceType::Steel);
    const int titanium = Spent(event, EResourceType::Titanium);
    const int heat = Spent(event, EResourceType::Heat);
    const int microbes = Spent(event, EResourceType::Microbe);
    const int floaters = Spent(event, EResourceType::Floater);
    const int robots = Spent(event, EResourceType::SRR);
    // A negative amount would pass every "stock is at least this much" test below, and paying it
    // would then add to the stock, so it is refused first.
    if (steel < 0 || titanium < 0 || heat < 0 || microbes < 0 || floaters < 0 || robots < 0) return false;
    // The price as it stands once the card has left the hand (robot resources leave with it).
    const int money = ActionCostEvaluator::GetCardCost(*m_Service, event.PlayerLocalID, CardID(), false, steel,
                                                       titanium, heat, microbes, floaters, robots);
    // Microbes and floaters used as payment lie on two particular cards, not in the resource bank.
    // If the player has not played that card, the amount available is 0.
    const auto onCard = [board](int cardId, EResourceType type) {
        return IsUsed(*board, cardId) ? board->CountResourceOnCard(cardId, type) : 0;
    };
    return StockOf(*board, EResourceType::MegaCredit) >= money && StockOf(*board, EResourceType::Steel) >= steel &&
           StockOf(*board, EResourceType::Titanium) >= titanium && StockOf(*board, EResourceType::Heat) >= heat &&
           onCard(QV_PlayerBoardData::VEZEZIDEVORUZ_CARDID, EResourceType::Microbe) >= microbes &&
           onCard(QV_PlayerBoardData::DIRIGIBLES_CARDID, EResourceType::Floater) >= floaters;
}

void CardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    if (IsActionLogOn()) LogInfoAction(Format("Player {0} plays the card {1}", event->PlayerLocalID, CardID()));
    // The event and the callback are captured by value because the presenter may continue later,
    // after this call has returned. The lambda is mutable so that the callback can be moved on.
    ShowPlayerCardOnPage(event->PlayerLocalID, [this, event, callback = std::move(callback)]() mutable {
        HandleGameActionEventAfterCardShown(event, std::move(callback));
    });
}

// Hands the continuation to the presenter, or runs it immediately when no page is to be shown. The
// page appears for an opponent's card or in a replay, and not while a game is reloading or when
// that player's animations are skipped.
void CardPlayerAction::ShowPlayerCardOnPage(int playerLocalId, std::function<void()> thenContinue)
{
    ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages;
    const bool opponent = m_Service && playerLocalId != m_Service->GetUserAllowedToPlayLocalID();
    if (presenter && m_CardData && m_Service && m_Service->HasRunningGame() && !m_Service->IsReloadingGame() &&
        !m_Service->SettingsSkipAnimation(playerLocalId) && (opponent || m_Service->IsReplay())) {
        presenter->ShowOpponentCardPage(OwnerPlayerID(), CardID(), false, "", std::move(thenContinue));
        return;
    }
    thenContinue();
}

// Carries out the play. Each refusal logs, calls RefuseEvent and runs the callback before
// returning, so the flow of actions goes on even when the card is not played.
void CardPlayerAction::HandleGameActionEventAfterCardShown(const GameActionEventPtr& event,
                                                           PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (!board || !m_CardData) {
        LogInfoAction(
            Format("Card {0} cannot be played by player {1}, skipping action", CardID(), event->PlayerLocalID));
        RefuseEvent();
        callback();
        return;
    }
    const bool animate = m_Service->HasRunningGame() && !m_Service->IsReloadingGame();
    // Payment is all or nothing, and a card that cannot be paid for stays in the hand.
    if (!m_IsOndrelCard && !CanPayForAction(*event)) {
        Log::Error(Format("Player {0} cannot pay for the card {1}, skipping action", event->PlayerLocalID, CardID()),
                   s_LogTag());
        RecordedPayment::Refuse(m_Service, data->CopyCount == 0, event->PlayerLocalID,
                                "the play of card " + std::to_string(CardID()),
                                "its recorded payment is more than the seat holds or less than the price");
        RefuseEvent();
        callback();
        return;
    }
    if (m_CardData->CanHoldResource) AddCardResource(m_Service, *board, CardID(), m_CardData->HeldResource, 0);
    // Runs before the payment, so a card that turns out not to be in the hand costs the player
    // nothing.
    const int removed =
        m_IsOndrelCard ? board->RemoveOndrelCardFromHand(CardID()) : board->RemoveCardFromHand(CardID());
    if (removed < 0) {
        Log::Error("Card could not be removed: " + std::to_string(CardID()) + ", skipping action", s_LogTag());
        RefuseEvent();
        callback();
        return;
    }
    // Ondrel cards skip both the payment check above and the payment itself.
    if (!m_IsOndrelCard) PayForAction(*event);
    // Only logs a duplicate; the play goes on. It has to run before the card joins the used cards,
    // or the player's own board would match each time.
    for (const auto& [id, other] : data->PlayerBoardData) {
        if (other && IsUsed(*other, CardID()))
            Log::Error(
                Format("Card {0} seems to have already been played on PlayerBoard {1}", CardID(), other->PlayerLocalID),
                s_LogTag());
    }
    ActionModelContext context(m_Service, data);
    board->AddCardToUsedCards(CardID(), context);
    // From here Reset no longer releases the repeatable action and the passive effects.
    m_EnteredPlay = true;
    auto* bank = CastByType<PlayerActionBank>(board->PlayerActionBank.get());
    for (BlueCardPlayerAction* blue : m_BluePlayerActions) {
        if (bank) bank->AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    }
    auto* passives = CastByType<PlayerPassiveEffectBank>(board->PassiveEffectBank.get());
    for (PlayerPassiveEffect* effect : m_PassiveEffects) {
        if (!passives) {
            // With no bank to take it over, the effect goes back to the pool here, since Reset
            // will not release it any more.
            Orvo::PoolManager::ReleaseAbstract(effect);
            continue;
        }
        passives->AddPassiveEffect(effect);
        // Initialized only once it is in the bank, and before the card-played events below are
        // raised.
        effect->Initialize();
    }
    if (board->TagBank) board->TagBank->AddTagsBasedOnCard(*m_CardData);
    // The board keeps a pointer to this action, so it is still referenced after the play has
    // finished.
    board->CardPlayerActionHistory.push_back(this);
    if (animate)
        if (ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages)
            presenter->UpdatePlayerTab(event->PlayerLocalID);
    // Listeners for event cards are told first, then the general listeners. Both run after the
    // tags are counted, so they see totals that include this card.
    if (HasTag(ETagType::Event)) TriggerOnEventCardPlayed(m_Service, event->PlayerLocalID, CardID());
    TriggerOnCardPlayed(CardPlayedArgs{OwnerPlayerID(), m_CardData}, m_Service);
    if (QV_PassiveValues* owner = PlayerPassiveValues()) {
        // These discounts last for one play. They are cleared after payment and after the
        // listeners have run, because the price calculation still needs them and they must not
        // carry over to the next card.
        owner->ResetTemporaryCardDiscount();
        owner->ResetTemporaryGlobalParameterDiscount();
        owner->ResetTemporaryIgnoringGlobalParameterRequirements();
    }
    // The card's points pulse on the tray of its owner, and the action ends with that sequence.
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView, animate);
    if (m_CardData->VictoryPointEffect)
        if (auto* points = CastByType<VictoryPointBank>(board->VictoryPointBank.get())) {
            // The effect is added before the total is calculated, so the points shown already
            // include this card.
            points->AddVictoryPointEffect(*m_Service, m_CardData->VictoryPointEffect, CardID());
            if (const QV_GameDataSet* dataSet = m_Service->GetGameDataSet(); dataSet && sequence.IsActive())
                sequence.AppendVictoryPoints(event->PlayerLocalID, points->CalculateVictoryPoints(*data, *dataSet),
                                             m_CardData->VictoryPointEffect->Value > 0);
        }
    // On a successful play the callback goes to the sequence instead of being called here; calling
    // it here as well would continue the flow twice.
    sequence.Play(std::move(callback));
}

// Takes the payment from the player's stocks. It does no checks of its own, so CanPayForAction
// must have accepted the same event first.
void CardPlayerAction::PayForAction(const GameActionEvent& event)
{
    QV_PlayerBoardData* board = m_Service->GetGameData()->GetPlayerBoardData(event.PlayerLocalID);
    const int steel = Spent(event, EResourceType::Steel);
    const int titanium = Spent(event, EResourceType::Titanium);
    const int heat = Spent(event, EResourceType::Heat);
    const int microbes = Spent(event, EResourceType::Microbe);
    const int floaters = Spent(event, EResourceType::Floater);
    const int robots = Spent(event, EResourceType::SRR);
    const int money = ActionCostEvaluator::GetCardCost(*m_Service, event.PlayerLocalID, CardID(), steel, titanium, heat,
                                                       microbes, floaters, robots);
    Log::DebugLazy([&] {
        return Format("steelCost: {0}\n", steel) + Format("titaniumCost: {0}\n", titanium) +
               Format("heatCost: {0}\n", heat) + Format("microbeCost: {0}\n", microbes) +
               Format("floaterCost: {0}\n", floaters) + Format("SRRCost: {0}\n", robots) +
               Format("megaCreditCost: {0}", -money);
    });
    // A resource without a record in the bank is skipped silently.
    const auto pay = [board](EResourceType type, int amount) {
        if (QV_PlayerProductionResourceData* record = board->ResourceBank->GetResourceByType(type))
            record->IncrementQuantityValue(-amount);
    };
    pay(EResourceType::MegaCredit, money);
    pay(EResourceType::Steel, steel);
    pay(EResourceType::Titanium, titanium);
    pay(EResourceType::Heat, heat);
    // Stored resources are taken from the card that holds them, as a negative addition. Robot
    // resources need no such step, because they leave together with the card.
    if (microbes != 0 && IsUsed(*board, QV_PlayerBoardData::VEZEZIDEVORUZ_CARDID))
        AddCardResource(m_Service, *board, QV_PlayerBoardData::VEZEZIDEVORUZ_CARDID, EResourceType::Microbe, -microbes);
    if (floaters != 0 && IsUsed(*board, QV_PlayerBoardData::DIRIGIBLES_CARDID))
        AddCardResource(m_Service, *board, QV_PlayerBoardData::DIRIGIBLES_CARDID, EResourceType::Floater, -floaters);
    const bool localUser = m_Service->GetUserAllowedToPlayLocalID() == event.PlayerLocalID;
    // A play paid with 4 steel and no money counts; 4 steel and 1 megacredit does not. It is
    // reported only for the local user, and only if a hook has been set.
    if (money == 0 && microbes == 0 && heat == 0 && floaters == 0 && (steel != 0 || titanium != 0) && localUser)
        if (const auto& achievement = Achievements().ActivateItsASteal) achievement(event.PlayerLocalID);
}

// --- AI

float CardPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values || !m_CardData) return 0.0f;
    float value = 0.0f;
    // A tag that appears twice on the card adds its bonus twice.
    for (ETagType tag : m_CardData->Tags) value += values->GetBonusByTagType(tag);
    return value;
}

// Plans how much of one resource the AI spends, writes it into the action's event and returns its
// value in megacredits, so the caller can lower the price. Returns 0 and leaves the event alone
// when the tag is missing or nothing is converted.
int CardPlayerAction::ApplyAIResourceSpendByTag(int cost, ETagType tag, EResourceType resource)
{
    if (!HasTag(tag)) return 0;
    const int amount = GetAIConvertedResourceAmount(resource, cost);
    if (amount == 0) return 0;
    GameActionEventPtr event = GetActionEvent();
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, resource, false, amount);
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    return board && dataSet ? board->GetPlayerResourceToMegaCreditValue(resource, amount, *dataSet) : 0;
}

// Returns the money the AI would still pay, and fills the event's ResourcesToSpend on the way, so
// the estimate and the later payment agree. Ondrel cards cost nothing.
float CardPlayerAction::EvaluateAICostSpecific()
{
    if (m_IsOndrelCard || !m_CardData || !m_Service) return 0.0f;
    int cost = ActionCostEvaluator::GetCardCost(*m_Service, OwnerPlayerID(), CardID());
    // The price above counts the card's robot resources; they leave the robot with the card before the payment, so
    // the play claims them as the card page does, or the seat would pay them in money.
    if (QV_PlayerBoardData* board = PlayerBoardData(); board && board->SelfReplicatingRobotContainCard(CardID())) {
        GameActionEventPtr event = GetActionEvent();
        if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
        ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, EResourceType::SRR, false,
                                            board->CountResourceOnCard(CardID(), EResourceType::SRR));
    }
    // Each step sees the price left by the one before. With a price of 20 and titanium worth 12,
    // steel is asked to cover only 8. A card with both tags therefore uses titanium first.
    cost -= ApplyAIResourceSpendByTag(cost, ETagType::Space, EResourceType::Titanium);
    cost -= ApplyAIResourceSpendByTag(cost, ETagType::Building, EResourceType::Steel);
    cost -= ApplyAIResourceSpendByTag(cost, ETagType::Plant, EResourceType::Microbe);
    cost -= ApplyAIResourceSpendByTag(cost, ETagType::Drovia, EResourceType::Floater);
    // Heat is converted before the shortfall is computed, so more tagged resources are added only
    // for what heat does not cover.
    return CoverAIPaymentShortfall(EvaluateAIZiduzuHeatConversion(static_cast<float>(cost)));
}

// Raises the planned resources when the remaining price exceeds the player's money, and returns
// the new remainder. If the resources run out first, the result can still be more than the money
// at hand.
float CardPlayerAction::CoverAIPaymentShortfall(float rest)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return rest;
    const int money = StockOf(*board, EResourceType::MegaCredit);
    static const std::pair<ETagType, EResourceType> kPayments[] = {{ETagType::Space, EResourceType::Titanium},
                                                                   {ETagType::Building, EResourceType::Steel},
                                                                   {ETagType::Plant, EResourceType::Microbe},
                                                                   {ETagType::Drovia, EResourceType::Floater}};
    GameActionEventPtr event = GetActionEvent();
    for (const auto& [tag, resource] : kPayments) {
        // Rounded up, since part of a megacredit still needs a whole one: a rest of 10.2 against
        // 10 megacredits is a shortfall of 1.
        const int shortfall = static_cast<int>(std::ceil(rest)) - money;
        if (shortfall <= 0) break;
        if (!HasTag(tag)) continue;
        const int rate = board->GetPlayerResourceToMegaCreditRate(resource, *dataSet);
        if (rate <= 0) continue;
        const int spent = Spent(*event, resource);
        // Units are rounded up to cover the shortfall and limited to what is not yet planned. With
        // a rest of 13, 6 megacredits and a rate of 3, the shortfall is 7 and (7 + 2) / 3 gives 3
        // units; the rest drops to 4 and the loop stops.
        const int extra = std::min(GetMaximumAllowedAmount(resource) - spent, (shortfall + rate - 1) / rate);
        if (extra <= 0) continue;
        if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
        // Passes the new total for this resource, not just the extra units, as part of it may
        // already be planned.
        ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, resource, false, spent + extra);
        rest -= static_cast<float>(extra * rate);
    }
    return rest;
}

// Adds to the base points what the card brings over the rest of the game. The repeatable action is
// multiplied by the generations left, while the passive effects' points are added as they are.
float CardPlayerAction::EvaluateAIPoints()
{
    float points = PlayerAction::EvaluateAIPoints();
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values || !m_Service) return points;
    const float generationsLeft = values->GetGenLeftMultiplier(*m_Service);
    for (BlueCardPlayerAction* blue : m_BluePlayerActions) points += blue->GetAIPoints() * generationsLeft;
    for (PlayerPassiveEffect* effect : m_PassiveEffects) points += effect->GetPassiveEffectPointsValue();
    points += CalculateAIVictoryPointValue();
    // A card worth at least 1 point also earns the AI's bonus for effects that reward a
    // victory-point icon.
    if (m_CardData && m_CardData->VictoryPointEffect && m_CardData->VictoryPointEffect->Value >= 1)
        points += values->NonNegativeVictoryPointsIcon * values->NonNegativeVictoryPointIconGainInMC *
                  values->GetResourceValueByType(EResourceType::MegaCredit, false);
    return points;
}

// Estimates points that depend on the state of the game from the rule's own numbers, without
// counting the tags, tiles or resources the player has now. Static rules are valued elsewhere, as
// Init keeps them out of this list.
float CardPlayerAction::CalculateAIVictoryPointValue()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (m_VPEffects.empty() || !values || !m_Service) return 0.0f;
    const float g = values->GetGenLeftMultiplier(*m_Service);
    const float v = values->VictoryPointValue;
    float total = 0.0f;
    for (const IncreaseVictoryPointEffect* rule : m_VPEffects) {
        const auto per = [rule](int amount) {
            return static_cast<float>(IncreaseVictoryPointEffect::CountPerAmount(rule->Value, amount));
        };
        switch (rule->VPEffect) {
        case ECardVPEffect::Static:
        // A rule that needs a minimum of resources on the card adds nothing to the estimate.
        case ECardVPEffect::MustHaveAtLeastXResourcesOnCard: break;
        case ECardVPEffect::ByTag: total += g * v * per(rule->TagAmount); break;
        case ECardVPEffect::ByTileType: total += g * v * per(rule->TileAmount); break;
        case ECardVPEffect::ByCardResource: total += g * v * per(rule->CardResourceAmount); break;
        case ECardVPEffect::ByCapital:
        // These rules have no "per amount" part, so the value is used directly: a value of 1, with
        // 5 per point and a multiplier of 3, gives 15.
        case ECardVPEffect::ByCommercialDistrict: total += v * static_cast<float>(rule->Value) * g; break;
        case ECardVPEffect::ByHestrel: total += g * v * per(rule->HestrelAmount); break;
        default: Log::Fatal("VP effect type for ai points is not handle", s_LogTag()); break;
        }
    }
    return total;
}

// --- Texts

std::string CardPlayerAction::GetPlayerLogString(const GameActionEvent& /*event*/) const
{
    // Without card data the log text is empty. Otherwise it is the card's name followed by its
    // kind in brackets, and the brackets stay empty for a color without a key.
    if (!m_CardData) return "";
    const char* kind = CardKindKey(m_CardData->Color);
    return m_CardData->GetLocalizedName(false) + " (" +
           (kind ? QV_Localization::GetLocalizedText(kind) : std::string()) + ")";
}

std::string CardPlayerAction::CardPlayName() const
{
    return PlayerActionName() + " " + QV_Localization::GetLocalizedText("Log/Card") + ": " +
           (m_CardData ? m_CardData->GetLocalizedName(false) : std::string());
}
