// Read-only view of a map, iterated in the map's own order.
#pragma once

#include <utility>

namespace Orvo {

// Lets code look up and walk a map without being able to change it. Iteration runs on positions:
// begin is 0, end is Count(), and a dereference hands the position to KeyAt and ValueAt, so an
// implementation has to answer both for every position from 0 to Count() - 1 and keep them paired.
// Keys() and Values() give ranges over the same calls. Iterators and ranges hold a bare pointer to
// the view, which must outlive them.
template <typename KEY, typename VALUE>
class IReadDictionary {
public:
    class Iterator {
    public:
        Iterator(const IReadDictionary* dict, int index) : m_dict(dict), m_index(index) {}
        std::pair<const KEY&, const VALUE&> operator*() const
        {
            return {m_dict->KeyAt(m_index), m_dict->ValueAt(m_index)};
        }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        // Positions alone are compared, so iterators of two different dictionaries can be equal;
        // compare only those of one view.
        bool operator==(const Iterator& o) const { return m_index == o.m_index; }
        bool operator!=(const Iterator& o) const { return m_index != o.m_index; }

    private:
        const IReadDictionary* m_dict;
        int m_index;
    };

    // The keys or the values alone, as a range.
    template <bool Keys>
    class Collection {
    public:
        class It {
        public:
            It(const IReadDictionary* d, int i) : m_d(d), m_i(i) {}
            // decltype(auto) keeps the reference that KeyAt or ValueAt returns, so walking a range
            // copies nothing.
            decltype(auto) operator*() const
            {
                if constexpr (Keys) return m_d->KeyAt(m_i);
                else return m_d->ValueAt(m_i);
            }
            It& operator++()
            {
                ++m_i;
                return *this;
            }
            bool operator!=(const It& o) const { return m_i != o.m_i; }
            bool operator==(const It& o) const { return m_i == o.m_i; }

        private:
            const IReadDictionary* m_d;
            int m_i;
        };
        explicit Collection(const IReadDictionary* d) : m_d(d) {}
        It begin() const { return It(m_d, 0); }
        It end() const { return It(m_d, m_d->Count()); }
        int Count() const { return m_d->Count(); }

    private:
        const IReadDictionary* m_d;
    };

    virtual ~IReadDictionary() = default;
    virtual int Count() const = 0;
    // The value of a key; a missing key is logged as an error and reads as the default value.
    virtual const VALUE& At(const KEY& key) const = 0;
    virtual bool ContainsKey(const KEY& key) const = 0;
    virtual bool ContainsValue(const VALUE& value) const = 0;
    virtual bool TryGetValue(const KEY& key, VALUE& value) const = 0;
    virtual const KEY& KeyAt(int position) const = 0;
    virtual const VALUE& ValueAt(int position) const = 0;

    Collection<true> Keys() const { return Collection<true>(this); }
    Collection<false> Values() const { return Collection<false>(this); }
    Iterator begin() const { return Iterator(this, 0); }
    // A range-for reads Count() once, here; adding or removing entries inside the loop leaves that
    // bound stale.
    Iterator end() const { return Iterator(this, Count()); }
};

}  // namespace Orvo
