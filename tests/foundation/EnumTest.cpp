/*
 * Exercises the enum utilities: the member tables behind EnumInfo, arrays with one slot per
 * member, enums held by name, comparers and bit-mask walks. The enums in enumtest are registered
 * through ORVO_ENUM or ORVO_FLAGS_ENUM, and the tests check how the order of a table and its flags
 * setting decide slots, names and walks. The enums have awkward shapes: a negative member, a gap
 * in the bits, a duplicate value, no single-bit member. Where a bad access is expected, a LogLines
 * object is created first, so that the messages can be counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "LogLines.h"
#include "foundation/BitMaskHelper.h"
#include "foundation/EnumArray.h"
#include "foundation/EnumFlags.h"
#include "foundation/EnumInfo.h"
#include "foundation/EnumString.h"
#include "foundation/FastEnumIntComparer.h"
#include "foundation/Flags.h"

using namespace Orvo;

namespace enumtest {

// A is -1, which is 0xFFFFFFFF when read as unsigned, so it sorts after D although it is declared
// first.
enum class ELetter : std::int32_t { A = -1, B = 0, C = 1, D = 2 };
ORVO_ENUM(ELetter, A, B, C, D)

enum class EBits : std::int32_t { One = 1, Two = 2, Four = 4, Eight = 8 };
// Registering as flags changes how slots are chosen: the highest set bit counts, so Four (4) goes
// to slot 2.
ORVO_FLAGS_ENUM(EBits, One, Two, Four, Eight)

enum class EMask : std::int32_t { None = 0, A = 1, B = 2, C = 4, D = 16 };
// There is no member for 8, so a mask such as 31 holds a bit that belongs to nothing.
ORVO_FLAGS_ENUM(EMask, None, A, B, C, D)

enum class ESparse : std::int32_t { None = 0, A = 1, B = 4, C = 8 };
// Value 2 is left out between A and B, so a list of names by bit position needs a filler there.
ORVO_FLAGS_ENUM(ESparse, None, A, B, C)

enum class EDup : std::int32_t { X = 1, Y = 1, Z = 2 };
// X and Y share the value 1 but stay two separate entries in the table.
ORVO_ENUM(EDup, X, Y, Z)

enum class ENoBits : std::int32_t { Zero = 0, Three = 3 };
// Three is two bits together and Zero is none, so this flags enum has no member that is a single
// bit.
ORVO_FLAGS_ENUM(ENoBits, Zero, Three)

struct Holder {
    enum class ENested : std::int32_t { First = 0, Second = 1 };
};
// The registration stands outside Holder and takes the qualified name, yet TypeName() gives only
// the last part, "ENested".
ORVO_ENUM(Holder::ENested, First, Second)

}  // namespace enumtest

using namespace enumtest;

TEST(EnumInfo, MembersAreListedAscendingAsUnsigned)
{
    // Values() must keep the same order as Names(), since a position in one is the position of the
    // same member in the other.
    EXPECT_EQ(EnumInfo<ELetter>::Names(), (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(EnumInfo<ELetter>::Values(), (std::vector<ELetter>{ELetter::B, ELetter::C, ELetter::D, ELetter::A}));
    EXPECT_EQ(EnumInfo<ELetter>::Count(), 4);
    EXPECT_EQ(EnumInfo<ELetter>::TypeName(), "ELetter");
    EXPECT_FALSE(EnumInfo<ELetter>::IsFlags());
    EXPECT_TRUE(EnumInfo<EBits>::IsFlags());
    EXPECT_EQ(EnumInfo<EDup>::Names(), (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(EnumInfo<Holder::ENested>::Names(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(EnumInfo<Holder::ENested>::TypeName(), "ENested");
    EXPECT_EQ(EnumInfo<ELetter>::Parse("C"), ELetter::C);
    // Parse is case-sensitive, and an unknown name gives an empty optional instead of a default
    // member.
    EXPECT_FALSE(EnumInfo<ELetter>::Parse("c").has_value());
}

TEST(EnumInfo, MarkersByMember)
{
    struct BoardMarker {
        int board;
    };
    // A marker is found by member and marker type together. D has no marker and C has none of type
    // int, so both lookups give null.
    EnumInfo<ELetter>::AddMarker(ELetter::C, BoardMarker{2});
    ASSERT_NE(EnumInfo<ELetter>::GetMarker<BoardMarker>(ELetter::C), nullptr);
    EXPECT_EQ(EnumInfo<ELetter>::GetMarker<BoardMarker>(ELetter::C)->board, 2);
    EXPECT_EQ(EnumInfo<ELetter>::GetMarker<BoardMarker>(ELetter::D), nullptr);
    EXPECT_EQ(EnumInfo<ELetter>::GetMarker<int>(ELetter::C), nullptr);
}

TEST(EnumArray, NoneMemberHasNoSlotAndTheLastSlotIsReachedByPosition)
{
    LogLines log;
    EnumArray<ELetter, int> array;
    EXPECT_EQ(array.Length(), 4);
    array[ELetter::B] = 10;
    array[ELetter::C] = 11;
    array[ELetter::D] = 12;
    EXPECT_EQ(array[0], 10);
    EXPECT_EQ(array[1], 11);
    EXPECT_EQ(array[2], 12);
    // The length counts all four members, so slot 3 exists and starts at the default, but
    // ELetter::A does not lead to it. Only a position reaches it.
    EXPECT_EQ(array[3], 0);
    EXPECT_FALSE(array.HasSlot(ELetter::A));
    // Out of range: a write fails where the caller sees it, logged, the array unchanged; a const read gives the
    // default.
    EXPECT_THROW(array[ELetter::A] = 99, std::out_of_range);
    EXPECT_THROW(array[4] = 99, std::out_of_range);
    EXPECT_THROW(array[std::uint32_t(0xFFFFFFFF)] = 99, std::out_of_range);
    // The three rejected writes above logged one message each. The HasSlot query added none.
    EXPECT_EQ(log.Count("out of range"), 3);
    for (int v : array) EXPECT_NE(v, 99);
    const auto& read = array;
    EXPECT_EQ(read[ELetter::A], 0);
    EXPECT_EQ(read[-1], 0);
    // The two const reads raise the count from 3 to 5: they log like the writes but return the
    // default instead of throwing.
    EXPECT_EQ(log.Count("out of range"), 5);
    array[3] = 13;
    EXPECT_EQ(array[std::uint32_t(3)], 13);
}

TEST(EnumArray, FlaggedSlotsFollowTheHighestBit)
{
    LogLines log;
    EnumArray<EBits, int> array;
    EXPECT_EQ(array.Length(), 4);
    // A combined value goes by its highest bit alone: 12 is 8 + 4 and gives slot 3, and 3 is 2 + 1
    // and gives slot 1.
    struct Case {
        std::int32_t value;
        int slot;
    } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {12, 3}, {3, 1}};
    for (const auto& c : cases) EXPECT_EQ(array.ConvertEnumToIndex(EBits(c.value)), c.slot) << c.value;
    // The conversion does not check the length: bit 30 gives 30 although the array has four slots.
    // The range check comes with the access.
    EXPECT_EQ(array.ConvertEnumToIndex(EBits(1 << 30)), 30);
    // Zero has no set bit and therefore no slot.
    EXPECT_FALSE(array.HasSlot(EBits(0)));
    EXPECT_THROW(array[EBits(0)] = 1, std::out_of_range);
    // The const view picks the overload that returns a default; the non-const one throws, as on
    // the line before.
    EXPECT_EQ(std::as_const(array)[EBits(0)], 0);
    EXPECT_EQ(log.Count("out of range"), 2);
}

TEST(EnumArray, PairsDefaultsCopiesAndEnumeration)
{
    EnumArray<ELetter, char> pairs{{ELetter::C, 'x'}, {ELetter::C, 'y'}};
    // Pairs are applied in order, so the later of two pairs for one member wins.
    EXPECT_EQ(pairs[ELetter::C], 'y');

    int shared = 1;
    // The fill value is copied into each slot, so all four hold the same pointer, and a write
    // through slot 0 shows in slot 3.
    EnumArray<ELetter, int*> same(&shared);
    *same[0] = 5;
    EXPECT_EQ(*same[3], 5);

    EnumArray<ELetter, int> source(7);
    EnumArray<ELetter, int> copy(source);
    copy[1] = 8;
    // Copying gives the new array its own slots, so the write to the copy leaves the source at 7.
    EXPECT_EQ(source[1], 7);

    EnumArray<Holder::ENested, bool> flags;
    flags[Holder::ENested::Second] = true;
    EXPECT_TRUE(flags[1]);

    EnumArray<EDup, int> three;  // X, Y, Z: three slots
    auto e = three.GetEnumerator();
    std::vector<int> positions;
    while (e.MoveNext()) positions.push_back(e.Current().first);
    // The enumerator reports positions, not enum values: X and Y are both 1 but come out as 0 and
    // 1.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    // After the end MoveNext keeps returning false and does not start again.
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    EXPECT_FALSE((EnumArray<EDup, int>::IsValidEnum()));
    EXPECT_TRUE((EnumArray<ELetter, int>::IsValidEnum()));
}

namespace {
// The game's kind of table for flag sets with a none member 0 and an all member -1.
template <typename E, typename V>
struct NoneAllArray : EnumArray<E, V> {
    // The pairs are set in this constructor's body, not passed to the base constructor. While a
    // base constructor runs, a virtual call reaches the base version, and the override below would
    // be ignored.
    NoneAllArray(std::initializer_list<std::pair<E, V>> pairs) { this->SetFromPairs(pairs); }
    int ConvertEnumToIndex(E e) const override
    {
        // None takes slot 0, so single bits move up by one: Ocean (1) goes from 0 to 1 and City
        // (2) from 1 to 2. Any is -1, with every bit set, and must be caught before the
        // highest-bit rule to land in the last slot, 3.
        const std::int32_t v = EnumInfo<E>::ConvertToInt(e);
        if (v == 0) return 0;
        if (v == -1) return this->Length() - 1;
        return EnumArray<E, V>::ConvertEnumToIndex(e) + 1;
    }
};
enum class ETile : std::int32_t { None = 0, Ocean = 1, City = 2, Any = -1 };
ORVO_FLAGS_ENUM(ETile, None, Ocean, City, Any)
}  // namespace

TEST(EnumArray, SubclassConversionIsUsedWhenFillingFromPairs)
{
    NoneAllArray<ETile, int> table{{ETile::None, 1}, {ETile::Ocean, 2}, {ETile::City, 3}, {ETile::Any, 4}};
    // Each value sits at the slot its member converts to, so reading from begin to end gives the
    // pairs in slot order.
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()), (std::vector<int>{1, 2, 3, 4}));
}

TEST(EnumString, ResolvesOnceAndKeepsWrittenValues)
{
    {
        LogLines log;
        EnumString<ELetter> empty;
        // Without a name the result is the member with value 0, and nothing is logged.
        EXPECT_EQ(empty.Value(), ELetter::B);
        EXPECT_TRUE(log.lines.empty());
    }
    {
        LogLines log;
        EnumString<ELetter> unknown("Q");
        EXPECT_EQ(unknown.Value(), ELetter(0));
        EXPECT_EQ(unknown.Value(), ELetter(0));
        // Two reads of an unknown name log once: the fallback to 0 is remembered and the name is
        // not looked up again.
        ASSERT_EQ(log.Count("Couldn't find Q in ELetter in"), 1);
    }
    EnumString<ELetter> named("D");
    EXPECT_EQ(named.Value(), ELetter::D);
    // A value written before the first read is kept, and stored by its name.
    EnumString<ELetter> written("D");
    // Resolving is put off until the first read, so a written value must also mark the name as
    // resolved. Otherwise the read would bring back D.
    written.SetValue(ELetter::C);
    EXPECT_EQ(written.Value(), ELetter::C);
    EXPECT_EQ(written.Name(), "C");
}

TEST(EnumHelpers, ComparerFlagsAndEnumFlags)
{
    FastEnumIntComparer<ELetter> cmp;
    // The comparer is signed, so A (-1) comes before B, the opposite of the unsigned order in
    // which EnumInfo lists them.
    EXPECT_EQ(cmp.Compare(ELetter::A, ELetter::B), -1);
    EXPECT_EQ(cmp.Compare(ELetter::D, ELetter::C), 1);
    EXPECT_EQ(FastEnumIntComparer<EBits>().GetHashCode(EBits(7)), 7);
    EXPECT_TRUE(cmp.Equals(ELetter::C, ELetter(1)));

    // An empty mask separates the two queries: IsSet asks for all bits and is true for none,
    // HasAny asks for at least one and is false.
    EXPECT_TRUE(Flags::IsSet(std::int32_t(5), std::int32_t(0)));
    EXPECT_FALSE(Flags::HasAny(std::int32_t(5), std::int32_t(0)));
    EXPECT_TRUE(Flags::IsSet(std::int32_t(5), std::int32_t(4)));
    // 5 & 6 is 4, not 6, so only part of the mask is set.
    EXPECT_FALSE(Flags::IsSet(std::int32_t(5), std::int32_t(6)));
    // Toggle is an exclusive or: 0xF0 ^ 0x11 is 0xE1, with the shared bit 0x10 cleared and 0x01
    // set.
    EXPECT_EQ(Flags::Toggle(std::uint8_t(0xF0), std::uint8_t(0x11)), std::uint8_t(0xE1));
    EXPECT_EQ(Flags::Unset(std::int16_t(7), std::int16_t(2)), std::int16_t(5));

    struct Authored : EnumFlags<ELetter> {
        Authored() { m_enumList = {ELetter::C, ELetter::A}; }
    } authored;
    EXPECT_TRUE(authored.HasEnumValueInList(ELetter::A));
    EXPECT_FALSE(authored.HasEnumValueInList(ELetter::B));
    EXPECT_EQ(authored.EnumType(), "ELetter");
}

TEST(BitMaskHelper, IntegerForms)
{
    using QVD::BitMaskHelper;
    EXPECT_TRUE(BitMaskHelper::HasFlags(6, 2));
    // 6 & 3 is 2, so one of the two wanted bits is missing.
    EXPECT_FALSE(BitMaskHelper::HasFlags(6, 3));
    EXPECT_TRUE(BitMaskHelper::HasFlags(0, 0));
    EXPECT_EQ(BitMaskHelper::GetBinaryValueAmount(0), 0);
    EXPECT_EQ(BitMaskHelper::GetBinaryValueAmount(255), 8);
    // Negative values count as 32-bit patterns: -1 has every bit set, and INT32_MIN below has just
    // the sign bit and so is a single flag.
    EXPECT_EQ(BitMaskHelper::GetBinaryValueAmount(-1), 32);
    EXPECT_FALSE(BitMaskHelper::IsSingleFlag(0));
    EXPECT_TRUE(BitMaskHelper::IsSingleFlag(8));
    EXPECT_FALSE(BitMaskHelper::IsSingleFlag(12));
    EXPECT_TRUE(BitMaskHelper::IsSingleFlag(INT32_MIN));
    EXPECT_TRUE(BitMaskHelper::HasOffsetFlag(5, 2));
    // Offsets are bit positions and wrap at 32: 34 becomes 2, and bit 2 is set in 5.
    EXPECT_TRUE(BitMaskHelper::HasOffsetFlag(5, 34));
    EXPECT_FALSE(BitMaskHelper::HasAnyOffsetFlag(5, 1));
    std::int32_t mask = 5;
    BitMaskHelper::AddOffsetFlag(mask, 31);
    // Bit 31 is the sign bit, so setting it turns the mask negative. Removing it must give back
    // exactly 5.
    EXPECT_LT(mask, 0);
    BitMaskHelper::RemoveOffsetFlag(mask, 31);
    EXPECT_EQ(mask, 5);
    EXPECT_TRUE(BitMaskHelper::HasFlags(EMask::C, 4));
    EXPECT_TRUE(BitMaskHelper::HasFlags(EMask(6), EMask::B));
}

TEST(BitMaskHelper, FlagWalksAreInAscendingBitOrder)
{
    using QVD::BitMaskHelper;
    EXPECT_EQ(BitMaskHelper::GetMaxFlagInt<EMask>(), 16);
    std::vector<EMask> seen;
    // 31 covers bits 0 to 4, but bit 3 (value 8) has no member and is skipped. None is not visited
    // either, having no bit.
    BitMaskHelper::ForEachValidFlags<EMask>(31, [&](EMask m) { seen.push_back(m); });
    EXPECT_EQ(seen, (std::vector<EMask>{EMask::A, EMask::B, EMask::C, EMask::D}));
    seen.clear();
    // 64 lies above the largest member and is ignored, and B comes before D although 16 is written
    // first.
    BitMaskHelper::ForEachValidFlags<EMask>(16 | 2 | 64, [&](EMask m) { seen.push_back(m); });
    EXPECT_EQ(seen, (std::vector<EMask>{EMask::B, EMask::D}));

    // With no single-bit member the largest flag is 0, so even a mask of all ones makes no call.
    EXPECT_EQ(BitMaskHelper::GetMaxFlagInt<ENoBits>(), 0);
    int calls = 0;
    BitMaskHelper::ForEachValidFlags<ENoBits>(-1, [&](ENoBits) { ++calls; });
    EXPECT_EQ(calls, 0);

    // The names run by bit position up to the highest member, with a filler for the unused value
    // 2. None gets no entry.
    EXPECT_EQ(BitMaskHelper::GetMaskDisplayNames<ESparse>(), (std::vector<std::string>{"A", "<undefined>", "B", "C"}));
    EXPECT_FALSE(QVD::BitMaskAttribute::For<int>().EnumType().has_value());
    EXPECT_EQ(QVD::BitMaskAttribute::For<EMask>().EnumType(), std::type_index(typeid(EMask)));
}
