/*
 * Turns save data into text and back: bytes as base64, objects sealed with a digest, dates in ISO
 * form, and JSON members read with type checks. The writing and reading halves must stay in step;
 * above all, sealing and checking have to hash exactly the same compact text. JsonIn keeps the
 * first error, and its getters do nothing after one, so a caller can read a run of members and
 * look at the outcome once. Values that fail a check are refused, not adjusted.
 */
#include "saves/SaveJson.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include <openssl/evp.h>

#include "foundation/BlockCrypto.h"

namespace Fennick::SaveModule {

std::string Base64Encode(std::string_view bytes)
{
    // Four characters for each started group of three bytes: 1 byte gives 4, 4 bytes give 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

bool Base64Decode(std::string_view text, std::string& bytes)
{
    if (text.size() % 4 != 0) return false;
    // Checked here because EVP_DecodeBlock skips white space around the text, which would let
    // several texts stand for the same bytes. "=" is accepted only in the last two places.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
                  (c == '=' && i + 2 >= text.size());
        if (!ok) return false;
    }
    if (text.empty()) {
        bytes.clear();
        return true;
    }
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" returns 3, and taking off 2
    // leaves the single byte "A".
    std::size_t pad = 0;
    if (text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    // Refuses a "=" followed by another character, such as "QQ=A", which the loop above lets
    // through.
    if (text.size() >= 2 && text[text.size() - 2] == '=' && text.back() != '=') return false;
    out.resize(static_cast<std::size_t>(n) - pad);
    bytes = std::move(out);
    return true;
}

namespace {

constexpr const char* kDigestMember = "ContentDigest";

// No indentation, and invalid UTF-8 is replaced instead of throwing. Changing any argument changes
// the hashed text, and existing digests would stop matching.
std::string CompactText(const Json& object) { return object.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Sha256Hex(std::string_view text) { return Orvo::BlockCrypto::Hex(Orvo::BlockCrypto::Sha256(text)); }

}  // namespace

// The digest covers the compact text of the object without the digest member; that text is the same when
// the written text is read back and written again, so no byte of the file can change unnoticed.
std::string SealedJsonText(Json object)
{
    if (!object.is_object()) return CompactText(object);
    // An old digest must go before hashing, so sealing an object that is already sealed gives the
    // same text again.
    object.erase(kDigestMember);
    object[kDigestMember] = Sha256Hex(CompactText(object));
    return CompactText(object);
}

// Removes the digest member, so the caller gets the object as it was before sealing; this also
// happens when the digest does not match. Anything but an object passes, since SealedJsonText adds
// no digest to it.
bool CheckJsonSeal(Json& object, std::string& error, bool required)
{
    if (!object.is_object()) return true;
    auto it = object.find(kDigestMember);
    // Every save this program has written carries its digest: one without is damaged or made by hand.
    if (it == object.end() && !required) return true;
    if (it == object.end()) {
        error = "it has no content digest";
        return false;
    }
    if (!it->is_string()) {
        error = "its content digest is not a text";
        return false;
    }
    // Copied out first, because erasing the member ends the life of the string the iterator points
    // to.
    const std::string stored = it->get<std::string>();
    object.erase(it);
    if (stored != Sha256Hex(CompactText(object))) {
        error = "its content does not match its digest";
        return false;
    }
    return true;
}

namespace {

// The offset that holds at the moment t, so summer and winter dates can differ.
long LocalOffsetSeconds(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

std::string FormatIsoDate(Clock::time_point time)
{
    using namespace std::chrono;
    auto ticks = duration_cast<nanoseconds>(time.time_since_epoch()).count();
    auto secs = ticks / 1000000000;
    auto rem = ticks % 1000000000;
    // Division rounds toward zero, so times before 1970 need a step down: -0.5 s gives 0 s and
    // -500000000 ns, which becomes -1 s and +500000000 ns.
    if (rem < 0) {
        rem += 1000000000;
        --secs;
    }
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string out = buf;
    long fraction = static_cast<long>(rem / 100);  // 100 ns units, seven digits
    // A whole second gets no fraction at all. This also guarantees a nonzero digit, so stripping
    // zeros stops before the dot: 5000000 is printed as ".5000000" and becomes ".5".
    if (fraction != 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, ".%07ld", fraction);
        std::string f = frac;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    long off = local.tm_gmtoff;
    // The sign is taken before the absolute value, so -12600 is written as "-03:30".
    char sign = off < 0 ? '-' : '+';
    off = std::labs(off);
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", sign, off / 3600, (off % 3600) / 60);
    return out + buf;
}

// Everything is checked before timegm, which would quietly turn 30 February into a day in March.
// Second 60 is allowed for leap seconds and runs into the next minute. On false, seconds is not
// changed.
bool CivilSeconds(int year, int month, int day, int hour, int minute, int second, long long& seconds)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 60)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years divisible by 100 are leap years only when also divisible by 400: 2000 has a 29
    // February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    seconds = static_cast<long long>(timegm(&tm));
    return true;
}

bool ParseIsoDate(std::string_view text, Clock::time_point& time)
{
    int y, mo, d, h, mi, s;
    int consumed = 0;
    std::string str(text);
    // %2d also accepts a single digit, so the count from %n must be 19: "2024-1-05T10:20:30" has
    // six numbers but is one short.
    if (std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 ||
        consumed != 19)
        return false;
    std::size_t pos = 19;
    long long fractionNs = 0;
    if (pos < str.size() && str[pos] == '.') {
        ++pos;
        // The first digit is worth 100000000 ns, so ".25" gives 200000000 + 50000000. Digits after
        // the ninth are read past without being counted.
        long long scale = 100000000;
        std::size_t digits = 0;
        while (pos < str.size() && str[pos] >= '0' && str[pos] <= '9') {
            if (digits < 9) fractionNs += (str[pos] - '0') * scale;
            scale /= 10;
            ++digits;
            ++pos;
        }
        if (digits == 0) return false;
    }
    long long utc = 0;
    if (!CivilSeconds(y, mo, d, h, mi, s, utc)) return false;
    long offset = 0;
    if (pos == str.size()) {
        // Without a zone the text is taken as local time.
        offset = LocalOffsetSeconds(utc);
    } else if (str[pos] == 'Z' && pos + 1 == str.size()) {
        offset = 0;
    } else if ((str[pos] == '+' || str[pos] == '-') && pos + 6 == str.size() && str[pos + 3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(str.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2 || oh > 23 || om > 59) return false;
        // East of UTC is positive and is subtracted below: 12:00 with "+02:00" is 10:00 UTC.
        offset = (oh * 3600L + om * 60L) * (str[pos] == '-' ? -1 : 1);
    } else {
        return false;
    }
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262): anything outside is refused, not wrapped.
    using std::chrono::duration_cast;
    // One second is held back at each end, so adding the fraction cannot overflow the clock's
    // range.
    const long long first = duration_cast<std::chrono::seconds>(Clock::duration::min()).count() + 1;
    const long long last = duration_cast<std::chrono::seconds>(Clock::duration::max()).count() - 1;
    const long long seconds = utc - offset;
    if (seconds < first || seconds > last) return false;
    auto since = std::chrono::seconds(seconds) + std::chrono::nanoseconds(fractionNs);
    time = Clock::time_point(std::chrono::duration_cast<Clock::duration>(since));
    return true;
}

std::string FormatLocalDay(Clock::time_point time)
{
    std::time_t t = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}

JsonIn::JsonIn(const Json& object, std::string context) : m_Object(object), m_Context(std::move(context))
{
    if (!object.is_object()) Fail("not a JSON object");
}

// Later errors are ignored, since they often follow from the first. Returns false so that a caller
// can pass the result straight on.
bool JsonIn::Fail(const std::string& message)
{
    if (m_Error.empty()) m_Error = m_Context.empty() ? message : m_Context + ": " + message;
    return false;
}

// A missing member gives a null pointer, while a member holding JSON null gives a pointer to that
// value; callers treat the two differently.
const Json* JsonIn::Find(const char* name) const
{
    if (!m_Object.is_object()) return nullptr;
    auto it = m_Object.find(name);
    return it == m_Object.end() ? nullptr : &*it;
}

// A missing member keeps the bytes, null empties them, and bad text leaves them as they were.
void JsonIn::GetBytes(const char* name, std::string& bytes)
{
    if (!Ok()) return;
    const Json* j = Find(name);
    if (!j) return;
    if (j->is_null()) {
        bytes.clear();
        return;
    }
    if (!j->is_string() || !Base64Decode(j->get_ref<const std::string&>(), bytes))
        Fail(std::string("member ") + name + " is not base64 text");
}

void JsonIn::GetDate(const char* name, Clock::time_point& time)
{
    if (!Ok()) return;
    const Json* j = Find(name);
    if (!j) return;
    // Unlike in GetBytes, null is an error here: there is no empty date to stand for it.
    if (!j->is_string() || !ParseIsoDate(j->get_ref<const std::string&>(), time))
        Fail(std::string("member ") + name + " is not a date");
}

bool JsonIn::Read(const Json& j, bool& v)
{
    // Strict on purpose of type: the numbers 0 and 1 are not taken as booleans.
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}

bool JsonIn::Read(const Json& j, std::string& v)
{
    if (j.is_null()) {
        v.clear();
        return true;
    }
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}

bool JsonIn::Read(const Json& j, float& v)
{
    if (!j.is_number()) return false;
    // Read as a double first, so 1e39, which is beyond the range of float, can be refused before
    // the conversion.
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    v = static_cast<float>(d);
    return true;
}

bool JsonIn::Read(const Json& j, double& v)
{
    if (!j.is_number()) return false;
    v = j.get<double>();
    return true;
}

}  // namespace Fennick::SaveModule
