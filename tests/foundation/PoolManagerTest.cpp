/*
 * Exercises the object pools through PoolManager: acquiring, releasing, reserving, choosing lists
 * by capacity, reporting and first use from several threads. Objects are reset when created and
 * again when released, so a pooled object is handed out as its last release left it. There is one
 * pool per exact type, shared by the whole process, which is why the fixture restores the switches
 * and clears the pools around each test. Many tests keep a second raw pointer, because a release
 * through PoolManager nulls the one passed in.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "LogLines.h"
#include "foundation/AList.h"
#include "foundation/AWrapper.h"
#include "foundation/PoolManager.h"

using namespace Orvo;

namespace {

// Counts its resets without ever clearing the count, so a test can tell how often the pool called
// Reset over the object's whole life.
struct Counted : IObject {
    int resets = 0;
    int value = 0;
    void Reset() override
    {
        ++resets;
        value = 0;
    }
};

struct Base : IObject {
    int value = 0;
    void Reset() override { value = 0; }
};
struct Derived : Base {
    int extra = 0;
    void Reset() override
    {
        // The base part has to be cleared here too, since the pool makes one virtual Reset call
        // for the whole object.
        Base::Reset();
        extra = 0;
    }
};

// Every test starts with empty pools and the default switches.
struct PoolTest : ::testing::Test {
    void SetUp() override
    {
        PoolManager::SetSwitches(true, true, 0);
        PoolManager::Clear();
    }
    void TearDown() override
    {
        PoolManager::SetSwitches(true, true, 0);
        PoolManager::Clear();
    }
};

}  // namespace

TEST_F(PoolTest, NewObjectsAreResetOnceAndReleasedOnesComeBackLastInFirstOut)
{
    Counted* fresh = PoolManager::Acquire<Counted>();
    EXPECT_EQ(fresh->resets, 1);
    Counted* a = PoolManager::Acquire<Counted>();
    Counted* b = PoolManager::Acquire<Counted>();
    // Release sets a, b and fresh to null, so these copies are what later identifies the objects.
    Counted *ka = a, *kb = b, *kc = fresh;
    PoolManager::Release(a);
    PoolManager::Release(b);
    PoolManager::Release(fresh);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(kc->resets, 2);  // created, released; acquiring does not reset
    // The release order was a, b, fresh, so they come back as fresh, b, a.
    EXPECT_EQ(PoolManager::Acquire<Counted>(), kc);
    EXPECT_EQ(PoolManager::Acquire<Counted>(), kb);
    Counted* last = PoolManager::Acquire<Counted>();
    EXPECT_EQ(last, ka);
    EXPECT_EQ(last->resets, 2);
    for (Counted* c : {kc, kb, ka}) PoolManager::Release(std::move(c));
}

TEST_F(PoolTest, DisabledPoolsStillResetButKeepNothing)
{
    PoolManager::SetSwitches(false, true, 0);
    Counted* a = PoolManager::Acquire<Counted>();
    a->value = 5;
    bool resetSeen = false;
    // The flag lives outside the object, so the test can see the reset without reading an object
    // that a disabled pool does not keep. The null check matters because Acquire already calls
    // Reset once, before the pointer is set.
    struct Watch : IObject {
        bool* seen = nullptr;
        void Reset() override
        {
            if (seen) *seen = true;
        }
    };
    Watch* w = PoolManager::Acquire<Watch>();
    w->seen = &resetSeen;
    PoolManager::Release(w);
    EXPECT_TRUE(resetSeen);
    PoolManager::Release(a);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 0);
    // With pooling switched off, reserving adds no free objects either.
    PoolManager::Reserve<Counted>(4);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 0);
}

TEST_F(PoolTest, ReleaseGoesToThePoolOfTheExactType)
{
    Derived* d = PoolManager::Acquire<Derived>();
    d->extra = 3;
    // The static type is now Base while the object is still a Derived. The release has to go by
    // the runtime type, or a Derived would end up among the free Base objects.
    Base* asBase = d;
    PoolManager::Release(asBase);
    EXPECT_EQ(asBase, nullptr);
    EXPECT_EQ(Pool<Derived>::Instance().FreeCount(), 1);
    EXPECT_EQ(Pool<Base>::Instance().FreeCount(), 0);
    EXPECT_EQ(Pool<Derived>::Instance().PeekList()[0]->extra, 0);

    IObject* abstract = PoolManager::Acquire<Derived>();
    EXPECT_EQ(Pool<Derived>::Instance().FreeCount(), 0);
    PoolManager::ReleaseAbstract(abstract);
    EXPECT_EQ(Pool<Derived>::Instance().FreeCount(), 1);

    // The lookup below has only a type_info to go by, so the type is registered first.
    PoolManager::RegisterType<Derived>();
    Base* byType = PoolManager::Acquire<Base>(typeid(Derived));
    ASSERT_NE(byType, nullptr);
    EXPECT_EQ(typeid(*byType), typeid(Derived));
    EXPECT_EQ(Pool<Derived>::Instance().FreeCount(), 0);
    PoolManager::Release(byType);
}

TEST_F(PoolTest, ScopesAndTryRelease)
{
    Counted* c = nullptr;
    {
        // The scope is tied to c: it fills the pointer on creation and gives the object back on
        // Dispose or at the end of the block.
        ObjectScope<Counted> scope = PoolManager::AcquireScope(c);
        ASSERT_NE(c, nullptr);
        scope.Dispose();
        EXPECT_EQ(scope.Value(), nullptr);
        scope.Dispose();  // a second dispose releases nothing more
    }
    // One free object shows that neither the second Dispose nor the scope's destructor released it
    // again.
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 1);

    // TryRelease accepts values of any kind: a plain int is just set back to 0, a pooled object
    // goes to its pool, and a null pointer stays null.
    int notPooled = 7;
    PoolManager::TryRelease(notPooled);
    EXPECT_EQ(notPooled, 0);
    Counted* pooled = PoolManager::Acquire<Counted>();
    PoolManager::TryRelease(pooled);
    EXPECT_EQ(pooled, nullptr);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 1);
    std::string* text = nullptr;
    PoolManager::TryRelease(text);
    EXPECT_EQ(text, nullptr);
}

TEST_F(PoolTest, ReserveCountsFreeObjects)
{
    Counted* a = PoolManager::Acquire<Counted>();
    Counted* b = PoolManager::Acquire<Counted>();
    PoolManager::Release(a);
    PoolManager::Release(b);
    // The argument is a target for the free count, not an amount to add: 2 are free, so 3 are
    // created. The later request for 3 finds 5 and changes nothing.
    PoolManager::Reserve<Counted>(5);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 5);
    PoolManager::Reserve<Counted>(3);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 5);
}

namespace {
// Fills the free lists of AList<T> with lists of the given capacities, the last one on top.
template <typename T>
void FillFreeLists(std::initializer_list<int> capacities)
{
    for (int c : capacities) {
        auto* list = new AList<T>(c);
        list->Release();
    }
}
}  // namespace

TEST_F(PoolTest, BestFitTableOverFreeListsOfCapacities8_16_4_16)
{
    // BEST takes the smallest capacity that fits, and of equal ones the later released: a request
    // for 10 gets index 3, not 1. If nothing fits, as with 20, the largest list is taken and
    // grown. FAST takes the top list whatever its size, so a request for 2 gets capacity 16.
    // DEFAULT finds the exact fit at index 0.
    struct Case {
        int request;
        SearchMode mode;
        int expectedIndex;  // index taken among 8, 16, 4, 16; -1 for a new list
        int expectedCapacity;
    } cases[] = {
        {16, SearchMode::BEST, 3, 16}, {10, SearchMode::BEST, 3, 16}, {2, SearchMode::BEST, 2, 4},
        {20, SearchMode::BEST, 3, 20}, {2, SearchMode::FAST, 3, 16},  {8, SearchMode::DEFAULT, 0, 8},
    };
    for (const Case& c : cases) {
        PoolManager::Clear();
        FillFreeLists<int>({8, 16, 4, 16});
        // The free list is copied before the acquisition, because taking a list changes it and the
        // indices in the table refer to the order of release.
        std::vector<AList<int>*> before = Pool<AList<int>>::Instance().PeekList();
        AList<int>* got = PoolManager::AcquireListWithCapacity<int>(c.request, c.mode);
        EXPECT_EQ(got, before[std::size_t(c.expectedIndex)]) << c.request;
        EXPECT_EQ(got->Capacity(), c.expectedCapacity) << c.request;
        EXPECT_EQ(Pool<AList<int>>::Instance().FreeCount(), 3);
        got->Release();
    }
    PoolManager::Clear();
    AList<int>* fresh = PoolManager::AcquireListWithCapacity<int>(12, SearchMode::BEST);
    EXPECT_EQ(fresh->Capacity(), 12);
    EXPECT_EQ(fresh->Count(), 0);
    fresh->Release();
}

TEST_F(PoolTest, GrowthWarningFollowsTheThreshold)
{
    // The threshold is compared with the new capacity. Growing to 20 warns for thresholds 1 and 20
    // but not for 21, and 0 turns the warning off.
    struct Case {
        int threshold;
        bool warned;
    } cases[] = {{0, false}, {1, true}, {20, true}, {21, false}};
    for (const Case& c : cases) {
        PoolManager::Clear();
        FillFreeLists<double>({8, 16, 4, 16});
        PoolManager::SetSwitches(true, true, c.threshold);
        LogLines log;
        AList<double>* got = PoolManager::AcquireListWithCapacity<double>(20);
        EXPECT_EQ(log.Count("growing from 16 to 20!"), c.warned ? 1 : 0) << c.threshold;
        got->Release();
    }
}

TEST_F(PoolTest, PrefilledListsTakeFromTheElementPool)
{
    Counted* spare = PoolManager::Acquire<Counted>();
    Counted* keep = spare;
    PoolManager::Release(spare);
    // One element comes from the pool and the other two are newly created, so the pool is empty
    // afterwards and keep appears exactly once.
    AList<Counted*>* list = PoolManager::AcquireListWithCapacity<Counted>(3, true);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 0);
    EXPECT_EQ(std::count(list->begin(), list->end(), keep), 1);
    PoolManager::ReleaseListAndContent(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(Pool<Counted>::Instance().FreeCount(), 3);
}

TEST_F(PoolTest, UsageReportSumsListCapacities)
{
    // The capacities add up to 4 + 8 + 16 = 28 with a maximum of 16. The lists hold no elements,
    // so the report must be counting capacity.
    FillFreeLists<char>({4, 8, 16});
    const std::string report = PoolManager::UsageReport();
    EXPECT_EQ(report.rfind("PoolManager usage:\n", 0), 0u);
    EXPECT_NE(report.find("Orvo::AList<char>: 3 entries (28 list items, at most 16 per list)\n"), std::string::npos)
        << report;
    LogLines log;
    PoolManager::LogUsage();
    EXPECT_EQ(log.Count("PoolManager usage:"), 1);
}

TEST_F(PoolTest, ReleasedListsKeepTheirCapacity)
{
    AList<int>* list = PoolManager::AcquireListWithCapacity<int>(16);
    for (int i = 0; i < 10; ++i) list->Add(i);
    AList<int>* same = list;
    list->Release();
    AList<int>* again = PoolManager::AcquireListWithCapacity<int>(16);
    EXPECT_EQ(again, same);
    EXPECT_EQ(again->Count(), 0);
    EXPECT_EQ(again->Capacity(), 16);
    again->Release();
}

TEST_F(PoolTest, WrapperIsReusedWithTheNewValue)
{
    AWrapper<int>* w = AWrapper<int>::Create(5);
    EXPECT_EQ(w->Value, 5);
    AWrapper<int>* first = w;
    w->Release();
    // Reading through first is valid after the release because the pool still owns the object. The
    // release has reset its value to 0.
    EXPECT_EQ(first->Value, 0);
    AWrapper<int>* again = AWrapper<int>::Create(7);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Value, 7);
    again->Release();
}

namespace {
// Used by no other test here, so the first access to its pool happens inside the competing
// threads.
struct RaceItem : IObject {
    void Reset() override {}
};
}  // namespace

TEST_F(PoolTest, ConcurrentFirstUseRegistersOnePool)
{
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    // Sized in advance so that each thread writes its own slot and no lock is needed.
    std::vector<Pool<RaceItem>*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            // Spinning until the flag is set makes the threads reach the first Instance call at
            // nearly the same time.
            while (!go) {}
            seen[std::size_t(i)] = &Pool<RaceItem>::Instance();
            for (int k = 0; k < 100; ++k) {
                RaceItem* item = PoolManager::Acquire<RaceItem>();
                PoolManager::Release(item);
            }
        });
    go = true;
    // The joins must come before seen is read, since the threads write to it without locking.
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    int registered = 0;
    for (IPool* p : PoolManager::Pools())
        if (p->Type() == std::type_index(typeid(RaceItem))) ++registered;
    EXPECT_EQ(registered, 1);
    // Each thread holds at most one item at a time, so no more than 8 ever need to exist.
    EXPECT_LE(Pool<RaceItem>::Instance().FreeCount(), 8);
}
