/*
 * Carries a tile placement from the choice of a slot to the bonuses it pays. For a person,
 * AskUserForInput highlights slots, a touch leads to PlaceTile, and FinalizePlaceTile writes the
 * slot into the action event and releases the stored callback. For the AI, EvaluateAIValueSpecific
 * scores the slots and writes the best one into the same event. HandleGameActionEvent then applies
 * the event: it changes the live data at once and leaves the visible part to a
 * TileAnimationSequence. A tile id of -1 means that no slot is chosen.
 */
#include "actions/PlaceTilePlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BoardDataUtils.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/IScoreActionView.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/RecordedPayment.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/CopyOf.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// Used both as the length of the flight to a slot and as the pauses around it.
constexpr float kZoomSeconds = 0.5f;
// Also the length of the flight towards a lone slot in TryGetAutoZoomToMoonSequence, so a change
// here alters both directions.
constexpr float kZoomOutSeconds = 1.5f;
constexpr float kAfterOceanMoneySeconds = 0.25f;

template <typename E>
std::string NameOf(E value)
{
    return Orvo::EnumInfo<E>::GetName(value);
}

// A negative value takes the resource away, which is how a slot's price becomes a child action.
ModifyResourceQuantityPlayerAction* MakeResourceChange(const PlayerActionCreationArgs& args, EResourceType type,
                                                       int value)
{
    auto* change = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    change->Init(args, ResourceActionParameters(type, false, ECardTarget::Self, value, EResourceType::None,
                                                ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                                std::nullopt, false));
    return change;
}

// Placeholder tiles count as markers: placing one pays no water money and no slot bonus, needs no
// payment check and adds no base lines to the preview.
bool IsMarker(EGridTileType type) { return GridTileTypeHelper::IsPlaceholder(type); }

// A seat's board as the data reads it now, without making a borrowed board the data's own: only to be read.
const QV_PlayerBoardData* SeatBoardAsItReads(const QV_GameData& data, int seat)
{
    for (std::size_t i = 0; i < data.PlayerBoardData.size(); ++i)
        if (data.PlayerBoardData.SeatAt(i) == seat) return data.PlayerBoardData.Peek(i);
    return nullptr;
}

int CountNeighbourWaterTiles(const QV_GameBoardData& board, const QV_GridSlotTileData& slot)
{
    // Counted over the neighbours as they are, without a filtered list of them.
    const std::vector<EGridTileType>& water = GridTileTypeHelper::WaterTileTypes();
    int count = 0;
    for (const QV_GridSlotTileData* next : board.GetTileSlotsInRange(slot.TileID(), 1, false))
        if (next && next->HasRealPlacedTile() && next->IsPlacementOfType(water)) ++count;
    return count;
}

// A tray and tab change of the HUD, played as one step of the placement's sequence.
void AppendHudStep(IScoreActionView* view, TileAnimationSequence* sequence, HudSequenceStep::EKind kind, int player,
                   EResourceType type, int amount, int handSize = 0)
{
    // Without a sequence the animation is being skipped, and an amount of 0 has nothing to show,
    // so both leave the HUD alone.
    if (!sequence || amount == 0) return;
    HudSequenceStep step;
    step.Kind = kind;
    step.PlayerId = player;
    step.Resource = type;
    step.Amount = amount;
    step.HandSize = handSize;
    // The step is copied into the lambda because it runs after this function has returned. The
    // view is captured as a plain pointer and has to live until then.
    sequence->Append([view, step] {
        if (view) view->PlaySequence({step}, nullptr);
    });
}

}  // namespace

// ---- Set-up ----

void PlaceTilePlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlayerAction::Init(args);
    // The controller keeps a pointer to this action; Reset destroys it, and GetLegalSlots then
    // gives an empty list.
    m_TilePlacementController = std::make_unique<TilePlacementController>(args.PlayerId, m_Service, this);
}

void PlaceTilePlayerAction::Init(const PlayerActionCreationArgs& args, const AddTileAction& asset)
{
    Init(args);
    m_TilePlacementRule = asset.TilePlacementRules;
    m_GridTileType = asset.TileType;
}

// Prepares a placement whose slot is known beforehand by turning the slot's bonuses into child
// actions: a Steel count of 2 becomes one child that adds 2 steel. Clearing m_IsTileIDUnset at the
// end keeps PlaceTileOnBoard from paying the same bonuses again.
void PlaceTilePlayerAction::Init(const PlayerActionCreationArgs& args, int tileID)
{
    Init(args);
    QV_GridSlotTileData* slot = nullptr;
    if (!TryGetTileInfo(tileID, slot)) return;
    const PlayerActionCreationArgs own{OwnerPlayerID(), args.CardId, args.Service};
    for (const auto& [bonus, count] : slot->GetPlacementBonusesCounts()) {
        switch (bonus) {
        case EBonusType::Card: {
            DrawCardAction definition;
            definition.Value = count;
            definition.Target = ECardTarget::Self;
            if (PlayerAction* draw = definition.CreatePlayerAction(own)) {
                draw->IsMandatory = false;
                AddChildAction(draw);
            }
            break;
        }
        case EBonusType::Steel:
        case EBonusType::Titanium:
        case EBonusType::Plant:
        case EBonusType::Heat:
            AddChildAction(MakeResourceChange(own, BonusTypeHelper::GetCorrespondingResourceType(bonus), count));
            break;
        case EBonusType::Temperature:
            AddChildAction(
                PlaceTileChildren::CreateGlobalParameterStep(own, EGlobalParameter::TemperatureLevel, count));
            break;
        case EBonusType::WaterTile: {
            PlayerAction* ocean = CreatePlaceTilePlayerAction(own, EGridTileType::Ocean);
            if (ocean) {
                // The bonus ocean is mandatory only if it can be played at this moment, so an
                // ocean without a legal slot is left optional.
                ocean->IsMandatory = ocean->CanPlayAction(true);
                AddChildAction(ocean);
            }
            break;
        }
        // The count of a Cost bonus is its price, hence the minus sign: a price of 6 becomes a
        // change of -6 MegaCredits.
        case EBonusType::Cost: AddChildAction(MakeResourceChange(own, EResourceType::MegaCredit, -count)); break;
        default: Log::Error("Tile Bonus " + NameOf(bonus), s_LogTag()); return;
        }
    }
    m_TileID = tileID;
    m_IsTileIDUnset = false;
}

void PlaceTilePlayerAction::Reset()
{
    // Comes first because the touch subscription captures this action. If it survived the reset, a
    // reused action would answer touches meant for an earlier placement.
    StopWaitingForTouch();
    m_GridTileType = EGridTileType::Invalid;
    m_IsCheckPlacingTile = false;
    m_TilePlacementRule = ETilePlacementRules::AllAvailableRules;
    m_TilePlacementController.reset();
    m_TileID = -1;
    m_IsTileIDUnset = true;
    m_HasAutoZoomed = false;
    m_OnHeatPayed = nullptr;
    m_TileSlotOfPlacedTile = nullptr;
    m_PositionBeforeZoomingIn = HexVector3{};
    m_HighlightedIds.clear();
    PlayerAction::Reset();
}

void PlaceTilePlayerAction::ResetTriggeredChildActions(bool resetChildren)
{
    PlayerAction::ResetTriggeredChildActions(resetChildren);
    // The ocean child may come from a WaterTile bonus paid while the placement was played. It is
    // taken off the parent before it goes back to the pool, so the parent keeps no pointer to an
    // object that may be handed out again.
    if (auto* ocean = GetChildAction<PlaceOceanTilePlayerAction>()) {
        RemoveChildAction(ocean);
        Orvo::PoolManager::ReleaseAbstract(ocean);
    }
}

// ---- Queries ----

QV_GameData* PlaceTilePlayerAction::LiveData() const { return m_Service ? m_Service->GetGameData() : nullptr; }

// The slots belong to the data passed in, so pointers from the live board and from an evaluation
// copy must not be mixed.
std::vector<QV_GridSlotTileData*> PlaceTilePlayerAction::GetLegalSlots(const QV_GameData& data) const
{
    if (!m_TilePlacementController) return {};
    return m_TilePlacementController->GetTilesByRule(m_TilePlacementRule, data, m_GridTileType);
}

bool PlaceTilePlayerAction::EvaluateCanPlayActionSpecific()
{
    std::shared_ptr<QV_GameData> data = GetEvaluableGameData();
    return data && !GetLegalSlots(*data).empty();
}

// Gives prices only when no legal slot is free. One slot with a price below 1 empties the whole
// list, since the tile can then be placed without paying.
std::vector<int> PlaceTilePlayerAction::GetTileCost()
{
    std::vector<int> costs;
    std::shared_ptr<QV_GameData> data = GetEvaluableGameData();
    if (!data) return costs;
    for (QV_GridSlotTileData* slot : GetLegalSlots(*data)) {
        if (slot->Infos->CostValue < 1) return {};
        costs.push_back(slot->Infos->CostValue);
    }
    return costs;
}

// The extra money a placement demands on top of the card: 0 if at least one slot is affordable,
// otherwise the cheapest price. With a card cost of 10, slots at 6 and 8 and 15 MegaCredits, 16
// and 18 are both too much and the result is 6; with 16 MegaCredits it is 0.
int PlaceTilePlayerAction::TileSlotCostRequirement(int cardCost, int megaCredits)
{
    const std::vector<int> costs = GetTileCost();
    if (costs.empty()) return 0;
    for (int cost : costs)
        if (cardCost + cost <= megaCredits) return 0;
    return *std::min_element(costs.begin(), costs.end());
}

// On success slot points into the live board; on failure it is null. An id of -1 is turned down
// before the board is asked.
bool PlaceTilePlayerAction::TryGetTileInfo(int tileID, QV_GridSlotTileData*& slot) const
{
    slot = nullptr;
    if (tileID == -1) return false;
    QV_GameData* data = LiveData();
    if (data && data->BoardData) slot = data->BoardData->GetGridElementByID(tileID);
    return slot != nullptr;
}

// Adds up what the placement children demand: two children that return 6 and 8 give 12 more than a
// lone result of 2, namely 14. Each child is tested against the same baseCost and megaCredits.
int ComputeChildTileSlotCosts(const PlayerAction& parent, int baseCost, int megaCredits)
{
    std::vector<PlaceTilePlayerAction*> placements;
    parent.GetChildActions<PlaceTilePlayerAction>(placements, false);
    int total = 0;
    for (PlaceTilePlayerAction* placement : placements)
        total += placement->TileSlotCostRequirement(baseCost, megaCredits);
    return total;
}

// ---- Event ----

GameActionEventPtr PlaceTilePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::PlaceTile);
    // Normally still -1 at this point; UpdateActionEvent fills in the slot once a person or the AI
    // has chosen it.
    event->TilePlacement = TilePlacementInfo(m_TileID, static_cast<std::int32_t>(m_GridTileType));
    event->TilePlacement->TileLocationName = static_cast<std::int32_t>(EGridTileLocationName::None);
    return event;
}

// Shared by the person's choice and the AI's choice. HandleGameActionEvent later looks the slot up
// by the id written here, which is why a slot from an evaluation copy serves as well as one from
// the live board.
void PlaceTilePlayerAction::UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot)
{
    if (!event.TilePlacement) event.TilePlacement = TilePlacementInfo();
    event.TilePlacement->TileType = static_cast<std::int32_t>(m_GridTileType);
    event.TilePlacement->TileLocationName = static_cast<std::int32_t>(slot.LocationName());
    event.TilePlacement->TileID = slot.TileID();
}

// Tells whether somebody still has to choose a slot. A tile id settles it; without one, some named
// locations count as settled too.
bool PlaceTilePlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    if (!event.TilePlacement) return true;
    if (event.TilePlacement->TileID != -1) return false;
    using N = EGridTileLocationName;
    const int location = event.TilePlacement->TileLocationName;
    // Tested before the cast, so numbers above the last handled name ask for input without
    // entering the switch.
    if (location > static_cast<int>(N::DawnCity)) return true;
    switch (static_cast<N>(location)) {
    case N::TavorenHestrel:
    case N::FerrathSpaceHaven:
    case N::Didazedivav:
    case N::DuduzavIzur:
    case N::SentheMetropolis:
    case N::DawnCity: return false;
    case N::VeyricCity: {
        QV_GameData* data = LiveData();
        // This location needs input only if the live board has it; with no board or no such slot
        // the answer is false.
        return data && data->BoardData && data->BoardData->GetGridElementByLocationName(N::VeyricCity) != nullptr;
    }
    default: return true;
    }
}

void PlaceTilePlayerAction::LogInfoAction(const std::string& message) const
{
    // Returns before the text is put together, so a switched-off log costs no string building.
    if (!IsActionLogOn()) return;
    PlayerAction::LogInfoAction(" :: PlaceTile => Type: (" + NameOf(m_GridTileType) + ") ID : (" +
                                std::to_string(m_TileID) + ") : " + message);
}

// ---- Handling ----

bool PlaceTilePlayerAction::ShouldZoomTo(int playerId) const
{
    ITilePlacementGame* game = ViewsOf(m_Service).TilePlacementGame;
    // A camera that has already flown to a slot isn't sent there a second time.
    if (m_HasAutoZoomed || !game || !game->DoEnablePlanetShift()) return false;
    if (m_Service && m_Service->IsReplay()) return true;
    return (m_Service && m_Service->IsPlayerAI(playerId)) || game->IsMyOnlinePlayer(playerId);
}

// Applies a chosen placement to the live game. The four ways out are an unknown slot, a refused
// payment, a skipped animation and a played one. In the first three the callback is called
// directly, in the last it ends the sequence. All four set m_TileID back to -1, so the next
// placement starts without a slot.
void PlaceTilePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GridSlotTileData* slot = nullptr;
    const int tileId = event && event->TilePlacement ? event->TilePlacement->TileID : -1;
    if (!TryGetTileInfo(tileId, slot)) {
        m_TileID = -1;
        const bool hasCallback = static_cast<bool>(callback);
        if (callback) callback();
        LogInfoAction(std::string("Invalid Tile placement, Callback ") + (hasCallback ? "is called" : "isn't called"));
        return;
    }
    if (IsActionLogOn())
        LogInfoAction(" Place tile " + NameOf(static_cast<EGridTileType>(event->TilePlacement->TileType)) + " on id " +
                      std::to_string(tileId));
    // Checked before anything is placed, so a refused event leaves the slot and the player's bank
    // as they were. The callback is still called, which lets play go on.
    if (const std::string refusal = CostlySlotPaymentRefusal(*event, *slot); !refusal.empty()) {
        QV_GameData* data = LiveData();
        RecordedPayment::Refuse(m_Service, data && data->CopyCount == 0, event->PlayerLocalID,
                                "the placement on costly slot " + std::to_string(tileId), refusal);
        m_TileID = -1;
        RefuseEvent();
        if (callback) callback();
        return;
    }

    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    if (ShouldSkipAnimation()) {
        // The null sequence tells PlaceTileOnBoard and the bonus methods to show the tile at once
        // and to leave out the HUD steps.
        PlaceTileOnBoard(*event, *slot, nullptr);
        if (view) view->ClearLocationName(tileId);
        // A camera that flew to a lone remote slot comes back at once.
        if (m_HasAutoZoomed && view) view->MoveCameraTo(m_PositionBeforeZoomingIn, 0.f);
        m_HasAutoZoomed = false;
        m_TileID = -1;
        if (callback) callback();
        LogInfoAction("Callback is called");
        return;
    }

    TileAnimationSequence sequence;
    // A local flag is needed because m_HasAutoZoomed is set by a step of the sequence, which runs
    // later than the test below that plans the flight back.
    bool zoomed = false;
    if (view && ShouldZoomTo(event->PlayerLocalID)) {
        zoomed = true;
        m_PositionBeforeZoomingIn = view->GetCameraTarget();
        const HexVector3 target = view->GetTileViewPosition(tileId);
        sequence.AppendTimed(kZoomSeconds, [view, target] { view->MoveCameraTo(target, kZoomSeconds); });
        sequence.Append([this] { m_HasAutoZoomed = true; });
        sequence.AppendInterval(kZoomSeconds);
    }
    sequence.AppendInterval(kZoomSeconds);
    // The board and bank change during this call, while the sequence merely collects what will be
    // shown. Code after it already sees the tile in place.
    PlaceTileOnBoard(*event, *slot, &sequence);
    // Also true when TryGetAutoZoomToMoonSequence brought the camera here earlier; it stored the
    // position to return to.
    if (view && (zoomed || m_HasAutoZoomed)) {
        const HexVector3 back = m_PositionBeforeZoomingIn;
        sequence.AppendInterval(kZoomOutSeconds);
        sequence.AppendTimed(kZoomOutSeconds, [view, back] { view->MoveCameraTo(back, kZoomOutSeconds); });
        sequence.Append([this] { m_HasAutoZoomed = false; });
    }
    if (view) view->ClearLocationName(tileId);
    m_TileID = -1;
    // Appended last, so whatever the callback starts waits until the tile, the money and the
    // camera have been shown.
    if (callback) sequence.Append(std::move(callback));
    TilePlacementServices::Play(ViewsOf(m_Service).TileBoard, std::move(sequence));
    LogInfoAction("Callback is called");
}

// Puts the tile into the slot and pays for it in a fixed order: the view step, the data, the slot
// event, the water money, the slot bonuses and finally the tile-placed event. The event must carry
// a TilePlacement, which HandleGameActionEvent has checked by then.
void PlaceTilePlayerAction::PlaceTileOnBoard(const GameActionEvent& event, QV_GridSlotTileData& slot,
                                             TileAnimationSequence* sequence)
{
    const auto tileType = static_cast<EGridTileType>(event.TilePlacement->TileType);
    const int player = event.PlayerLocalID;
    // Taken before PlaceTile, so that it describes the slot as it was without the new tile.
    slot.wasOrdalune = slot.IsPlacementOfType(EGridTileType::ReservedForOrdalune);

    if (ITileBoardView* view = ViewsOf(m_Service).TileBoard;
        view && (sequence || (m_Service && m_Service->HasRunningGame()))) {
        QV_GameData* data = LiveData();
        const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
        const EPlayerColor color = board ? board->PlayerColor : EPlayerColor::None;
        const int id = slot.TileID();
        // The lambda captures plain values and not the slot, because in a sequence it runs after
        // this method has returned.
        auto show = [view, id, tileType, color, player] {
            if (tileType == EGridTileType::Ocean || tileType == EGridTileType::Flooding) {
                view->SetAsOceanTile(id);
            } else {
                view->SetAsTileType(id, tileType, color, player);
            }
        };
        if (sequence) {
            sequence->Append(show);
        } else {
            show();
        }
    }

    // Listeners receive the slot with its tile together with this copy from just before. The copy
    // is freed when the method ends, so a listener must not keep the pointer.
    std::unique_ptr<QV_GridSlotTileData> before = CopyOf(&slot);
    slot.PlaceTile(std::make_unique<QV_GridTileData>(tileType, player));
    if (m_Service) m_Service->Events().OnSlotTilePlaced.Raise(&slot, before.get());

    if (!IsMarker(tileType)) {
        GiveAdjacentWaterTileBonus(event, slot, sequence);
        // Skipped for a placement prepared with a known tile, whose bonuses are child actions. The
        // const is cast away because a Cost bonus writes its payment into the event; the event
        // passed in must therefore not be a const object.
        if (m_IsTileIDUnset) GiveTilePlacementBonus(const_cast<GameActionEvent&>(event), slot, sequence);
    }

    if (m_Service && !m_Service->Events().OnTilePlaced.Empty()) {
        // Copied now because the member may have been reset by the time the sequence raises the
        // event.
        const EGridTileType placed = m_GridTileType;
        if (sequence) {
            // The sequence may play after the game is gone: it raises on the game's events while they live.
            const std::weak_ptr<ActionEvents> events = m_Service->EventsHandle();
            sequence->Append([events, player, placed] {
                if (const std::shared_ptr<ActionEvents> held = events.lock()) held->OnTilePlaced.Raise(player, placed);
            });
        } else {
            m_Service->Events().OnTilePlaced.Raise(player, placed);
        }
    }
}

void PlaceTilePlayerAction::GiveAdjacentWaterTileBonus(const GameActionEvent& event, QV_GridSlotTileData& slot,
                                                       TileAnimationSequence* sequence)
{
    QV_GameData* data = LiveData();
    if (!data) return;
    const int amount = data->GetMCBonusFromAdjacentWaterTiles(slot.TileID());
    if (amount == 0) return;
    QV_PlayerBoardData* board = data->GetPlayerBoardData(event.PlayerLocalID);
    if (!board) return;
    // The bank is credited at once; the HUD step below merely displays the gain when the sequence
    // reaches it.
    board->ResourceBank->MegaCredits()->IncrementQuantityValue(amount);
    AppendHudStep(ViewsOf(m_Service).ScoreView, sequence, HudSequenceStep::EKind::ResourceChange, event.PlayerLocalID,
                  EResourceType::MegaCredit, amount);
    if (sequence) sequence->AppendInterval(kAfterOceanMoneySeconds);
}

// Returns an empty text when the payment can be taken and otherwise the reason against it.
// Markers, placements with a known tile and slots without a Cost bonus have nothing to check here.
std::string PlaceTilePlayerAction::CostlySlotPaymentRefusal(const GameActionEvent& event,
                                                            const QV_GridSlotTileData& slot)
{
    if (!event.TilePlacement || IsMarker(static_cast<EGridTileType>(event.TilePlacement->TileType)) ||
        !m_IsTileIDUnset || !slot.ContainsPlacementBonus(EBonusType::Cost))
        return {};
    QV_GameData* data = LiveData();
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event.PlayerLocalID) : nullptr;
    if (!board) return "the seat has no board";
    const auto counts = slot.GetPlacementBonusesCounts();
    const auto cost = counts.find(EBonusType::Cost);
    const int price = cost == counts.end() ? 0 : cost->second;
    // The same entries the bonus takes: the recorded ones, money for the whole price when none is recorded.
    std::vector<ResourceInformation> spend = event.ResourcesToSpend.value_or(std::vector<ResourceInformation>{});
    const bool hasMoney = std::any_of(spend.begin(), spend.end(), [](const ResourceInformation& r) {
        return r.ResourceType == static_cast<int>(EResourceType::MegaCredit);
    });
    // With a price of 6 and no recorded money, an entry of 6 MegaCredits is added to the local
    // list and tested against the bank. The event itself isn't changed by the check.
    if (!hasMoney) spend.emplace_back(static_cast<int>(EResourceType::MegaCredit), false, price);
    if (std::string unheld = RecordedPayment::Unheld(*board, spend); !unheld.empty()) return unheld;
    const int heat = RecordedPayment::RecordedHeat(spend);
    // Recorded heat is accepted only with the passive rule that PayWithHeatPassiveEffect switches
    // on.
    if (heat > 0 && !(board->PassiveValues && board->PassiveValues->CanPayWithHeat))
        return Format("it pays {0} heat but the seat may not pay with heat", heat);
    int money = 0;
    // Entries that take production are left out of the sum, as they don't pay towards the price.
    for (const ResourceInformation& entry : spend)
        if (entry.ResourceType == static_cast<int>(EResourceType::MegaCredit) && !entry.IsProdResource)
            money += entry.Quantity;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    // A missing data set or a rate below 1 counts as 1.
    const int rate = std::max(1, dataSet ? dataSet->ConversionDataSet.HeatToMegaCredit : 1);
    // With a price of 6 and a rate of 1, 2 MegaCredits and 4 heat make 6 and pass, while 2 and 3
    // make 5 and are refused. Paying more than the price passes.
    if (money + heat * rate < price) return Format("it pays {0} of the slot's price {1}", money + heat * rate, price);
    return {};
}

// Pays the slot's bonuses straight into the live board for the player named in the event. The
// counts are grouped by bonus type, so each case runs once with the full count.
void PlaceTilePlayerAction::GiveTilePlacementBonus(GameActionEvent& event, QV_GridSlotTileData& slot,
                                                   TileAnimationSequence* sequence)
{
    QV_GameData* data = LiveData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event.PlayerLocalID) : nullptr;
    if (!board) return;
    // An ocean child left from an earlier play goes back to the pool first, before a WaterTile
    // bonus below can add a new one.
    if (auto* ocean = GetChildAction<PlaceOceanTilePlayerAction>()) {
        RemoveChildAction(ocean);
        Orvo::PoolManager::ReleaseAbstract(ocean);
    }
    ActionModelContext model(m_Service, data);
    const bool running = m_Service && m_Service->HasRunningGame();
    const bool replay = m_Service && (m_Service->IsReplay() || m_Service->IsReloadingGame());

    for (const auto& [bonus, count] : slot.GetPlacementBonusesCounts()) {
        switch (bonus) {
        case EBonusType::Card: {
            // A running game in its final plant conversion phase gives no cards for the bonus.
            if (running && m_Service->IsInFinalPlantConversionPhase()) break;
            // With no cards left the bonus lapses. The message about it is held back during a
            // reload and when no game is running.
            if (data->CountRemaningActionCard() == 0) {
                ITileBoardView* view = ViewsOf(m_Service).TileBoard;
                if (view && running && !(m_Service && m_Service->IsReloadingGame()))
                    view->ShowMessage("GameMessage/NoCardsDraw");
                break;
            }
            const std::vector<int> drawn = data->DrawActionCards(count, model);
            board->AddCardsToHand(drawn, model);
            // The step reports the number of cards in drawn, not the count asked for, together
            // with the size of the hand after the draw.
            AppendHudStep(ViewsOf(m_Service).ScoreView, sequence, HudSequenceStep::EKind::HandCardsChange,
                          event.PlayerLocalID, EResourceType::MegaCredit, static_cast<int>(drawn.size()),
                          static_cast<int>(board->HandCards.size()));
            break;
        }
        case EBonusType::Steel:
        case EBonusType::Titanium:
        case EBonusType::Plant:
        case EBonusType::Heat: {
            const EResourceType type = BonusTypeHelper::GetCorrespondingResourceType(bonus);
            board->ResourceBank->GetResourceByType(type)->IncrementQuantityValue(count);
            AppendHudStep(ViewsOf(m_Service).ScoreView, sequence, HudSequenceStep::EKind::ResourceChange,
                          event.PlayerLocalID, type, count);
            break;
        }
        case EBonusType::Temperature:
            // At its maximum the temperature stays as it is, and the player's rating doesn't rise
            // either.
            if (data->TemperatureLevel->HasReachedMaxValue()) break;
            data->TemperatureLevel->IncreaseValue(count, true, &model);
            if (IScoreActionView* view = running ? ViewsOf(m_Service).ScoreView : nullptr)
                view->SetGlobalParameterValue(EGlobalParameter::TemperatureLevel, data->TemperatureLevel->Value,
                                              sequence != nullptr);
            board->IncreaseVovavedavuroRating(count, &model);
            break;
        case EBonusType::WaterTile: {
            // With the oceans at their maximum no child is created and the bonus lapses.
            if (data->OceanLevel->HasReachedMaxValue()) break;
            PlayerAction* ocean =
                CreatePlaceTilePlayerAction({event.PlayerLocalID, CardID(), m_Service}, EGridTileType::Ocean);
            if (!ocean) break;
            // The child is attached in a replay or reload too; there it simply isn't queued by the
            // test below.
            AddChildAction(ocean);
            // The bonus ocean is played next by the event player playing this placement in this game.
            if (GameActionEventPlayer* player = GameActionEventPlayer::PlayingOn(m_Service);
                running && !replay && player)
                player->EnqueueTriggeredPlayerAction(ocean->GetActionEvent());
            break;
        }
        case EBonusType::Cost: {
            // The list is created in the event itself, so afterwards the event states what was
            // paid for the slot.
            if (!event.ResourcesToSpend) event.ResourcesToSpend.emplace();
            std::vector<ResourceInformation>& spend = *event.ResourcesToSpend;
            const bool hasMoney = std::any_of(spend.begin(), spend.end(), [](const ResourceInformation& r) {
                return r.ResourceType == static_cast<int>(EResourceType::MegaCredit);
            });
            // The same default as in CostlySlotPaymentRefusal. The two must stay alike, or the
            // payment that was checked would differ from the one taken here.
            if (!hasMoney) spend.emplace_back(static_cast<int>(EResourceType::MegaCredit), false, count);
            for (const ResourceInformation& entry : spend) {
                // Entries for a resource the bank has no record of are passed over.
                auto* record = board->ResourceBank->GetResourceByType(static_cast<EResourceType>(entry.ResourceType));
                if (!record) continue;
                if (entry.IsProdResource) {
                    record->IncrementProductionQuantityValue(-entry.Quantity);
                } else {
                    record->IncrementQuantityValue(-entry.Quantity);
                }
                AppendHudStep(ViewsOf(m_Service).ScoreView, sequence, HudSequenceStep::EKind::ResourceChange,
                              event.PlayerLocalID, static_cast<EResourceType>(entry.ResourceType), -entry.Quantity);
            }
            break;
        }
        default: break;
        }
    }
}

// ---- AI slot evaluation ----

PlaceTilePlayerAction::TileValues PlaceTilePlayerAction::EvaluateTileBonusesForPlayer(
    const std::vector<QV_GridSlotTileData*>& candidates) const
{
    TileValues values;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    std::shared_ptr<QV_GameData> data = const_cast<PlaceTilePlayerAction*>(this)->GetEvaluableGameData();
    if (!weights || !data || !data->BoardData) return values;
    // Each neighbouring water tile adds this weight once to a slot's score: two such tiles at a
    // weight of 1.5 add 3. The slot's price goes in as a negative amount and so counts against it.
    const float moneyWeight = weights->GetResourceValueByType(EResourceType::MegaCredit, false);
    for (QV_GridSlotTileData* slot : candidates) {
        const float score = weights->GetBonusValuesByType(slot->Infos->Bonuses, -slot->Infos->CostValue) +
                            moneyWeight * static_cast<float>(CountNeighbourWaterTiles(*data->BoardData, *slot));
        values.emplace_back(slot, score);
    }
    return values;
}

// Changes the scores for a CommercialDistrict and leaves them alone for other tiles. Three
// neighbouring cities at a VictoryPointValue of 4 add 4 * 2 * 3 = 24.
void PlaceTilePlayerAction::UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board)
{
    if (m_GridTileType != EGridTileType::CommercialDistrict) return;
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights) return;
    for (auto& [slot, score] : values) {
        const QV_GameBoardData::Slots neighbours = board.GetTileSlotsInRange(slot->TileID(), 1, false);
        if (neighbours.empty()) continue;
        const auto cities = std::count_if(neighbours.begin(), neighbours.end(), [](const QV_GridSlotTileData* n) {
            return n->IsOfType(GridTileTypeHelper::CityTileTypes());
        });
        score += weights->VictoryPointValue * 2.f * static_cast<float>(cities);
    }
}

// The first loop finds the top score and the second returns the first slot that has it, so a tie
// goes to the slot listed earlier. Comparing floats for equality works because best is a copy of
// one of the scores.
QV_GridSlotTileData* PlaceTilePlayerAction::GetHighestValueTile(const TileValues& values)
{
    if (values.empty()) return nullptr;
    float best = values.front().second;
    for (const auto& entry : values) best = std::max(best, entry.second);
    for (const auto& [slot, score] : values)
        if (score == best) return slot;
    return nullptr;
}

// Translates slots of one board into the slots with the same ids on a copy. It returns false as
// soon as one can't be matched; found may then be partly filled, and the caller replaces it with a
// fresh list.
bool PlaceTilePlayerAction::SameSlotsIn(const std::vector<QV_GridSlotTileData*>& slots, const QV_GameBoardData& from,
                                        const QV_GameBoardData& copy, std::vector<QV_GridSlotTileData*>& found)
{
    found.clear();
    found.reserve(slots.size());
    for (QV_GridSlotTileData* slot : slots) {
        // A slot whose id another slot of its board shares cannot be told apart by it.
        if (!slot) return false;
        QV_GridSlotTileData* same = copy.GetGridElementByID(slot->TileID());
        if (!same || from.GetGridElementByID(slot->TileID()) != slot) return false;
        found.push_back(same);
    }
    return true;
}

// Scores the legal slots and returns the best score plus the AI's weight for the tile type. It
// also leaves two marks: the chosen slot is written into this action's event, and the tile is
// placed in the evaluation data, so that later evaluations on that data find the slot taken. The
// exits that return 0 leave neither mark.
float PlaceTilePlayerAction::EvaluateAIValueSpecific()
{
    // Read while the evaluation still reads the live data, the legal slots are the live answer the other actions
    // asked for too, found again in the copy about to be made of it.
    std::vector<QV_GridSlotTileData*> legalInLive;
    bool readsLive = false;
    if (std::shared_ptr<QV_GameData> reading = GetEvaluableGameData(); reading && reading.get() == LiveData()) {
        readsLive = reading->BoardData != nullptr;
        if (readsLive) legalInLive = GetLegalSlots(*reading);
    }
    // The best slot gets the tile in the evaluation data: a copy of its own.
    std::shared_ptr<QV_GameData> data = GetEvaluableGameDataToChange();
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!data || !data->BoardData || !weights || !m_Service) return 0.f;
    std::vector<QV_GridSlotTileData*> candidates;
    // The slots are searched for again if the live answer wasn't read or can't be carried over to
    // the copy by id.
    if (!readsLive || !SameSlotsIn(legalInLive, *LiveData()->BoardData, *data->BoardData, candidates))
        candidates = GetLegalSlots(*data);
    ITilePlacementGame* game = ViewsOf(m_Service).TilePlacementGame;
    if (game && game->IsTutorialActive()) {
        const std::vector<int> unavailable = game->UnavailableTiles();
        // The tutorial's unavailable tiles are removed here, so the AI doesn't choose them.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](QV_GridSlotTileData* s) {
                                            return std::find(unavailable.begin(), unavailable.end(), s->TileID()) !=
                                                   unavailable.end();
                                        }),
                         candidates.end());
    }
    // A standard project's price is taken before its tile lands, and the evaluation has not taken it yet: the AI
    // keeps to the slots it can still pay for once the project is paid, as a person is offered only those.
    if (auto* project = dynamic_cast<StandardProjectPlayerAction*>(RootAction()); project) {
        // Only read: the evaluation copy keeps borrowing the seat's board.
        if (const QV_PlayerBoardData* seat = SeatBoardAsItReads(*data, OwnerPlayerID())) {
            // With 30 MegaCredits and a project cost of 25, 5 are left and a slot priced at 6 is
            // dropped. A negative project cost counts as 0 and so can't raise the budget.
            const int left =
                seat->ResourceBank->MegaCredits()->Quantity() - std::max(0, project->GetStandardProjectCost());
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [left](const QV_GridSlotTileData* s) {
                                                // The first test keeps free slots in the list even
                                                // when left is negative.
                                                return s->Infos->CostValue > 0 && s->Infos->CostValue > left;
                                            }),
                             candidates.end());
        }
    }
    // Tested before the scoring, so that GetHighestValueTile gets at least one slot.
    if ((m_GridTileType == EGridTileType::Ocean && data->OceanLevel->HasReachedMaxValue()) || candidates.empty())
        return 0.f;

    TileValues values = EvaluateTileBonusesForPlayer(candidates);
    UpdateTilePositionValues(values, *data->BoardData);
    QV_GridSlotTileData* best = GetHighestValueTile(values);
    if (!best) return 0.f;
    float bestScore = 0.f;
    for (const auto& [slot, score] : values)
        if (slot == best) bestScore = score;
    const float value = bestScore + weights->GetTilePlacementBonusByTileType(m_GridTileType, *m_Service);
    UpdateActionEvent(*GetActionEvent(), *best);
    // Taken in the evaluation copy only: no tile-placed event, no bonus.
    best->PlaceTile(std::make_unique<QV_GridTileData>(m_GridTileType, OwnerPlayerID()));
    return value;
}

// ---- Slot bonus preview ----

namespace {

std::int32_t LineType(EBonusType bonus)
{
    return static_cast<std::int32_t>(AllResourceTypeHelper::GetCorrespondingAllResourceType(bonus));
}
std::int32_t LineType(EResourceType resource)
{
    return static_cast<std::int32_t>(AllResourceTypeHelper::GetCorrespondingAllResourceType(resource));
}
constexpr std::int32_t kVictoryPointLine = static_cast<std::int32_t>(EAllResourceType::VictoryPoint);

}  // namespace

// Fills a slot's tooltip with what a tile there would bring: first the slot's own bonuses and the
// water money for the owner, then points and passive gains player by player. It needs no action to
// work on; a null action is passed along to the passive gains and the view.
void PlaceTilePlayerAction::CheckTileBonus(IActionContext* service, EGridTileType tileType, int ownerPlayerID,
                                           QV_GridSlotTileData& slot, PlaceTilePlayerAction* action)
{
    QV_GameData* data = service ? service->GetGameData() : nullptr;
    if (!IsMarker(tileType)) {
        GetBaseBonus(tileType, ownerPlayerID, slot);
        if (data)
            slot.BonusTileToolTip->AddBonusTileToolTip(LineType(EResourceType::MegaCredit),
                                                       data->GetMCBonusFromAdjacentWaterTiles(slot.TileID()),
                                                       ownerPlayerID, false, false);
    }
    const int players = data ? static_cast<int>(data->PlayerBoardData.size()) : 0;
    // Player ids run from 1 to the number of boards. All seats are visited because one player's
    // tile can also bring something to another.
    for (int p = 1; p <= players; ++p) {
        GetBonusFromPlacingTile(service, tileType, slot, ownerPlayerID, p);
        GetBonusFromPassiveEffects(service, action, slot, p);
    }
    if (ITileBoardView* view = ViewsOf(service).TileBoard; view && view->HasTileView(slot.TileID()))
        view->SetTileTooltip(slot.TileID(), action, true, slot.BonusTileToolTip->needDisplay);
}

void PlaceTilePlayerAction::GetBaseBonus(EGridTileType tileType, int ownerPlayerID, QV_GridSlotTileData& slot)
{
    if (IsMarker(tileType)) return;
    // Bonuses holds one entry per item, so two Steel entries add 1 twice. A Cost entry shows the
    // slot's price as a negative number.
    for (EBonusType bonus : slot.Infos->Bonuses) {
        const int value = bonus == EBonusType::Cost ? -slot.Infos->CostValue : 1;
        slot.BonusTileToolTip->AddBonusTileToolTip(LineType(bonus), value, ownerPlayerID, false, false);
    }
}

// Adds the points or production that one player would get from the tile. ownerPlayerID places the
// tile and playerID is the player the line is for; the tile type decides whether the two may
// differ.
void PlaceTilePlayerAction::GetBonusFromPlacingTile(IActionContext* service, EGridTileType tileType,
                                                    QV_GridSlotTileData& slot, int ownerPlayerID, int playerID)
{
    QV_GameData* data = service ? service->GetGameData() : nullptr;
    if (!data || !data->BoardData) return;
    const QV_GameBoardData& board = *data->BoardData;
    const int id = slot.TileID();
    const std::vector<EGridTileType>& cities = GridTileTypeHelper::CityTileTypes();
    BonusTileToolTip& tooltip = *slot.BonusTileToolTip;
    auto count = [](const QV_GameBoardData::Slots& slots) { return static_cast<int>(slots.size()); };
    switch (tileType) {
    case EGridTileType::Ocean:
        // Not tied to the one who places the tile: a player gets a point for each own Capital next
        // to the new ocean.
        tooltip.AddBonusTileToolTip(kVictoryPointLine,
                                    count(board.GetOwnedTilesInRange(id, EGridTileType::Capital, playerID, 1, true)),
                                    playerID, false, false);
        break;
    case EGridTileType::City:
    case EGridTileType::Capital:
        if (playerID != ownerPlayerID) break;
        // A Capital gets two lines, one for neighbouring water and one for neighbouring greenery;
        // a City gets the second alone.
        if (tileType == EGridTileType::Capital)
            tooltip.AddBonusTileToolTip(
                kVictoryPointLine, count(board.GetTileSlotsInRange(id, GridTileTypeHelper::WaterTileTypes(), 1, true)),
                playerID, false, false);
        tooltip.AddBonusTileToolTip(kVictoryPointLine,
                                    count(board.GetTileSlotsInRange(id, EGridTileType::Greenery, 1, true)), playerID,
                                    false, true);
        break;
    case EGridTileType::Greenery:
        // The one who places the tile gets 1 point for the greenery itself, and a player gets 1
        // more for each own city beside it. With two adjacent cities the owner sees 3, while
        // another player with one city there sees 1.
        tooltip.AddBonusTileToolTip(
            kVictoryPointLine,
            (playerID == ownerPlayerID ? 1 : 0) + count(board.GetOwnedTilesInRange(id, playerID, 1, true, cities)),
            playerID, false, true);
        break;
    case EGridTileType::MiningArea: {
        if (playerID != ownerPlayerID) break;
        EBonusType last = EBonusType::None;
        // If the slot has both metals, the later entry in Bonuses decides. The tooltip shows a
        // single unit of production however many metal entries there are.
        for (EBonusType bonus : slot.Infos->Bonuses)
            if (bonus == EBonusType::Steel || bonus == EBonusType::Titanium) last = bonus;
        if (last != EBonusType::None) tooltip.AddBonusTileToolTip(LineType(last), 1, playerID, true, false);
        break;
    }
    case EGridTileType::CommercialDistrict: {
        if (playerID != ownerPlayerID) break;
        const int n = count(board.GetTileSlotsInRange(id, cities, 1, true));
        if (n > 0) tooltip.AddBonusTileToolTip(kVictoryPointLine, n, playerID, false, false);
        break;
    }
    default: break;
    }
}

void PlaceTilePlayerAction::GetBonusFromPassiveEffects(IActionContext* service, PlaceTilePlayerAction* action,
                                                       QV_GridSlotTileData& slot, int playerID)
{
    QV_GameData* data = service ? service->GetGameData() : nullptr;
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerID) : nullptr;
    if (!board) return;
    const bool onOrdalune = slot.IsPlacementOfType(EGridTileType::ReservedForOrdalune);
    // Covers gains from rules a player already owns, so a player who isn't placing the tile can
    // get a line as well.
    for (const auto& [record, amount] : TilePlacementServices::PassiveGrantsForAction(*board, action, onOrdalune))
        slot.BonusTileToolTip->AddBonusTileToolTip(LineType(record.ResourceType), amount, playerID, record.IsProduction,
                                                   false);
}

void PlaceTilePlayerAction::ResetBonusTileToolTip()
{
    QV_GameData* data = LiveData();
    if (!data || !data->BoardData) return;
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    // Walks the slots available to the owner and not the highlighted ids, so it has to run while
    // the chosen slot is still free.
    for (QV_GridSlotTileData* slot : data->BoardData->GetAvailableSlots(OwnerPlayerID())) {
        slot->BonusTileToolTip->Reset();
        if (view && view->HasTileView(slot->TileID())) view->SetTileTooltip(slot->TileID(), nullptr, false, false);
    }
}

// ---- Human slot choice ----

bool PlaceTilePlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    Log::InfoLazy(
        [&] { return "Place tile player action is asking for input for player " + std::to_string(OwnerPlayerID()); },
        s_LogTag());
    // Stored for later: ConsumeEndOfPlayCallback in FinalizePlaceTile releases it once a slot is
    // settled.
    SetEndOfPlayCallback(std::move(callback));
    const std::vector<int> ids = HighlightAllAvailableTilesForPlacement();
    TileAnimationSequence sequence;
    // With a single slot that requires a zoom, the helper begins the choice and confirms the slot
    // itself, so no touch is awaited here.
    if (ids.size() == 1 && TryGetAutoZoomToMoonSequence(ids, sequence)) return true;
    AskUserForTilePlacement();
    return true;
}

std::vector<int> PlaceTilePlayerAction::HighlightAllAvailableTilesForPlacement()
{
    ITilePlacementGame* game = ViewsOf(m_Service).TilePlacementGame;
    std::vector<int> forced;
    // Slots forced by the tutorial replace the rule-based search, and no bonus tooltips are worked
    // out for them.
    if (game && game->IsTutorialActive() && game->GetForcedTilePositions(forced) && !forced.empty()) {
        m_HighlightedIds = std::move(forced);
        if (m_TilePlacementController) m_TilePlacementController->HighlightTiles(m_HighlightedIds);
        return m_HighlightedIds;
    }
    m_HighlightedIds.clear();
    if (!m_TilePlacementController) return m_HighlightedIds;
    const std::vector<QV_GridSlotTileData*> slots =
        m_TilePlacementController->HighlightTiles(m_TilePlacementRule, m_GridTileType);
    for (QV_GridSlotTileData* slot : slots) m_HighlightedIds.push_back(slot->TileID());
    // The tooltips are filled once per choice. SetInspectingBoard comes through here again, and
    // the flag keeps the same lines from being added twice; FinalizePlaceTile clears it.
    if (!m_IsCheckPlacingTile) {
        for (QV_GridSlotTileData* slot : slots) CheckTileBonus(m_Service, m_GridTileType, OwnerPlayerID(), *slot, this);
        m_IsCheckPlacingTile = true;
    }
    return m_HighlightedIds;
}

bool PlaceTilePlayerAction::TryGetAutoZoomToMoonSequence(const std::vector<int>& highlightedIds,
                                                         TileAnimationSequence& sequence)
{
    QV_GridSlotTileData* slot = nullptr;
    // Returning false hands the choice back to AskUserForInput, which then waits for an ordinary
    // touch.
    if (highlightedIds.size() != 1 || !TryGetTileInfo(highlightedIds.front(), slot) || !slot->RequireZoom())
        return false;
    const int id = slot->TileID();
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    if (!view) {
        // No board to fly over: the lone slot is confirmed at once.
        AskUserForTilePlacement();
        PlaceTile(id);
        return true;
    }
    if (!view->HasTileView(id) || !view->IsHighlighted(id)) return false;
    // Stored even when the flight is skipped, because HandleGameActionEvent moves the camera back
    // to this position after the placement.
    m_PositionBeforeZoomingIn = view->GetCameraTarget();
    const bool skip = (m_Service && m_Service->SettingsSkipAnimation(OwnerPlayerID())) ||
                      slot->IsNamed(EGridTileLocationName::VeyricCity);
    if (!skip) {
        const HexVector3 target = view->GetTileViewPosition(id);
        sequence.AppendTimed(kZoomOutSeconds, [view, target] { view->MoveCameraTo(target, kZoomOutSeconds); });
        sequence.Append([this] { m_HasAutoZoomed = true; });
        sequence.AppendInterval(kZoomSeconds);
    }
    // The choice is opened before it is confirmed, so listeners get the begin event ahead of the
    // end event raised by FinalizePlaceTile. Setting m_HasAutoZoomed here covers the skipped
    // flight and stops HandleGameActionEvent from flying to the slot again.
    sequence.Append([this, id] {
        AskUserForTilePlacement();
        m_HasAutoZoomed = true;
        PlaceTile(id);
    });
    TilePlacementServices::Play(ViewsOf(m_Service).TileBoard, std::move(sequence));
    return true;
}

void PlaceTilePlayerAction::AskUserForTilePlacement()
{
    // Drops an earlier subscription first; otherwise its token would be overwritten and one touch
    // would be handled twice.
    StopWaitingForTouch();
    m_TouchToken = TilePlacementServices::OnTouchUpTrigger().Subscribe(
        [this](const TileTouchData& touch) { HandleOnTouchUpEvent(touch); });
    if (m_Service) m_Service->Events().OnBeginAskForTilePlacement.Raise(this);
}

// Pauses the choice while the player looks around the board and resumes it afterwards. The stored
// callback stays untouched, and the begin event isn't raised a second time.
void PlaceTilePlayerAction::SetInspectingBoard(bool inspecting)
{
    if (inspecting) {
        StopWaitingForTouch();
        if (ITileBoardView* view = ViewsOf(m_Service).TileBoard) view->UnhighlightAllTiles();
        return;
    }
    HighlightAllAvailableTilesForPlacement();
    // Subscribes only when no token is held, so resuming without a pause doesn't add a second
    // handler.
    if (m_TouchToken == 0)
        m_TouchToken = TilePlacementServices::OnTouchUpTrigger().Subscribe(
            [this](const TileTouchData& touch) { HandleOnTouchUpEvent(touch); });
}

void PlaceTilePlayerAction::StopWaitingForTouch()
{
    // A token of 0 means there is no subscription, so the method may be called repeatedly.
    if (m_TouchToken == 0) return;
    TilePlacementServices::OnTouchUpTrigger().Unsubscribe(m_TouchToken);
    m_TouchToken = 0;
}

void PlaceTilePlayerAction::HandleOnTouchUpEvent(const TileTouchData& touch)
{
    // Touches on the interface, touches that began there, drags and touches beside the board don't
    // choose a slot.
    if (touch.OverInterface || touch.StartedOverInterface || touch.IsDrag || touch.BoardTileID < 0) return;
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    // The view's highlighting decides when there is a view; without one the ids stored at
    // highlighting time take its place.
    const bool highlighted =
        view ? view->IsHighlighted(touch.BoardTileID)
             : std::find(m_HighlightedIds.begin(), m_HighlightedIds.end(), touch.BoardTileID) != m_HighlightedIds.end();
    if (!highlighted) return;
    // Comes before PlaceTile because the reset reaches the slots that are still available.
    ResetBonusTileToolTip();
    PlaceTile(touch.BoardTileID);
}

// Ends the choice and either confirms the slot or first asks how to pay for it. The tile isn't on
// the board yet when this returns from FinalizePlaceTile's plain path unless the released callback
// has handled the event.
void PlaceTilePlayerAction::PlaceTile(int boardTileId)
{
    StopWaitingForTouch();
    if (ITileBoardView* view = ViewsOf(m_Service).TileBoard) view->UnhighlightAllTiles();
    m_HighlightedIds.clear();
    QV_GridSlotTileData* slot = nullptr;
    if (!TryGetTileInfo(boardTileId, slot)) return;
    // Kept for OnHeatPayed, which is told the amounts but not the slot.
    m_TileSlotOfPlacedTile = slot;
    QV_PlayerBoardData* board = PlayerBoardData();
    ITileBoardView* view = ViewsOf(m_Service).TileBoard;
    // The payment popup needs a priced slot, the right to pay with heat and at least 1 heat.
    // Otherwise the placement goes straight on, and GiveTilePlacementBonus charges the price in
    // MegaCredits if the event records none.
    const bool heatPayment = board && slot->ContainsPlacementBonus(EBonusType::Cost) &&
                             board->PassiveValues->CanPayWithHeat && board->ResourceBank->Heat()->Quantity() > 0;
    if (heatPayment && view) {
        TileResourcePaymentRequest request;
        request.BaseCost = slot->Infos->CostValue;
        request.Event = GetActionEvent();
        request.TitleTileType = EGridTileType::Ocean;
        request.KeyDescriptionPopup = "Popup/heatPayment";
        m_OnHeatPayed = [this](int megaCredits, int heat) { OnHeatPayed(megaCredits, heat); };
        view->PushResourcePayment(request, m_OnHeatPayed);
        // The placement waits here; OnHeatPayed finishes it when the view reports the payment.
        return;
    }
    FinalizePlaceTile(*slot);
}

void PlaceTilePlayerAction::OnHeatPayed(int megaCredits, int heat)
{
    if (ITileBoardView* view = ViewsOf(m_Service).TileBoard) view->UnhighlightAllTiles();
    GameActionEventPtr event = GetActionEvent();
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    // Overwrites a recorded amount instead of adding a second entry. Both amounts are written even
    // when they are 0: after a payment of 0 MegaCredits and 6 heat, the zero entry shows that
    // money was recorded, so the full price isn't charged again on top of the heat.
    auto set = [&](EResourceType type, int amount) {
        for (ResourceInformation& entry : *event->ResourcesToSpend) {
            if (entry.ResourceType == static_cast<int>(type) && !entry.IsProdResource) {
                entry.Quantity = amount;
                return;
            }
        }
        event->ResourcesToSpend->emplace_back(static_cast<int>(type), false, amount);
    };
    set(EResourceType::MegaCredit, megaCredits);
    set(EResourceType::Heat, heat);
    RecursiveForceSetActionEvent(event);
    if (m_TileSlotOfPlacedTile) FinalizePlaceTile(*m_TileSlotOfPlacedTile);
}

// Closes the choice and hands over to the stored callback. The callback comes last because the
// event must already name the slot when play goes on.
void PlaceTilePlayerAction::FinalizePlaceTile(QV_GridSlotTileData& slot)
{
    m_IsCheckPlacingTile = false;
    m_TileID = slot.TileID();
    if (m_Service) m_Service->Events().OnEndAskForTilePlacement.Raise(this);
    UpdateActionEvent(*GetActionEvent(), slot);
    ConsumeEndOfPlayCallback();
}
