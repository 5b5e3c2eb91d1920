/*
 * Checks the small foundation helpers one by one: enum registries, native and multi-key
 * containers, list functions, copying and disposal. The sample types come first, and the macros
 * beside them register their members, while AEnum classes and fields are declared at run time
 * inside the tests. Helpers that refuse an operation are checked twice over, by their result or
 * the untouched data and, in several cases, by the line they log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "LogLines.h"
#include "foundation/AEnum.h"
#include "foundation/CopyExtensions.h"
#include "foundation/CustomDictionnaryComparer.h"
#include "foundation/DisposeUtils.h"
#include "foundation/GameEnumerableExtensions.h"
#include "foundation/MultiKeyDictionary.h"
#include "foundation/NativeEnumMap.h"
#include "foundation/NativeListExtension.h"
#include "foundation/ReadOnlyListExtensions.h"
#include "foundation/StringEnum.h"

using namespace Orvo;

namespace utiltest {

enum class EKey : std::int32_t { A = 0, B = 1, C = 2 };
ORVO_ENUM(EKey, A, B, C)

enum class ESeven : std::int32_t { Zero = 0, One = 1, Seven = 7 };
ORVO_ENUM(ESeven, Zero, One, Seven)

struct Platforms {
    static constexpr const char* Steam = "steam";
    static constexpr const char* Gog = "gog";
};
// Registers the constants under both their string value and their C++ name; the order given here
// is the index order.
ORVO_STRING_ENUM(Platforms, Platforms::Steam, Platforms::Gog)

class State : public AEnum {
public:
    using AEnum::AEnum;
    Mode GetMode() const override { return Mode::CUSTOM; }
};
// The C++ base alone does not tell the registry about the relation; the test also names State as
// the base in DeclareClass.
class SubState : public State {
public:
    using State::State;
};
class Key : public AEnumKey {
public:
    using AEnumKey::AEnumKey;
};
// Same shape as Key but a separate class, so two equal values can be compared across unrelated
// types.
class OtherKey : public AEnumKey {
public:
    using AEnumKey::AEnumKey;
};

}  // namespace utiltest

using namespace utiltest;

TEST(AEnum, MembersSortedByValueWithArraysAndBases)
{
    // Static, because the registry is given the addresses of these objects. The values differ from
    // the declaration order: X is 3, Y is 1 and Z is 2.
    static const State X(3), Y(1), Z(2), Item0(10), Item1(11), Inherited(0);
    AEnum::DeclareClass<State>();
    AEnum::DeclareClass<SubState, State>();
    AEnum::DeclareField(typeid(State), typeid(State), "X", &X);
    AEnum::DeclareField(typeid(State), typeid(State), "Y", &Y);
    AEnum::DeclareField(typeid(State), typeid(State), "Z", &Z);
    // An array field yields one member per element, named after the field with the element's
    // index: Items_0, Items_1.
    AEnum::DeclareArrayField(typeid(State), "Items", {&Item0, &Item1});
    static const SubState Deep(5);
    AEnum::DeclareField(typeid(SubState), typeid(SubState), "Deep", &Deep);
    // Declared on SubState although its type is State, so it is listed for SubState and not for
    // State.
    AEnum::DeclareField(typeid(SubState), typeid(State), "Inherited", &Inherited);

    auto list = AEnum::GetEnums<State>();
    std::vector<std::string> names;
    for (const auto& info : *list) names.push_back(info.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Y", "Z", "X", "Items_0", "Items_1"}));
    // A second request returns the same list object instead of building another.
    EXPECT_EQ(AEnum::GetEnums<State>(), list);

    auto sub = AEnum::GetEnums<SubState>();
    names.clear();
    for (const auto& info : *sub) names.push_back(info.Name);
    // Base members are merged and sorted with the class's own by value: 0, 1, 2, 3, 5, 10, 11.
    // Deep, with 5, therefore lands between State's members.
    EXPECT_EQ(names, (std::vector<std::string>{"Inherited", "Y", "Z", "X", "Deep", "Items_0", "Items_1"}));

    EXPECT_EQ(AEnum::Info(&X, "Idle").ToString(), "[State:Idle(3)]");
    // Null maps to 0, which a caller cannot tell from a member whose value is 0.
    EXPECT_EQ(AEnum::ToInt(nullptr), 0);
    // The length is the highest value plus one, 7 + 1 = 8, not the three members, so an array of
    // that size can be indexed by value.
    EXPECT_EQ(AEnum::ComputeArrayLengthFromValues<ESeven>(), 8);
}

TEST(AEnum, ConflictsNeedAUniqueMemberAndRelatedClasses)
{
    AEnum::DeclareClass<Key>();
    AEnum::DeclareClass<OtherKey>();
    Key k1(5), k2(5);
    OtherKey other(5);
    State s1(5), s2(5);
    EXPECT_TRUE(k1.IsInConflictWith(k2));
    // Equal values alone are no conflict: the plain AEnum pair passes, as do keys of unrelated
    // classes. Only two Key objects sharing 5 clash.
    EXPECT_FALSE(s1.IsInConflictWith(s2));
    EXPECT_FALSE(k1.IsInConflictWith(other));
    EXPECT_FALSE(k1.IsInConflictWith(Key(6)));
}

TEST(StringEnum, MembersInDeclarationOrder)
{
    EXPECT_EQ(StringEnum<Platforms>::ValuesNames(), (std::vector<std::string>{"Steam", "Gog"}));
    // The lookup goes from the stored string to the constant's name, so the two differ in case. An
    // unknown string has index -1.
    EXPECT_EQ(StringEnum<Platforms>::GetName("gog"), "Gog");
    EXPECT_EQ(StringEnum<Platforms>::GetIndex("gog"), 1);
    EXPECT_EQ(StringEnum<Platforms>::GetIndex("epic"), -1);
}

TEST(NativeEnumMap, InsertionOrderRemovalAndArrays)
{
    NativeEnumMap<EKey, int> map(Allocator::Persistent);
    map.Add(EKey::A, 1);
    map.Add(EKey::B, 2);
    map.Add(EKey::C, 3);
    EXPECT_FALSE(map.TryAdd(EKey::A, 9));
    EXPECT_TRUE(map.Remove(EKey::B));
    EXPECT_EQ(map.IndexOfKey(EKey::A), 0);
    // Removing B closes the gap: C moves from index 2 to 1 and the order is kept, so an index held
    // across a removal may point at another key.
    EXPECT_EQ(map.IndexOfKey(EKey::C), 1);
    EXPECT_EQ(map[EKey::A], 1);
    // Reading an absent key gives the default value and does not add the key, as the failed lookup
    // below confirms.
    EXPECT_EQ(map[EKey::B], 0);
    int v = 5;
    EXPECT_FALSE(map.TryGetValue(EKey::B, v));
    // A failed lookup still overwrites the output, here 5 with 0.
    EXPECT_EQ(v, 0);
    {
        LogLines log;
        // Set only changes keys already present; a missing one is logged and refused, not added.
        EXPECT_FALSE(map.Set(EKey::B, 4));
        EXPECT_EQ(log.Count("is not present"), 1);
    }
    auto e = map.GetEnumerator();
    std::vector<std::pair<EKey, int>> seen;
    while (e.MoveNext()) seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<std::pair<EKey, int>>{{EKey::A, 1}, {EKey::C, 3}}));
    EXPECT_FALSE(e.MoveNext());
    map.Clear();
    EXPECT_FALSE(map.ContainsKey(EKey::A));
    map.Add(EKey::A, 1);
    map.Add(EKey::B, 2);
    // Both arrays follow insertion order and share indices. They are separate from the map, and
    // the caller must dispose of each.
    auto [keys, values] = map.GetKeyValueArrays(Allocator::Temp);
    EXPECT_EQ(std::vector<EKey>(keys.begin(), keys.end()), (std::vector<EKey>{EKey::A, EKey::B}));
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{1, 2}));
    keys.Dispose();
    values.Dispose();
    map.Dispose();
    EXPECT_FALSE(map.IsCreated());
}

TEST(ReadOnlyListExtensions, NullEntriesAndComparisons)
{
    int a = 1, b = 2;
    std::vector<int*> withNull{nullptr, &b};
    EXPECT_TRUE(QVD::ReadOnlyListExtensions::Contains(withNull, &b));
    // Looking for null returns false even though the list holds a null entry; null entries never
    // count as a match.
    EXPECT_FALSE(QVD::ReadOnlyListExtensions::Contains(withNull, static_cast<int*>(nullptr)));
    EXPECT_FALSE(QVD::ReadOnlyListExtensions::Contains(withNull, &a));
    // With duplicates the first position is returned.
    EXPECT_EQ(QVD::ReadOnlyListExtensions::IndexOf(std::vector<int>{5, 7, 7}, 7), 1);
    EXPECT_EQ(QVD::ReadOnlyListExtensions::IndexOf(std::vector<int>{5, 7, 7}, 9), -1);
    EXPECT_TRUE(QVD::ReadOnlyListExtensions::IsEqualTo(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(QVD::ReadOnlyListExtensions::IsEqualTo(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));
}

TEST(NativeListExtension, InsertReversePop)
{
    // Builds a list by value; whoever receives it must call Dispose, which is why l is disposed
    // before each reassignment below.
    auto make = [](std::initializer_list<char> items, int capacity) {
        NativeList<char> l(capacity, Allocator::Temp);
        for (char c : items) l.Add(c);
        return l;
    };
    auto text = [](const NativeList<char>& l) { return std::string(l.begin(), l.end()); };
    NativeList<char> l = make({'A', 'B', 'C'}, 8);
    NativeListExtension::Insert(l, 1, 'X');
    EXPECT_EQ(text(l), "AXBC");
    l.Dispose();
    l = make({'A', 'B', 'C'}, 8);
    // An index equal to the length, here 3, is valid and appends. An index past the end, such as
    // 9, is refused and leaves the list as it was.
    NativeListExtension::Insert(l, 3, 'X');
    EXPECT_EQ(text(l), "ABCX");
    {
        LogLines log;
        EXPECT_FALSE(NativeListExtension::Insert(l, 9, 'Y'));
        EXPECT_EQ(text(l), "ABCX");
    }
    l.Dispose();
    l = make({'A', 'B', 'C'}, 4);
    NativeListExtension::Insert(l, 0, 'Z');
    // Three items and the inserted one would just fit the requested 4, yet the list ends with room
    // for 8, so callers cannot count on the capacity they asked for.
    EXPECT_EQ(l.Capacity(), 8);
    EXPECT_EQ(text(l), "ZABC");
    NativeListExtension::Reverse(l);
    EXPECT_EQ(text(l), "CBAZ");
    EXPECT_EQ(NativeListExtension::PopLast(l), 'Z');
    EXPECT_EQ(text(l), "CBA");
    // IndexOf and Contains take their notion of equality from an object with an Equals method.
    struct Eq {
        bool Equals(char a, char b) const { return a == b; }
    };
    EXPECT_EQ(NativeListExtension::IndexOf(l, 'A', Eq{}), 2);
    EXPECT_FALSE(NativeListExtension::Contains(l, 'Q', Eq{}));
    l.Dispose();
}

TEST(MultiKeyDictionary, IndexerCreatesInnerMaps)
{
    QVD::MultiKeyDictionary<std::string, int, float> d;
    EXPECT_FALSE(d.ContainsKey("x", 1));
    EXPECT_EQ(d.Count(), 0);
    // Reading through the indexer creates an empty inner map, which raises the outer count from 0
    // to 1. ContainsKey above probes without that effect.
    EXPECT_EQ(d["x"].Count(), 0);
    EXPECT_EQ(d.Count(), 1);
    d["x"][1] = 2.5f;
    EXPECT_TRUE(d.ContainsKey("x", 1));
    QVD::CustomDictionnaryComparer cmp;
    // Pairs are equal when their first parts match, whatever the second; the comparison is
    // case-sensitive.
    EXPECT_TRUE(cmp.Equals({"A", "x"}, {"A", "y"}));
    EXPECT_FALSE(cmp.Equals({"A", "x"}, {"a", "x"}));
}

namespace {
struct Record {
    int value = 0;
    // DeepCopy relies on this method to clone an element, including for maps of unique pointers,
    // which cannot be copied themselves.
    std::unique_ptr<Record> Copy() const { return std::make_unique<Record>(*this); }
};
struct Disposable {
    std::vector<int>* log;
    int id;
    bool fail = false;
    void Dispose()
    {
        // Throws before recording the id, so a failed item is missing from the log.
        if (fail) throw std::runtime_error("dispose failed");
        log->push_back(id);
    }
};
}  // namespace

TEST(CopyExtensions, SharedAndDeepCopies)
{
    std::vector<int> dst{9, 9, 9};
    // The destination is replaced, not extended: its three nines give way to 1 and 2.
    QVD::CopyExtensions::Copy(dst, std::vector<int>{1, 2});
    EXPECT_EQ(dst, (std::vector<int>{1, 2}));

    std::vector<std::shared_ptr<Record>> src{std::make_shared<Record>(Record{1})}, shared, deep;
    QVD::CopyExtensions::Copy(shared, src);
    QVD::CopyExtensions::DeepCopy(deep, src);
    src[0]->value = 5;
    // Copy duplicates the pointers, so both lists see the change to 5; DeepCopy cloned the record
    // while it still held 1.
    EXPECT_EQ(shared[0]->value, 5);
    EXPECT_EQ(deep[0]->value, 1);

    Orvo::ADictionary<int, std::vector<int>> lists{{1, {1, 2}}}, copied;
    QVD::CopyExtensions::Copy(copied, lists);
    // The inner vector is copied by value, so growing it leaves the source at two items.
    copied[1].push_back(3);
    EXPECT_EQ(lists[1].size(), 2u);

    std::map<int, std::unique_ptr<Record>> recs;
    recs[4] = std::make_unique<Record>(Record{4});
    std::map<int, std::unique_ptr<Record>> recCopy;
    QVD::CopyExtensions::DeepCopy(recCopy, recs);
    EXPECT_NE(recCopy[4].get(), recs[4].get());
    EXPECT_EQ(recCopy[4]->value, 4);
}

TEST(DisposeUtils, AFailureIsLoggedAndTheRestGoOn)
{
    std::vector<int> disposed;
    std::vector<Disposable> items{{&disposed, 1}, {&disposed, 2, true}, {&disposed, 3}};
    LogLines log;
    QVD::DisposeUtils::DisposeResources(items);
    // The exception from item 2 is logged and the loop goes on, so 1 and 3 are both disposed, in
    // list order.
    EXPECT_EQ(disposed, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count("dispose failed"), 1);
    Disposable* none = nullptr;
    // A null resource is accepted; the check is simply that the call returns.
    QVD::DisposeUtils::DisposeResource(none);
}

TEST(GameEnumerableExtensions, RearrangeCloneAndPrint)
{
    std::vector<int> next{3, 4, 1, 2};
    QVD::EnumerableExtensions::Rearrange(next, 1);
    // Item 1 comes to the front and the items that stood before it, 3 and 4, end up behind 2.
    EXPECT_EQ(next, (std::vector<int>{1, 2, 3, 4}));
    {
        LogLines log;
        QVD::EnumerableExtensions::Rearrange(next, 1);
        EXPECT_TRUE(log.lines.empty());
        QVD::EnumerableExtensions::Rearrange(next, 7);
        EXPECT_EQ(log.Count("The item \"7\" isn't present in this list. Rearrange did nothing."), 1);
        EXPECT_EQ(next, (std::vector<int>{1, 2, 3, 4}));
    }
    std::stack<int> deck;
    for (int c : {10, 20, 30}) deck.push(c);
    auto clone = QVD::EnumerableExtensions::Clone(deck);
    // The clone keeps the same top; moving elements over by a single round of pops and pushes
    // would have reversed the stack.
    EXPECT_EQ(clone.top(), 30);
    EXPECT_EQ(clone.size(), 3u);
    EXPECT_TRUE(QVD::EnumerableExtensions::Clone(std::stack<int>()).empty());
    EXPECT_EQ(QVD::EnumerableExtensions::Print(std::vector<int>{1, 2}), "1, 2");
    // The flag picks the separator, a comma and space by default or a newline when false; neither
    // form ends with one.
    EXPECT_EQ(QVD::EnumerableExtensions::Print(std::vector<int>{1, 2}, false), "1\n2");
}
