// The steps a level load stops at: its loading controllers may hold it there and its listeners are told.
#pragma once

#include <cstdint>
#include <string>

namespace Orvo {

enum class SceneLoaderEvent : std::int32_t {
    STARTED = 0,
    SCENE_UNLOADED = 1,
    UNLOAD = 2,
    UNLOADED = 3,
    LOADING_SCREEN_SETUP = 4,
    LOADING_SCREEN_READY = 5,
    SCENE_LOADED = 6,
    LOADING_SCREEN_COMPLETED = 7,
    BEFORE_GAME_LOADED = 8,
    GAME_LOADED = 9,
    LOADING_FINISHED = 10,
    GAME_STARTED = 11,
};

// "STARTED", "SCENE_UNLOADED", ...
std::string ToString(SceneLoaderEvent event);

}  // namespace Orvo
