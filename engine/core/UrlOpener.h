// Opens a web page in the desktop's browser: https addresses only, handed to the opener program as one
// argument of its own (never through a shell), without waiting for it.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    // Whether the address may be opened: "https://", a host, and no spaces or control characters.
    static bool IsAllowed(const std::string& url);
    // Starts the opener (xdg-open, or $SOLWEND_URL_OPENER when set) with the address; false (logged) when
    // the address is refused or the program cannot be started.
    static bool Open(const std::string& url);
    // Starts a program with one argument, never through a shell, and returns without waiting for it. Two forks:
    // the program is adopted by init, so no exited child is ever left for this process to reap. False when it
    // cannot be started (a program that is not found ends at once, unseen).
    static bool StartDetached(const std::string& program, const std::string& argument);
};

}  // namespace engine
