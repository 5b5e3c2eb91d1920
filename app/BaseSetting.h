// The online layer's typed user settings, kept in the key-value store under "Settings.<name>", each raising
// (old, new) when it changes; and the designer asset that groups the six core settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/KeyValueStore.h"
#include "engine/core/Event.h"
#include "foundation/Format.h"

namespace CorvaneNet::Foundation {

// The view of a setting without its value type, which lets float, int, bool and string settings
// share one list.
class IBaseSetting {
public:
    virtual ~IBaseSetting() = default;
    virtual void Clear() = 0;
    virtual std::string ToString() const = 0;
};

// Keeps no copy of the value: each read goes to the store, and the subclasses supply the typed
// access. A value written to the store by other means shows at the next read but raises no event.
template <typename T>
class BaseSetting : public IBaseSetting {
public:
    explicit BaseSetting(std::string name, T defaultValue = T{}) : _name(std::move(name)), _defaultValue(defaultValue)
    {}

    engine::Event<T, T> OnValueChanged;

    const std::string& Name() const { return _name; }
    // Moves no stored value: later reads look under the new path and give the default when nothing
    // is there.
    void SetName(std::string name) { _name = std::move(name); }
    std::string FullPath() const { return "Settings." + _name; }
    const T& DefaultValue() const { return _defaultValue; }

    // A setting named "Core.Sfx" is read from "Settings.Core.Sfx"; while that key is absent the
    // default applies.
    T Value() const { return KeyValueStore::HasKey(FullPath()) ? _ReadValue() : _defaultValue; }
    void SetValue(const T& value)
    {
        T old = Value();
        // An equal value writes nothing and raises nothing. With default 0 and no key, setting 0
        // leaves the key absent.
        if (old == value) return;
        _WriteValue(value);
        KeyValueStore::Save();
        // Raised after the write, so a listener that calls Value already gets the new value.
        OnValueChanged.Raise(old, value);
    }
    void Clear() override
    {
        // Read before the key goes, since afterwards Value could only give the default.
        T old = Value();
        KeyValueStore::DeleteKey(FullPath());
        KeyValueStore::Save();
        // A stored 5 with default 0 raises (5, 0); a stored 0 is deleted without an event.
        if (old != _defaultValue) OnValueChanged.Raise(old, _defaultValue);
    }
    std::string ToString() const override
    {
        return Orvo::Format("{0}={1} (default:{2})", _name, Value(), _defaultValue);
    }

protected:
    // Value calls this only when the key exists, so the default that the subclasses pass on is a
    // second fallback.
    virtual T _ReadValue() const = 0;
    virtual void _WriteValue(const T& value) = 0;

private:
    std::string _name;
    T _defaultValue;
};

class FloatSetting : public BaseSetting<float> {
public:
    using BaseSetting::BaseSetting;

protected:
    float _ReadValue() const override { return KeyValueStore::GetFloat(FullPath(), DefaultValue()); }
    void _WriteValue(const float& v) override { KeyValueStore::SetFloat(FullPath(), v); }
};

class IntSetting : public BaseSetting<int> {
public:
    using BaseSetting::BaseSetting;

protected:
    int _ReadValue() const override { return KeyValueStore::GetInt(FullPath(), DefaultValue()); }
    void _WriteValue(const int& v) override { KeyValueStore::SetInt(FullPath(), v); }
};

class BoolSetting : public BaseSetting<bool> {
public:
    using BaseSetting::BaseSetting;

protected:
    // Stored as an integer, 1 or 0; any number above 0 reads as true, and a negative one as false.
    bool _ReadValue() const override { return KeyValueStore::GetInt(FullPath(), DefaultValue() ? 1 : 0) > 0; }
    void _WriteValue(const bool& v) override { KeyValueStore::SetInt(FullPath(), v ? 1 : 0); }
};

class StringSetting : public BaseSetting<std::string> {
public:
    using BaseSetting::BaseSetting;

protected:
    std::string _ReadValue() const override { return KeyValueStore::GetString(FullPath(), DefaultValue()); }
    void _WriteValue(const std::string& v) override { KeyValueStore::SetString(FullPath(), v); }
};

class ApplicationSettings {
public:
    // Makes every core setting the designer left empty and lists them in order.
    void OnEnable();
    // Puts the listed settings back to their defaults; each raises its own event, and only if its
    // value changes.
    void Clear();
    std::string ToString() const;

    // This and the accessors below dereference without a test, so the setting must have been
    // filled in or OnEnable must have run.
    FloatSetting& Music() { return *_music; }
    BoolSetting& MusicState() { return *_musicState; }
    FloatSetting& Sfx() { return *_sfx; }
    BoolSetting& SfxState() { return *_sfxState; }
    IntSetting& AnimationLevel() { return *_animationLevel; }
    BoolSetting& FullScreen() { return *_fullScreen; }

    // Points into the owners below without owning; after replacing one of them, run OnEnable to
    // rebuild the list.
    std::vector<IBaseSetting*> _baseSettings;
    std::unique_ptr<FloatSetting> _music;
    std::unique_ptr<BoolSetting> _musicState;
    std::unique_ptr<FloatSetting> _sfx;
    std::unique_ptr<BoolSetting> _sfxState;
    std::unique_ptr<IntSetting> _animationLevel;
    std::unique_ptr<BoolSetting> _fullScreen;
};

// Designer data of the Android push notifications; nothing at run time reads it.
struct PushNotificationManagerData {
    std::vector<std::string> KeyToTransfer{
        "YOUR_TURN_ACTION", "YT_INVITE_ACTION", "YT_ROBOT_ACTION", "INVITATION_ACTION",  "GAME_OVER_ACTION",
        "YOUR_TURN",        "YOUR_TURN_INVITE", "YOUR_TURN_ROBOT", "CONFIRM_INVITATION", "GAME_OVER"};
    std::vector<std::string> SupportedLanguages{"en_US"};
    bool UpdateAndroidManifest = true;
    std::string ChannelID = "SOLWEND_TURNS";
    std::string ChannelName = "TURNS";
    bool EnableVibration = true;
};

}  // namespace CorvaneNet::Foundation
