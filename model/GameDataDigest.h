// An integer-only digest of the rules state of one game data: the generation, the global parameters, the decks,
// the board's tiles, the hestrel tiles and every seat's corporation, rating, resources, productions, tags, cards
// and card resources. Cheap enough to take after every event, and built only from ordered containers, so two
// machines that hold the same state agree on it.
#pragma once

#include <cstdint>
#include <string>

class QV_AwardsData;
class QV_GameBoardData;
class QV_GameData;
class QV_GlobalParameterGameData;
class QV_HestrelsTilesGameData;
class QV_MilestonesData;
class QV_PlayerBoardData;

class GameDataDigest {
public:
    static std::uint64_t Of(const QV_GameData& data);
    // The same digest of one part, with the records of that part the whole digest leaves out (a parameter's range,
    // every slot's tile, a claim's player): what a borrowed part is checked against.
    static std::uint64_t OfPart(const QV_GlobalParameterGameData& parameter);
    static std::uint64_t OfPart(const QV_GameBoardData& board);
    static std::uint64_t OfPart(const QV_AwardsData& awards);
    static std::uint64_t OfPart(const QV_MilestonesData& milestones);
    static std::uint64_t OfPart(const QV_HestrelsTilesGameData& tiles);
    static std::uint64_t OfPart(const QV_PlayerBoardData& board);
    // Sixteen hexadecimal digits.
    static std::string ToHex(std::uint64_t digest);
    // The 64-bit FNV-1a digest of a text (the whole state's text form) in sixteen hexadecimal digits: the
    // "digest HEX" the simulator, the clients and the program's autoplay print of a final state.
    static std::string OfText(const std::string& text);
};
