// Makes the built-in root actions every player has: standard projects, the map's awards and milestones, the
// plant and heat conversions, the end of the turn and the expansions' built-ins; and the extra ocean of a
// placement bonus. Conversions and the Hestrel built-ins are made through the creators their layers set at
// start-up; a kind without its creator is logged and left out. Milestones are claimed by MilestonePlayerAction
// unless another creator is set.
#pragma once

#include <functional>
#include <vector>

#include "model/CardComponent.h"
#include "model/EventParameters.h"
#include "model/QV_ResourceConfig.h"
#include "model/QV_RulesTypes.h"

class IActionContext;
class PlayerAction;
class PlayerActionBank;

class PlayerActionFactory {
public:
    using Creator = std::function<PlayerAction*(const PlayerActionCreationArgs&)>;
    using MilestoneCreator = std::function<PlayerAction*(const PlayerActionCreationArgs&, int milestoneType)>;
    // A plant conversion may be given the greenery's tile (-1: the player chooses it).
    using ConversionCreator = std::function<PlayerAction*(const PlayerActionCreationArgs&, int tileId)>;
    // Files the bank's terraform-rating rule (a passive effect and its action).
    using BankRule = std::function<void(PlayerActionBank& bank, IActionContext& service)>;
    // Registers the actions of the Hestrel tiles in play (their types, in the tiles' order) for the player.
    using HestrelsRegistration =
        std::function<void(const std::vector<int>& types, IActionContext& service, int playerId)>;

    enum class EBuiltInAction { EndTurn, TradeWithHestrel, HandleHestrelBonus, DiscardUnplayableOndrelCard };

    static void SetMilestoneCreator(MilestoneCreator creator);
    static void SetConversionCreator(EResourceType resource, ConversionCreator creator);
    static bool HasConversionCreator(EResourceType resource);
    // For the built-ins of other layers (the end of turn and the Ondrel discard are made here).
    static void SetBuiltInCreator(EBuiltInAction action, Creator creator);
    static void SetRatingRule(BankRule rule);
    static void SetHestrelsRegistration(HestrelsRegistration registration);
    static const BankRule& RatingRule();
    static const HestrelsRegistration& HestrelsRegistrationHook();

    static std::vector<PlayerAction*> CreateAllStandardProjectPlayerAction(const PlayerActionCreationArgs& args);
    static PlayerAction* CreateStandardProjectPlayerAction(const PlayerActionCreationArgs& args,
                                                           EStandardProject project);
    static std::vector<PlayerAction*> CreateAllAchievementPlayerAction(const PlayerActionCreationArgs& args);
    static PlayerAction* CreateAchievementPlayerAction(const PlayerActionCreationArgs& args,
                                                       EAchievementCategory category, int type);
    static std::vector<PlayerAction*> CreateAllConversionPlayerAction(const PlayerActionCreationArgs& args);
    static PlayerAction* CreateConversionPlayerAction(const PlayerActionCreationArgs& args, EResourceType resource,
                                                      int tileId = -1);
    static PlayerAction* CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args, EGridTileType tileType);
    static PlayerAction* CreateBuiltInPlayerAction(const PlayerActionCreationArgs& args, EBuiltInAction action);
};
