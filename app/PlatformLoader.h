// Works out which platform the application runs on and creates that platform's object (its service
// facades) from the template of its slot.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "foundation/EnumArray.h"
#include "foundation/EnumInfo.h"

namespace Orvo {

class PlatformLoader : public engine::MonoBehaviour {
public:
    enum class PlatformType : std::int32_t {
        STANDALONE = 0,
        STEAM = 1,
        GOG = 2,
        EPIC = 3,
        STOVE = 4,
        WEGAME = 5,
        SWITCH = 6,
        PS4 = 7,
        XBOXONE = 8,
        SCARLETT = 9,
        IOS = 10,
        ANDROID = 11,
        EDITOR_CONSOLE = 12,
        PS5 = 13,
        MICROSOFT_STORE = 14,
    };
    // Builds a platform's object at the scene root.
    using PlatformTemplate = std::function<engine::GameObject*()>;
    using PlatformConfig = EnumArray<PlatformType, PlatformTemplate>;

    static PlatformType CurrentPlatform() { return s_CurrentPlatform; }
    // The platform of this build: desktop systems are STANDALONE. False for a system outside the table.
    static bool GetCurrentPlatform(PlatformType& platform);

    PlatformConfig m_platformConfig;
    bool m_loadAtAwake = false;

    // Chooses the platform, then builds its template once; the object it makes owns itself.
    void Load();

protected:
    void Awake() override;
    // The template to build for the current platform; a derived loader may pick another.
    virtual PlatformTemplate SelectPlatform(PlatformTemplate fallback) { return fallback; }

private:
    static inline PlatformType s_CurrentPlatform = PlatformType::STANDALONE;
};

ORVO_ENUM(PlatformLoader::PlatformType, STANDALONE, STEAM, GOG, EPIC, STOVE, WEGAME, SWITCH, PS4, XBOXONE, SCARLETT,
          IOS, ANDROID, EDITOR_CONSOLE, PS5, MICROSOFT_STORE)

}  // namespace Orvo
