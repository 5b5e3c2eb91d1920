#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/app/OnlineRoot.h"
#include "app/CoreApplication.h"
#include "app/EventManager.h"
#include "app/KeyValueStore.h"
#include "app/PlatformManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/YieldInstruction.h"

using CorvaneNet::Foundation::CoreApplication;

namespace {

struct Trace {
    std::vector<std::string> steps;
    std::thread::id thread;
};

// A routine with a wait of two seconds between its steps.
engine::Task Routine(Trace& trace)
{
    trace.thread = std::this_thread::get_id();
    trace.steps.push_back("first");
    co_await engine::WaitForSeconds(2.f);
    trace.steps.push_back("after the wait");
}

class CoreApplicationTest : public ::testing::Test {
protected:
    CoreApplication* MakeRoot(const char* name = "Root") { return testsupport::MakeOnlineRoot(name); }
    engine::HeadlessDriver driver{0.1};
};

TEST_F(CoreApplicationTest, OnTheMainThreadARoutineStartsAtOnceAndKeepsItsWaits)
{
    MakeRoot();
    Trace trace;
    CoreApplication::ExecuteCoroutine(Routine(trace), false);
    EXPECT_EQ(trace.steps, std::vector<std::string>{"first"});
    driver.Step(10);
    EXPECT_EQ(trace.steps.size(), 1u);  // still waiting: 1 s of 2
    driver.Step(20);
    EXPECT_EQ(trace.steps.size(), 2u);
}

TEST_F(CoreApplicationTest, FromAnotherThreadARoutineStartsOnTheMainThreadAtTheNextDrainOrRunsThereInline)
{
    MakeRoot();
    driver.Step();
    // Asked for the main thread: it starts there at the next drain and keeps its waits.
    Trace queued;
    std::thread pool([&] { CoreApplication::ExecuteCoroutine(Routine(queued), true); });
    pool.join();
    EXPECT_TRUE(queued.steps.empty());
    driver.Step();
    ASSERT_EQ(queued.steps, std::vector<std::string>{"first"});
    EXPECT_EQ(queued.thread, std::this_thread::get_id());
    driver.Step(30);
    EXPECT_EQ(queued.steps.size(), 2u);

    // Not asked for it: it runs to its end on the calling thread before the call returns, its waits skipped.
    Trace inlined;
    std::thread::id poolThread;
    std::thread other([&] {
        poolThread = std::this_thread::get_id();
        CoreApplication::ExecuteCoroutine(Routine(inlined), false);
        EXPECT_EQ(inlined.steps.size(), 2u);
    });
    other.join();
    EXPECT_EQ(inlined.steps, (std::vector<std::string>{"first", "after the wait"}));
    EXPECT_EQ(inlined.thread, poolThread);
}

TEST_F(CoreApplicationTest, BeforeAnyRootARoutineRunsInlineToItsEnd)
{
    EXPECT_FALSE(CoreApplication::HasInstance());
    EXPECT_EQ(CoreApplication::Instance(), nullptr);
    for (bool preferablyOnMainThread : {false, true}) {
        Trace trace;
        CoreApplication::ExecuteCoroutine(Routine(trace), preferablyOnMainThread);
        EXPECT_EQ(trace.steps, (std::vector<std::string>{"first", "after the wait"}));
    }
    EXPECT_EQ(CoreApplication::HeldRoutineCount(), 0u);
}

TEST_F(CoreApplicationTest, ASecondRootDestroysItsOwnObject)
{
    CoreApplication* first = MakeRoot("First");
    CoreApplication* second = MakeRoot("Second");
    // The object's live flag outlives it: the destroyed object's memory is gone after the frame.
    const auto secondSlot = second->GetGameObject()->GetSlot();
    driver.Step();
    EXPECT_FALSE(secondSlot->Alive);
    EXPECT_EQ(CoreApplication::Instance(), first);
    EXPECT_TRUE(CoreApplication::IsMainThreadWithInstance());
    bool answer = true;
    std::thread pool([&] { answer = CoreApplication::IsMainThreadWithInstance(); });
    pool.join();
    EXPECT_FALSE(answer);
    // The root's services: its call queue, the preferences following the screen, one notification centre.
    EXPECT_NE(first->GetEventManager(), nullptr);
    EXPECT_EQ(&first->GetNotificationCenter(), &first->GetNotificationCenter());
    EXPECT_EQ(first->GetPreferences().InterfaceOrientation(),
              CorvaneNet::Foundation::Preferences::Orientation::Horizontal);
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_FALSE(CoreApplication::HasInstance());
}

// The store the root made is dropped once the application has quit, after the quit handlers wrote to it: their
// values are kept in the preferences, and later reads take their defaults.
TEST_F(CoreApplicationTest, TheStoreTheRootMadeIsDroppedAfterTheQuitHandlersWrote)
{
    struct WritesAtQuit : engine::MonoBehaviour {
        void OnApplicationQuit() override { CorvaneNet::Foundation::KeyValueStore::SetInt("RootTest.AtQuit", 42); }
    };
    CorvaneNet::Foundation::KeyValueStore::ResetInstance();
    MakeRoot();
    // Made after the root: its quit handler runs after the root's own.
    engine::GameObject::Create("Writer")->AddComponent<WritesAtQuit>();
    driver.Step();
    ASSERT_NE(CorvaneNet::Foundation::KeyValueStore::Instance(), nullptr);
    engine::Application::Quit(0);
    driver.Step();
    EXPECT_EQ(CorvaneNet::Foundation::KeyValueStore::Instance(), nullptr);
    EXPECT_EQ(CorvaneNet::Foundation::KeyValueStore::GetInt("RootTest.AtQuit", 7), 7) << "no store after the quit";
    const std::string stored = CorvaneNet::Foundation::KeyValueStore::NormalizeKey("RootTest.AtQuit");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(stored, 0), 42) << "the write at quit was kept";
    engine::PlayerPrefs::DeleteKey(stored);
}

// The log lines written while it lives.
struct LogLines {
    LogLines()
    {
        token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    ~LogLines() { engine::Debug::LogMessageReceived().Unsubscribe(token); }
    int Count(const std::string& part) const
    {
        int n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
    engine::EventToken token{};
};

struct Beside : engine::MonoBehaviour {};

// A template with one service found beside the root, one missing, one added when missing, and the online
// stage's makers.
CoreApplication* MakeTemplate(engine::GameObject* object, std::vector<std::string>& made)
{
    object->SetActive(false);
    object->AddComponent<CorvaneNet::Store::PlatformManager>();
    auto* root = object->AddComponent<CoreApplication>();
    object->AddComponent<Beside>();
    using Stage = CoreApplication::Stage;
    const auto find = [root](engine::GameObject& o) {
        root->SetService(o.GetComponent<Beside>());
        return o.GetComponent<Beside>() != nullptr;
    };
    root->Lookups[int(Stage::Core)] = {{"Beside", find, {}}, {"Absent", [](engine::GameObject&) { return false; }, {}}};
    root->Lookups[int(Stage::Navigation)] = {{"Added", [](engine::GameObject&) { return false; },
                                              [&made](engine::GameObject&) { made.push_back("Added"); }}};
    for (const char* name : {"OAuthGate", "ScalableServerManager", "LocalizationManager"})
        root->Lookups[int(Stage::Online)].push_back(
            {name, {}, [&made, name](engine::GameObject&) { made.push_back(name); }});
    return root;
}

TEST_F(CoreApplicationTest, TheRootLooksUpItsTemplatesServicesInOrderAndLogsEachMissingOne)
{
    LogLines log;
    std::vector<std::string> made;
    engine::GameObject* object = engine::GameObject::Create("Root");
    CoreApplication* root = MakeTemplate(object, made);
    root->NetworkParameters = std::make_shared<int>(1);
    root->UseScalableServer = false;
    CoreApplication::Resources()["InterfaceDefaultSkin"] = [] {
        return std::static_pointer_cast<void>(std::make_shared<int>(7));
    };
    object->SetActive(true);
    EXPECT_EQ(log.Count("Missing Absent component"), 1);
    EXPECT_EQ(log.Count("Missing Beside component"), 0);
    EXPECT_EQ(log.Count("Missing PlatformManager component"), 0);
    EXPECT_EQ(root->Service<Beside>(), object->GetComponent<Beside>());
    // The navigation is added, the game-server manager is not made without UseScalableServer.
    EXPECT_EQ(made, (std::vector<std::string>{"Added", "OAuthGate", "LocalizationManager"}));
    // Neither data nor skin given: the default asset and the named resource.
    EXPECT_EQ(log.Count("Core Application Data not provided -> Fall back to default"), 1);
    EXPECT_EQ(log.Count("Interface Skin not provided -> Fall back to default"), 1);
    ASSERT_TRUE(root->Data.has_value());
    EXPECT_EQ(root->Data->InfrastructureStatusComponentIdsToMonitor,
              CorvaneNet::Foundation::CoreApplicationData{}.InfrastructureStatusComponentIdsToMonitor);
    EXPECT_FLOAT_EQ(root->Data->InfrastructureStatusMonitoringRefreshInterval, 15.f);
    ASSERT_TRUE(root->InterfaceSkin);
    EXPECT_EQ(*std::static_pointer_cast<int>(root->InterfaceSkin), 7);
    EXPECT_EQ(root->Channel(), "googleplay");
    // The online localization is set up at the first frame; a call after it runs at once.
    std::vector<std::string> calls;
    root->AtFirstFrame([&] { calls.push_back("at the first frame"); });
    EXPECT_TRUE(calls.empty());
    driver.Step();
    root->AtFirstFrame([&] { calls.push_back("after"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"at the first frame", "after"}));
    CoreApplication::Resources().erase("InterfaceDefaultSkin");
    engine::Object::DestroyImmediate(object);
}

TEST_F(CoreApplicationTest, WithoutNetworkParametersTheRootFailsAndMakesNoOnlineService)
{
    LogLines log;
    std::vector<std::string> made;
    engine::GameObject* object = engine::GameObject::Create("Root");
    CoreApplication* root = MakeTemplate(object, made);
    object->SetActive(true);
    EXPECT_EQ(log.Count(CoreApplication::kNetworkParametersError), 2) << "the error line and the argument error";
    EXPECT_EQ(made, std::vector<std::string>{"Added"}) << "the stages before the check ran, none after";
    EXPECT_EQ(log.Count("Core Application Data not provided"), 0);
    EXPECT_FALSE(root->Data.has_value());
    EXPECT_EQ(CoreApplication::Instance(), root) << "the root stays registered";
    driver.Step();  // without its preferences it skips its screen upkeep
    engine::Object::DestroyImmediate(object);
}

}  // namespace
