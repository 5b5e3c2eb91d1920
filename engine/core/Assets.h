// Loads typed JSON assets by path under the assets folder, or by key through a catalogue, at once or as
// an operation that completes in a later frame. A file may name its type in "$type" (a registered asset
// type); otherwise the requested type reads it. Failures (missing file, malformed JSON, wrong type, data
// that does not fit) are logged as errors and give nullptr.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

namespace detail {
struct AssetTypeInfo {
    std::type_index Type;
    std::shared_ptr<Asset> (*Create)();
    bool (*Is)(const Asset&);
};

template <typename T>
const AssetTypeInfo& AssetTypeOf()
{
    static const AssetTypeInfo info{typeid(T),
                                    []() -> std::shared_ptr<Asset> {
                                        if constexpr (std::is_abstract_v<T>) return nullptr;
                                        else return std::make_shared<T>();
                                    },
                                    [](const Asset& a) {
                                        if constexpr (std::is_same_v<T, Asset>) return true;
                                        else return dynamic_cast<const T*>(&a) != nullptr;
                                    }};
    return info;
}
}  // namespace detail

template <typename T>
class AssetRequest;

class Assets {
public:
    // The folder paths are relative to: the last SetRoot, else $SOLWEND_ASSETS_DIR, else the repository's
    // assets folder.
    static std::string GetRoot();
    static void SetRoot(std::string root);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(LoadAs(path, detail::AssetTypeOf<T>()));
    }
    template <typename T>
    static std::shared_ptr<T> LoadByKey(std::string_view key)
    {
        auto path = PathOfKey(key);
        return path.empty() ? nullptr : Load<T>(path);
    }
    // Completes in the next frame (or at WaitForCompletion); a failed load completes with no result.
    template <typename T>
    static std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view path)
    {
        auto request = std::make_shared<AssetRequest<T>>(std::string(path));
        AsyncOperation::Start(request);
        return request;
    }
    template <typename T>
    static std::shared_ptr<AssetRequest<T>> LoadByKeyAsync(std::string_view key)
    {
        return LoadAsync<T>(PathOfKey(key));
    }

    // Keys name assets independently of where their files are.
    static void RegisterKey(std::string key, std::string path);
    // Reads a catalogue file (an object of key to path) and registers its keys; false (logged) on failure.
    static bool LoadCatalog(std::string_view path);
    // The path of a key; empty (logged) for an unknown key.
    static std::string PathOfKey(std::string_view key);
    static bool Exists(std::string_view path);

    // Drops the cache entries of assets nothing holds any more; completes in the next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // Forgets loaded assets (objects still held stay valid) and registered keys.
    static void Clear();

    static std::shared_ptr<Asset> LoadAs(std::string_view path, const detail::AssetTypeInfo& type);
};

template <typename T>
class AssetRequest final : public AsyncOperation {
public:
    explicit AssetRequest(std::string path) : m_Path(std::move(path)) {}
    const std::string& GetPath() const { return m_Path; }
    // The asset once complete; nullptr while loading or when the load failed.
    std::shared_ptr<T> GetResult() const { return m_Result; }

protected:
    bool Step() override
    {
        m_Result = m_Path.empty() ? nullptr : Assets::Load<T>(m_Path);
        return true;
    }

private:
    std::string m_Path;
    std::shared_ptr<T> m_Result;
};

}  // namespace engine
