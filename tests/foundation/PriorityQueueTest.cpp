/*
 * Covers two queues with opposite orders, a vote aggregator and the text form of a pair.
 * APriorityQueue hands out the smallest value first, while NativePriorityQueue hands out the
 * element with the highest separate priority. The native queue is released by Dispose, whereas the
 * managed queue and the aggregator go back to pools.
 */
#include <gtest/gtest.h>

#include "foundation/APriorityQueue.h"
#include "foundation/BoolAggregator.h"
#include "foundation/NativePriorityQueue.h"
#include "foundation/Pair.h"

using namespace Orvo;

TEST(APriorityQueue, HeapOrderAndTextForm)
{
    APriorityQueue<int> q;
    for (int v : {5, 3, 8, 3}) {
        q.Enqueue(v);
        EXPECT_TRUE(q.IsConsistent());
    }
    // The last 3 enters at index 3 below the 5 at index 1. They swap, and it stops there because
    // its new parent is an equal 3.
    EXPECT_EQ(q.Data(), (std::vector<int>{3, 3, 8, 5}));
    EXPECT_EQ(q.ToString(), "3 3 8 5 count = 4");
    std::vector<int> out;
    while (q.Count() > 0) {
        out.push_back(q.Dequeue());
        EXPECT_TRUE(q.IsConsistent());
    }
    EXPECT_EQ(out, (std::vector<int>{3, 3, 5, 8}));
    EXPECT_EQ(q.ToString(), "count = 0");
    q.Enqueue(4);
    EXPECT_EQ(q.Dequeue(), 4);
    EXPECT_EQ(q.Count(), 0);

    APriorityQueue<int>* pooled = PoolManager::AcquirePriorityQueueWithCapacity<int>(20);
    EXPECT_GE(pooled->Capacity(), 20);
    pooled->Enqueue(1);
    pooled->Release();
    APriorityQueue<int>* again = PoolManager::AcquirePriorityQueueWithCapacity<int>(2);
    EXPECT_EQ(again->Count(), 0);
    again->Release();
}

TEST(NativePriorityQueue, GrowthPrioritiesAndUpdates)
{
    NativePriorityQueue<char> q(0, Allocator::Persistent);
    // A requested capacity of 0 is raised to 1, so that doubling can work: 1, 2, 4.
    EXPECT_EQ(q.Capacity(), 1);
    q.Enqueue('a', 1);
    EXPECT_EQ(q.Capacity(), 1);
    q.Enqueue('b', 5);
    EXPECT_EQ(q.Capacity(), 2);
    q.Enqueue('c', 3);
    EXPECT_EQ(q.Capacity(), 4);
    EXPECT_EQ(q.Peek(), 'b');
    EXPECT_EQ(q.Dequeue(), 'b');
    EXPECT_EQ(q.Dequeue(), 'c');
    EXPECT_EQ(q.Dequeue(), 'a');
    q.Dispose();

    NativePriorityQueue<char> u(4, Allocator::Temp);
    u.Enqueue('a', 1);
    u.Enqueue('b', 5);
    u.Enqueue('c', 3);
    // Raising 'a' from 1 to 9 moves it ahead of 'b' with 5.
    u.UpdatePriority('a', 9);
    u.UpdatePriority('z', 0);  // absent: enqueued
    EXPECT_TRUE(u.Contains('z'));
    EXPECT_EQ(u.Dequeue(), 'a');
    EXPECT_EQ(u.Dequeue(), 'b');
    // Clear drops the two remaining elements but keeps the storage for reuse.
    const int cap = u.Capacity();
    u.Clear();
    EXPECT_EQ(u.Count(), 0);
    EXPECT_EQ(u.Capacity(), cap);
    u.Dispose();
    EXPECT_FALSE(u.IsCreated());
}

TEST(BoolAggregator, VotesAndNeutralElements)
{
    // Without an initial value the aggregator starts from the neutral element, false for OR and
    // true for AND. An explicit initial value counts like a vote: true under OR wins over two
    // false votes.
    struct Case {
        BoolAggregator::EBehaviour behaviour;
        std::optional<bool> initial;
        std::vector<bool> votes;
        bool expected;
    } cases[] = {
        {BoolAggregator::EBehaviour::OR, {}, {}, false},
        {BoolAggregator::EBehaviour::AND, {}, {}, true},
        {BoolAggregator::EBehaviour::OR, {}, {false, true, false}, true},
        {BoolAggregator::EBehaviour::AND, {}, {true, false, true}, false},
        {BoolAggregator::EBehaviour::OR, true, {false, false}, true},
        {BoolAggregator::EBehaviour::AND, false, {true, true}, false},
    };
    for (const auto& c : cases) {
        // Declared outside the block so that the pooled object can be inspected after its scope
        // has released it.
        BoolAggregator* agg = nullptr;
        {
            auto scope = c.initial ? BoolAggregator::AcquireScope(agg, c.behaviour, *c.initial)
                                   : BoolAggregator::AcquireScope(agg, c.behaviour);
            for (bool v : c.votes) agg->Add(v);
            EXPECT_EQ(agg->Value(), c.expected);
        }
        EXPECT_FALSE(agg->Value());  // released: reset to OR, false
        EXPECT_EQ(agg->Behaviour(), BoolAggregator::EBehaviour::OR);
    }
    EXPECT_EQ((Pair<int, int>(3, 7).ToString()), "3 = 7");
    Memory::CheckUnmanaged<Pair<int, int>>();
}
