/*
 * Converts Unix milliseconds to local calendar fields and writes dates in a short form chosen by
 * language name. The one-argument FormatDateTime asks a replaceable source for the current
 * language, the two-argument one maps that name to a culture, and the culture picks field order,
 * separators and clock. The source is process-wide state, so replacing it affects later
 * one-argument calls.
 */
#include "foundation/TimeUtility.h"

#include <chrono>
#include <ctime>

#include "foundation/Format.h"

namespace QVD {

namespace {
// A function-local static is built on first use, so SetLanguageSource works even from another
// file's static initialiser.
std::function<std::string()>& LanguageSource()
{
    static std::function<std::string()> source;
    return source;
}
std::string Two(int v) { return Orvo::Format("{0:D2}", v); }
}  // namespace

DateTime TimeUtility::UnixTimeStampToDateTime(std::int64_t aUnixTimeStamp)
{
    std::int64_t seconds = aUnixTimeStamp / 1000;
    std::int64_t ms = aUnixTimeStamp % 1000;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. For -1 ms
    // this gives second -1 and 999 ms, keeping Millisecond within 0 to 999.
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
                    local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

std::int64_t TimeUtility::GetCurrentUnixEpochTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string TimeUtility::CultureForLanguage(std::string_view language)
{
    if (language == "Spanish") return "es-ES";
    if (language == "French") return "fr-FR";
    if (language == "Italian") return "it-IT";
    if (language == "German") return "de-DE";
    if (language == "Swedish") return "sv-SE";
    return "en-US";
}

std::string TimeUtility::FormatDateTime(const DateTime& aTime)
{
    // Calling an empty std::function throws, hence the test.
    return FormatDateTime(aTime, LanguageSource() ? LanguageSource()() : std::string());
}

std::string TimeUtility::FormatDateTime(const DateTime& t, std::string_view language)
{
    const std::string culture = CultureForLanguage(language);
    const std::string y = std::to_string(t.Year);
    // Only the hour is unpadded here: 9:05, where French gives 09:05.
    if (culture == "es-ES")
        return Two(t.Day) + "/" + Two(t.Month) + "/" + y + " " + std::to_string(t.Hour) + ":" + Two(t.Minute);
    if (culture == "fr-FR" || culture == "it-IT")
        return Two(t.Day) + "/" + Two(t.Month) + "/" + y + " " + Two(t.Hour) + ":" + Two(t.Minute);
    if (culture == "de-DE") return Two(t.Day) + "." + Two(t.Month) + "." + y + " " + Two(t.Hour) + ":" + Two(t.Minute);
    if (culture == "sv-SE") return y + "-" + Two(t.Month) + "-" + Two(t.Day) + " " + Two(t.Hour) + ":" + Two(t.Minute);
    // Hours 0 and 12 both show as 12: 0:05 is "12:05 AM", 13:05 is "1:05 PM".
    const int hour12 = t.Hour % 12 == 0 ? 12 : t.Hour % 12;
    return std::to_string(t.Month) + "/" + std::to_string(t.Day) + "/" + y + " " + std::to_string(hour12) + ":" +
           Two(t.Minute) + (t.Hour < 12 ? " AM" : " PM");
}

void TimeUtility::SetLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }

}  // namespace QVD
