/*
 * Creates player actions, either directly from pooled classes this code knows or through creators
 * that other code has stored in a shared registry. The setters fill the registry at start-up and
 * the Create methods read it, so a setter has to run before the matching request. Standard
 * projects, awards, end of turn and the Ondrel discard need no creator; milestones use one if set
 * and otherwise a default class; conversions and the remaining built-ins depend on one and give
 * null, with a logged error, without it. The CreateAll methods leave out null results, so their
 * lists hold only real actions.
 */
#include "actions/PlayerActionFactory.h"

#include <map>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/AwardPlayerAction.h"
#include "actions/DiscardUnplayableOndrelCardPlayerAction.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/StandardProjectPlayerAction.h"
#include "engine/core/Debug.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AchievementHandler.h"
#include "model/QV_EnumNames.h"
#include "model/IGameModelContext.h"
#include "model/QV_GameData.h"

namespace {

// One slot for each thing other code can plug in. A slot nobody filled tests false, and readers
// rely on that to tell set from unset.
struct Creators {
    PlayerActionFactory::MilestoneCreator Milestone;
    std::map<EResourceType, PlayerActionFactory::ConversionCreator> Conversions;
    std::map<PlayerActionFactory::EBuiltInAction, PlayerActionFactory::Creator> BuiltIns;
    PlayerActionFactory::BankRule RatingRule;
    PlayerActionFactory::HestrelsRegistration Hestrels;
};

// The registry is built on first use, so a setter called during another file's static
// initialisation still finds it constructed. It is shared by all games and players in the process.
Creators& Registry()
{
    static Creators creators;
    return creators;
}

const char* BuiltInName(PlayerActionFactory::EBuiltInAction action)
{
    switch (action) {
    case PlayerActionFactory::EBuiltInAction::EndTurn: return "EndTurnPlayerAction";
    case PlayerActionFactory::EBuiltInAction::TradeWithHestrel: return "TradeWithHestrelPlayerAction";
    case PlayerActionFactory::EBuiltInAction::HandleHestrelBonus: return "HandleHestrelBonusPlayerAction";
    case PlayerActionFactory::EBuiltInAction::DiscardUnplayableOndrelCard:
        return "DiscardUnplayableOndrelCardPlayerAction";
    }
    // Reached only for a value outside the enum's cases; it keeps the log message printable.
    return "Unknown";
}

void LogMissing(const std::string& what)
{
    Orvo::Log::Error("No creator is set for " + what + ": the action is left out", Orvo::GameLogTags::PlayerAction);
}

}  // namespace

// Each setter replaces the previous value; creators don't accumulate.
void PlayerActionFactory::SetMilestoneCreator(MilestoneCreator creator) { Registry().Milestone = std::move(creator); }
void PlayerActionFactory::SetConversionCreator(EResourceType resource, ConversionCreator creator)
{
    Registry().Conversions[resource] = std::move(creator);
}
bool PlayerActionFactory::HasConversionCreator(EResourceType resource)
{
    auto it = Registry().Conversions.find(resource);
    // The key alone isn't enough, because an empty creator may have been stored under it.
    // CreateConversionPlayerAction applies the same double test.
    return it != Registry().Conversions.end() && it->second;
}
void PlayerActionFactory::SetBuiltInCreator(EBuiltInAction action, Creator creator)
{
    Registry().BuiltIns[action] = std::move(creator);
}
void PlayerActionFactory::SetRatingRule(BankRule rule) { Registry().RatingRule = std::move(rule); }
void PlayerActionFactory::SetHestrelsRegistration(HestrelsRegistration registration)
{
    Registry().Hestrels = std::move(registration);
}
// Returns a reference to the slot itself, so a rule set later shows through it. The rule may be
// unset, so test it before calling.
const PlayerActionFactory::BankRule& PlayerActionFactory::RatingRule() { return Registry().RatingRule; }
const PlayerActionFactory::HestrelsRegistration& PlayerActionFactory::HestrelsRegistrationHook()
{
    return Registry().Hestrels;
}

std::vector<PlayerAction*> PlayerActionFactory::CreateAllStandardProjectPlayerAction(
    const PlayerActionCreationArgs& args)
{
    // These six projects are in every game; the settings below only append, so their order in the
    // result is fixed.
    std::vector<EStandardProject> projects{EStandardProject::SellPatents, EStandardProject::PowerPlant,
                                           EStandardProject::Asteroid,    EStandardProject::Aquifer,
                                           EStandardProject::Greenery,    EStandardProject::City};
    // The service arrives under a more general type. If it isn't an IActionContext, or has no
    // settings, only the six base projects are created.
    auto* service = dynamic_cast<IActionContext*>(args.Service);
    if (const IQV_GameSettings* settings = service ? service->GetGameSettings() : nullptr) {
        // Needs both conditions: a solo game without the TR63 setting gets no BufferGas. A solo
        // game with TR63 and Drovia but no Hestrels yields 6 + 2 = 8 actions, BufferGas before
        // AirScrapping.
        if (settings->IsSoloModeGame() && settings->UseTR63()) projects.push_back(EStandardProject::BufferGas);
        if (settings->UseDrovia()) projects.push_back(EStandardProject::AirScrapping);
        if (settings->UseHestrels()) projects.push_back(EStandardProject::PlaceHestrel);
    }
    std::vector<PlayerAction*> actions;
    for (EStandardProject project : projects)
        if (PlayerAction* action = CreateStandardProjectPlayerAction(args, project)) actions.push_back(action);
    return actions;
}

PlayerAction* PlayerActionFactory::CreateStandardProjectPlayerAction(const PlayerActionCreationArgs& args,
                                                                     EStandardProject project)
{
    auto* action = Orvo::PoolManager::Acquire<StandardProjectPlayerAction>();
    action->Init(args, project);
    return action;
}

// Awards come first, then milestones, each in the order the utility lists them. Bank numbers are
// handed out in sequence, so keep this order stable if actions are filed from this list.
std::vector<PlayerAction*> PlayerActionFactory::CreateAllAchievementPlayerAction(const PlayerActionCreationArgs& args)
{
    std::vector<PlayerAction*> actions;
    auto* service = dynamic_cast<IActionContext*>(args.Service);
    QV_GameData* data = service ? service->GetGameData() : nullptr;
    // Without game data the enabled types can't be worked out, so the result is empty and nothing
    // is logged.
    if (!data) return actions;
    ActionModelContext context(service, data);
    // Data without a board is treated as the Oskarel board, so the lists below always have a board
    // to work from.
    const EBoardType board = data->BoardData ? data->BoardData->BoardType : EBoardType::Oskarel;
    for (EAwardType award : AchievementUtility::GetEnabledAwardType(context, board))
        if (PlayerAction* action =
                CreateAchievementPlayerAction(args, EAchievementCategory::Award, static_cast<int>(award)))
            actions.push_back(action);
    for (EMilestoneType milestone : AchievementUtility::GetEnabledMilestoneType(context, board))
        if (PlayerAction* action =
                CreateAchievementPlayerAction(args, EAchievementCategory::Milestone, static_cast<int>(milestone)))
            actions.push_back(action);
    return actions;
}

PlayerAction* PlayerActionFactory::CreateAchievementPlayerAction(const PlayerActionCreationArgs& args,
                                                                 EAchievementCategory category, int type)
{
    // Only Award is tested; any other category falls through and is built as a milestone. The type
    // number is cast to the matching enum without a range check.
    if (category == EAchievementCategory::Award) {
        auto* award = Orvo::PoolManager::Acquire<AwardPlayerAction>();
        award->Init(args, static_cast<EAwardType>(type), -1);
        return award;
    }
    // A creator, once set, fully replaces the default class below, and a null from it is passed on
    // as it is.
    if (Registry().Milestone) return Registry().Milestone(args, type);
    auto* milestone = Orvo::PoolManager::Acquire<MilestonePlayerAction>();
    milestone->Init(args, static_cast<EMilestoneType>(type));
    return milestone;
}

std::vector<PlayerAction*> PlayerActionFactory::CreateAllConversionPlayerAction(const PlayerActionCreationArgs& args)
{
    std::vector<PlayerAction*> actions;
    // Plant comes before Heat. A resource whose creator is missing is logged and skipped, so the
    // list may hold fewer than two actions.
    for (EResourceType resource : {EResourceType::Plant, EResourceType::Heat})
        if (PlayerAction* action = CreateConversionPlayerAction(args, resource)) actions.push_back(action);
    return actions;
}

PlayerAction* PlayerActionFactory::CreateConversionPlayerAction(const PlayerActionCreationArgs& args,
                                                                EResourceType resource, int tileId)
{
    // Refuses other resources before the registry is read, so a creator stored for one of them by
    // SetConversionCreator is never used here.
    if (resource != EResourceType::Heat && resource != EResourceType::Plant) {
        engine::Debug::LogError(std::string("Resource of type ") + EnumName(resource) +
                                " is not supported in function CreateConversionPlayerAction of ActionFactory.");
        return nullptr;
    }
    // Looks up with find, as operator[] would insert an empty entry for a missing resource.
    auto it = Registry().Conversions.find(resource);
    if (it == Registry().Conversions.end() || !it->second) {
        LogMissing(resource == EResourceType::Heat ? "HeatConversionPlayerAction" : "PlantConversionPlayerAction");
        return nullptr;
    }
    // The tile id is handed to the creator untouched; this method gives it no meaning of its own.
    return it->second(args, tileId);
}

PlayerAction* PlayerActionFactory::CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args,
                                                               EGridTileType tileType)
{
    // The leading :: is needed: without it the name would resolve to this member, which takes the
    // same arguments, and the call would recurse endlessly.
    return ::CreatePlaceTilePlayerAction(args, tileType);
}

PlayerAction* PlayerActionFactory::CreateBuiltInPlayerAction(const PlayerActionCreationArgs& args,
                                                             EBuiltInAction action)
{
    // EndTurn and DiscardUnplayableOndrelCard are built here before the registry is consulted, so
    // a creator set for either has no effect.
    if (action == EBuiltInAction::EndTurn) {
        auto* endTurn = Orvo::PoolManager::Acquire<EndTurnPlayerAction>();
        endTurn->Init(args);
        return endTurn;
    }
    if (action == EBuiltInAction::DiscardUnplayableOndrelCard) {
        auto* discard = Orvo::PoolManager::Acquire<DiscardUnplayableOndrelCardPlayerAction>();
        discard->Init(args);
        return discard;
    }
    // The remaining built-ins, such as the Hestrel trade, exist only if their creator was
    // registered; otherwise the error names the class and the caller gets null.
    auto it = Registry().BuiltIns.find(action);
    if (it == Registry().BuiltIns.end() || !it->second) {
        LogMissing(BuiltInName(action));
        return nullptr;
    }
    return it->second(args);
}
