/*
 * Pins down how the project's own list, set and dictionary behave, then the helper functions that
 * work on standard vectors and on those containers. Much of it concerns the edges: empty
 * containers give default values, failed lookups reset their output, and several bad indices are
 * logged and change nothing. The order of elements is checked closely, because the set and the
 * dictionary keep insertion order while some of the helpers give order up.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/ADictionary.h"
#include "foundation/AHashSet.h"
#include "foundation/AList.h"
#include "foundation/ArrayExtensions.h"
#include "foundation/DictionaryExtensions.h"
#include "foundation/EnumerableExtensions.h"
#include "foundation/HashSetExtensions.h"
#include "foundation/ListExtensions.h"
#include "LogLines.h"

using namespace Orvo;

TEST(AList, ViewOperationsAndDefaults)
{
    AList<int> empty;
    const IReadList<int>& view = empty;
    // An empty list answers with the type's zero value, 0 for numbers and null for pointers, and
    // doesn't fail.
    EXPECT_EQ(view.FirstOrDefault(), 0);
    EXPECT_EQ(AList<std::string*>::Empty().FirstOrDefault(), nullptr);
    EXPECT_EQ(AList<int>::Empty().Count(), 0);

    AList<int> list{1, 2, 2, 3};
    EXPECT_EQ(list.LastIndexOf(2), 2);
    EXPECT_EQ(list.IndexOf(9), -1);
    // The 3 is already there, so nothing is added and the count stays 4.
    EXPECT_FALSE(list.AddUnique(3));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.AddUnique(4));
    int sum = 0;
    for (int v : static_cast<const IReadList<int>&>(list)) sum += v;
    EXPECT_EQ(sum, 12);
}

TEST(AList, IsEqualToAndContainsAnyOf)
{
    // Both order and length matter: the same numbers turned round are not equal, while two empty
    // lists are.
    struct Case {
        AList<int> a, b;
        bool equal;
    } cases[] = {{{1, 2}, {2, 1}, false}, {{}, {}, true}, {{1}, {1, 1}, false}, {{1, 2}, {1, 2}, true}};
    for (const auto& c : cases) EXPECT_EQ(c.a.IsEqualTo(c.b), c.equal);

    AList<int> a{1, 2}, empty, other{3, 2};
    // The type is spelled out because it can't be deduced from nullptr.
    EXPECT_FALSE(a.ContainsAnyOf<AList<int>>(nullptr));
    EXPECT_FALSE(a.ContainsAnyOf(&empty));
    // Two empty lists share nothing, so the answer is false even for a list and itself.
    EXPECT_FALSE(empty.ContainsAnyOf(&empty));
    EXPECT_TRUE(a.ContainsAnyOf(&other));
    // The given comparison replaces equality, so the shared 2 no longer counts: no number here is
    // another plus 10.
    EXPECT_FALSE(a.ContainsAnyOf(&other, [](const int& x, const int& y) { return x == y + 10; }));
}

TEST(AHashSet, KeepsInsertionOrderAcrossRemovals)
{
    AHashSet<int> set;
    for (int v : {5, 1, 9, 3}) set.Add(v);
    EXPECT_FALSE(set.Add(1));
    // A removed value loses its place. Added again, 1 goes to the end, and the order 5, 1, 9, 3
    // becomes 5, 9, 3, 1.
    set.Remove(1);
    set.Add(1);
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{5, 9, 3, 1}));
    EXPECT_EQ(set.Peek(), 5);
    // The second argument is handed to the test as y, and the first value in order above 6 is 9.
    EXPECT_EQ(set.Find([](int x, int y) { return x > y; }, 6), 9);
    // No match gives 0, which a caller can't tell from a stored 0.
    EXPECT_EQ(set.Find([](int x, int y) { return x > y; }, 60), 0);
    AHashSet<int> empty;
    EXPECT_EQ(empty.Peek(), 0);
    AList<int> probe{7, 3};
    EXPECT_TRUE(set.ContainsAnyOf(&probe));
}

TEST(ADictionary, InsertionOrderedWithReadView)
{
    ADictionary<int, std::string> dict;
    dict[5] = "five";
    dict[9] = "nine";
    dict[2] = "two";
    // Add refuses a key that is present, whereas the brackets replace its value.
    EXPECT_FALSE(dict.Add(9, "again"));
    dict.Remove(9);
    // After the removal 9 is a new key and goes to the end, behind 2.
    dict[9] = "back";
    dict[5] = "FIVE";  // replacing keeps the key's place
    std::vector<int> keys;
    for (auto& [k, v] : dict) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{5, 2, 9}));
    const IReadDictionary<int, std::string>& view = dict;
    std::string joined;
    for (const std::string& v : view.Values()) joined += v + ";";
    EXPECT_EQ(joined, "FIVE;two;back;");
    std::string value;
    EXPECT_TRUE(view.TryGetValue(2, value));
    EXPECT_EQ(value, "two");
    EXPECT_FALSE(view.TryGetValue(3, value));
    // The failed lookup resets value, which still held "two".
    EXPECT_EQ(value, "");
    EXPECT_TRUE(view.ContainsValue("back"));
    EXPECT_EQ(DictionaryExtensions::PeekKey(dict), 5);
    ADictionary<int, int> none;
    // Peek on an empty dictionary gives a pair of zero values.
    EXPECT_EQ(DictionaryExtensions::Peek(none), (std::pair<int, int>{0, 0}));
}

TEST(ListExtensions, CapacitySwapBackAndResize)
{
    // The capacity becomes the larger of twice the old one and what is asked, and never shrinks.
    // From 4, asking 5 gives 8, asking 20 gives 20 and asking 3 leaves 4; from 0, asking 3 gives
    // 3. The exact figures count on reserve giving just what it is asked for, where the standard
    // promises only at least that much.
    struct Cap {
        int start, ask, expected;
    } caps[] = {{4, 5, 8}, {4, 20, 20}, {4, 3, 4}, {0, 3, 3}};
    for (const auto& c : caps) {
        std::vector<int> v;
        v.reserve(std::size_t(c.start));
        ListExtensions::EnsureCapacity(v, c.ask);
        EXPECT_EQ(int(v.capacity()), c.expected) << c.start << "->" << c.ask;
    }
    std::vector<char> abcd{'A', 'B', 'C', 'D'};
    auto v = abcd;
    // The last element fills the gap, so D lands where B was and the order isn't kept. Use it only
    // where order doesn't matter.
    ListExtensions::RemoveAtSwapBack(v, 1);
    EXPECT_EQ(v, (std::vector<char>{'A', 'D', 'C'}));
    v = abcd;
    ListExtensions::RemoveAtSwapBack(v, 3);
    EXPECT_EQ(v, (std::vector<char>{'A', 'B', 'C'}));
    std::vector<char> one{'A'};
    // A list of one is emptied even for index 5, while the list of four below refuses index 4.
    ListExtensions::RemoveAtSwapBack(one, 5);
    EXPECT_TRUE(one.empty());
    {
        // Capture begins only here, so the three refused calls of this block, two removals and a
        // swap, account for the three lines.
        LogLines log;
        ListExtensions::RemoveAtSwapBack(one, 0);  // empty: logged, nothing removed
        v = abcd;
        ListExtensions::RemoveAtSwapBack(v, 4);
        ListExtensions::Swap(v, 0, 9);
        EXPECT_EQ(v, abcd);
        EXPECT_EQ(log.lines.size(), 3u);
    }
    NativeList<char> native(2, Allocator::Temp);
    native.Add('E');
    native.Add('F');
    v = abcd;
    ListExtensions::AddNativeRange(v, native);
    EXPECT_EQ(v, (std::vector<char>{'A', 'B', 'C', 'D', 'E', 'F'}));
    // A NativeList is released by hand, after its elements have been appended.
    native.Dispose();

    std::vector<char> abc{'A', 'B', 'C'};
    v = abc;
    ListExtensions::Resize(v, 1);
    EXPECT_EQ(v, (std::vector<char>{'A'}));
    v = abc;
    // New places take the given value; without one, as above, the list can still be cut short.
    ListExtensions::Resize(v, 5, 'X');
    EXPECT_EQ(v, (std::vector<char>{'A', 'B', 'C', 'X', 'X'}));
    v = abc;
    ListExtensions::Resize(v, 3);
    EXPECT_EQ(v, abc);
}

TEST(ListExtensions, ShuffleIsACyclicPermutation)
{
    // The shuffle is random, so one round could pass by luck. Two elements have a single allowed
    // outcome, the swap, because no element may stay where it was.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> two{1, 2};
        ListExtensions::Shuffle(two);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
        std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7};
        ListExtensions::Shuffle(many);
        for (int i = 0; i < 8; ++i) EXPECT_NE(many[std::size_t(i)], i);
    }
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(ListExtensions, FindAndIsEqualTo)
{
    std::vector<std::string*> ptrs{nullptr};
    EXPECT_EQ(ListExtensions::Find(
                  ptrs, [](std::string* p, int) { return p != nullptr; }, 0),
              nullptr);
    std::vector<int> nums{1, 2};
    EXPECT_EQ(ListExtensions::Find(
                  nums, [](int a, int b) { return a == b; }, 7),
              0);
    std::vector<int> e1, e2, longer{1, 2, 3};
    EXPECT_TRUE(ListExtensions::IsEqualTo(e1, e2));
    // The shorter list matches the start of the longer one, and the difference in length alone
    // makes them unequal.
    EXPECT_FALSE(ListExtensions::IsEqualTo(nums, longer));
}

TEST(MergeSort, IsStableAndBorrowsNothingForShortLists)
{
    using Item = std::pair<int, char>;
    std::vector<Item> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    // Only the sign of the difference matters to the sort. Subtracting is fine for small numbers
    // like these but would overflow for very large ones of opposite sign.
    auto byNumber = [](const Item& x, const Item& y) { return x.first - y.first; };
    ListExtensions::MergeSort(items, byNumber);
    EXPECT_EQ(items, (std::vector<Item>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));

    // A longer run of equal keys keeps arrival order.
    std::vector<Item> run;
    // The letters rise with i, so among equal keys a rising letter means that arrival order was
    // kept.
    for (int i = 0; i < 40; ++i) run.emplace_back(i % 3, char('A' + i));
    ListExtensions::MergeSort(run, byNumber);
    for (std::size_t i = 1; i < run.size(); ++i) {
        ASSERT_LE(run[i - 1].first, run[i].first);
        if (run[i - 1].first == run[i].first) {
            EXPECT_LT(run[i - 1].second, run[i].second);
        }
    }

    // Empties the pools first, so that a free list found below could only have been borrowed and
    // returned by this sort. A single element needs no scratch list, hence 0.
    PoolManager::Clear();
    std::vector<Item> single{{1, 'z'}};
    ListExtensions::MergeSort(single, byNumber);
    EXPECT_EQ(Pool<AList<Item>>::Instance().FreeCount(), 0);
}

TEST(ArrayExtensions, SortAddRemove)
{
    std::vector<int> a{5, 3};
    ArrayExtensions::Sort(a);
    EXPECT_EQ(a, (std::vector<int>{3, 5}));
    std::vector<int> r{9, 8, 7, 6, 5, 4};
    // Both bounds are indices and both are included: places 2 to 4 hold 7, 6, 5 and become 5, 6,
    // 7, while the 4 at place 5 stays.
    ArrayExtensions::Sort(r, 2, 4);
    EXPECT_EQ(r, (std::vector<int>{9, 8, 5, 6, 7, 4}));
    std::vector<int> desc{1, 4, 2, 8};
    // Taking x from y turns the order round, so the largest comes first.
    ArrayExtensions::Sort(desc,
                          std::function<int(const int&, const int&)>([](const int& x, const int& y) { return y - x; }));
    EXPECT_EQ(desc, (std::vector<int>{8, 4, 2, 1}));
    std::vector<int> empty;
    ArrayExtensions::Sort(empty);
    EXPECT_FALSE(ArrayExtensions::Contains(empty, 1));
    // Populate fills the places that exist and adds none, so an empty vector stays empty.
    ArrayExtensions::Populate(empty, 3);
    EXPECT_TRUE(empty.empty());

    std::vector<int> x{1, 2, 3};
    // The elements behind the gap move up, so unlike RemoveAtSwapBack this keeps the order.
    ArrayExtensions::RemoveAt(x, 0);
    EXPECT_EQ(x, (std::vector<int>{2, 3}));
    x = {1, 2, 3};
    // An index past the end removes the last element, here the 3.
    ArrayExtensions::RemoveAt(x, 7);
    EXPECT_EQ(x, (std::vector<int>{1, 2}));
    {
        LogLines log;
        std::vector<int> none;
        // With nothing to remove, the call only logs one line.
        ArrayExtensions::RemoveAt(none, 0);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    ArrayExtensions::Add(x, 9);
    EXPECT_EQ(x, (std::vector<int>{1, 2, 9}));
}

TEST(HashSetExtensions, ReplaceWithReportsTheDifference)
{
    // Removed holds what the replacer lacks and added what the set lacked. In the second case the
    // first 1 matches the one in the set and the repeated 1 is reported as added, though the set
    // ends with a single 1.
    struct Case {
        std::vector<int> start, replacer, removed, added, after;
    } cases[] = {
        {{1, 2, 3}, {2, 3, 4}, {1}, {4}, {2, 3, 4}},
        {{1}, {1, 1}, {}, {1}, {1}},
        {{1, 2}, {}, {1, 2}, {}, {}},
    };
    for (const auto& c : cases) {
        AHashSet<int> set(c.start.begin(), c.start.end()), removed;
        std::vector<int> added;
        HashSetExtensions::ReplaceWith(set, c.replacer, removed, added);
        EXPECT_EQ(std::vector<int>(removed.begin(), removed.end()), c.removed);
        EXPECT_EQ(added, c.added);
        AHashSet<int> expected(c.after.begin(), c.after.end());
        EXPECT_TRUE(set == expected);
    }
}

TEST(EnumerableExtensions, IndexOfMaxAndText)
{
    // Of equal largest values the first wins: 7 stands at 1 and 2, and the answer is 1.
    EXPECT_EQ(EnumerableExtensions::IndexOfMax(std::vector<float>{3, 7, 7, 1}), 1);
    EXPECT_EQ(EnumerableExtensions::IndexOfMax(std::vector<float>{}), -1);
    // A lone negative number is found at 0, so the search doesn't start from a largest value of
    // zero.
    EXPECT_EQ(EnumerableExtensions::IndexOfMax(std::vector<float>{-5}), 0);
    // The separator goes only between elements, and " ; " is used when none is given.
    EXPECT_EQ(EnumerableExtensions::VerboseToString(std::vector<int>{1, 2, 3}), "1 ; 2 ; 3");
    EXPECT_EQ(EnumerableExtensions::VerboseToString(std::vector<int>{1, 2, 3}, ","), "1,2,3");
    EXPECT_TRUE(EnumerableExtensions::Contains(std::vector<int>{4, 5}, 5));
}
