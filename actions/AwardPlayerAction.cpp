/*
 * Funds one award for a player and lets the AI judge whether doing so pays off. The price is
 * either a cost forced at Init or an entry of the board's price list, picked by how many awards
 * are already funded. Playing the action builds an event that names the award; handling it checks
 * that award again, prices it, takes the payment, marks the award as funded, raises the notice and
 * then shifts the AI's weights. For the AI's judgement, each player's standing on the award is
 * reduced to the owner's lead over the closest rival, and that lead is turned into a value to set
 * against the money cost. Pricing has to come before marking, because the mark changes the price.
 */
#include "actions/AwardPlayerAction.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "actions/ActionContext.h"
#include "actions/IScoreActionView.h"
#include "actions/RecordedPayment.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/AchievementHandler.h"
#include "model/IGameModelContext.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// The model's view of one game data (live or an evaluation copy) for the progress reads.
class AwardModelContext : public IGameModelContext {
public:
    // Both pointers are borrowed and either may be null, so a context must not outlive the game
    // data it wraps. The uses here build it as a local for one call.
    AwardModelContext(const QV_GameDataSet* dataSet, QV_GameData* data) : m_DataSet(dataSet), m_Data(data) {}
    const QV_GameDataSet* GetGameDataSet() const override { return m_DataSet; }
    QV_GameData* GetGameData() override { return m_Data; }
    // Apart from the data set and the game data, the getters hand out null and the phase answer is
    // a constant. A progress or name read that starts to need settings, a presenter or random
    // numbers would get nothing from this context.
    const IQV_GameSettings* GetGameSettings() const override { return nullptr; }
    QVD::SeededRandom* GetSynchronizedRandom() override { return nullptr; }
    IGameModelPresenter* GetPresenter() override { return nullptr; }
    bool IsInActionOrOndrelPhase() const override { return true; }
    const QV_CustomSetupData* GetCustomSetup() const override { return nullptr; }
    int* GetCorporationDrawnCounter() override { return nullptr; }

private:
    const QV_GameDataSet* m_DataSet;
    QV_GameData* m_Data;
};

std::string AwardName(EAwardType award) { return Orvo::EnumInfo<EAwardType>::GetName(award); }

// Reports an award that one of the AI switches does not cover. The callers then carry on with a
// neutral result (no weight change, a standing of 0 or a value of 0), so a newly added award shows
// up in the log instead of stopping play.
void LogMissingAICode(EAwardType award, const char* method)
{
    Log::Error(Format("Missing AI code for {0} in {1}.{2}", AwardName(award), "AwardPlayerAction", method));
}

// The tile types whose placement bonus rises when Landlord, DesertSettler or EstateDealer is
// funded. The list is built on the first call and shared by reference afterwards; a tile type
// missing from it gets no raise.
const std::vector<EGridTileType>& LandlordTiles()
{
    static const std::vector<EGridTileType> tiles{
        EGridTileType::City,           EGridTileType::Greenery,          EGridTileType::IndustrialCenter,
        EGridTileType::EcologicalZone, EGridTileType::LavaFlows,         EGridTileType::MiningArea,
        EGridTileType::BoreholeArea,   EGridTileType::NaturalPreserve,   EGridTileType::NuclearZone,
        EGridTileType::Capital,        EGridTileType::CommercialDistrict};
    return tiles;
}

}  // namespace

void AwardPlayerAction::TriggerOnAwardPurchased(IActionContext* context, EAwardType award, int playerId)
{
    if (context) context->Events().OnAwardPurchased.Raise(award, playerId);
}

void AwardPlayerAction::Init(const PlayerActionCreationArgs& args, EAwardType award, int forcedCost)
{
    PlayerAction::Init(args);
    m_AwardType = award;
    m_OverrideCost = forcedCost;
    // Only -1 means "no forced price". A forced cost of 0 is a real price and makes the award
    // free.
    m_IsCostOverride = forcedCost != -1;
}

void AwardPlayerAction::Reset()
{
    // GetAwardCost trusts this flag alone, so a flag left set would charge the old forced price
    // for the next award this object stands for.
    m_IsCostOverride = false;
    m_AwardType = EAwardType::None;
    m_OverrideCost = -1;
    PlayerAction::Reset();
}

// The forced price wins without a look at the board. Otherwise the price is read afresh on each
// call, so it moves as awards are funded.
int AwardPlayerAction::GetAwardCost() const
{
    if (m_IsCostOverride) return m_OverrideCost;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_AchievementDataInfo* info =
        dataSet && live ? dataSet->GetAchievementsDataInfo(live->GetBoardType()) : nullptr;
    if (!info || !data || !data->AwardsData) return 0;
    // PurchasedAchievements holds one bit per funded award, so the number of set bits is the index
    // of the next price: with two awards funded the count is 2 and the third entry of AwardCosts
    // applies. The cast is needed because std::popcount accepts unsigned types only.
    const int funded = std::popcount(static_cast<std::uint32_t>(data->AwardsData->PurchasedAchievements));
    // Keeps the index inside AwardCosts once as many awards are funded as the list has prices.
    if (funded < 0 || funded >= static_cast<int>(info->AwardCosts.size())) return 0;
    return info->AwardCosts[static_cast<std::size_t>(funded)];
}

// Shared by the can-play test and the AI cost, so both agree on which awards are open. It looks at
// the award and the remaining slots, not at money; missing game or award data counts as not
// fundable.
bool AwardPlayerAction::IsFundable() const
{
    // A solo game scores no award, so none may be bought there, by a button, a card or the AI.
    if (m_Service && m_Service->IsSoloGame()) return false;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data || !data->AwardsData) return false;
    return !data->AwardsData->IsAchievementPurchased(m_AwardType) &&
           data->AwardsData->AvailableNumberOfAchievements() >= 1;
}

bool AwardPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (!IsFundable()) return false;
    // The threshold is the owner's own AI weight, so it applies when the owner is played by the AI here.
    if (!m_IsCostOverride && m_Service && m_Service->IsPlayerAI(m_OwnerPlayerID) &&
        !m_Service->IsSeatDecidedElsewhere(m_OwnerPlayerID)) {
        // An AI waits until the global parameters have come far enough: a completion below its
        // weight blocks the funding, one equal to it passes. A forced price skips the wait, and so
        // does a missing live state or set of weights.
        IPlayerLiveState* live = m_Service->GetLiveState();
        AIPlayerDynamicValues* weights = PlayerDynamicValues();
        if (live && weights &&
            live->GetGlobalParameterCompletionPercentage() < weights->AwardMinimumGlobalParametersRequirement)
            return false;
    }
    QV_PlayerBoardData* board = PlayerBoardData();
    // Tests the same GetAwardCost that the handler later charges, so a forced price counts here
    // too. Without a board the answer is no.
    return board && board->CanPayCost(GetAwardCost(), EResourceType::MegaCredit, nullptr);
}

GameActionEventPtr AwardPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::Award);
    // The award travels inside the event, so the handler and the log line can name it from the
    // event and compare it with the action's own.
    event->Achievement = AchievementEventParam(static_cast<std::int32_t>(EAchievementCategory::Award),
                                               static_cast<std::int32_t>(m_AwardType));
    return event;
}

// Applies a funding to the game data the service currently offers. Each exit either calls the
// callback or hands it to the sequence, refusals included; a new early return must do the same, or
// whoever waits for the action never continues.
void AwardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    const EAwardType award =
        event->Achievement ? static_cast<EAwardType>(event->Achievement->AchievementType) : m_AwardType;
    LogInfoAction(Format("Unlock Award {0}", AwardName(award)));
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // A CopyCount of 0 marks the real game; an evaluation copy has another count. Refusals are
    // told which of the two they concern.
    const bool live = data && data->CopyCount == 0;
    const std::string eventName = "the funding of award " + AwardName(award);
    // The board is null whenever data is, so the first test also guards the dereference of data
    // after it. Past this block the service, the data and the board are all known to exist.
    if (!board || !data->AwardsData) {
        RefuseEvent();
        callback();
        return;
    }
    // The funding names its award: one this action does not stand for, or one already funded, is not taken.
    if (award != m_AwardType || data->AwardsData->IsAchievementPurchased(award)) {
        RecordedPayment::Refuse(m_Service, live, event->PlayerLocalID, eventName,
                                "it is not an award this action can fund");
        RefuseEvent();
        callback();
        return;
    }
    // Priced while the award is still unmarked, since GetAwardCost counts the funded awards. With
    // one award funded it reads AwardCosts[1] here, but would read AwardCosts[2] after
    // PurchaseAchievement. An event without recorded spending counts as paying no heat.
    const RecordedPayment::HeatAndMoney payment = RecordedPayment::PriceWithHeat(
        *board, m_Service->GetGameDataSet(), GetAwardCost(),
        event->ResourcesToSpend ? RecordedPayment::RecordedHeat(*event->ResourcesToSpend) : 0);
    // Checked ahead of Take and PurchaseAchievement, so a refused funding neither pays nor marks
    // the award.
    if (!payment.Refusal.empty()) {
        RecordedPayment::Refuse(m_Service, live, event->PlayerLocalID, eventName, payment.Refusal);
        RefuseEvent();
        callback();
        return;
    }
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView,
                               m_Service->HasRunningGame() && !m_Service->IsReloadingGame());
    RecordedPayment::Take(*board, payment, event->PlayerLocalID, sequence);
    if (data && data->AwardsData) data->AwardsData->PurchaseAchievement(award, event->PlayerLocalID);
    // An AI's trial on a copy of the game buys nothing anyone hears of.
    if (data && data->CopyCount == 0) TriggerOnAwardPurchased(m_Service, award, event->PlayerLocalID);
    ApplyAIBenefitsForAwardPurchase(*event);
    // The callback goes in last, so whatever follows the action meets a game where the payment,
    // the mark and the weight changes are already in place.
    sequence.Play(std::move(callback));
}

// Raises the AI's weights for the things the funded award counts, which makes its later choices
// lean toward holding the lead. Weights are changed in place and add up over fundings: Miner and
// Industrialist both touch Steel, so funding both moves it by two steps of 2. An owner at the Easy
// level keeps its weights as they are.
void AwardPlayerAction::ApplyAIBenefitsForAwardPurchase(const GameActionEvent& event)
{
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    if (live && live->GetAILevel(m_OwnerPlayerID) == EAILevel::Easy) return;
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!w) return;
    const EAwardType award =
        event.Achievement ? static_cast<EAwardType>(event.Achievement->AchievementType) : m_AwardType;
    constexpr float step = 2.f;
    auto landlord = [&] {
        for (EGridTileType tile : LandlordTiles()) w->IncrementTilePlacementBonusByTileType(tile, step);
    };
    switch (award) {
    // Has its own case so that it does not reach the error log in the default branch.
    case EAwardType::None: break;
    case EAwardType::Landlord: landlord(); break;
    case EAwardType::Banker: w->IncrementResourceValue(EResourceType::MegaCredit, true, step); break;
    case EAwardType::Scientist: w->IncrementTagBonusValue(ETagType::Science, step); break;
    case EAwardType::Thermalist:
        w->IncrementResourceValue(EResourceType::Heat, false, step);
        w->IncrementResourceValue(EResourceType::Heat, true, step);
        // Energy is raised along with Heat because the Thermalist standing in
        // CalculateAwardProgressForPlayers also counts energy production.
        w->IncrementResourceValue(EResourceType::Energy, true, step);
        break;
    case EAwardType::Miner:
        w->IncrementResourceValue(EResourceType::Steel, false, step);
        w->IncrementResourceValue(EResourceType::Titanium, false, step);
        w->IncrementResourceValue(EResourceType::Steel, true, step);
        w->IncrementResourceValue(EResourceType::Titanium, true, step);
        break;
    case EAwardType::Cultivator:
        w->IncrementTilePlacementBonusByTileType(EGridTileType::Greenery, step);
        w->IncrementResourceValue(EResourceType::Plant, false, step);
        break;
    case EAwardType::Magnate:
        w->CardDrawn += step;
        w->FreeCardValue += step;
        break;
    case EAwardType::SpaceBaron:
        w->IncrementDiscountByTagValue(ETagType::Space, step);
        w->IncrementTagBonusValue(ETagType::Space, step);
        w->DiscountSpaceAndEventTag -= step;
        break;
    case EAwardType::Excentric:
        w->IncrementResourceValue(EResourceType::Microbe, false, step);
        w->IncrementResourceValue(EResourceType::Fighter, false, step);
        w->IncrementResourceValue(EResourceType::Animal, false, step);
        break;
    case EAwardType::Contractor:
        w->IncrementTagBonusValue(ETagType::Building, step);
        w->IncrementDiscountByTagValue(ETagType::Building, step);
        break;
    case EAwardType::Celebrity:
        w->DiscountAllCards += step;
        w->DiscountSpaceAndEventTag -= step;
        break;
    case EAwardType::Industrialist:
        w->IncrementResourceValue(EResourceType::Steel, false, step);
        w->IncrementResourceValue(EResourceType::Energy, false, step);
        w->IncrementResourceValue(EResourceType::Steel, true, step);
        w->IncrementResourceValue(EResourceType::Energy, true, step);
        break;
    case EAwardType::DesertSettler:
    case EAwardType::EstateDealer:
        w->DiscountSpaceAndEventTag -= step;
        landlord();
        break;
    case EAwardType::Benefactor:
        // This call is given an int, so a step with a fraction would lose it in the cast; the
        // present 2 passes unchanged.
        w->IncreaseGlobalParameterBonus(EGlobalParameter::OxygenLevel, static_cast<int>(step));
        w->IncreaseGlobalParameterBonus(EGlobalParameter::OceanLevel, static_cast<int>(step));
        w->IncreaseGlobalParameterBonus(EGlobalParameter::TemperatureLevel, static_cast<int>(step));
        break;
    case EAwardType::Droviaphile:
        w->IncrementTagBonusValue(ETagType::Drovia, step);
        w->IncrementDiscountByTagValue(ETagType::Drovia, step);
        break;
    default: LogMissingAICode(award, "ApplyAIBenefitsForAwardPurchase"); break;
    }
}

// Appends one pair of player id and standing per listed id, in the order given. The output is not
// cleared first, so the caller passes an empty list. A player without a board gets 0 for stock and
// production.
void AwardPlayerAction::CalculateAwardProgressForPlayers(QV_GameData& data, const std::vector<int>& playerIds,
                                                         std::vector<std::pair<int, int>>& standings)
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // Weighs production against stock by the multiplier for the generations left; without weights
    // or a service, production counts one for one.
    const float g = weights && m_Service ? weights->GetGenLeftMultiplier(*m_Service) : 1.f;
    // The cast cuts off the fraction: with a multiplier of 1.5, a production of 3 gives 4.5 and
    // counts as 4. Each production is cut separately, before the sum.
    auto scaled = [g](int value) { return static_cast<int>(g * static_cast<float>(value)); };
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    AwardModelContext context(m_Service ? m_Service->GetGameDataSet() : nullptr, &data);
    // Five awards are named singly; the others must be a single bit lying between Cultivator and
    // Droviaphile. A combination of flags or a value outside that range is therefore unknown, is
    // logged once per call, and leaves every player at 0.
    const bool known = m_AwardType == EAwardType::Banker || m_AwardType == EAwardType::Landlord ||
                       m_AwardType == EAwardType::Miner || m_AwardType == EAwardType::Scientist ||
                       m_AwardType == EAwardType::Thermalist ||
                       (static_cast<int>(m_AwardType) >= static_cast<int>(EAwardType::Cultivator) &&
                        static_cast<int>(m_AwardType) <= static_cast<int>(EAwardType::Droviaphile) &&
                        std::has_single_bit(static_cast<std::uint32_t>(m_AwardType)));
    if (!known) LogMissingAICode(m_AwardType, "CalculateAwardProgressForPlayers");
    for (int id : playerIds) {
        QV_PlayerBoardData* board = data.GetPlayerBoardData(id);
        auto stock = [board](EResourceType type) {
            return board ? board->ResourceBank->GetResourceByType(type)->Quantity() : 0;
        };
        auto production = [board](EResourceType type) {
            return board ? board->ResourceBank->GetResourceByType(type)->ProductionQuantity : 0;
        };
        int standing = 0;
        switch (m_AwardType) {
        case EAwardType::Banker: standing = production(EResourceType::MegaCredit); break;
        case EAwardType::Landlord:
            standing = data.BoardData ? static_cast<int>(data.BoardData->GetPlacedTiles(id).size()) : 0;
            break;
        case EAwardType::Miner:
            // For example, 2 steel and 1 titanium in stock with productions of 2 and 1 and a
            // multiplier of 2 give 3 + 4 + 2 = 9.
            standing = stock(EResourceType::Steel) + stock(EResourceType::Titanium) +
                       scaled(production(EResourceType::Steel)) + scaled(production(EResourceType::Titanium));
            break;
        case EAwardType::Scientist: standing = live ? live->GetTagQuantity(id, ETagType::Science) : 0; break;
        case EAwardType::Thermalist:
            standing = stock(EResourceType::Heat) + scaled(production(EResourceType::Heat)) +
                       scaled(production(EResourceType::Energy));
            break;
        default:
            if (known) standing = scaled(AchievementHandler::GetPlayerAwardProgressValue(m_AwardType, id, context));
            break;
        }
        standings.emplace_back(id, standing);
    }
}

int AwardPlayerAction::CalculatePlayerLeadAmount(const std::vector<std::pair<int, int>>& standings) const
{
    const auto own = std::find_if(standings.begin(), standings.end(),
                                  [this](const auto& entry) { return entry.first == m_OwnerPlayerID; });
    // An owner missing from the standings gets -1, which EvaluateAIValueSpecific treats like being
    // behind.
    if (own == standings.end()) return -1;
    // The lead over the closest rival: the smallest of the owner's leads over each other seat, whatever order the
    // seats come in (walking them by seat number and keeping the last lead read every seat against one arbitrary
    // rival, and the highest seat against a different one from everyone else).
    std::optional<int> lead;
    // With the owner at 7 and rivals at 5 and 9, the leads are 2 and -2 and the result is -2: one
    // stronger rival is enough to lose the lead.
    for (const auto& [id, standing] : standings) {
        if (id == m_OwnerPlayerID) continue;
        const int over = own->second - standing;
        if (!lead || over < *lead) lead = over;
    }
    // With no rival listed the lead is 0, which EvaluateAIValueSpecific does not count as a lead.
    return lead.value_or(0);
}

// Multiplies the lead by the AI's weight for what the award counts, so a lead in something the AI
// prizes is worth more. The lead is not checked here; EvaluateAIValueSpecific passes only leads of
// 1 or more.
float AwardPlayerAction::EvaluateAwardValueBasedOnLead(int lead)
{
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!w || !m_Service) return 0.f;
    const float l = static_cast<float>(lead);
    auto value = [w](EResourceType type, bool production) { return w->GetResourceValueByType(type, production); };
    switch (m_AwardType) {
    case EAwardType::Landlord:
        return (w->GetTilePlacementBonusByTileType(EGridTileType::City, *m_Service) +
                w->GetBonusByTagType(ETagType::City)) *
               l;
    case EAwardType::Banker: return value(EResourceType::MegaCredit, true) * l;
    case EAwardType::Scientist: return w->GetBonusByTagType(ETagType::Science) * l;
    case EAwardType::Thermalist: return value(EResourceType::Heat, false) * l;
    case EAwardType::Miner: return (value(EResourceType::Steel, false) + value(EResourceType::Titanium, false)) * l;
    case EAwardType::Cultivator: return w->GetTilePlacementBonusByTileType(EGridTileType::Greenery, *m_Service) * l;
    case EAwardType::Magnate:
    // These two awards have no weight of their own, so each point of lead is worth 1.
    case EAwardType::DesertSettler: return l;
    case EAwardType::SpaceBaron: return w->GetBonusByTagType(ETagType::Space) * l;
    case EAwardType::Excentric:
        // Averages the three card resources instead of adding them up: weights of 1, 2 and 3 with
        // a lead of 2 give 6 / 3 * 2 = 4.
        return (value(EResourceType::Fighter, false) + value(EResourceType::Animal, false) +
                value(EResourceType::Microbe, false)) /
               3.f * l;
    case EAwardType::Contractor: return w->GetBonusByTagType(ETagType::Building) * l;
    case EAwardType::Celebrity: return w->CardDrawn * l;
    case EAwardType::Industrialist:
        return (value(EResourceType::Titanium, false) + value(EResourceType::Steel, false)) * l;
    case EAwardType::EstateDealer: return 2.f * value(EResourceType::MegaCredit, false) * l;
    case EAwardType::Benefactor: return w->GetVovavedavuroRatingValue(*m_Service) * l;
    case EAwardType::Droviaphile: return w->GetBonusByTagType(ETagType::Drovia) * l;
    default: LogMissingAICode(m_AwardType, "EvaluateAwardValueBasedOnLead"); return 0.f;
    }
}

float AwardPlayerAction::EvaluateAIValueSpecific()
{
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    std::shared_ptr<QV_GameData> data = GetEvaluableGameData();
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!live || !data || !w) return 0.f;
    std::vector<std::pair<int, int>> standings;
    CalculateAwardProgressForPlayers(*data, live->GetPlayersLocalIDs(), standings);
    const int lead = CalculatePlayerLeadAmount(standings);
    // A tie is worth nothing; the owner has to be strictly ahead of each rival.
    if (lead < 1) return 0.f;
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    const QV_AchievementDataInfo* info = dataSet ? dataSet->GetAchievementsDataInfo(live->GetBoardType()) : nullptr;
    const int available = data->AwardsData ? data->AwardsData->AvailableNumberOfAchievements() : 0;
    // Adds the points for first place, an urgency that grows as the free slots run out, and the
    // worth of the lead. With three slots left the urgency adds nothing; with one left it adds
    // twice AwardsPurchasedUrgency.
    return w->VictoryPointValue * static_cast<float>(info ? info->FirstAwardScoreValue : 0) +
           w->AwardsPurchasedUrgency * static_cast<float>(3 - available) + EvaluateAwardValueBasedOnLead(lead);
}

float AwardPlayerAction::EvaluateAICostSpecific()
{
    // An award that is not open costs 0 here; it is EvaluateCanPlayActionSpecific that rules it
    // out.
    if (!IsFundable()) return 0.f;
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    // Without weights, one unit of money counts as a cost of 1.
    const float money = w ? w->GetResourceValueByType(EResourceType::MegaCredit, false) : 1.f;
    return EvaluateAIZiduzuHeatConversion(money * static_cast<float>(GetAwardCost()));
}

std::string AwardPlayerAction::AwardActionName() const
{
    return "(" + std::to_string(GetActionID()) + ") Award Action: " + AwardName(m_AwardType);
}

std::string AwardPlayerAction::GetPlayerLogString(const GameActionEvent& event) const
{
    // The event's award takes precedence over the action's own, so the log line for a recorded
    // event names what was recorded.
    const EAwardType award =
        event.Achievement ? static_cast<EAwardType>(event.Achievement->AchievementType) : m_AwardType;
    AwardModelContext context(m_Service ? m_Service->GetGameDataSet() : nullptr,
                              m_Service ? m_Service->GetGameData() : nullptr);
    return AchievementUtility::GetAwardLocalizedName(award, &context) + " (" +
           AchievementUtility::GetAwardLogLocalizedName() + ")";
}
