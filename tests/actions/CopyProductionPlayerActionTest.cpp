// Copying the production of a played card or of the corporation through the six prepared children.
#include <gtest/gtest.h>

#include "actions/CopyProductionPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/StealResourcePlayerAction.h"
#include "model/QV_CardDataSet.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// A played card: its definitions' actions as children, filed as removed like a card that has been played.
class PlayedCard : public PlayerAction {
public:
    std::string ClassName() const override { return "PlayedCard"; }
    bool RequireInputToCompleteAction(const GameActionEvent&) override { return false; }
    // Reports completion at once, because a card played by this class exists for its children and
    // does nothing of its own.
    void HandleGameActionEvent(const GameActionEventPtr&, PlayerActionCallback callback) override { callback(); }

protected:
    float EvaluateAIValueSpecific() override { return 0.0f; }
    float EvaluateAICostSpecific() override { return 0.0f; }
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override { return NewEvent(EActionType::PlayCard); }
};

// Describes a change of production by value steps, negative for a loss. The value is stored both
// in the parameters and in the definition itself, and the two must agree.
std::shared_ptr<QV_CardAction> Production(EResourceType type, int value)
{
    auto definition = std::make_shared<ModifyResourceQuantityAction>();
    definition->Parameters = ResourceActionParameters(type, value, true);
    definition->Value = value;
    return definition;
}

// One game with its own context, so that a test can hold an original and a replay side by side.
// The data set is held by reference and must outlive the object.
struct CopyGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;
    QV_GameDataSet& data;
    CopyGame(QV_GameDataSet& dataSet) : data(dataSet)
    {
        // The order matters: the game is built from the settings, and the context from the game.
        settings.Players = {1, 2};
        game = std::make_unique<QV_GameData>(dataSet, settings);
        context = std::make_unique<TestGameContext>(game.get(), &dataSet, true);
        Board().SetCorporationType(ECorporationType::Ferazil);
        // Production worth to the AI, distinct per resource.
        float worth = 1.f;
        // Gives each production resource a different worth, 1 for the first, 2 for the second and
        // so on, so that candidates are unlikely to tie when the AI compares them.
        for (EResourceType type : ResourcesHelperMethods::ProductionResources())
            Board().PlayerDynamicValues->ResourcesProdValues[type] = worth++;
    }
    // Runs before the members are destroyed, so the actions go back to the pool while the game and
    // context they refer to still exist.
    ~CopyGame()
    {
        for (int player : settings.Players) Bank(player).ReleaseAllActions();
    }
    QV_PlayerBoardData& Board() { return *game->GetPlayerBoardData(1); }
    PlayerActionBank& Bank(int player)
    {
        return static_cast<PlayerActionBank&>(*game->GetPlayerBoardData(player)->PlayerActionBank);
    }
    QV_PlayerProductionResourceData& Resource(EResourceType type)
    {
        return *Board().ResourceBank->GetResourceByType(type);
    }
    // Puts a card into the state it has after being played, without paying or applying its
    // effects: the children are built from the card's definitions and the action is filed and
    // removed at once. Production on the board therefore does not change.
    void Played(int cardId)
    {
        auto* played = Orvo::PoolManager::Acquire<PlayedCard>();
        played->Init({1, cardId, context.get()});
        // A definition may yield no action, in which case nothing is added as a child.
        for (const auto& definition : data.GetCardById(cardId)->Actions)
            if (PlayerAction* child = definition->CreatePlayerAction({1, cardId, context.get()}))
                played->AddChildAction(child);
        // The action has to be filed before it can be removed, and removal is what places it among
        // the removed actions, where the copy looks for played cards.
        Bank(1).AddAction(played, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        Bank(1).RemoveAction(played);
    }
    // Returns the first removed action of the card, or null if that card has not been played in
    // this game.
    PlayerAction* PlayedAction(int cardId)
    {
        for (PlayerAction* action : Bank(1).RemovedActions)
            if (action->CardID() == cardId) return action;
        return nullptr;
    }
    // Creates the copy action through its definition, as a card would, and files it for player 1
    // under card 9, which is not one of the played cards used here.
    CopyProductionPlayerAction* Copy(ETagType tag)
    {
        auto definition = std::make_shared<CopyProductionAction>();
        definition->TagType = tag;
        auto* action = dynamic_cast<CopyProductionPlayerAction*>(definition->CreatePlayerAction({1, 9, context.get()}));
        EXPECT_NE(action, nullptr);
        Bank(1).AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    void Play(const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(context.get(), game.get());
        player.PlayAll(event, [] {});
    }
};

struct CopyProduction : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();

    void SetUp() override
    {
        // Definitions create their actions through these factories, so they are registered before
        // a test plays a card or makes a copy action.
        ModifyResourceQuantityPlayerAction::RegisterFactories();
        StealResourcePlayerAction::RegisterFactories();
        CopyProductionPlayerAction::RegisterFactories();
        PlaceTilePlayerAction::RegisterFactories();
        // Card 2 (building): energy production -1, steel production +2. Card 6 (wild): titanium production +1.
        // Card 1 (science): plant production +1. The corporation (building): heat production +3.
        data->GetCardById(2)->Actions = {Production(EResourceType::Energy, -1), Production(EResourceType::Steel, 2)};
        data->GetCardById(6)->Actions = {Production(EResourceType::Titanium, 1)};
        data->GetCardById(1)->Actions = {Production(EResourceType::Plant, 1)};
        QV_CorporationData* corporation = data->CorporationDataSet->GetCardByType(ECorporationType::Ferazil);
        corporation->Tags = {ETagType::Building};
        // The corporation's definitions are changed in the data set, which is made anew for each
        // test. Tests that must not have the corporation as a candidate switch the board to
        // another type.
        corporation->Actions = {Production(EResourceType::Heat, 3)};
    }
    // Reduces a candidate set to its card ids in order, so a check covers both the members and
    // their sequence.
    static std::vector<std::int32_t> Ids(const std::vector<CopyProductionCardData>& set)
    {
        std::vector<std::int32_t> ids;
        for (const auto& entry : set) ids.push_back(entry.CardId);
        return ids;
    }
    // The resource and amount a child is set up for. A blank child reads as None and 0.
    static std::pair<EResourceType, int> Config(ModifyResourceQuantityPlayerAction* child)
    {
        return {child->ResourceType(), child->Quantity()};
    }
};

// Stands in the place of a card id when the candidate is the corporation, which has no card id of
// its own.
constexpr std::int32_t Corp = CopyProductionCardData::CorporationMarker;

TEST_F(CopyProduction, CandidatesFollowTagsWildTagsAndProductionFloors)
{
    CopyGame world(*data);
    world.Played(2);
    world.Played(6);
    world.Played(1);
    CopyProductionPlayerAction* copy = world.Copy(ETagType::Building);
    ASSERT_EQ(copy->ChildActions().size(), 6u);

    // Energy production at its floor: card 2 cannot be followed and is not offered; the wild card and the corporation
    // are.
    world.Resource(EResourceType::Energy)
        .SetProductionQuantityValue(world.Resource(EResourceType::Energy).MinimumProduction, false);
    // Card 2 would lower energy production by 1, below the minimum, so the whole card drops out
    // and its steel is not offered alone.
    EXPECT_EQ(Ids(copy->CreateCopyProductionCardDataSet()), (std::vector<std::int32_t>{6, Corp}));
    // With one step to give up, energy would go from 1 to 0, and card 2 becomes a candidate.
    world.Resource(EResourceType::Energy).SetProductionQuantityValue(1, false);
    auto set = copy->CreateCopyProductionCardDataSet();
    EXPECT_EQ(Ids(set), (std::vector<std::int32_t>{2, 6, Corp}));
    for (const auto& entry : set) EXPECT_TRUE(entry.IsCopyable) << entry.CardId;
    EXPECT_EQ(set.back().CorporationType, ECorporationType::Ferazil);
    EXPECT_TRUE(copy->CanPlayAction(true));

    // A wild tag does not make the corporation a candidate for another tag; nothing carries plant: not playable.
    CopyProductionPlayerAction* science = world.Copy(ETagType::Science);
    // Card 1 is listed before the wild card 6 although 6 was played first. The corporation is
    // absent because its tag is building.
    EXPECT_EQ(Ids(science->CreateCopyProductionCardDataSet()), (std::vector<std::int32_t>{1, 6}));
    CopyProductionPlayerAction* plant = world.Copy(ETagType::Plant);
    world.Board().SetCorporationType(ECorporationType::Ziduzu);
    // With another corporation type on the board, the wild card is the one candidate left for
    // plant.
    EXPECT_EQ(Ids(plant->CreateCopyProductionCardDataSet()), (std::vector<std::int32_t>{6}));
    // No card has been played in this game, so not even a wild tag is available and the copy has
    // nothing to offer.
    CopyGame bare(*data);
    bare.Board().SetCorporationType(ECorporationType::Ziduzu);
    EXPECT_FALSE(bare.Copy(ETagType::Plant)->CanPlayAction(true));
}

TEST_F(CopyProduction, EachConfigurationStartsFromBlankChildren)
{
    CopyGame world(*data);
    world.Played(2);
    world.Played(6);
    world.Resource(EResourceType::Energy).SetProductionQuantityValue(1, false);
    CopyProductionPlayerAction* copy = world.Copy(ETagType::Building);
    // A reference to the copy's own children. The same objects are set up again on each selection,
    // so what one selection leaves behind would show in the next.
    const auto& increases = copy->IncreaseChildren();
    copy->OnCardSelected(2);
    EXPECT_EQ(Config(increases[0]), std::make_pair(EResourceType::Energy, -1));
    EXPECT_EQ(Config(increases[1]), std::make_pair(EResourceType::Steel, 2));
    // A second card using fewer children leaves nothing of the first one behind.
    copy->OnCardSelected(6);
    // Card 6 has one definition and card 2 had two, so the second child would still give 2 steel
    // if it were not blanked. Even its event must carry an amount of 0.
    EXPECT_EQ(Config(increases[0]), std::make_pair(EResourceType::Titanium, 1));
    EXPECT_EQ(Config(increases[1]), std::make_pair(EResourceType::None, 0));
    EXPECT_EQ(increases[1]->GetActionEvent()->ResourceInfo->Quantity, 0);
    for (StealResourcePlayerAction* theft : copy->StealChildren())
        EXPECT_EQ(theft->ResourceType(), EResourceType::None);
}

TEST_F(CopyProduction, ACopiedCardAndTheCorporationReplayToTheSameState)
{
    // Runs once for a card and once for the corporation, because the corporation is recorded by
    // its marker and its definitions come from a different place.
    for (const std::int32_t chosen : {2, Corp}) {
        SCOPED_TRACE(chosen);
        CopyGame world(*data);
        world.Played(2);
        world.Resource(EResourceType::Energy).SetProductionQuantityValue(1, false);
        CopyProductionPlayerAction* copy = world.Copy(ETagType::Building);
        // Choosing first completes the event: the chosen id is recorded in it and no input is
        // needed any more.
        copy->OnCardSelected(chosen);
        GameActionEventPtr event = copy->GetActionEvent();
        EXPECT_EQ(event->ActionType, static_cast<int>(EActionType::CopyProduction));
        EXPECT_FALSE(copy->RequireInputToCompleteAction(*event));
        ASSERT_TRUE(event->ChosenCards.has_value());
        EXPECT_EQ(*event->ChosenCards, (std::vector<std::int32_t>{chosen}));
        world.Play(event);
        // The corporation raises heat by 3 and leaves steel at 0. Card 2 takes energy from 1 to 0
        // and raises steel by 2, so its loss is copied together with its gain.
        if (chosen == Corp) {
            EXPECT_EQ(world.Resource(EResourceType::Heat).ProductionQuantity, 3);
            EXPECT_EQ(world.Resource(EResourceType::Steel).ProductionQuantity, 0);
        } else {
            EXPECT_EQ(world.Resource(EResourceType::Energy).ProductionQuantity, 0);
            EXPECT_EQ(world.Resource(EResourceType::Steel).ProductionQuantity, 2);
        }

        CopyGame fresh(*data);
        fresh.context->Reloading = true;
        fresh.Played(2);
        fresh.Resource(EResourceType::Energy).SetProductionQuantityValue(1, false);
        // The copy action must exist in the new game, but nothing is selected on it: the choice
        // has to come from the record.
        fresh.Copy(ETagType::Building);
        fresh.Play(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
        EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world.game));
    }
}

TEST_F(CopyProduction, TheAIChoosesTheMostValuableCopyableCandidate)
{
    CopyGame world(*data);
    world.Played(2);
    world.Played(6);
    world.Resource(EResourceType::Energy).SetProductionQuantityValue(1, false);
    CopyProductionPlayerAction* copy = world.Copy(ETagType::Building);
    // A copy of the generator as it was before the evaluation. If valuing the copy drew from the
    // synchronized generator, the next numbers of the two would differ, and games that must stay
    // in step would drift apart.
    RandomGeneratorService before(world.context->Random);
    const float value = copy->GetAIValue();
    EXPECT_EQ(world.context->Random.SynchronizedRandom.Next(), before.SynchronizedRandom.Next());
    EXPECT_FLOAT_EQ(copy->GetAICost(), 0.0f);
    ASSERT_TRUE(copy->GetActionEvent()->ChosenCards.has_value());
    const std::int32_t chosen = copy->GetActionEvent()->ChosenCards->front();
    float best = 0.0f, chosenSum = 0.0f;
    for (const auto& candidate : copy->CandidateSet()) {
        float sum = 0.0f;
        for (const auto& definition : candidate.CardActions) {
            // Values each candidate independently by building its actions from their definitions.
            // The corporation's marker is not a card id, so 0 is passed in its place.
            PlayerAction* action = definition->CreatePlayerAction(
                {1, candidate.CardId == Corp ? 0 : candidate.CardId, world.context.get()});
            sum += action->EvaluateAIValue();
            // These actions are made for the comparison and are in no bank, so each one is given
            // back to the pool right after use.
            Orvo::PoolManager::ReleaseAbstract(action);
        }
        if (candidate.CardId == chosen) {
            chosenSum = sum;
        }
        best = std::max(best, sum);
    }
    // The configured children add their own values to the copy's: the choice is what is checked here.
    EXPECT_GT(value, 0.0f);
    // Without this check the comparison below could pass with both sums at 0, which would say
    // nothing about the choice.
    EXPECT_GT(best, 0.0f);
    EXPECT_FLOAT_EQ(chosenSum, best);
}

TEST_F(CopyProduction, AMiningAreaCardCopiesTheProductionOfTheSlotItsTileTook)
{
    // Card 7 (plant) places a mining area; slot 12 shows two steel bonuses, slot 13 a titanium one.
    auto mining = std::make_shared<AddTileAction>();
    mining->TileType = EGridTileType::MiningArea;
    mining->TilePlacementRules = ETilePlacementRules::MiningAreaRules;
    // Set in the shared data before a game is built, so the original and the replay play the same
    // card 7.
    data->GetCardById(7)->Actions = {mining};
    // Plays card 7 and, for a slot of 0 or more, tells its two tile bonus children which slot the
    // tile took. A slot of -1 leaves them without a tile. The copy asks for the plant tag, which
    // card 7 carries.
    auto copyOnSlot = [&](CopyGame& world, int slot) {
        world.Played(7);
        std::vector<IncreaseResourceByTileBonusPlayerAction*> increases;
        world.PlayedAction(7)->GetAllChildActions<IncreaseResourceByTileBonusPlayerAction>(increases);
        EXPECT_EQ(increases.size(), 2u);
        if (slot >= 0)
            for (IncreaseResourceByTileBonusPlayerAction* increase : increases) increase->SetTileID(slot);
        return world.Copy(ETagType::Plant);
    };
    {
        // Without a placed tile the card gave no production and is no candidate.
        CopyGame world(*data);
        // The other corporation type keeps the corporation out of the candidates, so the set
        // depends on card 7 alone.
        world.Board().SetCorporationType(ECorporationType::Ziduzu);
        EXPECT_TRUE(copyOnSlot(world, -1)->CreateCopyProductionCardDataSet().empty());
    }
    for (const auto& [slot, resource] : {std::pair{12, EResourceType::Steel}, std::pair{13, EResourceType::Titanium}}) {
        SCOPED_TRACE(slot);
        CopyGame world(*data);
        world.Board().SetCorporationType(ECorporationType::Ziduzu);
        CopyProductionPlayerAction* copy = copyOnSlot(world, slot);
        auto set = copy->CreateCopyProductionCardDataSet();
        ASSERT_EQ(Ids(set), std::vector<std::int32_t>{7});
        // The card has two tile bonus children, but the slot shows one kind of resource, so a
        // single definition results.
        ASSERT_EQ(set[0].CardActions.size(), 1u);
        auto* definition = dynamic_cast<ModifyResourceQuantityAction*>(set[0].CardActions[0].get());
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->Parameters.ResourceType, resource);
        EXPECT_TRUE(definition->Parameters.IsProduction);
        EXPECT_EQ(definition->Parameters.Value, 1) << "one step, however many bonuses the slot shows";
        EXPECT_TRUE(set[0].IsCopyable);

        copy->OnCardSelected(7);
        GameActionEventPtr event = copy->GetActionEvent();
        world.Play(event);
        EXPECT_EQ(world.Resource(resource).ProductionQuantity, 1);
        // The resource the slot did not show must stay at 0, which proves that the two children
        // are told apart.
        const EResourceType other = resource == EResourceType::Steel ? EResourceType::Titanium : EResourceType::Steel;
        EXPECT_EQ(world.Resource(other).ProductionQuantity, 0);

        CopyGame fresh(*data);
        fresh.context->Reloading = true;
        fresh.Board().SetCorporationType(ECorporationType::Ziduzu);
        // The slot has to be set in the new game too, because the production copied from card 7 is
        // derived from it and the record names just the card.
        copyOnSlot(fresh, slot);
        fresh.Play(std::static_pointer_cast<GameActionEvent>(event->CreateCopy()));
        EXPECT_EQ(ModelDigest(*fresh.game), ModelDigest(*world.game));
    }
}

}  // namespace
