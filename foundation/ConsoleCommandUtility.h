// Asset loading for console commands, over the asset catalogue in which assets are loaded by key.
#pragma once

#include <string>

#include "foundation/AsyncOperationHandle.h"

namespace Orvo {

class ConsoleCommandUtility {
public:
    template <typename T>
    static AsyncOperationHandle LoadAssetAsync(const std::string& assetPath)
    {
        return AssetOperations::LoadAssetAsync<T>(assetPath);
    }
    // Loads and waits; whether an asset came.
    template <typename T>
    static bool LoadAsset(AsyncOperationHandle& handle, const std::string& assetPath)
    {
        handle = LoadAssetAsync<T>(assetPath);
        handle.WaitForCompletion();
        return handle.template Result<T>() != nullptr;
    }
    template <typename T>
    static void ReleaseAsset(AsyncOperationHandle& handle)
    {
        handle.Release();
        handle = AsyncOperationHandle();
    }
};

}  // namespace Orvo
