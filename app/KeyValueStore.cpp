/*
 * A static front for one replaceable key-value backend. Each call fetches the backend, normalizes
 * the key and forwards to the matching virtual method; with no backend set, reads return the
 * caller's default and writes do nothing. On the side, it can record which keys were used and with
 * what type. Two backends follow: one keeps values in maps for the life of the object, the other
 * passes everything to the engine's PlayerPrefs.
 */
#include "app/KeyValueStore.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

std::unique_ptr<KeyValueStore> KeyValueStore::s_Instance;
// Keyed by the name the caller passed, not the normalized one, with the type of its latest
// recorded use.
std::map<std::string, KeyValueStore::ValueType> KeyValueStore::s_keys;
// Empty means the source has not been asked yet, which differs from a stored false.
std::optional<bool> KeyValueStore::s_trackKeyValueStoreUsage;
std::function<bool()> KeyValueStore::s_trackUsageSource;

const char* KeyValueStore::PlatformName()
{
    switch (engine::Application::GetPlatform()) {
    case engine::RuntimePlatform::OSXEditor: return "OSXEditor";
    case engine::RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a platform value that none of the cases names.
    return "LinuxPlayer";
}

// Takes ownership and destroys the previous backend, so pointers obtained from Backend() before
// this call are no longer valid. The recorded keys and the cached tracking answer belong to the
// old backend and are dropped; the usage source stays.
void KeyValueStore::SetInstance(std::unique_ptr<KeyValueStore> backend)
{
    s_Instance = std::move(backend);
    s_keys.clear();
    s_trackKeyValueStoreUsage.reset();
}

void KeyValueStore::ResetInstance() { SetInstance(nullptr); }

// May return null, and logs a message each time it does, so every caller checks the result before
// using it.
KeyValueStore* KeyValueStore::Backend()
{
    if (!s_Instance) Orvo::Log::Message(Orvo::Log::Verbosity::INFO, "KeyValueStore is not set", nullptr, nullptr);
    return s_Instance.get();
}

// Asks the source once and keeps the answer until the next SetInstance; a source that changes its
// mind in between has no effect. Without a source, tracking is off.
bool KeyValueStore::TrackKeyValueStoreUsage()
{
    if (!s_trackKeyValueStoreUsage) s_trackKeyValueStoreUsage = s_trackUsageSource ? s_trackUsageSource() : false;
    return *s_trackKeyValueStoreUsage;
}

void KeyValueStore::Record(const std::string& key, ValueType type)
{
    // A key used with two types keeps only the later one: GetInt and then GetString on the same
    // key leaves String.
    if (TrackKeyValueStoreUsage()) s_keys[key] = type;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue)
{
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    // Recorded before the lookup and whatever its outcome, so a key that was only asked for and
    // never stored is listed too.
    Record(key, ValueType::Int);
    return b->_GetInt(NormalizeKey(key), defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue)
{
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    Record(key, ValueType::Float);
    return b->_GetFloat(NormalizeKey(key), defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue)
{
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    Record(key, ValueType::String);
    return b->_GetString(NormalizeKey(key), defaultValue);
}

void KeyValueStore::SetInt(const std::string& key, int value)
{
    KeyValueStore* b = Backend();
    if (!b) return;
    // The write comes first and the record second, the reverse of the getters.
    b->_SetInt(NormalizeKey(key), value);
    Record(key, ValueType::Int);
}

void KeyValueStore::SetFloat(const std::string& key, float value)
{
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_SetFloat(NormalizeKey(key), value);
    Record(key, ValueType::Float);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value)
{
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_SetString(NormalizeKey(key), value);
    Record(key, ValueType::String);
}

// A mere existence check is not recorded as a use of the key, since it says nothing about the
// type.
bool KeyValueStore::HasKey(const std::string& key)
{
    KeyValueStore* b = Backend();
    return b ? b->_HasKey(NormalizeKey(key)) : false;
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_DeleteKey(NormalizeKey(key));
    // Erased under the caller's spelling, matching how Record stored it.
    if (TrackKeyValueStoreUsage()) s_keys.erase(key);
}

void KeyValueStore::DeleteAll()
{
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_DeleteAll();
    if (TrackKeyValueStoreUsage()) s_keys.clear();
}

void KeyValueStore::Save()
{
    if (KeyValueStore* b = Backend()) b->_Save();
}

// --- in memory ---

void NonPersistentKeyValueStore::_DeleteAll()
{
    // The three maps together form one key space, so all of them have to be emptied.
    _ints.clear();
    _floats.clear();
    _strings.clear();
}

void NonPersistentKeyValueStore::_DeleteKey(const std::string& key)
{
    // The caller does not say which type the key holds, so it is erased from every map; erasing an
    // absent key does nothing.
    _ints.erase(key);
    _floats.erase(key);
    _strings.erase(key);
}

bool NonPersistentKeyValueStore::_HasKey(const std::string& key)
{
    return _ints.count(key) || _floats.count(key) || _strings.count(key);
}

// Looks only among the ints: a key stored as a float or string yields the default, without
// conversion.
int NonPersistentKeyValueStore::_GetInt(const std::string& key, int defaultValue)
{
    auto it = _ints.find(key);
    return it == _ints.end() ? defaultValue : it->second;
}

float NonPersistentKeyValueStore::_GetFloat(const std::string& key, float defaultValue)
{
    auto it = _floats.find(key);
    return it == _floats.end() ? defaultValue : it->second;
}

std::string NonPersistentKeyValueStore::_GetString(const std::string& key, const std::string& defaultValue)
{
    auto it = _strings.find(key);
    return it == _strings.end() ? defaultValue : it->second;
}

void NonPersistentKeyValueStore::_SetInt(const std::string& key, int value)
{
    // Removing the key from all maps first keeps it in at most one of them. After _SetInt("a", 1)
    // and _SetFloat("a", 2), _GetInt("a", 5) returns 5; without this step it would still return
    // the old 1.
    _DeleteKey(key);
    _ints[key] = value;
}

void NonPersistentKeyValueStore::_SetFloat(const std::string& key, float value)
{
    _DeleteKey(key);
    _floats[key] = value;
}

void NonPersistentKeyValueStore::_SetString(const std::string& key, const std::string& value)
{
    // As in the other setters, the new type replaces whatever the key held before.
    _DeleteKey(key);
    _strings[key] = value;
}

// --- persistent ---

void PlayerPrefsKeyValueStore::_DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
// This backend holds no values of its own; the key arrives already normalized when the call comes
// through the static methods.
void PlayerPrefsKeyValueStore::_DeleteKey(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }
bool PlayerPrefsKeyValueStore::_HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
// Reached through the static Save; the setters below do not call it themselves.
void PlayerPrefsKeyValueStore::_Save() { engine::PlayerPrefs::Save(); }
int PlayerPrefsKeyValueStore::_GetInt(const std::string& key, int defaultValue)
{
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
float PlayerPrefsKeyValueStore::_GetFloat(const std::string& key, float defaultValue)
{
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
std::string PlayerPrefsKeyValueStore::_GetString(const std::string& key, const std::string& defaultValue)
{
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
void PlayerPrefsKeyValueStore::_SetInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
void PlayerPrefsKeyValueStore::_SetFloat(const std::string& key, float value)
{
    engine::PlayerPrefs::SetFloat(key, value);
}
void PlayerPrefsKeyValueStore::_SetString(const std::string& key, const std::string& value)
{
    engine::PlayerPrefs::SetString(key, value);
}

}  // namespace CorvaneNet::Foundation
