// The game's generators with their stash, the stash of the whole game, enum arrays and markers.
#include <gtest/gtest.h>

#include <climits>

#include "model/EnumUtility.h"
#include "model/Game.h"
#include "model/QV_EnumArray.h"

namespace {

// Checks that seeded draws repeat exactly, that saved generator states can be restored, and that
// enum arrays and markers find the right entry. This helper draws the next n raw numbers and so
// moves the generator on. Most random tests compare two such sequences, which makes the order of
// copying, drawing and restoring part of each test. The enums declared here feed the array and
// marker tests.
std::vector<std::int32_t> Raw(QVD::SeededRandom& r, int n)
{
    std::vector<std::int32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.Next());
    }
    return out;
}

// Has single bits plus two values that are not one bit, None and Any. The array must give those
// slots too, so its length is 15.
enum class ETestTag : std::int32_t {
    None = 0,
    A = 1,
    B = 2,
    C = 4,
    D = 8,
    E = 16,
    F = 32,
    G = 64,
    H = 128,
    I = 256,
    J = 512,
    K = 1024,
    L = 2048,
    M = 4096,
    Any = -1,
};
// The order of the names here sets the slots the array test expects: None is 0, A is 1, M is 13
// and Any is 14.
ORVO_FLAGS_ENUM(ETestTag, None, A, B, C, D, E, F, G, H, I, J, K, L, M, Any)

enum class ETestBoard : std::int32_t { First = 0, Second = 1 };
ORVO_ENUM(ETestBoard, First, Second)

struct BoardMarker {
    int Board;
};

}  // namespace

TEST(RandomGeneratorService, GoldenSequencesAndSeeds)
{
    RandomGeneratorService zero(0);
    EXPECT_EQ(Raw(zero.SynchronizedRandom, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166}));
    // Both generators start from the same seed but advance separately, so the three draws above do
    // not affect this one.
    EXPECT_EQ(Raw(zero.LocalRandom, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166}));
    RandomGeneratorService one(1);
    EXPECT_EQ(Raw(one.SynchronizedRandom, 3), (std::vector<std::int32_t>{534011718, 237820880, 1002897798}));
    RandomGeneratorService large(2000000000);
    EXPECT_EQ(Raw(large.SynchronizedRandom, 3), (std::vector<std::int32_t>{224431583, 2141996799, 1553033465}));

    RandomGeneratorService positive(77), negative(-77);
    // The sign of the seed does not matter.
    EXPECT_EQ(Raw(positive.SynchronizedRandom, 5), Raw(negative.SynchronizedRandom, 5));
    RandomGeneratorService minimum(INT32_MIN), maximum(INT32_MAX);
    // INT32_MIN has no positive counterpart in 32 bits, so it gives the same sequence as
    // INT32_MAX.
    EXPECT_EQ(Raw(minimum.SynchronizedRandom, 5), Raw(maximum.SynchronizedRandom, 5));

    RandomGeneratorService ranges(12345);
    std::vector<std::int32_t> tens;
    for (int i = 0; i < 10; ++i) {
        tens.push_back(ranges.SynchronizedRandom.Next(0, 10));
    }
    EXPECT_EQ(tens, (std::vector<std::int32_t>{0, 0, 7, 5, 7, 8, 1, 7, 2, 5}));
}

TEST(RandomGeneratorService, RangesAndWideDraws)
{
    RandomGeneratorService a(9), b(9);
    for (int i = 0; i < 20; ++i) {
        // The upper bound is exclusive, so Next(0, 1) can give nothing but 0.
        EXPECT_EQ(a.SynchronizedRandom.Next(0, 1), 0);
    }
    // Next (5, 5) is 5 and still consumes one raw number.
    RandomGeneratorService c(9);
    EXPECT_EQ(c.SynchronizedRandom.Next(5, 5), 5);
    // Skips the one raw number that Next(5, 5) used up, so both generators should now be at the
    // same place.
    b.SynchronizedRandom.Next();
    EXPECT_EQ(c.SynchronizedRandom.Next(), b.SynchronizedRandom.Next());

    // The full 32-bit range takes two raw numbers per draw.
    RandomGeneratorService wide(4), raw(4);
    for (int i = 0; i < 50; ++i) {
        const std::int32_t first = raw.SynchronizedRandom.Next();
        const std::int32_t second = raw.SynchronizedRandom.Next();
        // The second raw number only decides the sign: an even one negates the first.
        const std::int32_t r = second % 2 == 0 ? -first : first;
        // Shifts and scales the signed number into the range from 0 up to, but not including, 1.
        // The lowest value, -2147483646, gives 0 and so ends up as INT32_MIN below.
        const double sample = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
        // The scaled sample can exceed 32 bits, so the sum is done in 64 bits and narrowed only at
        // the end.
        const auto expected = static_cast<std::int32_t>(static_cast<std::int64_t>(sample * 4294967295.0) +
                                                        static_cast<std::int64_t>(INT32_MIN));
        EXPECT_EQ(wide.SynchronizedRandom.Next(INT32_MIN, INT32_MAX), expected);
    }
    // After 50 wide draws and 100 raw ones both generators must be in step, which proves that each
    // wide draw takes exactly two.
    EXPECT_EQ(wide.SynchronizedRandom.Next(), raw.SynchronizedRandom.Next());
    EXPECT_EQ(wide.SynchronizedRandom.Next(3, 2), 3);  // refused, logged
}

TEST(RandomGeneratorService, CopiesAndStashNesting)
{
    RandomGeneratorService source(31);
    // One draw before copying shows that the copies take over the current position and not just
    // the seed.
    source.SynchronizedRandom.Next();
    RandomGeneratorService copy(source);
    RandomGeneratorService deep(0);
    deep.DeepCopy(source);
    // Drawn after both copies were made. The source moves on here, and the copies must still give
    // these same four numbers.
    const auto expected = Raw(source.SynchronizedRandom, 4);
    EXPECT_EQ(Raw(copy.SynchronizedRandom, 4), expected);
    EXPECT_EQ(Raw(deep.SynchronizedRandom, 4), expected);

    RandomGeneratorService service(5);
    service.PushStash();
    const auto firstThree = Raw(service.SynchronizedRandom, 3);
    service.PushStash();
    const auto nested = Raw(service.LocalRandom, 2);
    // Moves the generator further on, so the next check passes only if the pop really goes back to
    // the second push.
    Raw(service.LocalRandom, 7);
    service.PopStash();
    EXPECT_EQ(Raw(service.LocalRandom, 2), nested);
    service.PopStash();
    // The second pop goes back to the first push, before firstThree was drawn, so the first of
    // those numbers comes again.
    EXPECT_EQ(Raw(service.SynchronizedRandom, 1).front(), firstThree.front());
    EXPECT_EQ(service.StashDepth(), 0u);
    // Each game's generators keep their own stack: another's push is not popped here.
    RandomGeneratorService other(9);
    other.PushStash();
    service.PopStash();
    EXPECT_EQ(other.StashDepth(), 1u);
    // Popping an empty stack changes nothing.
    RandomGeneratorService alone(5), twin(5);
    // Moves both off their starting point. If popping an empty stack reset the generator to its
    // seed, the two would differ below.
    alone.SynchronizedRandom.Next();
    twin.SynchronizedRandom.Next();
    alone.PopStash();
    EXPECT_EQ(alone.SynchronizedRandom.Next(), twin.SynchronizedRandom.Next());
}

TEST(Game, ServicesAndStash)
{
    Game game;
    EXPECT_EQ(game.GetCurrentGame(), nullptr);
    game.m_RandomService = std::make_unique<RandomGeneratorService>(8);
    game.m_StashGameDataService = std::make_unique<StashGameDataService>();
    IServiceProvider& provider = game;
    EXPECT_EQ(provider.GetRandomGeneratorService(), game.m_RandomService.get());
    EXPECT_EQ(provider.GetEventHistory(), nullptr);

    auto stash = std::make_unique<StashedGameData>();
    stash->GameStateEventIndex = 4;
    // The copy is taken before the draws below, so it holds the position they started from.
    stash->RNGService = std::make_unique<RandomGeneratorService>(*game.m_RandomService);
    game.m_StashGameDataService->CurrentStash = std::move(stash);
    const auto drawn = Raw(game.m_RandomService->SynchronizedRandom, 3);
    // Consume hands the stash over to the caller and leaves the service empty, so a stash can be
    // used just once.
    auto consumed = provider.GetStashGameDataService()->Consume();
    ASSERT_TRUE(consumed);
    EXPECT_FALSE(game.m_StashGameDataService->CurrentStash);
    EXPECT_EQ(consumed->GameStateEventIndex, 4);
    // Restores the state in place. The service object stays the same, so pointers to it remain
    // valid.
    game.m_RandomService->DeepCopy(*consumed->RNGService);
    EXPECT_EQ(Raw(game.m_RandomService->SynchronizedRandom, 3), drawn);
}

TEST(QV_EnumArray, FlagSlots)
{
    QV_EnumArray<ETestTag, int> tags;
    ASSERT_EQ(tags.Length(), 15);
    EXPECT_EQ(tags.ConvertEnumToIndex(ETestTag::None), 0);
    EXPECT_EQ(tags.ConvertEnumToIndex(ETestTag::A), 1);
    EXPECT_EQ(tags.ConvertEnumToIndex(ETestTag::M), 13);
    EXPECT_EQ(tags.ConvertEnumToIndex(ETestTag::Any), 14);
    QV_EnumArray<ETestTag, int> filled{{ETestTag::C, 3}, {ETestTag::Any, 9}};
    EXPECT_EQ(filled[ETestTag::C], 3);
    // A plain number is a slot index, not an enum value: C has the value 4 but sits in slot 3.
    EXPECT_EQ(filled[3], 3);
    EXPECT_EQ(filled[14], 9);
    QV_EnumArray<ETestTag, int> copy(filled);
    EXPECT_EQ(copy[ETestTag::Any], 9);
    // The 4 is the value to fill in, not a length.
    QV_EnumArray<ETestBoard, int> boards(4);
    EXPECT_EQ(boards.ConvertEnumToIndex(ETestBoard::Second), 1);
    EXPECT_EQ(boards[ETestBoard::Second], 4);
}

TEST(EnumUtility, Markers)
{
    Orvo::EnumInfo<ETestBoard>::AddMarker(ETestBoard::Second, BoardMarker{2});
    const BoardMarker* marker = nullptr;
    EXPECT_TRUE(EnumUtility::TryGetAttributeOfType(ETestBoard::Second, marker));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Board, 2);
    EXPECT_FALSE(EnumUtility::TryGetAttributeOfType(ETestBoard::First, marker));
    // A failed lookup sets the pointer to null, so the marker found before cannot be used by
    // mistake.
    EXPECT_EQ(marker, nullptr);
    // Markers are looked up by type as well, and no int was attached to this value.
    EXPECT_EQ(EnumUtility::GetAttributeOfType<int>(ETestBoard::Second), nullptr);
}
