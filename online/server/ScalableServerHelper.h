// Protocol helpers of the game-server client: the frame-length reader, the request-number name table, the Unix
// timestamp, the field printer of the logs, the packed-list reader and the status-report predicates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "async.pb.h"
#include "online/protocol/Envelope.h"
#include "online/protocol/PackedList.h"

namespace CorvaneNet::Network::ScalableServer {

using Packet = online::protocol::Packet;
using Message = online::protocol::Envelope;
using StatusReport = com::quillory::async::StatusReport;
using ProtocolPlayer = com::quillory::Player;

class ScalableServerHelper {
public:
    // N read big-endian from the first four bytes; none when fewer than four are given or all four are zero.
    static std::optional<std::int32_t> ReadPayloadSize(const std::uint8_t* bytes, std::size_t count);
    // The four length bytes of a frame followed by the packet bytes.
    static std::string BuildFrame(const std::string& packetBytes);

    // Request number to the name of the envelope's case property ("AsyncAuthRequest").
    static const std::map<int, std::string>& RequestMapByTag();
    // The row's text, none for a number without a row.
    static std::optional<std::string> GetRequestName(int requestNumber);
    // The filled case named by the message's request number; none for a number without a row or an empty case.
    static const google::protobuf::Message* GetRequestByMessage(const Message& message);

    // Current UTC time in whole seconds since 1970-01-01.
    static std::int64_t Timestamp();

    // "#{0} {1} - {2}\n" per set field in declaration order, skipping the excluded names. Secret values (tokens,
    // passwords, session ids, device tokens) never appear, at any depth.
    static std::string PrettyPrintFromMessage(const google::protobuf::Message& message,
                                              const std::set<std::string>& excludedFields = {});
    // An enumeration value in the generated form: the schema name in mixed case without underscores.
    static std::string EnumName(const std::string& schemaName);

    template <class T>
    static std::optional<T> GetObjectFromDeflateData(const std::string& bytes)
    {
        return online::protocol::GetObjectFromDeflateData<T>(std::string_view(bytes));
    }

    static std::int32_t PlayerLocalId(const StatusReport& report, std::int32_t wwwId);
    static bool HasPlayerForfeited(const StatusReport& report, std::int32_t wwwId);
    static bool HasPlayerTimedOut(const StatusReport& report, std::int32_t wwwId);
    static bool HasPlayerSeenOutcome(const StatusReport& report, std::int32_t wwwId);
    static bool IsPlayerHotSwappedByBot(const StatusReport& report, std::int32_t wwwId);
    static bool CanBeResumed(const StatusReport& report, std::int32_t wwwId);
    static bool IsStillValid(const StatusReport& report, std::int32_t wwwId);
    static bool IsForfeitable(const StatusReport& report, std::int32_t wwwId);
    static bool IsTurnOfPlayer(const StatusReport& report, std::int32_t wwwId);
    static bool IsPlayerActive(const StatusReport& report, std::int32_t wwwId);
    template <class List>
    static int IndexOfPlayer(const List& players, const ProtocolPlayer& target)
    {
        int index = 0;
        for (const auto& player : players) {
            if (player.w_w_w_id() == target.w_w_w_id()) return index;
            ++index;
        }
        return -1;
    }
    template <class List>
    static bool ContainsPlayer(const List& players, const ProtocolPlayer& target)
    {
        return IndexOfPlayer(players, target) != -1;
    }
};

}  // namespace CorvaneNet::Network::ScalableServer
