#include "foundation/ShortDate.h"

#include <cstdlib>
#include <ctime>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <iomanip>

namespace Orvo {

namespace {

// The locale name the environment gives the time category, as the C library reads it.
std::string TimeLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

bool IsNeutral(const std::string& name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

std::string ShortDate(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream out;
    const std::string name = TimeLocaleName();
    if (!IsNeutral(name)) {
        try {
            out.imbue(std::locale(name));
            out << std::put_time(&local, "%x");
            if (!out.str().empty()) return out.str();
        } catch (const std::runtime_error&) {
            // Not a locale of this system: the fixed form below.
        }
        out.str({});
        out.imbue(std::locale::classic());
    }
    out << std::put_time(&local, "%Y-%m-%d");
    return out.str();
}

}  // namespace Orvo
