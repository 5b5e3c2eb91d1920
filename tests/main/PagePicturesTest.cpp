// Every page the program lists renders a picture with something on it: the real program's --screenshot-page, one
// process per page, each picture compared with the bare background's.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kProgram = SOLWEND_PROGRAM;

std::string Run(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}

std::vector<std::string> PageNames()
{
    std::vector<std::string> names;
    const std::string listed = Run(std::string(kProgram) + " --list-pages 2>/dev/null");
    std::size_t start = 0;
    for (std::size_t end; (end = listed.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) names.push_back(listed.substr(start, end - start));
    return names;
}

// One folder per test process (CTest runs the pages in parallel processes), removed when the process ends.
struct PictureFolder {
    fs::path Path;
    PictureFolder()
    {
        const char* data = std::getenv("SOLWEND_DATA_DIR");
        Path =
            fs::path(data ? data : fs::temp_directory_path().string()) / ("page-pictures-" + std::to_string(getpid()));
        fs::create_directories(Path);
    }
    ~PictureFolder()
    {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
};

fs::path Folder()
{
    static PictureFolder s_Folder;
    return s_Folder.Path;
}

struct Picture {
    SDL_Surface* Surface = nullptr;
    explicit Picture(const fs::path& path)
    {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            Surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture()
    {
        if (Surface) SDL_FreeSurface(Surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int Width() const { return Surface->w; }
    int Height() const { return Surface->h; }
    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(Surface->pixels)[y * (Surface->pitch / 4) + x]; }
};

// The picture of a page at a small size, made by the program in a fresh data folder; empty when it made none.
fs::path Render(const std::string& page, std::string& errors)
{
    const fs::path folder = Folder();
    const fs::path picture = folder / (page + ".png");
    const fs::path data = folder / ("data-" + page);
    fs::create_directories(data);
    const fs::path errorFile = folder / (page + ".err");
    const std::string command = "SOLWEND_DATA_DIR='" + data.string() + "' SDL_AUDIODRIVER=dummy '" + kProgram +
                                "' --size 480x270 --screenshot-page " + page + " '" + picture.string() +
                                "' >/dev/null 2>'" + errorFile.string() + "'";
    const int status = std::system(command.c_str());
    errors = Run("tail -5 '" + errorFile.string() + "'");
    return status == 0 && fs::exists(picture) ? picture : fs::path();
}

class PagePictures : public testing::TestWithParam<std::string> {};

TEST_P(PagePictures, ShowSomethingOverTheBackground)
{
    // The free camera of Debug builds draws nothing of its own: it only moves the board's camera.
    if (GetParam() == "FreeCamPage") GTEST_SKIP() << "a developer page without widgets";
    static std::string s_BackgroundErrors;
    static const fs::path s_Background = Render("BackgroundPage", s_BackgroundErrors);
    ASSERT_FALSE(s_Background.empty()) << "the background's picture: " << s_BackgroundErrors;
    std::string errors;
    const fs::path path = Render(GetParam(), errors);
    ASSERT_FALSE(path.empty()) << "no picture of " << GetParam() << ": " << errors;
    const Picture picture(path);
    const Picture background(s_Background);
    ASSERT_TRUE(picture.Surface && background.Surface) << "unreadable picture " << path;
    ASSERT_EQ(picture.Width(), background.Width());
    ASSERT_EQ(picture.Height(), background.Height());
    // Something is drawn: pixels that are neither the bare background's (a menu page lies over the menu's
    // background) nor the picture's commonest colour (a game page lies over the plain background colour).
    std::map<Uint32, long> colours;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) ++colours[picture.At(x, y)];
    Uint32 commonest = 0;
    long most = 0;
    for (const auto& [colour, count] : colours)
        if (count > most) {
            most = count;
            commonest = colour;
        }
    long drawn = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            drawn += picture.At(x, y) != commonest &&
                     (GetParam() == "BackgroundPage" || picture.At(x, y) != background.At(x, y));
    const double pixels = static_cast<double>(picture.Width()) * picture.Height();
    EXPECT_GT(drawn / pixels, 0.0005) << GetParam() << " shows nothing (" << drawn << " pixels drawn)";
}

INSTANTIATE_TEST_SUITE_P(EveryListedPage, PagePictures, testing::ValuesIn(PageNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
