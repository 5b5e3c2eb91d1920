// The web API's showcase of the maker's products: the banner product, the game lists, the interstitial products
// and the time of the showcase's last change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

enum class Channel {
    amazonstore = 0,
    appstore = 1,
    corvane = 2,
    googleplay = 3,
    humblebundle = 4,
    macstore = 5,
    nookstore = 6,
    steam = 7
};
enum class ProductStatus { published = 0, soon = 1 };
enum class GameProductTag { featured = 0, gamer = 1, family = 2, board = 3 };
const char* ToString(Channel channel);
const char* ToString(GameProductTag tag);

struct ShowcaseTile {
    int Width = 0, Height = 0;
    OptionalText ImageUrl;
};
struct ShowcaseImage {
    OptionalText ImageUrl, ThumbUrl;
};
struct ShowcaseVideo {
    OptionalText VideoUrl, ThumbUrl;
};
struct ShowcaseAward {
    OptionalText Name, ImageUrl;
};

class ShowcaseProduct {
public:
    // None when the status names no value (exactly, letter case included) or the raw record is not an object.
    static std::optional<ShowcaseProduct> FromJson(const nlohmann::json& raw);

    int Id = 0;
    OptionalText Name, Description;
    ProductStatus Status = ProductStatus::published;
    OptionalText IconUrl, BannerUrl, ShopDigitalUrl, ShopPhysicalUrl;
    ShowcaseTile Tile;
    std::vector<ShowcaseImage> Images;
    std::vector<ShowcaseVideo> Videos;
    std::vector<ShowcaseAward> Awards;

    // The record as the service sent it, whatever was changed since.
    std::string ToJson() const;

    // Images, videos and awards compare by count only, and so they hash.
    bool operator==(const ShowcaseProduct& o) const;
    std::int32_t GetHashCode() const;

private:
    nlohmann::json m_Raw;
};

struct ShowcaseLastChange {
    RestApi::DateTime DateTime;  // UTC
};

// Banner, games and interstitial share the language check and the product reading.
class ShowcaseProductEndpoint {
public:
    // The interface version in a base path: the number after the first "v"; -1 without one.
    static int VersionOf(const std::string& path);
};

class ShowcaseProductGetBannerEndpoint : public RecordEndpoint<ShowcaseProduct> {
public:
    static constexpr const char* kBasePath = "/main/v3/showcase/banner";
    ShowcaseProductGetBannerEndpoint(Channel channel, const std::string& lang, OAuthGate* oauthGate = nullptr);
    static int GetEndpointVersion() { return ShowcaseProductEndpoint::VersionOf(kBasePath); }

protected:
    std::shared_ptr<const ShowcaseProduct> Read(const nlohmann::json& data) const override;
};

class ShowcaseProductListEndpoint : public RecordEndpoint<std::vector<ShowcaseProduct>> {
protected:
    ShowcaseProductListEndpoint(const char* basePath, const char* suffix, Channel channel, const std::string& lang,
                                OAuthGate* oauthGate);
    // A product that cannot be read is skipped.
    std::shared_ptr<const std::vector<ShowcaseProduct>> Read(const nlohmann::json& data) const override;
};

class ShowcaseProductGetGameEndpoint : public ShowcaseProductListEndpoint {
public:
    static constexpr const char* kBasePath = "/main/v3/showcase/games";
    ShowcaseProductGetGameEndpoint(Channel channel, const std::string& lang, OAuthGate* oauthGate = nullptr);
    ShowcaseProductGetGameEndpoint(Channel channel, const std::string& lang, GameProductTag tag,
                                   OAuthGate* oauthGate = nullptr);
    static int GetEndpointVersion() { return ShowcaseProductEndpoint::VersionOf(kBasePath); }
};

class ShowcaseProductGetInterstitialEndpoint : public ShowcaseProductListEndpoint {
public:
    static constexpr const char* kBasePath = "/main/v3/showcase/interstitial";
    ShowcaseProductGetInterstitialEndpoint(Channel channel, const std::string& lang, OAuthGate* oauthGate = nullptr);
    static int GetEndpointVersion() { return ShowcaseProductEndpoint::VersionOf(kBasePath); }
};

class ShowcaseShowcaseGetLastChangeEndpoint : public RecordEndpoint<ShowcaseLastChange> {
public:
    explicit ShowcaseShowcaseGetLastChangeEndpoint(OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const ShowcaseLastChange> Read(const nlohmann::json& data) const override;
};

}  // namespace CorvaneNet::Network::RestApi
