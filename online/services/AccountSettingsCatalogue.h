// The signed-in account's settings at the web API: e-mail address and newsletter, e-mail subscriptions, password
// reset and links to partner accounts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/RestJson.h"
#include "online/services/User.h"

namespace CorvaneNet::Network::RestApi {

class EmailAndNewsletterEndpoint : public Endpoint<> {
protected:
    EmailAndNewsletterEndpoint(const OptionalText& email, std::optional<bool> newsletter, OAuthGate* oauthGate);
    static constexpr const char* kNoEmail = "\"email\" parameter cannot be null";
};

class UserEmailNewsletterUpdateEmailEndpoint : public EmailAndNewsletterEndpoint {
public:
    explicit UserEmailNewsletterUpdateEmailEndpoint(const OptionalText& email, OAuthGate* oauthGate = nullptr);
};
class UserEmailNewsletterUpdateSubscriptionEndpoint : public EmailAndNewsletterEndpoint {
public:
    explicit UserEmailNewsletterUpdateSubscriptionEndpoint(bool newsletter, OAuthGate* oauthGate = nullptr)
        : EmailAndNewsletterEndpoint(std::nullopt, newsletter, oauthGate)
    {}
};
class UserEmailNewsletterUpdateEndpoint : public EmailAndNewsletterEndpoint {
public:
    UserEmailNewsletterUpdateEndpoint(const OptionalText& email, bool newsletter, OAuthGate* oauthGate = nullptr);
};

class UserSubscriptionGetSubscriptionData {
public:
    struct Subscription {
        int Id = 0;
        OptionalText Name, Description;
        bool operator==(const Subscription&) const = default;
        std::int32_t GetHashCode() const
        {
            return RecordHash::Mix(RecordHash::Mix(Id, RecordHash::Of(Name)), RecordHash::Of(Description));
        }
    };
    std::optional<std::vector<Subscription>> Subscriptions;
    bool Contains(int id) const;
    bool operator==(const UserSubscriptionGetSubscriptionData& o) const
    {
        if (!Subscriptions || !o.Subscriptions) return !Subscriptions && !o.Subscriptions;
        return SameSet(*Subscriptions, *o.Subscriptions);
    }
    std::int32_t GetHashCode() const { return Subscriptions ? RecordHash::OfSet(*Subscriptions) : 0; }
};

class UserSubscriptionsGetListEndpoint : public RecordEndpoint<UserSubscriptionGetSubscriptionData> {
public:
    explicit UserSubscriptionsGetListEndpoint(const std::string& language, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const UserSubscriptionGetSubscriptionData> Read(const nlohmann::json& data) const override;
};

class UserSubscriptionsEditSubscriptionsEndpoint : public Endpoint<> {
public:
    // The whole set of subscriptions the user keeps.
    UserSubscriptionsEditSubscriptionsEndpoint(const std::optional<std::vector<int>>& subscriptionIds,
                                               const std::string& language, OAuthGate* oauthGate = nullptr);
};

class UserSubscriptionsUnsubscribeEndpoint : public UserSubscriptionsEditSubscriptionsEndpoint {
public:
    explicit UserSubscriptionsUnsubscribeEndpoint(const std::string& language, OAuthGate* oauthGate = nullptr);
};

class UserPasswordResetPasswordEndpoint : public Endpoint<> {
public:
    // An account's reset (public) or, without an id, the signed-in user's.
    explicit UserPasswordResetPasswordEndpoint(std::optional<int> userId = std::nullopt,
                                               OAuthGate* oauthGate = nullptr);
};

class ApiResponseLinkUnlinkMultipleError : public ApiResponseError {
public:
    struct PartnerError {
        int partner = 0;
        std::string partner_user, error_code, error_description;
        int conflict_id = -1;  // "add" entries only
        std::string conflict_login;
    };
    std::vector<PartnerError> remove, add;
    static std::shared_ptr<ApiResponseLinkUnlinkMultipleError> FromJson(const std::string& text);
};

class UserPartnerLinkUnlinkPartnersEndpoint : public Endpoint<> {
public:
    UserPartnerLinkUnlinkPartnersEndpoint(const std::optional<std::vector<UserPartnerPartnerData>>& add,
                                          const std::optional<std::vector<UserPartnerPartnerData>>& remove,
                                          OAuthGate* oauthGate = nullptr);

protected:
    WebErrorPtr _ParseError() override;
};

}  // namespace CorvaneNet::Network::RestApi
