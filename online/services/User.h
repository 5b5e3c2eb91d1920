// The account service's record of one account, made only by its builder (which also reads a user-details reply),
// the flags choosing a reply's optional lists, and a partner-account link.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/Builder.h"
#include "online/services/LocalizationManager.h"
#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

using LocalizationManager = Foundation::Localization::LocalizationManager;

enum class UserGender { MALE = 0, FEMALE = 1, UNSPECIFIED = 2 };
const char* ToString(UserGender gender);

enum class Extras : std::int32_t { None = 0, Boardgames = 1, Onlinegames = 2, Features = 4, Partners = 8 };
inline Extras operator|(Extras a, Extras b)
{
    return static_cast<Extras>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
inline bool Has(Extras set, Extras flag)
{
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

class UserPartnerPartnerData {
public:
    static constexpr int kSteamPartner = 12;
    UserPartnerPartnerData() = default;
    UserPartnerPartnerData(int partnerId, OptionalText partnerUser, std::optional<DateTime> createdAt = std::nullopt)
        : PartnerId(partnerId), PartnerUser(std::move(partnerUser)), CreatedAt(createdAt)
    {}
    int PartnerId = 0;
    OptionalText PartnerUser;
    std::optional<DateTime> CreatedAt;
    bool operator==(const UserPartnerPartnerData& o) const
    {
        return PartnerId == o.PartnerId && PartnerUser == o.PartnerUser;
    }
    std::int32_t GetHashCode() const { return PartnerId ^ RecordHash::Of(PartnerUser); }
    std::string ToString() const
    {
        return "Partner(" + std::to_string(PartnerId) + ", " + PartnerUser.value_or("") + ")";
    }
};

class User {
public:
    struct BoardGame {
        OptionalText code, name;
        std::optional<DateTime> registeredDate;
        bool operator==(const BoardGame&) const = default;
    };
    struct OnlineGame {
        OptionalText game;
        int nbGames = 0, karma = 0;
        float rankScore = 0;
        int rank = 0;
        std::optional<DateTime> lastGame;
        OptionalText variant;
        bool operator==(const OnlineGame&) const = default;
    };
    // The reply's lists, shared with the search results.
    static std::vector<BoardGame> ReadBoardGames(const nlohmann::json& list);
    static std::vector<OnlineGame> ReadOnlineGames(const nlohmann::json& list);

    class Builder : public Utils::Builder<User> {
    public:
        static constexpr int kLoginNameMinimalLength = 5;
        static constexpr int kLoginNameMaximalLength = 50;
        static constexpr int kNameMinimalLength = 5;
        static constexpr int kNameMaximalLength = 80;
        static constexpr const char* kLoginNameForbbidenCharacters = "()#|@^*%§!?:;.,$~";

        Builder() = default;
        // From the "data" object of a user-details reply.
        explicit Builder(const nlohmann::json& data);

        Builder& Email(OptionalText v)
        {
            m.Email = std::move(v);
            return *this;
        }
        Builder& LoginName(OptionalText v)
        {
            m.LoginName = std::move(v);
            return *this;
        }
        Builder& Password(OptionalText v)
        {
            m.Password = std::move(v);
            return *this;
        }
        Builder& Name(OptionalText v)
        {
            m.Name = std::move(v);
            return *this;
        }
        Builder& Gender(std::optional<UserGender> v)
        {
            m.Gender = v;
            return *this;
        }
        Builder& Birthday(std::optional<DateTime> v)
        {
            m.Birthday = v;
            return *this;
        }
        Builder& Zipcode(OptionalText v)
        {
            m.Zipcode = std::move(v);
            return *this;
        }
        Builder& Country(OptionalText v)
        {
            m.Country = std::move(v);
            return *this;
        }
        Builder& Language(std::optional<LocalizationManager::Language> v)
        {
            m.Language = v;
            return *this;
        }
        Builder& TimeZone(OptionalText v)
        {
            m.TimeZone = std::move(v);
            return *this;
        }
        Builder& Coppa(std::optional<bool> v)
        {
            m.Coppa = v;
            return *this;
        }
        Builder& Newsletter(std::optional<bool> v)
        {
            m.Newsletter = v;
            return *this;
        }
        Builder& Avatar(OptionalText v)
        {
            m.Avatar = std::move(v);
            return *this;
        }
        Builder& SendSignUpEmail(std::optional<bool> v)
        {
            m.SendSignUpEmail = v;
            return *this;
        }
        Builder& WC(OptionalText v)
        {
            m.Wc = std::move(v);
            return *this;
        }
        Builder& UserId(int v)
        {
            m.UserId = v;
            return *this;
        }
        Builder& EmailValid(std::optional<bool> v)
        {
            m.EmailValid = v;
            return *this;
        }
        Builder& PostMsgCount(int v)
        {
            m.PostedMsgCount = v;
            return *this;
        }
        Builder& LastPostId(int v)
        {
            m.LastPostId = v;
            return *this;
        }
        Builder& Validated(bool v)
        {
            m.Validated = v;
            return *this;
        }
        Builder& JoinDate(DateTime v)
        {
            m.JoinDate = v;
            return *this;
        }
        Builder& LastVisit(DateTime v)
        {
            m.LastVisit = v;
            return *this;
        }
        Builder& Features(std::optional<std::vector<std::string>> v)
        {
            m.Features = std::move(v);
            return *this;
        }
        Builder& BoardGames(std::optional<std::vector<BoardGame>> v)
        {
            m.Boardgames = std::move(v);
            return *this;
        }
        Builder& OnlineGames(std::optional<std::vector<OnlineGame>> v)
        {
            m.Onlinegames = std::move(v);
            return *this;
        }
        Builder& Partners(std::optional<std::vector<UserPartnerPartnerData>> v)
        {
            m.Partners = std::move(v);
            return *this;
        }

        const OptionalText& GetLoginName() const { return m.LoginName; }
        const OptionalText& GetCountry() const { return m.Country; }
        std::optional<LocalizationManager::Language> GetLanguage() const { return m.Language; }
        const OptionalText& GetTimeZone() const { return m.TimeZone; }
        const OptionalText& GetAvatar() const { return m.Avatar; }
        const OptionalText& GetZipcode() const { return m.Zipcode; }
        std::optional<DateTime> GetBirthday() const { return m.Birthday; }
        const OptionalText& GetEmail() const { return m.Email; }
        std::optional<UserGender> GetGender() const { return m.Gender; }
        std::optional<bool> GetCoppa() const { return m.Coppa; }
        const OptionalText& GetName() const { return m.Name; }
        std::optional<bool> GetNewsletter() const { return m.Newsletter; }
        const OptionalText& GetPassword() const { return m.Password; }
        const OptionalText& GetWC() const { return m.Wc; }
        std::optional<bool> GetSendSignUpEmail() const { return m.SendSignUpEmail; }
        int GetUserId() const { return m.UserId; }
        std::optional<bool> GetEmailValid() const { return m.EmailValid; }
        int GetPostedMsgCount() const { return m.PostedMsgCount; }
        int GetLastPostId() const { return m.LastPostId; }
        std::optional<bool> GetValidated() const { return m.Validated; }
        std::optional<DateTime> GetJoinDate() const { return m.JoinDate; }
        std::optional<DateTime> GetLastVisit() const { return m.LastVisit; }
        const std::optional<std::vector<std::string>>& GetFeatures() const { return m.Features; }
        const std::optional<std::vector<BoardGame>>& GetBoardGame() const { return m.Boardgames; }
        const std::optional<std::vector<OnlineGame>>& GetOnlineGames() const { return m.Onlinegames; }
        const std::optional<std::vector<UserPartnerPartnerData>>& GetPartners() const { return m.Partners; }

        std::optional<std::vector<BuilderErrors>> Validate() const override;

    private:
        friend class User;
        struct Values {
            OptionalText Email, LoginName, Password, Name;
            std::optional<UserGender> Gender;
            std::optional<DateTime> Birthday;
            OptionalText Zipcode, Country;
            std::optional<LocalizationManager::Language> Language;
            OptionalText TimeZone;
            std::optional<bool> Coppa, Newsletter;
            OptionalText Avatar;
            std::optional<bool> SendSignUpEmail;
            OptionalText Wc;
            int UserId = -1;
            std::optional<bool> EmailValid;
            int PostedMsgCount = -1;
            int LastPostId = -1;
            std::optional<bool> Validated;
            std::optional<DateTime> JoinDate, LastVisit;
            std::optional<std::vector<std::string>> Features;
            std::optional<std::vector<BoardGame>> Boardgames;
            std::optional<std::vector<OnlineGame>> Onlinegames;
            std::optional<std::vector<UserPartnerPartnerData>> Partners;
        } m;
    };

    const OptionalText& Email() const { return v.Email; }
    const OptionalText& LoginName() const { return v.LoginName; }
    const OptionalText& Password() const { return v.Password; }
    const OptionalText& Name() const { return v.Name; }
    std::optional<UserGender> Gender() const { return v.Gender; }
    std::optional<DateTime> Birthday() const { return v.Birthday; }
    const OptionalText& Zipcode() const { return v.Zipcode; }
    const OptionalText& Country() const { return v.Country; }
    std::optional<LocalizationManager::Language> Language() const { return v.Language; }
    const OptionalText& TimeZone() const { return v.TimeZone; }
    std::optional<bool> Coppa() const { return v.Coppa; }
    std::optional<bool> Newsletter() const { return v.Newsletter; }
    const OptionalText& Avatar() const { return v.Avatar; }
    std::optional<bool> SendSignUpEmail() const { return v.SendSignUpEmail; }
    const OptionalText& Wc() const { return v.Wc; }
    int UserId() const { return v.UserId; }
    std::optional<bool> EmailValid() const { return v.EmailValid; }
    int PostedMsgCount() const { return v.PostedMsgCount; }
    int LastPostId() const { return v.LastPostId; }
    std::optional<bool> Validated() const { return v.Validated; }
    std::optional<DateTime> JoinDate() const { return v.JoinDate; }
    std::optional<DateTime> LastVisit() const { return v.LastVisit; }
    const std::optional<std::vector<std::string>>& Features() const { return v.Features; }
    const std::optional<std::vector<BoardGame>>& Boardgames() const { return v.Boardgames; }
    const std::optional<std::vector<OnlineGame>>& Onlinegames() const { return v.Onlinegames; }
    const std::optional<std::vector<UserPartnerPartnerData>>& Partners() const { return v.Partners; }

    // Accounts are identified by their id.
    bool operator==(const User& other) const { return v.UserId == other.v.UserId; }
    std::int32_t GetHashCode() const { return v.UserId; }
    // Every value but the password.
    std::string ToString() const;

private:
    friend class Utils::Builder<User>;
    explicit User(const Builder& builder) : v(builder.m) {}
    Builder::Values v;
};

// A failed build of a record read from a reply.
class UserError : public WebError {
public:
    explicit UserError(std::vector<Utils::Builder<User>::BuilderErrors> errors)
        : WebError("Error when building the result.", -1), BuildingErrors(std::move(errors))
    {}
    std::vector<Utils::Builder<User>::BuilderErrors> BuildingErrors;
};

}  // namespace CorvaneNet::Network::RestApi
