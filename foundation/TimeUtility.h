// Unix time conversions and dates formatted in the interface language's culture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace QVD {

struct DateTime {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

class TimeUtility {
public:
    // 1970-01-01 00:00 UTC plus the milliseconds, in local time.
    static DateTime UnixTimeStampToDateTime(std::int64_t aUnixTimeStamp);
    // Milliseconds since 1970-01-01 00:00 UTC (the fraction dropped).
    static std::int64_t GetCurrentUnixEpochTime();
    // The culture's general short pattern "g", in the current interface language.
    static std::string FormatDateTime(const DateTime& aTime);
    static std::string FormatDateTime(const DateTime& aTime, std::string_view language);
    // "es-ES", "fr-FR", "it-IT", "de-DE", "sv-SE", or "en-US" for any other language name.
    static std::string CultureForLanguage(std::string_view language);
    // The interface language's name (as the localization layer names it); set by the application.
    static void SetLanguageSource(std::function<std::string()> source);
};

}  // namespace QVD
