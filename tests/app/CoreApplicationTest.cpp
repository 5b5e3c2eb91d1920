#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/CoreApplication.h"
#include "app/EventManager.h"
#include "app/KeyValueStore.h"
#include "engine/core/Application.h"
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
engine::Task Routine(Trace& trace) {
    trace.thread = std::this_thread::get_id();
    trace.steps.push_back("first");
    co_await engine::WaitForSeconds(2.f);
    trace.steps.push_back("after the wait");
}

class CoreApplicationTest : public ::testing::Test {
protected:
    CoreApplication* MakeRoot(const char* name = "Root") {
        return engine::GameObject::Create(name)->AddComponent<CoreApplication>();
    }
    engine::HeadlessDriver driver{0.1};
};

TEST_F(CoreApplicationTest, OnTheMainThreadARoutineStartsAtOnceAndKeepsItsWaits) {
    MakeRoot();
    Trace trace;
    CoreApplication::ExecuteCoroutine(Routine(trace), false);
    EXPECT_EQ(trace.steps, std::vector<std::string>{"first"});
    driver.Step(10);
    EXPECT_EQ(trace.steps.size(), 1u);  // still waiting: 1 s of 2
    driver.Step(20);
    EXPECT_EQ(trace.steps.size(), 2u);
}

TEST_F(CoreApplicationTest, FromAnotherThreadARoutineStartsOnTheMainThreadAtTheNextDrain) {
    MakeRoot();
    driver.Step();
    for (bool preferablyOnMainThread : {false, true}) {
        Trace trace;
        std::thread pool([&] { CoreApplication::ExecuteCoroutine(Routine(trace), preferablyOnMainThread); });
        pool.join();
        EXPECT_TRUE(trace.steps.empty()) << "never run inline on the calling thread";
        driver.Step();
        ASSERT_EQ(trace.steps, std::vector<std::string>{"first"});
        EXPECT_EQ(trace.thread, std::this_thread::get_id());
        driver.Step(30);
        EXPECT_EQ(trace.steps.size(), 2u);
    }
}

TEST_F(CoreApplicationTest, BeforeAnyRootARoutineIsHeldUntilTheRootStarts) {
    EXPECT_FALSE(CoreApplication::HasInstance());
    EXPECT_EQ(CoreApplication::Instance(), nullptr);
    Trace trace;
    CoreApplication::ExecuteCoroutine(Routine(trace), false);
    std::thread pool([&] { CoreApplication::ExecuteCoroutine(Routine(trace), true); });
    pool.join();
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_EQ(CoreApplication::HeldRoutineCount(), 2u);
    MakeRoot();
    driver.Step();
    EXPECT_EQ(CoreApplication::HeldRoutineCount(), 0u);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"first", "first"}));
    driver.Step(30);
    EXPECT_EQ(trace.steps.size(), 4u);
}

TEST_F(CoreApplicationTest, ASecondRootDestroysItsOwnObject) {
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
    EXPECT_EQ(first->GetPreferences().InterfaceOrientation(), CorvaneNet::Foundation::Preferences::Orientation::Horizontal);
    engine::Object::DestroyImmediate(first->GetGameObject());
    EXPECT_FALSE(CoreApplication::HasInstance());
}

// The store the root made is dropped once the application has quit, after the quit handlers wrote to it: their
// values are kept in the preferences, and later reads take their defaults.
TEST_F(CoreApplicationTest, TheStoreTheRootMadeIsDroppedAfterTheQuitHandlersWrote) {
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

}  // namespace
