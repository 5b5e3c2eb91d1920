// Whole seeded games of AI seats through the authored flow graph and content, played side by side in one process a
// frame at a time: each ends exactly as it does alone, event by event.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "flow/FlowContent.h"
#include "flow/GameCreation.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "foundation/EnumInfo.h"
#include "model/ContentDatabase.h"
#include "model/EventHistory.h"
#include "model/GameDataDigest.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "saves/LocalGameSave.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

// The tests fill this by position, so the order of the fields matters. {1, 2} gives seed 1 with
// two seats and leaves the map, level and both extensions at their defaults.
struct Table {
    int Seed = 1;
    int Seats = 2;
    EBoardType Map = EBoardType::Oskarel;
    EAILevel Level = EAILevel::Medium;
    bool Drovia = false;
    bool Hestrel = false;
};

// One game of AI seats stepped a frame at a time, recording the digest of its data after each handled event.
class SteppedGame {
public:
    // The setup and the seats are complete before the game is given its info and begun. The digest
    // handler is subscribed after Begin, so events handled during Begin itself are not recorded;
    // this holds for every game alike, and the lists stay comparable.
    SteppedGame(const Table& table, const QV_GameDataSet* dataSet) : m_DataSet(dataSet), m_Info(dataSet)
    {
        GameSetup setup;
        setup.Players = table.Seats;
        setup.Map = table.Map;
        setup.Drovia = table.Drovia;
        setup.Hestrel = table.Hestrel;
        setup.Seed = table.Seed;
        GameTables::ApplySetup(m_Info, setup);
        for (int position = 1; position <= table.Seats; ++position)
            m_Info.CreateAIPlayer(std::nullopt, position, table.Level, Fennick::CorvaneModule::EPresence::inGame,
                                  "AI " + std::to_string(position));
        m_Info.SetNextPlayers(m_Info.GetPlayersLocalIDs());
        m_Game.GameInfo = &m_Info;
        m_Game.ActionContext().SetGameDataSet(dataSet);
        m_Game.InitializeServices();
        m_Game.Begin();
        m_Token = m_Game.GetEventHistory()->OnEventHandled.Subscribe([this](const IEvent& event) {
            if (!m_Game.GetGameData()) return;
            // An entry joins the event's type, the player's id and the digest of the data after
            // it, so a mismatch tells which event first went another way and for which seat.
            Digests.push_back(std::string(event.TypeName()) + " " + std::to_string(event.GetPlayerLocalID()) + " " +
                              GameDataDigest::ToHex(GameDataDigest::Of(*m_Game.GetGameData())));
        });
    }
    ~SteppedGame()
    {
        // The handler captures this object, so it is taken off before the flow is stopped; nothing
        // that stopping might raise is then added to the digests.
        m_Game.GetEventHistory()->OnEventHandled.Unsubscribe(m_Token);
        if (m_Game.GetGameFlow()) m_Game.GetGameFlow()->Stop();
    }
    // The game holds a pointer to m_Info and the handler holds this, and both would still point at
    // the source after a copy.
    SteppedGame(const SteppedGame&) = delete;
    SteppedGame& operator=(const SteppedGame&) = delete;

    // One frame of the game; false once it is over (final scoring done) or gave up.
    bool Step()
    {
        if (m_Over) return false;
        m_Game.ResumeTasks();
        m_Game.Update();
        const EPhase phase = m_Game.GetGameFlow() ? m_Game.GetGameFlow()->CurrentPhase() : EPhase::None;
        // The game is over on the first frame whose phase is no longer EndGame after EndGame was
        // seen, not on entering it, so the final scoring has run by then. A missing flow counts as
        // phase None and so also as having left it.
        if (phase == EPhase::EndGame) {
            m_SawEndGame = true;
        } else if (m_SawEndGame) {
            m_Over = true;
        }
        // The cap keeps a game that never reaches its end from looping forever. It sets the same
        // flag as a regular end, so Finished() checks the frame count as well.
        if (++m_Frames >= MaxFrames) m_Over = true;
        return !m_Over;
    }
    void PlayToTheEnd()
    {
        while (Step()) {}
    }
    bool Finished() const { return m_SawEndGame && m_Over && m_Frames < MaxFrames; }
    std::string FinalDigest() const
    {
        return m_Game.GetGameData() ? GameDataDigest::OfText(m_Game.GetGameData()->ToString(m_DataSet)) : "no data";
    }
    const QV_Game& Game() const { return m_Game; }
    const QV_GameInfo& Info() const { return m_Info; }

    std::vector<std::string> Digests;

private:
    static constexpr long long MaxFrames = 2'000'000;
    const QV_GameDataSet* m_DataSet;
    QV_GameInfo m_Info;
    // Declared after m_Info, the game is destroyed before the info it points to.
    QV_Game m_Game;
    engine::EventToken m_Token{};
    long long m_Frames = 0;
    bool m_SawEndGame = false;
    bool m_Over = false;
};

class GamesInterleaved : public ::testing::Test {
protected:
    // The authored content and a manager that holds its flow graph (and no game of its own), as the program's.
    static void SetUpTestSuite()
    {
        RegisterModelContent();
        RegisterFlowContent();
        // Without the variable the assets are looked for under the current directory.
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        s_DataSet = QV_GameDataSet::LoadFromDirectory(std::filesystem::path(root ? root : ".") / "assets", &s_Database);
    }
    static void TearDownTestSuite()
    {
        s_DataSet.reset();
        s_Database.reset();
    }
    void SetUp() override
    {
        // Loading happens once for the suite, where a failure only leaves null pointers. A fatal
        // failure here makes each test fail at once without running its body.
        ASSERT_TRUE(s_DataSet && s_Database);
        m_Holder = engine::GameObject::Create("GameManager");
        GameManager* manager = m_Holder->AddComponent<GameManager>();
        manager->DataSet = s_DataSet;
        manager->StateMachine = s_Database->Find<QV_StateMachine>("flow/GameFlow.json");
        ASSERT_TRUE(manager->StateMachine);
    }
    // The games are locals of the test bodies, so they are gone before the manager that holds the
    // graph is destroyed.
    void TearDown() override { engine::Object::DestroyImmediate(m_Holder); }

    std::unique_ptr<SteppedGame> Make(const Table& table)
    {
        return std::make_unique<SteppedGame>(table, s_DataSet.get());
    }

    static std::shared_ptr<ContentDatabase> s_Database;
    static std::shared_ptr<QV_GameDataSet> s_DataSet;
    ScopedActionBanks m_Banks;
    engine::GameObject* m_Holder = nullptr;
};
std::shared_ptr<ContentDatabase> GamesInterleaved::s_Database;
std::shared_ptr<QV_GameDataSet> GamesInterleaved::s_DataSet;

TEST_F(GamesInterleaved, EachGameRunsAMachineOfItsOwnReadFromTheGraph)
{
    auto first = Make({1, 2});
    auto second = Make({2, 2});
    // The two are stepped in turn for a few frames so that both flows are running side by side
    // before their machines are compared.
    for (int frame = 0; frame < 3; ++frame) {
        first->Step();
        second->Step();
    }
    const QV_StateMachine* a = first->Game().GetGameFlow()->StateMachine();
    const QV_StateMachine* b = second->Game().GetGameFlow()->StateMachine();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, GameManager::Instance()->StateMachine.get()) << "the manager's graph stays as it was read";
    EXPECT_FALSE(GameManager::Instance()->StateMachine->IsStarted());
    // The same number of states but different objects: each game has a full set of its own and not
    // a part of the manager's graph.
    EXPECT_EQ(a->States.size(), GameManager::Instance()->StateMachine->States.size());
    EXPECT_TRUE(a->IsStarted() && b->IsStarted());
    EXPECT_NE(a->States.front().get(), b->States.front().get()) << "no state is shared either";

    // A game's machines go with it.
    std::weak_ptr<USerializableState> firstState = first->Game().GetGameFlow()->StateMachine()->States.front();
    // The weak pointer does not keep the state alive, so its expiry shows that no one else, the
    // second game included, still held it.
    first.reset();
    EXPECT_TRUE(firstState.expired());
    EXPECT_TRUE(second->Step());
}

// The save manager reaches the offline game begun last; freeing an earlier game leaves it be.
TEST_F(GamesInterleaved, AGameFreedLeavesTheSaveHookOfTheGameBegunAfterIt)
{
    // Bound by reference, the hook is read anew at each check and shows what the games have set or
    // cleared in the meantime.
    const auto& hook = Fennick::SaveModule::SaveGameManager::CurrentGame;
    auto first = Make({1, 2});
    auto second = Make({2, 2});
    const int secondSeed = second->Info().GameSeed;
    // The seed serves to tell which game the hook returns, which works only while the two seeds
    // differ.
    ASSERT_NE(first->Info().GameSeed, secondSeed);
    ASSERT_TRUE(hook && hook());
    EXPECT_EQ(hook()->GameSeed, secondSeed);

    first.reset();
    ASSERT_TRUE(hook && hook()) << "the first game's end cleared the hook the second game set";
    EXPECT_EQ(hook()->GameSeed, secondSeed);
    EXPECT_TRUE(second->Step());

    // Freeing the game that owns the hook does clear it, so no call can reach a game that is gone.
    second.reset();
    EXPECT_FALSE(hook);
}

// Two games of other tables and seeds (the AI's evaluation on), stepped in turn a frame each with a third game
// begun between them and dropped half way, end event by event as each does alone.
TEST_F(GamesInterleaved, TwoSeededGamesSideBySideEndAsEachAlone)
{
    const Table tables[] = {
        {7, 2, EBoardType::Oskarel, EAILevel::Medium, false, false},
        {12, 3, EBoardType::Tolvane, EAILevel::Easy, true, true},
    };
    const Table dropped{21, 2, EBoardType::Vantis, EAILevel::Hard, false, true};
    std::vector<std::vector<std::string>> alone;
    std::vector<std::string> finals;
    // Each reference game is freed at the end of its round, so it really plays alone; its digests
    // and final digest are copied out before that.
    for (const Table& table : tables) {
        auto game = Make(table);
        game->PlayToTheEnd();
        ASSERT_TRUE(game->Finished()) << "seed " << table.Seed;
        alone.push_back(game->Digests);
        finals.push_back(game->FinalDigest());
    }
    // These guard the comparison itself: a list of a few events would prove little, and equal
    // final digests could hide one game's data ending up in the other.
    ASSERT_GT(alone[0].size(), 50u);
    ASSERT_NE(finals[0], finals[1]);

    auto first = Make(tables[0]);
    auto third = Make(dropped);
    auto second = Make(tables[1]);
    bool playing = true;
    bool droppedMidway = false;
    while (playing) {
        playing = first->Step();
        // A third game that ends on its own is let go here without setting droppedMidway, so the
        // check after the loop tells that it was not dropped half way.
        if (third && !third->Step()) third.reset();
        // Step() stands on the left so that it always runs; the other way round, || would skip the
        // second game while the first still plays. A game that is over returns false without
        // advancing, so the shorter one simply waits.
        playing = second->Step() || playing;
        if (third && third->Game().GetGameData() && third->Game().GetGameData()->GenerationLevel >= 3) {
            third.reset();
            droppedMidway = true;
        }
    }
    EXPECT_TRUE(droppedMidway) << "the third game was dropped while the others played";
    for (std::size_t i = 0; i < 2; ++i) {
        const SteppedGame& game = i == 0 ? *first : *second;
        SCOPED_TRACE("seed " + std::to_string(tables[i].Seed));
        EXPECT_TRUE(game.Finished());
        EXPECT_EQ(game.FinalDigest(), finals[i]);
        // The sizes are compared first so that the loop cannot index past the end. The loop stops
        // at the first event that differs, as the ones after it would mostly repeat the same
        // divergence.
        ASSERT_EQ(game.Digests.size(), alone[i].size());
        for (std::size_t e = 0; e < alone[i].size(); ++e) ASSERT_EQ(game.Digests[e], alone[i][e]) << "event " << e;
    }
}

}  // namespace
