/*
 * Masks listed words in player text, and writes activity calls to the debug log. FilterDirtyWords
 * hands the text to the live filter instance; the local filter loads its list on Awake, and both
 * the list and the text are lowered before they are compared. The activity methods keep no state:
 * they format their arguments into one line each.
 */
#include "app/ProfanityFilter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "foundation/Log.h"

namespace Orvo {

namespace {
// Bytes from 0x80 up count as letters so that a UTF-8 character, such as a two-byte accented
// letter, does not split a word. The unsigned type matters because isalnum is undefined for
// negative values.
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c >= 0x80; }
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string ProfanityFilter::FilterDirtyWords(const std::string& words)
{
    ProfanityFilter* filter = Instance();
    return filter ? filter->Filter(words) : words;
}

std::string LocalProfanityFilter::DefaultWordListPath()
{
    return (std::filesystem::path(engine::Assets::GetRoot()) / "platform" / "FilteredWords.txt").string();
}

void LocalProfanityFilter::Awake()
{
    ProfanityFilter::Awake();
    // Words set before Awake are kept, and an instance that is not the live one loads nothing.
    if (Instance() == this && m_words.empty() && !LoadWordList(DefaultWordListPath()))
        Log::Warning("ProfanityFilter: no word list at " + DefaultWordListPath() + "; nothing is masked");
}

bool LocalProfanityFilter::LoadWordList(const std::string& path)
{
    std::ifstream in(path);
    // A file that cannot be opened leaves the current list as it was.
    if (!in) return false;
    std::vector<std::string> words;
    // Trailing white space is stripped first, which also removes the carriage return of Windows
    // line ends and turns a blank line into an empty one.
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        words.push_back(line);
    }
    SetWords(std::move(words));
    return true;
}

void LocalProfanityFilter::SetWords(std::vector<std::string> words)
{
    // Replaces the whole list. Entries are lowered here because Filter compares them exactly with
    // lowered text.
    m_words.clear();
    for (std::string& w : words)
        if (!w.empty()) m_words.push_back(Lower(std::move(w)));
}

std::string LocalProfanityFilter::Filter(const std::string& words)
{
    std::string out = words;
    // Lower changes bytes one for one, so an offset in this copy is the same offset in out, which
    // keeps the player's own capitals.
    const std::string lower = Lower(words);
    for (std::size_t start = 0; start < lower.size();) {
        if (!IsWordChar(static_cast<unsigned char>(lower[start]))) {
            ++start;
            continue;
        }
        // The word is the range from start up to, not including, end. With "darn" listed, "Darn,
        // darned!" becomes "****, darned!", since "darned" is a longer run and matches only as a
        // whole.
        std::size_t end = start;
        while (end < lower.size() && IsWordChar(static_cast<unsigned char>(lower[end]))) ++end;
        const std::string word = lower.substr(start, end - start);
        // One star replaces each byte, so the length and the later offsets hold; a two-byte letter
        // gives two stars.
        if (std::find(m_words.begin(), m_words.end(), word) != m_words.end())
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(start), out.begin() + static_cast<std::ptrdiff_t>(end),
                      '*');
        start = end;
    }
    return out;
}

void ActivityManagerPS5::ActivityAvailability(AvailableMode mode, const std::vector<std::string>& activities,
                                              const std::vector<std::string>& unavailableActivities)
{
    std::string line = "ActivityAvailability " + std::string(mode == AvailableMode::Full ? "Full" : "Delta");
    for (const std::string& a : activities) line += " " + a;
    // The slash divides the two lists, as in "ActivityAvailability Delta a b / c".
    line += " /";
    for (const std::string& a : unavailableActivities) line += " " + a;
    Log::Debug(line);
}

void ActivityManagerPS5::ActivityStart(const std::string& activityId, const std::string&, const std::vector<float>&,
                                       const std::string&, const std::vector<std::string>&, std::int32_t,
                                       const std::vector<std::string>&, const std::vector<Property>&)
{
    Log::Debug("ActivityStart " + activityId);
}

void ActivityManagerPS5::ActivityEnd(const std::string& activityId, ActivityOutcome outcome,
                                     const std::vector<Property>&)
{
    // Any outcome other than Completed or Failed is logged as Abandoned.
    const char* name = outcome == ActivityOutcome::Completed ? "Completed"
                       : outcome == ActivityOutcome::Failed  ? "Failed"
                                                             : "Abandoned";
    Log::Debug("ActivityEnd " + activityId + " " + name);
}

void ActivityManagerPS5::ActivityResume(const std::string& activityId, const std::vector<std::string>& inProgressTasks,
                                        const std::vector<std::string>& completedTasks)
{
    // Both labels are written even when a list is empty, so the line keeps its shape.
    std::string line = "ActivityResume " + activityId + " [InProgress]:";
    for (const std::string& t : inProgressTasks) line += " " + t;
    line += " [Completed]:";
    for (const std::string& t : completedTasks) line += " " + t;
    Log::Debug(line);
}

void ActivityManagerPS5::ActivityTerminate() { Log::Debug("ActivityTerminate"); }

}  // namespace Orvo
