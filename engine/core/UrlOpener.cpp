/*
 * Checks an address and hands it to a separate opener program that outlives the call. Open turns
 * down whatever IsAllowed refuses before it looks up the program, then StartDetached forks twice
 * and waits just for the short-lived middle process. Its result therefore tells how that process
 * ended, not whether a page appeared.
 */
#include "engine/core/UrlOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {

bool UrlOpener::IsAllowed(const std::string& url)
{
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.size() > 2048) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    std::size_t hostEnd = url.find_first_of("/?#", scheme.size());
    std::string host =
        url.substr(scheme.size(), hostEnd == std::string::npos ? std::string::npos : hostEnd - scheme.size());
    if (std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    return !host.empty() && host.front() != ':' && host.front() != '.';
}

bool UrlOpener::Open(const std::string& url)
{
    if (!IsAllowed(url)) {
        Debug::LogWarning("UrlOpener: refused to open an address that is not a plain https address");
        return false;
    }
    const char* custom = std::getenv("SOLWEND_URL_OPENER");
    // An empty variable counts as unset. The whole value is the program name: it is not split at
    // spaces, so it cannot carry options.
    const std::string program = custom && *custom ? custom : "xdg-open";
    if (StartDetached(program, url)) return true;
    Debug::LogError("UrlOpener: cannot start " + program);
    return false;
}

bool UrlOpener::StartDetached(const std::string& program, const std::string& argument)
{
    // Everything the children use is made before the fork: only fork, exec and _exit run in them.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv);
            // _exit skips the exit handlers and the stdio flush, which would otherwise act on
            // state copied from the parent.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry the middle process would stay unreaped
    // and status would still be 0.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
