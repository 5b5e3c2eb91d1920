// Developer tools of the debug module: repeated losses of the game-server link (to try the reconnection paths), and
// a text that shows the memory the program has allocated.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace engine {
class Text;
}

namespace Fennick::DebugModule {

class DebugNetworkCheats {
public:
    // Breaks the game-server link numberOfExecutions times, timeBetweenDisconnectAndReconnect scaled seconds apart,
    // leaving the reconnection to the link; does nothing while a series runs.
    static void RapidDisconnectReconnect(float timeBetweenDisconnectAndReconnect, int numberOfExecutions);
    static void StopRapidDisconnectReconnect();
    static bool IsRunning();

private:
    static engine::Task Run(float delay, int count);
};

class MemoryCounter : public engine::MonoBehaviour {
public:
    static constexpr const char* DISPLAY_FORMAT = "{0} MB";
    static constexpr int MB_OFFSET = 20;

    engine::Text* text = nullptr;

    // The bytes the allocator hands out now.
    static std::size_t AllocatedBytes();
    static std::string Display(std::size_t bytes);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Fennick::DebugModule
