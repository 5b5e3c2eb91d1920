// The settings file (the preferences store) and the online version file, from the same bytes.
#include <cstdint>
#include <fstream>
#include <string>

#include "app/VersionConfig.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Fennick::VersionModule;

// Puts the input on disk as the preferences file and reads typed values from it, then gives the
// same text to the two version readers in memory. The private folder must exist first, since each
// input overwrites that file.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(engine::PlayerPrefs::GetFilePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Drops the values held in memory; otherwise the reads below could answer from the previous
    // input.
    engine::PlayerPrefs::Unload();
    (void)engine::PlayerPrefs::GetInt("Volume");
    (void)engine::PlayerPrefs::GetFloat("Speed");
    (void)engine::PlayerPrefs::GetString("Language");

    OnlineVersionChecker checker;
    checker.DecriptJson(text);
    VersionConfig version;
    version.SetFromString(text);
    (void)version.CurrentVersion();
    return 0;
}
