// Read-only view of a set, iterated in the set's own order.
#pragma once

namespace Orvo {

template <typename T>
class IReadHashSet {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = int;
        Iterator(const IReadHashSet* set, int index) : m_set(set), m_index(index) {}
        const T& operator*() const { return m_set->ItemAt(m_index); }
        const T* operator->() const { return &m_set->ItemAt(m_index); }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_index == o.m_index; }
        bool operator!=(const Iterator& o) const { return m_index != o.m_index; }

    private:
        const IReadHashSet* m_set;
        int m_index;
    };

    virtual ~IReadHashSet() = default;
    virtual int Count() const = 0;
    virtual bool Contains(const T& value) const = 0;
    virtual void CopyTo(T* array, int index) const = 0;
    // The first item in iteration order, or the default value when empty.
    virtual T Peek() const = 0;
    // The item at a position of the iteration order (0 .. Count - 1).
    virtual const T& ItemAt(int position) const = 0;

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

    // The first item for which comparer(item, valueToCompare) holds; the default value when none does.
    template <typename T2, typename Comparer>
    T Find(Comparer comparer, const T2& valueToCompare) const
    {
        for (const T& item : *this)
            if (comparer(item, valueToCompare)) return item;
        return T{};
    }
};

}  // namespace Orvo
