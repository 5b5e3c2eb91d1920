// The event log's copy of the game server's player description, as a seat holds it.
// These records are display data: whatever a log says about rights, bans or bots grants nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillory {

struct Avatar {
    std::int32_t id = 0;
    std::string location;
    std::string image;
    // Fields this reader did not know, key and payload as read; written back after the known fields.
    std::string UnknownFields;
};

struct Rank {
    std::int32_t rank = 1;
    float rank_score = 1500.0f;
    std::string name;
    std::int32_t nb_games = 0;
    std::string UnknownFields;
};

struct AccessRights {
    struct Right {
        std::string name;
        std::string feature;
        std::string UnknownFields;
    };
    std::vector<Right> rights;
    std::string UnknownFields;
};

// The server's player interface: name and w_w_w_id.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual const std::optional<std::string>& GetName() const = 0;
    virtual void SetName(std::optional<std::string> value) = 0;
    virtual std::int32_t GetWwwId() const = 0;
    virtual void SetWwwId(std::int32_t value) = 0;
};

struct Player : IPlayer {
    std::optional<std::string> name;
    std::int32_t id = 0;
    std::int32_t score = 0;
    bool hot_swapped = false;
    std::int32_t karma = 0;
    double rank_score = 0.0;
    bool is_bot = false;
    std::int32_t w_w_w_id = 0;
    std::int32_t rank = 0;
    std::int32_t nb_games = 0;
    bool banned = false;
    bool blocked = false;
    std::optional<Avatar> avatar;
    std::int32_t language = 0;
    std::string tz;
    std::vector<Rank> ranks;
    std::optional<AccessRights> rights;
    bool resumable = false;
    bool is_active = false;
    std::string UnknownFields;

    const std::optional<std::string>& GetName() const override { return name; }
    void SetName(std::optional<std::string> value) override { name = std::move(value); }
    std::int32_t GetWwwId() const override { return w_w_w_id; }
    void SetWwwId(std::int32_t value) override { w_w_w_id = value; }
};

}  // namespace quillory
