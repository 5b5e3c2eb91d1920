// Phase ids of the game's state machine.
#pragma once

#include <cstdint>

#include "foundation/EnumInfo.h"

// Gives each phase a fixed number, None being 0 and the others 100 to 114, so moving an entry
// within the list changes no value.
enum class EPhase : std::int32_t {
    None = 0,
    Initialization = 100,
    PlayerColorSetup = 101,
    PlayerSetup = 102,
    Action = 103,
    Production = 104,
    PlayerOrder = 105,
    Research = 106,
    DraftResearch = 107,
    SubDraftResearch = 108,
    FinalPlantConversion = 109,
    EndGame = 110,
    Draft = 111,
    Ondrel = 112,
    Solar = 113,
    GiveRedereEffect = 114,
};
// Repeats the names for the lookup table, so a new phase has to be added here as well.
ORVO_ENUM(EPhase, None, Initialization, PlayerColorSetup, PlayerSetup, Action, Production, PlayerOrder, Research,
          DraftResearch, SubDraftResearch, FinalPlantConversion, EndGame, Draft, Ondrel, Solar, GiveRedereEffect)
