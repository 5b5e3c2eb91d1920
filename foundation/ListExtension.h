// The game's free operations on lists, among them the seeded shuffle every client must replay identically.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ADictionary.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/GlobalRandom.h"
#include "foundation/Log.h"
#include "foundation/SeededRandom.h"

namespace QVD {

// Adds, removes, converts, prints, shuffles and draws from lists, as static templates that work on
// any container with the few members each one uses. Random results come from two sources: a
// SeededRandom, local or passed in, and the process-wide GlobalRandom, whose state is shared by
// its users. Both index pickers pass their source as a callback to DistinctIndexes, and the
// shuffles exchange items through Swap. A replay matches only while the list size, the seed and
// the number and order of the draws stay the same.
class ListExtension {
public:
    template <typename L, typename T>
    static bool AddNonNull(L& list, T* item)
    {
        if (!item) return false;
        list.push_back(item);
        return true;
    }
    template <typename L, typename T>
    static bool AddNonNull(L& list, const std::optional<T>& item)
    {
        if (!item) return false;
        list.push_back(*item);
        return true;
    }
    template <typename L, typename Items>
    static void AddRangeNonNull(L& list, const Items& items)
    {
        // The item type selects the pointer or the optional overload; null pointers and empty
        // optionals are skipped silently.
        for (const auto& item : items) AddNonNull(list, item);
    }

    template <typename L, typename T>
    static bool AddUnique(L& list, const T& item)
    {
        // A linear scan, so adding many items one by one costs time in proportion to the product
        // of both sizes.
        for (const auto& existing : list)
            if (existing == item) return false;
        list.push_back(item);
        return true;
    }
    template <typename L, typename Items>
    static void AddRangeUnique(L& list, const Items& items)
    {
        // Each item is tested against the list as already extended, so duplicates within items
        // collapse too: [1] with {2, 2, 1} becomes [1, 2].
        for (const auto& item : items) AddUnique(list, item);
    }
    // Removes the first equal item of each entry.
    template <typename L, typename Items>
    static void RemoveRange(L& list, const Items& items)
    {
        for (const auto& item : items) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (*it == item) {
                    // The erase invalidates the iterator, so the inner loop has to end here. That
                    // also limits each entry to one removal: taking {5} from [5, 5, 7] leaves [5,
                    // 7].
                    list.erase(it);
                    break;
                }
            }
        }
    }

    template <typename Src, typename Conv>
    static auto CreateList(const Src& source, Conv converter)
    {
        // The element type comes from an unevaluated call: begin() is not dereferenced here, so an
        // empty source is fine.
        std::vector<std::remove_cvref_t<decltype(converter(*source.begin()))>> result;
        result.reserve(source.size());
        for (const auto& item : source) result.push_back(converter(item));
        return result;
    }
    template <typename Src, typename Pred, typename Conv>
    static auto CreateList(const Src& source, Pred predicate, Conv converter)
    {
        std::vector<std::remove_cvref_t<decltype(converter(*source.begin()))>> result;
        // ForAll reaches items by index, so this overload needs a source with operator[], while
        // the one without a predicate only needs iteration and size().
        ForAll(source, predicate, [&](const auto& item) { result.push_back(converter(item)); });
        return result;
    }
    template <typename Src, typename Conv>
    static auto CreateListUnique(const Src& source, Conv converter)
    {
        std::vector<std::remove_cvref_t<decltype(converter(*source.begin()))>> result;
        for (const auto& item : source) AddUnique(result, converter(item));
        return result;
    }
    template <typename Src, typename Conv>
    static auto CreateListNonNull(const Src& source, Conv converter)
    {
        using R = std::remove_cvref_t<decltype(converter(*source.begin()))>;
        // The converter says "nothing" with a null pointer or an empty optional. Pointers are
        // stored as they are; optionals are unwrapped, so the result holds plain values.
        if constexpr (std::is_pointer_v<R>) {
            std::vector<R> result;
            for (const auto& item : source) AddNonNull(result, converter(item));
            return result;
        } else {
            std::vector<typename R::value_type> result;
            for (const auto& item : source) AddNonNull(result, converter(item));
            return result;
        }
    }

    // The count is read once; the action runs on each item for which the predicate holds.
    template <typename L, typename Pred, typename Action>
    static void ForAll(L& list, Pred predicate, Action action)
    {
        // Items that the action appends are not visited. The action must not shrink the list, or
        // later indexes would run past its end.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i)
            if (predicate(list[i])) action(list[i]);
    }

    // Items' texts joined by "," (inline) or by line breaks; "null" for a missing collection.
    template <typename C>
    static std::string Print(const C* collection, bool isInline = true)
    {
        if (!collection) return "null";
        return Print(*collection, isInline);
    }
    // The constraint sends pointers to the null-checking overload; without it a pointer to a
    // non-const list would match this one better.
    template <typename C>
    requires(!std::is_pointer_v<C>) static std::string Print(const C& collection, bool isInline = true)
    {
        std::string text;
        bool first = true;
        for (const auto& item : collection) {
            if (!first) text += isInline ? "," : "\n";
            first = false;
            text += ItemText(item);
        }
        return text;
    }

    // An item drawn with the process-wide generator; the default value (and no draw) when empty.
    template <typename L>
    static typename L::value_type Random(const L& list)
    {
        if (list.empty()) return typename L::value_type{};
        return list[std::size_t(Orvo::GlobalRandom::Range(0, static_cast<std::int32_t>(list.size())))];
    }

    // Indexes outside the list are logged and change nothing.
    template <typename L>
    static void Swap(L& list, int indexA, int indexB)
    {
        const int n = static_cast<int>(list.size());
        if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) {
            Orvo::Log::Error(Orvo::Format("Swap: index {0} or {1} is out of range (count {2})", indexA, indexB, n));
            return;
        }
        // Equal indexes copy the item out and back, which leaves the list as it was; the shuffles
        // rely on this when they draw the last position.
        auto kept = list[std::size_t(indexA)];
        list[std::size_t(indexA)] = list[std::size_t(indexB)];
        list[std::size_t(indexB)] = kept;
    }

    // n - 1 draws with bounds n, n - 1, ..., 2, fixing positions from the end towards the start.
    template <typename L>
    static void ShuffleRandom(L& list, SeededRandom& aRandomizer)
    {
        int n = static_cast<int>(list.size());
        if (n < 2) return;
        while (true) {
            // With 4 items and k = 1 in the first round, items 1 and 3 change places and position
            // 3 is final. Drawing k = n - 1 leaves the item in place but still uses up a draw.
            const int k = aRandomizer.Next(0, n) % n;
            Swap(list, k, n - 1);
            // Tested before the decrement, so no draw is spent on the single item left. One more
            // draw would shift the sequence for whoever uses the same randomizer next.
            if (n == 2) return;
            --n;
        }
    }
    template <typename L>
    static void Shuffle(L& list, std::int32_t aSeed)
    {
        // The generator is local to the call, so the shuffle neither disturbs nor depends on draws
        // made elsewhere.
        SeededRandom random(aSeed);
        ShuffleRandom(list, random);
    }
    // Seeded with the millisecond part of the current time.
    template <typename L>
    static void Shuffle(L& list)
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The remainder leaves a seed from 0 to 999, so a list of a given size can end in at most
        // 1000 different orders, and two calls within the same millisecond shuffle alike.
        Shuffle(list,
                static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
    }
    template <typename L>
    static void ShuffleGlobalRandom(L& list)
    {
        int n = static_cast<int>(list.size());
        // Swaps from the end as ShuffleRandom does, but on the shared generator, so the outcome
        // also depends on what was drawn before. Lists of 0 or 1 items draw nothing.
        while (n > 1) {
            const int k = Orvo::GlobalRandom::Range(0, n);
            Swap(list, k, n - 1);
            --n;
        }
    }
    template <typename L>
    static void ShuffleGlobalRandom(L& list, std::int32_t aSeed)
    {
        // The shared generator is not put back afterwards, so later draws by other code continue
        // from this seed.
        Orvo::GlobalRandom::InitState(aSeed);
        ShuffleGlobalRandom(list);
    }

    // count distinct indexes of source, none of them ignored. Asking for more than there are is logged
    // as an error and gives an empty list.
    template <typename L>
    static std::vector<int> GetDistinctRandomIndexes(const L& source, int count, std::optional<std::int32_t> aSeed = {},
                                                     const std::vector<int>* aIndexToIgnore = nullptr)
    {
        // Pass a seed when the choice has to be repeatable; without one the generator is
        // default-constructed.
        SeededRandom random = aSeed ? SeededRandom(*aSeed) : SeededRandom();
        return DistinctIndexes(static_cast<int>(source.size()), count, aIndexToIgnore,
                               [&](int max) { return random.Next(max); });
    }
    template <typename L>
    static std::vector<int> GetDistinctGlobalRandomIndexes(const L& source, int count,
                                                           const std::vector<int>* aIndexToIgnore = nullptr)
    {
        return DistinctIndexes(static_cast<int>(source.size()), count, aIndexToIgnore,
                               [](int max) { return Orvo::GlobalRandom::Range(0, max); });
    }

    template <typename Seq>
    static auto ToIndexedDictionary(const Seq& sequence)
    {
        return ToIndexedDictionary(sequence, [](const auto& item) { return item; });
    }
    template <typename Seq, typename Sel>
    static auto ToIndexedDictionary(const Seq& sequence, Sel valueSelector)
    {
        Orvo::ADictionary<int, std::remove_cvref_t<decltype(valueSelector(*sequence.begin()))>> result;
        // Starting at -1 lets the pre-increment give the first item key 0: {a, b} becomes 0 -> a,
        // 1 -> b.
        int index = -1;
        for (const auto& item : sequence) result[++index] = valueSelector(item);
        return result;
    }

    template <typename T>
    static std::string ItemText(const T& item)
    {
        // The first matching branch wins, so the order counts: an enum with a name table prints
        // its name before the general conversion is considered, and a pointer is followed, through
        // several levels if need be, until a value or a null is reached.
        if constexpr (std::is_enum_v<T> && requires { OrvoEnumTable(static_cast<T*>(nullptr)); }) {
            return Orvo::EnumInfo<T>::GetName(item);
        } else if constexpr (std::is_pointer_v<T>) {
            return item ? ItemText(*item) : std::string("null");
        } else if constexpr (requires { item.ToString(); }) {
            return item.ToString();
        } else if constexpr (std::is_constructible_v<Orvo::FormatArg, const T&>) {
            return Orvo::ToText(Orvo::FormatArg(item));
        } else {
            return Orvo::Format("{0}", "?");
        }
    }

private:
    template <typename Draw>
    static std::vector<int> DistinctIndexes(int sourceCount, int count, const std::vector<int>* ignore, Draw draw)
    {
        if (count > sourceCount) {
            Orvo::Log::Error(
                Orvo::Format("GetDistinctRandomIndexes: count {0} exceeds the source count {1}", count, sourceCount));
            return {};
        }
        std::vector<char> present(std::size_t(sourceCount), 1);
        int remaining = sourceCount;
        if (ignore) {
            for (int idx : *ignore) {
                // The present test counts a repeated entry once, and entries outside the source
                // are skipped; otherwise remaining would fall too low. A source of 5 with ignore
                // {1, 1, 9} leaves 4.
                if (idx >= 0 && idx < sourceCount && present[std::size_t(idx)]) {
                    present[std::size_t(idx)] = 0;
                    --remaining;
                }
            }
            if (remaining < count) {
                Orvo::Log::Error(
                    Orvo::Format("GetDistinctRandomIndexes: count {0} exceeds the {1} indexes left", count, remaining));
                return {};
            }
        }
        std::vector<int> result;
        // When more than half is wanted, it is cheaper to draw the indexes to drop. With 10 items
        // and nothing ignored, count 6 strikes out four; count 5 takes the other branch, since 5 <
        // 5 is false. This branch returns ascending indexes, the other one returns them in the
        // order drawn.
        if (static_cast<float>(sourceCount) * 0.5f < static_cast<float>(count)) {
            while (remaining > count) {
                const int k = draw(sourceCount);
                if (present[std::size_t(k)]) {
                    present[std::size_t(k)] = 0;
                    --remaining;
                }
            }
            for (int i = 0; i < sourceCount; ++i)
                if (present[std::size_t(i)]) result.push_back(i);
        } else {
            std::vector<char> taken(std::size_t(sourceCount), 0);
            // This ends because the checks above left at least count usable indexes. Rejected
            // draws are repeated, so the number of draws varies. A count of 0 or less returns an
            // empty list without drawing.
            while (static_cast<int>(result.size()) < count) {
                const int k = draw(sourceCount);
                if (taken[std::size_t(k)] || !present[std::size_t(k)]) continue;
                taken[std::size_t(k)] = 1;
                result.push_back(k);
            }
        }
        return result;
    }
};

}  // namespace QVD
