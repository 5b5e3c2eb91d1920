// The data side of cross-promotion: the showcase's banner, interstitial and more-games lists from the web API
// (at most one request of each kind in flight), every product kept as JSON under the data folder's
// "CorvaneDigital/CrossPromo/Cache", the last lists kept too so that the pop-ups show the cached showcase when
// the service cannot be reached, and the product pictures loaded into interface images from the cache while
// fresh (one day) and from their https address otherwise. Pictures come only from the allowed image hosts; a
// cached picture's file name is the SHA-256 of its kind and address, so a thumbnail and a full picture of one
// file name never share a file; local reads are only of these computed paths. A callback whose owner has been
// destroyed is never called. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "foundation/ConsoleVariable.h"
#include "online/services/ShowcaseCatalogue.h"

namespace CorvaneNet::Network {
class OAuthGate;
}

namespace CorvaneNet::CrossPromo {

using Network::RestApi::GameProductTag;
using Network::RestApi::ShowcaseProduct;

class CrossPromoCacheManager {
public:
    using ProductCallback = std::function<void(const ShowcaseProduct&)>;
    using ListCallback = std::function<void(const std::vector<ShowcaseProduct>&)>;
    using CannotLoad = std::function<void()>;
    using AfterLoading = std::function<void(bool)>;

    // The picture kinds; each is part of its cache file's name.
    enum class EPicture { Banner, Icon, Tile, Image, Award };

    class Preferences : public Orvo::PreferencesContainer {
    public:
        // The hosts showcase pictures may come from ("https://host[:port]", ";"-separated); empty: none.
        static Orvo::ConsoleVariable<std::string> ImageHosts;
    };

    // The web API's gate for the public showcase calls (none: every list comes from the cache), the channel
    // the requests name, the source of the two-letter language code, and the picture hosts with their pinned
    // keys (none: the system's certificate check). The texture loader then reads local files only from the
    // cache folder.
    static void Configure(Network::OAuthGate* gate, Network::RestApi::Channel channel,
                          std::function<std::string()> languageCode, std::vector<std::string> imageHosts,
                          std::vector<std::string> imagePinnedKeys = {});

    // List requests. A second request of a kind while one is in flight is dropped and none of its callbacks
    // runs. When the service cannot be reached or refuses, the last list kept in the cache is served; only
    // without one does the cannot-load callback run. owner: the callbacks run only while it lives.
    static void LoadBanner(ProductCallback onSuccess, CannotLoad onCannotLoadBanner,
                           const engine::Object* owner = nullptr);
    static void CancelLoadBanner();
    static void LoadInterstitial(ListCallback onSuccess, CannotLoad onCannotLoadInterstitial,
                                 const engine::Object* owner = nullptr);
    static void CancelLoadInterstitial();
    static void LoadMoreGame(std::optional<GameProductTag> filter, ListCallback onSuccess,
                             CannotLoad onCannotLoadMoreGames, const engine::Object* owner = nullptr);
    static void CancelLoadMoreGame();

    // Picture loads: tasks the calling component runs (they end with it). afterLoading gets true on success.
    static engine::Task LoadBannerImage(const ShowcaseProduct& product, engine::Graphic* image,
                                        AfterLoading afterLoading);
    static engine::Task LoadProductTileImage(const ShowcaseProduct& product, engine::Graphic* image,
                                             AfterLoading afterLoading);
    static engine::Task LoadProductIcon(const ShowcaseProduct& product, engine::Graphic* image,
                                        AfterLoading afterLoading);
    static engine::Task LoadProductImage(const ShowcaseProduct& product, const std::string& url, engine::Graphic* image,
                                         AfterLoading afterLoading);
    static engine::Task LoadProductAward(const ShowcaseProduct& product, const std::string& url, engine::Graphic* image,
                                         AfterLoading afterLoading);

    // The cache folder, the file of a picture, and whether a file is fresh (written at most a day ago).
    static std::string _BasePath();
    static std::string PicturePath(const ShowcaseProduct& product, EPicture kind, const std::string& url);
    static std::string ProductPath(int productId);
    static bool FreshResourceInCache(const std::string& path);
    // The cached lists: the banner product, the interstitial list, a more-games list of one filter (or of all).
    static std::optional<ShowcaseProduct> CachedBanner();
    static std::optional<std::vector<ShowcaseProduct>> CachedInterstitial();
    static std::optional<std::vector<ShowcaseProduct>> CachedMoreGames(std::optional<GameProductTag> filter);

    // Forgets the configuration and every request in flight (tests, shut-down).
    static void Reset();

private:
    static engine::Task LoadTexture(std::string url, std::string cachePath, engine::Graphic* image,
                                    AfterLoading afterLoading);
};

}  // namespace CorvaneNet::CrossPromo
