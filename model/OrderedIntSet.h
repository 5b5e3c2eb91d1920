// A set of ints that keeps its members in the order they were first added.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

class OrderedIntSet {
public:
    OrderedIntSet() = default;
    OrderedIntSet(std::initializer_list<std::int32_t> values)
    {
        for (std::int32_t v : values) {
            Add(v);
        }
    }

    // False when the value is already a member.
    bool Add(std::int32_t value)
    {
        if (!m_Members.insert(value).second) {
            return false;
        }
        m_Order.push_back(value);
        return true;
    }
    bool Contains(std::int32_t value) const { return m_Members.count(value) != 0; }
    std::size_t size() const { return m_Order.size(); }
    bool empty() const { return m_Order.empty(); }
    const std::vector<std::int32_t>& Values() const { return m_Order; }
    std::vector<std::int32_t>::const_iterator begin() const { return m_Order.begin(); }
    std::vector<std::int32_t>::const_iterator end() const { return m_Order.end(); }
    bool operator==(const OrderedIntSet& other) const { return m_Order == other.m_Order; }

private:
    std::vector<std::int32_t> m_Order;
    std::set<std::int32_t> m_Members;
};
