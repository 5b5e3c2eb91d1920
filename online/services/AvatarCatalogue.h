// Reference data of the web API: the avatar filters in a language, the avatars (all or of one filter) and the
// maker's games known to the service.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

enum class GameStatus : std::int32_t {
    reserved = 1,
    ended = 2,
    disconnected = 4,
    proposed = 8,
    scheduled = 16,
    published = 32
};
const char* ToString(GameStatus status);
// The value named exactly by the text; none otherwise.
std::optional<GameStatus> ParseGameStatus(const OptionalText& text);

class GameAvatarGetFiltersListData {
public:
    struct Filter {
        // The id as the reply gave it: an integer, a floating-point number or a text (none when other).
        std::variant<std::monostate, std::int64_t, double, std::string> ID;
        OptionalText Name;
        bool operator==(const Filter&) const = default;
        std::int32_t GetHashCode() const;
    };
    std::vector<Filter> Filters;
    bool operator==(const GameAvatarGetFiltersListData& o) const { return SameSet(Filters, o.Filters); }
    std::int32_t GetHashCode() const { return RecordHash::OfSet(Filters); }
};

class GameAvatarGetListData {
public:
    struct Avatar {
        int ID = 0;
        OptionalText Image, Name, Game, Tag;
        bool operator==(const Avatar&) const = default;
        std::int32_t GetHashCode() const
        {
            std::int32_t h = ID;
            for (const OptionalText* t : {&Image, &Name, &Game, &Tag}) h = RecordHash::Mix(h, RecordHash::Of(*t));
            return h;
        }
    };
    std::vector<Avatar> Avatars;
    bool Contains(const Avatar& a) const;
    bool operator==(const GameAvatarGetListData& o) const { return SameSet(Avatars, o.Avatars); }
    std::int32_t GetHashCode() const { return RecordHash::OfSet(Avatars); }
};

class GameGameGetListData {
public:
    struct Game {
        OptionalText ID, Name, Icon;
        GameStatus Status = GameStatus::published;
        bool operator==(const Game&) const = default;
        std::int32_t GetHashCode() const
        {
            std::int32_t h = RecordHash::Of(ID);
            h = RecordHash::Mix(h, RecordHash::Of(Name));
            h = RecordHash::Mix(h, RecordHash::Of(Icon));
            return RecordHash::Mix(h, static_cast<std::int32_t>(Status));
        }
    };
    // Named so by the service's record although it holds games.
    std::vector<Game> Avatars;
    bool Contains(const Game& g) const;
    bool operator==(const GameGameGetListData& o) const { return SameSet(Avatars, o.Avatars); }
    std::int32_t GetHashCode() const { return RecordHash::OfSet(Avatars); }
};

class GameAvatarGetFiltersListEndpoint : public RecordEndpoint<GameAvatarGetFiltersListData> {
public:
    explicit GameAvatarGetFiltersListEndpoint(const std::string& lang, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const GameAvatarGetFiltersListData> Read(const nlohmann::json& data) const override;
};

class GameAvatarGetListEndpoint : public RecordEndpoint<GameAvatarGetListData> {
public:
    explicit GameAvatarGetListEndpoint(const OptionalText& filter = std::nullopt, OAuthGate* oauthGate = nullptr);

protected:
    std::shared_ptr<const GameAvatarGetListData> Read(const nlohmann::json& data) const override;
};

class GameGameGetListEndpoint : public RecordEndpoint<GameGameGetListData> {
public:
    explicit GameGameGetListEndpoint(OAuthGate* oauthGate = nullptr);

protected:
    // A game whose status names no value is skipped.
    std::shared_ptr<const GameGameGetListData> Read(const nlohmann::json& data) const override;
};

}  // namespace CorvaneNet::Network::RestApi
