// The typed parameters that fill a rich-presence line: integers, enumeration values, and localized views
// of enumeration values. A settings asset declares them and its presence keys.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/EnumInfo.h"

namespace Orvo {

// A table that translates localization keys; none means the current language's.
using LocalizationTable = std::function<std::string(const std::string& key)>;

class IRichPresenceParameter {
public:
    virtual ~IRichPresenceParameter() = default;
    virtual const std::string& Name() const = 0;
    // The parameter whose value this one shows, or none.
    virtual IRichPresenceParameter* Source() const = 0;
    virtual void Reset(std::int32_t userId) = 0;
    // Value to localization key, or none.
    virtual const std::map<std::int32_t, std::string>* GetLocalizationMap() const = 0;
};

namespace detail {
void SetRichPresenceValue(std::int32_t player, const std::string& name, std::int32_t value, bool force);
// INT_MIN when unset or when there is no manager.
std::int32_t GetRichPresenceValue(std::int32_t player, const std::string& name, bool& hasManager);
}  // namespace detail

class RichPresenceInteger final : public IRichPresenceParameter {
public:
    RichPresenceInteger(std::string name, std::int32_t defaultValue) : m_Name(std::move(name)), m_Default(defaultValue)
    {}
    const std::string& Name() const override { return m_Name; }
    std::int32_t Default() const { return m_Default; }
    IRichPresenceParameter* Source() const override { return nullptr; }
    const std::map<std::int32_t, std::string>* GetLocalizationMap() const override { return nullptr; }
    void SetValue(std::int32_t player, std::int32_t value, bool force = false)
    {
        detail::SetRichPresenceValue(player, m_Name, value, force);
    }
    std::int32_t GetValue(std::int32_t player) const
    {
        bool manager = false;
        const std::int32_t v = detail::GetRichPresenceValue(player, m_Name, manager);
        return v == INT_MIN ? m_Default : v;
    }
    void Reset(std::int32_t player) override { SetValue(player, m_Default, false); }

private:
    std::string m_Name;
    std::int32_t m_Default;
};

template <typename T>
class RichPresenceEnum final : public IRichPresenceParameter {
public:
    RichPresenceEnum(std::string name, T defaultValue)
        : m_Name(name.empty() ? EnumInfo<T>::TypeName() : std::move(name)), m_Default(defaultValue)
    {}
    const std::string& Name() const override { return m_Name; }
    T Default() const { return m_Default; }
    IRichPresenceParameter* Source() const override { return nullptr; }
    const std::map<std::int32_t, std::string>* GetLocalizationMap() const override { return nullptr; }
    void SetValue(std::int32_t player, T value, bool force = false)
    {
        detail::SetRichPresenceValue(player, m_Name, static_cast<std::int32_t>(value), force);
    }
    T GetValue(std::int32_t player) const
    {
        bool manager = false;
        const std::int32_t v = detail::GetRichPresenceValue(player, m_Name, manager);
        if (!manager || v == INT_MIN || !EnumInfo<T>::IsDefined(static_cast<T>(v))) return m_Default;
        return static_cast<T>(v);
    }
    void Reset(std::int32_t player) override { SetValue(player, m_Default, false); }

private:
    std::string m_Name;
    T m_Default;
};

// Shows a RichPresenceEnum<T> as text: each value's key is the prefix followed by the member's name.
template <typename T>
class RichPresenceLocalizedEnum final : public IRichPresenceParameter {
public:
    RichPresenceLocalizedEnum(RichPresenceEnum<T>& source, std::string name = {},
                              std::optional<std::string> prefix = std::nullopt)
        : m_Name(name.empty() ? EnumInfo<T>::TypeName() : std::move(name)), m_Source(&source)
    {
        InitLocalizationMap(prefix);
    }
    const std::string& Name() const override { return m_Name; }
    IRichPresenceParameter* Source() const override { return m_Source; }
    const std::map<std::int32_t, std::string>* GetLocalizationMap() const override { return m_localizationMap.get(); }
    void Reset(std::int32_t player) override { m_Source->Reset(player); }

private:
    void InitLocalizationMap(const std::optional<std::string>& prefix)
    {
        const std::string key = prefix ? *prefix : m_Name + "_";
        auto& shared = s_allLocalizationMaps[key];
        if (!shared) {
            shared = std::make_shared<std::map<std::int32_t, std::string>>();
            for (T value : EnumInfo<T>::Values())
                (*shared)[static_cast<std::int32_t>(value)] = key + EnumInfo<T>::GetName(value);
        }
        m_localizationMap = shared;
    }

    std::string m_Name;
    RichPresenceEnum<T>* m_Source;
    std::shared_ptr<std::map<std::int32_t, std::string>> m_localizationMap;
    static inline std::map<std::string, std::shared_ptr<std::map<std::int32_t, std::string>>> s_allLocalizationMaps;
};

// One presence line: a localization key whose text has placeholders {0}, {1}... and the names of the
// parameters that fill them.
struct RichPresenceKey {
    std::string m_text;
    std::vector<std::string> m_parameters;
    const std::string& Text() const { return m_text; }
    const std::vector<std::string>& Parameters() const { return m_parameters; }
    bool HasParameters() const { return !m_parameters.empty(); }
};

// The designer's presence keys and parameters.
class RichPresenceSettings {
public:
    virtual ~RichPresenceSettings() = default;
    virtual int GetCount() const = 0;
    virtual std::string GetName(int index) const = 0;
    virtual const RichPresenceKey* GetAt(int index) const = 0;
    // The declared parameters sorted by name (ordinal, ignoring case), gathered once.
    const std::vector<IRichPresenceParameter*>& GetParameters();

protected:
    virtual std::vector<IRichPresenceParameter*> DeclareParameters() = 0;

private:
    std::optional<std::vector<IRichPresenceParameter*>> m_parametersList;
};

}  // namespace Orvo
