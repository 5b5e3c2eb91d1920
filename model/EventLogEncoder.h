// The event log's encoder: each root record written as its canonical bytes (see CorvaneNetSerializer).
#pragma once

#include <string>
#include <string_view>

#include "model/GameStateBase.h"
#include "model/IEvent.h"
#include "model/IMessage.h"
#include "model/IPlayerSeat.h"
#include "model/ServerPlayerRecords.h"

namespace EventLogEncoding {

// Each appends the record's bytes to output; on failure output is untouched and the error logged and given.
bool Write(std::string& output, const GameStateBase& value, std::string* error);
bool Write(std::string& output, const Pavlune::IMessage& value, std::string* error);
bool Write(std::string& output, const IEvent& value, std::string* error);
bool Write(std::string& output, const IPlayerSeat& value, std::string* error);
bool Write(std::string& output, const quillory::Player& value, std::string* error);

// The bytes of one length-delimited field holding payload.
std::string Field(int field, std::string_view payload);

}  // namespace EventLogEncoding
