#include "online/services/UserCatalogue.h"

#include "online/services/EmailFormatValidator.h"

namespace CorvaneNet::Network::RestApi {

std::string UserExtrasQuery(Extras extras)
{
    std::string names;
    if (Has(extras, Extras::Partners)) names += "partners,";
    if (Has(extras, Extras::Boardgames)) names += "boardgames,";
    if (Has(extras, Extras::Onlinegames)) names += "onlinegames,";
    if (Has(extras, Extras::Features)) names += "features,";
    if (names.empty()) return {};
    names.pop_back();
    return "?extras=" + names;
}

UserUserGetUserDetailsEndpoint::UserUserGetUserDetailsEndpoint(std::optional<int> userId, Extras extras,
                                                               OAuthGate* oauthGate)
    : Endpoint<User>(!userId.has_value(), oauthGate)
{
    DebugModuleName += ".User?User.GetUserDetails";
    _URL = (userId ? "/main/v1/user/" + std::to_string(*userId) : std::string("/main/v1/user/me")) +
           UserExtrasQuery(extras);
}

void UserUserGetUserDetailsEndpoint::ProcessResponse(const Callback& onCompletion)
{
    if (!onCompletion) return;
    auto data = RestJson::Data(_HTTPResponse.DataAsText());
    if (!data || !RestJson::Object(*data, "user")) {
        onCompletion(nullptr, RestJson::InvalidReply(_HTTPResponse.StatusCode));
        return;
    }
    auto built = User::Builder(*data).Build(false);
    if (built.HasError()) onCompletion(nullptr, std::make_shared<UserError>(*built.Error()));
    else onCompletion(built.Value(), nullptr);
}

void UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(OAuthGate& gate)
{
    OAuthGate* g = &gate;
    gate.SetUserDetailsFetcher([g](std::function<void(const UserDetailsFetch&)> done) {
        auto call = std::make_shared<UserUserGetUserDetailsEndpoint>(
            std::nullopt, Extras::Partners | Extras::Boardgames | Extras::Onlinegames | Extras::Features, g);
        call->Execute([done](std::shared_ptr<const User> user, WebErrorPtr error) {
            UserDetailsFetch fetch;
            fetch.User = user;
            fetch.Error = error;
            if (user) {
                fetch.LoginName = user->LoginName().value_or("");
                fetch.EmailValid = user->EmailValid();
            }
            if (done) done(fetch);
        });
    });
}

UserUserSignUpEndpoint::UserUserSignUpEndpoint(const OptionalText& loginName, const OptionalText& password,
                                               const OptionalText& email, bool subscribeNewsletter,
                                               OAuthGate* oauthGate)
    : Endpoint<UserUserSignUpDataJson>(false, oauthGate)
{
    DebugModuleName += ".User.User.SignUp";
    _HttpMethod = "POST";
    _URL = "/main/v2/user";
    if (!email || email->empty()) SetArgumentError("'email' must not be null or empty");
    if (!password || password->empty()) SetArgumentError("'password' must not be null or empty");
    nlohmann::json body = {
        {"password", password.value_or("")}, {"email", email.value_or("")}, {"newsletter", subscribeNewsletter}};
    if (loginName && !loginName->empty()) body["login_name"] = *loginName;
    _Parameters = std::move(body);
}

void UserUserSignUpEndpoint::ProcessResponse(const Callback& onCompletion)
{
    if (!onCompletion) return;
    nlohmann::json doc = RestJson::Parse(_HTTPResponse.DataAsText());
    const nlohmann::json* data = RestJson::Object(doc, "data");
    if (!data) {
        onCompletion(nullptr, RestJson::InvalidReply(_HTTPResponse.StatusCode));
        return;
    }
    auto r = std::make_shared<UserUserSignUpDataJson>();
    r->error = RestJson::Bool(doc, "error");
    r->status = RestJson::Int(doc, "status");
    r->user_id = RestJson::Int(*data, "user_id");
    r->login_name = RestJson::TextOr(*data, "login_name");
    onCompletion(r, nullptr);
}

UserUserUpdateDetailsEndpoint::UserUserUpdateDetailsEndpoint(const std::shared_ptr<const User>& user,
                                                             OAuthGate* oauthGate)
    : Endpoint<>(true, oauthGate)
{
    DebugModuleName += ".User.User.UpdateDetails";
    _HttpMethod = "PUT";
    _URL = "/main/v1/user/me";
    if (!user) {
        SetArgumentError("'userDetails' parameter cannot be null.");
        return;
    }
    nlohmann::json body = nlohmann::json::object();
    auto text = [&body](const char* key, const OptionalText& v) {
        if (v) body[key] = *v;
    };
    text("login_name", user->LoginName());
    text("name", user->Name());
    if (user->Gender()) body["gender"] = RestApi::ToString(*user->Gender());
    if (user->Birthday()) body["birthday"] = RestJson::FormatDay(*user->Birthday());
    text("zipcode", user->Zipcode());
    text("country", user->Country());
    if (user->Language()) body["language"] = LocalizationManager::GetLanguageCode(*user->Language());
    text("time_zone", user->TimeZone());
    text("avatar", user->Avatar());
    if (user->Coppa()) body["coppa"] = *user->Coppa();
    if (user->Newsletter()) body["newsletter"] = *user->Newsletter();
    _Parameters = std::move(body);
}

UserSearchResult UserSearchResult::FromJson(const nlohmann::json& e)
{
    UserSearchResult r;
    r.UserId = RestJson::Int(e, "user_id", -1);
    r.LoginName = RestJson::Text(e, "login_name");
    r.Avatar = RestJson::Text(e, "avatar");
    r.Features = RestJson::Texts(e, "features");
    if (const nlohmann::json* l = RestJson::Array(e, "boardgames")) r.Boardgames = User::ReadBoardGames(*l);
    if (const nlohmann::json* l = RestJson::Array(e, "onlinegames")) r.Onlinegames = User::ReadOnlineGames(*l);
    return r;
}

std::string UserSearchEndpoint::ExtrasQuery(Extras extras)
{
    std::string q = "&extras=avatar,";
    if (Has(extras, Extras::Boardgames)) q += "boardgames,";
    if (Has(extras, Extras::Onlinegames)) q += "onlinegames,";
    if (Has(extras, Extras::Features)) q += "features,";
    q.pop_back();
    return q;
}

std::string UserSearchEndpoint::PagingQuery(int offset, int limit)
{
    std::string q;
    if (offset > 0) q += "&offset=" + std::to_string(offset);
    if (limit > 0) q += "&limit=" + std::to_string(limit);
    return q;
}

UserSearchEndpoint::UserSearchEndpoint(const char* suffix, OAuthGate* oauthGate)
    : EndpointWithPaginatedResponse(false, oauthGate)
{
    DebugModuleName += suffix;
}

std::optional<UserSearchResult> UserSearchEndpoint::ConvertElement(const nlohmann::json& e) const
{
    if (!e.is_object()) return std::nullopt;
    return UserSearchResult::FromJson(e);
}

UserSearchByEmailEndpoint::UserSearchByEmailEndpoint(const OptionalText& email, Extras extras, OAuthGate* oauthGate)
    : UserSearchEndpoint(".User.Search.SearchByEmail", oauthGate)
{
    if (!email || email->empty() || !Utils::EmailFormatValidator::IsValidEmail(email, 0))
        SetArgumentError("'email' parameter cannot be null or empty, and it must have a valid email format");
    _URL = "/main/v1/users?email=" + Escape(email.value_or("")) + ExtrasQuery(extras);
}

UserSearchByIdEndpoint::UserSearchByIdEndpoint(const std::optional<std::vector<int>>& ids, Extras extras, int offset,
                                               int limit, OAuthGate* oauthGate)
    : UserSearchEndpoint(".User.Search.SearchById", oauthGate)
{
    if (!ids || ids->empty()) SetArgumentError("'ids' parameter cannot be null or empty");
    std::string list;
    if (ids)
        for (int id : *ids) list += (list.empty() ? "" : ",") + std::to_string(id);
    _URL = "/main/v1/users?ids=" + list + ExtrasQuery(extras) + PagingQuery(offset, limit);
}

bool BaseSearchByLoginEndpoint::HasForbiddenCharacter(const std::string& login)
{
    if (login.find("§") != std::string::npos) return true;
    for (char c : std::string(kForbiddenChars))
        if (static_cast<unsigned char>(c) < 0x80 && login.find(c) != std::string::npos) return true;
    return false;
}

std::string BaseSearchByLoginEndpoint::TooShort(int minimum)
{
    std::string s = kLoginToShortException;
    s.replace(s.find("{0}"), 3, std::to_string(minimum));
    return s;
}

std::optional<std::string> SearchByLoginEndpoint::Check(const OptionalText& login)
{
    if (!login || login->empty()) return std::string(kNullOrEmptyLoginException);
    if (RestJson::Utf16Length(*login) < kLoginMinimalLength) return TooShort(kLoginMinimalLength);
    if (HasForbiddenCharacter(*login)) return std::string(kForbiddenCharacterException) + kForbiddenChars;
    return std::nullopt;
}

SearchByLoginEndpoint::SearchByLoginEndpoint(const OptionalText& login, Extras extras, int offset, int limit,
                                             OAuthGate* oauthGate)
    : BaseSearchByLoginEndpoint(".User.Search", oauthGate)
{
    if (auto refusal = Check(login)) SetArgumentError(*refusal);
    _URL = "/main/v1/users?login=" + Escape(login.value_or("")) + ExtrasQuery(extras) + PagingQuery(offset, limit);
}

SearchByLoginEndpoint::SearchByLoginEndpoint(const std::optional<std::vector<OptionalText>>& logins, Extras extras,
                                             int offset, int limit, OAuthGate* oauthGate)
    : BaseSearchByLoginEndpoint(".User.Search", oauthGate)
{
    if (!logins || logins->empty()) SetArgumentError(kEmptyLoginArrayException);
    std::string list;
    if (logins)
        for (const auto& login : *logins) {
            if (auto refusal = Check(login)) SetArgumentError(*refusal);
            list += (list.empty() ? "" : ",") + Escape(login.value_or(""));
        }
    _URL = "/main/v1/users?login=" + list + ExtrasQuery(extras) + PagingQuery(offset, limit);
}

UserSearchByLoginNameEndpoint::UserSearchByLoginNameEndpoint(const OptionalText& start, Extras extras, int offset,
                                                             int limit, OAuthGate* oauthGate)
    : BaseSearchByLoginEndpoint(".User.Search.SearchByLoginName", oauthGate)
{
    if (!start || start->empty()) SetArgumentError(kNullOrEmptyLoginException);
    else if (HasForbiddenCharacter(*start))
        SetArgumentError(std::string(kForbiddenCharacterException) + kForbiddenChars);
    else if (RestJson::Utf16Length(*start) < kLoginMinimalLength) SetArgumentError(TooShort(kLoginMinimalLength));
    _URL =
        "/main/v1/users?login=" + Escape(start.value_or("") + "%") + ExtrasQuery(extras) + PagingQuery(offset, limit);
}

UserSearchByPartnerEndpoint::UserSearchByPartnerEndpoint(int partnerId, const OptionalText& partnerUser, Extras extras,
                                                         OAuthGate* oauthGate)
    : UserSearchEndpoint(".User.Search.SearchByPartner", oauthGate)
{
    if (!partnerUser || partnerUser->empty()) SetArgumentError("'partnerUser' cannot be null or empty");
    _URL = "/main/v1/users?partner=" + std::to_string(partnerId) + "&partner_user=" + Escape(partnerUser.value_or("")) +
           ExtrasQuery(extras);
}

}  // namespace CorvaneNet::Network::RestApi
