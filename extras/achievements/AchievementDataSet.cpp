/*
 * Reads achievement definitions from a line-based text and answers lookups on them. Load fetches
 * the file and passes its text to Read, which checks a line field by field and gathers the records
 * aside, replacing the current set once the whole text has been read. Trim, Split and ParseNumber
 * are the steps Read is made of. The lookups scan the list in file order.
 */
#include "extras/achievements/AchievementDataSet.h"

#include <fstream>
#include <sstream>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace {

std::string Trim(const std::string& text)
{
    // Including the carriage return lets files with Windows line ends read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator)) pieces.push_back(Trim(piece));
    // getline yields nothing after a final separator, so the empty last piece is added here.
    // "A|1|1|no|" thus has five fields, the last one empty, and means no dependencies.
    if (!text.empty() && text.back() == separator) pieces.emplace_back();
    return pieces;
}

bool ParseNumber(const std::string& text, int& value)
{
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        // stoi stops at the first character it cannot use, so "12x" would pass as 12 without this
        // test. Text that is no number, or too large for int, throws and ends in the catch.
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

// On failure the current set stays as it was and error names the line, counted from 1 with blank
// and comment lines included. Text without any record succeeds and leaves an empty set.
bool AchievementDataSet::Read(const std::string& text, std::string& error)
{
    std::vector<AchievementDataInfo> records;
    std::stringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string content = Trim(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        const std::vector<std::string> fields = Split(content, '|');
        const std::string where = "line " + std::to_string(number) + ": ";
        if (fields.size() != 5) {
            error = where + "needs 5 fields separated by |";
            return false;
        }
        AchievementDataInfo record;
        const auto id = Orvo::EnumInfo<EAchievement>::Parse(fields[0]);
        if (!id || *id == EAchievement::Invalid) {
            error = where + "no achievement named " + fields[0];
            return false;
        }
        record.AchievementID = *id;
        if (!ParseNumber(fields[1], record.SteamID) || !ParseNumber(fields[2], record.ValueToReach) ||
            record.ValueToReach < 1) {
            error = where + "the tag number and the value to reach are whole numbers, the value at least 1";
            return false;
        }
        if (fields[3] != "yes" && fields[3] != "no") {
            error = where + "hidden is yes or no";
            return false;
        }
        record.IsHidden = fields[3] == "yes";
        // Names are checked against the enum and not against the records, so a dependency may be
        // defined further down.
        for (const std::string& name : fields[4].empty() ? std::vector<std::string>{} : Split(fields[4], ',')) {
            const auto dependency = Orvo::EnumInfo<EAchievement>::Parse(name);
            if (!dependency || *dependency == EAchievement::Invalid) {
                error = where + "no achievement named " + name;
                return false;
            }
            record.AchievementDependencyList.push_back(*dependency);
        }
        // The text keys come from the enum's name for the id, so renaming an enum entry changes
        // the keys to translate.
        const std::string name = Orvo::EnumInfo<EAchievement>::GetName(record.AchievementID);
        record.TitleText = "Achievements/title_" + name;
        record.DescText = "Achievements/desc_" + name;
        for (const auto& earlier : records) {
            if (earlier.AchievementID == record.AchievementID) {
                error = where + name + " is listed twice";
                return false;
            }
        }
        records.push_back(std::move(record));
    }
    m_AchievementData = std::move(records);
    return true;
}

bool AchievementDataSet::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Read(text.str(), error);
}

std::vector<EAchievement> AchievementDataSet::GetAchivementsId() const
{
    std::vector<EAchievement> ids;
    for (const auto& record : m_AchievementData) ids.push_back(record.AchievementID);
    return ids;
}

// The pointer leads into the stored list and ends with the next successful Read. This lookup is
// silent about a missing id, unlike GetAchievementDataInfoById.
const AchievementDataInfo* AchievementDataSet::Find(EAchievement id) const
{
    for (const auto& record : m_AchievementData)
        if (record.AchievementID == id) return &record;
    return nullptr;
}

const AchievementDataInfo* AchievementDataSet::GetAchievementDataInfoById(EAchievement id) const
{
    const AchievementDataInfo* record = Find(id);
    if (!record)
        Orvo::Log::Warning(
            Orvo::Format("Achievement with ID {0} don't exist", Orvo::EnumInfo<EAchievement>::GetName(id)),
            Orvo::LogTags::Achievement);
    return record;
}
