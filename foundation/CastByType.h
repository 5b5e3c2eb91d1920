// A dynamic_cast for hot paths where the same few concrete types come again and again (a game's banks, its
// context, the events of a replay): where the target part lies in an object depends only on the object's concrete
// type and on which of its parts the pointer names, so one dynamic_cast per type finds it and the place is kept, a
// few types per cast and thread. The cast of an object of a type not kept is dynamic_cast itself.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

template <typename To, typename From>
To* CastByType(From* from)
{
    static_assert(std::is_polymorphic_v<From>, "CastByType casts from a polymorphic type");
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    struct Place {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Given = 0;   // where the given part lies in the whole object
        std::ptrdiff_t Target = 0;  // where the target part lies, unless there is none
        bool None = false;
    };
    constexpr std::size_t kPlaces = 8;
    thread_local std::array<Place, kPlaces> places{};
    thread_local std::size_t next = 0;
    if (!from) return nullptr;
    const std::type_info* type = &typeid(*from);
    Byte* whole = static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void*, void*>>(from));
    const std::ptrdiff_t part = reinterpret_cast<Byte*>(from) - whole;
    for (const Place& place : places)
        if (place.Type == type && place.Given == part)
            return place.None ? nullptr : reinterpret_cast<To*>(whole + place.Target);
    To* to = dynamic_cast<To*>(from);
    places[next] = {type, part, to ? reinterpret_cast<const char*>(to) - whole : 0, to == nullptr};
    next = (next + 1) % kPlaces;
    return to;
}

// The same for a shared pointer: the result shares the ownership of the given one.
template <typename To, typename From>
std::shared_ptr<To> SharedCastByType(const std::shared_ptr<From>& from)
{
    To* to = CastByType<To>(from.get());
    return to ? std::shared_ptr<To>(from, to) : nullptr;
}
