// Writing files into folders that others may have put things in (the data folder, a save folder).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Creates path as a new file that its owner alone may read and write (0600) and opens it for writing. Whatever
// stood at that name before (a temporary file left by a crash, a FIFO, a link) is removed first, so the open never
// waits for a reader and never writes through a link. Returns the descriptor, or -1 with errno set.
int CreateFreshFile(const std::filesystem::path& path);

// Writes bytes to a fresh temporary file beside path (see CreateFreshFile), then renames it over path, so a reader
// never sees half a file and a crash leaves the old one. With durable, the bytes reach the disk before the rename.
// On failure the temporary file is removed, path is left as it was and error says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error, bool durable = false);

}  // namespace engine
