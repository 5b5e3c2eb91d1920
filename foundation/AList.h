// The pooled growable list: an ordinary vector that can live in the pools and be handed out as a read-only view.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/IReadHashSet.h"
#include "foundation/IReadList.h"
#include "foundation/PoolManager.h"

namespace Orvo {

// Puts an int-based list interface on top of std::vector, so the same object serves as a vector,
// as an IReadList view and as a pooled object. The elements live in the vector base, and the
// methods forward to it. The PoolManager templates after the class take lists from the pools, grow
// them to the wanted capacity, optionally fill them with pooled objects, and give list and
// contents back. They hold the manager's lock throughout.
template <typename T>
class AList : public std::vector<T>, public IReadList<T>, public IObject {
    using Base = std::vector<T>;

public:
    static constexpr bool IsPooledList = true;
    using typename Base::const_iterator;
    using typename Base::iterator;

    AList() = default;
    // An empty list with room for capacity items.
    explicit AList(int capacity) { Base::reserve(static_cast<std::size_t>(std::max(capacity, 0))); }
    AList(std::initializer_list<T> items) : Base(items) {}
    explicit AList(const IReadList<T>& other)
    {
        Base::reserve(static_cast<std::size_t>(other.Count()));
        for (const T& item : other) Base::push_back(item);
    }
    // Two integers also match this template, and vector then reads them as count and value:
    // AList<int>(3, 7) holds 7, 7, 7.
    template <typename It>
    AList(It first, It last) : Base(first, last)
    {}
    explicit AList(const std::vector<T>& items) : Base(items) {}
    AList(const AList& other) : Base(other), IReadList<T>(), IObject() {}
    AList(AList&& other) noexcept : Base(std::move(other)) {}
    AList& operator=(const AList& other)
    {
        Base::operator=(other);
        return *this;
    }
    AList& operator=(AList&& other) noexcept
    {
        Base::operator=(std::move(other));
        return *this;
    }
    AList& operator=(std::initializer_list<T> items)
    {
        Base::operator=(items);
        return *this;
    }

    // The one shared empty list of this element type; never changed nor released.
    static const IReadList<T>& Empty()
    {
        // Never deleted, so references to it stay valid through static destruction.
        static const AList* empty = new AList();
        return *empty;
    }

    using Base::begin;
    using Base::end;
    T& operator[](int index) { return Base::operator[](static_cast<std::size_t>(index)); }
    const T& operator[](int index) const override { return Base::operator[](static_cast<std::size_t>(index)); }

    int Count() const override { return static_cast<int>(Base::size()); }
    int Capacity() const { return static_cast<int>(Base::capacity()); }
    // Raises the storage to at least capacity, or shrinks it down to max(capacity, Count()).
    void SetCapacity(int capacity)
    {
        if (capacity > Capacity()) {
            Base::reserve(static_cast<std::size_t>(capacity));
        } else if (capacity < Capacity()) {
            // vector::reserve never shrinks, so the items move into a second, smaller vector that
            // is swapped in. With 5 items and a capacity of 16, SetCapacity(3) reserves 5 and
            // loses nothing. Pointers and iterators into the list are invalid afterwards.
            Base shrunk;
            shrunk.reserve(static_cast<std::size_t>(std::max(capacity, Count())));
            for (T& item : *this) shrunk.push_back(std::move(item));
            Base::swap(shrunk);
        }
    }

    void Add(const T& item) { Base::push_back(item); }
    void Add(T&& item) { Base::push_back(std::move(item)); }
    void Clear() { Base::clear(); }
    // The index runs from 0 to Count(), and Count() itself appends.
    void Insert(int index, const T& item) { Base::insert(Base::begin() + index, item); }
    void RemoveAt(int index) { Base::erase(Base::begin() + index); }
    // Removes the first equal item; whether there was one.
    bool Remove(const T& item)
    {
        auto it = std::find(Base::begin(), Base::end(), item);
        if (it == Base::end()) return false;
        Base::erase(it);
        return true;
    }

    void AddRange(const std::vector<T>& list)
    {
        ReserveFor(list.size());
        for (const T& item : list) Base::push_back(item);
    }
    void AddRange(const IReadList<T>& list)
    {
        ReserveFor(static_cast<std::size_t>(list.Count()));
        for (const T& item : list) Base::push_back(item);
    }
    void AddRange(const IReadHashSet<T>& set)
    {
        ReserveFor(static_cast<std::size_t>(set.Count()));
        for (const T& item : set) Base::push_back(item);
    }
    // Takes ranges whose length is not asked for, so growth is left to push_back. An argument
    // typed as AList or AHashSet lands here too, because an exact template match beats a
    // conversion to a base class.
    template <typename Range>
    void AddRange(const Range& range)
    {
        for (const auto& item : range) Base::push_back(item);
    }

    bool AddUnique(const T& item)
    {
        if (Contains(item)) return false;
        Base::push_back(item);
        return true;
    }

    bool Contains(const T& value) const override { return IndexOf(value) >= 0; }
    void CopyTo(T* array, int index) const override
    {
        for (const T& item : *this) array[index++] = item;
    }
    int IndexOf(const T& value) const override
    {
        // These overrides must compile for any T the list is used with. For a type without == the
        // search drops out, the result is -1, and Contains is therefore false.
        if constexpr (std::equality_comparable<T>) {
            for (int i = 0; i < Count(); ++i)
                if ((*this)[i] == value) return i;
        }
        return -1;
    }
    int LastIndexOf(const T& value) const override
    {
        if constexpr (std::equality_comparable<T>) {
            for (int i = Count() - 1; i >= 0; --i)
                if ((*this)[i] == value) return i;
        }
        return -1;
    }
    T FirstOrDefault() const override { return Base::empty() ? T{} : Base::front(); }

    // Any pair (x of this list, y of other) equal by comparer (default equality), outer loop over other.
    template <typename Other>
    bool ContainsAnyOf(const Other* other, const std::function<bool(const T&, const T&)>& comparer = {}) const
    {
        if (!other) return false;
        for (const auto& y : *other)
            for (const T& x : *this) {
                if (comparer ? comparer(x, y) : x == y) return true;
            }
        return false;
    }

    void Reset() override { Base::clear(); }
    // Back to the pool of this list's own type; the caller keeps no reference afterwards.
    void Release() { PoolManager::Release(this); }

private:
    void ReserveFor(std::size_t extra)
    {
        const std::size_t needed = Base::size() + extra;
        if (Base::capacity() < needed) {
            // At least doubling keeps a run of small appends from reallocating each time. With 4
            // of 4 slots used, 1 extra needs 5 and reserves 8, while 10 extra need 14 and reserve
            // 14.
            const std::size_t doubled = Base::capacity() * 2;
            Base::reserve(Base::capacity() == 0 ? needed : std::max(doubled, needed));
        }
    }
};

template <typename T>
AList<T>* PoolManager::AcquireListWithCapacity(int capacity, SearchMode mode)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Pool<AList<T>>& pool = Pool<AList<T>>::Instance();
    AList<T>* list;
    // BEST searches for a fitting list in any case, DEFAULT only while s_searchForBestList is set.
    // Otherwise the pool's ordinary pick is taken and may have to grow below.
    if (mode == SearchMode::BEST || (mode == SearchMode::DEFAULT && s_searchForBestList))
        list = pool.AcquireNoLock(FindBestWithCapacity(pool.PeekList(), capacity));
    else list = pool.AcquireNoLock();
    if (list->Capacity() < capacity) {
        // A threshold below 1 turns the log off. It is written before SetCapacity so that it shows
        // the old capacity.
        if (s_logListGrowth >= 1 && capacity >= s_logListGrowth) LogGrowth(TypeName<T>(), list->Capacity(), capacity);
        list->SetCapacity(capacity);
    }
    return list;
}

template <typename T>
AList<T*>* PoolManager::AcquireListWithCapacity(int capacity, bool prefill, SearchMode mode)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    // Takes the same lock again inside this guard, which works only because the mutex is
    // recursive. With prefill the list comes back holding capacity objects, otherwise just the
    // room for them.
    AList<T*>* list = AcquireListWithCapacity<T*>(capacity, mode);
    if (prefill) {
        Pool<T>& pool = Pool<T>::Instance();
        pool.Reserve(capacity);
        for (int i = 0; i < capacity; ++i) list->push_back(pool.AcquireNoLock());
    }
    return list;
}

template <typename T>
void PoolManager::ReleaseListAndContent(AList<T*>*& list)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Pool<T>& pool = Pool<T>::Instance();
    // The items go back before the list, because the loop still reads it. The list must not be
    // null, and the caller's pointer is cleared at the end.
    for (T* item : *list) pool.ReleaseNoLock(item);
    Pool<AList<T*>>::Instance().ReleaseNoLock(list);
    list = nullptr;
}

}  // namespace Orvo
