/*
 * Implements passive effects that pay their owner when cards, tags, standard projects or
 * corporations come into play. Activation builds the reward actions, and the attached listeners
 * pass game events to handlers that filter by player and condition and then call TriggerEffect
 * with the number of times the effect fires. Some effects also override GetActivatedPlayerActions
 * to pick, from the state of a card, between a plain gain and a choice. Alongside this, separate
 * methods estimate resources and worth from the AI weights without triggering anything. Init has
 * to run first, as it sets the definition or the tags that the handlers test.
 */
#include "actions/CardPlayPassiveEffects.h"

#include <algorithm>

#include "actions/ActionChoicePlayerAction.h"
#include "actions/ActionContext.h"
#include "actions/ActionCostEvaluator.h"
#include "actions/CardPlayerAction.h"
#include "actions/DrawCardPlayerAction.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {
// Tags are bit flags, so a single tag belongs to a set when the two have a bit in common.
bool SharesBit(ETagType tag, ETagType flags)
{
    return (static_cast<std::int32_t>(tag) & static_cast<std::int32_t>(flags)) != 0;
}

// The number of single tags in a set; the catch-all set counts as one, so every tag of a card counts once.
int TagBitCount(ETagType flags)
{
    if (flags == ETagType::Any) return 1;
    int count = 0;
    // Each round clears the lowest set bit, so the loop runs once per flag: binary 1010 becomes
    // 1000 and then 0, which gives 2. The unsigned type keeps the subtraction well defined for
    // every bit pattern.
    for (auto bits = static_cast<std::uint32_t>(flags); bits; bits &= bits - 1) ++count;
    return count;
}

// Compares for equality, unlike SharesBit, so a Wild tag does not count as a Microbe tag. A tag
// that appears twice on the card counts twice.
int CountTags(const QV_ProjectCardData& card, ETagType tag)
{
    return static_cast<int>(std::count(card.Tags.begin(), card.Tags.end(), tag));
}

bool HasTag(const QV_ProjectCardData& card, ETagType tag) { return CountTags(card, tag) > 0; }

// The single tag types a card can carry, in flag order.
const std::vector<ETagType>& SingleTagTypes()
{
    static const std::vector<ETagType> s_Tags = {
        ETagType::Building, ETagType::Space, ETagType::Power,   ETagType::Science, ETagType::Jovian,
        ETagType::Earth,    ETagType::Plant, ETagType::Microbe, ETagType::Animal,  ETagType::City,
        ETagType::Event,    ETagType::Wild,  ETagType::Drovia};
    return s_Tags;
}

float GainedResourcesWorth(const CardActionList& gained, AIPlayerDynamicValues& weights)
{
    // Sums weight times amount over the plain resource changes: 2 units at a weight of 1.5 add 3,
    // and a negative amount lowers the sum. Null entries and other kinds of action add nothing,
    // because the cast gives null for them.
    float worth = 0.0f;
    for (const auto& definition : gained) {
        auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(definition.get());
        if (!change || change->ActionType != ECardAction::ModifyResourceQuantity) continue;
        worth += weights.GetResourceValueByType(change->Parameters.ResourceType, false) *
                 static_cast<float>(change->Parameters.Value);
    }
    return worth;
}

ModifyResourceQuantityPlayerAction* MakeChange(const PlayerActionCreationArgs& args,
                                               const ResourceActionParameters& parameters)
{
    auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    action->Init(args, parameters);
    return action;
}

ActionChoicePlayerAction* MakeChoice(const PlayerActionCreationArgs& args, const std::vector<PlayerAction*>& choices)
{
    // The options are handed over as pointers, so they must be built and complete before the
    // choice is. The effects here register the choice with AddPlayerAction and not the options
    // inside it.
    auto* choice = Orvo::PoolManager::Acquire<ActionChoicePlayerAction>();
    choice->Init(args, choices);
    return choice;
}

ResourceActionParameters CardResource(EResourceType type, int value, ECardResourceTarget target,
                                      bool loseAsMuchAsPossible = false)
{
    ResourceActionParameters parameters(type, value, false);
    parameters.Target = ECardTarget::Self;
    parameters.CardResourceTarget = target;
    parameters.LoseAsMuchAsPossible = loseAsMuchAsPossible;
    return parameters;
}

// Points a card-resource change at one card of its owner.
void TargetCard(ModifyResourceQuantityPlayerAction& action, int cardId)
{
    // Fills in the card and the player ahead of time, replacing any card list set for an earlier
    // trigger. The same action object is used for every trigger, so this has to run each time
    // before the action is offered.
    GameActionEventPtr event = action.GetActionEvent();
    if (!event) return;
    event->Cards = std::vector<std::int32_t>{cardId};
    event->TargetPlayerLocalID = action.OwnerPlayerID();
}

bool HoldsResource(const QV_ProjectCardData* card, EResourceType type)
{
    return card && card->CanHoldResource && card->HeldResource == type;
}
}  // namespace

// ---- GainOnTagPassiveEffect ----

void GainOnTagPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    // A definition of another type leaves this null. The other methods test for that, so the
    // effect then stays idle instead of failing.
    m_EffectData = dynamic_cast<GainOnTagEffect*>(definition);
}

void GainOnTagPassiveEffect::Reset()
{
    m_EffectData = nullptr;
    PlayerPassiveEffect::Reset();
}

void GainOnTagPassiveEffect::ActivatePassiveEffect()
{
    if (!m_EffectData) return;
    // One action is built for each gained definition, in the order of the definition.
    for (const auto& gained : m_EffectData->GainedActions)
        if (gained) AddPlayerAction(CreateAction(*gained, CardID));
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // Tag bonuses change the AI weights only for owners with the advanced AI; the gained actions
    // above are added for every owner.
    if (weights && OwnerHasAdvancedAI())
        for (const TagBonus& bonus : m_EffectData->TagBonuses)
            weights->IncrementTagBonusValue(bonus.TagType, bonus.BonusValue);
}

void GainOnTagPassiveEffect::AttachStaticListeners()
{
    // TriggerOnCardPlayed decides which of the two attach methods subscribes. The other one
    // returns early, so one tag cannot fire the effect both through the played card and through
    // the tag bank.
    if (!m_EffectData || !m_EffectData->TriggerOnCardPlayed) return;
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
}

void GainOnTagPassiveEffect::AttachNonStaticListeners()
{
    if (!m_EffectData || m_EffectData->TriggerOnCardPlayed) return;
    QV_GameData* data = GameData();
    if (!data) return;
    // The tag callback carries no player id, so whose tags count has to be settled here, when
    // subscribing. With players 1 to 3 and the effect owned by 2, Opponents listens to 1 and 3,
    // and Self to 2. Boards missing from the data at this moment are not listened to.
    for (const auto& [playerId, board] : data->PlayerBoardData) {
        const bool own = playerId == PlayerID;
        bool listen = false;
        switch (m_EffectData->Target) {
        case ECardTarget::Self: listen = own; break;
        case ECardTarget::Opponents: listen = !own; break;
        case ECardTarget::Everyone: listen = true; break;
        default: break;
        }
        if (listen && board->TagBank)
            ListenNonStatic(board->TagBank->OnTagQuantityChanged,
                            [this](ETagType tag, int quantity) { OnTagQuantityChanged(tag, quantity); });
    }
}

void GainOnTagPassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    if (!m_EffectData || !IsCounting()) return;
    // A card played by someone else counts only when the target is Everyone.
    if (playerId != PlayerID && m_EffectData->Target != ECardTarget::Everyone) return;
    int matching = 0;
    for (ETagType tag : card.Tags)
        if (SharesBit(tag, m_EffectData->RequiredTags)) ++matching;
    // Integer division asks for a full set of tags per trigger. If Plant and Animal are both
    // required, a card with Plant, Animal and Plant matches 3 tags, and 3 / 2 fires once. If just
    // Building is required, two Building tags fire twice.
    TriggerEffect(matching / TagBitCount(m_EffectData->RequiredTags));
}

void GainOnTagPassiveEffect::OnTagQuantityChanged(ETagType tag, int quantity)
{
    if (!m_EffectData || !IsCounting() || !SharesBit(tag, m_EffectData->RequiredTags)) return;
    // A threshold below one is raised to one, and kept so in the definition, because it is the
    // divisor below. With a threshold of 2, a quantity of 5 triggers twice.
    if (m_EffectData->RequiredTagCountForEffect < 1) m_EffectData->RequiredTagCountForEffect = 1;
    TriggerEffect(quantity / m_EffectData->RequiredTagCountForEffect);
}

int GainOnTagPassiveEffect::EstimateCount(PlayerAction* action) const
{
    if (!m_EffectData || !action) return 0;
    if (action->OwnerPlayerID() != PlayerID && m_EffectData->Target != ECardTarget::Everyone) return 0;
    const QV_ProjectCardData* card = GetPlayedCardData(*action);
    // An action for which no played card is found counts as zero, and both resource estimates then
    // return an empty map.
    if (!card) return 0;
    int matching = 0;
    for (ETagType tag : card->Tags) {
        if (SharesBit(tag, m_EffectData->RequiredTags)) ++matching;
        if (matching == 0) return 0;
    }
    return matching / TagBitCount(m_EffectData->RequiredTags);
}

ResourceMap GainOnTagPassiveEffect::GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    const int count = EstimateCount(action);
    // A positive count also proves that the definition is set, since EstimateCount returns 0
    // without one; the line below relies on that.
    if (count <= 0) return {};
    return TemporaryActionsIncome(m_EffectData->GainedActions, CardID, count);
}

ResourceMap GainOnTagPassiveEffect::GetResourcesCostForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    const int count = EstimateCount(action);
    if (count <= 0) return {};
    ResourceMap result;
    // Each trigger is costed with fresh temporary actions, so a count of 2 with 3 gained
    // definitions builds up to 6. Their modifiers are added to the result before each one goes
    // back to the pool.
    for (int i = 0; i < count; ++i) {
        for (const auto& definition : m_EffectData->GainedActions) {
            if (!definition) continue;
            PlayerAction* temporary = CreateAction(*definition, CardID);
            if (!temporary) continue;
            AddResourceModifiers(result, temporary->GetResourcesModifiers(true));
            Orvo::PoolManager::ReleaseAbstract(temporary);
        }
    }
    return result;
}

float GainOnTagPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!m_EffectData || !weights) return 0.0f;
    const float perTag = GainedResourcesWorth(m_EffectData->GainedActions, *weights);
    const float gen = GenLeftMultiplier();
    float worth = 0.0f;
    // Adds up one share per required tag type. With a gain worth 2, tag weights of 1.5 and 0.5 and
    // a generation factor of 0.5, the shares are 1.5 and 0.5, so the worth is 2. A requirement of
    // Any adds no shares and gives 0.
    for (ETagType tag : SingleTagTypes())
        if (m_EffectData->RequiredTags != ETagType::Any && SharesBit(tag, m_EffectData->RequiredTags))
            worth += perTag * weights->GetDiscountValueByTagType(tag) * gen;
    return worth;
}

// ---- GainOnFirstTagOfTypePassiveEffect ----

void GainOnFirstTagOfTypePassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    m_EffectData = dynamic_cast<GainOnFirstTagOfTypeEffect*>(definition);
    m_SeenTagTypes.clear();
    const auto targeted = static_cast<std::int32_t>(m_EffectData ? m_EffectData->TargetedTags() : ETagType::None);
    // Tag types outside the targeted set are marked as seen from the start, so they can never
    // count. If Plant and Animal are targeted, those two start as false and Space starts as true.
    for (ETagType tag : SingleTagTypes()) m_SeenTagTypes[tag] = (static_cast<std::int32_t>(tag) & ~targeted) != 0;
}

void GainOnFirstTagOfTypePassiveEffect::Reset()
{
    m_EffectData = nullptr;
    m_SeenTagTypes.clear();
    PlayerPassiveEffect::Reset();
}

void GainOnFirstTagOfTypePassiveEffect::ActivatePassiveEffect()
{
    if (!m_EffectData) return;
    for (const auto& gained : m_EffectData->GainedActions)
        if (gained) AddPlayerAction(CreateAction(*gained, CardID));
}

void GainOnFirstTagOfTypePassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
}

void GainOnFirstTagOfTypePassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    // A card of the excepted color returns before any tag is marked, so its tag types can still
    // pay out on a later card. The same holds while the effect is not counting.
    if (!m_EffectData || !IsCounting() || playerId != PlayerID || card.Color == m_EffectData->ExceptColor()) return;
    int count = 0;
    for (ETagType tag : card.Tags) {
        auto seen = m_SeenTagTypes.find(tag);
        if (seen == m_SeenTagTypes.end() || seen->second) continue;
        // Marking inside the loop makes a repeated tag on the same card count once. A first card
        // with Plant, Plant and Animal gives 2 if both types are targeted, and a later Plant card
        // gives 0.
        seen->second = true;
        ++count;
    }
    TriggerEffect(count);
}

float GainOnFirstTagOfTypePassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // This is the worth of a single trigger. It is not scaled by the generations left or by how
    // many tag types are still unseen.
    return m_EffectData && weights ? GainedResourcesWorth(m_EffectData->GainedActions, *weights) : 0.0f;
}

// ---- GainOnSpendPassiveEffect ----

void GainOnSpendPassiveEffect::AttachStaticListeners()
{
    // Both listeners are attached whatever the definition says; its SpendOnCard and
    // SpendOnStandardProject flags are tested in the handlers.
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
    ListenGame(&ActionEvents::OnStandardProjectPurchased,
               [this](EStandardProject project, int playerId) { OnStandardProjectPurchased(project, playerId); });
}

void GainOnSpendPassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    if (!EffectData || !IsCounting() || !EffectData->SpendOnCard || playerId != PlayerID) return;
    // Picks between the printed price and the price for this player. With a base cost of 20, a
    // reduced cost of 17 and a threshold of 20, the effect fires only if WithoutDiscounts is set.
    const int cost = EffectData->WithoutDiscounts ? ActionCostEvaluator::GetCardBaseCost(*m_Service, card.CardId)
                                                  : ActionCostEvaluator::GetCardCost(*m_Service, PlayerID, card.CardId);
    // A negative cost never triggers the effect, whatever the threshold is.
    if (cost < 0) return;
    if (cost >= EffectData->SpendAmount) TriggerEffect(1);
}

void GainOnSpendPassiveEffect::OnStandardProjectPurchased(EStandardProject project, int playerId)
{
    if (!EffectData || !IsCounting() || !EffectData->SpendOnStandardProject || playerId != PlayerID) return;
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    QV_GameData* data = GameData();
    // Standard projects are looked up by the type of board in play, and the listed price is what
    // gets compared. If any part of the lookup is missing, nothing fires.
    const QV_StandardProjectDataSet* projects =
        dataSet && data && data->BoardData ? dataSet->GetStandardProjectDataSet(data->BoardData->BoardType) : nullptr;
    const QV_StandardProjectDataInfo* info = projects ? projects->GetStandardProjectDataInfoByType(project) : nullptr;
    if (info && info->Price >= EffectData->SpendAmount) TriggerEffect(1);
}

// ---- GainOnVictoryPointIconPassiveEffect ----

void GainOnVictoryPointIconPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    m_PlayerID = args.PlayerId;
    m_EffectData = dynamic_cast<GainOnVictoryPointIconEffect*>(definition);
    // The list of corporations already handled belongs to one use of the effect, so it starts
    // empty here and is emptied again in Reset.
    HandledCorpos.clear();
}

void GainOnVictoryPointIconPassiveEffect::Reset()
{
    m_PlayerID = 0;
    m_EffectData = nullptr;
    HandledCorpos.clear();
    PlayerPassiveEffect::Reset();
}

void GainOnVictoryPointIconPassiveEffect::ActivatePassiveEffect()
{
    if (!m_EffectData) return;
    for (const auto& gained : m_EffectData->GainedActions)
        if (gained) AddPlayerAction(CreateAction(*gained, CardID));
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights) return;
    float money = 0.0f;
    for (const auto& gained : m_EffectData->GainedActions) {
        auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(gained.get());
        // Only immediate MegaCredit gains go into the weight. A gain of 3 MegaCredits together
        // with 1 MegaCredit of production gives 3.
        if (change && change->ActionType == ECardAction::ModifyResourceQuantity &&
            change->Parameters.ResourceType == EResourceType::MegaCredit && !change->Parameters.IsProduction)
            money += static_cast<float>(change->Parameters.Value);
    }
    // These weights are assigned and not added to, so a further effect of this kind activated for
    // the same player replaces the amount.
    weights->NonNegativeVictoryPointIconGainInMC = money;
    weights->NonNegativeVictoryPointsIcon = 1.0f;
}

void GainOnVictoryPointIconPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
    ListenGame(&ActionEvents::OnCorporationSet,
               [this](int playerId, ECorporationType corporation) { OnCorporationSet(playerId, corporation); });
}

bool GainOnVictoryPointIconPassiveEffect::PassesIconTest(const IncreaseVictoryPointEffect* rule) const
{
    // The caller must have checked the definition, as it is read here without a test. A null rule
    // means the card has no victory point effect and passes only for Any; a rule with the value 0
    // passes only for All.
    switch (m_EffectData->TypeOfIcon) {
    case ECardTypeOfVictoryPointIcon::All: return rule != nullptr;
    case ECardTypeOfVictoryPointIcon::NonNegative: return rule && rule->Value > 0;
    case ECardTypeOfVictoryPointIcon::Negative: return rule && rule->Value < 0;
    case ECardTypeOfVictoryPointIcon::Any: return rule == nullptr;
    }
    return false;
}

void GainOnVictoryPointIconPassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    // Played cards count for the owner alone, whereas OnCorporationSet also accepts other players
    // when the target is Everyone.
    if (!m_EffectData || !IsCounting() || playerId != m_PlayerID) return;
    if (PassesIconTest(card.VictoryPointEffect.get())) TriggerEffect(1);
}

void GainOnVictoryPointIconPassiveEffect::OnCorporationSet(int playerId, ECorporationType corporation)
{
    if (!m_EffectData || !IsCounting()) return;
    if (playerId != m_PlayerID && m_EffectData->Target != ECardTarget::Everyone) return;
    // A corporation is handled once even if its event is raised again. It is noted before the
    // lookup, so one without a definition counts as handled too.
    if (std::find(HandledCorpos.begin(), HandledCorpos.end(), corporation) != HandledCorpos.end()) return;
    HandledCorpos.push_back(corporation);
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    const QV_CorporationData* definition =
        dataSet && dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(corporation) : nullptr;
    if (definition && PassesIconTest(definition->VictoryPointEffect.get())) TriggerEffect(1);
    // Vudiv fires the effect regardless of its icon, in addition to the test above, so it can fire
    // twice in all.
    if (corporation == ECorporationType::Vudiv) TriggerEffect(1);
}

// ---- OnCardPlayedPassiveEffect and OnCardEventPlayedPassiveEffect ----

void OnCardPlayedPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed,
               [this](const CardPlayedArgs& args, IServicePlayerAction*) { OnCardPlayed(args.PlayerID); });
}

void OnCardPlayedPassiveEffect::OnCardPlayed(int playerId)
{
    // Fires once per card played by the owner, whatever tags or cost the card has.
    if (EffectData && IsCounting() && playerId == PlayerID) TriggerEffect(1);
}

void OnCardEventPlayedPassiveEffect::ActivatePassiveEffect()
{
    // The reward is fixed at 2 MegaCredits and built here directly, as this effect reads no
    // definition.
    AddPlayerAction(MakeChange(CreationArgs(0), ResourceActionParameters(EResourceType::MegaCredit, 2, false)));
}

void OnCardEventPlayedPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnEventCardPlayed,
               [this](int playerId, int cardId) { OnEventCardPlayed(playerId, cardId); });
}

void OnCardEventPlayedPassiveEffect::OnEventCardPlayed(int playerId, int /*cardId*/)
{
    if (IsCounting() && playerId == PlayerID) TriggerEffect(1);
}

// ---- ZarkunConferencePassiveEffect ----

void ZarkunConferencePassiveEffect::Init(const PlayerActionCreationArgs& args)
{
    PlayerPassiveEffect::Init(args);
    m_CardID = args.CardId;
    m_RequiredTag = ETagType::Science;
}

void ZarkunConferencePassiveEffect::Reset()
{
    m_CardID = 0;
    m_RequiredTag = ETagType::None;
    // The three pointers refer to actions built by ActivatePassiveEffect. They are cleared so that
    // a later offer cannot return actions from an earlier activation.
    m_FirstEffectAction = nullptr;
    m_SecondEffectPlayerActions = nullptr;
    m_ActionChoicePlayerAction = nullptr;
    PlayerPassiveEffect::Reset();
}

void ZarkunConferencePassiveEffect::ActivatePassiveEffect()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (weights && OwnerHasAdvancedAI()) weights->IncrementTagBonusValue(ETagType::Science, 1.0f);
    const PlayerActionCreationArgs args = CreationArgs(m_CardID);
    // Builds the two sides of the choice: gain one Science resource on this card, or give one up
    // and draw a card. The first action serves both as an option in the choice and as the plain
    // offer when there is nothing to spend.
    m_FirstEffectAction =
        MakeChange(args, CardResource(EResourceType::Science, 1, ECardResourceTarget::ThisCard, true));
    m_SecondEffectPlayerActions =
        MakeChange(args, CardResource(EResourceType::Science, -1, ECardResourceTarget::ThisCard));
    auto* draw = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
    draw->Init(args, 1, ECardTarget::Self);
    // The draw is a child of the spending action, which ties the two together as one option. It is
    // attached before the choice is made from both sides.
    m_SecondEffectPlayerActions->AddChildAction(draw);
    m_ActionChoicePlayerAction = MakeChoice(args, {m_FirstEffectAction, m_SecondEffectPlayerActions});
    AddPlayerAction(m_ActionChoicePlayerAction);
}

void ZarkunConferencePassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
}

void ZarkunConferencePassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    // Fires once per Science tag, so a card with two of them gives two triggers, and
    // GetActivatedPlayerActionsForMultipleTriggers works out an offer for each.
    if (IsCounting() && playerId == PlayerID) TriggerEffect(CountTags(card, m_RequiredTag));
}

std::vector<PlayerAction*> ZarkunConferencePassiveEffect::OfferFor(int scienceOnCard) const
{
    // Spending needs at least one resource on the card. With none, the choice would have a side
    // that cannot be paid, so just the gain is offered.
    if (scienceOnCard > 0) return {m_ActionChoicePlayerAction};
    return {m_FirstEffectAction};
}

std::vector<PlayerAction*> ZarkunConferencePassiveEffect::GetActivatedPlayerActions()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    // Stays 0 when the board is missing or the card has no entry, which leads to the plain gain.
    // OfferFor looks only at whether the number is above zero.
    int held = 0;
    if (board) {
        auto card = board->m_ResourcesOnCards.find(m_CardID);
        if (card != board->m_ResourcesOnCards.end())
            for (const auto& [type, quantity] : card->second)
                if (quantity > 0) held = std::max(held, quantity);
    }
    return OfferFor(held);
}

std::vector<PlayerAction*> ZarkunConferencePassiveEffect::GetActivatedPlayerActionsForMultipleTriggers()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    int science = board ? board->CountResourceOnCard(m_CardID, EResourceType::Science) : 0;
    std::vector<PlayerAction*> list;
    for (int i = 0; i < TriggerCount; ++i) {
        const std::vector<PlayerAction*> offer = OfferFor(science);
        list.insert(list.end(), offer.begin(), offer.end());
        // Plays the triggers through ahead of time. A plain gain is certain to add one, so the
        // next trigger can offer the choice: starting from 0 with two triggers gives the gain and
        // then the choice. After a choice the count is left alone, because its outcome is not
        // known yet.
        if (offer.size() == 1 && offer[0] == m_FirstEffectAction) ++science;
    }
    return list;
}

float ZarkunConferencePassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    return weights ? weights->GetDiscountValueByTagType(ETagType::Science) * GenLeftMultiplier() : 0.0f;
}

// ---- RederePublicPassiveEffect ----

void RederePublicPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* /*definition*/)
{
    PlayerPassiveEffect::Init(args);
    m_RequiredTag = ETagType::Microbe;
    // Negative ids stand for corporation cards, as the negated corporation type in
    // ActivatePassiveEffect shows. If that card has no Microbe entry on the board, the id becomes
    // -1, which later keeps GetActivatedPlayerActions from targeting it.
    if (CardID < -1) {
        QV_PlayerBoardData* board = PlayerBoardData();
        bool holdsMicrobes = false;
        if (board) {
            auto card = board->m_ResourcesOnCards.find(CardID);
            holdsMicrobes = card != board->m_ResourcesOnCards.end() && card->second.count(EResourceType::Microbe) > 0;
        }
        if (!holdsMicrobes) CardID = -1;
    }
}

void RederePublicPassiveEffect::Reset()
{
    m_AddMicrobeResourceToCardAction = nullptr;
    m_IncreaseResourcePlayerAction = nullptr;
    m_ActionChoiceMicrobePlayerAction = nullptr;
    m_RequiredTag = ETagType::None;
    m_PlayedCardData = nullptr;
    m_ActionChoiceID = 0;
    PlayerPassiveEffect::Reset();
}

void RederePublicPassiveEffect::ActivatePassiveEffect()
{
    m_IncreaseResourcePlayerAction =
        MakeChange(CreationArgs(0), ResourceActionParameters(EResourceType::MegaCredit, 2, false));
    const int target = m_PlayedCardData ? m_PlayedCardData->CardId : CardID;
    m_AddMicrobeResourceToCardAction = MakeChange(
        CreationArgs(target), CardResource(EResourceType::Microbe, 1, ECardResourceTarget::AnotherOfYourCard));
    // The choice carries the id of the Redere corporation, while the microbe action carries the
    // card that would receive the microbe. Only the choice is registered; the money action is also
    // kept by pointer, to be offered alone.
    m_ActionChoiceMicrobePlayerAction = MakeChoice(CreationArgs(-static_cast<int>(ECorporationType::Redere)),
                                                   {m_AddMicrobeResourceToCardAction, m_IncreaseResourcePlayerAction});
    AddPlayerAction(m_ActionChoiceMicrobePlayerAction);
}

void RederePublicPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
}

void RederePublicPassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    if (!IsCounting() || playerId != PlayerID) return;
    // Stored before the trigger, because GetActivatedPlayerActions picks its target from it. It is
    // a pointer and not a copy, so the card data has to outlive that use.
    m_PlayedCardData = &card;
    TriggerEffect(CountTags(card, m_RequiredTag));
}

std::vector<PlayerAction*> RederePublicPassiveEffect::GetActivatedPlayerActions()
{
    // Zero means there is no card to receive the microbe. The corporation card is used while no
    // played card has been recorded; after that, the played card is the target if it can hold
    // microbes. In all other cases the money is offered without a choice.
    int target = 0;
    if (!m_PlayedCardData && CardID < -1) {
        target = CardID;
    } else if (HoldsResource(m_PlayedCardData, EResourceType::Microbe)) {
        target = m_PlayedCardData->CardId;
    }
    if (target == 0 || !m_AddMicrobeResourceToCardAction || !m_ActionChoiceMicrobePlayerAction) {
        m_ActionChoiceID = 0;
        return {m_IncreaseResourcePlayerAction};
    }
    TargetCard(*m_AddMicrobeResourceToCardAction, target);
    // Records which offer was made: 1 for the choice between microbe and money, 0 for the money
    // alone.
    m_ActionChoiceID = 1;
    return {m_ActionChoiceMicrobePlayerAction};
}

ResourceMap RederePublicPassiveEffect::GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    const QV_ProjectCardData* card = action ? GetPlayedCardData(*action) : nullptr;
    if (!card || !HasTag(*card, ETagType::Microbe)) return {};
    // Lists both sides of the choice at one unit each. The amounts do not grow with the number of
    // Microbe tags on the card.
    return {{QV_ResourceData{EResourceType::MegaCredit, false}, 1},
            {QV_ResourceData{EResourceType::Microbe, false}, 1}};
}

float RederePublicPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    return weights ? weights->GetResourceValueByType(EResourceType::MegaCredit, false) * GenLeftMultiplier() : 0.0f;
}

// ---- ViralEnhancersPassiveEffect ----

int ViralEnhancersPassiveEffect::GetActionChoiceID(const QV_PlayerBoardData* board, int cardId)
{
    auto* bank = board ? dynamic_cast<const PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
    // A result of 0 means that no such effect exists for the card or that its last offer was the
    // plain plant gain; callers cannot tell the two apart.
    if (!bank) return 0;
    for (const ViralEnhancersPassiveEffect* effect : bank->GetPassiveEffectsOfType<ViralEnhancersPassiveEffect>())
        if (effect->CardID == cardId) return effect->GetActionChoiceID();
    return 0;
}

void ViralEnhancersPassiveEffect::Init(const PlayerActionCreationArgs& args)
{
    PlayerPassiveEffect::Init(args);
    // These tags are compared for equality, one by one, and not as a combined set of flags.
    m_RequiredTags = {ETagType::Plant, ETagType::Animal, ETagType::Microbe};
}

void ViralEnhancersPassiveEffect::Reset()
{
    m_RequiredTags.clear();
    m_IncreaseResourcePlayerAction = nullptr;
    m_AddAnimalResourceToCardAction = nullptr;
    m_AddMicrobeResourceToCardAction = nullptr;
    m_ActionChoiceAnimalPlayerAction = nullptr;
    m_ActionChoiceMicrobePlayerAction = nullptr;
    m_PlayedCardData = nullptr;
    m_ActionChoiceID = 0;
    PlayerPassiveEffect::Reset();
}

void ViralEnhancersPassiveEffect::ActivatePassiveEffect()
{
    const PlayerActionCreationArgs args = CreationArgs(CardID);
    const ResourceActionParameters plant(EResourceType::Plant, 1, false);
    // The plain plant gain is registered by itself, and each choice below gets a plant change of
    // its own, so no action object is shared between the three offers.
    m_IncreaseResourcePlayerAction = MakeChange(args, plant);
    AddPlayerAction(m_IncreaseResourcePlayerAction);
    m_AddAnimalResourceToCardAction =
        MakeChange(args, CardResource(EResourceType::Animal, 1, ECardResourceTarget::AnyOfYourCard));
    m_ActionChoiceAnimalPlayerAction = MakeChoice(args, {m_AddAnimalResourceToCardAction, MakeChange(args, plant)});
    AddPlayerAction(m_ActionChoiceAnimalPlayerAction);
    m_AddMicrobeResourceToCardAction =
        MakeChange(args, CardResource(EResourceType::Microbe, 1, ECardResourceTarget::AnyOfYourCard));
    m_ActionChoiceMicrobePlayerAction = MakeChoice(args, {m_AddMicrobeResourceToCardAction, MakeChange(args, plant)});
    AddPlayerAction(m_ActionChoiceMicrobePlayerAction);
}

void ViralEnhancersPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.CardData) OnCardPlayed(args.PlayerID, *args.CardData);
    });
}

void ViralEnhancersPassiveEffect::OnCardPlayed(int playerId, const QV_ProjectCardData& card)
{
    if (!IsCounting() || playerId != PlayerID) return;
    // Must be set before the trigger, since the offer depends on what this card can hold. The card
    // is referenced and not copied.
    m_PlayedCardData = &card;
    int count = 0;
    for (ETagType tag : card.Tags)
        if (std::find(m_RequiredTags.begin(), m_RequiredTags.end(), tag) != m_RequiredTags.end()) ++count;
    // Every matching tag counts, repeats included: a card with Plant, Microbe and Microbe fires
    // three times.
    TriggerEffect(count);
}

std::vector<PlayerAction*> ViralEnhancersPassiveEffect::GetActivatedPlayerActions()
{
    // A card has one type of held resource, so at most one of the two branches can apply. Each
    // points its action at the played card itself and records the offer: 2 for microbe or plant, 1
    // for animal or plant, 0 for the plant alone.
    if (HoldsResource(m_PlayedCardData, EResourceType::Microbe) && m_AddMicrobeResourceToCardAction) {
        TargetCard(*m_AddMicrobeResourceToCardAction, m_PlayedCardData->CardId);
        m_ActionChoiceID = 2;
        return {m_ActionChoiceMicrobePlayerAction};
    }
    if (HoldsResource(m_PlayedCardData, EResourceType::Animal) && m_AddAnimalResourceToCardAction) {
        TargetCard(*m_AddAnimalResourceToCardAction, m_PlayedCardData->CardId);
        m_ActionChoiceID = 1;
        return {m_ActionChoiceAnimalPlayerAction};
    }
    m_ActionChoiceID = 0;
    return {m_IncreaseResourcePlayerAction};
}

ResourceMap ViralEnhancersPassiveEffect::GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    const QV_ProjectCardData* card = action ? GetPlayedCardData(*action) : nullptr;
    if (!card) return {};
    const bool matches = std::any_of(card->Tags.begin(), card->Tags.end(), [this](ETagType tag) {
        return std::find(m_RequiredTags.begin(), m_RequiredTags.end(), tag) != m_RequiredTags.end();
    });
    if (!matches) return {};
    // One matching tag is enough, and all three resources are listed at one unit each, whichever
    // of them the card can really hold.
    return {{QV_ResourceData{EResourceType::Animal, false}, 1},
            {QV_ResourceData{EResourceType::Plant, false}, 1},
            {QV_ResourceData{EResourceType::Microbe, false}, 1}};
}

float ViralEnhancersPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // Values the effect as one plant scaled by the generations left, leaving animals and microbes
    // out. Without weights the worth is 0.
    return weights ? weights->GetResourceValueByType(EResourceType::Plant, false) * GenLeftMultiplier() : 0.0f;
}
