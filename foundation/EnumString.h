// An enumeration value stored by its member name, so stored data keeps its meaning when numbers change.
#pragma once

#include <string>

#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/TypeName.h"

namespace Orvo {

class EnumStringBase {
public:
    virtual ~EnumStringBase() = default;
    virtual void OnAfterDeserialize() {}
    virtual void OnBeforeSerialize() {}
};

template <typename ENUM>
class EnumString : public EnumStringBase {
public:
    EnumString() = default;
    explicit EnumString(std::string name) : m_name(std::move(name)) {}

    // Resolved from the stored name on the first read.
    ENUM Value()
    {
        if (!m_isDeserialized) Deserialize();
        return m_enum;
    }
    // A written value counts as resolved (a later first read keeps it) and records its member name.
    void SetValue(ENUM value)
    {
        m_enum = value;
        m_isDeserialized = true;
        if (EnumInfo<ENUM>::IsDefined(value)) m_name = EnumInfo<ENUM>::GetName(value);
    }
    const std::string& Name() const { return m_name; }
    // The stored name, as read from data; the next read resolves it again.
    void SetName(std::string name)
    {
        m_name = std::move(name);
        m_isDeserialized = false;
    }

    void Deserialize()
    {
        m_isDeserialized = true;
        if (m_name.empty()) {
            m_enum = ENUM(0);
            return;
        }
        const auto& names = EnumInfo<ENUM>::Names();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == m_name) {
                m_enum = EnumInfo<ENUM>::Values()[i];
                return;
            }
        }
        Log::Error(Format("Couldn't find {0} in {1} in {2}.", m_name, EnumInfo<ENUM>::TypeName(),
                          TypeName<EnumString<ENUM>>()));
    }

private:
    std::string m_name;
    ENUM m_enum = ENUM(0);
    bool m_isDeserialized = false;
};

}  // namespace Orvo
