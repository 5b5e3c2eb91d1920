/*
 * Loads cross-promotion products and pictures and keeps disk copies that serve when the service
 * does not. The product loaders build an endpoint from the configured gate, channel and language
 * and pass it to RunRequest, which saves the answer or falls back to the saved one and then calls
 * back. Products are stored one file each, and a group file lists their ids. Pictures go another
 * way: a copy at most a day old comes first, then the network, then the old copy. Configure has to
 * run first, because without a gate the product loaders answer from the cache alone.
 */
#include "analytics/CrossPromoCacheManager.h"

#include <openssl/sha.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "foundation/Log.h"
#include "online/services/TextureLoader.h"

namespace CorvaneNet::CrossPromo {
namespace fs = std::filesystem;
using namespace CorvaneNet::Network::RestApi;
using CorvaneNet::Network::WebErrorPtr;
using CorvaneNet::Utils::TextureLoader;

namespace {

// The gate is borrowed, not owned, and must outlive the requests built with it. Null means that no
// endpoint is made.
struct Config {
    Network::OAuthGate* Gate = nullptr;
    Channel ChannelValue = Channel::corvane;
    std::function<std::string()> LanguageCode;
};
Config& Settings()
{
    static Config config;
    return config;
}

// One slot per kind: the request in flight, if any.
std::shared_ptr<BaseEndpoint>& Slot(int kind)
{
    // A filled slot both keeps its endpoint alive and blocks a second load of that kind.
    static std::shared_ptr<BaseEndpoint> slots[3];
    return slots[kind];
}
constexpr int kGames = 0, kInterstitial = 1, kBanner = 2;

// SHA-256 of the text as 64 lower-case hex digits, two for each byte with the high half first: the
// byte 175 gives af.
std::string Hex(const std::string& text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : digest) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// These names go into the picture file names and into the hashed text, so changing one makes the
// pictures cached under it unreachable.
const char* KindName(CrossPromoCacheManager::EPicture kind)
{
    switch (kind) {
    case CrossPromoCacheManager::EPicture::Banner: return "banner";
    case CrossPromoCacheManager::EPicture::Icon: return "icon";
    case CrossPromoCacheManager::EPicture::Tile: return "tile";
    case CrossPromoCacheManager::EPicture::Image: return "image";
    case CrossPromoCacheManager::EPicture::Award: return "award";
    }
    return "";
}

// Whole-file writes go through a temporary file, so a reader never sees half a file.
bool WriteFile(const fs::path& path, const std::string& bytes)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // The error text is dropped; callers learn no more than whether the file was replaced.
    std::string error;
    return engine::ReplaceFile(path, bytes, error);
}

// A file that cannot be read and one that does not parse give the same empty result, which callers
// treat as a cache miss.
std::optional<nlohmann::json> ReadJson(const fs::path& path)
{
    std::string text, error;
    if (!engine::ReadRegularFile(path, text, error)) return std::nullopt;
    auto parsed = engine::ParseJson(text);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string GroupName(std::optional<GameProductTag> filter, bool interstitial)
{
    // The interstitial list has a single group, so the filter is not looked at.
    if (interstitial) return "interstitial";
    return filter ? ToString(*filter) : "all";
}

void SaveProductInCache(const ShowcaseProduct& product)
{
    const std::string path = CrossPromoCacheManager::ProductPath(product.Id);
    // A copy at most 24 hours old is left untouched, so seeing the same product again in another
    // list does not renew its age.
    if (CrossPromoCacheManager::FreshResourceInCache(path)) return;
    WriteFile(path, product.ToJson());
}

void SaveGroupProductInCache(const std::vector<ShowcaseProduct>& products, const std::string& group)
{
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& product : products) {
        // Each product is saved before the group file names it. Products 7 and 9 leave the group
        // file with [7,9], in the order received.
        SaveProductInCache(product);
        ids.push_back(product.Id);
    }
    WriteFile(fs::path(CrossPromoCacheManager::_BasePath()) / "GroupProducts" / (group + ".json"), ids.dump());
}

std::optional<std::vector<ShowcaseProduct>> CachedGroup(const std::string& group)
{
    auto ids = ReadJson(fs::path(CrossPromoCacheManager::_BasePath()) / "GroupProducts" / (group + ".json"));
    // A missing or malformed list means no cached group, while a valid list whose products are all
    // unreadable gives an empty vector, which counts as a success. The age of the files is not
    // checked, as this is the fallback for a failed request.
    if (!ids || !ids->is_array()) return std::nullopt;
    std::vector<ShowcaseProduct> products;
    for (const auto& id : *ids) {
        if (!id.is_number_integer()) continue;
        auto raw = ReadJson(CrossPromoCacheManager::ProductPath(id.get<int>()));
        // One lost or broken product is skipped, and the rest keep their order.
        if (!raw) continue;
        if (auto product = ShowcaseProduct::FromJson(*raw)) products.push_back(std::move(*product));
    }
    return products;
}

template <typename Callback, typename Value>
void Call(const engine::WeakRef<const engine::Object>& owner, bool hasOwner, const Callback& callback,
          const Value& value)
{
    // An owner destroyed while the request ran silences the callback; a caller that gave no owner
    // is called regardless.
    if (hasOwner && !owner.Get()) return;
    if (callback) callback(value);
}

void CallCannot(const engine::WeakRef<const engine::Object>& owner, bool hasOwner,
                const CrossPromoCacheManager::CannotLoad& c)
{
    if (hasOwner && !owner.Get()) return;
    if (c) c();
}

// Runs a list request of one kind: the answer is cached, the cache serves when the service does not.
template <typename E, typename Success, typename Cached, typename Save>
void RunRequest(int kind, std::shared_ptr<E> endpoint, Success onSuccess, CrossPromoCacheManager::CannotLoad onCannot,
                const engine::Object* owner, Cached cached, Save save)
{
    const engine::WeakRef<const engine::Object> watched(owner);
    // Kept beside the weak reference, because an empty reference alone cannot tell a destroyed
    // owner from one never given.
    const bool hasOwner = owner != nullptr;
    // Captures by value, since the completion callback may use it after this function has
    // returned.
    auto fallBack = [=] {
        if (auto kept = cached()) Call(watched, hasOwner, onSuccess, *kept);
        else CallCannot(watched, hasOwner, onCannot);
    };
    // Here the answer comes from the cache before the loader returns, and the slot stays free.
    if (!endpoint || endpoint->ArgumentError()) {
        fallBack();
        return;
    }
    // Filled before Execute, so that a completion arriving at once would still find its own
    // request there to clear.
    Slot(kind) = endpoint;
    // A weak pointer keeps the callback from holding its own endpoint alive.
    std::weak_ptr<E> self = endpoint;
    endpoint->Execute([=](auto record, WebErrorPtr error) {
        if (error || !record) {
            Orvo::Log::Warning("CrossPromo: the showcase could not be loaded" +
                                   (error ? " (" + error->ToString() + ")" : std::string()),
                               Orvo::GameLogTags::RestAPI);
            fallBack();
        } else {
            // Saved first, so the callback can already read the cache.
            save(*record);
            Call(watched, hasOwner, onSuccess, *record);
        }
        // The slot is emptied after the callback, and only when it still holds this request.
        if (auto live = self.lock(); live && Slot(kind) == live) Slot(kind).reset();
    });
}

void Cancel(int kind)
{
    // The request is aborted while the slot still holds it; clearing the slot then lets a new load
    // of this kind start. With no request in flight, nothing happens.
    if (Slot(kind)) Slot(kind)->Abort();
    Slot(kind).reset();
}

std::string LanguageCode() { return Settings().LanguageCode ? Settings().LanguageCode() : std::string(); }

}  // namespace

Orvo::ConsoleVariable<std::string> CrossPromoCacheManager::Preferences::ImageHosts(
    "", Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.CrossPromo.CrossPromoCacheManager", "ImageHosts"),
    "Hosts showcase pictures may come from (https://host[:port], ';'-separated)");

void CrossPromoCacheManager::Configure(Network::OAuthGate* gate, Channel channel,
                                       std::function<std::string()> languageCode, std::vector<std::string> imageHosts,
                                       std::vector<std::string> imagePinnedKeys)
{
    // The whole configuration is replaced at once; the braces fill the members in declaration
    // order.
    Settings() = Config{gate, channel, std::move(languageCode)};
    TextureLoader::AllowedHosts() = std::move(imageHosts);
    TextureLoader::PinnedKeys() = std::move(imagePinnedKeys);
    TextureLoader::CacheRoot() = _BasePath();
}

void CrossPromoCacheManager::Reset()
{
    // Requests in flight are cancelled before the settings are dropped, as they were built with
    // the gate those settings name.
    for (int kind : {kGames, kInterstitial, kBanner}) Cancel(kind);
    Settings() = Config{};
    TextureLoader::AllowedHosts().clear();
    TextureLoader::PinnedKeys().clear();
}

std::string CrossPromoCacheManager::_BasePath()
{
    return (fs::path(engine::Application::GetPersistentDataPath()) / "CorvaneDigital" / "CrossPromo" / "Cache")
        .string();
}

std::string CrossPromoCacheManager::ProductPath(int productId)
{
    const std::string id = std::to_string(productId);
    // Product 42 is kept at Product/42/product_42.json under the base path, in the same folder as
    // its pictures.
    return (fs::path(_BasePath()) / "Product" / id / ("product_" + id + ".json")).string();
}

std::string CrossPromoCacheManager::PicturePath(const ShowcaseProduct& product, EPicture kind, const std::string& url)
{
    // Hashing the address gives a name of fixed length without characters a file system may
    // refuse. A new address for the same picture gives a new file, so the old image is not shown
    // for it.
    return (fs::path(_BasePath()) / "Product" / std::to_string(product.Id) /
            (std::string(KindName(kind)) + "_" + Hex(std::string(KindName(kind)) + "\n" + url) + ".img"))
        .string();
}

bool CrossPromoCacheManager::FreshResourceInCache(const std::string& path)
{
    if (path.empty()) return false;
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    // A missing file or an unreadable time counts as not fresh, which sends the caller to the
    // network.
    if (ec) return false;
    // The limit is inclusive: a file written 23 hours ago passes, one written 25 hours ago does
    // not.
    return fs::file_time_type::clock::now() - written <= std::chrono::hours(24);
}

std::optional<ShowcaseProduct> CrossPromoCacheManager::CachedBanner()
{
    // Read whatever its age, like the cached groups.
    auto raw = ReadJson(fs::path(_BasePath()) / "banner.json");
    if (!raw) return std::nullopt;
    return ShowcaseProduct::FromJson(*raw);
}

std::optional<std::vector<ShowcaseProduct>> CrossPromoCacheManager::CachedInterstitial()
{
    return CachedGroup(GroupName(std::nullopt, true));
}

std::optional<std::vector<ShowcaseProduct>> CrossPromoCacheManager::CachedMoreGames(
    std::optional<GameProductTag> filter)
{
    return CachedGroup(GroupName(filter, false));
}

void CrossPromoCacheManager::LoadBanner(ProductCallback onSuccess, CannotLoad onCannotLoadBanner,
                                        const engine::Object* owner)
{
    // While a banner request is in flight, a further call is dropped and neither of its callbacks
    // runs. The other two loaders do the same for their kinds.
    if (Slot(kBanner)) return;
    // Stays null without a gate, which RunRequest answers from the cache.
    std::shared_ptr<ShowcaseProductGetBannerEndpoint> endpoint;
    if (Settings().Gate)
        endpoint = std::make_shared<ShowcaseProductGetBannerEndpoint>(Settings().ChannelValue, LanguageCode(),
                                                                      Settings().Gate);
    RunRequest(
        kBanner, endpoint, std::move(onSuccess), std::move(onCannotLoadBanner), owner, [] { return CachedBanner(); },
        [](const ShowcaseProduct& product) {
            const std::string path = (fs::path(_BasePath()) / "banner.json").string();
            // Freshness governs just the file; the caller is handed the product that was received.
            if (!FreshResourceInCache(path)) WriteFile(path, product.ToJson());
            SaveProductInCache(product);
        });
}

void CrossPromoCacheManager::CancelLoadBanner() { Cancel(kBanner); }

void CrossPromoCacheManager::LoadInterstitial(ListCallback onSuccess, CannotLoad onCannotLoadInterstitial,
                                              const engine::Object* owner)
{
    if (Slot(kInterstitial)) return;
    std::shared_ptr<ShowcaseProductGetInterstitialEndpoint> endpoint;
    if (Settings().Gate)
        endpoint = std::make_shared<ShowcaseProductGetInterstitialEndpoint>(Settings().ChannelValue, LanguageCode(),
                                                                            Settings().Gate);
    RunRequest(
        kInterstitial, endpoint, std::move(onSuccess), std::move(onCannotLoadInterstitial), owner,
        [] { return CachedInterstitial(); },
        [](const std::vector<ShowcaseProduct>& products) { SaveGroupProductInCache(products, "interstitial"); });
}

void CrossPromoCacheManager::CancelLoadInterstitial() { Cancel(kInterstitial); }

void CrossPromoCacheManager::LoadMoreGame(std::optional<GameProductTag> filter, ListCallback onSuccess,
                                          CannotLoad onCannotLoadMoreGames, const engine::Object* owner)
{
    // All filters share this slot, so a load for another tag is ignored until the running one ends
    // or is cancelled.
    if (Slot(kGames)) return;
    std::shared_ptr<ShowcaseProductGetGameEndpoint> endpoint;
    if (Settings().Gate)
        endpoint = filter ? std::make_shared<ShowcaseProductGetGameEndpoint>(Settings().ChannelValue, LanguageCode(),
                                                                             *filter, Settings().Gate)
                          : std::make_shared<ShowcaseProductGetGameEndpoint>(Settings().ChannelValue, LanguageCode(),
                                                                             Settings().Gate);
    // Saving and falling back derive the group from the same filter, so the cached list of one tag
    // does not answer for another.
    const std::string group = GroupName(filter, false);
    RunRequest(
        kGames, endpoint, std::move(onSuccess), std::move(onCannotLoadMoreGames), owner,
        [filter] { return CachedMoreGames(filter); },
        [group](const std::vector<ShowcaseProduct>& products) { SaveGroupProductInCache(products, group); });
}

void CrossPromoCacheManager::CancelLoadMoreGame() { Cancel(kGames); }

engine::Task CrossPromoCacheManager::LoadBannerImage(const ShowcaseProduct& product, engine::Graphic* image,
                                                     AfterLoading afterLoading)
{
    // A product without an address gives an empty text, for which LoadTexture skips the download.
    // The tile and icon loaders work alike.
    const std::string url = product.BannerUrl.value_or("");
    return LoadTexture(url, PicturePath(product, EPicture::Banner, url), image, std::move(afterLoading));
}

engine::Task CrossPromoCacheManager::LoadProductTileImage(const ShowcaseProduct& product, engine::Graphic* image,
                                                          AfterLoading afterLoading)
{
    const std::string url = product.Tile.ImageUrl.value_or("");
    return LoadTexture(url, PicturePath(product, EPicture::Tile, url), image, std::move(afterLoading));
}

engine::Task CrossPromoCacheManager::LoadProductIcon(const ShowcaseProduct& product, engine::Graphic* image,
                                                     AfterLoading afterLoading)
{
    const std::string url = product.IconUrl.value_or("");
    return LoadTexture(url, PicturePath(product, EPicture::Icon, url), image, std::move(afterLoading));
}

engine::Task CrossPromoCacheManager::LoadProductImage(const ShowcaseProduct& product, const std::string& url,
                                                      engine::Graphic* image, AfterLoading afterLoading)
{
    return LoadTexture(url, PicturePath(product, EPicture::Image, url), image, std::move(afterLoading));
}

engine::Task CrossPromoCacheManager::LoadProductAward(const ShowcaseProduct& product, const std::string& url,
                                                      engine::Graphic* image, AfterLoading afterLoading)
{
    return LoadTexture(url, PicturePath(product, EPicture::Award, url), image, std::move(afterLoading));
}

// The address and path are taken by value because a coroutine outlives the caller's temporaries
// when it suspends; the copies live in its frame.
engine::Task CrossPromoCacheManager::LoadTexture(std::string url, std::string cachePath, engine::Graphic* image,
                                                 AfterLoading afterLoading)
{
    bool loaded = false;
    if (FreshResourceInCache(cachePath)) {
        // The flag lives in the coroutine frame, so the reference to it stays valid across the
        // wait.
        co_await TextureLoader::LoadTexture(cachePath, image,
                                            [&loaded](bool ok, std::vector<std::uint8_t>) { loaded = ok; });
        if (afterLoading) afterLoading(loaded);
        co_return;
    }
    Orvo::Log::Warning("Asset needs to be refreshed at " + url);
    std::vector<std::uint8_t> received;
    // A prefix test that admits http and https addresses; other text, including an empty one, goes
    // straight to the old copy.
    if (url.rfind("http", 0) == 0) {
        co_await TextureLoader::LoadTexture(url, image, [&](bool ok, std::vector<std::uint8_t> bytes) {
            loaded = ok;
            received = std::move(bytes);
        });
    }
    if (loaded) {
        // The caller hears of the picture before the disk write, so a failed write does not change
        // the reported result.
        if (afterLoading) afterLoading(true);
        // Rewriting the file also renews its time, which makes it fresh for the next 24 hours.
        WriteFile(cachePath, std::string(received.begin(), received.end()));
        co_return;
    }
    // Offline, or the host answers nothing: the picture kept from an earlier download still shows.
    std::error_code ec;
    if (fs::exists(cachePath, ec)) {
        co_await TextureLoader::LoadTexture(cachePath, image,
                                            [&loaded](bool ok, std::vector<std::uint8_t>) { loaded = ok; });
    }
    // Still false when the download failed and no old copy exists, so the caller is told in each
    // case.
    if (afterLoading) afterLoading(loaded);
}

}  // namespace CorvaneNet::CrossPromo
