// Persistent named settings (integers, floats, texts) behind a replaceable backend; every key carries the
// platform prefix.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace CorvaneNet::Foundation {

class KeyValueStore {
public:
    enum class ValueType { Int, Float, String };

    virtual ~KeyValueStore() = default;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static KeyValueStore* Instance() { return s_Instance.get(); }
    static void SetInstance(std::unique_ptr<KeyValueStore> backend);
    static void ResetInstance();

    // Decided once per backend, on first use, from the usage-tracking source (off without one).
    static bool TrackKeyValueStoreUsage();
    static const std::map<std::string, ValueType>& Keys() { return s_keys; }
    // Where the tracking switch is read from (the debug-tools parameters of the online root).
    static void SetTrackUsageSource(std::function<bool()> source) { s_trackUsageSource = std::move(source); }

    // The fixed name of the running platform, put in front of every key.
    static const char* PlatformName();
    static std::string NormalizeKey(const std::string& key) { return PlatformName() + key; }

protected:
    virtual void _DeleteAll() = 0;
    virtual void _DeleteKey(const std::string& key) = 0;
    virtual bool _HasKey(const std::string& key) = 0;
    virtual void _Save() = 0;
    virtual int _GetInt(const std::string& key, int defaultValue) = 0;
    virtual float _GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string _GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void _SetInt(const std::string& key, int value) = 0;
    virtual void _SetFloat(const std::string& key, float value) = 0;
    virtual void _SetString(const std::string& key, const std::string& value) = 0;

private:
    static KeyValueStore* Backend();
    static void Record(const std::string& key, ValueType type);

    static std::unique_ptr<KeyValueStore> s_Instance;
    static std::map<std::string, ValueType> s_keys;
    static std::optional<bool> s_trackKeyValueStoreUsage;
    static std::function<bool()> s_trackUsageSource;
};

// Three in-memory maps; a key holds one type at a time and nothing survives the process.
class NonPersistentKeyValueStore : public KeyValueStore {
protected:
    void _DeleteAll() override;
    void _DeleteKey(const std::string& key) override;
    bool _HasKey(const std::string& key) override;
    void _Save() override {}
    int _GetInt(const std::string& key, int defaultValue) override;
    float _GetFloat(const std::string& key, float defaultValue) override;
    std::string _GetString(const std::string& key, const std::string& defaultValue) override;
    void _SetInt(const std::string& key, int value) override;
    void _SetFloat(const std::string& key, float value) override;
    void _SetString(const std::string& key, const std::string& value) override;

    std::map<std::string, int> _ints;
    std::map<std::string, float> _floats;
    std::map<std::string, std::string> _strings;
};

// The application's backend: forwards every operation to the engine's persistent preferences.
class PlayerPrefsKeyValueStore : public KeyValueStore {
protected:
    void _DeleteAll() override;
    void _DeleteKey(const std::string& key) override;
    bool _HasKey(const std::string& key) override;
    void _Save() override;
    int _GetInt(const std::string& key, int defaultValue) override;
    float _GetFloat(const std::string& key, float defaultValue) override;
    std::string _GetString(const std::string& key, const std::string& defaultValue) override;
    void _SetInt(const std::string& key, int value) override;
    void _SetFloat(const std::string& key, float value) override;
    void _SetString(const std::string& key, const std::string& value) override;
};

}  // namespace CorvaneNet::Foundation
