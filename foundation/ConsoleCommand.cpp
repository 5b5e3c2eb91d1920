/*
 * Implements the parts of the console that aren't templates: text comparison, completion windows,
 * command records and the reader of a typed line. The Parameters constructor cuts a line into
 * values by pairing EndIndexOf with Extract. Once the command is known, ExtractOptionals takes
 * flags and options out of those values, and only then do the count in Check and the indices of
 * GetValue refer to plain parameters. Value 0 is the command's own name throughout. Bad input is
 * reported by a logged line and a false return.
 */
#include "foundation/ConsoleCommand.h"

#include <algorithm>

namespace Orvo {

namespace detail {
namespace {
// Changes only ASCII letters, so ordering doesn't vary with the locale and bytes above 127 stay as
// they are.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

// Bytes are compared upper-cased and unsigned, and a text that is the start of another sorts
// before it: "ab" comes before "ABC". The sorted dictionaries depend on this exact order. Folding
// to lower case instead would move '_' (95), which now sorts after every letter, in front of them.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(Upper(a[i])), y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    // The length test comes first, so a text shorter than the prefix never matches; an empty
    // prefix matches any text.
    return text.size() >= prefix.size() && CompareOrdinalIgnoreCase(text.substr(0, prefix.size()), prefix) == 0;
}
}  // namespace detail

namespace {
bool IsQuote(char c) { return c == '"' || c == '\''; }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return detail::CompareOrdinalIgnoreCase(a, b) == 0; }
}  // namespace

// ---------------------------------------------------------------- AutoCompleteResult

ConsoleCommand::AutoCompleteResult::AutoCompleteResult(std::shared_ptr<const std::vector<std::string>> list,
                                                       int lowerBound, int upperBound)
    : m_lowerBound(lowerBound), m_upperBound(upperBound), m_list(std::move(list))
{
    // Only the upper bound is clamped. A null or empty list brings it to -1, which with a lower
    // bound of 0 makes the window invalid.
    const int last = m_list ? static_cast<int>(m_list->size()) - 1 : -1;
    if (m_upperBound > last) m_upperBound = last;
}

const ConsoleCommand::AutoCompleteResult& ConsoleCommand::AUTO_COMPLETE_NO_RESULT()
{
    static const AutoCompleteResult empty;
    return empty;
}

// In a sorted list whatever the first and last entries share at the start is shared by those
// between, so two comparisons of ends suffice. "Sound.Off" and "sound.On" give "Sound.O", in the
// first entry's spelling.
std::string ConsoleCommand::AutoCompleteResult::CommonBase() const
{
    if (!IsValid() || !m_list) return {};
    const std::string& first = (*m_list)[static_cast<std::size_t>(m_lowerBound)];
    const std::string& last = (*m_list)[static_cast<std::size_t>(m_upperBound)];
    std::size_t n = 0;
    while (n < first.size() && n < last.size() && detail::Lower(first[n]) == detail::Lower(last[n])) ++n;
    return first.substr(0, n);
}

// Before the first MoveNext and after the end this gives a shared empty string, so the reference
// stays valid.
const std::string& ConsoleCommand::AutoCompleteResult::Current() const
{
    static const std::string none;
    if (!m_list || m_current < m_lowerBound || m_current > m_upperBound) return none;
    return (*m_list)[static_cast<std::size_t>(m_current)];
}

// The position runs from -1 to one past the window and stays there: for a window of 2 to 3 it goes
// -1, 2, 3, 4, and further calls keep returning false.
bool ConsoleCommand::AutoCompleteResult::MoveNext()
{
    if (m_current == -1) m_current = m_lowerBound;
    else if (m_current <= m_upperBound) ++m_current;
    return m_list && m_current >= m_lowerBound && m_current <= m_upperBound;
}

// Searches the window only; on a miss the position doesn't move.
bool ConsoleCommand::AutoCompleteResult::MoveTo(std::string_view key)
{
    if (!m_list) return false;
    for (int i = m_lowerBound; i <= m_upperBound; ++i)
        if (EqualsIgnoreCase((*m_list)[static_cast<std::size_t>(i)], key)) {
            m_current = i;
            return true;
        }
    return false;
}

std::vector<std::string> ConsoleCommand::AutoCompleteResult::Entries() const
{
    std::vector<std::string> out;
    if (m_list)
        for (int i = m_lowerBound; i <= m_upperBound; ++i) out.push_back((*m_list)[static_cast<std::size_t>(i)]);
    return out;
}

// ---------------------------------------------------------------- Command

ConsoleCommand::Command::Command(std::string name, std::string helpDescription, ConsoleCommandFunction callback,
                                 ConsoleAutoCompleteFunction autocomplete)
    : Callback(std::move(callback)),
      AutoComplete(std::move(autocomplete)),
      ShortHelp(std::move(helpDescription)),
      Name(std::move(name))
{
    // Declares -help on the command, as ExtractOptionals refuses a line with an undeclared flag.
    KeyBasedDescriptions.emplace_back("help");
}

ConsoleCommand::Command::Command(std::string name, std::string help, std::string shortHelp,
                                 ConsoleCommandFunction callback, ConsoleAutoCompleteFunction autocomplete)
    : Callback(std::move(callback)),
      AutoComplete(std::move(autocomplete)),
      Help(std::move(help)),
      ShortHelp(std::move(shortHelp)),
      Name(std::move(name))
{
    KeyBasedDescriptions.emplace_back("help");
}

// The match is exact, letter case included. The pointer leads into KeyBasedDescriptions and is
// invalid once that vector reallocates.
const ConsoleCommand::Command::KeyBasedDescription* ConsoleCommand::Command::GetDescription(std::string_view key) const
{
    for (const auto& d : KeyBasedDescriptions)
        if (d.Key == key) return &d;
    return nullptr;
}

ConsoleCommand::AutoCompleteResult ConsoleCommand::Command::AutoCompleteFlags(std::string_view paramValue) const
{
    // Drops the leading dash without testing for it: "-he" looks for "he" and offers "-help".
    // Empty text offers every declared key.
    const std::string_view partial = paramValue.empty() ? paramValue : paramValue.substr(1);
    auto list = std::make_shared<std::vector<std::string>>();
    for (const auto& d : KeyBasedDescriptions)
        if (d.Key.starts_with(partial)) list->push_back("-" + d.Key);
    const int count = static_cast<int>(list->size());
    return AutoCompleteResult(list, 0, count - 1);
}

// ---------------------------------------------------------------- Parameters

ConsoleCommand::Parameters::Parameters(std::string_view line)
{
    int start = 0;
    const int length = static_cast<int>(line.size());
    while (start < length) {
        int end = EndIndexOf(line, start);
        if (end < 0) break;
        // With two spaces in a row the end equals the start, Extract gives nothing and no value is
        // added. A quoted empty text does give a value, an empty one.
        if (auto value = Extract(line, start, end)) m_values.push_back(*value);
        start = end + 1;
    }
}

void ConsoleCommand::Parameters::WriteLine(const std::string& message) { ConsoleCommand::WriteLine(message); }

// A negative count turns the check off. Too few parameters fail, while too many only bring a
// warning: with 1 required, "cmd a b c" has 3 and lists b and c.
bool ConsoleCommand::Parameters::Check(int requiredParameters) const
{
    if (requiredParameters < 0) return true;
    const int given = Count() - 1;
    if (given < requiredParameters) {
        WriteLine(
            Format("Error: not enough parameters for command. Expected {0} found {1}", requiredParameters, given));
        return false;
    }
    if (given > requiredParameters) {
        WriteLine(Format("Warning: {0} additional parameters will be dropped:", given - requiredParameters));
        for (int i = requiredParameters + 1; i < Count(); ++i)
            WriteLine("\"" + m_values[static_cast<std::size_t>(i)] + "\"");
    }
    return true;
}

// A bad index gives an empty string after a logged error. Use the overload returning bool to tell
// that from a value that is really empty.
std::string ConsoleCommand::Parameters::GetValue(int index) const
{
    std::string value;
    GetValue<std::string>(index, value);
    return value;
}

bool ConsoleCommand::Parameters::HasFlag(std::string_view key) const
{
    return std::find(m_flags.begin(), m_flags.end(), key) != m_flags.end();
}

// Options filled in from their defaults count only with includeMissing.
bool ConsoleCommand::Parameters::HasOptional(const std::string& key, bool includeMissing) const
{
    if (includeMissing || m_missingOptionalValues.count(key) == 0) return m_optionalValues.count(key) > 0;
    return false;
}

// With a flag "fast" and an option "speed" declared, "go -fast -speed 3 north" leaves the values
// "go" and "north", the flag "fast" and the option speed = "3". On a false return, those handled
// before the error have already been taken out.
bool ConsoleCommand::Parameters::ExtractOptionals(const Command& command)
{
    std::size_t i = 1;
    while (i < m_values.size()) {
        const std::string value = m_values[i];
        if (!IsFlag(value)) {
            ++i;
            continue;
        }
        const std::string key = value.substr(1);
        const Command::KeyBasedDescription* description = command.GetDescription(key);
        if (!description) {
            WriteLine("Flag -" + key + " isn't declared");
            return false;
        }
        if (!description->HasValue) {
            m_flags.push_back(key);
            // The index stays put, because erasing moves the next value into this place.
            m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (i + 1 >= m_values.size()) {
            WriteLine("Optional parameter value isn't specified");
            return false;
        }
        // A negative number passes here, since IsFlag doesn't take "-5" for a key.
        if (IsFlag(m_values[i + 1])) {
            WriteLine("Optional parameter value shouldn't be a optional parameter key");
            return false;
        }
        // The same key twice on a line: the first value stays.
        m_optionalValues.emplace(key, m_values[i + 1]);
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(i),
                       m_values.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
    // Runs after the typed options are in, so they win over defaults. The key is also noted as
    // missing, which lets HasOptional tell the two apart.
    for (const auto& d : command.KeyBasedDescriptions)
        if (d.HasValue && m_optionalValues.count(d.Key) == 0) {
            m_optionalValues.emplace(d.Key, d.Value);
            m_missingOptionalValues.insert(d.Key);
        }
    return true;
}

// A digit after the dash makes it a number, so "-5" is a value, as is a lone "-".
bool ConsoleCommand::Parameters::IsFlag(std::string_view text)
{
    return text.size() >= 2 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9');
}

// Counts quotes of the kind met first; a space ends the value only while that count is even, that
// is, outside quotes. For "a b" in double quotes followed by " c" the result is 5. Without such a
// space it is the limit, and -1 means a start out of range.
int ConsoleCommand::Parameters::EndIndexOf(std::string_view src, int startPos, int endPos)
{
    int limit = static_cast<int>(src.size());
    if (endPos >= 0 && endPos < limit) limit = endPos;
    if (startPos < 0 || startPos > limit) return -1;
    int count = 0;
    char quote = 0;
    for (int i = startPos; i < limit; ++i) {
        const char c = src[static_cast<std::size_t>(i)];
        if (c == ' ' && count % 2 == 0) return i;
        if (IsQuote(c) && (count == 0 || c == quote)) {
            ++count;
            quote = c;
        }
    }
    return limit;
}

std::optional<std::string> ConsoleCommand::Parameters::Extract(std::string_view src, int startPos, int endPos)
{
    int limit = static_cast<int>(src.size());
    if (endPos >= 0 && endPos < limit) limit = endPos;
    if (startPos < 0 || startPos >= limit) return std::nullopt;
    std::string builder;
    builder.reserve(256);
    char quote = 0;
    int sameQuotes = 0;  // quote characters of the opening kind met after it
    for (int i = startPos; i < limit; ++i) {
        const char c = src[static_cast<std::size_t>(i)];
        if (!IsQuote(c)) {
            builder += c;
        } else if (quote == 0) {
            quote = c;
        } else if (c == quote) {
            // The opening quote was dropped already. Of the later ones of its kind every second is
            // kept, so a doubled quote inside the text comes out as one and the closing quote
            // vanishes.
            if (++sameQuotes % 2 == 0) builder += c;
        } else {
            builder += c;
        }
    }
    return builder;
}

// Wraps texts holding spaces or quotes so that Extract gives them back. The wrapping quote is the
// kind that doesn't come first in the text, and inner ones of that kind are doubled. An empty text
// becomes two quotes, because bare nothing would not be read as a value.
std::string ConsoleCommand::Parameters::Escape(const std::optional<std::string>& rawString)
{
    if (!rawString) return {};
    const std::string& s = *rawString;
    const std::size_t special = s.find_first_of(" \"'");
    if (special == std::string::npos) return s.empty() ? "\"\"" : s;
    const std::size_t firstQuote = s.find_first_of("\"'");
    const char quote = (firstQuote != std::string::npos && s[firstQuote] == '"') ? '\'' : '"';
    std::string out(1, quote);
    for (char c : s) {
        out += c;
        if (c == quote) out += c;
    }
    out += quote;
    return out;
}

// Turns a position in the raw text into one in Escape's output, so its choice of quote must stay
// the same as there. For the text a b, position 1 becomes 2, after the opening quote, and position
// 3, the end, becomes 5.
int ConsoleCommand::Parameters::EscapedIndexOf(const std::optional<std::string>& rawString, int pos)
{
    if (!rawString || pos < 0) return -1;
    const std::string& s = *rawString;
    const int length = static_cast<int>(s.size());
    pos = std::min(pos, length);
    if (s.find_first_of(" \"'") == std::string::npos) return s.empty() ? 2 : pos;
    const std::size_t firstQuote = s.find_first_of("\"'");
    const char quote = (firstQuote != std::string::npos && s[firstQuote] == '"') ? '\'' : '"';
    int result = 1;
    for (int i = 0; i < pos; ++i) result += s[static_cast<std::size_t>(i)] == quote ? 2 : 1;
    // The end of the text maps past the closing quote.
    if (pos == length) ++result;
    return result;
}

// ---------------------------------------------------------------- console

void ConsoleCommand::WriteLine(std::string_view message, Log::Verbosity verbosity)
{
    Log::Message(verbosity, message, &LogTags::Default, Instance());
}

}  // namespace Orvo
