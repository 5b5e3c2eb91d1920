/*
 * Tests how avatar addresses are resolved, downloaded, cached and shown, and which sources the
 * texture loader accepts. A request goes through AvatarManager to a local https peer, frames are
 * pumped until the callback runs, and the outcome is read from the image's sprite, the cache and
 * the number of requests the peer counted. Pictures of different sizes tell which one is on
 * screen. Replacing the manager stands for a new run, because a new one starts with an empty
 * cache.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "online/services/AvatarManager.h"
#include "online/services/TextureLoader.h"
#include "support/SamplePictures.h"
#include "CatalogueFixture.h"
#include "support/PumpUntil.h"

using namespace CorvaneNet::Network;
using CorvaneNet::Utils::AvatarManager;
using CorvaneNet::Utils::TextureLoader;
namespace fs = std::filesystem;

namespace {
// An empty component: the texture loader test needs one to start its coroutines on.
class TaskHost : public engine::MonoBehaviour {};
}  // namespace

class AvatarManagerTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        driver = std::make_unique<engine::HeadlessDriver>();
        // A failed open ends SetUp here. GoogleTest then skips the test body but still runs
        // TearDown, which can meet an avatars pointer that is still null; reset does nothing on
        // it.
        ASSERT_TRUE(engine::Display::OpenOffscreen(320, 240));
        engine::UiSystem::Install();
        canvas = engine::UiFactory::CreateCanvas("Canvas");
        service.With([](auto& s) {
            s.Files["/avatars/42"] = SolwendTest::SamplePng(8, 8, 200, 40, 40);
            s.Files["/builtin/robot.png"] = SolwendTest::SamplePng(16, 12, 40, 200, 40);
            s.Files["/builtin/custom/ada2.png"] = SolwendTest::SamplePng(4, 4, 40, 40, 200);
            s.Files["/builtin/broken.png"] = "not a picture at all";
        });
        avatars = MakeManager();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the manager was given the gate and can hold sprites, so it goes
        // before the display is closed and before the base fixture ends.
        avatars.reset();
        engine::Display::Close();
        driver.reset();
        CatalogueTest::TearDown();
    }
    // Points a new manager at the peer and pins the peer's key. The neutral sprite is made anew
    // for each manager, so after a swap tests have to compare with the current
    // avatars->defaultAvatar.
    std::unique_ptr<AvatarManager> MakeManager()
    {
        auto m = std::make_unique<AvatarManager>(gate.get());
        m->AvatarHost = peer.BaseUrl();
        m->AvatarHostPinnedKeys = {peer.PublicKeyHex()};
        m->defaultAvatar = engine::Sprite::Make("avatar-neutral", {64.f, 64.f});
        return m;
    }
    engine::Image* NewImage()
    {
        return engine::UiFactory::CreatePanel(canvas->GetTransform(), "Avatar", engine::Color::White());
    }
    // Loads and waits for the single callback.
    bool Load(const std::optional<std::string>& reference, int userId, engine::Image* image)
    {
        // The image may be null, in which case the picture is just cached. A cached picture can
        // call back before LoadPlayerAvatar returns, so the wait is on this counter, which may
        // already be 1.
        int calls = 0;
        bool ok = false;
        avatars->LoadPlayerAvatar(reference, userId, image, [&](bool success) {
            ++calls;
            ok = success;
        });
        EXPECT_TRUE(Pump([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        return ok;
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<AvatarManager> avatars;
};

// No reference, or an empty one, falls back to the user's own address, /avatars/42 for user 42. A
// bare name goes under /builtin/ once its backslashes are removed. A full address on the host is
// kept whatever the user id: /avatars/7 stays as it is although user 42 is passed.
TEST_F(AvatarManagerTest, ReferencesResolveOnTheAvatarHost)
{
    std::string host = peer.BaseUrl();
    struct Case {
        std::optional<std::string> reference;
        std::string url;
    } cases[] = {
        {std::nullopt, host + "/avatars/42"},
        {std::string(""), host + "/avatars/42"},
        {std::string("robot.jpg"), host + "/builtin/robot.jpg"},
        {std::string("ro\\bot\\.jpg"), host + "/builtin/robot.jpg"},
        {host + "/avatars/7", host + "/avatars/7"},
    };
    for (const auto& c : cases) EXPECT_EQ(avatars->ResolveUrl(c.reference, 42), c.url);
    com::quillory::Avatar record;
    record.set_image("img.png");
    // GetAvatarUrl returns the record's text as it is, without putting it on the host as
    // ResolveUrl does. A location wins over an image, and a null record gives the default
    // location.
    EXPECT_EQ(avatars->GetAvatarUrl(&record), "img.png");
    record.set_location(host + "/avatars/9");
    EXPECT_EQ(avatars->GetAvatarUrl(&record), host + "/avatars/9");
    EXPECT_EQ(avatars->GetAvatarUrl(nullptr), avatars->DefaultAvatarLocation());
}

TEST_F(AvatarManagerTest, AFetchedAvatarIsCachedServedFromTheCacheAndRefetchedWhenItsRecordChanges)
{
    engine::Image* image = NewImage();
    ASSERT_TRUE(Load(std::nullopt, 42, image));
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->size.x, 8.f);
    EXPECT_EQ(peer.CountRequests("/avatars/42"), 1u);
    const std::string url = peer.BaseUrl() + "/avatars/42";

    engine::Image* again = NewImage();
    ASSERT_TRUE(Load(std::nullopt, 42, again));  // from the sprite cache, at once
    EXPECT_EQ(again->sprite, image->sprite);
    EXPECT_EQ(peer.CountRequests("/avatars/42"), 1u);

    // The user uploads another picture under the same address: the next run asks the host again and shows it.
    service.With([](auto& s) { s.Files["/avatars/42"] = SolwendTest::SamplePng(6, 6, 10, 200, 10); });
    avatars = MakeManager();
    engine::Image* uploaded = NewImage();
    ASSERT_TRUE(Load(std::nullopt, 42, uploaded));
    EXPECT_EQ(peer.CountRequests("/avatars/42"), 2u);
    ASSERT_NE(uploaded->sprite, nullptr);
    EXPECT_EQ(uploaded->sprite->size.x, 6.f);

    // The user's record now names another picture: it is fetched and the old one dropped.
    engine::Image* changed = NewImage();
    ASSERT_TRUE(Load(std::string("custom/ada2.png"), 42, changed));
    EXPECT_EQ(peer.CountRequests("/builtin/custom/ada2.png"), 1u);
    EXPECT_EQ(changed->sprite->size.x, 4.f);
    EXPECT_FALSE(avatars->IsCached(url));

    // A built-in picture that others use stays when one user moves off it.
    ASSERT_TRUE(Load(std::string("robot.png"), 7, NewImage()));
    ASSERT_TRUE(Load(std::nullopt, 7, NewImage()) == false);  // no picture uploaded for user 7
    EXPECT_TRUE(avatars->IsCached(peer.BaseUrl() + "/builtin/robot.png"));
}

TEST_F(AvatarManagerTest, OneDownloadServesEveryRequestOfTheSameAddress)
{
    peer.Route("GET", "/builtin/robot.png",
               SolwendTest::HttpReply{200, SolwendTest::SamplePng(16, 12, 1, 2, 3), "image/png", 0.15});
    engine::Image* a = NewImage();
    engine::Image* b = NewImage();
    int done = 0, ok = 0;
    auto count = [&](bool success) {
        ++done;
        ok += success;
    };
    // No frame is pumped between the two calls, so the second finds the first download unfinished
    // and waits for it. Two callbacks then come from one request, and both images get the same
    // sprite.
    avatars->LoadPlayerAvatar(std::string("robot.png"), 1003, a, count);
    avatars->LoadPlayerAvatar(std::string("robot.png"), 1003, b, count);
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(peer.CountRequests("/builtin/robot.png"), 1u);
    EXPECT_EQ(a->sprite, b->sprite);
}

// A request that waited on a download which failed asks the host again itself and is served by that answer.
TEST_F(AvatarManagerTest, AWaiterOfAFailedDownloadDownloadsAgain)
{
    // Atomic because the peer may run the handler on another thread than the test. The first
    // request gets 503 and later ones a picture.
    std::atomic<int> answered{0};
    peer.Route("GET", "/builtin/flaky.png", [&](const SolwendTest::HttpRequest&) {
        return ++answered == 1 ? SolwendTest::HttpReply{503, "busy", "text/plain", 0.15}
                               : SolwendTest::HttpReply{200, SolwendTest::SamplePng(6, 6, 9, 9, 9), "image/png", 0};
    });
    engine::Image* first = NewImage();
    engine::Image* waiting = NewImage();
    std::vector<bool> results(2);
    int done = 0;
    avatars->LoadPlayerAvatar(std::string("flaky.png"), 7, first, [&](bool ok) {
        results[0] = ok;
        ++done;
    });
    // The user differs but the address is the same, so this request waits on the download started
    // for user 7.
    avatars->LoadPlayerAvatar(std::string("flaky.png"), 8, waiting, [&](bool ok) {
        results[1] = ok;
        ++done;
    });
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_EQ(done, 2);
    // The failure stays with the request that started the download: user 7 gets false and the
    // neutral picture, while the retry for user 8 is the second request the peer counts.
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(first->sprite, avatars->defaultAvatar);
    EXPECT_TRUE(results[1]);
    ASSERT_NE(waiting->sprite, nullptr);
    EXPECT_NE(waiting->sprite, avatars->defaultAvatar);
    EXPECT_EQ(peer.CountRequests("/builtin/flaky.png"), 2u);
    EXPECT_TRUE(avatars->IsCached(avatars->ResolveUrl(std::string("flaky.png"), 8)));
}

TEST_F(AvatarManagerTest, FailuresShowTheNeutralPictureAndTheNextRequestTriesAgain)
{
    struct Case {
        std::string reference;
        std::string path;
    } cases[] = {{"missing.png", "/builtin/missing.png"}, {"broken.png", "/builtin/broken.png"}};
    for (const auto& c : cases) {
        engine::Image* image = NewImage();
        EXPECT_FALSE(Load(c.reference, 5, image)) << c.reference;
        EXPECT_EQ(image->sprite, avatars->defaultAvatar);
        // A failure is not remembered: the second load goes to the peer again, which makes two
        // requests per path.
        EXPECT_FALSE(Load(c.reference, 5, NewImage()));
        EXPECT_EQ(peer.CountRequests(c.path), 2u) << c.reference;
    }
    EXPECT_TRUE(LogsContain("is not supported"));

    // Only https on the avatar host: other hosts and plain http are never asked.
    for (const std::string& refused : std::vector<std::string>{
             "https://elsewhere.example/a.png", "http://127.0.0.1:" + std::to_string(peer.Port()) + "/avatars/1",
             "https://127.0.0.1:1/avatars/1"}) {
        engine::Image* image = NewImage();
        EXPECT_FALSE(Load(refused, 1, image)) << refused;
        EXPECT_EQ(image->sprite, avatars->defaultAvatar);
    }
    EXPECT_EQ(peer.CountRequests("/avatars/1"), 0u);

    engine::Image* neutral = NewImage();
    // Asking for the default location is a success, although it shows the same picture as a
    // failure. Nothing from this test, the neutral picture included, ends up in the cache.
    EXPECT_TRUE(Load(avatars->DefaultAvatarLocation(), 1, neutral));
    EXPECT_EQ(neutral->sprite, avatars->defaultAvatar);
    EXPECT_EQ(avatars->CachedSprites(), 0u);
}

// No picture is kept on disk: once the host cannot be reached, an avatar downloaded by an earlier run shows the
// neutral picture and calls back with false; the data folder holds no picture.
TEST_F(AvatarManagerTest, AnUnreachableHostShowsTheNeutralPictureAndNothingIsKeptOnDisk)
{
    ASSERT_TRUE(Load(std::nullopt, 42, NewImage()));
    ASSERT_TRUE(Load(std::string("robot.png"), 7, NewImage()));
    // A non-empty regular file with "Avatar" in its path counts as a kept picture; folders and
    // empty files do not.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_FALSE(entry.is_regular_file() && entry.file_size() > 0 &&
                     entry.path().string().find("Avatar") != std::string::npos)
            << entry.path();
    // The order matters: MakeManager reads the address and key from the peer, so it comes before
    // Stop. Without the new manager, user 42's picture would still be served from the cache.
    avatars = MakeManager();
    peer.Stop();
    engine::Image* offline = NewImage();
    EXPECT_FALSE(Load(std::nullopt, 42, offline));
    EXPECT_EQ(offline->sprite, avatars->defaultAvatar);
}

// Back from a pause the cache is cleared: the sprites and the leaderboard addresses go, so a reachable host is
// asked again and an unreachable one shows the neutral picture.
TEST_F(AvatarManagerTest, ClearingTheCacheDropsTheSpritesAndTheLeaderboardAddresses)
{
    engine::Image* shown = NewImage();
    ASSERT_TRUE(Load(std::nullopt, 42, shown));
    ASSERT_NE(shown->sprite, nullptr);
    // The id is copied because the sprite pointer is cleared below, while the renderer is still
    // asked about it.
    const std::string shownId = shown->sprite->id;
    avatars->UpdateCacheURLForLeaderboardPlayers(1003, peer.BaseUrl() + "/builtin/robot.png");
    const std::string url = peer.BaseUrl() + "/avatars/42";
    avatars->ClearCache();
    EXPECT_FALSE(avatars->IsCached(url));
    // The row that shows the picture keeps drawing it; its texture goes with the last image holding it.
    engine::Renderer* renderer = engine::Display::GetRenderer();
    EXPECT_TRUE(renderer->HasSprite(shownId));
    shown->sprite = nullptr;
    EXPECT_FALSE(renderer->HasSprite(shownId));
    int calls = 0;
    avatars->LoadLeaderboardPlayerAvatar(1003, NewImage(), [&](bool) { ++calls; });
    // Pumping frames for this load also gives the leaderboard request above time to call back, so
    // calls is checked after it.
    ASSERT_TRUE(Load(std::nullopt, 42, NewImage()));
    EXPECT_EQ(peer.CountRequests("/avatars/42"), 2u) << "asked of the host again";
    EXPECT_EQ(calls, 0) << "the leaderboard address was forgotten";
    EXPECT_EQ(peer.CountRequests("/builtin/robot.png"), 0u);
    // Empties the cache again, or the picture just loaded would hide that the host is gone.
    avatars->ClearCache();
    peer.Stop();
    engine::Image* offline = NewImage();
    EXPECT_FALSE(Load(std::nullopt, 42, offline));
    EXPECT_EQ(offline->sprite, avatars->defaultAvatar);
}

TEST_F(AvatarManagerTest, TheLeastRecentlyUsedAddressIsEvictedPastOneHundred)
{
    auto urlOf = [&](int i) { return peer.BaseUrl() + "/builtin/a" + std::to_string(i) + ".png"; };
    service.With([](auto& s) {
        for (int i = 0; i <= 100; ++i)
            s.Files["/builtin/a" + std::to_string(i) + ".png"] =
                SolwendTest::SamplePng(2, 2, 9, 9, static_cast<std::uint8_t>(i));
    });
    // Fills the cache to its limit of 100 without a widget. These loads share user id 0, and
    // moving that user from one built-in picture to the next drops none of them.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(Load("a" + std::to_string(i) + ".png", 0, nullptr));
    ASSERT_TRUE(Load("a0.png", 0, nullptr));  // used again: now the most recent
    EXPECT_EQ(avatars->CachedSprites(), 100u);
    // a0 was just used again, so a1 is now the oldest. Loading a100 pushes out a1 and the count
    // stays at 100.
    ASSERT_TRUE(Load("a100.png", 0, nullptr));
    EXPECT_EQ(avatars->CachedSprites(), 100u);
    EXPECT_TRUE(avatars->IsCached(urlOf(0)));
    EXPECT_FALSE(avatars->IsCached(urlOf(1)));
    EXPECT_TRUE(avatars->IsCached(urlOf(100)));
    // a0 to a100 were downloaded once each; the second load of a0 came from the cache.
    EXPECT_EQ(avatars->Downloads(), 101);

    // An evicted picture still shown by a row stays drawn there.
    engine::Image* row = NewImage();
    ASSERT_TRUE(Load("a100.png", 0, row));
    // A hundred newer addresses, a101 to a200, push out everything that was there, a100 included,
    // although it was the most recent when the loop started.
    for (int i = 101; i <= 200; ++i) {
        service.With([i](auto& s) {
            s.Files["/builtin/a" + std::to_string(i) + ".png"] = SolwendTest::SamplePng(2, 2, 9, 9, 9);
        });
        ASSERT_TRUE(Load("a" + std::to_string(i) + ".png", 0, nullptr));
    }
    EXPECT_FALSE(avatars->IsCached(urlOf(100)));
    ASSERT_NE(row->sprite, nullptr);
    EXPECT_TRUE(engine::Display::GetRenderer()->HasSprite(row->sprite->id));
}

TEST_F(AvatarManagerTest, LeaderboardUsersAreLookedUpOncePerBatch)
{
    // Arguments no caller may give are refused as such, and nothing is called back.
    struct Refused {
        std::function<void()> Call;
        const char* Message;
    };
    bool calledBack = false;
    for (const Refused& r :
         {Refused{[&] { avatars->CacheURLForLeaderboardPlayer({}, [&](bool) { calledBack = true; }); },
                  "CacheURLForUserIds called without userIds"},
          Refused{[&] { avatars->UpdateCacheURLForLeaderboardPlayers(0, "x"); },
                  "UpdateCacheURLForUserId called with invalid userId"},
          Refused{[&] { avatars->UpdateCacheURLForLeaderboardPlayers(3, ""); },
                  "UpdateCacheURLForUserId called with empty url"}}) {
        try {
            r.Call();
            ADD_FAILURE() << "accepted: " << r.Message;
        } catch (const std::invalid_argument& error) {
            // The whole text is compared, so rewording a message breaks this test.
            EXPECT_STREQ(error.what(), r.Message);
        }
    }
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(peer.CountRequests("/main/v1/users"), 0u);
    bool done = false, ok = false;
    // Id 1003 is given twice and also sent twice: the list is passed on without removing
    // duplicates.
    avatars->CacheURLForLeaderboardPlayer({1003, 1002, 1003}, [&](bool success) {
        done = true;
        ok = success;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(LastRequest().Target, "/main/v1/users?ids=1003,1002,1003&extras=avatar&limit=100");
    // The count is kept because the next call must not add to it: 1002 is known from the batch, so
    // its callback runs before the call returns and no frames are pumped.
    std::size_t searches = peer.CountRequests("/main/v1/users");
    done = false;
    avatars->CacheURLForLeaderboardPlayer({1002}, [&](bool success) { done = success; });
    EXPECT_TRUE(done) << "every id known: at once";
    EXPECT_EQ(peer.CountRequests("/main/v1/users"), searches);

    engine::Image* image = NewImage();
    int calls = 0;
    bool loaded = false;
    avatars->LoadLeaderboardPlayerAvatar(1003, image, [&](bool success) {
        ++calls;
        loaded = success;
    });
    ASSERT_TRUE(Pump([&] { return calls > 0; }));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(peer.CountRequests("/builtin/robot.png"), 1u);

    // An id never looked up leaves the picture as it is and never calls back; an id below 1 shows the neutral
    // picture, logged, and never calls back either.
    engine::Image* unknown = NewImage();
    // Given a sprite first, so that an image left alone can be told from one that was changed.
    unknown->sprite = image->sprite;
    calls = 0;
    avatars->LoadLeaderboardPlayerAvatar(999, unknown, [&](bool) { ++calls; });
    engine::Image* invalid = NewImage();
    avatars->LoadLeaderboardPlayerAvatar(0, invalid, [&](bool) { ++calls; });
    // The condition is never true, so Pump runs to its time limit and a stray callback has time to
    // arrive.
    Pump([] { return false; }, 0.3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(unknown->sprite, image->sprite);
    EXPECT_EQ(invalid->sprite, avatars->defaultAvatar);
    EXPECT_TRUE(LogsContain("LoadPlayerAvatar called with invalid userId"));
}

TEST_F(AvatarManagerTest, TheTextureLoaderReadsOnlyTheCacheAndAllowedHosts)
{
    events.AttachToFrameLoop();
    // The loader's settings are reached by reference through the class, not an object, so loads
    // share them and they have to be set before the first one.
    TextureLoader::CacheRoot() = (folder / "Cache").string();
    TextureLoader::AllowedHosts() = {peer.BaseUrl()};
    TextureLoader::PinnedKeys() = {peer.PublicKeyHex()};
    fs::create_directories(folder / "Cache");
    const std::string png = SolwendTest::SamplePng(6, 6, 1, 1, 1);
    {
        // The stream is a temporary, destroyed at the end of the statement, so the file is written
        // and closed before it is read.
        std::ofstream(folder / "Cache" / "tile.png", std::ios::binary) << png;
    }
    {
        std::ofstream(folder / "outside.png", std::ios::binary) << png;
    }
    auto* host = engine::GameObject::Create("Loader")->AddComponent<TaskHost>();

    // The path with ".." begins with the cache folder yet leads out of it, so it is refused like
    // the plain path to outside.png. A web address has to be on an allowed host. The raw flag
    // selects a RawImage widget instead of an Image.
    struct Case {
        std::string source;
        bool raw;
        bool ok;
    } cases[] = {
        {(folder / "Cache" / "tile.png").string(), false, true},
        {(folder / "Cache" / "tile.png").string(), true, true},
        {(folder / "Cache" / ".." / "outside.png").string(), false, false},
        {(folder / "outside.png").string(), false, false},
        {peer.BaseUrl() + "/builtin/robot.png", false, true},
        {"https://elsewhere.example/robot.png", false, false},
    };
    for (const auto& c : cases) {
        engine::Graphic* widget =
            c.raw ? static_cast<engine::Graphic*>(engine::UiFactory::CreateRect("Raw", canvas->GetTransform())
                                                      ->GetGameObject()
                                                      ->AddComponent<engine::RawImage>())
                  : NewImage();
        int calls = 0;
        bool ok = false;
        std::size_t bytes = 0;
        // The coroutine advances as the driver steps frames. The callback writes to this
        // iteration's locals, so the wait comes before they go out of scope, with a limit of 30
        // seconds.
        host->StartCoroutine(
            TextureLoader::LoadTexture(c.source, widget, [&](bool success, std::vector<std::uint8_t> data) {
                ++calls;
                ok = success;
                bytes = data.size();
            }));
        ::PumpUntil([&] { return calls > 0; }, [&] { driver->Step(); }, std::chrono::seconds(30));
        ASSERT_EQ(calls, 1) << c.source;
        EXPECT_EQ(ok, c.ok) << c.source;
        if (c.ok) {
            EXPECT_GT(bytes, 8u);
        }
        if (c.ok && c.raw) {
            EXPECT_FALSE(dynamic_cast<engine::RawImage*>(widget)->texture.empty());
        }
    }
    EXPECT_EQ(TextureLoader::GetResourcePath("Assets/Resources/Cards/front.png"), "Cards/front");
    // Matching ends are not enough: the same first and last pairs are refused with nothing between
    // them and accepted with one byte there. The PNG check likewise refuses a header cut off after
    // four bytes.
    EXPECT_FALSE(TextureLoader::StartWithJPEGHeader({0xFF, 0xD8, 0xFF, 0xD9}));
    EXPECT_TRUE(TextureLoader::StartWithJPEGHeader({0xFF, 0xD8, 0x00, 0xFF, 0xD9}));
    EXPECT_FALSE(TextureLoader::StartWithPNGHeader({0x89, 'P', 'N', 'G'}));
    events.DetachFromFrameLoop();
}
