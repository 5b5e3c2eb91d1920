// Named, typed settings with a default and a current value, declared in preference tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/EnumInfo.h"
#include "foundation/IReadList.h"
#include "foundation/TextConversion.h"

namespace Orvo {

class IConsoleVariable {
public:
    virtual ~IConsoleVariable() = default;
    virtual const std::string& Name() const = 0;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool IsHidden() const { return false; }
};

namespace detail {
// Every declared variable, in declaration order (for the variable listing).
std::vector<IConsoleVariable*>& ConsoleVariableRegistry();
void LogValueChange(const std::string& name, const std::string& valueText);

template <typename T>
std::string ConsoleValueText(const T& v)
{
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return ToString(v);  // found by argument-dependent lookup next to the enumeration
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(v);
    } else {
        return std::string(v);
    }
}
}  // namespace detail

template <typename T>
class ConsoleVariable : public IConsoleVariable {
public:
    using ChangeCallback = std::function<void(const T&)>;

    // The change callback is accepted and dropped: values are re-read where they are used.
    ConsoleVariable(T defaultValue, std::string name, std::string description, ChangeCallback = {}, bool hidden = false)
        : m_Name(std::move(name)),
          m_Description(std::move(description)),
          m_DefaultValue(defaultValue),
          m_Value(defaultValue),
          m_Hidden(hidden)
    {
        detail::ConsoleVariableRegistry().push_back(this);
    }
    ~ConsoleVariable() override
    {
        auto& reg = detail::ConsoleVariableRegistry();
        for (auto it = reg.begin(); it != reg.end(); ++it)
            if (*it == this) {
                reg.erase(it);
                break;
            }
    }
    ConsoleVariable(const ConsoleVariable&) = delete;
    ConsoleVariable& operator=(const ConsoleVariable&) = delete;

    const std::string& Name() const override { return m_Name; }
    const std::string& Description() const { return m_Description; }
    const T& Value() const { return m_Value; }
    bool IsHidden() const override { return m_Hidden; }
    void Create() override {}
    void Destroy() override {}

    // The only way to change the value; logs "{0} set to {1}" even when the value is unchanged.
    void SetRuntimeValue(const T& value)
    {
        m_Value = value;
        detail::LogValueChange(m_Name, detail::ConsoleValueText(m_Value));
    }
    void ResetRuntimeValue() { SetRuntimeValue(m_DefaultValue); }
    // Values change only through SetRuntimeValue, which tells no one: listeners are accepted and dropped.
    void RegisterStateListener(const ChangeCallback&, bool /*doRegister*/) {}

protected:
    const T& DefaultValue() const { return m_DefaultValue; }
    void SetDescription(std::string d) { m_Description = std::move(d); }

private:
    std::string m_Name;
    std::string m_Description;
    T m_DefaultValue;
    T m_Value;
    bool m_Hidden;
};

// A text variable holding a scene name.
class SceneConsoleVariable : public ConsoleVariable<std::string> {
public:
    using ConsoleVariable<std::string>::ConsoleVariable;
};

// An int variable holding a scene-type number.
class SceneTypeConsoleVariable : public ConsoleVariable<int> {
public:
    using ConsoleVariable<int>::ConsoleVariable;
};

// Operations for tools. No values are stored anywhere, so a lookup gives the caller's default.
class PreferencesEditor {
public:
    template <typename T>
    static T GetValue(std::string_view /*name*/, T defaultValue)
    {
        return defaultValue;
    }
    // The member of T named enumStr (letter case ignored when asked) is written to value; false, value unchanged,
    // when no member has that name.
    template <typename T>
    static bool GetEnumValue(std::string_view enumStr, T& value, bool ignoreCase)
    {
        static_assert(std::is_enum_v<T>);
        if constexpr (TextConversion::detail::RegisteredEnum<T>) {
            const auto& names = EnumInfo<T>::Names();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (ignoreCase ? TextConversion::detail::EqualsIgnoreCase(names[i], enumStr) : names[i] == enumStr) {
                    value = EnumInfo<T>::Values()[i];
                    return true;
                }
        }
        return false;
    }
};

// Base of every preference table; tables are used only through their static members.
class PreferencesContainer {
public:
    static constexpr char GROUP_SEPARATOR_TOKEN = '.';
    static constexpr char NAMESPACE_SEPARATOR_TOKEN = '.';
    static constexpr char CLASS_SEPARATOR_TOKEN = '+';

    // Group named by a type's qualified name ("Orvo.Log", "Ns.Outer+Inner").
    static std::string GetVarNameForType(std::string_view qualifiedTypeName, std::string_view fieldName);
    // Group given as text.
    static std::string GetVarName(std::string_view group, std::string_view fieldName);

    // A new variable named by the group (as text, or by a type's qualified name) and the field; the change
    // callback is dropped.
    template <typename T>
    static ConsoleVariable<T> CreateVar(T defaultValue, std::string_view group, std::string_view fieldName,
                                        std::string desc = {},
                                        typename ConsoleVariable<T>::ChangeCallback callback = {})
    {
        return ConsoleVariable<T>(std::move(defaultValue), GetVarName(group, fieldName), std::move(desc),
                                  std::move(callback));
    }
    template <typename T>
    static ConsoleVariable<T> CreateVarForType(T defaultValue, std::string_view qualifiedTypeName,
                                               std::string_view fieldName, std::string desc = {},
                                               typename ConsoleVariable<T>::ChangeCallback callback = {})
    {
        return ConsoleVariable<T>(std::move(defaultValue), GetVarNameForType(qualifiedTypeName, fieldName),
                                  std::move(desc), std::move(callback));
    }
    // Every declared variable sorted by name (with includeHidden, the hidden ones skipped), built once and kept
    // while no variable is declared or destroyed; later calls return the same list whatever their flag.
    static const IReadList<IConsoleVariable*>& GetVariables(bool includeHidden);
};

}  // namespace Orvo
