// An authored list of enumeration values with a membership test.
#pragma once

#include <string>
#include <vector>

#include "foundation/EnumInfo.h"

namespace Orvo {

class EnumFlagsBase {
public:
    virtual ~EnumFlagsBase() = default;
    virtual const std::string& EnumType() const = 0;

protected:
    std::vector<std::string> m_enumListString;
};

template <typename TEnum>
class EnumFlags : public EnumFlagsBase {
public:
    const std::string& EnumType() const override { return EnumInfo<TEnum>::TypeName(); }
    std::vector<TEnum>& EnumList() { return m_enumList; }
    const std::vector<TEnum>& EnumList() const { return m_enumList; }
    bool HasEnumValueInList(TEnum enumValue) const
    {
        for (TEnum v : m_enumList)
            if (EnumInfo<TEnum>::ConvertToInt(v) == EnumInfo<TEnum>::ConvertToInt(enumValue)) return true;
        return false;
    }

protected:
    std::vector<TEnum> m_enumList;
};

}  // namespace Orvo
