#include "app/KeyValueStore.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

std::unique_ptr<KeyValueStore> KeyValueStore::s_Instance;
std::map<std::string, KeyValueStore::ValueType> KeyValueStore::s_keys;
std::optional<bool> KeyValueStore::s_trackKeyValueStoreUsage;
std::function<bool()> KeyValueStore::s_trackUsageSource;

const char* KeyValueStore::PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

void KeyValueStore::SetInstance(std::unique_ptr<KeyValueStore> backend) {
    s_Instance = std::move(backend);
    s_keys.clear();
    s_trackKeyValueStoreUsage.reset();
}

void KeyValueStore::ResetInstance() { SetInstance(nullptr); }

KeyValueStore* KeyValueStore::Backend() {
    if (!s_Instance) Orvo::Log::Message(Orvo::Log::Verbosity::INFO, "KeyValueStore is not set", nullptr, nullptr);
    return s_Instance.get();
}

bool KeyValueStore::TrackKeyValueStoreUsage() {
    if (!s_trackKeyValueStoreUsage) s_trackKeyValueStoreUsage = s_trackUsageSource ? s_trackUsageSource() : false;
    return *s_trackKeyValueStoreUsage;
}

void KeyValueStore::Record(const std::string& key, ValueType type) {
    if (TrackKeyValueStoreUsage()) s_keys[key] = type;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    Record(key, ValueType::Int);
    return b->_GetInt(NormalizeKey(key), defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    Record(key, ValueType::Float);
    return b->_GetFloat(NormalizeKey(key), defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    KeyValueStore* b = Backend();
    if (!b) return defaultValue;
    Record(key, ValueType::String);
    return b->_GetString(NormalizeKey(key), defaultValue);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_SetInt(NormalizeKey(key), value);
    Record(key, ValueType::Int);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_SetFloat(NormalizeKey(key), value);
    Record(key, ValueType::Float);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_SetString(NormalizeKey(key), value);
    Record(key, ValueType::String);
}

bool KeyValueStore::HasKey(const std::string& key) {
    KeyValueStore* b = Backend();
    return b ? b->_HasKey(NormalizeKey(key)) : false;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_DeleteKey(NormalizeKey(key));
    if (TrackKeyValueStoreUsage()) s_keys.erase(key);
}

void KeyValueStore::DeleteAll() {
    KeyValueStore* b = Backend();
    if (!b) return;
    b->_DeleteAll();
    if (TrackKeyValueStoreUsage()) s_keys.clear();
}

void KeyValueStore::Save() {
    if (KeyValueStore* b = Backend()) b->_Save();
}

// --- in memory ---

void NonPersistentKeyValueStore::_DeleteAll() {
    _ints.clear();
    _floats.clear();
    _strings.clear();
}

void NonPersistentKeyValueStore::_DeleteKey(const std::string& key) {
    _ints.erase(key);
    _floats.erase(key);
    _strings.erase(key);
}

bool NonPersistentKeyValueStore::_HasKey(const std::string& key) {
    return _ints.count(key) || _floats.count(key) || _strings.count(key);
}

int NonPersistentKeyValueStore::_GetInt(const std::string& key, int defaultValue) {
    auto it = _ints.find(key);
    return it == _ints.end() ? defaultValue : it->second;
}

float NonPersistentKeyValueStore::_GetFloat(const std::string& key, float defaultValue) {
    auto it = _floats.find(key);
    return it == _floats.end() ? defaultValue : it->second;
}

std::string NonPersistentKeyValueStore::_GetString(const std::string& key, const std::string& defaultValue) {
    auto it = _strings.find(key);
    return it == _strings.end() ? defaultValue : it->second;
}

void NonPersistentKeyValueStore::_SetInt(const std::string& key, int value) {
    _DeleteKey(key);
    _ints[key] = value;
}

void NonPersistentKeyValueStore::_SetFloat(const std::string& key, float value) {
    _DeleteKey(key);
    _floats[key] = value;
}

void NonPersistentKeyValueStore::_SetString(const std::string& key, const std::string& value) {
    _DeleteKey(key);
    _strings[key] = value;
}

// --- persistent ---

std::string PlayerPrefsKeyValueStore::DataFolder() {
    if (const char* dir = std::getenv("SOLWEND_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/solwend";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/solwend";
}

PlayerPrefsKeyValueStore::PlayerPrefsKeyValueStore(std::string filePath)
    : m_FilePath(filePath.empty() ? DataFolder() + "/PlayerPrefs.json" : std::move(filePath)) {
    Load();
}

void PlayerPrefsKeyValueStore::Load() {
    std::ifstream in(m_FilePath, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!doc.is_object()) {
        Orvo::Log::Warning("PlayerPrefs: unreadable preferences file ignored: " + m_FilePath, Orvo::LogTags::Save);
        return;
    }
    auto read = [&](const char* name, auto& map, auto check) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_object()) return;
        for (auto& [k, v] : it->items())
            if (check(v)) map[k] = v.template get<typename std::decay_t<decltype(map)>::mapped_type>();
    };
    read("ints", _ints, [](const nlohmann::json& v) { return v.is_number_integer(); });
    read("floats", _floats, [](const nlohmann::json& v) { return v.is_number(); });
    read("strings", _strings, [](const nlohmann::json& v) { return v.is_string(); });
}

void PlayerPrefsKeyValueStore::_Save() {
    nlohmann::json doc = {{"ints", _ints}, {"floats", _floats}, {"strings", _strings}};
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code ec;
    std::filesystem::path path(m_FilePath);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string temp = m_FilePath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Orvo::Log::Error("PlayerPrefs: cannot write " + temp, Orvo::LogTags::Save);
            return;
        }
        out << text;
        if (!out.flush()) {
            Orvo::Log::Error("PlayerPrefs: cannot write " + temp, Orvo::LogTags::Save);
            return;
        }
    }
    ::chmod(temp.c_str(), S_IRUSR | S_IWUSR);
    if (std::rename(temp.c_str(), m_FilePath.c_str()) != 0)
        Orvo::Log::Error("PlayerPrefs: cannot replace " + m_FilePath, Orvo::LogTags::Save);
}

}  // namespace CorvaneNet::Foundation
