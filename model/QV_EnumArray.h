// The game's enum-indexed array: for a flag enumeration, slot 0 is none, the bits follow in rising order and
// the all value (-1) takes the last slot.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "foundation/EnumArray.h"

template <typename ENUM, typename CLASS>
class QV_EnumArray : public Orvo::EnumArray<ENUM, CLASS> {
    using Base = Orvo::EnumArray<ENUM, CLASS>;

public:
    QV_EnumArray() = default;
    explicit QV_EnumArray(const CLASS& defaultValue) : Base(defaultValue) {}
    QV_EnumArray(std::initializer_list<std::pair<ENUM, CLASS>> collection) : Base() { this->SetFromPairs(collection); }
    QV_EnumArray(const QV_EnumArray& other) = default;
    QV_EnumArray& operator=(const QV_EnumArray& other) = default;

    int ConvertEnumToIndex(ENUM a_enum) const override
    {
        const std::int32_t v = static_cast<std::int32_t>(a_enum);
        if (!this->IsEnumFlagged) {
            return v;
        }
        if (v == 0) {
            return 0;
        }
        if (v == -1) {
            return this->Length() - 1;
        }
        if (v < 0) {
            // No slot for other negative flag values.
            return -1;
        }
        return std::bit_width(static_cast<std::uint32_t>(v));
    }
};
