#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/FrameBudget.h"
#include "engine/core/Time.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/WeakRef.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct Host : MonoBehaviour {};

// Records the frame at which each step of a task runs.
struct Trace {
    std::vector<std::pair<std::string, long>> Steps;
    void Mark(std::string what) { Steps.emplace_back(std::move(what), Time::GetFrameCount()); }
};

Task WaitsInOrder(Trace& t, bool& flag)
{
    t.Mark("begin");
    co_await WaitForFrame();
    t.Mark("frame");
    co_await WaitForSeconds(0.5f);  // scaled
    t.Mark("scaled");
    co_await WaitForSecondsRealtime(0.25f);
    t.Mark("real");
    co_await WaitUntil([&] { return flag; });
    t.Mark("until");
}

// Completes after a fixed number of frame steps.
class CountdownOperation : public AsyncOperation {
public:
    explicit CountdownOperation(int frames) : m_Left(frames) {}

protected:
    bool Step() override { return --m_Left <= 0; }

private:
    int m_Left;
};

}  // namespace

TEST_F(EngineTest, TaskWaitsOnFakeClock)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    Trace t;
    bool flag = false;
    m_Driver->SetFrameSeconds(1.0 / 64);  // binary fractions keep the boundaries exact
    Step();                               // frame 1
    host->StartCoroutine(WaitsInOrder(t, flag));
    ASSERT_EQ(t.Steps.size(), 1u);  // the first step runs at once
    EXPECT_EQ(t.Steps[0], (std::pair<std::string, long>{"begin", 1}));
    Step();  // frame 2
    EXPECT_EQ(t.Steps.back().first, "frame");
    EXPECT_EQ(t.Steps.back().second, 2);

    Time::SetTimeScale(0.5f);  // 0.5 scaled seconds now take 1 real second: 64 frames
    Step(63);
    EXPECT_EQ(t.Steps.back().first, "frame");
    Step();
    EXPECT_EQ(t.Steps.back().first, "scaled");
    EXPECT_EQ(t.Steps.back().second, 66);

    Time::SetTimeScale(0.f);  // real time goes on while game time stands still
    Step(15);
    EXPECT_EQ(t.Steps.back().first, "scaled");
    Step();
    EXPECT_EQ(t.Steps.back().first, "real");
    Step(3);
    EXPECT_EQ(t.Steps.back().first, "real");
    flag = true;
    Step();
    EXPECT_EQ(t.Steps.back().first, "until");
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
}

TEST_F(EngineTest, TaskAwaitsOperationsAndNestedTasks)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto op = std::make_shared<CountdownOperation>(3);
    std::vector<std::string> steps;
    auto inner = [&]() -> Task {
        steps.push_back("inner-begin");
        co_await WaitForFrame();
        steps.push_back("inner-end");
    };
    auto outer = [&]() -> Task {
        AsyncOperation::Start(op);
        co_await op;
        steps.push_back("op-done");
        co_await inner();
        steps.push_back("outer-end");
    };
    host->StartCoroutine(outer());
    Step(2);
    EXPECT_TRUE(steps.empty());
    Step();  // third step completes the operation; the task resumes in the same frame
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(steps, (std::vector<std::string>{"op-done", "inner-begin"}));
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"op-done", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(EngineTest, TasksStopOnRequestDeactivationAndDestroy)
{
    GameObject* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    int ticks[3] = {0, 0, 0};
    auto ticker = [](int& n) -> Task {
        for (;;) {
            ++n;
            co_await WaitForFrame();
        }
    };
    Coroutine first = host->StartCoroutine(ticker(ticks[0]));
    host->StartCoroutine(ticker(ticks[1]));
    Step(2);
    EXPECT_EQ(ticks[0], 3);
    host->StopCoroutine(first);
    Step();
    EXPECT_EQ(ticks[0], 3);
    EXPECT_EQ(ticks[1], 4);

    host->SetEnabled(false);  // disabling the component alone keeps tasks running
    Step();
    EXPECT_EQ(ticks[1], 5);
    go->SetActive(false);  // deactivating the object stops them
    Step();
    EXPECT_EQ(ticks[1], 5);
    EXPECT_FALSE(host->StartCoroutine(ticker(ticks[2])).IsValid());  // refused while inactive
    EXPECT_EQ(m_Errors.size(), 1u);

    go->SetActive(true);
    host->StartCoroutine(ticker(ticks[2]));
    Object::Destroy(go);
    Step(2);
    EXPECT_EQ(ticks[2], 1);
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
}

TEST_F(EngineTest, TaskThatDestroysItsOwnerOrThrowsEndsCleanly)
{
    GameObject* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    WeakRef<GameObject> weak(go);
    int after = 0;
    auto suicide = [&]() -> Task {
        co_await WaitForFrame();
        Object::Destroy(weak.Get());
        ++after;  // the frame stays valid until the step returns
        co_await WaitForFrame();
        ++after;
    };
    host->StartCoroutine(suicide());
    auto* other = GameObject::Create("O")->AddComponent<Host>();
    auto thrower = []() -> Task {
        co_await WaitForFrame();
        throw std::runtime_error("task boom");
    };
    other->StartCoroutine(thrower());
    Step(3);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("task boom"), std::string::npos);
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
}

TEST_F(EngineTest, FailuresInWaitsAndCompletionHandlersStayInsideTheFrame)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int after = 0, ticks = 0;
    auto badWait = [&]() -> Task {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate"); });
        ++after;
    };
    auto ticker = [&]() -> Task {
        for (;;) {
            ++ticks;
            co_await WaitForFrame();
        }
    };
    host->StartCoroutine(badWait());
    host->StartCoroutine(ticker());
    auto op = std::make_shared<CountdownOperation>(1);
    op->Completed().Subscribe([](AsyncOperation&) { throw std::runtime_error("handler"); });
    AsyncOperation::Start(op);
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ticks, 4);  // the other task goes on every frame
    EXPECT_TRUE(op->IsDone());
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_NE(m_Errors[0].find("handler"), std::string::npos);
    EXPECT_NE(m_Errors[1].find("predicate"), std::string::npos);
    EXPECT_EQ(detail::Scheduler::Count(), 1u);
}

namespace {

// Each step spends `cost` seconds of the frame on the driver's clock before it asks for the frame's budget.
Task CostlySteps(Trace& t, HeadlessDriver& driver, int steps, double cost)
{
    for (int i = 0; i < steps; ++i) {
        driver.Advance(cost);
        t.Mark("step");
        co_await WithinFrameBudget(0.010);
    }
}

}  // namespace

TEST_F(EngineTest, ATaskGoesOnWithinTheFrameWhileItsBudgetLasts)
{
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    const auto framesOf = [](const Trace& t) {
        std::vector<long> frames;
        for (const auto& step : t.Steps) frames.push_back(step.second);
        return frames;
    };
    Step();
    // 4 ms a step: the third spends the 10 ms, so three steps a frame.
    Trace costly;
    host->StartCoroutine(CostlySteps(costly, *m_Driver, 6, 0.004));
    Step(3);
    EXPECT_EQ(framesOf(costly), (std::vector<long>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
    // A clock that stands still within the frame never spends the budget: every step at once.
    Trace free;
    host->StartCoroutine(CostlySteps(free, *m_Driver, 6, 0.0));
    EXPECT_EQ(framesOf(free), (std::vector<long>(6, 4)));
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
}
