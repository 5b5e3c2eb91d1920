// Every page the program lists, drawn by the real program at 1280x720 and 1920x1080, shows only texts a player can
// read: none under the size floor, too faint against what lies behind it, cut off, or a text key in place of its text.
// One process per page and size; a failure lists each text with its place on the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kProgram = SOLWEND_PROGRAM;

std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int raw = pclose(pipe);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::vector<std::string> PageNames()
{
    std::vector<std::string> names;
    const std::string listed = RunCommand(std::string(kProgram) + " --list-pages 2>/dev/null");
    std::size_t start = 0;
    for (std::size_t end; (end = listed.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) names.push_back(listed.substr(start, end - start));
    return names;
}

using Case = std::tuple<std::string, std::string>;

class PageTexts : public testing::TestWithParam<Case> {};

TEST_P(PageTexts, CanAllBeRead)
{
    const auto& [page, size] = GetParam();
    const char* data = std::getenv("SOLWEND_DATA_DIR");
    const fs::path folder =
        fs::path(data ? data : fs::temp_directory_path().string()) / ("page-texts-" + std::to_string(getpid()));
    fs::create_directories(folder);
    int status = -1;
    const std::string report = RunCommand("SOLWEND_DATA_DIR='" + folder.string() + "' SDL_AUDIODRIVER=dummy '" +
                                              kProgram + "' --size " + size + " --check-page " + page + " 2>&1",
                                          &status);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    ASSERT_TRUE(status == 0 || status == 3) << page << " at " << size << " was not drawn (" << status << "):\n"
                                            << report;
    // The credits roll in over the screen's bottom edge and out over its top: only their cut is expected.
    std::string findings;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = report.substr(start, end - start);
        // The findings' lines; the program's own messages on the error stream are not findings.
        if (line.rfind(page + " " + size + ": ", 0) != 0) continue;
        if (page == "CreditPage" && line.find("cut off by a mask or the screen's edge") != std::string::npos) continue;
        findings += line + "\n";
    }
    EXPECT_TRUE(findings.empty()) << page << " at " << size << ":\n" << findings;
}

std::string Named(const testing::TestParamInfo<Case>& info)
{
    std::string size = std::get<1>(info.param);
    for (char& c : size)
        if (c == 'x') c = '_';
    return std::get<0>(info.param) + "_" + size;
}

INSTANTIATE_TEST_SUITE_P(EveryListedPage, PageTexts,
                         testing::Combine(testing::ValuesIn(PageNames()), testing::Values("1280x720", "1920x1080")),
                         Named);

}  // namespace
