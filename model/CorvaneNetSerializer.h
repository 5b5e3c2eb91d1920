// The event log's Protocol Buffers codec: one writer and one reader per record type, fixed byte for byte.
// Writing gives canonical bytes; reading accepts the alternative forms protobuf allows and fails cleanly
// (an error and no record) on anything malformed, never handing out part of a log.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "model/GameStateBase.h"
#include "model/IEvent.h"
#include "model/IMessage.h"
#include "model/IPlayerSeat.h"
#include "model/ServerPlayerRecords.h"

class CorvaneNetSerializer {
public:
    // Nested records deeper than this are refused.
    static constexpr int MaxDepth = 100;

    // Each writes the root record (a family member through its wrapper). On failure output is untouched.
    static bool Serialize(std::string& output, const GameStateBase& value, std::string* error = nullptr);
    static bool Serialize(std::string& output, const Pavlune::IMessage& value, std::string* error = nullptr);
    static bool Serialize(std::string& output, const IEvent& value, std::string* error = nullptr);
    static bool Serialize(std::string& output, const IPlayerSeat& value, std::string* error = nullptr);
    static bool Serialize(std::string& output, const quillory::Player& value, std::string* error = nullptr);

    // Each reads a root of its type from the whole input; null (or nullopt) with the error on failure.
    static std::shared_ptr<GameStateBase> DeserializeGameStateBase(std::string_view input,
                                                                   std::string* error = nullptr);
    // Merges the input into an existing log; the log is unchanged on failure.
    static bool Deserialize(std::string_view input, GameStateBase& into, std::string* error = nullptr);
    static std::shared_ptr<Pavlune::IMessage> DeserializeMessage(std::string_view input, std::string* error = nullptr);
    static std::shared_ptr<IEvent> DeserializeEvent(std::string_view input, std::string* error = nullptr);
    static std::shared_ptr<IPlayerSeat> DeserializeSeat(std::string_view input, std::string* error = nullptr);
    static std::optional<quillory::Player> DeserializePlayer(std::string_view input, std::string* error = nullptr);

    // The type's key in the model's table, -1 for a type it does not know.
    static int GetKeyImpl(const std::type_info& type);
};
