/*
 * Frames packets with a length prefix, finds and names the request inside a message through
 * protobuf reflection, prints messages as text, and answers questions about one player's standing
 * in a status report. Those questions first turn the player's w_w_w_id into the report's own
 * player id with PlayerLocalId, because the report's lists and turn fields hold that id. The
 * functions keep no state between calls except the table of request names, which is built once.
 */
#include "online/server/ScalableServerHelper.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/protocol/MessageText.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;
using GameStatus = com::quillory::async::GameStatus;

// The numbers with a row, in the order of the table.
constexpr int kNamedRequests[] = {400, 401, 404, 405, 406, 407, 408, 409, 412, 413, 500, 501, 502, 503, 504, 505, 506,
                                  507, 508, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 522, 523, 524, 525, 526,
                                  527, 528, 530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 546, 547, 560,
                                  561, 562, 563, 564, 565, 566, 567, 568, 569, 600, 601, 602, 603, 604, 605, 606, 607,
                                  608, 609, 610, 611, 612, 613, 614, 615, 616, 620, 621, 622, 650, 651, 652, 777};

// Drops underscores and capitalises the letter after each, leaving the others as they are:
// "ping_request" becomes "PingRequest".
std::string PascalCase(std::string_view snake)
{
    std::string out;
    bool upper = true;
    for (char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

// A negative index reads a singular field, any other an element of a repeated one. The two need
// different getters, as protobuf treats the wrong kind as a fatal error.
std::string ScalarText(const google::protobuf::Message& m, const FieldDescriptor* f, int i)
{
    const Reflection* r = m.GetReflection();
    const bool single = i < 0;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return std::to_string(single ? r->GetInt32(m, f) : r->GetRepeatedInt32(m, f, i));
    case FieldDescriptor::CPPTYPE_UINT32:
        return std::to_string(single ? r->GetUInt32(m, f) : r->GetRepeatedUInt32(m, f, i));
    case FieldDescriptor::CPPTYPE_INT64:
        return std::to_string(single ? r->GetInt64(m, f) : r->GetRepeatedInt64(m, f, i));
    case FieldDescriptor::CPPTYPE_UINT64:
        return std::to_string(single ? r->GetUInt64(m, f) : r->GetRepeatedUInt64(m, f, i));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return Orvo::Format("{0}", single ? r->GetDouble(m, f) : r->GetRepeatedDouble(m, f, i));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return Orvo::Format("{0}", single ? r->GetFloat(m, f) : r->GetRepeatedFloat(m, f, i));
    case FieldDescriptor::CPPTYPE_BOOL:
        return (single ? r->GetBool(m, f) : r->GetRepeatedBool(m, f, i)) ? "True" : "False";
    case FieldDescriptor::CPPTYPE_ENUM: {
        // Read as a plain number so that a value the schema does not know survives; it has no
        // descriptor and is printed as its number.
        const int value = single ? r->GetEnumValue(m, f) : r->GetRepeatedEnumValue(m, f, i);
        const auto* e = f->enum_type()->FindValueByNumber(value);
        return e ? ScalableServerHelper::EnumName(e->name()) : std::to_string(value);
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        // The getter may build the string in scratch and return a reference to it, so scratch has
        // to live as long as text.
        std::string scratch;
        const std::string& text =
            single ? r->GetStringReference(m, f, &scratch) : r->GetRepeatedStringReference(m, f, i, &scratch);
        // Raw bytes are shown by length only, as in byte[16].
        if (f->type() == FieldDescriptor::TYPE_BYTES) return Orvo::Format("byte[{0}]", text.size());
        return text;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return online::protocol::ToText(single ? r->GetMessage(m, f) : r->GetRepeatedMessage(m, f, i));
    }
    return {};
}

bool Contains(const google::protobuf::RepeatedField<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Reads the big-endian length that BuildFrame writes: 00 00 01 2C gives 300. Fewer than four
// bytes, or four zero bytes, give no size.
std::optional<std::int32_t> ScalableServerHelper::ReadPayloadSize(const std::uint8_t* bytes, std::size_t count)
{
    if (count < 4 || (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0)) return std::nullopt;
    // Each byte is widened to unsigned before the shift, since a byte of 128 or more moved up by
    // 24 bits does not fit a signed int.
    const std::uint32_t value = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                                (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
    return static_cast<std::int32_t>(value);
}

// The prefix counts the packet alone, not its own four bytes: a 300-byte packet starts with 00 00
// 01 2C and makes a 304-byte frame.
std::string ScalableServerHelper::BuildFrame(const std::string& packetBytes)
{
    const std::uint32_t n = static_cast<std::uint32_t>(packetBytes.size());
    std::string frame;
    frame.reserve(packetBytes.size() + 4);
    frame += char((n >> 24) & 0xFF);
    frame += char((n >> 16) & 0xFF);
    frame += char((n >> 8) & 0xFF);
    frame += char(n & 0xFF);
    frame += packetBytes;
    return frame;
}

const std::map<int, std::string>& ScalableServerHelper::RequestMapByTag()
{
    // Built on the first call, which C++ guarantees happens once even with several threads, and
    // never changed afterwards, so the returned reference stays valid.
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> names;
        for (int number : kNamedRequests) {
            names[number] = PascalCase(online::protocol::RequestFieldName(number));
        }
        return names;
    }();
    return table;
}

std::optional<std::string> ScalableServerHelper::GetRequestName(int requestNumber)
{
    const auto& table = RequestMapByTag();
    auto it = table.find(requestNumber);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// Relies on a request's number being also the number of the field that carries it. The result
// points into the given message and must not outlive it. It is null when the number has no name,
// when no message field has that number, or when the field is not set.
const google::protobuf::Message* ScalableServerHelper::GetRequestByMessage(const Message& message)
{
    const auto name = GetRequestName(message.request_number());
    if (!name) return nullptr;
    const FieldDescriptor* field = Message::descriptor()->FindFieldByNumber(message.request_number());
    if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
        Orvo::Log::Error(Orvo::Format("{0} not found ({1})", *name, "no such case"), Orvo::GameLogTags::ScalableServer);
        return nullptr;
    }
    const Reflection* r = message.GetReflection();
    // Without this check GetMessage would return the type's default instance, and an absent
    // request would look like an empty one.
    if (!r->HasField(message, field)) return nullptr;
    return &r->GetMessage(message, field);
}

// Whole seconds since the Unix epoch, taken from the wall clock, so it can jump when the system
// time is changed.
std::int64_t ScalableServerHelper::Timestamp()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Writes one line per field that is set, such as "#3 game_id - 42", in the order of the schema.
// The exclusions are matched by schema name against the top-level fields only; nested messages are
// printed by ToText.
std::string ScalableServerHelper::PrettyPrintFromMessage(const google::protobuf::Message& message,
                                                         const std::set<std::string>& excludedFields)
{
    std::string out;
    const auto* descriptor = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* f = descriptor->field(i);
        if (excludedFields.count(f->name())) continue;
        std::string value;
        if (f->is_repeated()) {
            const int size = r->FieldSize(message, f);
            if (size == 0) continue;
            value = "[";
            for (int k = 0; k < size; ++k) {
                if (k) value += ",";
                // Redaction is applied per element, so a secret list still shows how many values
                // it has.
                value +=
                    online::protocol::IsSecretField(f) ? online::protocol::kRedactedText : ScalarText(message, f, k);
            }
            value += "]";
        } else {
            // proto3 scalars count as present when they differ from their default
            if (!r->HasField(message, f)) continue;
            value = online::protocol::IsSecretField(f) ? online::protocol::kRedactedText : ScalarText(message, f, -1);
        }
        out += Orvo::Format("#{0} {1} - {2}\n", f->number(), f->name(), value);
    }
    return out;
}

// Unlike PascalCase it also lowers the remaining letters, as schema enum names are in capitals:
// "IN_PROGRESS" becomes "InProgress".
std::string ScalableServerHelper::EnumName(const std::string& schemaName)
{
    std::string out;
    bool upper = true;
    for (char c : schemaName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        const unsigned char u = static_cast<unsigned char>(c);
        out += upper ? char(std::toupper(u)) : char(std::tolower(u));
        upper = false;
    }
    return out;
}

// Gives -1 when the player is not in the report, and callers that need to tell that case apart
// must test for it.
std::int32_t ScalableServerHelper::PlayerLocalId(const StatusReport& report, std::int32_t wwwId)
{
    for (const auto& player : report.players()) {
        if (player.w_w_w_id() == wwwId) return player.id();
    }
    return -1;
}

bool ScalableServerHelper::HasPlayerForfeited(const StatusReport& report, std::int32_t wwwId)
{
    return Contains(report.forfeiters(), PlayerLocalId(report, wwwId));
}

bool ScalableServerHelper::HasPlayerTimedOut(const StatusReport& report, std::int32_t wwwId)
{
    return Contains(report.timed_out_players(), PlayerLocalId(report, wwwId));
}

bool ScalableServerHelper::HasPlayerSeenOutcome(const StatusReport& report, std::int32_t wwwId)
{
    // The list names those who have not seen the outcome yet, so a player missing from it counts
    // as having seen it.
    return !Contains(report.outcome_not_seen(), PlayerLocalId(report, wwwId));
}

// Having left the game counts here, while CanBeResumed looks only at forfeits and time-outs.
bool ScalableServerHelper::IsPlayerHotSwappedByBot(const StatusReport& report, std::int32_t wwwId)
{
    const std::int32_t id = PlayerLocalId(report, wwwId);
    return Contains(report.forfeiters(), id) || Contains(report.timed_out_players(), id) ||
           Contains(report.left_players(), id);
}

// A forfeit or time-out rules the game out whatever its status. A finished game can be reopened
// only until the player has seen the outcome.
bool ScalableServerHelper::CanBeResumed(const StatusReport& report, std::int32_t wwwId)
{
    if (HasPlayerForfeited(report, wwwId) || HasPlayerTimedOut(report, wwwId)) return false;
    switch (report.status()) {
    case GameStatus::IN_PROGRESS:
    case GameStatus::NOT_STARTED:
    case GameStatus::FIRST_USER_DATA_ROUND:
    case GameStatus::SIMULTANEOUS: return true;
    case GameStatus::OUTCOME: return !HasPlayerSeenOutcome(report, wwwId);
    default: return false;
    }
}

// Accepts what CanBeResumed accepts plus a game still waiting on an invitation. The forfeit and
// time-out test is repeated here because that extra case does not pass through CanBeResumed.
bool ScalableServerHelper::IsStillValid(const StatusReport& report, std::int32_t wwwId)
{
    if (HasPlayerForfeited(report, wwwId) || HasPlayerTimedOut(report, wwwId)) return false;
    return report.status() == GameStatus::WAITING_INVITATION || CanBeResumed(report, wwwId);
}

// Narrower than CanBeResumed: a game that has not started, or that has reached its outcome, cannot
// be forfeited.
bool ScalableServerHelper::IsForfeitable(const StatusReport& report, std::int32_t wwwId)
{
    if (HasPlayerForfeited(report, wwwId) || HasPlayerTimedOut(report, wwwId)) return false;
    return report.status() == GameStatus::IN_PROGRESS || report.status() == GameStatus::FIRST_USER_DATA_ROUND ||
           report.status() == GameStatus::SIMULTANEOUS;
}

namespace {
// The seat matters only while the game is IN_PROGRESS. In the two rounds played together, the
// number of user data entries decides: player 1 is still to play with one entry (1 < 2) and done
// with two.
bool IsTurn(const StatusReport& report, std::int32_t wwwId, std::int32_t seat)
{
    const std::int32_t id = ScalableServerHelper::PlayerLocalId(report, wwwId);
    if (id == -1) return false;
    switch (report.status()) {
    case GameStatus::IN_PROGRESS: return id == seat;
    case GameStatus::FIRST_USER_DATA_ROUND:
    case GameStatus::SIMULTANEOUS: return id < 0 || report.user_data_size() < id + 1;
    default: return false;
    }
}
}  // namespace

// Differs from IsPlayerActive only for an IN_PROGRESS game, where this one compares with turn_id
// and the other with active_player.
bool ScalableServerHelper::IsTurnOfPlayer(const StatusReport& report, std::int32_t wwwId)
{
    return IsTurn(report, wwwId, report.turn_id());
}

bool ScalableServerHelper::IsPlayerActive(const StatusReport& report, std::int32_t wwwId)
{
    return IsTurn(report, wwwId, report.active_player());
}

}  // namespace CorvaneNet::Network::ScalableServer
