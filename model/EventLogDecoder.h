// The event log's decoder: reads a root record from the whole input, accepting what protobuf allows and failing
// cleanly (an error and no record) on anything malformed (see CorvaneNetSerializer).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/GameStateBase.h"
#include "model/IMessage.h"
#include "model/ServerPlayerRecords.h"

namespace EventLogDecoding {

// Appends the log's events, next players and seats to into; on failure into may hold part of them, so callers
// read into a copy.
bool ReadState(std::string_view input, GameStateBase& into, std::string* error);
// The message wrapper's one member; false (and no message) when the wrapper is empty or malformed.
bool ReadMessage(std::string_view input, std::shared_ptr<Pavlune::IMessage>& message, std::string* error);
bool ReadPlayer(std::string_view input, quillory::Player& player, std::string* error);

}  // namespace EventLogDecoding
