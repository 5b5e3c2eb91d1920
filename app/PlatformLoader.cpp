#include "app/PlatformLoader.h"

#include "foundation/Log.h"

namespace Orvo {

bool PlatformLoader::GetCurrentPlatform(PlatformType& platform)
{
#if defined(__ANDROID__)
    platform = PlatformType::ANDROID;
    return true;
#elif defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
    platform = PlatformType::STANDALONE;
    return true;
#else
    (void)platform;
    return false;
#endif
}

void PlatformLoader::Awake()
{
    if (m_loadAtAwake) Load();
}

void PlatformLoader::Load()
{
    PlatformType platform;
    if (!GetCurrentPlatform(platform)) {
        Log::Error("Fail to get current platform");
        return;
    }
    s_CurrentPlatform = platform;
    PlatformTemplate chosen = SelectPlatform(m_platformConfig[platform]);
    if (!chosen) {
        Log::Error("PlatformLoader: no template for the platform " + EnumInfo<PlatformType>::GetName(platform));
        return;
    }
    chosen();
}

}  // namespace Orvo
