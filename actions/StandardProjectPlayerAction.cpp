/*
 * Carries out the purchase of a standard project, from building its effect to taking its price.
 * Init looks up the price data for the current board and creates the children that apply the
 * effect, mostly from a shared table of definitions. Playability and payment both start from the
 * discounted cost. When the event is handled, the payment is worked out again from the heat
 * recorded in it, checked against the player's credits, then taken from the bank. The AI estimates
 * use their own values and discount rather than that cost.
 */
#include "actions/StandardProjectPlayerAction.h"

#include <algorithm>
#include <map>
#include <memory>

#include "actions/ActionContext.h"
#include "actions/IScoreActionView.h"
#include "actions/RecordedPayment.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/SellCardsPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_Localization.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// The definitions the project children are made from, through the layer's card-component factories; one set
// serves every player and game, and lives as long as the process.
QV_CardAction* ChildDefinition(EStandardProject project)
{
    // Built once, on the first call, and never changed afterwards, so the raw pointers handed out
    // below stay valid. The definitions are shared: changing one through the returned pointer
    // would alter that project for every later child.
    static const std::map<EStandardProject, std::shared_ptr<QV_CardAction>> definitions = [] {
        std::map<EStandardProject, std::shared_ptr<QV_CardAction>> list;
        auto tile = [](EGridTileType type, ETilePlacementRules rule) {
            auto definition = std::make_shared<AddTileAction>();
            definition->TileType = type;
            definition->TilePlacementRules = rule;
            return definition;
        };
        auto parameter = [](EGlobalParameter type) {
            auto definition = std::make_shared<IncreaseGlobalParameterAction>();
            definition->GlobalResourceType = type;
            definition->Value = 1;
            return definition;
        };
        list[EStandardProject::Asteroid] = parameter(EGlobalParameter::TemperatureLevel);
        list[EStandardProject::AirScrapping] = parameter(EGlobalParameter::DroviaScale);
        list[EStandardProject::Aquifer] = tile(EGridTileType::Ocean, ETilePlacementRules::OceanRules);
        list[EStandardProject::Greenery] = tile(EGridTileType::Greenery, ETilePlacementRules::GreeneryRules);
        list[EStandardProject::City] = tile(EGridTileType::City, ETilePlacementRules::CityRules);
        auto rating = std::make_shared<IncreaseVovavedavuroRatingAction>();
        rating->Value = 1;
        list[EStandardProject::BufferGas] = rating;
        auto hestrel = std::make_shared<AddHestrelAction>();
        hestrel->BypassSingleHestrelLimitation = false;
        list[EStandardProject::PlaceHestrel] = hestrel;
        return list;
    }();
    // Null for projects without an entry, such as SellPatents and PowerPlant, whose children are
    // made directly. CreateChildren dereferences the result unchecked, so a project that goes
    // through fromDefinition must have an entry in this table.
    auto it = definitions.find(project);
    return it == definitions.end() ? nullptr : it->second.get();
}

// Makes a pooled child that raises the owner's production of the resource by one step. The caller
// has to attach it with AddChildAction.
PlayerAction* ProductionStep(const PlayerActionCreationArgs& args, EResourceType resource)
{
    auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    action->Init(args, ResourceActionParameters(resource, true, ECardTarget::Self, 1, EResourceType::None,
                                                ECardResourceTarget::ThisCard, ETagType::None, ERulesException::None,
                                                std::nullopt, false));
    return action;
}

// Adds up the heat taken from stock in the event's payment list; entries of 3 and 2 heat give 5.
// Production entries and other resources are ignored, credits included, because ComputePayment
// derives the credits from what the heat leaves unpaid. An event without a list means no heat.
int HeatInPayment(const GameActionEvent& event)
{
    if (!event.ResourcesToSpend) return 0;
    int heat = 0;
    for (const ResourceInformation& entry : *event.ResourcesToSpend)
        if (static_cast<EResourceType>(entry.ResourceType) == EResourceType::Heat && !entry.IsProdResource)
            heat += entry.Quantity;
    return heat;
}

}  // namespace

void StandardProjectPlayerAction::TriggerOnStandardProjectPurchased(IActionContext* context, EStandardProject project,
                                                                    int playerId)
{
    if (context) context->Events().OnStandardProjectPurchased.Raise(project, playerId);
}

void StandardProjectPlayerAction::Init(const PlayerActionCreationArgs& args, EStandardProject project)
{
    PlayerAction::Init(args);
    m_StandardProjectType = project;
    m_StandardProjectData = nullptr;
    // Cleared before CreateChildren, which only ever sets it; a value left from an earlier project
    // would keep this one from being offered.
    m_MissingChild = false;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    // Prices depend on the board in play, so both the data set and the live state are needed. The
    // pointer refers to an entry of the data set and is not owned here.
    if (dataSet && live) {
        if (const QV_StandardProjectDataSet* projects = dataSet->GetStandardProjectDataSet(live->GetBoardType()))
            m_StandardProjectData = projects->GetStandardProjectDataInfoByType(project);
    }
    // The children get the same player and service, but 0 in the second field instead of the value
    // held by args.
    CreateChildren({args.PlayerId, 0, args.Service});
}

void StandardProjectPlayerAction::CreateChildren(const PlayerActionCreationArgs& args)
{
    // A child whose class has no factory yet leaves the project without its effect: it is then never offered.
    auto fromDefinition = [this, &args] {
        PlayerAction* child = CardComponentFactories::CreatePlayerAction(*ChildDefinition(m_StandardProjectType), args);
        if (!child) m_MissingChild = true;
        AddChildAction(child);
    };
    // The project type has to be set before this point, since it alone decides which children are
    // made. An unknown type gets none.
    switch (m_StandardProjectType) {
    case EStandardProject::SellPatents: {
        auto* sell = Orvo::PoolManager::Acquire<SellCardsPlayerAction>();
        sell->Init(args);
        AddChildAction(sell);
        break;
    }
    case EStandardProject::PowerPlant: AddChildAction(ProductionStep(args, EResourceType::Energy)); break;
    // City is the one project with two effects: the tile comes first, then a step of MegaCredit
    // production.
    case EStandardProject::City:
        fromDefinition();
        AddChildAction(ProductionStep(args, EResourceType::MegaCredit));
        break;
    case EStandardProject::Asteroid:
    case EStandardProject::Aquifer:
    case EStandardProject::Greenery:
    case EStandardProject::BufferGas:
    case EStandardProject::AirScrapping:
    case EStandardProject::PlaceHestrel: fromDefinition(); break;
    default: break;
    }
}

void StandardProjectPlayerAction::Reset()
{
    m_StandardProjectData = nullptr;
    m_StandardProjectType = EStandardProject::SellPatents;
    m_MissingChild = false;
    PlayerAction::Reset();
}

std::string StandardProjectPlayerAction::ClassName() const
{
    return "Standard Project: " + EnumName(m_StandardProjectType);
}

int StandardProjectPlayerAction::GetStandardProjectBasePrice() const
{
    if (m_StandardProjectType == EStandardProject::SellPatents) return 0;
    return m_StandardProjectData ? m_StandardProjectData->Price : 0;
}

int StandardProjectPlayerAction::GetStandardProjectCost() const
{
    const int v = static_cast<int>(m_StandardProjectType);
    // The range test relies on SellPatents being the first project of the enum and PlaceHestrel
    // the last. A project added outside those bounds would be logged as unhandled and cost 0.
    if (v < static_cast<int>(EStandardProject::SellPatents) || v > static_cast<int>(EStandardProject::PlaceHestrel)) {
        Log::Error(Format("Asking cost for an unhandled Standard Project: {0}", EnumName(m_StandardProjectType)),
                   s_LogTag());
        return 0;
    }
    const int base = GetStandardProjectBasePrice();
    if (m_StandardProjectType == EStandardProject::SellPatents) return base;
    QV_PassiveValues* passive = PlayerPassiveValues();
    // Without passive values, or without an entry for this project, the base price stands. A base
    // of 14 with an entry of 3 gives 11.
    if (!passive) return base;
    auto it = passive->StandardProjectDiscounts.find(m_StandardProjectType);
    return base - (it == passive->StandardProjectDiscounts.end() ? 0 : it->second);
}

// Splits the price into heat and credits without touching the bank, so it can be called for a
// preview as well as for the purchase itself. A requested heat of 0 or less leaves the whole price
// in credits.
StandardProjectPlayerAction::Payment StandardProjectPlayerAction::ComputePayment(int requestedHeat) const
{
    Payment payment;
    // A discount above the price makes the project free but pays nothing back: 14 less 16 gives
    // -2, taken as 0.
    int price = std::max(0, GetStandardProjectCost());
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const int rate = dataSet ? dataSet->ConversionDataSet.HeatToMegaCredit : 1;
    // The rate must be positive because it is the divisor below; otherwise the heat is ignored and
    // the price stays in credits.
    if (requestedHeat > 0 && board && rate > 0) {
        const int stock = board->ResourceBank->GetResourceByType(EResourceType::Heat)->Quantity();
        // No more heat than the price needs (the last unit may cover less than its worth) and than the stock holds.
        const int needed = (price + rate - 1) / rate;
        // With a price of 10 and a rate of 3, needed is (10 + 2) / 3 = 4. Spending 4 heat covers
        // 12, and the clamp on the next line makes the rest 0 rather than -2. Spending 3 heat
        // covers 9 and leaves 1 credit to pay.
        payment.Heat = std::min({requestedHeat, stock, needed});
        price = std::max(0, price - payment.Heat * rate);
    }
    payment.MegaCredits = price;
    return payment;
}

// Adds the slot costs of the tile children to the project's own price, so a project is not offered
// when its price is affordable but its placement is not.
bool StandardProjectPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board || m_MissingChild) return false;
    const int price = GetStandardProjectCost();
    const int money = board->ResourceBank->GetResourceByType(EResourceType::MegaCredit)->Quantity();
    // A tile child on a costly slot needs that much more.
    return board->CanPayCost(price + ComputeChildTileSlotCosts(*this, price, money), EResourceType::MegaCredit,
                             nullptr);
}

GameActionEventPtr StandardProjectPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::StandardProject);
    // Stored as a plain integer; HandleGameActionEvent casts it back and uses it to mark the
    // project as used and to announce the purchase.
    event->StandardProjectType = static_cast<std::int32_t>(m_StandardProjectType);
    return event;
}

float StandardProjectPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values || !m_Service) return 0.f;
    float value = values->GetStandardProjectValue(m_StandardProjectType, *m_Service);
    // Each step of energy production the player already has makes another power plant worth less.
    // A value of 5 with a decrement of 0.5 and a production of 4 gives 5 - 2 = 3.
    if (m_StandardProjectType == EStandardProject::PowerPlant) {
        QV_PlayerBoardData* board = PlayerBoardData();
        const int energy =
            board ? board->ResourceBank->GetResourceByType(EResourceType::Energy)->ProductionQuantity : 0;
        value -= values->PowerPlantDecrementValue * static_cast<float>(energy);
    }
    return value;
}

float StandardProjectPlayerAction::EvaluateAICostSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    const float price = m_StandardProjectData ? static_cast<float>(m_StandardProjectData->Price) : 0.f;
    const float discount = values ? values->StandardProjectDiscount : 0.f;
    // The cast drops the fraction before the clamp: 14 less a discount of 2.5 is 11.5, counted as
    // 11. A discount above the price gives 0.
    const float cost = std::max(0.f, static_cast<float>(static_cast<int>(price - discount)));
    return EvaluateAIZiduzuHeatConversion(cost);
}

// Takes the price of the purchase. The refusal test runs before anything is changed, so a refused
// purchase leaves the bank and the list of used projects as they were. The callback is also called
// on the early exits, so the play does not stall there.
void StandardProjectPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (!board) {
        Log::Error(Format("No board for player {0}: standard project skipped", event->PlayerLocalID), s_LogTag());
        callback();
        return;
    }
    const auto project = static_cast<EStandardProject>(event->StandardProjectType);
    // The event supplies only the heat asked for. The amounts are computed afresh, so heat beyond
    // the stock or the price is cut and the shortfall falls on the credits.
    const Payment payment = ComputePayment(HeatInPayment(*event));
    // With a price of 20, a rate of 1 and 5 heat spent, 15 credits are owed; a player holding 14
    // is refused.
    if (const int money = board->ResourceBank->MegaCredits()->Quantity(); payment.MegaCredits > money) {
        RecordedPayment::Refuse(m_Service, data->CopyCount == 0, event->PlayerLocalID,
                                "the standard project " + GetStandardProjectName(),
                                Format("it owes {0} credits but the seat holds {1}", payment.MegaCredits, money));
        RefuseEvent();
        callback();
        return;
    }
    board->AddToUsedStandardProjects(project);
    // The service can be used without a test here, since a board was found through it. The second
    // argument is true only in a running game that is not being reloaded.
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView,
                               m_Service->HasRunningGame() && !m_Service->IsReloadingGame());
    if (payment.Heat > 0) {
        board->ResourceBank->GetResourceByType(EResourceType::Heat)->IncrementQuantityValue(-payment.Heat);
        sequence.AppendPayment(event->PlayerLocalID, EResourceType::Heat, -payment.Heat);
    }
    // Raised between the two deductions: listeners see the heat already gone and the credits still
    // in the bank. The payment was fixed earlier, so what they change does not alter the amount
    // due.
    TriggerOnStandardProjectPurchased(m_Service, project, event->PlayerLocalID);
    if (payment.MegaCredits > 0) {
        board->ResourceBank->GetResourceByType(EResourceType::MegaCredit)->IncrementQuantityValue(-payment.MegaCredits);
        sequence.AppendPayment(event->PlayerLocalID, EResourceType::MegaCredit, -payment.MegaCredits);
    }
    // The callback is handed to the sequence instead of being called here, so nothing may be added
    // after this line that relies on it being still held.
    sequence.Play(std::move(callback));
}

std::string StandardProjectPlayerAction::GetStandardProjectName() const
{
    const char* key = nullptr;
    switch (m_StandardProjectType) {
    case EStandardProject::SellPatents: key = "Board/sp_sellpatent_title"; break;
    case EStandardProject::PowerPlant: key = "Board/sp_powerplant_title"; break;
    case EStandardProject::Asteroid: key = "Board/sp_asteroid_title"; break;
    case EStandardProject::Aquifer: key = "Board/sp_aquifer_title"; break;
    case EStandardProject::Greenery: key = "Board/sp_greenery_title"; break;
    case EStandardProject::City: key = "Board/sp_city_title"; break;
    case EStandardProject::BufferGas: key = "Board/sp_buffergas_title"; break;
    case EStandardProject::AirScrapping: key = "Board/sp_air_scrapping_title"; break;
    case EStandardProject::PlaceHestrel: key = "Board/sp_hestrel_title"; break;
    // Returns before the lookup, so an unknown project never asks for the text of a null key.
    default: return "";
    }
    return QV_Localization::GetLocalizedText(key);
}

std::string StandardProjectPlayerAction::GetPlayerLogString(const GameActionEvent& event) const
{
    std::string text = GetStandardProjectName();
    // PlaceHestrel has a single child, so the first sub-event is taken as the build and its first
    // chosen card as the tile built. If a part of that chain is absent, the log shows the project
    // name alone.
    if (m_StandardProjectType == EStandardProject::PlaceHestrel && event.SubActionEvents &&
        !event.SubActionEvents->empty()) {
        const GameActionEventPtr& first = event.SubActionEvents->front();
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        if (first && first->ChosenCards && !first->ChosenCards->empty() && dataSet && dataSet->HestrelsTiles) {
            // The build event records the tile's type, not its card id.
            if (const QV_HestrelsTileData* tile =
                    dataSet->HestrelsTiles->GetCardByType(static_cast<EHestrelType>(first->ChosenCards->front())))
                text += " ( " + tile->GetLocalizedName(false) + " ) ";
        }
    }
    return text + " (" + QV_Localization::GetLocalizedText("Log/StandardProject") + ")";
}
