// The web API's achievement definitions of a game and the awards (unlocked achievements) of a user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

enum class AchievementStatus { New = 0, Active = 1, Retired = 2, Null = 3 };
enum class AchievementUnicity { All = 0, First = 1, Float = 2, Null = 3 };
enum class AchievementType { Normal = 0, Officer = 1, Event = 2, Community = 3, Null = 4 };
const char* ToString(AchievementType type);

class GameAchievementGetData {
public:
    struct Text {
        OptionalText Lang, Name, Description;
        bool operator==(const Text& other) const = default;
        std::int32_t GetHashCode() const
        {
            return RecordHash::Of(Lang) ^ RecordHash::Of(Name) ^ RecordHash::Of(Description);
        }
    };

    // None when status, unicity or type names no value (in any letter case).
    static std::optional<GameAchievementGetData> FromJson(const nlohmann::json& achievement);

    int Id = 0;
    OptionalText Tag;
    AchievementStatus Status = AchievementStatus::Null;
    AchievementUnicity Unicity = AchievementUnicity::Null;
    OptionalText Game;
    AchievementType Type = AchievementType::Null;
    bool Secret = false;
    int Treasure = 0;
    int Category = 0;
    OptionalText Picture;
    OptionalText Ribbon;
    std::vector<Text> Texts;

    // Definitions are identified by id.
    bool operator==(const GameAchievementGetData& other) const { return Id == other.Id; }
    std::int32_t GetHashCode() const { return Id; }

    // "ACTIVE" reads as "Active": first character upper case, the rest lower case.
    static std::string _FirstWordLetterToUpper(const std::string& text);
};

// One award of a user, naming its achievement by id or by tag; -1 and absent mean none.
class AwardData {
public:
    static constexpr const char* kDigitsOnlyTag = "The \"tag\" parameter must not be only composed by digit characters";

    AwardData() = default;
    explicit AwardData(int id, int tableId = -1, int infoId = -1, std::optional<DateTime> awardedUTC = std::nullopt)
        : Id(id), TableId(tableId), InfoId(infoId), AwardedUTC(awardedUTC)
    {}
    // The forms with a tag refuse a present tag made only of digits (an empty one included): none, and the
    // reason in error.
    static std::optional<AwardData> Make(int id, OptionalText tag, int tableId = -1, int infoId = -1,
                                         std::optional<DateTime> awardedUTC = std::nullopt,
                                         std::string* error = nullptr);
    static std::optional<AwardData> WithTag(OptionalText tag, int tableId = -1, int infoId = -1,
                                            std::optional<DateTime> awardedUTC = std::nullopt,
                                            std::string* error = nullptr)
    {
        return Make(-1, std::move(tag), tableId, infoId, awardedUTC, error);
    }

    int Id = -1;
    OptionalText Tag;
    int TableId = -1;
    int InfoId = -1;
    std::optional<DateTime> AwardedUTC;

    // Value equality of all five members (an award without id and tag equals itself and its copies).
    bool operator==(const AwardData& other) const = default;
    std::int32_t GetHashCode() const
    {
        return RecordHash::Of(Tag) ^ RecordHash::Of(AwardedUTC) ^ TableId ^ InfoId ^ Id;
    }
    std::string ToString() const;
};

class ApiResponseRemoveAwardError : public ApiResponseError {
public:
    std::vector<std::string> not_owned_awards;
    std::vector<std::string> invalid_awards;
    static std::shared_ptr<ApiResponseRemoveAwardError> FromJson(const std::string& text);
    void ReflectFields(Utils::ReflectionVisitor& visitor) const override;
};

class GameAchievementGetByIDEndpoint : public RecordEndpoint<GameAchievementGetData> {
public:
    GameAchievementGetByIDEndpoint(const std::string& game, int id, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const GameAchievementGetData> Read(const nlohmann::json& data) const override;
};

class GameAchievementGetByTagEndpoint : public RecordEndpoint<GameAchievementGetData> {
public:
    GameAchievementGetByTagEndpoint(const std::string& game, const std::string& tag, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const GameAchievementGetData> Read(const nlohmann::json& data) const override;
};

class GameAchievementGetListEndpoint : public EndpointWithPaginatedResponse<GameAchievementGetData> {
public:
    GameAchievementGetListEndpoint(const std::string& game, int offset = 0, int limit = 20,
                                   OAuthGate* oauthGate = nullptr);
    // The filtered forms; a category below 0 or no type leaves that filter out.
    GameAchievementGetListEndpoint(std::optional<int> category, const std::string& game,
                                   std::optional<AchievementType> type, int offset = 0, int limit = 20,
                                   OAuthGate* oauthGate = nullptr);

protected:
    const char* ElementsKey() const override { return "achievements"; }
    std::optional<GameAchievementGetData> ConvertElement(const nlohmann::json& e) const override
    {
        return GameAchievementGetData::FromJson(e);
    }
};

class UserAwardGetListEndpoint : public EndpointWithPaginatedResponse<AwardData> {
public:
    // A user's awards (public) or, without a user, the signed-in user's (private).
    UserAwardGetListEndpoint(std::optional<int> userId, OptionalText game = std::nullopt,
                             OptionalText type = std::nullopt, int category = -1, int offset = -1, int limit = -1,
                             OAuthGate* oauthGate = nullptr);

protected:
    const char* ElementsKey() const override { return "awards"; }
    // An award whose tag is digits only, or without a readable "awarded_utc", is skipped.
    std::optional<AwardData> ConvertElement(const nlohmann::json& e) const override;
};

// Adds (POST) or removes (DELETE) the signed-in user's awards.
class UserAwardChangeEndpoint : public Endpoint<> {
protected:
    UserAwardChangeEndpoint(const char* method, const char* suffix,
                            const std::optional<std::vector<AwardData>>& achievements, OAuthGate* oauthGate);
};

class UserAwardAddEndpoint : public UserAwardChangeEndpoint {
public:
    explicit UserAwardAddEndpoint(const std::optional<std::vector<AwardData>>& achievements,
                                  OAuthGate* oauthGate = nullptr)
        : UserAwardChangeEndpoint("POST", ".User.Award.Add", achievements, oauthGate)
    {}
};

class UserAwardRemoveEndpoint : public UserAwardChangeEndpoint {
public:
    explicit UserAwardRemoveEndpoint(const std::optional<std::vector<AwardData>>& achievements,
                                     OAuthGate* oauthGate = nullptr)
        : UserAwardChangeEndpoint("DELETE", ".User.Award.Remove", achievements, oauthGate)
    {}

protected:
    // The error body with the awards the user does not own and the invalid ones.
    WebErrorPtr _ParseError() override;
};

}  // namespace CorvaneNet::Network::RestApi
