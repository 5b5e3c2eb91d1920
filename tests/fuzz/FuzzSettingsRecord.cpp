// The settings record of an online game, as a joining client or a lobby list decodes it from the server.
#include <cstdint>
#include <string>

#include "flow/QV_GameInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto record = QV_GameInfo::DecodeGameInfoData(bytes)) {
        // A record that decodes writes again and reads back alike.
        auto again = QV_GameInfo::DecodeGameInfoData(QV_GameInfo::EncodeGameInfoData(*record));
        if (!again || again->GameSeed != record->GameSeed ||
            again->ExtensionActionCards != record->ExtensionActionCards ||
            again->SelectedCorporationHighlightDraw != record->SelectedCorporationHighlightDraw ||
            again->GameName != record->GameName)
            __builtin_trap();
    }
    return 0;
}
