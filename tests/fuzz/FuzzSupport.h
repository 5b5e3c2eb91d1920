// What the fuzz targets share: a private data folder, and quiet logs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fuzzsupport {

// A data folder of the process's own, so file-reading targets never touch a player's files; removed when the
// process exits.
inline std::filesystem::path DataFolder()
{
    struct OwnFolder {
        std::filesystem::path path;
        ~OwnFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const OwnFolder folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("solwend-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        ::setenv("SOLWEND_DATA_DIR", path.c_str(), 1);
        return OwnFolder{path};
    }();
    return folder.path;
}

// The repository's root: SOLWEND_TEST_ROOT when set, else the root this target was built from.
inline std::filesystem::path SourceRoot()
{
    if (const char* root = std::getenv("SOLWEND_TEST_ROOT"); root && *root) return root;
    return SOLWEND_SOURCE_ROOT;
}

}  // namespace fuzzsupport
