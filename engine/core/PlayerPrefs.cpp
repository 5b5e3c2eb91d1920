#include "engine/core/PlayerPrefs.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    bool Loaded = false;
    bool Dirty = false;
    // A file that could not be read nor moved aside is never written over: its preferences stay recoverable.
    bool Held = false;
    std::map<std::string, Value, std::less<>> Values;
};

Store& S()
{
    static Store s;
    return s;
}

// Where a preferences file that cannot be read is kept, beside the saves that could not be read.
constexpr const char* kUnreadableFolder = "Saves/Unreadable";

// Moves the file aside under a name not yet taken, so the next save starts a fresh file without destroying it.
void KeepAside(const std::string& path, const std::string& reason)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::path(Application::GetPersistentDataPath()) / kUnreadableFolder;
    fs::create_directories(folder, ec);
    fs::path target = folder / "PlayerPrefs.json";
    std::error_code absent;  // a name not taken is no error
    for (int i = 1; !ec && fs::exists(fs::symlink_status(target, absent)); ++i)
        target = folder / ("PlayerPrefs.json." + std::to_string(i));
    if (!ec) fs::rename(path, target, ec);
    if (!ec) {
        Debug::LogError("PlayerPrefs: " + path + " can't be read (" + reason + "); it is kept as " + target.string() +
                        " and the preferences start empty");
        return;
    }
    S().Held = true;
    Debug::LogError("PlayerPrefs: " + path + " can't be read (" + reason + ") nor moved aside (" + ec.message() +
                    "); the preferences start empty and are not saved over it");
}

// A file whose entries the program could not all take: the rest is used, and the whole file is kept as it was, so the
// next save (which writes only what was taken) loses nothing for good.
void KeepCopyAside(const std::string& path, const std::string& text, const std::string& refused)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::path(Application::GetPersistentDataPath()) / kUnreadableFolder;
    fs::create_directories(folder, ec);
    fs::path target = folder / "PlayerPrefs.json";
    std::error_code absent;
    for (int i = 1; !ec && fs::exists(fs::symlink_status(target, absent)); ++i)
        target = folder / ("PlayerPrefs.json." + std::to_string(i));
    std::string error = ec.message();
    if (!ec && ReplaceFile(target, text, error, true)) {
        Debug::LogError("PlayerPrefs: " + path + " has entries that can't be taken: " + refused +
                        "; the others are used and the whole file is kept as " + target.string());
        return;
    }
    S().Held = true;
    Debug::LogError("PlayerPrefs: " + path + " has entries that can't be taken: " + refused +
                    "; the file can't be kept aside (" + error + "), so the preferences are not saved over it");
}

void Load()
{
    Store& s = S();
    if (s.Loaded) return;
    s.Loaded = true;
    s.Values.clear();
    s.Dirty = false;
    s.Held = false;
    const std::string path = PlayerPrefs::GetFilePath();
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 && errno == ENOENT) return;
    std::string text, error;
    if (!ReadRegularFile(path, text, error)) {
        KeepAside(path, error);
        return;
    }
    auto data = ParseJson(text, &error);
    if (data.is_discarded() || !data.is_object()) {
        KeepAside(path, data.is_discarded() ? error : "not a JSON object");
        return;
    }
    std::string refused;  // the entries that cannot be taken, each named with its reason
    const auto refuse = [&refused](const std::string& key, const std::string& why) {
        refused += (refused.empty() ? "\"" : "; \"") + key + "\" " + why;
    };
    for (auto& [key, entry] : data.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            refuse(key, "is not a {type, value} pair");
            continue;
        }
        const auto& type = entry["type"];
        const auto& v = entry["value"];
        if (type == "int") {
            if (auto whole = JsonToInt32(v)) s.Values[key] = int{*whole};
            else refuse(key, "is not a whole number of 32 bits");
        } else if (type == "float") {
            // A double past the float's range has no float value.
            const double d = v.is_number() ? v.get<double>() : std::numeric_limits<double>::infinity();
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                s.Values[key] = static_cast<float>(d);
            else refuse(key, "is not a number within the float range");
        } else if (type == "string") {
            if (v.is_string()) s.Values[key] = v.get<std::string>();
            else refuse(key, "is not a text");
        } else {
            refuse(key, "has the unknown type " + type.dump());
        }
    }
    if (!refused.empty()) KeepCopyAside(path, text, refused);
}

// Makes a rename inside the folder durable.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

template <typename T>
const T* Find(std::string_view key)
{
    Load();
    auto it = S().Values.find(key);
    return it == S().Values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value)
{
    Load();
    S().Values.insert_or_assign(std::string(key), std::move(value));
    S().Dirty = true;
}

}  // namespace

std::string PlayerPrefs::GetFilePath()
{
    return (std::filesystem::path(Application::GetPersistentDataPath()) / "PlayerPrefs.json").string();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key)
{
    Load();
    return S().Values.find(key) != S().Values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Load();
    auto it = S().Values.find(key);
    if (it == S().Values.end()) return;
    S().Values.erase(it);
    S().Dirty = true;
}

void PlayerPrefs::DeleteAll()
{
    Load();
    if (S().Values.empty()) return;
    S().Values.clear();
    S().Dirty = true;
}

bool PlayerPrefs::Save()
{
    Store& s = S();
    if (!s.Loaded || !s.Dirty) return true;
    if (s.Held) return false;
    nlohmann::json data = nlohmann::json::object();
    for (auto& [key, value] : s.Values) {
        nlohmann::json entry;
        if (auto* i = std::get_if<int>(&value)) entry = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&value)) entry = {{"type", "float"}, {"value", *f}};
        else entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        data[key] = std::move(entry);
    }
    const std::string path = GetFilePath();
    // The file holds enciphered tokens: only the owner reads it, and it reaches the disk before it replaces
    // the old one.
    std::string error;
    if (!ReplaceFile(path, data.dump(1, '\t'), error, true)) {
        Debug::LogError("PlayerPrefs: can't replace " + path + ": " + error);
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path().string());
    s.Dirty = false;
    return true;
}

void PlayerPrefs::Unload()
{
    S().Loaded = false;
    S().Dirty = false;
    S().Values.clear();
}

}  // namespace engine
