/*
 * Exercises the card component classes with small fake runtime objects in place of the real action
 * layer. Factories registered under class-name strings hand out those fakes, and the first two
 * tests check both what a creation call returns and which fields it rewrites on the definition
 * itself. The last test registers no factories: it asks nested actions and effects for their
 * resources, global effects and names, then checks the static card helpers. The factory registry
 * is static, so a FactoryScope has to be alive before anything is registered and for as long as
 * the created objects are used.
 */
#include <gtest/gtest.h>

#include "foundation/LogLines.h"
#include "tests/model/StaticDataTestUtil.h"
#include "tests/support/ScopedHook.h"

// Stand-ins for the runtime objects that the action layers define.
class PlayerAction {
public:
    // The factory passes in the definition's own class name, so a test can tell which component
    // asked for the object.
    explicit PlayerAction(std::string name) : Name(std::move(name)) {}
    std::string Name;
};
class PlayerPassiveEffect {
public:
    int ChoiceId = 0;
};

namespace {

// Owns each fake that the factories create, while callers get raw pointers. Growing a vector moves
// the unique_ptrs but not the objects, so earlier pointers stay valid. The registered lambdas
// capture this, so the scope must stay at one address while they are registered.
struct FactoryScope {
    std::vector<std::unique_ptr<PlayerAction>> made;
    std::vector<std::unique_ptr<PlayerPassiveEffect>> effects;
    // Starts from an empty registry, which the missing-factory checks depend on.
    FactoryScope() { CardComponentFactories::Clear(); }
    // The body runs before the vectors are destroyed, so the lambdas are dropped while the scope
    // they point to still exists.
    ~FactoryScope() { CardComponentFactories::Clear(); }
    void Register(const std::string& className)
    {
        CardComponentFactories::RegisterPlayerAction(
            className, [this](CardComponent& definition, const PlayerActionCreationArgs&) {
                // Uses the definition's name rather than the registered key, which lets a test see
                // when a composite creates through one of its nested actions.
                made.push_back(std::make_unique<PlayerAction>(definition.ClassName()));
                return made.back().get();
            });
    }
    void RegisterEffect(const std::string& className)
    {
        CardComponentFactories::RegisterPassiveEffect(className,
                                                      [this](QV_CardEffect&, const PlayerActionCreationArgs&) {
                                                          effects.push_back(std::make_unique<PlayerPassiveEffect>());
                                                          // Has to differ from 0, the answer ActionChoiceID
                                                          // gives before an effect is created.
                                                          effects.back()->ChoiceId = 77;
                                                          return effects.back().get();
                                                      });
    }
};

// Returns a new object on each call, so a test may change one without touching another. Parameters
// other than type and value keep their defaults.
std::shared_ptr<ModifyResourceQuantityAction> Change(EResourceType type, int value)
{
    auto action = std::make_shared<ModifyResourceQuantityAction>();
    action->Parameters.ResourceType = type;
    action->Parameters.Value = value;
    return action;
}

}  // namespace

// Makes the same calls before and after registration. Without a factory, a call returns null and
// logs the class together with the method that was asked for.
TEST(CardComponents, MissingFactoriesLogTheClassNameAndGiveNothing)
{
    FactoryScope scope;
    LogLines log;
    PlayerActionCreationArgs args{1, 7, nullptr};
    DrawCardAction draw;
    EXPECT_EQ(draw.CreatePlayerAction(args), nullptr);
    EXPECT_EQ(log.Count("DrawCardAction hasn't overridden CreatePlayerAction"), 1);
    DiscountEffect discount;
    EXPECT_EQ(discount.CreatePassiveEffect(args), nullptr);
    EXPECT_EQ(log.Count("DiscountEffect hasn't overridden CreatePassiveEffect"), 1);
    EXPECT_EQ(discount.CreatePlayerAction(args), nullptr);  // effects that make no action never do
    EXPECT_EQ(log.Count("DiscountEffect hasn't overridden CreatePlayerAction"), 1);
    IncreaseVictoryPointEffect points;
    EXPECT_EQ(points.CreatePassiveEffect(args), nullptr);
    EXPECT_EQ(log.Count("IncreaseVictoryPointEffect hasn't overridden CreatePassiveEffect"), 1);
    GainAllHestrelsBonusesAction bonuses;
    EXPECT_EQ(bonuses.GetPlayerActionName(), "");
    EXPECT_EQ(log.Count("GainAllHestrelsBonusesAction hasn't overridden GetPlayerActionName"), 1);

    // Player actions and passive effects are looked up separately. IncreaseVictoryPointEffect gets
    // a player action factory here, although the passive request above found nothing.
    scope.Register("DrawCardAction");
    scope.Register("IncreaseVictoryPointEffect");
    scope.RegisterEffect("DiscountEffect");
    ASSERT_TRUE(draw.CreatePlayerAction(args));
    EXPECT_EQ(draw.CreatePlayerAction(args)->Name, "DrawCardAction");
    EXPECT_TRUE(points.CreatePlayerAction(args));
    EXPECT_TRUE(discount.CreatePassiveEffect(args));
    EXPECT_EQ(discount.CreatePlayerAction(args), nullptr);  // still the base answer
}

// Creation is not a pure read: it may overwrite fields of the definition, so the checks below
// depend on the order of the calls.
TEST(CardComponents, CreationRewritesWhatTheRulesSay)
{
    FactoryScope scope;
    for (const char* name : {"ModifyResourceQuantityAction", "GainOnTagAction", "GainOnTagEffect",
                             "IncreaseLowestProductionAction", "IncreaseAnyResourceAction", "OnIncreaseResourceEffect"})
        scope.Register(name);
    // GainOnTagEffect is registered both ways because it is created both as a player action and as
    // a passive effect below.
    scope.RegisterEffect("GainOnTagEffect");
    scope.RegisterEffect("RederePublicEffect");
    PlayerActionCreationArgs args{1, 7, nullptr};

    auto change = Change(EResourceType::Plant, -2);
    // Set on the action only; creation copies it into Parameters.Target.
    change->Target = ECardTarget::Opponents;
    EXPECT_TRUE(change->CreatePlayerAction(args));
    EXPECT_EQ(change->Parameters.Target, ECardTarget::Opponents);
    // The flag wins over a registered factory, yet the resource query still answers.
    change->DoNotCreatePlayerAction = true;
    EXPECT_EQ(change->CreatePlayerAction(args), nullptr);
    EXPECT_EQ(change->GetResourcesOnAction(), EResourceType::Plant);

    GainOnTagAction onTag;
    // The preset value does not survive. Creation turns the flag on for the default target and off
    // for Opponents.
    onTag.CalculateWildTags = false;
    onTag.CreatePlayerAction(args);
    EXPECT_TRUE(onTag.CalculateWildTags);
    onTag.Target = ECardTarget::Opponents;
    onTag.CreatePlayerAction(args);
    EXPECT_FALSE(onTag.CalculateWildTags);

    GainOnTagEffect onTagEffect;
    // The kind of creation decides the flag here: a player action sets it, a passive effect clears
    // it, and the latest call wins.
    onTagEffect.CreatePlayerAction(args);
    EXPECT_TRUE(onTagEffect.CalculateWildTags);
    onTagEffect.CreatePassiveEffect(args);
    EXPECT_FALSE(onTagEffect.CalculateWildTags);

    IncreaseLowestProductionAction lowest;
    // This Microbe entry is discarded, as creation replaces the list with six choices running from
    // MegaCredit to Heat.
    lowest.ChoiceActions = {Change(EResourceType::Microbe, 9)};
    lowest.CreatePlayerAction(args);
    ASSERT_EQ(lowest.ChoiceActions.size(), 6u);
    auto* firstChoice = dynamic_cast<ModifyResourceQuantityAction*>(lowest.ChoiceActions.front().get());
    auto* lastChoice = dynamic_cast<ModifyResourceQuantityAction*>(lowest.ChoiceActions.back().get());
    ASSERT_TRUE(firstChoice && lastChoice);
    EXPECT_EQ(firstChoice->Parameters.ResourceType, EResourceType::MegaCredit);
    EXPECT_EQ(lastChoice->Parameters.ResourceType, EResourceType::Heat);
    EXPECT_EQ(lastChoice->Parameters.Value, 1);
    EXPECT_TRUE(lastChoice->Parameters.IsProduction);
    EXPECT_EQ(lastChoice->ActionType, ECardAction::ModifyResourceQuantity);

    IncreaseAnyResourceAction any;
    any.Value = 3;
    any.CreatePlayerAction(args);
    ASSERT_EQ(any.ChoiceActions.size(), 6u);
    EXPECT_EQ(dynamic_cast<ModifyResourceQuantityAction*>(any.ChoiceActions[2].get())->Parameters.ResourceType,
              EResourceType::Titanium);
    // Unlike the lowest-production choices above, these change the resource itself and not its
    // production.
    EXPECT_FALSE(dynamic_cast<ModifyResourceQuantityAction*>(any.ChoiceActions[2].get())->Parameters.IsProduction);

    OnIncreaseResourceEffect onIncrease;
    EXPECT_EQ(onIncrease.CreatePlayerAction(args), nullptr);
    // Without this flag the effect returns null even though its factory is registered. With it,
    // the effect also remembers the created action.
    onIncrease.IncreaseResourceToCheck = true;
    PlayerAction* reaction = onIncrease.CreatePlayerAction(args);
    EXPECT_TRUE(reaction);
    EXPECT_EQ(onIncrease.PlayerAction, reaction);

    RederePublicEffect redere;
    EXPECT_EQ(redere.ActionChoiceID(), 0);
    // The definition learns the choice id only through this hook: the factory stores 77 in the
    // effect, the hook reads it and ActionChoiceID returns it.
    ScopedHook<std::function<int(const PlayerPassiveEffect&)>> choice(
        RederePublicEffect::s_GetActionChoiceID, [](const PlayerPassiveEffect& effect) { return effect.ChoiceId; });
    redere.CreatePassiveEffect(args);
    EXPECT_EQ(redere.ActionChoiceID(), 77);

    OnGlobalParameterIncreaseEffect onRaise;
    // The effect's own class name has no factory here, so the object created below comes from a
    // gained action.
    onRaise.GainedActions = {Change(EResourceType::Steel, 1), Change(EResourceType::Heat, 1)};
    ASSERT_TRUE(onRaise.CreatePlayerAction(args));
    EXPECT_EQ(scope.made.back()->Name, "ModifyResourceQuantityAction");
}

TEST(CardComponents, StaticQueriesWalkCompositesAsTheRulesSay)
{
    auto draw = std::make_shared<DrawCardAction>();
    auto rating = std::make_shared<IncreaseVovavedavuroRatingAction>();
    auto fleet = std::make_shared<GainTradeFleetAction>();
    auto raise = std::make_shared<IncreaseGlobalParameterAction>();
    raise->GlobalResourceType = EGlobalParameter::OxygenLevel;

    // Not every query looks inside a choice: the nested draw is found, but the nested trade fleet
    // is not.
    ActionChoiceAction choice;
    choice.ChoiceActions = {Change(EResourceType::Steel, 1), draw, fleet};
    EXPECT_TRUE(choice.HaveDrawAction());
    EXPECT_FALSE(choice.HaveGainTradeFleetAction());
    EXPECT_TRUE(fleet->HaveGainTradeFleetAction());
    EXPECT_EQ(choice.GetResourcesOnAction(), EResourceType::Steel);

    SpendToGainAction spend;
    // HaveTRAction takes the spending side into account, while the resources come from the result
    // side: Animal alone.
    spend.SpendingActions = {rating, raise};
    spend.ResultingActions = {Change(EResourceType::Animal, 1)};
    EXPECT_TRUE(spend.HaveTRAction());
    EXPECT_EQ(spend.GetGlobalEffectsOnAction(), EGlobalEffect::None);  // spending effects are not reported
    EXPECT_EQ(spend.GetResourcesOnAction(), EResourceType::Animal);

    struct TileCase {
        EGridTileType type;
        EGlobalEffect effect;
        const char* name;
    };
    // Capital counts as a city but is placed through the generic action, and MiningArea has no
    // global effect.
    for (TileCase c : {TileCase{EGridTileType::Greenery, EGlobalEffect::Greenary, "PlaceGreeneryTilePlayerAction"},
                       TileCase{EGridTileType::Capital, EGlobalEffect::City, "PlaceGenericTilePlayerAction"},
                       TileCase{EGridTileType::City, EGlobalEffect::City, "PlaceCityTilePlayerAction"},
                       TileCase{EGridTileType::Flooding, EGlobalEffect::Ocean, "PlaceFloodingTilePlayerAction"},
                       TileCase{EGridTileType::MiningArea, EGlobalEffect::None, "PlaceMiningAreaTilePlayerAction"},
                       TileCase{EGridTileType::Ocean, EGlobalEffect::Ocean, "PlaceOceanTilePlayerAction"}}) {
        AddTileAction tile;
        tile.TileType = c.type;
        EXPECT_EQ(tile.GetGlobalEffectsOnAction(), c.effect) << c.name;
        EXPECT_EQ(tile.GetPlayerActionName(), c.name);
    }
    IncreaseGlobalParameterAction invalid;
    invalid.GlobalResourceType = EGlobalParameter::INVALID;
    EXPECT_EQ(invalid.GetGlobalEffectsOnAction(), EGlobalEffect::None);
    EXPECT_EQ(raise->GetGlobalEffectsOnAction(), EGlobalEffect::Oxygen);

    DrawCardAction keep;
    EXPECT_EQ(keep.GetPlayerActionName(), "DrawCardPlayerAction");
    // Setting an amount to keep switches the name to the draw-and-select action.
    keep.AmountToKeep = 1;
    EXPECT_EQ(keep.GetPlayerActionName(), "DrawAndSelectCardsPlayerAction");

    auto hestrelMultiplier = Change(EResourceType::MegaCredit, 1);
    hestrelMultiplier->Parameters.MultiplierParameter = MultiplierParameter();
    // The BuildHestrel effect follows from the multiplier's source, not from the MegaCredit
    // gained.
    hestrelMultiplier->Parameters.MultiplierParameter->m_SourceType = EMultiplierSourceType::OwnedHestrel;
    EXPECT_EQ(hestrelMultiplier->GetGlobalEffectsOnAction(), EGlobalEffect::BuildHestrel);

    ConvertResourceAction convert;
    convert.m_ResourceToConvert = EResourceType::Heat;
    convert.m_ResourceToReceive = EResourceType::MegaCredit;
    convert.m_Multiplier = 2;
    // The converted resource becomes the main type, and the received one becomes the multiplier's
    // target, at 2 per multiplier.
    ResourceActionParameters p = convert.BuildParameters();
    EXPECT_EQ(p.ResourceType, EResourceType::Heat);
    ASSERT_TRUE(p.MultiplierParameter);
    EXPECT_EQ(p.MultiplierParameter->SourceType(), EMultiplierSourceType::PlayerResource);
    EXPECT_EQ(p.MultiplierParameter->QuantityPerMultiplier(), 2);
    EXPECT_EQ(p.MultiplierParameter->TargetResource(), EResourceType::MegaCredit);
    EXPECT_EQ(convert.GetResourcesOnAction(), EResourceType::Heat | EResourceType::MegaCredit);

    EffectsListEffect list;
    auto zarkun = std::make_shared<ZarkunConferenceEffect>();
    auto protect = std::make_shared<ProtectFromStealingEffect>();
    list.Effects = {protect, zarkun};
    EXPECT_TRUE(list.HaveDrawAction());
    EXPECT_EQ(list.GetResourcesOnAction(),
              EResourceType::Plant | EResourceType::Microbe | EResourceType::Animal | EResourceType::Science);
    OnTilePlacedEffect onCity;
    onCity.TileType = EGridTileType::City;
    // City comes from the tile type and Oxygen from the gained action; the query joins both.
    onCity.GainedActions = {raise};
    EXPECT_EQ(onCity.GetGlobalEffectsOnAction(), EGlobalEffect::City | EGlobalEffect::Oxygen);

    EXPECT_TRUE(
        CardUtils::IsActionOfType(std::make_shared<PeekAndGainOnTagCardAction>().get(), ECardAction::LookAtCard));
    EXPECT_TRUE(CardUtils::IsActionOfType(&convert, ECardAction::ConvertAnyResource));
    EXPECT_FALSE(CardUtils::IsActionOfType(&convert, ECardAction::ActionChoice));
    // A null action is accepted and matches no type.
    EXPECT_FALSE(CardUtils::IsActionOfType(nullptr, ECardAction::DrawCard));
    EXPECT_EQ(CardUtils::GetCardColor(ECardColor::Events), (CardColorRGBA{1.f, 0.3f, 0.2f, 1.f}));
    EXPECT_EQ(CardUtils::GetCardColor(ECardColor::None), (CardColorRGBA{1.f, 1.f, 1.f, 1.f}));

    std::vector<int> seats{1, 2, 3};
    // Opponents drops the asking seat and keeps the order: seat 2 of {1, 2, 3} gives {1, 3}. A
    // lone player has no opponents, and a target value outside the handled ones also gives an
    // empty list.
    EXPECT_EQ(CardTargetHelper::GetTargetList(ECardTarget::Opponents, 2, seats), (std::vector<int>{1, 3}));
    EXPECT_EQ(CardTargetHelper::GetTargetList(ECardTarget::Everyone, 2, seats), seats);
    EXPECT_TRUE(CardTargetHelper::GetTargetList(ECardTarget::Opponents, 1, {1}).empty());
    EXPECT_TRUE(CardTargetHelper::GetTargetList(static_cast<ECardTarget>(7), 1, seats).empty());
}
