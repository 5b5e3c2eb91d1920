/*
 * Turns board and player-board events into counted reactions of one player's passive effects. Init
 * stores a borrowed definition where the effect has one, ActivatePassiveEffect builds the reaction
 * actions from it, and AttachStaticListeners subscribes a handler to the game or model events. A
 * handler first drops events that do not count, then filters by owner, kind and amount, and passes
 * the number of triggers to TriggerEffect. The resource and custom-value methods serve estimates
 * and change no trigger count. Reset clears an effect's own fields before the base Reset.
 */
#include "actions/BoardPassiveEffects.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {
// How much of a raise one step is: temperature and the second planet's scale move by 2 per step.
int StepsOf(int delta, EGlobalParameter parameter)
{
    // The division truncates: a raise of 4 is 2 steps, a raise of 1 is 0 steps and so triggers
    // nothing. A lowered value stays negative or becomes 0, which the caller filters out.
    if (parameter == EGlobalParameter::TemperatureLevel || parameter == EGlobalParameter::DroviaScale) return delta / 2;
    return delta;
}
}  // namespace

// ---- OnTilePlacedPassiveEffect ----

void OnTilePlacedPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    // A definition of another kind casts to null. The effect then stays inert, because the methods
    // that use the definition test it first.
    m_EffectData = dynamic_cast<OnTilePlacedEffect*>(definition);
}

void OnTilePlacedPassiveEffect::Reset()
{
    // The definition is borrowed, so the pointer is dropped and nothing is freed.
    m_EffectData = nullptr;
    PlayerPassiveEffect::Reset();
}

void OnTilePlacedPassiveEffect::ActivatePassiveEffect()
{
    if (!m_EffectData) return;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // Only an advanced AI owner has its tile weights raised. Normal is left out, so an effect with
    // that tile type adds no weight.
    if (weights && OwnerHasAdvancedAI() && m_EffectData->TileType != EGridTileType::Normal)
        weights->IncrementTilePlacementBonusByTileType(m_EffectData->TileType,
                                                       m_EffectData->TilePlacedBonusModifier.BonusValue);
    // The gained actions are created under this effect's card id. They become the reactions that a
    // trigger counts for, so they have to exist before the handler's triggers can be played.
    for (const auto& gained : m_EffectData->GainedActions)
        if (gained) AddPlayerAction(CreateAction(*gained, CardID));
}

void OnTilePlacedPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnSlotTilePlaced, [this](QV_GridSlotTileData* slot, QV_GridSlotTileData* previous) {
        OnTilePlacedHandler(slot, previous);
    });
}

void OnTilePlacedPassiveEffect::OnTilePlacedHandler(QV_GridSlotTileData* slot, QV_GridSlotTileData* previous)
{
    // IsLiveSlot keeps out slots that are not part of the live data, so a placement tried on a
    // copy of the board does not trigger the effect.
    if (!m_EffectData || !slot || !IsCounting() || !IsLiveSlot(slot)) return;
    const QV_GridTileData* placed = slot->PlacedTile();
    const QV_GridTileData* before = previous ? previous->PlacedTile() : nullptr;
    // The special Ordalune case looks at what the slot held before. It triggers when a marker
    // owned by the Ordalune player was replaced, whatever tile now lies there and whoever placed
    // it. It must run before the checks on the new tile, which would reject some of these
    // placements.
    if (before && m_EffectData->IsOrdaluneSpecialEffect && GridTileTypeHelper::IsPlaceholder(before->TileType)) {
        QV_GameData* data = GameData();
        QV_PlayerBoardData* markerOwner = data ? data->GetPlayerBoardData(before->OwnerID) : nullptr;
        if (markerOwner && markerOwner->Corporation == ECorporationType::Ordalune) {
            TriggerEffect(1);
            return;
        }
    }
    // A special effect ends here, so it cannot also trigger through the ordinary tile rule below.
    // Ordinary effects need a tile on the slot, so an emptied slot is ignored.
    if (m_EffectData->IsOrdaluneSpecialEffect || !placed) return;
    // Any target other than Everyone means the owner's tiles only, including the Opponents target.
    if (placed->OwnerID != PlayerID && m_EffectData->Target != ECardTarget::Everyone) return;
    if (m_EffectData->KethraOnly && !slot->IsOnKethra()) return;
    // The effect names one tile type but accepts the whole list derived from it. Comparing with
    // the named type alone would miss the derived kinds.
    const std::vector<EGridTileType> types = GridTileTypeHelper::GetDerivedTileTypes(m_EffectData->TileType);
    if (std::find(types.begin(), types.end(), placed->TileType) == types.end()) return;
    TriggerEffect(1);
}

// Estimates what the effect would pay if the given action were played. No tile lies on the board
// yet, so the type comes from the action and both sides are reduced to their generic types before
// they are compared.
ResourceMap OnTilePlacedPassiveEffect::GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    if (!m_EffectData || !action) return {};
    if (action->OwnerPlayerID() != PlayerID && m_EffectData->Target != ECardTarget::Everyone) return {};
    EGridTileType placedType = EGridTileType::Normal;
    if (!GetPlacedTileType(*action, placedType)) return {};
    if (GridTileTypeHelper::GetGenericTileTypes(m_EffectData->TileType) !=
        GridTileTypeHelper::GetGenericTileTypes(placedType))
        return {};
    return TemporaryActionsIncome(m_EffectData->GainedActions, CardID);
}

// Starts from how much use the effect can still have, then multiplies by the value of the
// resources gained. With an ocean maximum of 9 and a level of 5 the start is 4; a gain of 2 units
// weighted 1.5 makes it 4 * 1.5 * 2 = 12.
float OnTilePlacedPassiveEffect::GetPassiveEffectCustomValue()
{
    if (!m_EffectData) return 0.0f;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    QV_GameData* data = GameData();
    float worth = 0.0f;
    switch (m_EffectData->TileType) {
    case EGridTileType::Ocean:
    case EGridTileType::Flooding:
        if (data && data->OceanLevel) worth = static_cast<float>(data->OceanLevel->MaxValue - data->OceanLevel->Value);
        break;
    case EGridTileType::City:
    case EGridTileType::Greenery:
    case EGridTileType::Capital: worth = GenLeftMultiplier(); break;
    // Other tile types keep a worth of 0, and the products below cannot lift it.
    default: break;
    }
    // Without AI weights the unweighted start value is the answer.
    if (!weights) return worth;
    for (const auto& gained : m_EffectData->GainedActions) {
        auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(gained.get());
        // The cast also accepts classes derived from the resource change, so the action type is
        // compared as well. Gains of other kinds leave the worth as it is.
        if (!change || change->ActionType != ECardAction::ModifyResourceQuantity) continue;
        worth = worth *
                weights->GetResourceValueByType(change->Parameters.ResourceType, change->Parameters.IsProduction) *
                static_cast<float>(change->Parameters.Value);
    }
    return worth;
}

// ---- TilePlacementBonusPassiveEffect ----

void TilePlacementBonusPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    m_EffectData = dynamic_cast<TilePlacementBonusEffect*>(definition);
}

void TilePlacementBonusPassiveEffect::Reset()
{
    m_EffectData = nullptr;
    PlayerPassiveEffect::Reset();
}

void TilePlacementBonusPassiveEffect::ActivatePassiveEffect()
{
    if (!m_EffectData) return;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (weights && OwnerHasAdvancedAI())
        for (const TilePlacementBonusValue& bonus : m_EffectData->TP_Bonuses)
            weights->IncrementBonusValue(bonus.BonusType, bonus.Value);
    // Only resource changes become reactions here; gained actions of other types are skipped. They
    // are created with card id 0, not with the id of the effect's card.
    for (const auto& gained : m_EffectData->GainedActions)
        if (gained && gained->ActionType == ECardAction::ModifyResourceQuantity)
            AddPlayerAction(CreateAction(*gained, 0));
}

void TilePlacementBonusPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnSlotTilePlaced, [this](QV_GridSlotTileData* slot, QV_GridSlotTileData* previous) {
        OnTilePlacedHandler(slot, previous);
    });
}

void TilePlacementBonusPassiveEffect::OnTilePlacedHandler(QV_GridSlotTileData* slot, QV_GridSlotTileData* /*previous*/)
{
    if (!m_EffectData || !slot || !IsCounting() || !IsLiveSlot(slot)) return;
    const QV_GridTileData* placed = slot->PlacedTile();
    // A reservation marker is stored as a placed tile too, so it has to be excluded here:
    // reserving a slot does not collect its bonus.
    if (!placed || placed->OwnerID != PlayerID || GridTileTypeHelper::IsPlaceholder(placed->TileType)) return;
    // Tiles placed during the solar phase do not trigger the effect, even when they belong to the
    // owner.
    if (m_Service->IsSolarPhase()) return;
    // The slot is tested once against the whole list, so a slot that carries two of the listed
    // bonuses still gives one trigger.
    if (!slot->ContainsPlacementBonus(m_EffectData->PlacementBonuses)) return;
    TriggerEffect(1);
}

// ---- OnHestrelPlacedPassiveEffect ----

void OnHestrelPlacedPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    m_OnHestrelPlacedEffect = dynamic_cast<OnHestrelPlacedEffect*>(definition);
}

void OnHestrelPlacedPassiveEffect::Reset()
{
    m_OnHestrelPlacedEffect = nullptr;
    PlayerPassiveEffect::Reset();
}

void OnHestrelPlacedPassiveEffect::ActivatePassiveEffect()
{
    if (!m_OnHestrelPlacedEffect) return;
    for (const auto& gained : m_OnHestrelPlacedEffect->GainedActions)
        if (gained) AddPlayerAction(CreateAction(*gained, CardID));
}

void OnHestrelPlacedPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnNewHestrelBuilt,
               [this](EHestrelType type, const std::vector<int>& owners) { OnNewHestrelBuilt(type, owners); });
}

void OnHestrelPlacedPassiveEffect::OnNewHestrelBuilt(EHestrelType type, const std::vector<int>& owners)
{
    // An empty owner list returns early, because back() on an empty vector is undefined.
    if (!m_OnHestrelPlacedEffect || !IsCounting() || owners.empty()) return;
    const EHestrelType target = m_OnHestrelPlacedEffect->TargetHestrelType();
    if (target != EHestrelType::Any && target != type) return;
    // The last entry of the list is taken as the builder. With owners {1, 3, 1} the build counts
    // as player 1's, and player 3's earlier one plays no part.
    const bool ownBuild = owners.back() == PlayerID;
    switch (m_OnHestrelPlacedEffect->Target) {
    case ECardTarget::Self:
        if (!ownBuild) return;
        break;
    case ECardTarget::Opponents:
        if (ownBuild) return;
        break;
    // Any target other than Self or Opponents accepts every builder.
    default: break;
    }
    TriggerEffect(1);
}

// ---- OnGlobalParameterIncreasePassiveEffect ----

void OnGlobalParameterIncreasePassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PlayerPassiveEffect::Init(args);
    // Each Init overload fills one of the two definition pointers, and the handler tells a card
    // rule from the base rule by which one is set. Reset clears both, so a reused object does not
    // keep the other kind.
    m_EffectData = definition;
    m_Game = m_Service;
}

void OnGlobalParameterIncreasePassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardAction* definition)
{
    PlayerPassiveEffect::Init(args);
    m_ActionData = definition;
    m_Game = m_Service;
}

void OnGlobalParameterIncreasePassiveEffect::Reset()
{
    m_EffectData = nullptr;
    m_ActionData = nullptr;
    m_Game = nullptr;
    PlayerPassiveEffect::Reset();
}

void OnGlobalParameterIncreasePassiveEffect::ActivatePassiveEffect()
{
    // At most one of the two is set after Reset and a single Init, so one reaction is built. Its
    // card id is 0 for both kinds.
    if (m_ActionData) AddPlayerAction(CreateAction(*m_ActionData, 0));
    if (m_EffectData) AddPlayerAction(m_EffectData->CreatePlayerAction(CreationArgs(0)));
}

void OnGlobalParameterIncreasePassiveEffect::AttachStaticListeners()
{
    ListenModel(&ModelEvents::OnGlobalParameterChanged, [this](int delta, QV_GlobalParameterGameData* parameter) {
        OnGlobalParameterChanged(delta, parameter);
    });
}

void OnGlobalParameterIncreasePassiveEffect::OnGlobalParameterChanged(int delta, QV_GlobalParameterGameData* parameter)
{
    // Changes to a copied parameter are ignored; only the live one may give a reward.
    if (!parameter || !IsCounting() || !IsLiveParameter(parameter)) return;
    const int steps = StepsOf(delta, parameter->GlobalParameterType);
    // Lowering a parameter, or raising it by less than one step, gives no trigger.
    if (steps <= 0) return;
    // The event does not say who raised the parameter, so the base rule takes the current player
    // as the one who did. Raising the temperature by 4 in the owner's turn gives 2 triggers, and
    // each is worth the rule's Value of 1.
    if (m_Game && m_Game->GetCurrentPlayerLocalID() == PlayerID &&
        dynamic_cast<IncreaseVovavedavuroRatingAction*>(m_ActionData)) {
        TriggerEffect(steps);
        return;
    }
    // For the base rule outside its owner's turn m_EffectData is null, so the cast gives null and
    // nothing triggers. A card rule needs the same parameter type and does not look at whose turn
    // it is.
    auto* rule = dynamic_cast<OnGlobalParameterIncreaseEffect*>(m_EffectData);
    if (rule && rule->m_GlobalParameterType == parameter->GlobalParameterType) TriggerEffect(steps);
}

int OnGlobalParameterIncreasePassiveEffect::GetGlobalParameterType() const
{
    auto* rule = dynamic_cast<OnGlobalParameterIncreaseEffect*>(m_EffectData);
    return rule ? static_cast<int>(rule->m_GlobalParameterType) : -1;
}

void AddBaseVovavedavuroRatingRule(IActionContext& service, int playerId)
{
    // One run-time definition serves every player: it never changes.
    static const std::shared_ptr<IncreaseVovavedavuroRatingAction> s_Rule = [] {
        // The effects hold this definition as a raw pointer. The static shared_ptr keeps it alive
        // for the rest of the program, and since it is shared, changing Value would change the
        // rule for all players.
        auto rule = std::make_shared<IncreaseVovavedavuroRatingAction>();
        rule->Value = 1;
        return rule;
    }();
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
    // Without game data, a board or a bank of the expected class the rule is skipped silently.
    if (!bank) return;
    auto* effect = Orvo::PoolManager::Acquire<OnGlobalParameterIncreasePassiveEffect>();
    // Init comes first, so the bank receives an effect that already knows its player and rule;
    // Initialize starts it last. An existing rule is not looked for, so each call for a player
    // adds another one.
    effect->Init(PlayerActionCreationArgs{playerId, -1, &service}, s_Rule.get());
    bank->AddPassiveEffect(effect);
    effect->Initialize();
}

// ---- OnIncreaseResourcePassiveEffect ----

void OnIncreaseResourcePassiveEffect::ActivatePassiveEffect()
{
    if (!EffectData) return;
    // In this mode the definition makes its own reaction, which later receives the quantity and
    // the type of resource that was gained.
    if (EffectData->IncreaseResourceToCheck) AddPlayerAction(EffectData->CreatePlayerAction(CreationArgs(0)));
    GainOnPassiveEffect::ActivatePassiveEffect();
}

void OnIncreaseResourcePassiveEffect::AttachStaticListeners()
{
    ListenModel(&ModelEvents::OnResourceChanged,
                [this](QV_PlayerBoardData* board, QV_PlayerResourceData* record) { OnResourceChanged(board, record); });
    ListenModel(&ModelEvents::OnResourceProductionChanged,
                [this](QV_PlayerBoardData* board, QV_PlayerResourceData* record) {
                    OnResourceProductionChanged(board, record);
                });
    ListenGame(&ActionEvents::OnCardResourceChanged, [this](int playerId, int cardId, EResourceType type, int amount) {
        OnCardResourceChanged(playerId, cardId, type, amount);
    });
}

void OnIncreaseResourcePassiveEffect::OnResourceChanged(QV_PlayerBoardData* board, QV_PlayerResourceData* record)
{
    if (!board || !IsCounting() || !IsLiveRecord(board, record)) return;
    // The gain is the difference from the last quantity: going from 3 to 8 counts as 5. A loss is
    // negative and Check rejects it, provided the trigger amount is not negative.
    Check(board->PlayerLocalID, record->Quantity() - record->LastQuantity, record->ResourceType, false);
}

void OnIncreaseResourcePassiveEffect::OnResourceProductionChanged(QV_PlayerBoardData* board,
                                                                  QV_PlayerResourceData* record)
{
    auto* production = dynamic_cast<QV_PlayerProductionResourceData*>(record);
    // Records without production data fail the cast and are ignored.
    if (!board || !production || !IsCounting() || !IsLiveRecord(board, production)) return;
    Check(board->PlayerLocalID, production->ProductionQuantity - production->LastProductionQuantity,
          production->ResourceType, true);
}

void OnIncreaseResourcePassiveEffect::Check(int playerId, int earned, EResourceType type, bool production)
{
    if (!EffectData || playerId != PlayerID) return;
    // With IncreaseResourceToCheck set, a gain of any type passes, because the reaction is told
    // which type it was. Otherwise the type must match the one in the definition.
    if (type != EffectData->ResourceToCheck && !EffectData->IncreaseResourceToCheck) return;
    if (production != EffectData->IsProduction || earned < EffectData->AmountToTrigger) return;
    // Only full multiples count: a gain of 5 with a trigger amount of 2 gives 2. A trigger amount
    // of 0 gives 0 and avoids a division by zero.
    const int quantity = EffectData->AmountToTrigger == 0 ? 0 : earned / EffectData->AmountToTrigger;
    if (EffectData->IncreaseResourceToCheck) {
        if (auto* reaction = dynamic_cast<OnIncreaseResourcePlayerAction*>(EffectData->PlayerAction))
            reaction->SetResourceQuantityAndType(quantity, type);
        // The quantity already travels inside the reaction, so the count rises by one only.
        // Passing the quantity to TriggerEffect as well would count it twice.
        ++TriggerCount;
        return;
    }
    TriggerEffect(quantity);
}

void OnIncreaseResourcePassiveEffect::OnCardResourceChanged(int playerId, int cardId, EResourceType type, int amount)
{
    if (!EffectData || !IsCounting()) return;
    bool accepted = false;
    // ThisCard and AnyCardExceptThisCard compare card ids only, while the "your card" and
    // "opponent" targets compare the player. A target not listed here accepts nothing.
    switch (EffectData->CardResourceTarget) {
    case ECardResourceTarget::ThisCard: accepted = cardId == CardID; break;
    case ECardResourceTarget::AnyOfYourCard: accepted = playerId == PlayerID; break;
    case ECardResourceTarget::AnyOpponentCard: accepted = playerId != PlayerID; break;
    case ECardResourceTarget::AnyCard: accepted = true; break;
    case ECardResourceTarget::AnotherOfYourCard: accepted = cardId != CardID && playerId == PlayerID; break;
    case ECardResourceTarget::AnyCardExceptThisCard: accepted = cardId != CardID; break;
    default: break;
    }
    if (!accepted || type != EffectData->ResourceToCheck || amount < EffectData->AmountToTrigger) return;
    const int quantity = EffectData->AmountToTrigger == 0 ? 0 : amount / EffectData->AmountToTrigger;
    // A trigger amount of 0 leaves the quantity at 0, so card resources trigger nothing then.
    if (quantity > 0) TriggerEffect(quantity);
}

// ---- GainOnStandardProjectPassiveEffect ----

void GainOnStandardProjectPassiveEffect::Reset()
{
    m_GainQuantity = 0;
    PlayerPassiveEffect::Reset();
}

void GainOnStandardProjectPassiveEffect::ActivatePassiveEffect()
{
    // The amount is 0 until activation, so the estimates below report no gain for an effect that
    // has not been activated. The reaction built here takes the same amount.
    m_GainQuantity = GainQuantity;
    auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    action->Init(CreationArgs(0), ResourceActionParameters(EResourceType::MegaCredit, m_GainQuantity, false));
    AddPlayerAction(action);
}

void GainOnStandardProjectPassiveEffect::AttachStaticListeners()
{
    ListenGame(&ActionEvents::OnStandardProjectPurchased,
               [this](EStandardProject project, int playerId) { OnStandardProjectPurchased(project, playerId); });
}

void GainOnStandardProjectPassiveEffect::OnStandardProjectPurchased(EStandardProject project, int playerId)
{
    // A purchase is one trigger, and the reaction itself carries the 3 megacredits.
    if (!IsCounting() || playerId != PlayerID || project == EStandardProject::SellPatents) return;
    TriggerEffect(1);
}

ResourceMap GainOnStandardProjectPassiveEffect::GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/)
{
    if (!action || !IsStandardProjectPlayerAction(*action)) return {};
    return {{QV_ResourceData{EResourceType::MegaCredit, false}, m_GainQuantity}};
}

float GainOnStandardProjectPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights) return 0.0f;
    // The weight is scaled by the gain and by GenLeftMultiplier: with a weight of 0.5 and a
    // multiplier of 4 the value is 0.5 * 3 * 4 = 6.
    return weights->BonusOnStandardProject * static_cast<float>(m_GainQuantity) * GenLeftMultiplier();
}
