// The zlib-packed lists of the lobby: the game list and the player list.
#include <cstdint>
#include <string>

#include "online/protocol/BuddyList.h"
#include "online/protocol/PackedList.h"

namespace qa = com::quillory::async;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view packed(reinterpret_cast<const char*>(data), size);
    // A small cap keeps each run quick; the cap's own check is part of what runs.
    constexpr std::size_t cap = 1 << 20;
    (void)online::protocol::GetObjectFromDeflateData<qa::GameList>(packed, cap);
    (void)online::protocol::GetObjectFromDeflateData<qa::LobbyPlayerListRequest::PlayerList>(packed, cap);
    if (auto buddies = online::protocol::GetObjectFromDeflateData<qa::AsyncBuddyList>(packed, cap))
        (void)online::protocol::DescribeBuddies(*buddies);
    return 0;
}
