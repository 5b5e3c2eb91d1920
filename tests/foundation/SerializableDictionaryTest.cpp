/*
 * Checks how stored lists turn into a lookup after loading and back into lists before saving. The
 * Orvo dictionary keeps the first of two equal keys and empties its lists, while the QVD one keeps
 * the last and leaves its arrays filled, so the two can't be swapped for each other. A hash set
 * and the split of a drawing row into columns are checked as well.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "foundation/GameSerializableDictionary.h"
#include "foundation/SerializableDictionary.h"
#include "foundation/SerializableHashSet.h"

TEST(FrameworkSerializableDictionary, FirstKeyWinsAndListsEmpty)
{
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> map;
    } cases[] = {
        {{"a", "b", "a"}, {1, 2, 3}, {{"a", 1}, {"b", 2}}},
        {{"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},
    };
    // The second case has three keys but two values: the key without a value is dropped.
    for (const auto& c : cases) {
        Orvo::SerializableDictionary<std::string, int> d;
        d.StoredKeys() = c.keys;
        d.StoredValues() = c.values;
        d.OnAfterDeserialize();
        EXPECT_EQ(d.RawAccess().Entries(), c.map);
        EXPECT_TRUE(d.StoredKeys().empty());
        // Zero capacity means the list's memory is given back, which clearing alone would not do.
        EXPECT_EQ(d.StoredKeys().capacity(), 0u);
        d.OnBeforeSerialize();
        EXPECT_EQ(int(d.StoredKeys().size()), d.Count());
    }
    Orvo::SerializableDictionary<std::string, int> d;
    d.Set("a", 5);
    // Removing by pair looks at the key alone here: "a" holds 5 and still goes for 99. The QVD
    // dictionary below refuses such a mismatch.
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>("a", 99)));
    LogLines log;
    d.Add("k", 1);
    EXPECT_FALSE(d.Add("k", 2));
    EXPECT_EQ(d.At("k"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(GameSerializableDictionary, LastKeyWinsAndArraysStay)
{
    QVD::SerializableDictionary<std::string, int> d;
    d.SetDictionary({"a", "b", "a"}, {1, 2, 3});
    EXPECT_EQ(d.At("a"), 3);
    EXPECT_EQ(d.At("b"), 2);
    EXPECT_EQ(d.keys->size(), 3u);

    QVD::SerializableDictionary<std::string, int> shortValues;
    // Keys beyond the end of the values are kept with a default value, so "c" reads as 0.
    shortValues.SetDictionary({"a", "b", "c"}, {1});
    EXPECT_EQ(shortValues.Count(), 3);
    EXPECT_EQ(shortValues.At("c"), 0);

    QVD::SerializableDictionary<std::string, int> noValues;
    noValues.keys = std::vector<std::string>{"a"};
    // With keys but no values array no dictionary is built, and the next save then drops the keys
    // as well.
    noValues.OnAfterDeserialize();
    EXPECT_FALSE(noValues.HasDictionary());
    noValues.OnBeforeSerialize();
    EXPECT_FALSE(noValues.keys.has_value());
    EXPECT_FALSE(noValues.values.has_value());

    QVD::SerializableDictionary<std::string, int> fresh;
    // Count and ContainsKey leave the dictionary uncreated, so the first At logs that state. Keys
    // creates it, and the same lookup then logs a missing key instead.
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_FALSE(fresh.ContainsKey("x"));
    {
        LogLines log;
        fresh.At("x");
        EXPECT_EQ(log.Count("not created"), 1);
        fresh.Keys();
        fresh.At("x");
        EXPECT_EQ(log.Count("not present"), 1);
    }
    fresh["a"] = 99;
    EXPECT_FALSE(fresh.Remove(std::pair<std::string, int>("a", 1)));
    EXPECT_TRUE(fresh.Remove(std::pair<std::string, int>("a", 99)));
    fresh["b"] = 1;
    // Removing every entry empties the dictionary but does not return it to the uncreated state.
    fresh.RemoveAll([](const auto&) { return true; });
    EXPECT_TRUE(fresh.HasDictionary());
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_FALSE(fresh.SetSerilizableObject({std::any(std::vector<std::string>{"a"})}));
    EXPECT_EQ(fresh.keyName, "Key");
    QVD::SerializableObjectDictionary<int, const void*> objects;
    EXPECT_TRUE(objects.drawSelection);
}

TEST(SerializableHashSet, RebuildsOnceFromItsList)
{
    Orvo::SerializableHashSet<std::string> set;
    set.SetStoredKeys({"x", "y", "x"});
    EXPECT_EQ(set.HashSet().Count(), 2);
    EXPECT_TRUE(set.StoredKeys().empty());
    set.OnBeforeSerialize();
    // A second save without a load between must not append the keys again.
    set.OnBeforeSerialize();
    EXPECT_EQ(set.StoredKeys().size(), 2u);
}

TEST(DrawableDictionary, SplitCutsTheRowWidth)
{
    struct Rect {
        float x, y, width, height;
    };
    // The width of 200 is shared 30 to 70, giving 60 and 140; the second part starts at 10 + 60 =
    // 70.
    auto parts = Orvo::Split(Rect{10, 5, 200, 20}, {30, 70});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_FLOAT_EQ(parts[0].x, 10);
    EXPECT_FLOAT_EQ(parts[0].width, 60);
    EXPECT_FLOAT_EQ(parts[1].x, 70);
    EXPECT_FLOAT_EQ(parts[1].width, 140);
    EXPECT_FLOAT_EQ(parts[1].height, 20);
    EXPECT_TRUE(Orvo::Split(Rect{0, 0, 1, 1}, {}).empty());
}
