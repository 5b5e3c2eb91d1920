// The cross-promotion banner and pop-ups over the real cache and the loopback account service: a cached showcase
// shown with no network, refreshed when online; the grid and banner layouts; the interstitial's countdown; the
// details pop-up opened from a tile and from the banner, with its back button and its zoom. With
// $SOLWEND_SHOT_DIR set, pictures of the banner and the pop-ups are written there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/app/OnlineRoot.h"
#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/CrossPromoAnalyticsContext.h"
#include "app/CoreApplication.h"
#include "analytics/CrossPromoCacheManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"
#include "support/OffscreenPictures.h"
#include "support/SamplePictures.h"
#include "tests/online/services/CatalogueFixture.h"
#include "ui/common/crosspromo/BannerManager.h"
#include "ui/common/crosspromo/CrossPromoSkin.h"
#include "ui/common/crosspromo/GameDetailsPopup.h"
#include "ui/common/crosspromo/InterstitialPopup.h"
#include "ui/common/crosspromo/MoreGamesPopup.h"
#include "ui/common/kit/UIDataSets.h"
#include "support/PumpUntil.h"

using namespace CorvaneNet::CrossPromo;
using namespace CorvaneNet::Network::RestApi;
namespace fs = std::filesystem;

namespace {

// A local peer serves a small showcase built by Product, and the tests open the banner and the
// pop-ups over it, stepping frames until the pictures have arrived. The cache manager sits between
// the two: Online points it at the peer or cuts it off, while what it has kept stays until
// TearDown resets it. The pop-ups and the banner are single instances reached through Instance, so
// a test must close one before it can see a fresh one load. Two plain tests check the layout
// arithmetic and the skin's reader without the service.
nlohmann::json Product(int id, const std::string& name, const std::string& tag, int w, int h, const std::string& host)
{
    const std::string n = std::to_string(id);
    // The id decides the cases the tests look for. Product 1 has both shops, so its tile says
    // "Play now" and its details offer the physical box. Product 2 has no shop and says "Learn
    // more", and product 3 has the status soon and says "Coming soon".
    return {{"id", id},
            {"name", name},
            {"description", name + ": a game of ours about rivers, towns and the weather that shapes them."},
            {"status", id == 3 ? "soon" : "published"},
            {"icon_url", host + "/pics/icon" + n + ".png"},
            {"banner_url", host + "/pics/banner" + n + ".png"},
            {"shop_digital_url", id == 2 ? "" : "https://shop.example/" + name},
            {"shop_physical_url", id == 1 ? "https://shop.example/box/" + name : ""},
            {"tile", {{"width", w}, {"height", h}, {"image_url", host + "/pics/tile" + n + ".png"}}},
            {"images",
             {{{"image_url", host + "/full/a" + n + ".png"}, {"thumb_url", host + "/thumbs/a" + n + ".png"}},
              {{"image_url", host + "/full/b" + n + ".png"}, {"thumb_url", host + "/thumbs/b" + n + ".png"}}}},
            {"videos", nlohmann::json::array()},
            {"awards", {{{"name", "Best family game"}, {"image_url", host + "/pics/award.png"}}}},
            {"tag", tag}};
}

// Holds the frame driver and the analytics manager for the tests below. SetUp opens an offscreen
// display and fills the service before the cache manager is pointed at it, and TearDown undoes
// this from the pop-ups downwards.
class CrossPromoPopups : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        events.AttachToFrameLoop();
        driver = std::make_unique<engine::HeadlessDriver>();
        ASSERT_TRUE(engine::Display::OpenOffscreen(1280, 720));
        engine::UiSystem::Install();
        engine::Display::Install();
        UI::UIDataSets::Initialize();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        analytics = engine::GameObject::Create("Analytics")->AddComponent<CorvaneNet::Analytics::AnalyticsManager>();
        service.With([this](auto& s) {
            const std::string host = peer.BaseUrl();
            // The order matters, because the tests expect the names in the order of this list.
            // Three products are featured and one is in the family category, so a change of tab
            // also changes the number of tiles.
            s.Products = {
                Product(1, "Riverlands", "featured", 2, 1, host), Product(2, "Tinkers", "featured", 1, 1, host),
                Product(3, "Tidewater", "featured", 1, 2, host), Product(4, "Quiet Hours", "family", 1, 1, host)};
            // Each product has a colour of its own, taken at id - 1, and its icon and screenshots
            // use the same three values in another order. The pictures can thus be told apart in
            // the saved shots, while a thumbnail and its full picture share one colour.
            const std::uint8_t shades[][3] = {{70, 130, 180}, {200, 120, 60}, {90, 160, 90}, {160, 90, 160}};
            for (int id = 1; id <= 4; ++id) {
                const auto* c = shades[id - 1];
                const std::string n = std::to_string(id);
                s.Files["/pics/banner" + n + ".png"] = SolwendTest::SamplePng(500, 100, c[0], c[1], c[2]);
                s.Files["/pics/icon" + n + ".png"] = SolwendTest::SamplePng(64, 64, c[1], c[0], c[2]);
                s.Files["/pics/tile" + n + ".png"] = SolwendTest::SamplePng(96, 64, c[0], c[1], c[2]);
                s.Files["/thumbs/a" + n + ".png"] = SolwendTest::SamplePng(32, 32, c[2], c[1], c[0]);
                s.Files["/full/a" + n + ".png"] = SolwendTest::SamplePng(160, 160, c[2], c[1], c[0]);
                s.Files["/thumbs/b" + n + ".png"] = SolwendTest::SamplePng(32, 32, c[1], c[2], c[0]);
                s.Files["/full/b" + n + ".png"] = SolwendTest::SamplePng(160, 160, c[1], c[2], c[0]);
            }
            s.Files["/pics/award.png"] = SolwendTest::SamplePng(32, 32, 230, 190, 60);
        });
        Online(true);
    }
    void TearDown() override
    {
        // The pop-ups are static instances and would otherwise be carried into the next test. They
        // are destroyed immediately because no further frame runs here, and before the cache, the
        // display and the driver go away. The casts give the list a single pointer type.
        for (auto* popup : {static_cast<CrossPromoBasePopup*>(MoreGamesPopup::Instance()),
                            static_cast<CrossPromoBasePopup*>(InterstitialPopup::Instance()),
                            static_cast<CrossPromoBasePopup*>(GameDetailsPopup::Instance())})
            if (popup) engine::Object::DestroyImmediate(popup->GetGameObject());
        if (auto* banner = BannerManager::Instance()) engine::Object::DestroyImmediate(banner->GetGameObject());
        engine::Object::DestroyImmediate(analytics->GetGameObject());
        CrossPromoCacheManager::Reset();
        engine::Display::Close();
        driver.reset();
        CatalogueTest::TearDown();
    }
    void Online(bool online)
    {
        // Offline means no gate and no host, while the channel, the language and the key stay the
        // same. The cache is configured anew but not reset, which is what lets a test go offline
        // and still find its showcase.
        CrossPromoCacheManager::Configure(
            online ? gate.get() : nullptr, Channel::corvane, [] { return std::string("en"); },
            online ? std::vector<std::string>{peer.BaseUrl()} : std::vector<std::string>{}, {peer.PublicKeyHex()});
    }
    // Frames until done: the pictures come from the peer's thread.
    bool Frames(const std::function<bool()>& done)
    {
        // Returns false when thirty seconds pass without the condition holding, so callers wrap it
        // in an assertion to stop there.
        return PumpUntil(
            done, [this] { driver->Step(); }, std::chrono::seconds(30));
    }
    static bool Shown(const engine::Image* image)
    {
        // A picture counts as shown only when it has a sprite and every object above it is active
        // too. A loaded picture inside a hidden pop-up does not count.
        return image && image->GetGameObject()->IsActiveInHierarchy() && image->sprite;
    }
    static std::vector<std::string> Names(const BaseGroupOfProductPopup& popup)
    {
        std::vector<std::string> names;
        // A product without a name gives an empty string, so the list stays as long as the row of
        // tiles.
        for (const TileContainer* tile : popup.Tiles()) names.push_back(tile->Product()->Name.value_or(""));
        return names;
    }
    static bool AllPictures(const BaseGroupOfProductPopup& popup)
    {
        // Without this check a pop-up whose list has not arrived yet would pass, since the loop
        // below would find no tile to reject.
        if (popup.Tiles().empty()) return false;
        for (const TileContainer* tile : popup.Tiles())
            if (!Shown(tile->ui.Image)) return false;
        return true;
    }
    void Shot(const std::string& name)
    {
        const auto dir = SolwendTest::ReviewFolder();
        // Without a folder no frame is stepped either. The thirty frames below run only when
        // pictures are saved, so a test must not count on them.
        if (!dir) return;
        driver->Step(30);
        SolwendTest::SaveFramePicture(*dir / name);
    }
    // A picture is shown a frame before its load ends and its bytes reach the cache: those frames run first.
    void CloseAll()
    {
        driver->Step(3);
        // Unlike TearDown, this leaves the interstitial, the analytics and the cache alone, so
        // what opens next starts from the showcase already kept.
        for (auto* popup : {static_cast<CrossPromoBasePopup*>(MoreGamesPopup::Instance()),
                            static_cast<CrossPromoBasePopup*>(GameDetailsPopup::Instance())})
            if (popup) engine::Object::DestroyImmediate(popup->GetGameObject());
        if (auto* banner = BannerManager::Instance()) engine::Object::DestroyImmediate(banner->GetGameObject());
        driver->Step();
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    CorvaneNet::Analytics::AnalyticsManager* analytics = nullptr;
};

TEST(CrossPromoLayout, TilesTakeTheFirstRowThenTheLeftmostColumnWhereTheyFit)
{
    using Cell = BaseGroupOfProductPopup::Cell;
    // Sizes are columns by rows. The 2 by 1 tile takes columns 0 and 1 of row 0 and the next tile
    // fills column 2. The 2 by 2 tile finds no room there and starts row 1 at column 0, which
    // leaves column 2 of that row for the last tile.
    auto cells = BaseGroupOfProductPopup::PlaceTiles(3, {{2, 1}, {1, 1}, {2, 2}, {1, 1}});
    auto at = [](const Cell& c) { return std::make_pair(c.Column, c.Row); };
    EXPECT_EQ(at(cells[0]), std::make_pair(0, 0));
    EXPECT_EQ(at(cells[1]), std::make_pair(2, 0));
    EXPECT_EQ(at(cells[2]), std::make_pair(0, 1));
    EXPECT_EQ(at(cells[3]), std::make_pair(2, 1));
    // A tile four columns wide can never fit in three. It gets row -1 and takes up no space, so
    // the tile after it still starts at the first cell.
    cells = BaseGroupOfProductPopup::PlaceTiles(3, {{4, 1}, {1, 1}});
    EXPECT_EQ(cells[0].Row, -1);
    EXPECT_EQ(at(cells[1]), std::make_pair(0, 0));

    // A tile of one cell is 326 wide and 391 high with gaps of 10. Column 1 therefore starts at
    // 326 + 10 = 336 and row 2 at 2 * (391 + 10) = 802. A tile of 2 by 2 also covers the gap
    // inside it: 2 * 326 + 10 = 662 wide and 2 * 391 + 10 = 792 high.
    const auto tile = TileContainer::Layout(1, 2, 1, 1, 326.f, 10.f, 10.f);
    EXPECT_EQ(tile.Top, 802.f);
    EXPECT_EQ(tile.X, 336.f);
    EXPECT_EQ(tile.Height, 391.f);
    EXPECT_EQ(TileContainer::Layout(0, 0, 2, 2, 326.f, 10.f, 10.f).Width, 662.f);
    EXPECT_EQ(TileContainer::Layout(0, 0, 2, 2, 326.f, 10.f, 10.f).Height, 792.f);

    // The banner comes out five times as wide as it is high, the same shape as the 500 by 100
    // samples used by the fixture.
    const auto banner = BannerImageFitter::Fit({1920.f, 1080.f});
    EXPECT_EQ(banner.Width, 1200.f);
    EXPECT_EQ(banner.Height, 240.f);
    EXPECT_EQ(banner.Inset, 120.f);
}

// The skin's record: the authored asset read whole, its colours through the colour bank's names; a field of the
// wrong kind or an unknown one is refused by name.
TEST(CrossPromoSkinTest, TheAuthoredSkinIsReadAndAFaultyFieldIsNamed)
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    engine::Assets::SetRoot((fs::path(root ? root : ".") / "assets").string());
    // The colour bank is loaded before the skin is read, because the skin gives its colours as
    // names that are looked up in it.
    UI::UIDataSets::Colors();
    ASSERT_TRUE(UI::UIDataSets::LoadedColors());
    std::ifstream in(fs::path(engine::Assets::GetRoot()) / CrossPromoSkin::ASSET_PATH);
    std::string error;
    auto authored = CrossPromoSkin::Read(nlohmann::json::parse(in), error);
    ASSERT_TRUE(authored) << error;
    EXPECT_EQ(authored->TileBorderSize, 4.f);
    EXPECT_EQ(authored->PopupHeaderText.FontSize, 22);
    EXPECT_EQ(authored->TileButton, "CrossPromo/TileButton");
    EXPECT_EQ(authored->TileBorderColor, UI::UIDataSets::Color("Surface/Row"));
    // The default differs from the authored width of 4, so the checks above cannot pass on values
    // that were never read from the asset.
    EXPECT_EQ(CrossPromoSkin().TileBorderSize, 2.f) << "the default border";

    struct Case {
        const char* json;
        const char* field;
    };
    // In order: text for a number, a number out of range, a colour name the bank does not have, a
    // number for text, an unknown field inside a nested record, and an unknown field at the top
    // level.
    const Case cases[] = {
        {R"({"TileBorderSize":"wide"})", "TileBorderSize"},
        {R"({"TileBorderSize":-1})", "TileBorderSize"},
        {R"({"TileBorderColor":"Nowhere/Colour"})", "TileBorderColor"},
        {R"({"TileButton":3})", "TileButton"},
        {R"({"PopupHeaderText":{"Size":3}})", "no field named Size"},
        {R"({"TileGlow":1})", "TileGlow"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(CrossPromoSkin::Read(nlohmann::json::parse(c.json), problem)) << c.json;
        // Refusing the record is not enough: the message has to contain the field, so that whoever
        // edits the asset can find the mistake.
        EXPECT_NE(problem.find(c.field), std::string::npos) << problem;
    }
}

TEST_F(CrossPromoPopups, TheShowcaseIsCachedShownOfflineAndRefreshedOnline)
{
    // Online: the featured list with its pictures, then the banner.
    MoreGamesPopup* more = MoreGamesPopup::InstantiateMoreGames();
    // Asking again while the pop-up is open returns the same one, not a second copy on top of it.
    EXPECT_EQ(MoreGamesPopup::InstantiateMoreGames(), more);
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    EXPECT_EQ(Names(*more), (std::vector<std::string>{"Riverlands", "Tinkers", "Tidewater"}));
    EXPECT_EQ(more->Tiles()[2]->ui.TextButton->GetText(), "Coming soon");
    EXPECT_EQ(more->Tiles()[1]->ui.TextButton->GetText(), "Learn more");
    EXPECT_EQ(more->Tiles()[0]->ui.TextButton->GetText(), "Play now");
    // The tiles wear the skin: its border colour around the picture, its border width.
    const CrossPromoSkin& skin = CrossPromoSkin::Current();
    EXPECT_EQ(more->Tiles()[0]->GetGameObject()->GetComponent<engine::Image>()->color, skin.TileBorderColor);
    // The border is the gap left around the picture, so the picture's offset from the tile's edge
    // equals the border's width.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(more->Tiles()[0]->ui.Image->GetTransform())->GetOffsetMin().x,
              skin.TileBorderSize);
    ASSERT_TRUE(analytics->HasContext<CorvaneNet::Analytics::CrossPromoAnalyticsContext>());
    more->Tab(GameProductTag::family)->SetIsOn(true);
    // The size is part of the condition because the three featured tiles already have their
    // pictures. Without it the wait could end on the old list.
    ASSERT_TRUE(Frames([&] { return AllPictures(*more) && more->Tiles().size() == 1; }));
    EXPECT_EQ(analytics->GetContext<CorvaneNet::Analytics::CrossPromoAnalyticsContext>()->MoreGameCategory, "family");
    // The count is taken just before going back to the first tab, so the comparison covers that
    // one change and nothing loaded earlier.
    const auto requests = peer.CountRequests("/main/v3/showcase/games/corvane/en");
    more->Tab(GameProductTag::featured)->SetIsOn(true);  // kept: no second request
    EXPECT_EQ(peer.CountRequests("/main/v3/showcase/games/corvane/en"), requests);
    // No frame has run since the tab was switched, so a kept list must be laid out again at once.
    EXPECT_EQ(Names(*more).size(), 3u);
    Shot("more-games.png");
    CloseAll();

    BannerManager* banner = BannerManager::InstantiateBanner();
    ASSERT_TRUE(Frames([&] { return Shown(banner->BannerImage()); }));
    EXPECT_EQ(banner->Product()->Name, "Riverlands");
    Shot("banner.png");
    CloseAll();

    // Offline: no service and no picture host; the same showcase from the cache.
    peer.Stop();
    Online(false);
    // CloseAll destroyed the earlier pop-up, so this is a new one that has to find its list and
    // its pictures by itself.
    more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    EXPECT_EQ(Names(*more), (std::vector<std::string>{"Riverlands", "Tinkers", "Tidewater"}));
    // Having no network is not reported as long as the cache can answer. Only the tab that was
    // never loaded, below, raises the alert.
    EXPECT_EQ(more->Alert(), nullptr);
    more->Tab(GameProductTag::board)->SetIsOn(true);  // never loaded, nothing kept: the alert
    ASSERT_TRUE(Frames([&] { return more->Alert() != nullptr; }));
    CloseAll();
    banner = BannerManager::InstantiateBanner();
    ASSERT_TRUE(Frames([&] { return Shown(banner->BannerImage()); }));
    EXPECT_EQ(banner->Product()->Name, "Riverlands");
    CloseAll();
}

// A grid pop-up listens to the online root's preferences while it shows: a change of the interface's display mode
// lays its tiles out again (new tiles of the same list); a frame without a change keeps them.
TEST_F(CrossPromoPopups, AGridPopUpLaysItsTilesOutAgainWhenTheDisplayModeChanges)
{
    engine::GameObject* rootObject = engine::GameObject::Create("Root");
    auto* root = testsupport::MakeOnlineRoot(rootObject);
    // Destroys the root when the test's scope ends, also when a failed assertion returns early,
    // and so before TearDown runs.
    struct Drop {
        engine::GameObject* object;
        ~Drop() { engine::Object::DestroyImmediate(object); }
    } drop{rootObject};
    MoreGamesPopup* more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    // A weak reference turns false when its tile is destroyed. Comparing plain pointers could
    // mislead, since a new tile may be given the old address.
    engine::WeakRef<TileContainer> before(more->Tiles()[0]);
    driver->Step(2);
    EXPECT_TRUE(before) << "nothing changed: the tiles stay";
    // The mode is changed through the root's preferences and nothing is called on the pop-up, so
    // the new layout can only come from its listening to them.
    root->GetPreferences().SetInterfaceDisplayMode(CorvaneNet::Foundation::Preferences::DisplayMode::Big);
    driver->Step(2);
    EXPECT_FALSE(before) << "laid out again";
    EXPECT_EQ(Names(*more), (std::vector<std::string>{"Riverlands", "Tinkers", "Tidewater"}));
}

TEST_F(CrossPromoPopups, ANewShowcaseReplacesTheCachedOneWhenOnline)
{
    // This first opening fills the cache with the old list, which the new one then has to replace.
    MoreGamesPopup* more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    CloseAll();
    service.With([this](auto& s) {
        // Riverlands goes from the front and Lanterns comes in at the end. Only a tile picture is
        // added for the new product, because that is the picture the grid waits for.
        s.Products.erase(s.Products.begin());
        s.Products.push_back(Product(5, "Lanterns", "featured", 1, 1, peer.BaseUrl()));
        s.Files["/pics/tile5.png"] = SolwendTest::SamplePng(96, 64, 250, 200, 40);
    });
    more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    EXPECT_EQ(Names(*more), (std::vector<std::string>{"Tinkers", "Tidewater", "Lanterns"}));
    CloseAll();
    // With the service cut off the names can only come from the cache, so this shows that the
    // refreshed list was kept and not merely displayed.
    Online(false);
    more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    EXPECT_EQ(Names(*more), (std::vector<std::string>{"Tinkers", "Tidewater", "Lanterns"}));
}

TEST_F(CrossPromoPopups, DetailsFromATileGoBackToTheGridAndZoomOneScreenshot)
{
    InterstitialPopup* interstitial = InterstitialPopup::InstantiateInterstitial();
    ASSERT_TRUE(Frames([&] { return AllPictures(*interstitial); }));
    // During the countdown the button is disabled and its text carries the time left in brackets,
    // of which only the fixed beginning is checked.
    EXPECT_FALSE(interstitial->skipButton->GetInteractable());
    EXPECT_NE(interstitial->textSkipButton->GetText().find("Close ("), std::string::npos);
    interstitial->Dismiss();  // too early: stays
    driver->Step(30);
    ASSERT_EQ(InterstitialPopup::Instance(), interstitial);

    // Opening the details hides the interstitial but does not destroy it, because the back button
    // has to bring this same pop-up back.
    interstitial->Tiles()[0]->TileImage_Clicked();
    GameDetailsPopup* details = GameDetailsPopup::Instance();
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(interstitial->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(Frames([&] { return Shown(details->uiGameDetailsPopup.DescriptionIcon->uiContainer.Image); }));
    // The details were opened from a grid, so there is something to go back to. When they are
    // opened from the banner, in a later test, this button is hidden.
    EXPECT_TRUE(details->uiGameDetailsPopup.BackButton->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(details->uiGameDetailsPopup.BuyPhysicalButton->GetGameObject()->IsActiveInHierarchy());
    // Product gives each game two screenshots and one award, and every one of them gets its own
    // holder.
    EXPECT_EQ(details->StripHolders().size(), 2u);
    EXPECT_EQ(details->AwardContainers().size(), 1u);
    ASSERT_TRUE(Frames([&] {
        return details->StripHolders()[0]->HasLoaded(CrossPromoContainer::Imagetype::Thumbnail) &&
               details->StripHolders()[1]->HasLoaded(CrossPromoContainer::Imagetype::Thumbnail);
    }));

    // The strip lost its height offset and its holders are square to its height.
    EXPECT_FLOAT_EQ(details->uiGameDetailsPopup.Content->GetSizeDelta().y, 0.f);
    const float side = details->uiGameDetailsPopup.Content->GetRect().height;
    // Guards the comparison below: with a strip of no height, holders of size zero would count as
    // square too.
    EXPECT_GT(side, 0.f);
    for (CrossPromoContainer* holder : details->StripHolders()) {
        EXPECT_FLOAT_EQ(holder->uiContainer.Layout->preferredWidth, side);
        EXPECT_FLOAT_EQ(holder->uiContainer.Layout->preferredHeight, side);
    }

    // Zoom in on the second screenshot and out again: back between the same neighbours.
    CrossPromoContainer* second = details->StripHolders()[1];
    // The state changes within the call, before any frame, and that is what makes the second call
    // below arrive during the animation. Sideways scrolling is switched off for as long as a
    // screenshot is zoomed and returns with the last step of zooming out.
    details->Zoom(second);
    EXPECT_EQ(details->CurrentZoomState(), GameDetailsPopup::ZoomState::ZoomAnimation);
    details->Zoom(details->StripHolders()[0]);  // during the animation: nothing
    EXPECT_EQ(details->ContainerZoomed(), second);
    EXPECT_FALSE(details->uiGameDetailsPopup.ImagesScrollView->horizontal);
    ASSERT_TRUE(Frames([&] { return details->CurrentZoomState() == GameDetailsPopup::ZoomState::Zoomed; }));
    // The thumbnail was already there. Once zoomed, the holder also loads the larger picture, so
    // the test waits for that before taking its shot.
    ASSERT_TRUE(Frames([&] { return second->HasLoaded(CrossPromoContainer::Imagetype::Pageshoot); }));
    Shot("details-zoomed.png");
    details->OnBackClicked();  // zoomed: zooms out
    ASSERT_TRUE(Frames([&] { return details->CurrentZoomState() == GameDetailsPopup::ZoomState::NoZoom; }));
    EXPECT_EQ(second->GetTransform()->GetParent(), details->uiGameDetailsPopup.Content);
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(details->uiGameDetailsPopup.ImagesScrollView->horizontal);
    Shot("details.png");

    // The same handler does two things depending on the zoom: it zoomed out above, and with
    // nothing zoomed it leaves the details. The interstitial is back at once, while the details
    // object may take some frames to disappear.
    details->OnBackClicked();  // the previous pop-up again
    EXPECT_TRUE(interstitial->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(Frames([&] { return GameDetailsPopup::Instance() == nullptr; }));
    Shot("interstitial.png");

    // Twenty seconds after it started, whatever the time its list took, it can be closed.
    driver->StepSeconds(20.5);
    EXPECT_TRUE(interstitial->skipButton->GetInteractable());
    EXPECT_EQ(interstitial->textSkipButton->GetText(), "Close");
    // The close goes through the button itself, which also shows that the button is connected and
    // not just enabled.
    interstitial->skipButton->Press();
    ASSERT_TRUE(Frames([&] { return InterstitialPopup::Instance() == nullptr; }));
}

TEST_F(CrossPromoPopups, EveryTenthTitleClickOfTheMoreGamesPopupRaisesFindMe)
{
    // Keeps only the type of each event, in the order they arrive. The other two calls of the
    // interface have no part in this test and do nothing.
    struct Kept : CorvaneNet::Analytics::IAnalyticsService {
        std::vector<std::string> Types;
        void LogEvent(const std::string& type, const CorvaneNet::Analytics::AnalyticsProperties&) override
        {
            Types.push_back(type);
        }
        void UpdateUserProperties(const CorvaneNet::Analytics::AnalyticsProperties&) override {}
        void SetUserId(const std::optional<std::string>&) override {}
    };
    auto kept = std::make_shared<Kept>();
    // The service must be in place before the pop-up is made, or the opening event, expected to be
    // the first one kept, would be missed.
    analytics->SetAnalyticsService(kept);
    MoreGamesPopup* more = MoreGamesPopup::InstantiateMoreGames();
    driver->Step();  // it starts: CROSSPROMO_OPENED
    auto findMe = [&] { return std::count(kept->Types.begin(), kept->Types.end(), std::string("FIND_ME")); };
    // Nine clicks raise nothing and the tenth raises the event. Ten more, up to the twentieth,
    // raise it once again, so it repeats and does not fire on every click past the tenth.
    for (int i = 0; i < 9; ++i) more->OnTitleButtonClicked();
    EXPECT_EQ(findMe(), 0);
    more->OnTitleButtonClicked();
    EXPECT_EQ(findMe(), 1);
    for (int i = 0; i < 10; ++i) more->OnTitleButtonClicked();
    EXPECT_EQ(findMe(), 2);
    EXPECT_EQ(kept->Types.front(), "CROSSPROMO_OPENED");
}

TEST_F(CrossPromoPopups, TheBannerOpensTheDetailsAndItsShopsAreCounted)
{
    BannerManager* banner = BannerManager::InstantiateBanner();
    EXPECT_EQ(BannerManager::InstantiateBanner(), banner);
    ASSERT_TRUE(Frames([&] { return Shown(banner->BannerImage()); }));
    banner->OnBannerClicked();
    auto* context = analytics->GetContext<CorvaneNet::Analytics::CrossPromoAnalyticsContext>();
    ASSERT_NE(context, nullptr);
    // The context records which kind of promotion the player came through, here the banner.
    EXPECT_EQ(context->CrossPromoType, "banner");
    GameDetailsPopup* details = GameDetailsPopup::Instance();
    ASSERT_NE(details, nullptr);
    driver->Step();  // it shows the product when it starts
    EXPECT_EQ(details->uiGameDetailsPopup.Name->GetText(), "Riverlands");
    // The banner is not a pop-up to return to, so details opened from it offer no way back.
    EXPECT_FALSE(details->uiGameDetailsPopup.BackButton->GetGameObject()->IsActiveInHierarchy());
    // Dismissing the banner ends its analytics context but leaves the details open, and the next
    // steps depend on them still being there.
    banner->Dismiss();
    EXPECT_FALSE(analytics->HasContext<CorvaneNet::Analytics::CrossPromoAnalyticsContext>());
    MoreGamesPopup* more = MoreGamesPopup::InstantiateMoreGames();
    ASSERT_TRUE(Frames([&] { return AllPictures(*more); }));
    more->Tiles()[0]->TileImage_Clicked();
    EXPECT_TRUE(more->GetGameObject()->IsActiveInHierarchy()) << "details already open: the grid stays";
    EXPECT_EQ(GameDetailsPopup::Instance(), details);
    details->Close(false);  // no close callback: fades out
    ASSERT_TRUE(Frames([&] { return GameDetailsPopup::Instance() == nullptr; }));
    // The same click that changed nothing while details were open now opens new ones and hides the
    // grid. The wait above is needed, because the old details count as open until their instance
    // is gone.
    more->Tiles()[0]->TileImage_Clicked();
    ASSERT_NE(GameDetailsPopup::Instance(), nullptr);
    EXPECT_FALSE(more->GetGameObject()->IsActiveInHierarchy()) << "its own details hide the grid";
}

}  // namespace
