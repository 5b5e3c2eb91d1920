// The wire of the event log's bytes, shared by its encoder and its decoder: the wire types and the field numbers
// of the event wrapper, whose one field names the concrete record.
#pragma once

#include <cstdint>

namespace EventLogWire {

constexpr std::uint32_t WT_VARINT = 0;
constexpr std::uint32_t WT_FIXED64 = 1;
constexpr std::uint32_t WT_LENGTH = 2;
constexpr std::uint32_t WT_START_GROUP = 3;
constexpr std::uint32_t WT_END_GROUP = 4;
constexpr std::uint32_t WT_FIXED32 = 5;

// Event wrapper field numbers.
enum EventField : int {
    F_SelectHestrelsTiles = 10,
    F_SolarPhase = 11,
    F_PlayerColorOrder = 12,
    F_DraftCard = 13,
    F_FinalPlantConversion = 14,
    F_GameAction = 15,
    F_PlayerChange = 16,
    F_SelectOndrelCards = 17,
    F_SelectResearchCards = 18,
    F_StartingCard = 19,
    F_StartingCorporation = 20,
};

}  // namespace EventLogWire
