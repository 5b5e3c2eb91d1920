// The JSON save records: local games (with the log inside), solo games, the configuration and the user's data.
#include <cstdint>
#include <string>

#include "saves/BaseConfiguration.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "saves/SaveManager.h"
#include "saves/UserGameData.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Fennick::SaveModule;

// Reads one text as four kinds of save record in a row, whether or not the earlier reads
// succeeded. The private data folder is set up once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    LocalGameSave game;
    // Only a record that loaded has its game state rebuilt, which takes the input on into the log
    // inside it.
    if (SaveManager::LoadFromJson(text, game, error)) (void)game.RebuildGameState();
    LocalSoloGameSave solo;
    (void)SaveManager::LoadFromJson(text, solo, error);
    BaseConfiguration configuration;
    (void)SaveManager::LoadFromJson(text, configuration, error);
    (void)UserGameData::FromJsonText(text, &error);
    return 0;
}
