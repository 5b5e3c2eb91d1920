/*
 * Writes a file under a temporary name and moves it into place only once every byte has been
 * written and the descriptor closed without error.
 */
#include "engine/core/FileWrite.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

int CreateFreshFile(const std::filesystem::path& path)
{
    // A name that doesn't exist yet is the usual case, not a failure.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    // With O_EXCL the open fails if something takes the name after the unlink.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error, bool durable)
{
    const std::filesystem::path temporary = path.string() + ".tmp";
    const auto fail = [&](const std::string& what) {
        error = what + " " + temporary.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    };
    const int fd = CreateFreshFile(temporary);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return fail("cannot write");
        }
        // A write may take only part of the bytes; the next one goes on from there.
        done += static_cast<std::size_t>(n);
    }
    if (durable && ::fsync(fd) != 0) {
        ::close(fd);
        return fail("cannot sync");
    }
    // Some write errors show up only at close, so it is checked before the rename.
    if (::close(fd) != 0) return fail("cannot write");
    // Both names lie in one folder, so the rename replaces the old file in a single step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
    return true;
}

}  // namespace engine
