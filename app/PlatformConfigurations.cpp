#include "app/PlatformConfigurations.h"

#include <cstdlib>

namespace Orvo {

std::string PlatformSecretSetting(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::string(value) : std::string();
}

void EpicManager::Awake()
{
    Singleton<EpicManager>::Awake();
    if (ClientSecret.empty()) ClientSecret = PlatformSecretSetting(ClientSecretSetting);
}

void GogManager::Awake()
{
    Singleton<GogManager>::Awake();
    if (clientSecret.empty()) clientSecret = PlatformSecretSetting(ClientSecretSetting);
}

void StoveManager::Awake()
{
    Singleton<StoveManager>::Awake();
    if (AppKey.empty()) AppKey = PlatformSecretSetting(AppKeySetting);
    if (AppSecret.empty()) AppSecret = PlatformSecretSetting(AppSecretSetting);
}

}  // namespace Orvo
