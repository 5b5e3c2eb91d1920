// Cleans text typed by players through the platform's word filter; with no filter the text passes as it is.
// The local desktop filter masks the words of our list (assets/platform/FilteredWords.txt).
#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace Orvo {

class ProfanityFilter : public Singleton<ProfanityFilter> {
public:
    // The live filter's cleaned text, or the words unchanged without one.
    static std::string FilterDirtyWords(const std::string& words);

protected:
    virtual std::string Filter(const std::string& words) = 0;
};

class WeGameProfanityFilter : public ProfanityFilter {
protected:
    std::string Filter(const std::string& words) override { return words; }
};

// Masks every listed word (whole words, any case, letters and digits counting as one word) with '*'.
class LocalProfanityFilter : public ProfanityFilter {
public:
    // One word a line; empty lines and lines starting with '#' are skipped. False when the file is missing.
    bool LoadWordList(const std::string& path);
    void SetWords(std::vector<std::string> words);
    const std::vector<std::string>& Words() const { return m_words; }
    static std::string DefaultWordListPath();

protected:
    void Awake() override;
    std::string Filter(const std::string& words) override;

private:
    std::vector<std::string> m_words;  // lower case
};

// The activity cards of one console: only debug lines here.
class ActivityManagerPS5 : public Singleton<ActivityManagerPS5> {
public:
    enum class AvailableMode : std::int32_t { Full = 0, Delta = 1 };
    enum class ActivityOutcome : std::int32_t { Completed = 0, Failed = 1, Abandoned = 2 };
    enum class PropertyType : std::int32_t { String = 0, Int = 1 };
    struct Property {
        std::string m_name;
        PropertyType m_type = PropertyType::String;
        std::string m_string;
        std::int32_t m_int = 0;
    };

    static const std::string& GetPendingLaunchActivityGameIntent() { return s_pendingGameIntent; }
    static void ClearPendingGameIntent() { s_pendingGameIntent.clear(); }
    void ActivityAvailability(AvailableMode mode, const std::vector<std::string>& activities,
                              const std::vector<std::string>& unavailableActivities);
    void ActivityStart(const std::string& activityId, const std::string& zoneId, const std::vector<float>& mapPosition,
                       const std::string& primaryActor, const std::vector<std::string>& secondaryActors,
                       std::int32_t difficultySetting, const std::vector<std::string>& equippedMechanics,
                       const std::vector<Property>& additionalProps);
    void ActivityEnd(const std::string& activityId, ActivityOutcome outcome,
                     const std::vector<Property>& additionalProps);
    void ActivityResume(const std::string& activityId, const std::vector<std::string>& inProgressTasks,
                        const std::vector<std::string>& completedTasks);
    void ActivityTerminate();

private:
    static inline std::string s_pendingGameIntent;
};

}  // namespace Orvo
