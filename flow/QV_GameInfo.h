// The game's settings on top of the table: variant, expansions, board, extra decks, corporation draw, seed,
// generation order, the local save, name and creating version. One object for the whole application.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/GameInfo.h"
#include "flow/QV_Player.h"
#include "model/IGameModelContext.h"
#include "model/QV_RulesTypes.h"
#include "saves/GameOptions.h"

class QV_GameDataSet;
// Only declared here, while QV_GameInfo owns one through a unique_ptr. Code that destroys a
// QV_GameInfo therefore has to see the full definition, since the unique_ptr deletes through it.
class QV_CustomSetupData;
struct GameVariantDataInfo;

namespace Fennick::SaveModule {
class LocalGameSave;
class OnlineGameParameters;
struct LocalGameSettings;
}  // namespace Fennick::SaveModule

// Every value is written out and the underlying type is fixed at 32 bits, so an entry inserted
// between two others leaves the existing numbers as they are. A fresh QV_GameInfo starts as
// create.
enum class ELaunchMethod : std::int32_t {
    create = 0,
    join = 1,
    resume = 2,
    matchmaking = 3,
    inviteSent = 4,
    inviteReceived = 5,
    previousMap = 6,
    restart = 7,
};

class QV_GameInfo;

// The settings as the model reads them.
class QV_GameSettingsView : public IQV_GameSettings {
public:
    // Keeps a reference and no copy of the settings, so the view must not outlive the QV_GameInfo
    // it was made from. The constructor is explicit, so a QV_GameInfo never turns into a view
    // unasked.
    explicit QV_GameSettingsView(const QV_GameInfo& info) : m_Info(info) {}
    EBoardType GetBoardType() const override;
    std::vector<int> GetPlayersLocalIDs() const override;
    EAILevel GetPlayerAILevel(int playerLocalId) const override;
    EGameVariant GetVariantType() const override;
    bool IsOnline() const override;
    bool UseTR63() const override;
    bool UseDrovia() const override;
    bool UseHestrels() const override;
    bool IsVovavedavuroRateReached(int vovavedavuroRating) const override;
    int GetCurrentPlayerLocalId() const override;
    bool IsExtensionUsed(EGameExtension extension) const override;
    // The result tells whether a name was found; the name itself comes back through the reference
    // parameter.
    bool TryGetPlayerName(int playerLocalId, std::string& name) const override;
    bool IsPlayerReplaced(int playerLocalId) const override;
    const AIValuesDataSet* GetTutorialAIValues() const override;

private:
    const QV_GameInfo& m_Info;
};

class QV_GameInfo : public Fennick::CorvaneModule::GameInfo, public Fennick::SaveModule::GameOptions {
public:
    // The settings record that travels to the other players of an online game.
    struct QV_GameInfoData {
        // Written as the class name by EncodeGameInfoData and demanded again by
        // DecodeGameInfoData, so it is part of the exchanged bytes and has to stay the same on
        // both sides.
        static constexpr const char* SerializedTypeName = "QVD.GameData.QV_GameInfo+QV_GameInfoData";
        // Has to equal the number of members listed in DescribeLayout and in RecordFields(), 19 in
        // each. DecodeOwnFormat refuses a record whose stored count differs, so a new member means
        // changing the struct, both lists and this number together.
        static constexpr int MemberCount = 19;
        // The numbers have a fixed width and enums are carried as plain numbers, so the record
        // does not depend on the size of int or of an enum on either machine.
        std::int32_t GameSeed = 0;
        std::int32_t GameVariant = 0;
        bool UseOndrelPhase = false;
        bool UseDrovia = false;
        bool UseDroviaSolarPhase = false;
        bool UseTR63 = false;
        bool UseBrennic = false;
        bool UseTrevanPromoPack = false;
        bool UseHestrels = false;
        std::int32_t BoardType = 0;
        // An optional list can tell "no list" from "a list with nothing in it", which the plain
        // vector of the live settings cannot. The deck ids travel as 32-bit numbers.
        std::optional<std::vector<std::int32_t>> ExtensionActionCards;
        std::optional<std::vector<std::int32_t>> ExtensionCorporationCards;
        std::int32_t CorporationCardsDrawType = 0;
        std::optional<std::map<std::int32_t, std::int32_t>> SelectedCorporationHighlightDraw;
        bool UseBeginnerCorporation = false;
        bool UseExtandedStart = false;
        bool IsDraftUsed = false;
        std::optional<std::string> GameName;
        std::optional<std::string> GameVersionCreated;

        template <typename L>
        static void DescribeLayout(L& layout);

        // Derived from UseHestrels and not stored, so it takes no place in the stream. The Drovia
        // counterpart, UseDroviaSolarPhase, is a stored member of its own.
        bool UseHestrelsSolarPhase() const { return UseHestrels; }
        bool HasCorporateEraVariant() const
        {
            // The enum is turned into a number, not the number into an enum: a value outside
            // EGameVariant that came in with the bytes simply compares unequal.
            return GameVariant == static_cast<std::int32_t>(EGameVariant::CorporateEra);
        }
        bool HaveContent(EGameExtension extension) const;
        // Either source is enough: a game with UseTR63 set counts as having Ondrel content even
        // when HaveContent finds none.
        bool HasAnyOndrelExtensionContent() const { return UseTR63 || HaveContent(EGameExtension::Ondrel); }
        bool UsesExtension(EGameExtension extension) const;
    };

    explicit QV_GameInfo(const QV_GameDataSet* dataSet);
    // Rebuilds the settings and seats of a saved local game.
    QV_GameInfo(const QV_GameDataSet* dataSet, std::shared_ptr<Fennick::SaveModule::LocalGameSave> save);

    const GameVariantDataInfo* GameVariantInfo = nullptr;
    std::unique_ptr<QV_CustomSetupData> m_CustomSetupData;
    std::vector<int> GenerationPlayerOrder;
    // Shared ownership: the save handed to the second constructor can be held by other code at the
    // same time, and it lives until its last holder lets go.
    std::shared_ptr<Fennick::SaveModule::LocalGameSave> LocalGameSave;
    int GameSeed = 0;
    ELaunchMethod LaunchMethod = ELaunchMethod::create;
    EBoardType BoardType = EBoardType::Oskarel;
    // Typed deck ids here, 32-bit numbers in QV_GameInfoData; a conversion between the two has to
    // handle the record's list being absent, which a plain vector has no way to express.
    std::vector<ECardDeckId> ExtensionActionCards;
    std::vector<ECorporationDeckId> ExtensionCorporationCards;
    bool ShuffleCorporations = true;
    int CorporationCardsDrawType = 0;
    std::map<ECorporationDeckId, int> SelectedCorporationHighlightDraw;
    bool UseBeginnerCorporation = false;
    std::string GameName;
    std::string GameVersionCreated;
    // The running tutorial's side of this game, set by the tutorial that starts it and asked first: its custom
    // set-up, and the AI weights of its current step. Unset outside a tutorial.
    std::function<const QV_CustomSetupData*()> TutorialCustomSetup;
    // Like TutorialCustomSetup this may be empty, and calling an empty std::function throws. Test
    // it first, as QV_HumanAgent::SelectCardsToKeep does with TutorialCustomSetup.
    std::function<const AIValuesDataSet*()> TutorialAIValues;

    bool UseHestrelsSolarPhase() const { return UseHestrels; }
    const QV_GameDataSet* GameDataSet() const { return m_GameDataSet; }
    // Hands out the member view by reference, so the result is valid for as long as this object
    // is.
    const IQV_GameSettings& Settings() const { return m_SettingsView; }

    // Creation and reset.
    void Reset() override;
    void SetGameVariant(EGameVariant variant);
    void SetGameAsSoloModeGame();
    void GenerateNewRandomSeed();
    // Takes the seed as it is, with no range check: zero and negative values are stored like any
    // other.
    void ForceGameSeed(int seed) { GameSeed = seed; }
    void GenerateGameID();

    // Seats.
    using GameInfo::CreatePlayer;
    // Overriding one CreatePlayer would hide the base class's other overloads; the using
    // declaration above keeps them callable on a QV_GameInfo.
    Fennick::CorvaneModule::Player* CreatePlayer(std::optional<quillory::Player> record, int position,
                                                 EAgentType agentType, Fennick::CorvaneModule::EPresence presence,
                                                 std::string name) override;
    std::unique_ptr<::GameState> CreateGameState() override;
    std::optional<std::string> GetGameInfoByteData() const override;
    void PopulateDataOnStatusReport(const Fennick::CorvaneModule::StatusReport& report) override;

    // Questions and views.
    bool IsSoloModeGame() const;
    bool IsDraftVariantGame() const { return IsDraftUsed; }
    bool IsExtensionUsed(EGameExtension extension) const;
    // The bound is exclusive: a rating of 62 does not reach the rate, 63 does.
    bool IsVovavedavuroRateReached(int rating) const { return rating > 62; }
    const QV_CustomSetupData* CustomSetupData() const;
    // A null from CustomSetupData() is what marks an ordinary game, so callers test the pointer
    // before they read a set-up from it.
    bool IsCustomGame() const { return CustomSetupData() != nullptr; }
    QV_Player* CurrentPlayer() const;
    QV_Player* GetPlayerWithLocalId(int id) const;
    std::vector<int> GetPlayersLocalIDs() const;
    std::vector<QV_Player*> QVPlayers() const;
    QV_Player* GetMyPlayer() const;
    // The turn follows UserAllowedToPlayLocalID, not the first entry of GenerationPlayerOrder;
    // changing the generation order alone does not make it this player's turn.
    bool IsItMyTurn() const { return GetMyPlayerLocalId() == UserAllowedToPlayLocalID; }
    int GetLocalHumanPlayerLocalId() const;
    int GetPlayerCountHuman() const;
    int GetPlayerCountAI() const;
    bool IsPassAndPlayGame() const;
    bool IsDevicePassedToHuman(int nextId) const;
    int GetTurnIndex() const;
    std::string GetGameMode() const;
    int GetPlayerPlayOrder() const;
    std::string GetHighestAILevel() const;
    // Replaces the whole order by a copy of the given one. The ids are not compared with the seats
    // here, so the caller must pass local ids that exist.
    void SetGenerationOrder(const std::vector<int>& order) { GenerationPlayerOrder = order; }
    void ChangePlayerToNextPlayer(int nextId);
    void ChangeGenerationOrder();
    // What the local save of this game keeps of its settings (the seats and the log are the running game's).
    Fennick::SaveModule::LocalGameSettings ToLocalGameSettings() const;
    void SetExtensionParameters(const Fennick::SaveModule::OnlineGameParameters& parameters);
    std::unique_ptr<Fennick::SaveModule::OnlineGameParameters> GetExtensionParameters(
        Fennick::SaveModule::OnlineGameParameters* given) const;
    std::string ToString() const;

    // The settings record.
    static QV_GameInfoData ToGameInfoData(const QV_GameInfo& settings);
    // None (with the error logged) when the bytes are not exactly a settings record.
    static std::optional<QV_GameInfoData> GetGameInfoData(const Fennick::CorvaneModule::GameConfigurationData& data);
    // The bytes peers exchange: the binary object stream of the record. Decoding also reads the records of the
    // earlier own format (they begin with ByteConverter::Magic).
    static std::string EncodeGameInfoData(const QV_GameInfoData& record);
    // Both formats end in the same record type, so a caller need not know which one it received.
    // An empty result means the bytes were refused, and callers have to test for it before reading
    // a member.
    static std::optional<QV_GameInfoData> DecodeGameInfoData(const std::string& bytes);
    // False, with nothing changed, when the record does not decode.
    bool SetGameInfoByData(const Fennick::CorvaneModule::GameConfigurationData& data);

    // Replaces every human seat by the AI (the developer set-up's option).
    static inline bool s_DebugReplaceHumansByAI = false;

protected:
    std::unique_ptr<Fennick::CorvaneModule::BaseAgent> CreateAgent(Fennick::CorvaneModule::Player* player,
                                                                   EAgentType agentType) override;
    std::unique_ptr<Fennick::CorvaneModule::Player> NewPlayer(std::optional<quillory::Player> record,
                                                              Fennick::CorvaneModule::EPresence presence,
                                                              std::string name) override;
    void SetAILevelOnAgent(Fennick::CorvaneModule::BaseAgent* agent, EAILevel level) override;

private:
    // Not owned: the data set is only pointed to, so it has to outlive this object.
    const QV_GameDataSet* m_GameDataSet = nullptr;
    // Bound to this very object when it is constructed. Only the reference is taken at that point
    // and no setting is read, so it does not matter that the constructor has not finished yet.
    QV_GameSettingsView m_SettingsView{*this};
};

// A template over the layout type, so one list of members can serve different visitors. The body
// stays in the header because each file that uses it with its own L must see it.
template <typename L>
void QV_GameInfo::QV_GameInfoData::DescribeLayout(L& layout)
{
    // Each name is a string next to its member pointer, and the compiler does not compare the two.
    // After renaming a member, change the string only if the stored name is meant to change as
    // well.
    layout.Member("GameSeed", &QV_GameInfoData::GameSeed);
    layout.Member("GameVariant", &QV_GameInfoData::GameVariant);
    layout.Member("UseOndrelPhase", &QV_GameInfoData::UseOndrelPhase);
    layout.Member("UseDrovia", &QV_GameInfoData::UseDrovia);
    layout.Member("UseDroviaSolarPhase", &QV_GameInfoData::UseDroviaSolarPhase);
    layout.Member("UseTR63", &QV_GameInfoData::UseTR63);
    layout.Member("UseBrennic", &QV_GameInfoData::UseBrennic);
    layout.Member("UseTrevanPromoPack", &QV_GameInfoData::UseTrevanPromoPack);
    layout.Member("UseHestrels", &QV_GameInfoData::UseHestrels);
    layout.Member("BoardType", &QV_GameInfoData::BoardType);
    layout.Member("ExtensionActionCards", &QV_GameInfoData::ExtensionActionCards);
    layout.Member("ExtensionCorporationCards", &QV_GameInfoData::ExtensionCorporationCards);
    layout.Member("CorporationCardsDrawType", &QV_GameInfoData::CorporationCardsDrawType);
    layout.Member("SelectedCorporationHighlightDraw", &QV_GameInfoData::SelectedCorporationHighlightDraw);
    layout.Member("UseBeginnerCorporation", &QV_GameInfoData::UseBeginnerCorporation);
    layout.Member("UseExtandedStart", &QV_GameInfoData::UseExtandedStart);
    layout.Member("IsDraftUsed", &QV_GameInfoData::IsDraftUsed);
    layout.Member("GameName", &QV_GameInfoData::GameName);
    layout.Member("GameVersionCreated", &QV_GameInfoData::GameVersionCreated);
}
