// The framework's level loader, game manager, game modes and boot, on real scenes, templates read from
// files and the headless frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/FrameworkBoot.h"
#include "app/FrameworkGameManager.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/LogLines.h"
#include "foundation/ResourceManager.h"

using namespace Orvo;
namespace fs = std::filesystem;
using Ev = SceneLoaderEvent;

namespace {
const std::string kLoading = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
const std::string kLevelA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa2";
const std::string kLevelB = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa3";
const std::string kLevelBHandheld = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa4";
const std::string kMode = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa5";
const std::string kRoot = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa6";

// Shared by every TestMode instance, so the order of calls can be read across a mode and the one
// that replaces it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class CountingState : public GameState {
public:
    // Static because the mode creates the state itself; a test resets it before use.
    static inline int Updates = 0;
    void Update(float) override { ++Updates; }
};

class TestMode : public GameMode {
public:
    // Frames the load-started step takes.
    static inline int LoadStartedFrames = 1;
    engine::Task OnLoadStarted(ISceneDesc* scene, InitParam*) override
    {
        Calls().push_back("OnLoadStarted:" + scene->Name());
        for (int frame = 0; frame < LoadStartedFrames; ++frame) co_await engine::WaitForFrame();
        // Logged only for a step of several frames, so the usual one-frame load leaves exactly
        // three entries in Calls().
        if (LoadStartedFrames > 1) Calls().push_back("OnLoadStartedDone");
    }
    engine::Task OnSceneLoaded(ISceneDesc*, InitParam*) override
    {
        // Records whether LevelA already exists at this moment: "A" proves the mode is told after
        // its scene has loaded.
        Calls().push_back(std::string("OnSceneLoaded:") +
                          (engine::SceneManager::GetSceneByName("LevelA").IsValid() ? "A" : "-"));
        co_return;
    }
    void StartGame(ISceneDesc* scene, InitParam* param) override
    {
        Calls().push_back("StartGame");
        GameMode::StartGame(scene, param);
    }
    void StopGame() override
    {
        Calls().push_back("StopGame");
        GameMode::StopGame();
    }
};

struct GameRoot : engine::MonoBehaviour {};

class FrameworkTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The list is static and outlives a test, so entries from the one before must go.
        Calls().clear();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_root = fs::temp_directory_path() / ("solwend-framework-" + std::to_string(::getpid()));
        fs::create_directories(m_root);
        engine::Assets::SetRoot(m_root.string());
        // The templates below name these types as text, so the names must be registered before a
        // template is loaded.
        engine::TypeRegistry::RegisterComponent<TestMode>("TestMode");
        engine::TypeRegistry::RegisterComponent<GameRoot>("GameRoot");
        engine::TypeRegistry::RegisterAsset<engine::Template>("Template");
        std::ofstream(m_root / "mode.json")
            << R"({"$type": "Template", "root": {"name": "Mode", "components": [{"type": "TestMode"}]}})";
        std::ofstream(m_root / "root.json")
            << R"({"$type": "Template", "root": {"name": "Root", "components": [{"type": "GameRoot"}]}})";
        engine::Assets::RegisterKey(kMode, "mode.json");
        engine::Assets::RegisterKey(kRoot, "root.json");
        // Each key maps to a path whose file name is the scene's name. No scene file is written:
        // the registered callback fills the scene with one object, such as "LevelAObject".
        for (auto [key, name] : {std::pair{kLoading, "Loading"},
                                 {kLevelA, "LevelA"},
                                 {kLevelB, "LevelB"},
                                 {kLevelBHandheld, "LevelBHandheld"}}) {
            engine::Assets::RegisterKey(key, std::string("scenes/") + name + ".json");
            engine::SceneManager::RegisterScene(
                name, [n = std::string(name)](engine::Scene) { engine::GameObject::Create(n + "Object"); });
        }
        auto* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<ResourceManager>();
        manager = engine::GameObject::Create("FrameworkGame")->AddComponent<GameManager>();
        level.m_loading = SceneField(kLoading);
        level.m_gameMode = GameModeRef(kMode);
        level.m_scenes.resize(2);
        level.m_scenes[0].Scene = SceneField(kLevelA);
        level.m_scenes[1].Scene = SceneField(kLevelB);
        // The second scene is LevelB, except on SWITCH, where LevelBHandheld takes its place.
        level.m_scenes[1].Override = true;
        level.m_scenes[1].OverrideScenes.push_back({PlatformLoader::PlatformType::SWITCH, SceneField(kLevelBHandheld)});
        manager->SetLoadingListener(Delegate<Ev>(this, &FrameworkTest::OnEvent), true);
    }
    void TearDown() override
    {
        // These values are static, so a test that changed them would otherwise alter the next one.
        TestMode::LoadStartedFrames = 1;
        SceneLoader::ResetStatics();
        EngineTest::TearDown();
        engine::Assets::Clear();
        engine::Assets::SetRoot({});
        engine::TypeRegistry::Clear();
        fs::remove_all(m_root);
    }
    void OnEvent(Ev event) { events.push_back(event); }
    // Looks at the last event only, so a test that loads a second level must clear the events
    // first.
    bool Started() const { return !events.empty() && events.back() == Ev::GAME_STARTED; }
    // The limit makes a stuck load end in a failed check instead of a hang. Running out of frames
    // is not reported here, so tests assert Started() afterwards.
    void StepUntilStarted(int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames && !Started(); ++i) Step();
    }

    fs::path m_root;
    // Built with the fixture, before SetUp runs, so it also collects what SetUp logs.
    LogLines log;
    GameManager* manager = nullptr;
    SceneDesc level{"Hangar"};
    std::vector<Ev> events;
};
}  // namespace

TEST_F(FrameworkTest, ALevelPassesEveryEventInOrderAndHandsOverToItsGameMode)
{
    manager->LoadLevel(&level, nullptr);
    Step();
    EXPECT_TRUE(manager->IsLoading());
    StepUntilStarted();
    ASSERT_TRUE(Started());
    std::vector<Ev> all;
    // The enum values 0 to 11 are the expected order itself: each event arrives once, and
    // GAME_STARTED is the last, 11. Adding or reordering events means changing this loop.
    for (int e = 0; e <= 11; ++e) all.push_back(static_cast<Ev>(e));
    EXPECT_EQ(events, all);
    // The mode's load step comes before its scenes, and the game starts only after both.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnLoadStarted:Hangar", "OnSceneLoaded:A", "StartGame"}));

    // The first scene is active, the platform's own second scene is loaded, the loading screen is gone.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "LevelA");
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("LevelB").IsValid());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("LevelBHandheld").IsValid());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Loading").IsValid());
    EXPECT_FALSE(SceneLoader::HasLoadingScreen());
    EXPECT_FALSE(manager->IsLoading());
    TestMode* mode = manager->GetGameMode<TestMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->GetEnabled());
    EXPECT_GE(log.Count("SceneLoader::LoadRoutine: scene(Hangar), game mode(" + kMode + ")"), 1);
    EXPECT_GE(log.Count("SceneLoader::Event: LOADING_SCREEN_READY"), 1);
    EXPECT_EQ(log.Count("##teamcity[buildStatisticValue key='Loading_Hangar' value="), 1);
    EXPECT_EQ(log.Count("key='Loading_Hangar_AllScenes'"), 1);

    // A second level stops the running mode first and replaces it.
    events.clear();
    manager->LoadLevel(&level, nullptr);
    StepUntilStarted();
    // Entries 0 to 2 belong to the first load, so index 3 is the first thing the second load does
    // to a mode.
    EXPECT_EQ(Calls().at(3), "StopGame");
    EXPECT_NE(manager->GetGameMode<TestMode>(), nullptr);
}

TEST_F(FrameworkTest, AControllerHoldsTheLoadAtTheEventItRefusesAndTheLoadingScreenStaysTheMinimumTime)
{
    bool release = false;
    // Its address serves as the controller's identity: the later call that passes false gives the
    // same address and no callable.
    int guard = 0;
    // Refuses one event only, LOADING_SCREEN_READY, until release is set; all others pass.
    manager->SetLoadingController({&guard, [&](Ev e) { return e != Ev::LOADING_SCREEN_READY || release; }}, true);
    level.m_gameMode = GameModeRef();
    manager->GetSceneLoader().SetMinDuration(1.f);
    m_Driver->SetFrameSeconds(0.05);
    const double start = engine::Time::GetRealtimeSinceStartup();
    manager->LoadLevel(&level, nullptr);
    // 60 frames of 0.05 s make 3 s, well past the 1 s minimum, so what still holds the load is the
    // controller and not the minimum duration.
    Step(60);
    ASSERT_FALSE(events.empty());
    // The listener has not seen the refused event: the last one it got is the one before it.
    EXPECT_EQ(events.back(), Ev::LOADING_SCREEN_SETUP);
    EXPECT_TRUE(SceneLoader::HasLoadingScreen());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Loading").IsValid());

    release = true;
    double completedAt = 0;
    for (int i = 0; i < 400 && !Started(); ++i) {
        Step();
        // Takes the time once, at the first frame where the event is the latest; later frames must
        // not overwrite it.
        if (completedAt == 0 && !events.empty() && events.back() == Ev::LOADING_SCREEN_COMPLETED)
            completedAt = engine::Time::GetRealtimeSinceStartup();
    }
    ASSERT_TRUE(Started());
    EXPECT_GE(completedAt - start, 1.0);
    // Without a game mode nothing is made and no mode call is logged.
    EXPECT_EQ(manager->CurrentGameMode(), nullptr);
    EXPECT_TRUE(Calls().empty());
    EXPECT_GE(log.Count("SceneLoader::LoadRoutine: scene(Hangar), game mode(null)"), 1);

    // A short load keeps the loading screen until the minimum time has passed.
    manager->SetLoadingController({&guard, {}}, false);
    events.clear();
    manager->GetSceneLoader().SetMinDuration(2.f);
    const double second = engine::Time::GetRealtimeSinceStartup();
    manager->LoadLevel(&level, nullptr);
    StepUntilStarted();
    // At 0.05 s a frame, the minimum of 2 s takes at least 40 frames, far more than these small
    // scenes need by themselves.
    EXPECT_GE(engine::Time::GetRealtimeSinceStartup() - second, 2.0);
}

// A second load while the first is inside its game mode's load step abandons that step with the first load:
// only the second load's step ends, and the second load starts its game.
TEST_F(FrameworkTest, ALoadStartedDuringTheModesLoadStepStopsThatStepAndCompletes)
{
    TestMode::LoadStartedFrames = 20;
    manager->LoadLevel(&level, nullptr);
    // Stops at the first logged call, which puts the load just inside the mode's 20-frame step.
    for (int i = 0; i < 400 && Calls().empty(); ++i) Step();
    ASSERT_EQ(Calls(), (std::vector<std::string>{"OnLoadStarted:Hangar"}));
    // Two more frames leave most of the 20 to go, so the second load surely interrupts the step.
    Step(2);
    manager->LoadLevel(&level, nullptr);
    StepUntilStarted(800);
    ASSERT_TRUE(Started());
    // 40 frames are twice the length of the step. Had the abandoned one survived, it would have
    // logged its end by now and the count below would be 2.
    Step(40);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "OnLoadStartedDone"), 1)
        << "the abandoned load's step went on";
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "StartGame"), 1);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(FrameworkTest, LoadingASceneFieldTwiceReturnsTheRunningLoad)
{
    SceneField field(kLevelA);
    auto first = field.LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100);
    auto second = field.LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100);
    // The very same operation comes back, with a warning in the log, rather than a second copy of
    // the scene.
    EXPECT_EQ(first, second);
    EXPECT_GE(log.Count("Attempting to load scene that has already been loaded"), 1);
    // Loaded scenes are tracked by the address of the field, so the field must stay in place while
    // its scene is loaded.
    EXPECT_EQ(SceneField::LoadedScenes().count(&field), 1u);
    Step(3);
    EXPECT_TRUE(field.IsLoaded());
    EXPECT_TRUE(field.Equals(engine::SceneManager::GetSceneByName("LevelA")));
    auto unload = field.UnloadSceneAsync();
    ASSERT_NE(unload, nullptr);
    Step(3);
    EXPECT_FALSE(field.IsLoaded());
    EXPECT_EQ(SceneField::LoadedScenes().count(&field), 0u);
    // Two empty fields are not equal, while two fields with the same key are. Code that compares
    // fields cannot use equality with an empty one to test for emptiness.
    EXPECT_FALSE(SceneField() == SceneField());
    EXPECT_TRUE(SceneField(kLevelA) == SceneField(kLevelA));

    // The last matching override wins the scene; Contains takes the first.
    level.m_scenes[1].OverrideScenes.push_back({PlatformLoader::PlatformType::SWITCH, SceneField(kLevelA)});
    // SWITCH now has two overrides, LevelBHandheld and then LevelA, and the later entry is
    // returned.
    EXPECT_EQ(level.GetScene(1, PlatformLoader::PlatformType::SWITCH)->SceneGuid(), kLevelA);
    // No override names STANDALONE, so the entry's main scene is used.
    EXPECT_EQ(level.GetScene(1, PlatformLoader::PlatformType::STANDALONE)->SceneGuid(), kLevelB);
    // An entry with no scene set gives null, which callers of GetScene have to expect.
    level.m_scenes.push_back({});
    EXPECT_EQ(level.GetScene(2, PlatformLoader::PlatformType::STANDALONE), nullptr);
}

TEST_F(FrameworkTest, TheGameManagerReplacesItsModeAndAModeStepsItsStatesOnlyWhileStarted)
{
    // A null level is reported in the log and does not crash the manager.
    manager->LoadLevel(nullptr, nullptr);
    EXPECT_GE(log.Count("Scene sent to loading is null."), 1);

    GameModeRef ref(kMode);
    AsyncOperationHandle load = ref.LoadAssetAsync();
    // Finishes the load without stepping a frame, so Asset() can be read right away.
    load.WaitForCompletion();
    ASSERT_NE(ref.Asset(), nullptr);
    std::vector<GameMode*> dispatched;
    auto binding = manager->GameModeRelay().BindListener(
        Delegate<GameMode*>::FromCallable([&](GameMode* m) { dispatched.push_back(m); }));
    manager->SetGameMode(ref.Asset());
    GameMode* mode = manager->CurrentGameMode();
    ASSERT_NE(mode, nullptr);
    // The manager runs its own instance, parented under itself, and leaves the loaded template
    // alone. The instance stays disabled until StartGame.
    EXPECT_NE(mode, ref.Asset());
    EXPECT_FALSE(mode->GetEnabled());
    EXPECT_EQ(mode->GetGameObject()->GetTransform()->GetParent(), manager->GetGameObject()->GetTransform());
    EXPECT_EQ(dispatched, std::vector<GameMode*>{mode});
    // Setting the mode that is already current changes nothing, so listeners are not told again.
    manager->SetGameMode(mode);
    EXPECT_EQ(dispatched.size(), 1u);

    CountingState::Updates = 0;
    mode->RequestGameState<CountingState>(nullptr);
    auto* state = mode->GetGameState<CountingState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Owner(), mode);
    EXPECT_EQ(mode->FindStateInStack<CountingState>(), state);
    Step(3);
    // The state is on the stack, but its mode has not started, so three frames bring no update.
    EXPECT_EQ(CountingState::Updates, 0);
    mode->StartGame(&level, nullptr);
    Step(3);
    // One update for each frame after the start: three steps, three updates.
    EXPECT_EQ(CountingState::Updates, 3);

    // Quitting stops the mode once and leaves none.
    Calls().clear();
    engine::Application::Quit();
    Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"StopGame"});
    EXPECT_EQ(manager->CurrentGameMode(), nullptr);
    // Listeners are told of the removal with null, so they must check the pointer.
    EXPECT_EQ(dispatched.back(), nullptr);
}

namespace {
class TestBoot : public Boot<GameRoot> {
public:
    // Static so that the test can set it before the boot object exists.
    static inline double WaitUntil = 0;
    static inline std::string Started;

protected:
    bool ShouldWaitForProcessing() override { return engine::Time::GetRealtimeSinceStartup() < WaitUntil; }
    engine::Task StartGameCoroutine(GameRoot* root) override
    {
        // Keeps the name and not the pointer, because the test reads it after the boot has gone.
        Started = root ? root->GetGameObject()->GetName() : "none";
        co_await engine::WaitForFrame();
    }
};

// Returns the number from the first matching line, or -1 if there is none, which fails the "at
// least 0" checks. The head includes the quote that closes the key, so "Loading_Boot_" does not
// match "Loading_Boot_Started". std::stod stops at the quote after the number.
double StatValue(const LogLines& log, const std::string& key)
{
    const std::string head = "##teamcity[buildStatisticValue key='" + key + "' value='";
    for (const std::string& line : log.lines)
        if (auto at = line.find(head); at != std::string::npos) return std::stod(line.substr(at + head.size()));
    return -1;
}
}  // namespace

TEST_F(FrameworkTest, TheBootMakesTheRootStartsTheGameAndLeavesOutItsWaitFromTheTotal)
{
    m_Driver->SetFrameSeconds(0.1);
    // At 0.1 s a frame this keeps the boot waiting for about 30 frames.
    TestBoot::WaitUntil = engine::Time::GetRealtimeSinceStartup() + 3.0;
    TestBoot::Started.clear();
    auto* object = engine::GameObject::Create("Boot");
    // Inactive while the references are filled in, because the boot begins its work when it
    // becomes active.
    object->SetActive(false);
    auto* boot = object->AddComponent<TestBoot>();
    boot->m_game = ComponentReference<GameRoot>(kRoot);
    boot->m_loading = SceneField(kLoading);
    LocalizationManager::TextFileName = "LANG_DB";
    const double created = engine::Time::GetRealtimeSinceStartup();
    object->SetActive(true);
    EXPECT_EQ(LocalizationManager::TextFileName, "Lang_DB");
    EXPECT_EQ(LocalizationManager::TextAssetBundle, "loca");
    // The boot destroys itself when it is done, so this reference turning null is the sign of
    // completion.
    engine::WeakRef<TestBoot> alive(boot);
    for (int i = 0; i < 200 && alive.Get(); ++i) Step();
    ASSERT_EQ(alive.Get(), nullptr);
    const double span = engine::Time::GetRealtimeSinceStartup() - created;
    // Tests only the start of the name, so a suffix on the instance's name does no harm.
    EXPECT_EQ(TestBoot::Started.rfind("Root", 0), 0u) << TestBoot::Started;
    const double total = StatValue(log, "Loading_Boot_");
    EXPECT_GE(StatValue(log, "Loading_Boot_Instantiate"), 0.0);
    EXPECT_GE(StatValue(log, "Loading_Boot_LoadingScreen"), 0.0);
    EXPECT_GE(StatValue(log, "Loading_Boot_Started"), 0.0);
    // The span includes the 3 s wait and the reported total does not, so their difference is the
    // wait. The tolerance of 0.25 s allows for two and a half frames.
    EXPECT_NEAR(span - total, 3.0, 0.25);
    // Without the hide flag the loading scene is left shown.
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Loading").IsValid());
    EXPECT_TRUE(log.Count("Game version ") >= 1);
}
