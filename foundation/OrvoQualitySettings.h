// Graphics-quality presets: typed settings declared by a concrete settings class, and an asset of named
// levels whose key/value texts are converted to those settings' types and applied on selection.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "foundation/ConsoleCommand.h"
#include "foundation/Delegate.h"
#include "foundation/Relay.h"
#include "foundation/TextConversion.h"

namespace Orvo {

// Models a graphics setting with its current value, and a separate value object that a quality
// level keeps for that setting until it is applied. Levels and the asset handle both through
// untyped interfaces: a setting makes a typed value from text, and that value later reaches the
// typed setting by a cast. A changed setting informs its listeners and its console variable, and a
// console change is taken back into the setting. The asset holds its settings as raw pointers, so
// they have to outlive it.
class IQualitySettingValue;

class IQualitySetting {
public:
    virtual ~IQualitySetting() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Group() const = 0;
    virtual std::string Key() const = 0;
    virtual std::string StringValue() const = 0;
    virtual void CreateConsoleVariable(const std::optional<std::string>& prefix) = 0;
    virtual void DestroyConsoleVariable() = 0;
    virtual std::shared_ptr<IQualitySettingValue> DeserializeValue(const std::string& value) const = 0;
};

class IQualitySettingValue {
public:
    explicit IQualitySettingValue(std::string key) : Key(std::move(key)) {}
    virtual ~IQualitySettingValue() = default;
    std::string Key;
    virtual std::string StringValue() const = 0;
    virtual void ApplyTo(IQualitySetting& setting, bool force) const = 0;
};

template <typename T>
class QualitySetting : public IQualitySetting {
public:
    using Callback = Delegate<IQualitySetting*>;

    QualitySetting(std::string group, std::string name, T defaultValue, Callback callback = {})
        : m_name(std::move(name)), m_group(std::move(group)), m_value(defaultValue), m_default(defaultValue)
    {
        if (callback) m_changeCallback.AddListener(callback);
    }

    const std::string& Name() const override { return m_name; }
    const std::string& Group() const override { return m_group; }
    // Group Shadows and name Distance give Shadows.Distance; without a group the name stands
    // alone, with no leading dot.
    std::string Key() const override { return m_group.empty() ? m_name : m_group + "." + m_name; }
    const std::optional<std::string>& ConsoleVariableName() const { return m_consoleVariableName; }

    const T& Value() const { return m_value; }
    void SetValue(const T& value) { SetValue(value, false); }
    void SetValue(const T& value, bool force)
    {
        if (!force && value == m_value) return;
        // Stored before the listeners run, so they read the new value from the setting. The
        // console is given m_value rather than the argument, so a change made by a listener is
        // carried along.
        m_value = value;
        m_changeCallback.Dispatch(this);
        if (m_consoleVariableName)
            if (ConsoleCommand* console = ConsoleCommand::Instance())
                console->SetVariable(*m_consoleVariableName, m_value);
    }
    bool RegisterChangeCallBack(const Callback& callback, bool doRegister)
    {
        return m_changeCallback.RegisterListener(callback, doRegister);
    }

    static std::string ToString(const T& value) { return TextConversion::ToString(value); }
    static T FromString(const std::string& text, const T& fallback)
    {
        // Text that fails to parse yields the fallback, whatever was written to the local value.
        T parsed{};
        return TextConversion::TryParse(text, parsed) ? parsed : fallback;
    }
    std::string StringValue() const override { return ToString(m_value); }

    std::shared_ptr<IQualitySettingValue> DeserializeValue(const std::string& text) const override;

    void CreateConsoleVariable(const std::optional<std::string>& prefix) override
    {
        // An earlier variable is removed first, because afterwards only the new name is
        // remembered.
        if (m_consoleVariableName) DestroyConsoleVariable();
        // The prefix is joined as it is: "gfx." and Shadows.Distance give gfx.Shadows.Distance.
        const std::string name = prefix ? *prefix + Key() : Key();
        // The callback captures this, so the setting must stay alive at the same address until the
        // variable is destroyed.
        if (ConsoleCommand* console = ConsoleCommand::Instance())
            console->CreateVariable<T>(name, m_value, "", [this](const T&) { OnConsoleChanged(); });
        m_consoleVariableName = name;
    }
    void DestroyConsoleVariable() override
    {
        if (m_consoleVariableName)
            if (ConsoleCommand* console = ConsoleCommand::Instance()) console->DestroyVariable(*m_consoleVariableName);
        m_consoleVariableName.reset();
    }

private:
    // The console's value changed: taken over without writing the console back.
    void OnConsoleChanged()
    {
        ConsoleCommand* console = ConsoleCommand::Instance();
        if (!console || !m_consoleVariableName) return;
        T v = console->GetVariable<T>(*m_consoleVariableName, m_value);
        // If a console write from SetValue leads back here, m_value already holds the value, and
        // returning keeps the listeners from running twice.
        if (v == m_value) return;
        m_value = v;
        m_changeCallback.Dispatch(this);
    }

    std::string m_name;
    std::string m_group;
    // Holds the name from CreateConsoleVariable until DestroyConsoleVariable; while it is empty,
    // SetValue leaves the console alone.
    std::optional<std::string> m_consoleVariableName;
    T m_value;
    // Stands in for level texts that do not parse; unlike m_value it keeps its constructed value.
    T m_default;
    Relays::Relay<IQualitySetting*> m_changeCallback{1, 0};
};

template <typename T>
class QualitySettingValue : public IQualitySettingValue {
public:
    QualitySettingValue(std::string key, T value) : IQualitySettingValue(std::move(key)), Value(std::move(value)) {}
    T Value;
    std::string StringValue() const override { return QualitySetting<T>::ToString(Value); }
    void ApplyTo(IQualitySetting& setting, bool force) const override
    {
        // A setting of another value type makes the cast yield null and is left unchanged.
        if (auto* typed = dynamic_cast<QualitySetting<T>*>(&setting)) typed->SetValue(Value, force);
    }
};

// Defined after QualitySettingValue because make_shared needs the complete type. Unreadable text
// takes the default, not the setting's current value.
template <typename T>
std::shared_ptr<IQualitySettingValue> QualitySetting<T>::DeserializeValue(const std::string& text) const
{
    return std::make_shared<QualitySettingValue<T>>(Key(), FromString(text, m_default));
}

struct QualitySettingStorage {
    std::string Key;
    std::string Value;
};

namespace detail {
// Gives the dictionary both its order and its notion of equality: keys that differ only in case
// are one entry.
struct OrdinalIgnoreCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
}  // namespace detail

using QualitySettingsDict = std::map<std::string, IQualitySetting*, detail::OrdinalIgnoreCaseLess>;

// Holds a level in two forms, texts for storage and typed values for use. A change to one form is
// not seen in the other until Convert or OnBeforeSerialize runs.
class QualityLevel {
public:
    std::string Name;
    std::vector<QualitySettingStorage> m_Values;

    const std::vector<std::shared_ptr<IQualitySettingValue>>& Values() const { return m_RuntimeValues; }
    void SetSettingsDict(const QualitySettingsDict* map);
    const QualitySettingsDict* SettingsDict() const { return m_SettingsDict; }
    void OnBeforeSerialize();
    void OnAfterDeserialize() { Convert(); }

private:
    void Convert();
    std::vector<std::shared_ptr<IQualitySettingValue>> m_RuntimeValues;
    // Borrowed, not owned; while it is null, Convert does nothing.
    const QualitySettingsDict* m_SettingsDict = nullptr;
};

class OrvoQualitySettings : public engine::Asset {
public:
    const std::vector<QualityLevel>& QualityLevels() const { return m_QualityLevels; }
    std::vector<QualityLevel>& MutableQualityLevels() { return m_QualityLevels; }
    int GetQualityLevel() const { return m_qualityLevel; }
    int GetQualityLevelByName(const std::string& name) const;
    void SetQualityLevel(int level, bool force = false);
    void ApplyQualityLevel(bool force);
    // Leaves the setting values as they are; the next valid SetQualityLevel then applies its level
    // by force, even if it is the one used before.
    void SetCustomQualityLevel() { m_qualityLevel = -1; }
    const std::vector<IQualitySetting*>& GetSettings();
    const QualitySettingsDict& GetSettingsDict();
    void CreateConsoleVariables(const std::optional<std::string>& prefix);
    void DestroyConsoleVariables();

    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();
    virtual std::vector<std::string> FixedQualityLevels() const { return {}; }

    // {"levels": [{"name": "...", "values": [{"key": "...", "value": "..."}]}]}
    bool FromJson(const nlohmann::json& data) override;
    nlohmann::json ToJson();

protected:
    // The settings the concrete class declares (its shared setting objects), in any order.
    virtual std::vector<IQualitySetting*> DeclaredSettings() const = 0;

private:
    std::vector<QualityLevel> m_QualityLevels;
    int m_qualityLevel = -1;
    // The optional keeps an empty list apart from one that has not been built yet.
    std::optional<std::vector<IQualitySetting*>> m_settingsList;
    // Levels keep a pointer to the map in here, so it must not be reset or moved while they use
    // it.
    std::optional<QualitySettingsDict> m_settingsDict;
};

}  // namespace Orvo
