#include "online/services/AccountSettingsCatalogue.h"

#include <algorithm>
#include <cctype>

namespace CorvaneNet::Network::RestApi {

namespace {

std::string SubscriptionsPath(const std::string& language)
{
    std::string path = "/main/v1/user/me/subscriptions";
    bool blank = std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) path += "/" + BaseEndpoint::Escape(language);
    return path;
}

const nlohmann::json* ErrorSource(const nlohmann::json& doc)
{
    if (doc.contains("error") && doc["error"].is_boolean())
        if (const nlohmann::json* data = RestJson::Object(doc, "data")) return data;
    return &doc;
}

}  // namespace

EmailAndNewsletterEndpoint::EmailAndNewsletterEndpoint(const OptionalText& email, std::optional<bool> newsletter,
                                                       OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += ".User.Mail";
    _HttpMethod = "PUT";
    _URL = "/main/v1/user/me/email";
    nlohmann::json body = nlohmann::json::object();
    if (email) body["email"] = *email;
    if (newsletter) body["newsletter"] = *newsletter;
    _Parameters = std::move(body);
}

UserEmailNewsletterUpdateEmailEndpoint::UserEmailNewsletterUpdateEmailEndpoint(const OptionalText& email,
                                                                               OAuthGate* oauthGate)
    : EmailAndNewsletterEndpoint(email, std::nullopt, oauthGate)
{
    if (!email) SetArgumentError(kNoEmail);
}

UserEmailNewsletterUpdateEndpoint::UserEmailNewsletterUpdateEndpoint(const OptionalText& email, bool newsletter,
                                                                     OAuthGate* oauthGate)
    : EmailAndNewsletterEndpoint(email, newsletter, oauthGate)
{
    if (!email) SetArgumentError(kNoEmail);
}

bool UserSubscriptionGetSubscriptionData::Contains(int id) const
{
    return Subscriptions && std::any_of(Subscriptions->begin(), Subscriptions->end(),
                                        [id](const Subscription& s) { return s.Id == id; });
}

UserSubscriptionsGetListEndpoint::UserSubscriptionsGetListEndpoint(const std::string& language, OAuthGate* oauthGate)
    : RecordEndpoint(true, oauthGate)
{
    DebugModuleName += ".User.Subscription.GetSubscription";
    _URL = SubscriptionsPath(language);
}

std::shared_ptr<const UserSubscriptionGetSubscriptionData> UserSubscriptionsGetListEndpoint::Read(
    const nlohmann::json& data) const
{
    auto out = std::make_shared<UserSubscriptionGetSubscriptionData>();
    out->Subscriptions.emplace();
    if (const nlohmann::json* list = RestJson::Array(data, "subscriptions"))
        for (const auto& s : *list)
            if (s.is_object())
                out->Subscriptions->push_back(
                    {RestJson::Int(s, "id"), RestJson::Text(s, "name"), RestJson::Text(s, "description")});
    return out;
}

UserSubscriptionsEditSubscriptionsEndpoint::UserSubscriptionsEditSubscriptionsEndpoint(
    const std::optional<std::vector<int>>& ids, const std::string& language, OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += ".User.Subscription.EditSubscription";
    _HttpMethod = "PUT";
    _URL = SubscriptionsPath(language);
    if (!ids) SetArgumentError("'subscriptionID' argument cannot be null");
    _Parameters = nlohmann::json{{"subscriptions", ids.value_or(std::vector<int>{})}};
}

UserSubscriptionsUnsubscribeEndpoint::UserSubscriptionsUnsubscribeEndpoint(const std::string& language,
                                                                           OAuthGate* oauthGate)
    : UserSubscriptionsEditSubscriptionsEndpoint(std::vector<int>{}, language, oauthGate)
{
    DebugModuleName += ".User.Subcription.Unsubscription";
}

UserPasswordResetPasswordEndpoint::UserPasswordResetPasswordEndpoint(std::optional<int> userId, OAuthGate* oauthGate)
    : Endpoint<>(!userId.has_value(), oauthGate)
{
    DebugModuleName += userId ? ".User.Password.ResetPassword" : ".User.ResetPassword";
    _HttpMethod = "DELETE";
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) + "/password";
    _Parameters = nlohmann::json::object();
}

std::shared_ptr<ApiResponseLinkUnlinkMultipleError> ApiResponseLinkUnlinkMultipleError::FromJson(
    const std::string& text)
{
    auto base = ApiResponseError::FromJson(text);
    if (!base) return nullptr;
    auto e = std::make_shared<ApiResponseLinkUnlinkMultipleError>();
    static_cast<ApiResponseError&>(*e) = *base;
    nlohmann::json doc = RestJson::Parse(text);
    const nlohmann::json* details = RestJson::Object(*ErrorSource(doc), "error_details");
    if (!details) return e;
    auto read = [](const nlohmann::json& list, std::vector<PartnerError>& out) {
        for (const auto& p : list) {
            PartnerError pe{RestJson::Int(p, "partner"),
                            RestJson::TextOr(p, "partner_user"),
                            RestJson::TextOr(p, "error_code"),
                            RestJson::TextOr(p, "error_description"),
                            -1,
                            {}};
            if (const nlohmann::json* c = RestJson::Object(p, "error_details")) {
                pe.conflict_id = RestJson::Int(*c, "conflict_id", -1);
                pe.conflict_login = RestJson::TextOr(*c, "conflict_login");
            }
            out.push_back(std::move(pe));
        }
    };
    if (const nlohmann::json* l = RestJson::Array(*details, "remove")) read(*l, e->remove);
    if (const nlohmann::json* l = RestJson::Array(*details, "add")) read(*l, e->add);
    return e;
}

UserPartnerLinkUnlinkPartnersEndpoint::UserPartnerLinkUnlinkPartnersEndpoint(
    const std::optional<std::vector<UserPartnerPartnerData>>& add,
    const std::optional<std::vector<UserPartnerPartnerData>>& remove, OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += ".User.Partner.PatchPartnerLink";
    _HttpMethod = "PUT";
    _usePutAsPatch = true;
    _URL = "/main/v1/user/me/link";
    if ((!add || add->empty()) && (!remove || remove->empty()))
        SetArgumentError("'add' and 'remove' arrays cannot both be null or empty");
    auto entries = [](const std::optional<std::vector<UserPartnerPartnerData>>& list) {
        nlohmann::json out = nlohmann::json::array();
        if (list)
            for (const auto& p : *list)
                out.push_back({{"partner", p.PartnerId}, {"partner_user", p.PartnerUser.value_or("")}});
        return out;
    };
    _Parameters = nlohmann::json{{"add", entries(add)}, {"remove", entries(remove)}};
}

WebErrorPtr UserPartnerLinkUnlinkPartnersEndpoint::_ParseError()
{
    auto parsed = ApiResponseLinkUnlinkMultipleError::FromJson(_HTTPResponse.DataAsText());
    if (!parsed) return BaseEndpoint::_ParseError();
    return parsed;
}

}  // namespace CorvaneNet::Network::RestApi
