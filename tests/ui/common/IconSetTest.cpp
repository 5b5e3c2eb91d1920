// The icon set: every name the game uses draws one of our icons, each icon is one picture of its own, every
// picture rasterises with an outline in its bank colour and a white figure, and an icon drawn in a view takes
// the bank's colour where the outline is.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Startup.h"
#include "engine/ui/SvgLibrary.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "ui/common/kit/IconSheet.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "tests/support/FramePixels.h"

namespace {

using namespace UI;

// Tests the icon registry by name, by picture and by meaning. Names gathered from enum values and
// from the content's JSON are looked up in the registry, while the catalogue supplies the entries
// that are rasterised, explained and laid out on the sheet. Rasterise reduces an SVG text to pixel
// counts, which the picture test compares with fractions of the whole box. One test renders a
// small scene and reads a pixel back. The asset folder comes from SOLWEND_TEST_ROOT, or from the
// working directory when that is not set.
std::filesystem::path AssetsFolder()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "assets";
}

// Counts of a rasterised picture: covered pixels, and pixels of the glyph colour (white).
struct Coverage {
    int Covered = 0, White = 0, Total = 0;
};
// Counts pixels by alpha and colour after loading the SVG at the given size. A text that SDL_image
// cannot load leaves all counts at zero, so callers test Total before they rely on the other two.
Coverage Rasterise(const std::string& svg, int size)
{
    Coverage c;
    // The stream reads the string's own buffer without a copy, and the SVG loader does not close
    // it, so it is closed right after loading, whether or not that worked.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!loaded) return c;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on every platform, which is what
    // p[0] to p[3] below rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    c.Total = s->w * s->h;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch because SDL may pad a row beyond its 4 * w bytes.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            // The alpha limit leaves faint antialiased edge pixels out. White uses the same limit,
            // so it is at most Covered.
            if (p[3] > 200) ++c.Covered;
            if (p[3] > 200 && p[0] > 235 && p[1] > 235 && p[2] > 235) ++c.White;
        }
    }
    SDL_FreeSurface(s);
    return c;
}

class IconSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::SvgLibrary::Clear();
        UIDataSets::Initialize();
    }
    engine::HeadlessDriver driver;
};

TEST_F(IconSet, EveryValueOfEveryIconedKindHasARegisteredIcon)
{
    std::vector<std::string> missing;
    // Misses are collected instead of asserted one by one, so a single run lists every name that
    // lacks an icon.
    auto check = [&](const std::string& what, const std::string& name) {
        if (name.empty() || !Icons::IsRegistered(name)) missing.push_back(what + " -> '" + name + "'");
    };
    // E is deduced from the type of the skip list, so even an empty list has to be written with
    // its type, as for EScoreType. A value that EnumInfo lists and the skip list does not is
    // checked without further changes here.
    auto every = [&]<typename E>(std::initializer_list<E> skip) {
        for (E v : Orvo::EnumInfo<E>::Values())
            if (std::find(skip.begin(), skip.end(), v) == skip.end()) check(EnumName(v), Icons::Name(v));
    };
    every(std::initializer_list<EResourceType>{EResourceType::None});
    every(std::initializer_list<ETagType>{ETagType::None});
    every(std::initializer_list<EGridTileType>{EGridTileType::Invalid, EGridTileType::Normal});
    every(std::initializer_list<EGlobalParameter>{EGlobalParameter::INVALID});
    every(std::initializer_list<EBonusType>{EBonusType::None});
    every(std::initializer_list<EAllResourceType>{EAllResourceType::None});
    every(std::initializer_list<EStandardProject>{EStandardProject::NONE});
    every(std::initializer_list<EMilestoneType>{EMilestoneType::None});
    every(std::initializer_list<EAwardType>{EAwardType::None});
    every(std::initializer_list<ECorporationType>{ECorporationType::Everything, ECorporationType::None});
    every(std::initializer_list<EHestrelType>{EHestrelType::Any});
    every(std::initializer_list<EScoreType>{});
    every(std::initializer_list<ECardEra>{ECardEra::None});
    every(std::initializer_list<EPlayerColor>{});
    check("placement victory points", Icons::Name(EAllResourceType::VictoryPoint, true));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(IconSet, EveryPictureTheContentNamesIsAnIconOfOurs)
{
    // The content's own picture fields that the icon set draws (card art is the card views').
    static const std::set<std::string> fields{"Sprite", "PlayerTabIcon", "CorporationCardLogo", "m_Sprite"};
    std::set<std::string> named;
    // Array elements inherit the key of their array, so a list of strings under "Sprite" is
    // collected like a single string. Object members replace the key with their own.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& key) {
        if (j.is_object())
            for (const auto& [k, v] : j.items()) walk(v, k);
        else if (j.is_array())
            for (const auto& v : j) walk(v, key);
        else if (j.is_string() && (fields.count(key) || key == "m_IconCardEra")) named.insert(j.get<std::string>());
    };
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsFolder())) {
        // generic_string gives forward slashes on every platform, so the "/ui/" test also works
        // where paths use backslashes.
        if (file.path().extension() != ".json" || file.path().generic_string().find("/ui/") != std::string::npos)
            continue;
        std::ifstream in(file.path());
        // With exceptions off, a file that does not parse yields a discarded value. It is neither
        // object, array nor string, so it adds no names.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        // This field maps an era to a picture. The walk would reach each picture with the era as
        // its key and pass it over, so the values are taken here.
        if (j.is_object() && j.contains("m_IconCardEra"))
            for (const auto& [era, picture] : j["m_IconCardEra"].items()) named.insert(picture.get<std::string>());
        walk(j, "");
    }
    // Without this floor, a renamed field could leave the set nearly empty and the check below
    // would pass without testing much.
    ASSERT_GT(named.size(), 80u);
    std::vector<std::string> missing;
    for (const std::string& name : named)
        if (!Icons::IsRegistered(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(IconSet, EachIconIsAPictureOfItsOwnWithAnOutlineAndAWhiteFigure)
{
    std::map<std::string, std::string> byPicture;
    for (const auto& entry : Icons::Catalogue()) {
        const std::string* svg = Icons::Svg(entry.Name);
        ASSERT_NE(svg, nullptr) << entry.Name;
        // emplace keeps the first owner of a picture, so on a duplicate the iterator still points
        // to the earlier icon and the message can name both.
        auto [it, fresh] = byPicture.emplace(*svg, entry.Name);
        EXPECT_TRUE(fresh) << entry.Name << " draws the same picture as " << it->second;
        // For a square picture Total is 48 * 48 = 2304, so the limits below are 576 covered pixels
        // (288 for seats) and 46 white ones.
        const Coverage c = Rasterise(*svg, 48);
        ASSERT_GT(c.Total, 0) << entry.Name << " does not rasterise";
        // An outline fills a good part of the box (the no-seat marker is a ring); the figure shows in white (the
        // seats' markers are plain shapes).
        EXPECT_GT(c.Covered, entry.Category == "Seats" ? c.Total / 8 : c.Total / 4) << entry.Name;
        if (entry.Category != "Seats" && entry.Name != Icons::HestrelTileIcon && entry.Category != "Plates") {
            EXPECT_GT(c.White, c.Total / 50) << entry.Name << " shows no figure";
        }
        if (entry.Category == "Resources" && entry.Name != "vp/Placement") {
            const Coverage w = Rasterise(*Icons::Svg(Icons::White(entry.Name)), 48);
            EXPECT_GT(w.White, c.Total / 50) << Icons::White(entry.Name);
            EXPECT_LT(w.Covered, c.Covered) << "the white figure has no outline";
        }
    }
    // A corporation's tab shows its logo's mark.
    EXPECT_EQ(*Icons::Svg("corporations/tab_08"), *Icons::Svg(Icons::Name(ECorporationType::Zavedrin)));
}

TEST_F(IconSet, AnIconInAViewIsRasterisedOncePerSizeInItsBankColour)
{
    engine::Input::Reset();
    ASSERT_TRUE(engine::StartOffscreenPresentation(320, 200));
    engine::Display::BackgroundColor() = engine::Color::Black();
    // The canvas has the same size as the screen, so one canvas unit is one pixel when the frame
    // is read back.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas", {320.f, 200.f});
    engine::Image* a = Icons::Create(canvas->GetTransform(), "A", Icons::Name(ETagType::Plant), 64.f);
    engine::Image* b = Icons::Create(canvas->GetTransform(), "B", Icons::Name(ETagType::Plant), 64.f);
    engine::Image* c = Icons::Create(canvas->GetTransform(), "C", Icons::Name(ETagType::Plant), 32.f);
    engine::UiFactory::Place(b->GetRectTransform(), 100.f, 0.f, 64.f, 64.f);
    engine::UiFactory::Place(c->GetRectTransform(), 200.f, 0.f, 32.f, 32.f);
    (void)a;
    driver.Step(3);
    engine::Renderer& renderer = *engine::Display::GetRenderer();
    // A and B share the 64 unit raster and C needs its own at 32, so three images make two
    // rasters.
    EXPECT_EQ(renderer.RasterisedIconCount(), 2);
    // Just inside the disc's rim on the left: the tag's colour from the bank.
    const FramePixel p = ReadFramePixel(8, 32);
    const engine::Color want = UIDataSets::Color("Tag/Plant");
    EXPECT_NEAR(p.r, want.R8(), 6);
    EXPECT_NEAR(p.g, want.G8(), 6);
    EXPECT_NEAR(p.b, want.B8(), 6);
    // Tweens and the display are reached through static calls and the fixture has no TearDown, so
    // the test ends them itself.
    engine::TweenManager::KillAll();
    engine::Display::Close();
}

TEST_F(IconSet, EveryIconSaysWhatItStandsForInItsTooltip)
{
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    std::vector<std::string> unexplained;
    for (const auto& entry : Icons::Catalogue()) {
        const std::string key = Icons::MeaningKey(entry.Name);
        // A key without a text comes back unchanged, so a result equal to the key counts as
        // unexplained.
        if (key.empty() || LocalizationInterface::GetLocalizedText(key) == key)
            unexplained.push_back(entry.Name + " " + key);
    }
    EXPECT_TRUE(unexplained.empty()) << ::testing::PrintToString(unexplained);
    // A white variant must carry the same meaning as the coloured icon it is made from.
    EXPECT_EQ(LocalizationInterface::GetLocalizedText(Icons::MeaningKey(Icons::White(Icons::Name(ETagType::Jovian)))),
              LocalizationInterface::GetLocalizedText("Card/tag_Jovian"));
    EXPECT_EQ(Icons::MeaningKey("cards/art_007"), "");
}

TEST_F(IconSet, TheSheetShowsEveryIconWithItsMeaning)
{
    engine::GameObject* root = engine::GameObject::Create("Sheet");
    const float height = IconSheet::Build(root->GetTransform(), 1920.f);
    EXPECT_GT(height, IconSheet::CellHeight * 5);
    std::vector<engine::Image*> images;
    root->GetComponentsInChildren(images);
    // Each catalogue entry contributes exactly two images to the sheet, so an entry left out or
    // drawn twice changes the count.
    EXPECT_EQ(images.size(), 2 * Icons::Catalogue().size());
    engine::Object::DestroyImmediate(root);
}

}  // namespace
