/*
 * Turns paths under the assets root into typed objects and remembers them weakly, so repeated
 * loads share one object for as long as somebody holds it. LoadAs does the work for the typed
 * templates: it tries the cache, reads and parses the file, creates the object by its declared or
 * requested type, fills it and only then caches it. Keys are a separate table that maps names to
 * paths before a load. All of it lives in one unlocked static store.
 */
#include "engine/core/Assets.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/TypeRegistry.h"

#ifndef SOLWEND_ASSETS_DEFAULT
#define SOLWEND_ASSETS_DEFAULT "assets"
#endif

namespace engine {
namespace {

struct Store {
    std::string Root;  // set by SetRoot
    // Weak entries never keep an asset alive. The transparent comparison lets find take a
    // string_view without building a string.
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> Loaded;
    std::map<std::string, std::string, std::less<>> Keys;
};

Store& S()
{
    static Store s;
    return s;
}

std::string TypeName(std::type_index type)
{
    std::string registered = TypeRegistry::NameOf(type);
    if (!registered.empty()) return registered;
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangled name is allocated with malloc and belongs to the caller; it is null on
    // failure, which free accepts.
    std::free(name);
    return out;
}

// The assets folder can be named in the environment or on the command line: only plain files within the size
// limit are read. A file that is not there leaves why empty; one that is there and refused says why.
bool ReadText(const std::filesystem::path& file, std::string& out, std::string& why)
{
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return false;
    return ReadRegularFile(file, out, why);
}

std::string NotRead(const std::string& why) { return why.empty() ? "was not found" : "cannot be read: " + why; }

// Returns null so that a failing load can log and return in one statement.
std::shared_ptr<Asset> Fail(std::string_view path, const std::string& why)
{
    Debug::LogError("Assets: '" + std::string(path) + "' " + why);
    return nullptr;
}

}  // namespace

std::string Assets::GetRoot()
{
    // An empty root means no override, so SetRoot with an empty string brings back the environment
    // variable or the default.
    if (!S().Root.empty()) return S().Root;
    if (const char* env = std::getenv("SOLWEND_ASSETS_DIR"); env && *env) return env;
    return SOLWEND_ASSETS_DEFAULT;
}

void Assets::SetRoot(std::string root) { S().Root = std::move(root); }

bool Assets::Exists(std::string_view path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(GetRoot()) / path, ec);
}

// Every asset returned has passed type.Is or was made by type.Create. Load casts the result
// statically and depends on this.
std::shared_ptr<Asset> Assets::LoadAs(std::string_view path, const detail::AssetTypeInfo& type)
{
    if (auto it = S().Loaded.find(path); it != S().Loaded.end()) {
        // An asset that is still held but already destroyed counts as a miss; the file is read
        // again and the new object takes over the entry.
        if (auto cached = it->second.lock(); cached && cached->IsAlive()) {
            if (!type.Is(*cached)) return Fail(path, "is not a " + TypeName(type.Type));
            return cached;
        }
    }
    std::string text, why;
    if (!ReadText(std::filesystem::path(GetRoot()) / path, text, why)) return Fail(path, NotRead(why));
    std::string parseError;
    nlohmann::json data = ParseJson(text, &parseError);
    if (data.is_discarded()) return Fail(path, "is not valid JSON: " + parseError);

    std::shared_ptr<Asset> asset;
    // The declared type may derive from the requested one: asking for a base class gives the
    // derived object. Without a "$type", even a JSON root that is not an object goes to the
    // requested type, whose FromJson decides.
    if (data.is_object() && data.contains("$type")) {
        const auto& declared = data["$type"];
        if (!declared.is_string()) return Fail(path, "has a \"$type\" that is not a text");
        const std::string name = declared.get<std::string>();
        asset = TypeRegistry::CreateAsset(name);
        if (!asset) return Fail(path, "names the unknown asset type '" + name + "'");
        if (!type.Is(*asset)) return Fail(path, "is a " + name + ", not a " + TypeName(type.Type));
    } else {
        asset = type.Create();
        if (!asset) return Fail(path, "names no \"$type\" and " + TypeName(type.Type) + " is abstract");
    }

    bool ok = false;
    std::string detail;
    try {
        ok = asset->FromJson(data);
    } catch (const nlohmann::json::exception& e) {
        detail = std::string(": ") + e.what();
    }
    if (!ok) {
        const Asset& made = *asset;
        // typeid on a reference to a polymorphic object gives its real class, so the message names
        // the type that was created.
        return Fail(path, "does not fit " + TypeName(std::type_index(typeid(made))) + detail);
    }

    // Path and name are set after FromJson, which therefore still sees an empty path. For
    // "ui/menu.json" the name becomes "menu".
    asset->m_Path = std::string(path);
    asset->SetName(std::filesystem::path(path).stem().string());
    // Reached only on success, so a failed load is tried afresh next time. The key is the path
    // text as given; two spellings of one file make two entries.
    S().Loaded.insert_or_assign(std::string(path), asset);
    return asset;
}

void Assets::RegisterKey(std::string key, std::string path)
{
    S().Keys.insert_or_assign(std::move(key), std::move(path));
}

bool Assets::LoadCatalog(std::string_view path)
{
    std::string text, why;
    if (!ReadText(std::filesystem::path(GetRoot()) / path, text, why)) {
        Fail(path, NotRead(why));
        return false;
    }
    nlohmann::json data = ParseJson(text);
    if (data.is_discarded() || !data.is_object()) {
        Fail(path, "is not a JSON object of keys");
        return false;
    }
    for (auto& [key, value] : data.items()) {
        if (!value.is_string()) {
            Fail(path, "maps key '" + key + "' to something that is not a path");
            // A bad entry is logged and skipped; the others are still registered and the call
            // returns true.
            continue;
        }
        RegisterKey(key, value.get<std::string>());
    }
    return true;
}

std::string Assets::PathOfKey(std::string_view key)
{
    auto it = S().Keys.find(key);
    if (it != S().Keys.end()) return it->second;
    Debug::LogError("Assets: unknown key '" + std::string(key) + "'");
    return {};
}

namespace {
class UnloadUnusedOperation final : public AsyncOperation {
protected:
    bool Step() override
    {
        // An expired entry can still hold memory: for objects from make_shared the storage is
        // freed only when the last weak pointer goes.
        std::erase_if(S().Loaded, [](const auto& entry) { return entry.second.expired(); });
        return true;
    }
};
}  // namespace

std::shared_ptr<AsyncOperation> Assets::UnloadUnusedAssets()
{
    auto op = std::make_shared<UnloadUnusedOperation>();
    AsyncOperation::Start(op);
    return op;
}

void Assets::Clear()
{
    // The root stays set. Loading a path again after this makes a second object beside any that is
    // still held.
    S().Loaded.clear();
    S().Keys.clear();
}

}  // namespace engine
