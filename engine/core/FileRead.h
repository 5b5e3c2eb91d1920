// Reading whole files that come from outside the program (the data folder, a save folder, the command line):
// regular files only, within a size limit, and never blocking on a FIFO or a device.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The largest file read whole unless a caller gives its own limit (a frame of the game server has the same bound).
inline constexpr std::size_t MaxReadFileBytes = std::size_t{16} * 1024 * 1024;

// Reads the file at path into bytes. Refuses, with the reason in error, anything that is not a regular file once
// links are followed (a FIFO, a socket, a device, a folder), a file larger than maxBytes, and a file that cannot be
// opened or read. The open never waits for a writer.
bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error,
                     std::size_t maxBytes = MaxReadFileBytes);

// The checks of ReadRegularFile without the read, for a reader that streams the file itself: true when path is a
// regular file once links are followed and no larger than maxBytes.
bool CheckRegularFile(const std::filesystem::path& path, std::string& error, std::size_t maxBytes = MaxReadFileBytes);

// "a FIFO", "a folder", "a device", ... for the type bits of a file mode; "a regular file" for one.
std::string DescribeFileType(unsigned mode);

}  // namespace engine
