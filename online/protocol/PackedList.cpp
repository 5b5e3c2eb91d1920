/*
 * Turns a packed list into plain bytes by running zlib over everything behind the two header
 * bytes, 16 KB at a time, into one growing string. A size cap, a corrupt stream and a truncated
 * one all end in a log line and no result, so partial output never reaches the caller.
 */
#include "online/protocol/PackedList.h"

#include <zlib.h>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace online::protocol {

std::optional<std::string> InflatePackedList(ByteView packed, std::size_t maxInflatedBytes)
{
    if (packed.size() < 2) {
        Orvo::Log::Error(Orvo::Format("Packed list too short: {0} bytes", packed.size()),
                         Orvo::GameLogTags::ScalableServer);
        return std::nullopt;
    }
    z_stream stream{};
    // Negative window bits select raw deflate, where zlib expects no header and checks no trailer;
    // the two header bytes therefore have to be cut off first.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        Orvo::Log::Error("Packed list: inflater not available", Orvo::GameLogTags::ScalableServer);
        return std::nullopt;
    }
    const ByteView deflated = packed.subspan(2);
    stream.next_in = const_cast<Bytef*>(deflated.data());
    stream.avail_in = static_cast<uInt>(deflated.size());

    std::string out;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        // Tested before the append, so the string never outgrows the cap; a list of exactly the
        // maximum size still passes.
        if (out.size() + produced > maxInflatedBytes) {
            inflateEnd(&stream);
            Orvo::Log::Error(Orvo::Format("Packed list inflates beyond {0} bytes", maxInflatedBytes),
                             Orvo::GameLogTags::ScalableServer);
            return std::nullopt;
        }
        out.append(chunk, produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_BUF_ERROR;  // input ended inside the deflate data
        }
    }
    const char* reason = stream.msg != nullptr ? stream.msg : "truncated deflate data";
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        Orvo::Log::Error(Orvo::Format("Packed list cannot be inflated: {0}", reason),
                         Orvo::GameLogTags::ScalableServer);
        return std::nullopt;
    }
    return out;
}

// Called when the bytes inflated well but did not parse as the message; InflatePackedList logs its
// own failures, so one bad list gives one log line.
void LogPackedListFailure(const google::protobuf::Descriptor* type, DecodeError error)
{
    Orvo::Log::Error(Orvo::Format("Packed {0} cannot be decoded: {1}", type->full_name(), ToString(error)),
                     Orvo::GameLogTags::ScalableServer);
}

}  // namespace online::protocol
