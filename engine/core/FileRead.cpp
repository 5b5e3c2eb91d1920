/*
 * Reads a whole file into memory or checks that it could be, by asking the system for its type and
 * size before trusting its contents to a buffer. ReadRegularFile repeats the checks on the open
 * descriptor and then reads to the end of the file, whatever size was reported. Each refusal
 * returns false with a message that names the path.
 */
#include "engine/core/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::string DescribeFileType(unsigned mode)
{
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

bool CheckRegularFile(const std::filesystem::path& path, std::string& error, std::size_t maxBytes)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path.string() + " is " + DescribeFileType(st.st_mode) + ", not a regular file";
        return false;
    }
    // A file of exactly maxBytes passes.
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    return true;
}

bool ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error, std::size_t maxBytes)
{
    const auto refuse = [&error, &path](const std::string& why) {
        error = path.string() + " " + why;
        return false;
    };
    // Takes the code as a value, so a caller can save errno before it closes the file.
    const auto unreadable = [&error, &path](int code) {
        error = "cannot read " + path.string() + ": " + std::strerror(code);
        return false;
    };
    // Checked before the open, so a device is never opened, and again on the open file, which may have been
    // replaced meanwhile. O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) return unreadable(errno);
    if (!S_ISREG(before.st_mode)) return refuse("is " + DescribeFileType(before.st_mode) + ", not a regular file");
    // O_NOCTTY keeps a terminal from becoming the process's controlling one, and O_CLOEXEC keeps
    // the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unreadable(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return refuse("is " + DescribeFileType(opened.st_mode) + ", not a regular file");
    }
    const auto tooLarge = [&] { return refuse("is larger than " + std::to_string(maxBytes) + " bytes"); };
    if (opened.st_size < 0 || static_cast<std::uintmax_t>(opened.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    std::string text;
    // The reported size is only a first guess; the loop below finds the real end.
    text.resize(static_cast<std::size_t>(opened.st_size));
    std::size_t done = 0;
    // The file may grow while it is read: one byte past the limit is enough to refuse it.
    for (;;) {
        if (done == text.size()) {
            if (text.size() > maxBytes) break;
            // A 10-byte file with maxBytes 100 fills its 10 bytes, then the buffer grows to
            // min(101, max(20, 4096)) = 101 and the next read returns 0. The floor of 4096 matters
            // for a reported size of 0: a read into no space would return 0 and pass for the end
            // of the file.
            text.resize(std::min(maxBytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close may overwrite errno.
            const int code = errno;
            ::close(fd);
            return unreadable(code);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes) return tooLarge();
    // Cuts off the part of the buffer that no read filled.
    text.resize(done);
    // The caller's bytes change only here, so a failed read leaves them as they were.
    bytes = std::move(text);
    return true;
}

}  // namespace engine
