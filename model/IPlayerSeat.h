// The seats of a table as the event log records them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/ServerPlayerRecords.h"

// Describes a seat through an optional player record, a local id and an optional name, with one
// storage base behind three concrete seat types. The seat types add almost no data, so what tells
// a local seat from a robot seat is its dynamic type. The id and name are stored apart from the
// player record and are filled from it only at construction.
class IPlayerSeat {
public:
    virtual ~IPlayerSeat() = default;
    virtual const std::optional<quillory::Player>& GetVyqPlayer() const = 0;
    virtual void SetVyqPlayer(std::optional<quillory::Player> value) = 0;
    virtual std::int32_t GetLocalId() const = 0;
    virtual void SetLocalId(std::int32_t value) = 0;
    virtual const std::optional<std::string>& GetName() const = 0;
    virtual void SetName(std::optional<std::string> value) = 0;
};

// Storage shared by the three seat records.
class PlayerSeatBase : public IPlayerSeat {
public:
    std::optional<quillory::Player> VyqPlayer;
    std::int32_t LocalId = 0;
    std::optional<std::string> Name;

    const std::optional<quillory::Player>& GetVyqPlayer() const override { return VyqPlayer; }
    // Replaces the record alone: LocalId and Name keep their earlier values, so a caller that
    // wants them to match must set them too.
    void SetVyqPlayer(std::optional<quillory::Player> value) override { VyqPlayer = std::move(value); }
    std::int32_t GetLocalId() const override { return LocalId; }
    void SetLocalId(std::int32_t value) override { LocalId = value; }
    const std::optional<std::string>& GetName() const override { return Name; }
    void SetName(std::optional<std::string> value) override { Name = std::move(value); }

protected:
    // The constructors are protected, so a seat is created only as one of the derived types.
    PlayerSeatBase() = default;
    explicit PlayerSeatBase(const quillory::Player& player) : VyqPlayer(player), LocalId(player.id), Name(player.name)
    {}
    // VyqPlayer stays empty here, so readers must check it before use.
    PlayerSeatBase(std::int32_t localId, std::string name) : LocalId(localId), Name(std::move(name)) {}
};

// A remote human's seat.
class DistantPlayerSeat : public PlayerSeatBase {
public:
    DistantPlayerSeat() = default;
    DistantPlayerSeat(const quillory::Player& player, bool online) : PlayerSeatBase(player), Online(online) {}
    // Fixed by the constructor or written directly; the IPlayerSeat interface does not expose it.
    bool Online = false;
};

// The seat of a player on this device.
class LocalPlayerSeat : public PlayerSeatBase {
public:
    LocalPlayerSeat() = default;
    explicit LocalPlayerSeat(const quillory::Player& player) : PlayerSeatBase(player) {}
    LocalPlayerSeat(std::int32_t localId, std::string name) : PlayerSeatBase(localId, std::move(name)) {}
};

// An AI player's seat.
class RobotPlayerSeat : public PlayerSeatBase {
public:
    RobotPlayerSeat() = default;
    explicit RobotPlayerSeat(const quillory::Player& player) : PlayerSeatBase(player) {}
    RobotPlayerSeat(std::int32_t localId, std::string name) : PlayerSeatBase(localId, std::move(name)) {}
};
