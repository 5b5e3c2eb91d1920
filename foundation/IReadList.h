// Read-only view of a list: code that receives it may look but not change.
#pragma once

#include <concepts>
#include <functional>

namespace Orvo {

template <typename T>
class IReadList {
public:
    // A plain value iterator: walking a view allocates nothing.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = int;
        Iterator(const IReadList* list, int index) : m_list(list), m_index(index) {}
        const T& operator*() const { return (*m_list)[m_index]; }
        const T* operator->() const { return &(*m_list)[m_index]; }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_index == o.m_index; }
        bool operator!=(const Iterator& o) const { return m_index != o.m_index; }

    private:
        const IReadList* m_list;
        int m_index;
    };

    virtual ~IReadList() = default;
    virtual int Count() const = 0;
    virtual const T& operator[](int index) const = 0;
    virtual bool Contains(const T& value) const = 0;
    // Copies every item into array, from position index on.
    virtual void CopyTo(T* array, int index) const = 0;
    virtual int IndexOf(const T& value) const = 0;
    virtual int LastIndexOf(const T& value) const = 0;
    virtual T FirstOrDefault() const = 0;

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

    // Same count and item i equal to other's item i for every i (default equality when no comparer).
    bool IsEqualTo(const IReadList<T>& other, const std::function<bool(const T&, const T&)>& comparer = {}) const
    {
        const int n = Count();
        if (n != other.Count()) return false;
        for (int i = 0; i < n; ++i) {
            if (comparer) {
                if (!comparer((*this)[i], other[i])) return false;
            } else if constexpr (std::equality_comparable<T>) {
                if (!((*this)[i] == other[i])) return false;
            }
        }
        return true;
    }
};

}  // namespace Orvo
