// What the application remembers about its user beyond the settings: the play record inside the configuration,
// the per-user game data ("GameData" save), one achievement's progress, and seat colour dealing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "saves/SaveManager.h"

namespace Fennick::SaveModule {

enum class ESortingMethod : std::int32_t {
    None = 0,
    Cost = 1,
    Playability = 2,
    CardColor = 3,
    Tags = 4,
    Chronological = 5,
    Name = 6,
    ID = 7,
};

enum class EPlayerColor : std::int32_t { Green = 0, Grey = 1, Yellow = 2, Red = 3, Blue = 4, None = 5 };

class UserData {
public:
    std::vector<std::int32_t> UsedTileTypes;  // EGridTileType values
    std::vector<std::string> OndrelCardsPlayed;
    std::vector<std::int32_t> DroviaCorpoPlayed;  // ECorporationType values
    bool FullAwardsVantis = false;
    bool FullAwardsTolvane = false;
    bool FullMilestonesVantis = false;
    bool FullMilestonesTolvane = false;
    bool TolvaneSoloWin = false;
    bool VantisSoloWin = false;
    bool IsTutorialComplete = false;
    float TotalTimeInApp = 0.f;
    float TotalTimeInGame = 0.f;
    ESortingMethod CardSortingMethod = ESortingMethod::None;
    ESortingMethod PlayedCardSortingMethod = ESortingMethod::None;
    int CardSortingModifier = 0;
    int PlayedCardSortingModifier = 0;
    std::vector<std::int32_t> HestrelsInteractedWith;  // EHestrelType values

    void WriteJson(Json& out) const;
    void ReadJson(JsonIn& in);
};

// Per online game, when the user last read its chat: "MM/dd/yyyy HH:mm:ss".
struct GameDateTime {
    std::int64_t gameID = 0;
    std::string dateTime;
};

class UserGameData {
public:
    static constexpr const char* SAVE_NAME = "GameData";

    std::optional<std::vector<EPlayerColor>> ColorOrderPreference;
    bool RandomColor = true;
    std::optional<std::vector<GameDateTime>> lastMessagesReceived;

    EPlayerColor GetPreferredColor() const;
    void AddGameDateTime(std::int64_t gameId, Clock::time_point time);
    const GameDateTime* FindGameDateTime(std::int64_t gameId) const;
    void RemoveGameDateTime(std::int64_t gameId);
    // -2 without an entry for the game; otherwise the sign of (entry time - time), to the second.
    int CompareTo(std::int64_t gameId, Clock::time_point time) const;

    static std::string FormatDateTime(Clock::time_point time);
    static bool ParseDateTime(const std::string& text, std::int64_t& secondsSinceEpoch);

    Json ToJson() const;
    // A text that is not this record gives none.
    // A local save must carry its content digest; the web API's copy carries none of ours.
    static std::optional<UserGameData> FromJsonText(std::string_view text, std::string* error = nullptr,
                                                    bool fromLocalSave = false);

    // The "GameData" save: written whole, read back with the members it holds.
    bool SaveLocal() const;
    static std::optional<UserGameData> LoadLocal();
};

class AchievementProgression : public BaseSave {
public:
    AchievementProgression() = default;
    explicit AchievementProgression(std::int32_t id) : AchievementID(id) {}

    std::int32_t AchievementID = 0;  // EAchievement value
    bool AchievementActivated = false;
    int AchievementProgressionValue = 0;

    const char* SaveTypeName() const override { return "AchievementProgression"; }
    void WriteJson(Json& out) const override;
    void ReadJson(JsonIn& in) override;
};

class PlayerColorPreference {
public:
    explicit PlayerColorPreference(int localId) : LocalId(localId) {}
    int LocalId;
    bool Random = true;
    std::vector<EPlayerColor> PreferredOrder;

    void Setup(const UserGameData* data);

    static const std::vector<EPlayerColor>& colorPool();
    // Seat colours indexed by local id - 1; humanLocalId 0 when the game has no local human seat. A seat left
    // without a colour of the pool gets None.
    static std::vector<EPlayerColor> GetPlayerColorOrder(int seatCount, int humanLocalId, EPlayerColor preferred);
};

}  // namespace Fennick::SaveModule
