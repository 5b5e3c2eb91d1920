// The cross-promotion cache against the loopback account service: lists cached and served from the cache when the
// service cannot be reached, refreshed when it can; one request of a kind at a time; pictures from allowed hosts
// only, under hashed names (a thumbnail and its full picture apart), fresh for a day; no callback reaches a
// destroyed owner.
#include <filesystem>
#include <fstream>
#include <thread>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/SamplePictures.h"
#include "tests/online/services/CatalogueFixture.h"
#include "support/PumpUntil.h"

using CorvaneNet::CrossPromo::CrossPromoCacheManager;
using namespace CorvaneNet::Network::RestApi;
namespace fs = std::filesystem;

namespace {

// Runs the cross-promotion cache against a local service and picture host, stepping a headless
// engine by hand so that answers and coroutines can progress. The fixture configures the static
// cache manager with a gate, a language callback and the one allowed host; a null gate stands for
// having no network. Tests load lists or pictures, step frames until a callback has run, then
// change the service, the gate or the file times and load again to see what the cache does. An
// empty behaviour serves as the owner of callbacks and as the object that coroutines run on.
class TaskHost : public engine::MonoBehaviour {};

// Builds a product in the form the service sends it. The extra braces around the image entry make
// "images" a list holding one object, and its two addresses end in the same file name on purpose,
// so that only the rest of the address tells them apart.
nlohmann::json Product(int id, const std::string& name, const std::string& tag, const std::string& host)
{
    return {{"id", id},
            {"name", name},
            {"description", name + " is a game"},
            {"status", "published"},
            {"icon_url", host + "/pics/icon" + std::to_string(id) + ".png"},
            {"banner_url", host + "/pics/banner" + std::to_string(id) + ".png"},
            {"shop_digital_url", "https://shop.example/" + name},
            {"shop_physical_url", ""},
            {"tile", {{"width", 1}, {"height", 1}, {"image_url", host + "/pics/tile" + std::to_string(id) + ".png"}}},
            {"images", {{{"image_url", host + "/full/shot.png"}, {"thumb_url", host + "/thumbs/shot.png"}}}},
            {"videos", nlohmann::json::array()},
            {"awards", nlohmann::json::array()},
            {"tag", tag}};
}

class CrossPromoCacheTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        events.AttachToFrameLoop();
        driver = std::make_unique<engine::HeadlessDriver>();
        ASSERT_TRUE(engine::Display::OpenOffscreen(320, 240));
        engine::UiSystem::Install();
        canvas = engine::UiFactory::CreateCanvas("Canvas");
        host = engine::GameObject::Create("Host")->AddComponent<TaskHost>();
        // Only the pictures the tests need are served. The full and the small shot differ in size,
        // 8 by 8 against 2 by 2, so a mix-up of the two would show in the size of the cached
        // files.
        service.With([this](auto& s) {
            s.Products = {Product(1, "Drift", "family", peer.BaseUrl()), Product(2, "Quiet", "board", peer.BaseUrl())};
            s.Files["/pics/banner1.png"] = SolwendTest::SamplePng(10, 2, 200, 40, 40);
            s.Files["/pics/tile1.png"] = SolwendTest::SamplePng(4, 4, 40, 200, 40);
            s.Files["/full/shot.png"] = SolwendTest::SamplePng(8, 8, 40, 40, 200);
            s.Files["/thumbs/shot.png"] = SolwendTest::SamplePng(2, 2, 40, 40, 200);
        });
        Configure(gate.get());
    }
    void TearDown() override
    {
        // The cache manager is static and holds a callback that captures this fixture, so it is
        // reset before the fixture's members go away.
        CrossPromoCacheManager::Reset();
        engine::Display::Close();
        driver.reset();
        CatalogueTest::TearDown();
    }
    // Can be called again in mid-test to take the network away or bring it back; the files already
    // cached stay. The language is passed as a callback, so a later change to the field counts
    // without configuring again.
    void Configure(CorvaneNet::Network::OAuthGate* withGate)
    {
        CrossPromoCacheManager::Configure(withGate, Channel::corvane, [this] { return language; }, {peer.BaseUrl()},
                                          {peer.PublicKeyHex()});
    }
    // Frames until done: the answers come from the peer's thread.
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(
            done, [this] { driver->Step(); }, std::chrono::seconds(30));
    }
    // Frames for a while, for whatever else would come.
    void FramesFor(std::chrono::milliseconds duration)
    {
        ::PumpFor([this] { driver->Step(); }, duration);
    }
    // The list of the more-games call of a filter: names in order, or "cannot".
    std::vector<std::string> MoreGames(std::optional<GameProductTag> filter)
    {
        // Turns the two callbacks into a return value by stepping frames until one of them has
        // run. The word "cannot" keeps a failed load apart from a list that holds no products.
        std::vector<std::string> names;
        bool done = false;
        CrossPromoCacheManager::LoadMoreGame(
            filter,
            [&](const std::vector<ShowcaseProduct>& list) {
                for (const auto& p : list) names.push_back(p.Name.value_or(""));
                done = true;
            },
            [&] {
                names.push_back("cannot");
                done = true;
            });
        EXPECT_TRUE(Frames([&] { return done; }));
        return names;
    }
    // Gives each picture load an image component of its own, so that loads running together do not
    // share a target.
    engine::Image* NewImage()
    {
        auto* rect = engine::UiFactory::CreateRect("Picture", canvas->GetTransform());
        return rect->GetGameObject()->AddComponent<engine::Image>();
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Canvas* canvas = nullptr;
    TaskHost* host = nullptr;
    std::string language = "en";
};

TEST_F(CrossPromoCacheTest, ListsAreCachedServedOfflineAndRefreshedOnline)
{
    EXPECT_EQ(MoreGames(GameProductTag::family), (std::vector<std::string>{"Drift"}));
    EXPECT_EQ(LastRequest().Target, "/main/v3/showcase/games/corvane/en?tag=family");
    // Only products in the received list are written: the family filter leaves out product 2.
    EXPECT_TRUE(fs::exists(CrossPromoCacheManager::ProductPath(1)));
    EXPECT_FALSE(fs::exists(CrossPromoCacheManager::ProductPath(2)));

    // The service is down: the kept list is shown; a filter never loaded has nothing to show.
    service.Fault("GET", "/main/v3/showcase/.*", 503, "{}");
    EXPECT_EQ(MoreGames(GameProductTag::family), (std::vector<std::string>{"Drift"}));
    EXPECT_EQ(MoreGames(GameProductTag::board), (std::vector<std::string>{"cannot"}));
    // No gate at all (no network layer): the same.
    Configure(nullptr);
    EXPECT_EQ(MoreGames(GameProductTag::family), (std::vector<std::string>{"Drift"}));

    // Back online, the showcase has changed: the new list is shown and kept.
    Configure(gate.get());
    // The gate alone is not enough: while the fault is in place the service goes on answering 503.
    service.ClearFaults();
    service.With([this](auto& s) { s.Products.push_back(Product(3, "Tide", "family", peer.BaseUrl())); });
    EXPECT_EQ(MoreGames(GameProductTag::family), (std::vector<std::string>{"Drift", "Tide"}));
    // With the gate gone, the list can only come from the files, which shows that the new one was
    // stored and not just passed on.
    Configure(nullptr);
    EXPECT_EQ(MoreGames(GameProductTag::family), (std::vector<std::string>{"Drift", "Tide"}));

    // No language code: the request cannot be built; with nothing kept, cannot-load at once, slot left empty.
    Configure(gate.get());
    language.clear();
    bool cannot = false;
    // The failure callback runs inside the call, since the flag is checked with no frame stepped
    // in between.
    CrossPromoCacheManager::LoadInterstitial([](const auto&) {}, [&] { cannot = true; });
    EXPECT_TRUE(cannot);
    language = "en";
    std::vector<std::string> got;
    // If the failed call had kept the slot, this one would be dropped without a callback and the
    // wait below would run out. The list has no filter, so it holds all three products.
    CrossPromoCacheManager::LoadInterstitial([&](const auto& list) { got.push_back(std::to_string(list.size())); },
                                             [&] { got.push_back("cannot"); });
    EXPECT_TRUE(Frames([&] { return !got.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"3"}));
}

TEST_F(CrossPromoCacheTest, OneRequestOfAKindAtATimeAndNoCallbackReachesADestroyedOwner)
{
    int first = 0, second = 0;
    // Both callbacks of a call raise the same counter, so it counts answers of either kind. The
    // second call comes while the first is still waiting and is dropped: neither of its callbacks
    // runs.
    CrossPromoCacheManager::LoadInterstitial([&](const auto&) { ++first; }, [&] { ++first; });
    CrossPromoCacheManager::LoadInterstitial([&](const auto&) { ++second; }, [&] { ++second; });
    EXPECT_TRUE(Frames([&] { return first > 0; }));
    // A few more frames, so that a late or repeated callback would have time to show up.
    FramesFor(std::chrono::milliseconds(50));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    auto* owner = engine::GameObject::Create("Popup")->AddComponent<TaskHost>();
    int reached = 0;
    CrossPromoCacheManager::LoadBanner([&](const ShowcaseProduct&) { ++reached; }, [&] { ++reached; }, owner);
    // Destroyed before any frame is stepped, so the answer arrives when the owner is already gone.
    engine::Object::DestroyImmediate(owner->GetGameObject());
    // The answer is still kept, and the slot is free again.
    EXPECT_TRUE(Frames([] { return CrossPromoCacheManager::CachedBanner().has_value(); }));
    FramesFor(std::chrono::milliseconds(50));
    EXPECT_EQ(reached, 0);
    // No owner is given this time. The product's id marks success and -1 failure, so any value
    // other than zero ends the wait, and 1 is the first product.
    CrossPromoCacheManager::LoadBanner([&](const ShowcaseProduct& p) { reached = p.Id; }, [&] { reached = -1; });
    EXPECT_TRUE(Frames([&] { return reached != 0; }));
    EXPECT_EQ(reached, 1);
}

TEST_F(CrossPromoCacheTest, PicturesComeFromAllowedHostsUnderHashedNamesAndTheCacheServesThemOffline)
{
    ShowcaseProduct product = *ShowcaseProduct::FromJson(Product(1, "Drift", "family", peer.BaseUrl()));
    const std::string full = product.Images[0].ImageUrl.value_or("");
    const std::string thumb = product.Images[0].ThumbUrl.value_or("");
    const std::string fullPath =
        CrossPromoCacheManager::PicturePath(product, CrossPromoCacheManager::EPicture::Image, full);
    const std::string thumbPath =
        CrossPromoCacheManager::PicturePath(product, CrossPromoCacheManager::EPicture::Image, thumb);
    EXPECT_NE(fullPath, thumbPath);  // same file name "shot.png", two files
    // The kind of picture is part of the path too: the same address gives another file as a tile
    // than as an image.
    EXPECT_NE(CrossPromoCacheManager::PicturePath(product, CrossPromoCacheManager::EPicture::Tile, full), fullPath);
    EXPECT_EQ(fs::path(fullPath).parent_path(), fs::path(CrossPromoCacheManager::_BasePath()) / "Product" / "1");

    // An empty entry means that load has not finished. The vector keeps its size, because the
    // coroutines hold pointers to its elements.
    std::vector<std::optional<bool>> results(4);
    auto start = [&](const std::string& url, std::optional<bool>* out) {
        // The coroutine goes on after this lambda has returned, so the result pointer is captured
        // by value.
        host->StartCoroutine(
            CrossPromoCacheManager::LoadProductImage(product, url, NewImage(), [out](bool ok) { *out = ok; }));
    };
    start(full, &results[0]);
    start(thumb, &results[1]);
    // Same port and path as a picture that loads, but written as plain http on the loopback
    // address: an address has to match the allowed entry, not merely lead to the same machine.
    start("http://127.0.0.1:" + std::to_string(peer.Port()) + "/full/shot.png", &results[2]);
    start("https://elsewhere.example/full/shot.png", &results[3]);
    EXPECT_TRUE(Frames([&] { return results[0] && results[1] && results[2] && results[3]; }));
    EXPECT_EQ(results[0], true);
    EXPECT_EQ(results[1], true);
    EXPECT_EQ(results[2], false);
    EXPECT_EQ(results[3], false);
    // Two different pictures were stored, not one of them twice.
    EXPECT_NE(fs::file_size(fullPath), fs::file_size(thumbPath));

    // Fresh files are served without a request; a stale one is fetched again; offline, the stale one still shows.
    const auto before = peer.CountRequests("/full/shot.png");
    std::optional<bool> again;
    start(full, &again);
    EXPECT_TRUE(Frames([&] { return again.has_value(); }));
    EXPECT_EQ(*again, true);
    EXPECT_EQ(peer.CountRequests("/full/shot.png"), before);

    // Freshness goes by the file's last write time, so moving it back 48 hours makes the file
    // stale without waiting.
    fs::last_write_time(fullPath, fs::file_time_type::clock::now() - std::chrono::hours(48));
    std::optional<bool> refreshed;
    start(full, &refreshed);
    EXPECT_TRUE(Frames([&] { return refreshed.has_value(); }));
    // Exactly one more request. Writing the new file also renews its time, which is why it counts
    // as fresh again below.
    EXPECT_EQ(peer.CountRequests("/full/shot.png"), before + 1);
    EXPECT_TRUE(CrossPromoCacheManager::FreshResourceInCache(fullPath));
    EXPECT_TRUE(LogsContain("Asset needs to be refreshed at " + full));

    // The refresh has just renewed the time, so the file must be made stale once more before the
    // service stops.
    fs::last_write_time(fullPath, fs::file_time_type::clock::now() - std::chrono::hours(48));
    peer.Stop();  // offline
    std::optional<bool> offline;
    start(full, &offline);
    EXPECT_TRUE(Frames([&] { return offline.has_value(); }));
    EXPECT_EQ(*offline, true);
    EXPECT_FALSE(CrossPromoCacheManager::FreshResourceInCache(fullPath));  // not rewritten by a cache read
}

TEST_F(CrossPromoCacheTest, AProductFileIsRewrittenOnlyWhenNoLongerFresh)
{
    ASSERT_FALSE(MoreGames(std::nullopt).empty());
    const std::string path = CrossPromoCacheManager::ProductPath(1);
    {
        // The stream is a temporary that closes at the end of this statement. The write has to be
        // over before the time is set below, or closing the file would renew it.
        std::ofstream(path, std::ios::trunc) << "{\"id\":1,\"name\":\"Old\",\"status\":\"published\"}";
    }
    // 23 hours is still inside the day: the service answers with "Drift", but the product file is
    // left alone and the cached list, which takes its names from these files, says "Old".
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(23));
    MoreGames(std::nullopt);
    EXPECT_EQ(CrossPromoCacheManager::CachedMoreGames(std::nullopt)->front().Name, "Old");
    // One hour past the day, so the same load now writes the file again.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(25));
    MoreGames(std::nullopt);
    EXPECT_EQ(CrossPromoCacheManager::CachedMoreGames(std::nullopt)->front().Name, "Drift");
}

}  // namespace
