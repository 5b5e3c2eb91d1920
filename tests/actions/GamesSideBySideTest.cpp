// Games of one process played in turn, action by action, with the AI weighing each play before it is made: every
// play leaves its game in the state it reaches when the game is played alone, each game tells its own listeners
// what it tells them alone, and a third game begun and dropped without its end between them changes neither.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "actions/CardPlayerAction.h"
#include "actions/GameActionEventPlayer.h"
#include "model/GameDataDigest.h"
#include "tests/actions/CardPlayTestUtil.h"
#include "tests/actions/PassiveEffectTestUtil.h"

namespace {

using namespace cardplay;

struct Step {
    int Player = 0;
    int Card = 0;
};

// A two-seat game of the fixture cards in which a building tag earns its player 1 money and a space tag earns its
// player 2 heat; each play is of a card dealt to the hand just before, with 30 money in stock.
class ScriptedGame {
public:
    ScriptedGame(QV_GameDataSet& data, std::vector<Step> script) : m_Game(data), m_Script(std::move(script))
    {
        for (int player : m_Game.settings.Players) WeighResourcesByMoneyRate(*m_Game.Board(player).PlayerDynamicValues);
        m_Effects.push_back(Give(1, ETagType::Building, EResourceType::MegaCredit, 1));
        m_Effects.push_back(Give(2, ETagType::Space, EResourceType::Heat, 2));
        // What the game tells of its plays and of its seats' resources.
        ActionEvents& events = m_Game.context->Events();
        events.PlayingEventStarted.Subscribe([this](GameActionEventPlayer*, const PlayingEventArgs&) { ++m_Told; });
        events.PlayingEventStopped.Subscribe([this](GameActionEventPlayer*, const PlayingEventArgs&) { ++m_Told; });
        m_Game.game->Events()->OnResourceChanged.Subscribe(
            [this](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++m_Told; });
        m_Game.game->Events()->OnResourceProductionChanged.Subscribe(
            [this](QV_PlayerBoardData*, QV_PlayerResourceData*) { ++m_Told; });
    }
    ~ScriptedGame()
    {
        if (m_EndOnDestruction) ReleaseBanks(*m_Game.game);
    }
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    bool HasNext() const { return m_Next < m_Script.size(); }
    // The next play, weighed first as the seat's AI does (its evaluation runs on copies of the game's data); the
    // digest of the game after it.
    std::uint64_t PlayNext()
    {
        const Step step = m_Script.at(m_Next++);
        m_Game.Give(step.Player, EResourceType::MegaCredit, 30);
        CardPlayerAction* play = m_Game.Hand(step.Player, step.Card);
        EXPECT_NE(play, nullptr) << step.Card;
        if (!play) return 0;
        play->GetAIValue();
        play->GetAIPoints();
        m_Game.Play(play->GetActionEvent());
        EXPECT_TRUE(m_Game.Played(step.Player, step.Card)) << step.Card;
        return GameDataDigest::Of(*m_Game.game);
    }
    // Every play, and how many times the tag effects gave their gains.
    std::vector<std::uint64_t> PlayAll()
    {
        std::vector<std::uint64_t> digests;
        while (HasNext()) digests.push_back(PlayNext());
        return digests;
    }
    int Fired() const
    {
        int fired = 0;
        for (const PlayerPassiveEffect* effect : m_Effects) fired += effect->FiredCount;
        return fired;
    }
    // How many plays and resource changes the game told its own listeners.
    int Told() const { return m_Told; }
    // Dropped as a game left without its end: the effects stay in their banks, subscribed.
    void DropWithoutEnd() { m_EndOnDestruction = false; }

private:
    PlayerPassiveEffect* Give(int player, ETagType tag, EResourceType gain, int amount)
    {
        auto definition = std::make_shared<GainOnTagEffect>();
        definition->RequiredTags = tag;
        definition->Target = ECardTarget::Self;
        definition->TriggerOnCardPlayed = true;
        definition->RequiredTagCountForEffect = 1;
        definition->GainedActions = {GainDefinition(gain, amount)};
        m_Definitions.push_back(definition);
        PlayerPassiveEffect* effect = GiveEffect(*m_Game.context, *m_Game.game, *definition, player);
        EXPECT_NE(effect, nullptr);
        return effect;
    }

    std::vector<std::shared_ptr<QV_CardEffect>> m_Definitions;
    CardGame m_Game;
    std::vector<Step> m_Script;
    std::size_t m_Next = 0;
    std::vector<PlayerPassiveEffect*> m_Effects;
    bool m_EndOnDestruction = true;
    int m_Told = 0;
};

TEST(GamesSideBySide, GamesPlayedInTurnEndEveryPlayAsTheyDoAlone)
{
    ScopedActionBanks banks;
    RegisterPlayerActionFactories();
    const std::shared_ptr<QV_GameDataSet> data = [] {
        auto set = MakeLiveDataSet();
        AddCardPlayFixtures(*set);
        return set;
    }();
    const std::vector<Step> first{{1, Foundry}, {2, Spaceyard}, {1, Strike}, {2, Greenhouse}, {1, Freebie}};
    const std::vector<Step> second{{2, Foundry}, {1, Spaceyard}, {2, Strike}, {1, Monument}, {2, Coupon}};

    std::vector<std::uint64_t> firstAlone, secondAlone;
    int firstTold = 0, secondTold = 0;
    {
        ScriptedGame game(*data, first);
        firstAlone = game.PlayAll();
        EXPECT_EQ(game.Fired(), 2);  // seat 1's building tag, seat 2's space tag
        firstTold = game.Told();
    }
    {
        ScriptedGame game(*data, second);
        secondAlone = game.PlayAll();
        EXPECT_EQ(game.Fired(), 2);  // the same, on other cards: seat 2's building earns nothing
        secondTold = game.Told();
    }
    EXPECT_GE(firstTold, 2 * static_cast<int>(first.size()));  // each play starts and stops at least
    ASSERT_EQ(firstAlone.size(), first.size());
    ASSERT_EQ(secondAlone.size(), second.size());

    for (const bool withThird : {false, true}) {
        SCOPED_TRACE(withThird ? "a third game begun and dropped between them" : "two games");
        ScriptedGame a(*data, first);
        ScriptedGame b(*data, second);
        std::unique_ptr<ScriptedGame> third;
        std::vector<std::uint64_t> played[2];
        for (int round = 0; a.HasNext() || b.HasNext(); ++round) {
            if (a.HasNext()) played[0].push_back(a.PlayNext());
            if (withThird && round == 1) {
                third = std::make_unique<ScriptedGame>(*data, first);
                third->PlayNext();
                third->PlayNext();
            }
            if (b.HasNext()) played[1].push_back(b.PlayNext());
            if (withThird && round == 2) {
                third->DropWithoutEnd();
                third.reset();
            }
        }
        EXPECT_EQ(played[0], firstAlone);
        EXPECT_EQ(played[1], secondAlone);
        EXPECT_EQ(a.Fired(), 2);
        EXPECT_EQ(b.Fired(), 2);
        EXPECT_EQ(a.Told(), firstTold);
        EXPECT_EQ(b.Told(), secondTold);
    }
}

}  // namespace
