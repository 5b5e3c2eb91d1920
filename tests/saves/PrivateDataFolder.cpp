// Each process of this program keeps its saves and its log in a folder of its own inside the data folder it is
// given. The test runner starts many processes side by side on one data folder: sharing one log file, a process
// opening its log would move another's aside, and a test that puts a folder in place of the log (to see a failure
// reach standard error) would find a file there again.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

bool UseAPrivateDataFolder()
{
    namespace fs = std::filesystem;
    const char* given = std::getenv("SOLWEND_DATA_DIR");
    std::error_code ec;
    const fs::path root = given && *given ? fs::path(given) : fs::temp_directory_path(ec);
    if (ec) return false;
    fs::create_directories(root, ec);
    std::string folder = (root / "test_saves-XXXXXX").string();
    if (!mkdtemp(folder.data())) return false;
    static std::string made;
    made = folder;
    // Registered before anything else, so run after everything else, the log's last count included.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return setenv("SOLWEND_DATA_DIR", folder.c_str(), 1) == 0;
}

// Set before main, so before anything opens the log.
[[maybe_unused]] const bool g_PrivateDataFolder = UseAPrivateDataFolder();

}  // namespace
