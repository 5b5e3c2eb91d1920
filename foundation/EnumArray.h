// A fixed array with one slot per declared member of an enumeration, addressed by value or by position.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

class EnumArrayBase {
public:
    virtual ~EnumArrayBase() = default;
};

template <typename ENUM, typename CLASS>
class EnumArray : public EnumArrayBase {
public:
    EnumArray()
        : IsEnumFlagged(EnumInfo<ENUM>::IsFlags()),
          m_length(EnumInfo<ENUM>::Count()),
          m_internalArray(new CLASS[std::size_t(m_length)]())
    {}
    explicit EnumArray(const CLASS& defaultValue) : EnumArray()
    {
        for (int i = 0; i < m_length; ++i) m_internalArray[std::size_t(i)] = defaultValue;
    }
    // Slots filled from (value, item) pairs in order; stops at the first key that has no slot.
    EnumArray(std::initializer_list<std::pair<ENUM, CLASS>> collection) : EnumArray() { SetFromPairs(collection); }
    EnumArray(const EnumArray& other)
        : EnumArrayBase(),
          IsEnumFlagged(other.IsEnumFlagged),
          m_length(other.m_length),
          m_internalArray(new CLASS[std::size_t(other.m_length)]())
    {
        for (int i = 0; i < m_length; ++i) m_internalArray[std::size_t(i)] = other.m_internalArray[std::size_t(i)];
        m_names = other.m_names;
    }
    EnumArray& operator=(const EnumArray& other)
    {
        if (this != &other) {
            EnumArray copy(other);
            std::swap(m_length, copy.m_length);
            std::swap(m_internalArray, copy.m_internalArray);
            IsEnumFlagged = other.IsEnumFlagged;
            m_names = other.m_names;
        }
        return *this;
    }
    EnumArray(EnumArray&&) noexcept = default;
    EnumArray& operator=(EnumArray&&) noexcept = default;

    int Length() const { return m_length; }
    std::span<CLASS> RawArray() { return {m_internalArray.get(), std::size_t(m_length)}; }
    std::span<const CLASS> RawArray() const { return {m_internalArray.get(), std::size_t(m_length)}; }
    // Replaces the slots with stored ones (deserialization), taking their length.
    void SetRawArray(const std::vector<CLASS>& slots)
    {
        m_length = static_cast<int>(slots.size());
        m_internalArray.reset(new CLASS[slots.size()]());
        for (std::size_t i = 0; i < slots.size(); ++i) m_internalArray[i] = slots[i];
    }

    // A position outside 0 .. Length - 1 is logged as an error. Through a writable array it then fails with
    // std::out_of_range, the array unchanged, so a write never vanishes unseen; a read of a const array gives
    // CLASS's default.
    CLASS& operator[](int a_index) { return Slot(a_index); }
    const CLASS& operator[](int a_index) const { return ReadSlot(a_index); }
    CLASS& operator[](std::uint32_t a_index) { return Slot(static_cast<int>(a_index)); }
    const CLASS& operator[](std::uint32_t a_index) const { return ReadSlot(static_cast<int>(a_index)); }
    CLASS& operator[](ENUM a_enum) { return Slot(ConvertEnumToIndex(a_enum)); }
    const CLASS& operator[](ENUM a_enum) const { return ReadSlot(ConvertEnumToIndex(a_enum)); }

    bool IsValidIndex(int index) const { return index >= 0 && index < m_length; }
    bool HasSlot(ENUM a_enum) const { return IsValidIndex(ConvertEnumToIndex(a_enum)); }

    // Plain enumerations: the value itself. Flag sets: the number of the highest set bit (0 has no slot).
    virtual int ConvertEnumToIndex(ENUM a_enum) const
    {
        const std::int32_t v = EnumInfo<ENUM>::ConvertToInt(a_enum);
        if (!IsEnumFlagged) return v;
        if (v <= 0) return INT32_MIN;
        int bit = 0;
        for (std::uint32_t u = static_cast<std::uint32_t>(v); u > 1; u >>= 1) ++bit;
        return bit;
    }
    void CheckEnum() const {}
    static bool IsValidEnum()
    {
        const auto& values = EnumInfo<ENUM>::Values();
        for (std::size_t i = 0; i < values.size(); ++i)
            for (std::size_t j = i + 1; j < values.size(); ++j)
                if (values[i] == values[j]) return false;
        return true;
    }

    // Pairs (position, slot) in position order.
    class Enumerator {
    public:
        explicit Enumerator(const EnumArray* array) : m_array(array) {}
        bool MoveNext()
        {
            if (m_idx < m_array->Length()) ++m_idx;
            return m_idx < m_array->Length();
        }
        // Before the first step or after the end, logged as an error and the default value.
        std::pair<int, CLASS> Current() const
        {
            if (m_idx < 0 || m_idx >= m_array->Length()) {
                Log::Error("EnumArray.Enumerator: no current element");
                return {m_idx, CLASS{}};
            }
            return {m_idx, (*m_array)[m_idx]};
        }

    private:
        const EnumArray* m_array;
        int m_idx = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(this); }
    CLASS* begin() { return m_internalArray.get(); }
    CLASS* end() { return m_internalArray.get() + m_length; }
    const CLASS* begin() const { return m_internalArray.get(); }
    const CLASS* end() const { return m_internalArray.get() + m_length; }

protected:
    // Subclasses that replace ConvertEnumToIndex fill from pairs in their own constructor with this.
    bool SetFromPairs(std::initializer_list<std::pair<ENUM, CLASS>> collection)
    {
        for (const auto& pair : collection) {
            const int index = ConvertEnumToIndex(pair.first);
            if (!IsValidIndex(index)) {
                ReportOutOfRange(index);
                return false;
            }
            m_internalArray[std::size_t(index)] = pair.second;
        }
        return true;
    }

    bool IsEnumFlagged;

private:
    CLASS& Slot(int index)
    {
        if (IsValidIndex(index)) return m_internalArray[std::size_t(index)];
        throw std::out_of_range(ReportOutOfRange(index));
    }
    const CLASS& ReadSlot(int index) const
    {
        if (IsValidIndex(index)) return m_internalArray[std::size_t(index)];
        ReportOutOfRange(index);
        static const CLASS s_default{};
        return s_default;
    }
    std::string ReportOutOfRange(int index) const
    {
        std::string text = Format("EnumArray<{0}>: index {1} is out of range (length {2})", EnumInfo<ENUM>::TypeName(),
                                  index, m_length);
        Log::Error(text);
        return text;
    }

    int m_length;
    std::unique_ptr<CLASS[]> m_internalArray;
    std::vector<std::string> m_names;
};

}  // namespace Orvo
