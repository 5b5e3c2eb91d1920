/*
 * Builds the addresses of the showcase calls and turns their replies into product and last-change
 * records. Each constructor sets the module name and URL; the inherited ProcessResponse later
 * passes the reply's "data" to the class's Read, and a null result from there is reported as an
 * invalid reply. The banner and list calls both read products through ShowcaseProduct::FromJson,
 * which keeps the raw JSON beside the typed members. The name tables supply the channel and tag
 * parts of the URLs.
 */
#include "online/services/ShowcaseCatalogue.h"

#include <cctype>

#include "engine/core/DocumentLimits.h"

namespace CorvaneNet::Network::RestApi {

namespace {

// The order must follow the values of Channel, which ToString uses as indexes. A new channel needs
// its name at the matching place and a higher bound there.
constexpr const char* kChannelNames[] = {"amazonstore",  "appstore", "corvane",   "googleplay",
                                         "humblebundle", "macstore", "nookstore", "steam"};
// Tied to GameProductTag in the same way, with the bound 4 in its ToString.
constexpr const char* kTagNames[] = {"featured", "gamer", "family", "board"};

}  // namespace

const char* ToString(Channel channel)
{
    int i = static_cast<int>(channel);
    // A number cast to Channel may lie outside the table; it then reads as "corvane" instead of
    // indexing past the end.
    return i >= 0 && i < 8 ? kChannelNames[i] : "corvane";
}

const char* ToString(GameProductTag tag)
{
    int i = static_cast<int>(tag);
    return i >= 0 && i < 4 ? kTagNames[i] : "featured";
}

std::optional<ShowcaseProduct> ShowcaseProduct::FromJson(const nlohmann::json& raw)
{
    if (!raw.is_object()) return std::nullopt;
    ShowcaseProduct p;
    // A missing or non-text status keeps the default, published; only a text that names neither
    // value rejects the record.
    if (auto status = RestJson::Text(raw, "status")) {
        if (*status == "published") p.Status = ProductStatus::published;
        else if (*status == "soon") p.Status = ProductStatus::soon;
        else return std::nullopt;
    }
    // From here on nothing rejects the record: an absent id becomes 0 and absent texts become
    // none.
    p.Id = RestJson::Int(raw, "id");
    p.Name = RestJson::Text(raw, "name");
    p.Description = RestJson::Text(raw, "description");
    p.IconUrl = RestJson::Text(raw, "icon_url");
    p.BannerUrl = RestJson::Text(raw, "banner_url");
    p.ShopDigitalUrl = RestJson::Text(raw, "shop_digital_url");
    p.ShopPhysicalUrl = RestJson::Text(raw, "shop_physical_url");
    if (const nlohmann::json* tile = RestJson::Object(raw, "tile"))
        p.Tile = ShowcaseTile{RestJson::Int(*tile, "width"), RestJson::Int(*tile, "height"),
                              RestJson::Text(*tile, "image_url")};
    // An element that is not an object still adds an entry with both texts none, so the count
    // equals the array's length. Equality and hash rely on that count; videos and awards work
    // alike.
    if (const nlohmann::json* list = RestJson::Array(raw, "images"))
        for (const auto& e : *list)
            p.Images.push_back({RestJson::Text(e, "image_url"), RestJson::Text(e, "thumb_url")});
    if (const nlohmann::json* list = RestJson::Array(raw, "videos"))
        for (const auto& e : *list)
            p.Videos.push_back({RestJson::Text(e, "video_url"), RestJson::Text(e, "thumb_url")});
    if (const nlohmann::json* list = RestJson::Array(raw, "awards"))
        for (const auto& e : *list) p.Awards.push_back({RestJson::Text(e, "name"), RestJson::Text(e, "image_url")});
    // A full copy, since raw usually belongs to a larger reply that does not outlive the reading.
    p.m_Raw = raw;
    return p;
}

// A product not made by FromJson holds a null record and gives "null".
std::string ShowcaseProduct::ToJson() const { return m_Raw.dump(); }

// The tile and the raw record take no part here or in GetHashCode. A member added to the hash must
// be compared here too, or equal products could hash differently.
bool ShowcaseProduct::operator==(const ShowcaseProduct& o) const
{
    return Id == o.Id && Name == o.Name && Description == o.Description && Status == o.Status && IconUrl == o.IconUrl &&
           BannerUrl == o.BannerUrl && ShopDigitalUrl == o.ShopDigitalUrl && ShopPhysicalUrl == o.ShopPhysicalUrl &&
           Images.size() == o.Images.size() && Videos.size() == o.Videos.size() && Awards.size() == o.Awards.size();
}

// The order of mixing matters: Mix(2, 5) is 794 ^ 5 = 799, while Mix(5, 2) is 1985 ^ 2 = 1987.
std::int32_t ShowcaseProduct::GetHashCode() const
{
    std::int32_t h = Id;
    for (const OptionalText* t : {&Name, &Description}) h = RecordHash::Mix(h, RecordHash::Of(*t));
    h = RecordHash::Mix(h, static_cast<int>(Status));
    for (const OptionalText* t : {&IconUrl, &BannerUrl, &ShopDigitalUrl, &ShopPhysicalUrl})
        h = RecordHash::Mix(h, RecordHash::Of(*t));
    h = RecordHash::Mix(h, static_cast<std::int32_t>(Images.size()));
    h = RecordHash::Mix(h, static_cast<std::int32_t>(Videos.size()));
    return RecordHash::Mix(h, static_cast<std::int32_t>(Awards.size()));
}

int ShowcaseProductEndpoint::VersionOf(const std::string& path)
{
    // Writing i + 1 < size keeps path[i + 1] in range and also holds for an empty path, where size
    // - 1 would wrap.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // A "v" counts only with a digit right after it, so "/main/v3/showcase/banner" gives 3.
        if (path[i] != 'v' || !std::isdigit(static_cast<unsigned char>(path[i + 1]))) continue;
        std::size_t end = i + 1;
        while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
        // Nine digits at most keep std::stoi within int, since 999999999 is below 2147483647;
        // longer numbers are cut to their first nine digits.
        std::string digits = path.substr(i + 1, std::min<std::size_t>(end - i - 1, 9));
        return std::stoi(digits);
    }
    return -1;
}

ShowcaseProductGetBannerEndpoint::ShowcaseProductGetBannerEndpoint(Channel channel, const std::string& lang,
                                                                   OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Showcase.Product.GetBanner";
    // The error is only recorded; construction goes on and the URL is still built.
    if (lang.empty()) SetArgumentError("'lang' argument cannot be null or empty");
    // For Channel::steam the address starts with "/main/v3/showcase/banner/steam/", followed by
    // the escaped language.
    _URL = std::string(kBasePath) + "/" + ToString(channel) + "/" + Escape(lang);
}

std::shared_ptr<const ShowcaseProduct> ShowcaseProductGetBannerEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* raw = RestJson::Object(data, "product");
    // A missing "product" and one that FromJson rejects both end as null.
    auto p = raw ? ShowcaseProduct::FromJson(*raw) : std::nullopt;
    return p ? std::make_shared<const ShowcaseProduct>(std::move(*p)) : nullptr;
}

ShowcaseProductListEndpoint::ShowcaseProductListEndpoint(const char* basePath, const char* suffix, Channel channel,
                                                         const std::string& lang, OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += suffix;
    if (lang.empty()) SetArgumentError("'lang' argument cannot be null or empty");
    _URL = std::string(basePath) + "/" + ToString(channel) + "/" + Escape(lang);
}

std::shared_ptr<const std::vector<ShowcaseProduct>> ShowcaseProductListEndpoint::Read(const nlohmann::json& data) const
{
    const nlohmann::json* list = RestJson::Array(data, "products");
    // Without the array the whole reply counts as unreadable, whereas an empty array, or one whose
    // products are all skipped, gives a valid empty list.
    if (!list) return nullptr;
    auto out = std::make_shared<std::vector<ShowcaseProduct>>();
    for (const auto& raw : *list)
        if (auto p = ShowcaseProduct::FromJson(raw)) out->push_back(std::move(*p));
    return out;
}

ShowcaseProductGetGameEndpoint::ShowcaseProductGetGameEndpoint(Channel channel, const std::string& lang,
                                                               OAuthGate* oauthGate)
    : ShowcaseProductListEndpoint(kBasePath, ".Showcase.Product.GetGame", channel, lang, oauthGate)
{}

ShowcaseProductGetGameEndpoint::ShowcaseProductGetGameEndpoint(Channel channel, const std::string& lang,
                                                               GameProductTag tag, OAuthGate* oauthGate)
    : ShowcaseProductListEndpoint(kBasePath, ".Showcase.Product.GetGame", channel, lang, oauthGate)
{
    // The base constructor has already finished the path, which has no query yet, so "?" is right
    // here. For GameProductTag::gamer the URL ends in "?tag=gamer".
    _URL += std::string("?tag=") + ToString(tag);
}

ShowcaseProductGetInterstitialEndpoint::ShowcaseProductGetInterstitialEndpoint(Channel channel, const std::string& lang,
                                                                               OAuthGate* oauthGate)
    : ShowcaseProductListEndpoint(kBasePath, ".Showcase.Product.Interstitial", channel, lang, oauthGate)
{}

// This call takes neither channel nor language, so it has no argument to check.
ShowcaseShowcaseGetLastChangeEndpoint::ShowcaseShowcaseGetLastChangeEndpoint(OAuthGate* oauthGate)
    : RecordEndpoint(false, oauthGate)
{
    DebugModuleName += ".Showcase.Showcase.LastChange";
    _URL = "/main/v1/showcase/lastchange";
}

std::shared_ptr<const ShowcaseLastChange> ShowcaseShowcaseGetLastChangeEndpoint::Read(const nlohmann::json& data) const
{
    auto it = data.find("lastchange");
    if (it == data.end()) return nullptr;
    auto seconds = engine::JsonToInt64(*it);
    // The upper bound also keeps the conversion below in range: 4294967295 seconds are about
    // 4.3e18 nanoseconds, which a 64-bit clock count can hold.
    if (!seconds || *seconds < 0 || *seconds > 0xFFFFFFFFll) return nullptr;  // unsigned 32-bit
    return std::make_shared<const ShowcaseLastChange>(
        ShowcaseLastChange{RestApi::DateTime(std::chrono::seconds(*seconds))});
}

}  // namespace CorvaneNet::Network::RestApi
