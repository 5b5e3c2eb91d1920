// The short date in the environment's locale: a German locale, compiled into a folder of the test's own with the
// system's locale sources, writes day.month.year; a neutral or unknown locale gives the fixed year-month-day form.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "foundation/ShortDate.h"

namespace {

namespace fs = std::filesystem;

// Sets the variables for the test and puts back what was there before.
class Environment {
public:
    ~Environment()
    {
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        ::tzset();
    }
    void Set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

// 1 March 2020, 10:00 UTC.
std::chrono::system_clock::time_point FirstOfMarch() { return std::chrono::system_clock::from_time_t(1583056800); }

TEST(ShortDate, TheUsersLocaleWritesTheDateItsOwnWayInLocalTime)
{
    const fs::path folder = fs::temp_directory_path() / ("solwend-short-date-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    const int built = std::system(command.c_str());
    ASSERT_TRUE(fs::exists(folder / "de_DE.UTF-8")) << "localedef (the locales package) made no locale: " << built;
    Environment env;
    env.Set("LOCPATH", folder.string());
    env.Set("LC_ALL", std::nullopt);
    env.Set("LANG", "en_US.UTF-8");
    env.Set("LC_TIME", "de_DE.UTF-8");
    env.Set("TZ", "UTC");
    ::tzset();
    EXPECT_EQ(Orvo::ShortDate(FirstOfMarch()), "01.03.2020") << "LC_TIME before LANG";
    // 10:00 UTC is already the next day east of UTC+14.
    env.Set("TZ", "EAST-14");
    ::tzset();
    EXPECT_EQ(Orvo::ShortDate(FirstOfMarch() + std::chrono::hours(11)), "02.03.2020");
    fs::remove_all(folder);
}

TEST(ShortDate, WithoutALocaleOfTheUsersOwnTheDateIsYearMonthDay)
{
    Environment env;
    env.Set("TZ", "UTC");
    ::tzset();
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>("C"), std::optional<std::string>("POSIX"),
          std::optional<std::string>("C.UTF-8"), std::optional<std::string>("xx_NOWHERE.UTF-8")}) {
        env.Set("LC_ALL", name);
        env.Set("LC_TIME", std::nullopt);
        env.Set("LANG", std::nullopt);
        EXPECT_EQ(Orvo::ShortDate(FirstOfMarch()), "2020-03-01") << name.value_or("(none)");
    }
}

}  // namespace
