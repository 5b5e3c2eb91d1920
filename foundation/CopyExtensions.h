// Refills one collection or dictionary from another: Copy shares the items, DeepCopy duplicates them.
#pragma once

#include <memory>
#include <type_traits>

#include "foundation/Log.h"

namespace QVD {

class CopyExtensions {
public:
    // dst is emptied, then holds src's items (or pairs) in src's order; items are shared.
    template <typename Dst, typename Src>
    static void Copy(Dst& dst, const Src& src)
    {
        Clear(dst);
        if constexpr (
            requires { typename Src::mapped_type; } || requires { src.begin()->second; }) {
            for (const auto& entry : src) Store(dst, entry.first, entry.second);
        } else {
            if constexpr (requires { dst.reserve(std::size_t{}); }) dst.reserve(std::size(src));
            for (const auto& item : src) Append(dst, item);
        }
    }

    // dst is emptied, then holds a copy of each of src's items (or values under their keys).
    template <typename Dst, typename Src>
    static void DeepCopy(Dst& dst, const Src& src)
    {
        Clear(dst);
        if constexpr (requires { src.begin()->second; }) {
            for (const auto& entry : src) Store(dst, entry.first, CopyItem(entry.second));
        } else {
            for (const auto& item : src) Append(dst, CopyItem(item));
        }
    }

    // A copy of one record through its own Copy (null stays null, logged).
    template <typename P>
    static P CopyItem(const P& item)
    {
        if constexpr (requires { item.get(); }) {
            using T = typename P::element_type;
            if (!item) {
                Orvo::Log::Error("CopyExtensions.DeepCopy: a source item is missing");
                return P{};
            }
            if constexpr (requires { item->template Copy<T>(); }) {
                return P(item->template Copy<T>());
            } else {
                return P(static_cast<T*>(item->Copy().release()));
            }
        } else if constexpr (requires { item.Copy(); }) {
            return item.Copy();
        } else {
            return item;
        }
    }

private:
    template <typename C>
    static void Clear(C& c)
    {
        if constexpr (requires { c.clear(); }) c.clear();
        else c.Clear();
    }
    template <typename C, typename T>
    static void Append(C& c, T&& item)
    {
        if constexpr (requires { c.push_back(std::forward<T>(item)); }) c.push_back(std::forward<T>(item));
        else c.Add(std::forward<T>(item));
    }
    template <typename D, typename K, typename V>
    static void Store(D& d, const K& key, V&& value)
    {
        d[key] = std::forward<V>(value);
    }
};

}  // namespace QVD
