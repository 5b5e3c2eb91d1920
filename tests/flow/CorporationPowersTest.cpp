// The running game's rules on the authored content: the corporations' effects and actions after set-up, the
// reactions the set-up triggers, the public Redere effect, the solar phase's reactions, a custom set-up and the
// hestrel tiles' actions. Everything runs on a real QV_Game and is read back from the model.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayPassiveEffects.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/VictoryPointBank.h"
#include "flow/FlowContent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/SetupStates.h"
#include "foundation/EnumInfo.h"
#include "model/ContentDatabase.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/actions/ActionTestUtil.h"

using namespace Fennick::CorvaneModule;

namespace {

// The authored content, loaded once for the suite and released with it (before the program's statics go).
struct AuthoredContent {
    // The loader fills this through the pointer SetUpTestSuite hands it. Both statics are null
    // before that call and again after TearDownTestSuite.
    static std::shared_ptr<ContentDatabase> Database;
    static std::shared_ptr<QV_GameDataSet> DataSet;
};
std::shared_ptr<ContentDatabase> AuthoredContent::Database;
std::shared_ptr<QV_GameDataSet> AuthoredContent::DataSet;

// Returns a shared owner, so a game that keeps the result holds the data set alive for as long as
// it needs it.
std::shared_ptr<QV_GameDataSet> AuthoredDataSet() { return AuthoredContent::DataSet; }

// A running game of AI seats on the authored content, begun without a view or a flow graph.
struct AuthoredGame {
    // tutorialSetup: the custom set-up of a tutorial that starts the game.
    explicit AuthoredGame(int seats = 2, bool drovia = false, const QV_CustomSetupData* tutorialSetup = nullptr)
        : DataSet(AuthoredDataSet()), Info(DataSet.get())
    {
        // The function captures the bare pointer, not a copy, so the set-up must outlive the game
        // built on it.
        if (tutorialSetup) Info.TutorialCustomSetup = [tutorialSetup] { return tutorialSetup; };
        Info.SetGameVariant(EGameVariant::BaseGame);
        Info.UseDrovia = drovia;
        // A fixed seed, set before the game begins, keeps random draws from varying between runs.
        Info.ForceGameSeed(4711);
        // Positions count from 1, and the tests use the same numbers as seat ids: two seats are 1
        // and 2.
        for (int position = 1; position <= seats; ++position)
            Info.CreateAIPlayer(std::nullopt, position, EAILevel::Medium, EPresence::inGame, "");
        Info.SetNextPlayers(Info.GetPlayersLocalIDs());
        // The game info and the data set are put in place before the services are initialised and
        // the game begins. Tasks are resumed last, so a test receives a game that has already
        // started.
        Game.GameInfo = &Info;
        Game.ActionContext().SetGameDataSet(DataSet.get());
        Game.InitializeServices();
        Game.Begin();
        Game.ResumeTasks();
    }
    ~AuthoredGame()
    {
        // A destructor body runs before the members are destroyed, so the boards and their banks
        // still exist while their actions are released.
        for (auto& [id, board] : Game.GetGameData()->PlayerBoardData) board->PlayerActionBank->ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int id) { return *Game.GetGameData()->GetPlayerBoardData(id); }
    // A cast to a reference throws std::bad_cast when the board holds another kind of bank, so a
    // test stops here instead of going on with a null pointer.
    PlayerActionBank& Bank(int id) { return dynamic_cast<PlayerActionBank&>(*Board(id).PlayerActionBank); }
    PlayerPassiveEffectBank& Passives(int id)
    {
        return dynamic_cast<PlayerPassiveEffectBank&>(*Board(id).PassiveEffectBank);
    }
    int Money(int id) { return Board(id).ResourceBank->MegaCredits()->Quantity(); }
    // The set-up state of the graph, run on the chosen corporations.
    void SetUpCorporations(const std::vector<ECorporationType>& corporations)
    {
        // The list index maps to seat index + 1: {Deduzazud, Merovane} gives seat 1 Deduzazud and
        // seat 2 Merovane. A seat past the end of the list is given no corporation here, which
        // lets a test use it as an untouched neighbour.
        for (std::size_t i = 0; i < corporations.size(); ++i)
            Board(static_cast<int>(i) + 1).SetCorporationType(corporations[i]);
        PlayerSetupCorporationPassiveEffectsState state;
        state.Begin(&Game);
        // The state has to finish inside Begin, since nothing advances it afterwards. A failed
        // EXPECT does not return, so End still runs.
        EXPECT_TRUE(state.HasFinishedHandlePassiveEffects());
        state.End();
    }
    int EffectsFrom(int id, int cardId)
    {
        int count = 0;
        // The comparison adds 1 for an effect with this card id and 0 for another.
        for (const auto& effect : Passives(id).PassiveEffects()) count += effect->CardID == cardId;
        return count;
    }

    // Members are built in this order and destroyed in reverse. Info is constructed from DataSet
    // and Game points to Info, so Game must go first and DataSet has to outlast both.
    ScopedActionBanks Banks;
    std::shared_ptr<QV_GameDataSet> DataSet;
    QV_GameInfo Info;
    QV_Game Game;
};

class CorporationPowers : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // Registration comes before the load, which builds the authored content.
        RegisterModelContent();
        RegisterFlowContent();
        // Without SOLWEND_TEST_ROOT the path is ./assets, so the tests then depend on the
        // directory they are started from.
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        AuthoredContent::DataSet = QV_GameDataSet::LoadFromDirectory(
            std::filesystem::path(root ? root : ".") / "assets", &AuthoredContent::Database);
    }
    static void TearDownTestSuite()
    {
        AuthoredContent::DataSet.reset();
        AuthoredContent::Database.reset();
    }
};

}  // namespace

// Builds the expected numbers from each definition and compares them with what the board holds
// after set-up, so newly authored corporations are covered without a change here.
TEST_F(CorporationPowers, EveryAuthoredCorporationHoldsItsEffectsActionsAndRulesAfterSetUp)
{
    const auto& corporations = AuthoredDataSet()->CorporationDataSet->Cards;
    // Guards the loop: with an empty or badly shortened list it would pass while checking next to
    // nothing.
    ASSERT_GT(corporations.size(), 20u);
    for (const auto& definition : corporations) {
        const ECorporationType type = definition->CorporationType();
        // The beginner corporation and cards that carry a replaced card's id are left out of the
        // comparison.
        if (type == ECorporationType::Beginner || definition->ReplacedCardId != 0) continue;
        SCOPED_TRACE(Orvo::EnumInfo<ECorporationType>::GetName(type));
        // A fresh game for each corporation keeps the effects of one from being counted for the
        // next.
        AuthoredGame game;
        game.SetUpCorporations({type});
        QV_PlayerBoardData& board = game.Board(1);

        // Null entries in the authored list are not counted as expected effects.
        int authoredEffects = 0;
        for (const auto& effect : definition->Effects) authoredEffects += effect != nullptr;
        EXPECT_EQ(game.EffectsFrom(1, definition->CardId), authoredEffects);

        // Repeatable actions are expected as one blue action per card, not one per entry: two
        // repeatable entries still give 1, and none gives 0.
        const bool repeatable = std::any_of(definition->Actions.begin(), definition->Actions.end(),
                                            [](const auto& action) { return action && action->IsBluePlayerAction; });
        int blueActions = 0;
        for (PlayerAction* action : game.Bank(1).AvailableActions)
            if (auto* blue = dynamic_cast<BlueCardPlayerAction*>(action))
                blueActions += blue->CardID() == definition->CardId;
        EXPECT_EQ(blueActions, repeatable ? 1 : 0);

        auto& points = dynamic_cast<VictoryPointBank&>(*board.VictoryPointBank);
        // The effect may be filed in either collection, so the counts are added. A sum of 1 also
        // rules out its being in both.
        EXPECT_EQ(points.VictoryPointEffects().count(definition->CardId) +
                      points.RedVictoryPointEffects().count(definition->CardId),
                  definition->VictoryPointEffect ? 1u : 0u);

        // Has to be an ASSERT, because front() below is undefined on an empty list.
        ASSERT_EQ(board.ForcedCorporationActions.size(), definition->ForcedAction ? 1u : 0u);
        if (definition->ForcedAction) {
            EXPECT_TRUE(board.ForcedCorporationActions.front()->IsCorporationAction);
        }
        // Nothing of the corporation reaches the other seat.
        EXPECT_EQ(game.EffectsFrom(2, definition->CardId), 0);
    }
}

TEST_F(CorporationPowers, TheSetUpPlaysTheReactionsItsOwnTagsTrigger)
{
    // Deduzazud gains money for each science tag and carries one; Merovane puts a microbe on itself per microbe tag.
    AuthoredGame game;
    // Read after the game has begun, so the starting money drops out and only the set-up's change
    // is compared.
    const int before = game.Money(1);
    game.SetUpCorporations({ECorporationType::Deduzazud, ECorporationType::Merovane});
    // One science tag on the corporation itself pays 2.
    EXPECT_EQ(game.Money(1), before + 2);
    // A corporation's card id is its enum value negated, so a value of 5 would give card -5.
    const int merovane = -static_cast<int>(ECorporationType::Merovane);
    EXPECT_EQ(game.Board(2).CountResourceOnCard(merovane, EResourceType::Microbe), 1);
}

TEST_F(CorporationPowers, TheRederePublicEffectIsGivenOnceAndPaysForMicrobeTags)
{
    AuthoredGame game;
    game.SetUpCorporations({ECorporationType::Redere, ECorporationType::Ferazil});
    GiveRedereEffectState give;
    // Seat 1 already has the effect through its corporation and seat 2 is visited twice, so both
    // ways of getting a duplicate are tried.
    for (int seat : {1, 2, 2}) {
        game.Info.ChangePlayerToNextPlayer(seat);
        give.Begin(&game.Game);
    }
    ASSERT_EQ(game.Game.GetCurrentPlayerLocalId(), 2);
    EXPECT_TRUE(game.Game.HasRederePublicEffect(2));
    EXPECT_EQ(game.Passives(2).GetPassiveEffectsOfType<RederePublicPassiveEffect>().size(), 1u);
    // The Redere seat holds its own effect from its corporation, not a second public one.
    EXPECT_EQ(game.Passives(1).GetPassiveEffectsOfType<RederePublicPassiveEffect>().size(), 1u);

    // The card has just an id and one microbe tag, so nothing else on it can account for a change
    // in money.
    QV_ProjectCardData card;
    card.CardId = 9001;
    card.Tags = {ETagType::Microbe};
    const int before = game.Money(2);
    // Payment takes two steps: this call triggers the reactions for seat 2's card, and
    // PlayTriggeredPassives then plays them. The flag shows that the playing finished before the
    // call returned.
    CardPlayerAction::TriggerOnCardPlayed(CardPlayedArgs{2, &card}, &game.Game.ActionContext());
    bool played = false;
    game.Game.FlowContext().PlayTriggeredPassives([&] { played = true; });
    EXPECT_TRUE(played);
    EXPECT_EQ(game.Money(2), before + 2);
}

TEST_F(CorporationPowers, TheSolarPhasePlaysOnlyTheEffectsOfTheRaisedParameter)
{
    AuthoredGame game(2, true);
    game.SetUpCorporations({ECorporationType::Devevude, ECorporationType::Ferazil});
    QV_GlobalParameterGameData* scale = game.Game.GetGameData()->GetGlobalParameterData(EGlobalParameter::DroviaScale);
    // The scale is used right below, so a null must end the test here.
    ASSERT_NE(scale, nullptr);
    const int money = game.Money(1);
    const int rating = game.Board(1).VovavedavuroRating;
    // The raise comes before any playing, because it sets the trigger that the three calls below
    // look for. Seat 1's money then runs m for the temperature, m + 1 for the scale and still m +
    // 1 for the scale again.
    scale->IncreaseValue(1, true, game.Game.GetModelContext());
    game.Game.FlowContext().PlaySolarPhaseTriggeredEffects(EGlobalParameter::TemperatureLevel);
    EXPECT_EQ(game.Money(1), money) << "another parameter's effects wait";
    game.Game.FlowContext().PlaySolarPhaseTriggeredEffects(EGlobalParameter::DroviaScale);
    EXPECT_EQ(game.Money(1), money + 1);
    EXPECT_EQ(game.Board(1).VovavedavuroRating, rating) << "the base rating rule is not a solar-phase reaction";
    game.Game.FlowContext().PlaySolarPhaseTriggeredEffects(EGlobalParameter::DroviaScale);
    EXPECT_EQ(game.Money(1), money + 1) << "a played reaction's trigger is reset";
}

TEST_F(CorporationPowers, ACustomSetUpDealsItsCorporationFirstAndKeepsItsTagsAndResourcesThroughTheCorporation)
{
    QV_CustomSetupData setup;
    setup.InitialTopDeckCorporations = {ECorporationType::Verdalis};
    QV_CustomPlayer player;
    player.NumSteel = 3;
    player.NumHeatProduction = 2;
    player.TagQuantities = {QV_CustomTagQuantity{ETagType::Jovian, 2}};
    // One entry for two seats, so seat 2 shows what happens to a player the set-up does not
    // mention.
    setup.CustomPlayers = {player};
    {
        // The inner block ends the game while the set-up it points to is still alive.
        AuthoredGame game(2, false, &setup);
        ASSERT_TRUE(game.Game.IsCustomGame());
        const std::vector<ECorporationType> dealt =
            game.Game.GetGameData()->DrawCorporations(2, *game.Game.GetModelContext());
        ASSERT_EQ(dealt.size(), 2u);
        EXPECT_EQ(dealt.front(), ECorporationType::Verdalis);

        QV_PlayerBoardData& board = game.Board(1);
        board.SetCorporationType(ECorporationType::Verdalis);
        // The order matters: the corporation is chosen, the banks are reset, and the custom values
        // come last so that the reset cannot wipe them.
        board.ResetDataBanks(1, game.Game.GetSettings());
        game.Game.FlowContext().SetupCustomPlayer(1);
        game.Game.FlowContext().SetupCustomPlayer(2);
        EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Jovian, false), 2);
        EXPECT_EQ(board.ResourceBank->GetResourceByType(EResourceType::Steel)->Quantity(), 3);
        // The 2 is the set-up's NumHeatProduction and is added to the 1 the seat has without it,
        // not put in its place.
        EXPECT_EQ(board.ResourceBank->GetResourceByType(EResourceType::Heat)->ProductionQuantity, 1 + 2);
        EXPECT_EQ(game.Board(2).TagBank->GetTagQuantity(ETagType::Jovian, false), 0) << "a seat beyond the set-up";
    }
}

TEST_F(CorporationPowers, RegisteredHestrelTilesGiveEverySeatTheirActions)
{
    AuthoredGame game(3);
    const auto& tiles = AuthoredDataSet()->HestrelsTiles->Cards;
    // Two tiles are needed, one to register and one to stay unregistered as the counter-check.
    ASSERT_GE(tiles.size(), 2u);
    const EHestrelType first = tiles[0]->HestrelType();
    const EHestrelType second = tiles[1]->HestrelType();
    game.Game.FlowContext().RegisterHestrelsAndActions({static_cast<int>(first)});
    for (int seat : {1, 2, 3}) {
        EXPECT_TRUE(game.Bank(seat).HasHestrelActions(first));
        EXPECT_FALSE(game.Bank(seat).HasHestrelActions(second));
    }
}
