/*
 * Holds a game's settings and its seats, and carries them between a local save, the online
 * parameters, the encoded settings record and a text dump. A new game starts with a fresh state
 * and a reset. A save or a decoded record is then laid over those defaults, so a value the source
 * lacks keeps what was there. Seats are created through the factory methods here, which decide the
 * player and agent classes that the later casts and counts rely on. The settings view only reads
 * from this object and turns missing seats or variants into neutral answers.
 */
#include "flow/QV_GameInfo.h"

#include <algorithm>
#include <sstream>

#include "saves/LocalGameSave.h"
#include "saves/OnlineGameParameters.h"
#include "flow/DeveloperSeats.h"
#include "flow/QV_AIAgent.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/SeededRandom.h"
#include "model/ByteConverter.h"
#include "model/GameEvents.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

using namespace Fennick::CorvaneModule;
using Fennick::SaveModule::OnlineGameParameters;

// The settings view ------------------------------------------------------------------------------------------

EBoardType QV_GameSettingsView::GetBoardType() const { return m_Info.BoardType; }
std::vector<int> QV_GameSettingsView::GetPlayersLocalIDs() const { return m_Info.GetPlayersLocalIDs(); }
EAILevel QV_GameSettingsView::GetPlayerAILevel(int playerLocalId) const
{
    // None therefore means that no seat has this id, or that an AI seat is itself set to None; a
    // human seat does not give it.
    QV_Player* player = m_Info.GetPlayerWithLocalId(playerLocalId);
    if (!player) return EAILevel::None;
    // A human seat uses the weights of Hard.
    return player->IsAI() ? player->AILevel() : EAILevel::Hard;
}
EGameVariant QV_GameSettingsView::GetVariantType() const
{
    // The variant info is null when there is no variant data set to look it up in, so a null is
    // read as BaseGame here and wherever the variant is written out.
    return m_Info.GameVariantInfo ? m_Info.GameVariantInfo->VariantType : EGameVariant::BaseGame;
}
bool QV_GameSettingsView::IsOnline() const { return m_Info.IsOnline; }
bool QV_GameSettingsView::UseTR63() const { return m_Info.UseTR63; }
bool QV_GameSettingsView::UseDrovia() const { return m_Info.UseDrovia; }
bool QV_GameSettingsView::UseHestrels() const { return m_Info.UseHestrels; }
bool QV_GameSettingsView::IsVovavedavuroRateReached(int rating) const
{
    return m_Info.IsVovavedavuroRateReached(rating);
}
int QV_GameSettingsView::GetCurrentPlayerLocalId() const { return m_Info.CurrentPlayerLocalId(); }
bool QV_GameSettingsView::IsExtensionUsed(EGameExtension extension) const { return m_Info.IsExtensionUsed(extension); }
bool QV_GameSettingsView::TryGetPlayerName(int playerLocalId, std::string& name) const
{
    // On false the caller's string is left as it was, so the result must be checked before the
    // name is used.
    QV_Player* player = m_Info.GetPlayerWithLocalId(playerLocalId);
    if (!player) return false;
    name = player->Name();
    return true;
}
bool QV_GameSettingsView::IsPlayerReplaced(int playerLocalId) const { return m_Info.IsPlayerReplaced(playerLocalId); }
const AIValuesDataSet* QV_GameSettingsView::GetTutorialAIValues() const
{
    // The tutorial supplies its values through a callback that need not be set; null tells the
    // caller that no tutorial values apply.
    return m_Info.TutorialAIValues ? m_Info.TutorialAIValues() : nullptr;
}

// Creation and reset -----------------------------------------------------------------------------------------

QV_GameInfo::QV_GameInfo(const QV_GameDataSet* dataSet) : m_GameDataSet(dataSet)
{
    // The state has to exist from here on: the save constructor, ChangePlayerToNextPlayer and
    // SetGameInfoByData all use it without a null check.
    GameState = CreateGameState();
    SetGameVariant(EGameVariant::BaseGame);
    QV_GameInfo::Reset();
}

// Delegates first, so the object is already a complete default game with a random seed when the
// save is read. A null save therefore leaves a usable BaseGame without seats rather than a
// half-filled object.
QV_GameInfo::QV_GameInfo(const QV_GameDataSet* dataSet, std::shared_ptr<Fennick::SaveModule::LocalGameSave> save)
    : QV_GameInfo(dataSet)
{
    if (!save) return;
    GameID = save->GameID;
    for (const auto& entry : save->Players) {
        Fennick::CorvaneModule::Player* player = CreatePlayer(
            std::nullopt, entry.PlayerLocalID, static_cast<EAgentType>(entry.m_AgentType), EPresence::inGame, "");
        // The cast asks for the agent the seat really has, not for the saved type. When the
        // developers' hand-over puts an AI on a seat saved as human, that AI takes the saved level
        // as well; a seat without an agent is passed over.
        QV_AIAgent* ai = player ? dynamic_cast<QV_AIAgent*>(player->Agent()) : nullptr;
        if (ai) ai->SetAILevel(static_cast<EAILevel>(entry.m_AILevel));
    }
    // Has to stay ahead of CopyOptionsFrom: SetGameVariant clears UseExtendedStart for every
    // variant but SoloMode, and run later it would do so after the options had been copied.
    SetGameVariant(save->GameVariant());
    // A saved base without an event list is not taken over, and the state keeps the base it was
    // created with.
    if (save->GameStateBase && save->GameStateBase->Events) {
        GameState->SetBase(save->GameStateBase);
    }
    if (save->StateSummary) GameState->StateSummary = *save->StateSummary;
    // The position goes to the first event however many events the save holds; the list itself is
    // not shortened.
    GameState->ForceSetCurrentEventIndex(0);
    // The current seat becomes the one that started the game, not the one that was to move when it
    // was saved. With a starting order of 2, 3, 1 seat 2 is current. Without an order the current
    // seat is left alone.
    if (!save->StartingPlayerOrder.empty()) {
        GameState->SetStartingPlayerOrder(save->StartingPlayerOrder);
        SetCurrentPlayerLocalId(save->StartingPlayerOrder.front());
    }
    GameSeed = save->GameSeed;
    CopyOptionsFrom(*save);
    BoardType = save->BoardType;
    ExtensionActionCards = save->ExtensionActionCards;
    ExtensionCorporationCards = save->ExtensionCorporationCards;
    CorporationCardsDrawType = save->CorporationCardsDrawType;
    SelectedCorporationHighlightDraw = save->SelectedCorporationHighlightDraw;
    UseBeginnerCorporation = save->UseBeginnerCorporation;
    GameName = save->GameName;
    GameVersionCreated = save->GameVersionCreated;
    // Moved last because every line above still reads from the save; after this the parameter is
    // empty and the game holds the save itself.
    LocalGameSave = std::move(save);
}

// The base is reset first so that the values set here are the ones that remain. A new seed is
// drawn each time, so whoever needs a given seed must set it after the reset, as the save
// constructor does. Pointers obtained from the stored custom set-up end here.
void QV_GameInfo::Reset()
{
    GameInfo::Reset();
    LocalGameSave.reset();
    SetGameVariant(EGameVariant::BaseGame);
    GenerateNewRandomSeed();
    m_CustomSetupData.reset();
}

// Without a data set even SoloMode leaves the info null, and the game then answers as BaseGame.
// Leaving SoloMode also drops the extended start, so a caller that wants to set that flag itself
// must do so after this call.
void QV_GameInfo::SetGameVariant(EGameVariant variant)
{
    GameVariantInfo = (m_GameDataSet && m_GameDataSet->GameVariantDataSet)
                          ? m_GameDataSet->GameVariantDataSet->GetGameVariantDataInfoByID(variant)
                          : nullptr;
    if (variant != EGameVariant::SoloMode) UseExtendedStart = false;
}

// Draft and beginner corporation are switched off along with the variant, while UseExtendedStart
// keeps its value because SetGameVariant spares it for SoloMode.
void QV_GameInfo::SetGameAsSoloModeGame()
{
    SetGameVariant(EGameVariant::SoloMode);
    IsDraftUsed = false;
    UseBeginnerCorporation = false;
}

void QV_GameInfo::GenerateNewRandomSeed()
{
    QVD::SeededRandom generator;
    GameSeed = generator.Next();
}

void QV_GameInfo::GenerateGameID()
{
    QVD::SeededRandom generator;
    const std::int64_t a = generator.Next();
    const std::int64_t b = generator.Next();
    // The first number fills the upper 32 bits and the second the lower ones: 1 and 5 give
    // 4294967296 + 5 = 4294967301. The shift is done unsigned so that a large first number cannot
    // overflow a signed type. The second must not be negative, or its sign bits would cover the
    // upper half.
    GameID = static_cast<std::int64_t>((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint64_t>(b));
}

namespace {

// The developers' hand-over of every seat to the AI holds for custom games only.
bool ReplacesSeatsByAI() { return QV_GameInfo::s_DebugReplaceHumansByAI && DeveloperSeats::CustomGameOn; }

}  // namespace

// Seats ------------------------------------------------------------------------------------------------------

Fennick::CorvaneModule::Player* QV_GameInfo::CreatePlayer(std::optional<quillory::Player> record, int position,
                                                          EAgentType agentType, EPresence presence, std::string name)
{
    // The seat's ownership passes to AddPlayer through the unique_ptr; the raw pointer that comes
    // back is for use only, and the save constructor allows for its being null.
    return AddPlayer(NewPlayer(std::move(record), presence, std::move(name)), position, agentType);
}

// Null covers three cases alike: no table, no seat with that id, and a seat without a clock. The
// pointer leads into the seat's own clock, so it is good only as long as the seat keeps that
// clock.
const Fennick::CorvaneModule::GameClock* Fennick::CorvaneModule::IServerConnectionHandler::GetPlayerClock(
    std::int32_t seat)
{
    ::QV_GameInfo* table = GameInfo();
    Player* player = table ? table->GetPlayerWithLocalId(seat) : nullptr;
    return player && player->Clock ? &*player->Clock : nullptr;
}

// Seats made here are QV_Player objects. CurrentPlayer, GetPlayerWithLocalId and GetMyPlayer
// depend on it, since they downcast with static_cast and would not notice a seat of another class.
std::unique_ptr<Fennick::CorvaneModule::Player> QV_GameInfo::NewPlayer(std::optional<quillory::Player> record,
                                                                       EPresence presence, std::string name)
{
    return std::make_unique<QV_Player>(std::move(record), presence, std::move(name));
}

// The hand-over is looked at before the type, so that human and AI seats are treated the same
// while it is on. Types other than these two get no agent in either case. A seat without an agent
// counts neither as human nor as AI in the two counting methods, because casting a null agent
// gives null.
std::unique_ptr<BaseAgent> QV_GameInfo::CreateAgent(Fennick::CorvaneModule::Player* player, EAgentType agentType)
{
    if (ReplacesSeatsByAI() && (agentType == EAgentType::Human || agentType == EAgentType::AI)) {
        // A test seat: no agent plays it.
        if (DeveloperSeats::ReplacedByTestAI) return nullptr;
        return std::make_unique<QV_AIAgent>(player);
    }
    switch (agentType) {
    case EAgentType::AI: return std::make_unique<QV_AIAgent>(player);
    case EAgentType::Human: return std::make_unique<QV_HumanAgent>(player);
    default: return nullptr;
    }
}

void QV_GameInfo::SetAILevelOnAgent(BaseAgent* agent, EAILevel level)
{
    // An agent that is not a QV_AIAgent, or a null one, is left alone without an error.
    if (auto* ai = dynamic_cast<QV_AIAgent*>(agent)) ai->SetAILevel(level);
}

std::unique_ptr<::GameState> QV_GameInfo::CreateGameState() { return std::make_unique<::GameState>(); }

std::optional<std::string> QV_GameInfo::GetGameInfoByteData() const
{
    // The bytes carry the settings alone. The player order and the first player travel beside them
    // in GameConfigurationData, which is where SetGameInfoByData takes them from.
    return EncodeGameInfoData(ToGameInfoData(*this));
}

// Takes nothing but the player order from the report. If there is no handler, no configuration, or
// the data does not decode, the present order stays.
void QV_GameInfo::PopulateDataOnStatusReport(const StatusReport& report)
{
    std::string ids;
    for (int id : report.nextPlayerIds) ids += std::to_string(id) + " ";
    Orvo::Log::InfoLazy([&] { return "PopulateDataOnStatusReport : " + ids; }, Orvo::GameLogTags::GameWorkflow);
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    if (!handler || !report.configuration) return;
    auto data = handler->DecodeGameConfigurationData(report.configuration->data);
    if (!data) {
        Orvo::Log::Error("PopulateDataOnStatusReport: the game configuration data does not decode.",
                         Orvo::GameLogTags::GameWorkflow);
        return;
    }
    // The order comes from the decoded configuration; the report's nextPlayerIds serve only the
    // log line above.
    SetNextPlayers(data->PlayerOrder);
}

// Questions and views ----------------------------------------------------------------------------------------

bool QV_GameInfo::IsSoloModeGame() const
{
    // Decided by the variant and not by the number of seats: one human against AIs in the base
    // game is no solo mode game.
    return GameVariantInfo && GameVariantInfo->VariantType == EGameVariant::SoloMode;
}

bool QV_GameInfo::IsExtensionUsed(EGameExtension extension) const
{
    switch (extension) {
    case EGameExtension::Ondrel: return UseOndrelPhase;
    // This extension has no flag of its own; choosing its board is what turns it on.
    case EGameExtension::Tolvane: return BoardType == EBoardType::Tolvane;
    case EGameExtension::Drovia: return UseDrovia;
    case EGameExtension::Brennic: return UseBrennic;
    case EGameExtension::TrevanPromoPack: return UseTrevanPromoPack;
    case EGameExtension::Hestrels: return UseHestrels;
    case EGameExtension::None: Orvo::Log::Error("No extension selected in IsExtensionUsed"); return false;
    }
    // Reached only by a value that none of the cases names, for instance an extension newly added
    // to the enum. It is logged and counts as not used.
    Orvo::Log::Error("Unhandled extension in IsExtensionUsed");
    return false;
}

// The tutorial's set-up goes before the stored one, but a callback that returns null falls through
// to the stored one. The result may be null and is not the caller's to delete.
const QV_CustomSetupData* QV_GameInfo::CustomSetupData() const
{
    if (TutorialCustomSetup) {
        if (const QV_CustomSetupData* tutorial = TutorialCustomSetup()) return tutorial;
    }
    return m_CustomSetupData.get();
}

QV_Player* QV_GameInfo::CurrentPlayer() const { return static_cast<QV_Player*>(GameInfo::CurrentPlayer()); }

QV_Player* QV_GameInfo::GetPlayerWithLocalId(int id) const
{
    return static_cast<QV_Player*>(GameInfo::GetPlayerWithLocalId(id));
}

std::vector<int> QV_GameInfo::GetPlayersLocalIDs() const
{
    std::vector<int> ids;
    for (const auto& [position, player] : _Players) ids.push_back(GetLocalIDWithPlayer(player.get()));
    return ids;
}

std::vector<QV_Player*> QV_GameInfo::QVPlayers() const
{
    std::vector<QV_Player*> list;
    for (const auto& [position, player] : _Players) {
        if (auto* seat = dynamic_cast<QV_Player*>(player.get())) list.push_back(seat);
    }
    return list;
}

// Offline this follows the turn, as the seats share one device; during an AI's turn it is the AI's
// seat. GetLocalHumanPlayerLocalId is the one that searches for a human.
QV_Player* QV_GameInfo::GetMyPlayer() const
{
    if (IsOnline) return static_cast<QV_Player*>(GameInfo::GetMyPlayer());
    return CurrentPlayer();
}

// Offline a human whose turn it is comes first, otherwise the human on the lowest position. With
// an AI on 1 and humans on 2 and 3, the answer is 3 on seat 3's turn and 2 on the AI's turn.
// Online, -1 means that there is no connection handler.
int QV_GameInfo::GetLocalHumanPlayerLocalId() const
{
    if (IsOnline) {
        IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
        return handler ? handler->MyLocalId() : -1;
    }
    QV_Player* current = CurrentPlayer();
    if (current && current->IsHuman()) return CurrentPlayerLocalId();
    // Positions count from 1 and the position found is returned as the local id, so for offline
    // seats the two have to agree.
    for (int position = 1; position <= GetPlayerCount(); ++position) {
        auto it = _Players.find(position);
        if (it != _Players.end() && dynamic_cast<QV_HumanAgent*>(it->second->Agent()) != nullptr) return position;
    }
    // Under the hand-over no seat has a human agent and the search finds nothing, so seat 1 stands
    // in for the human. Otherwise 0 says there is none.
    return ReplacesSeatsByAI() ? 1 : 0;
}

// Counts by the agent and not by the type a seat was created with, so a human seat handed over to
// an AI is counted by GetPlayerCountAI instead. GetGameMode and IsPassAndPlayGame follow from this
// count.
int QV_GameInfo::GetPlayerCountHuman() const
{
    int count = 0;
    for (const auto& [position, player] : _Players) {
        if (dynamic_cast<HumanAgent*>(player->Agent()) != nullptr) ++count;
    }
    return count;
}

int QV_GameInfo::GetPlayerCountAI() const
{
    int count = 0;
    for (const auto& [position, player] : _Players) {
        if (dynamic_cast<AiAgent*>(player->Agent()) != nullptr) ++count;
    }
    return count;
}

bool QV_GameInfo::IsPassAndPlayGame() const { return !IsOnline && GetPlayerCount() >= 2 && GetPlayerCountHuman() > 1; }

// With seats human, AI, human the answer is false for seat 2 and true for seat 3. With a single
// human it is false for every seat, as nobody else could take the device. Who played last is not
// considered.
bool QV_GameInfo::IsDevicePassedToHuman(int nextId) const
{
    QV_Player* next = GetPlayerWithLocalId(nextId);
    return IsPassAndPlayGame() && next && next->IsHuman();
}

// Counts the player changes that are not part of a larger action: three changes of which one is a
// SubAction give 2. The whole event list is counted, regardless of the state's current event
// index.
int QV_GameInfo::GetTurnIndex() const
{
    const auto& base = GameState ? GameState->Base() : nullptr;
    if (!base || !base->Events) return 0;
    int count = 0;
    for (const auto& event : *base->Events) {
        auto* change = dynamic_cast<const PlayerChange*>(event.get());
        if (change && !change->SubAction) ++count;
    }
    return count;
}

std::string QV_GameInfo::GetGameMode() const
{
    if (IsOnline) return "online";
    // Must be asked before the count of humans, since a solo mode game with its one human would
    // otherwise be reported as "solo", the name for one human among AIs.
    if (IsSoloModeGame()) return "pure_solo";
    if (GetPlayerCountHuman() == 1) return "solo";
    return "passandplay";
}

// The place counts from 1, and 0 means that there is no order or that the own seat is not in it.
// For the order 3, 1, 2 and own id 1 the result is 2.
int QV_GameInfo::GetPlayerPlayOrder() const
{
    const auto& base = GameState ? GameState->Base() : nullptr;
    if (!base || !base->NextPlayers) return 0;
    const auto& order = *base->NextPlayers;
    auto it = std::find(order.begin(), order.end(), GetMyPlayerLocalId());
    return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

std::string QV_GameInfo::GetHighestAILevel() const
{
    EAILevel highest = EAILevel::None;
    for (QV_Player* player : QVPlayers()) {
        // The levels are compared by their enum numbers, so the enum has to rise from None to the
        // strongest level. A game without AI seats stays at None and gives "none".
        if (player->IsAI() && static_cast<int>(player->AILevel()) > static_cast<int>(highest))
            highest = player->AILevel();
    }
    switch (highest) {
    case EAILevel::Easy: return "easy";
    case EAILevel::Medium: return "medium";
    case EAILevel::Hard: return "hard";
    default: return "none";
    }
}

// The state's order is cycled first, because the result is then copied from there into
// SetNextPlayers. Who may play is worked out last, when the new order is in place. A state without
// an order passes on an empty one.
void QV_GameInfo::ChangePlayerToNextPlayer(int nextId)
{
    Orvo::Log::InfoLazy([&] { return Orvo::Format("Cycle players, New first player is player {0}", nextId); },
                        Orvo::GameLogTags::GameWorkflow);
    GameState->CyclePlayers(nextId);
    const auto& base = GameState->Base();
    std::vector<int> order;
    if (base && base->NextPlayers) order.assign(base->NextPlayers->begin(), base->NextPlayers->end());
    SetNextPlayers(order);
    UpdateUserAllowedToPlay();
}

void QV_GameInfo::ChangeGenerationOrder()
{
    // Moves the first seat to the end, so 1, 2, 3 becomes 2, 3, 1. The check for an empty list is
    // needed because begin() + 1 would lie beyond its end.
    if (GenerationPlayerOrder.empty()) return;
    std::rotate(GenerationPlayerOrder.begin(), GenerationPlayerOrder.begin() + 1, GenerationPlayerOrder.end());
}

Fennick::SaveModule::LocalGameSettings QV_GameInfo::ToLocalGameSettings() const
{
    // Counterpart of the constructor that takes a save: a setting added here is lost on loading
    // unless it is read there too.
    Fennick::SaveModule::LocalGameSettings settings;
    const QV_GameInfo& info = *this;
    settings.State = info.GameState;
    for (QV_Player* player : info.QVPlayers()) {
        Fennick::SaveModule::LocalGameSavePlayerInfo seat;
        seat.PlayerLocalID = player->LocalID();
        // Each seat that is not AI is written as Human with level None, so the save knows only
        // these two kinds.
        seat.m_AgentType = static_cast<int>(player->IsAI() ? EAgentType::AI : EAgentType::Human);
        seat.m_AILevel = static_cast<int>(player->IsAI() ? player->AILevel() : EAILevel::None);
        settings.Seats.push_back(seat);
    }
    settings.Variant = info.GameVariantInfo ? info.GameVariantInfo->VariantType : EGameVariant::BaseGame;
    settings.GameSeed = info.GameSeed;
    settings.CopyOptionsFrom(info);
    settings.BoardType = info.BoardType;
    settings.ExtensionActionCards = info.ExtensionActionCards;
    settings.ExtensionCorporationCards = info.ExtensionCorporationCards;
    settings.CorporationCardsDrawType = info.CorporationCardsDrawType;
    settings.SelectedCorporationHighlightDraw = info.SelectedCorporationHighlightDraw;
    settings.UseBeginnerCorporation = info.UseBeginnerCorporation;
    settings.GameID = info.GameID;
    settings.GameName = info.GameName;
    settings.GameVersionCreated = info.GameVersionCreated;
    return settings;
}

void QV_GameInfo::SetExtensionParameters(const OnlineGameParameters& p)
{
    // Every flag as given; then the ones the online form decides otherwise.
    CopyOptionsFrom(p);
    // Depends on the variant, which therefore has to be set before this method is called. The
    // online fields are numbers and only 1 means yes; any other value counts as off.
    UseExtendedStart = IsSoloModeGame() && p.UseExtendedStart == 1;
    // Online, this extension is chosen by deck, so one of the two decks is enough: corporations 0
    // and action cards 1 turn it on. This replaces whatever flag was copied above.
    UseBrennic = p.UseCorporationCards(ECorporationDeckId::Brennic) == 1 || p.UseActionCards(ECardDeckId::Brennic) == 1;
    UseTrevanPromoPack = p.UseCorporationCards(ECorporationDeckId::TrevanPromoPack) == 1 ||
                         p.UseActionCards(ECardDeckId::TrevanPromoPack) == 1 ||
                         p.UseActionCards(ECardDeckId::TrevanPromoPack_ReplacementCards) == 1;
    // A table that leaves its board open is played on Oskarel.
    BoardType = p.BoardType.value_or(EBoardType::Oskarel);
    ExtensionActionCards = p.ActionCardsInUse();
    ExtensionCorporationCards = p.CorporationCardsInUse();
    CorporationCardsDrawType = p.UseCorporationHighlightDraw;
    SelectedCorporationHighlightDraw = p.SelectedCorporationHighlightDraw;
    IsDraftUsed = !IsSoloModeGame() && p.IsDraftUsed == 1;
}

// Fills the caller's object and returns null, or, when given none, returns a new object. The
// return value is thus no sign of success: without a server configuration an error is logged and
// the target stays unfilled.
std::unique_ptr<OnlineGameParameters> QV_GameInfo::GetExtensionParameters(OnlineGameParameters* given) const
{
    std::unique_ptr<OnlineGameParameters> made;
    OnlineGameParameters* target = given;
    if (!target) {
        made = std::make_unique<OnlineGameParameters>();
        target = made.get();
    }
    if (!m_GameConfiguration) {
        Orvo::Log::Error("GetExtensionParameters needs the server configuration of an online game.",
                         Orvo::GameLogTags::GameWorkflow);
        return made;
    }
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    // A configuration that does not decode affects only UseBotSwap, which then becomes 0; the
    // other values come from this game or from the configuration's own fields.
    auto data = handler ? handler->DecodeGameConfigurationData(m_GameConfiguration->data) : std::nullopt;
    target->CopyOptionsFrom(Options());
    target->BoardType = BoardType;
    target->SetActionCardsInUse(ExtensionActionCards);
    target->SetCorporationCardsInUse(ExtensionCorporationCards);
    target->UseCorporationHighlightDraw = CorporationCardsDrawType;
    target->SelectedCorporationHighlightDraw = SelectedCorporationHighlightDraw;
    target->GameVariant = GameVariantInfo ? GameVariantInfo->VariantType : EGameVariant::BaseGame;
    target->MinimumKarma = m_GameConfiguration->minKarma;
    target->IsRankedGame = m_GameConfiguration->rated ? 1 : 0;
    target->UseBotSwap = data && data->hasBotSwawp ? 1 : 0;
    target->GameTime = OnlineGameParameters::GetTimeIndexFromValue(m_GameConfiguration->timeout);
    return made;
}

std::string QV_GameInfo::ToString() const
{
    std::ostringstream s;
    auto b = [](bool v) { return v ? "True" : "False"; };
    s << "----- Game Info -----\n# General\n";
    s << "GameID: " << GameID << "\nGameSeed: " << GameSeed << "\nLaunch Method: " << static_cast<int>(LaunchMethod)
      << "\nIsCustom: " << b(IsCustomGame()) << "\nIsOnline: " << b(IsOnline) << "\nIsDraft: " << b(IsDraftUsed)
      << "\nIsRanked: " << b(IsRanked) << "\n# Data\n";
    s << "Variant: "
      << Orvo::EnumInfo<EGameVariant>::GetName(GameVariantInfo ? GameVariantInfo->VariantType : EGameVariant::BaseGame)
      << "\nOndrel Phase: " << b(UseOndrelPhase) << "\nTR63: " << b(UseTR63)
      << "\nUse Extended Rule: " << b(UseExtendedStart) << "\nDroviaNext: " << b(UseDrovia)
      << "\nTrevanPromoPack: " << b(UseTrevanPromoPack) << "\nBrennic: " << b(UseBrennic)
      << "\nDroviaSolarPhase: " << b(UseDroviaSolarPhase) << "\nHestrelsSolarPhase: " << b(UseHestrels)
      << "\nHestrels: " << b(UseHestrels) << "\nBoardType: " << Orvo::EnumInfo<EBoardType>::GetName(BoardType)
      << "\nBeginner Corp: " << b(UseBeginnerCorporation) << "\n";
    s << "Extension Cards: ";
    if (ExtensionActionCards.empty()) s << "None";
    for (ECardDeckId deck : ExtensionActionCards) s << Orvo::EnumInfo<ECardDeckId>::GetName(deck) << " ";
    s << "\nExtension Corp: ";
    if (ExtensionCorporationCards.empty()) s << "None";
    for (ECorporationDeckId deck : ExtensionCorporationCards)
        s << Orvo::EnumInfo<ECorporationDeckId>::GetName(deck) << " ";
    s << "\nCorp Separate Draw: " << b(CorporationCardsDrawType > 0) << "\n";

    GameManager* manager = GameManager::Instance();
    QV_Game* game = manager ? manager->Game() : nullptr;
    // The running game may belong to another table. Its data is used only if its info is this very
    // object, as the dump would otherwise mix one table's settings with another's board.
    const QV_GameData* data = game && game->GameInfo == this ? game->GetGameData() : nullptr;
    if (data) {
        s << "GenerationLevel: " << data->GenerationLevel << "\n# Global parameters: \n";
        for (EGlobalParameter parameter : {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel,
                                           EGlobalParameter::OceanLevel, EGlobalParameter::DroviaScale}) {
            // A parameter for which the game keeps no data is left out of the text.
            if (const auto* value = data->GetGlobalParameterData(parameter)) {
                s << Orvo::Format("{0}: {1}", Orvo::EnumInfo<EGlobalParameter>::GetName(parameter), value->Value)
                  << "\n";
            }
        }
    }
    s << "Players\n";
    for (const auto& [position, seat] : _Players) {
        auto* player = dynamic_cast<QV_Player*>(seat.get());
        if (!player) continue;
        s << "Player " << position << "\nName: " << player->Name()
          << "\nAgentType: " << (player->IsAI() ? "AI" : "Human") << "\nAILevel: "
          << (player->IsAI() ? Orvo::EnumInfo<EAILevel>::GetName(player->AILevel()) : std::string("None"))
          << "\nIsMe: " << b(player->IsMe()) << "\n";
        const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(GetLocalIDWithPlayer(player)) : nullptr;
        if (board) {
            s << "UsedCards: \n";
            for (int card : board->UsedCards) s << card << ",\n";
            // Hands are written for offline games only, so the text of an online game does not
            // tell what others hold.
            if (!IsOnline) {
                s << "HandCards: \n";
                for (int card : board->HandCards) s << card << ",\n";
            }
        }
    }
    s << "# Setup\n";
    if (const QV_CustomSetupData* setup = CustomSetupData()) {
        s << "Is player replaced by AI: " << b(s_DebugReplaceHumansByAI)
          << "\nIs player order shuffled: " << b(setup->ShufflePlayers) << "\nInitial Top Corporation Deck:\n";
        for (std::size_t i = 0; i < setup->InitialTopDeckCorporations.size(); ++i) {
            s << "\tPlayer " << (i + 1) << ":" << static_cast<int>(setup->InitialTopDeckCorporations[i]) << "\n";
        }
        s << "Initial Top Project Deck: ";
        for (int card : setup->InitialTopDeckCards) s << card << " ";
        s << "\nInitial Top Ondrel Deck:";
        for (int card : setup->InitialTopDeckOndrelCards) s << card << " ";
        s << "\n";
    }
    s << "---------------------";
    return s.str();
}

// The settings record ----------------------------------------------------------------------------------------

QV_GameInfo::QV_GameInfoData QV_GameInfo::ToGameInfoData(const QV_GameInfo& settings)
{
    // Enums are stored as their numbers, so renumbering one changes the meaning of records already
    // written.
    QV_GameInfoData record;
    record.GameSeed = settings.GameSeed;
    record.GameVariant = static_cast<std::int32_t>(settings.GameVariantInfo ? settings.GameVariantInfo->VariantType
                                                                            : EGameVariant::BaseGame);
    record.UseOndrelPhase = settings.UseOndrelPhase;
    record.UseDrovia = settings.UseDrovia;
    record.UseDroviaSolarPhase = settings.UseDroviaSolarPhase;
    record.UseTR63 = settings.UseTR63;
    record.UseBrennic = settings.UseBrennic;
    record.UseTrevanPromoPack = settings.UseTrevanPromoPack;
    record.UseHestrels = settings.UseHestrels;
    record.BoardType = static_cast<std::int32_t>(settings.BoardType);
    // The list is created even when no deck is in use. SetGameInfoByData takes a missing list as
    // no statement and keeps its decks, but an empty one as none and clears them. The corporation
    // list and the highlight draw below follow the same rule.
    record.ExtensionActionCards.emplace();
    for (ECardDeckId deck : settings.ExtensionActionCards)
        record.ExtensionActionCards->push_back(static_cast<std::int32_t>(deck));
    record.ExtensionCorporationCards.emplace();
    for (ECorporationDeckId deck : settings.ExtensionCorporationCards) {
        record.ExtensionCorporationCards->push_back(static_cast<std::int32_t>(deck));
    }
    record.CorporationCardsDrawType = settings.CorporationCardsDrawType;
    record.SelectedCorporationHighlightDraw.emplace();
    for (const auto& [deck, value] : settings.SelectedCorporationHighlightDraw) {
        (*record.SelectedCorporationHighlightDraw)[static_cast<std::int32_t>(deck)] = value;
    }
    record.UseBeginnerCorporation = settings.UseBeginnerCorporation;
    record.UseExtandedStart = settings.UseExtendedStart;
    record.IsDraftUsed = settings.IsDraftUsed;
    record.GameName = settings.GameName;
    record.GameVersionCreated = settings.GameVersionCreated;
    return record;
}

std::optional<QV_GameInfo::QV_GameInfoData> QV_GameInfo::GetGameInfoData(const GameConfigurationData& data)
{
    return DecodeGameInfoData(data.GameInfoData);
}

bool QV_GameInfo::SetGameInfoByData(const GameConfigurationData& data)
{
    // Decoded before anything is changed, so a false result leaves the game as it was.
    auto record = GetGameInfoData(data);
    if (!record) return false;
    IsOnline = true;
    GameSeed = record->GameSeed;
    GameName = record->GameName.value_or("");
    GameVersionCreated = record->GameVersionCreated.value_or("");
    // Has to come before UseExtendedStart is read further down, because for variants other than
    // SoloMode it clears that flag and would undo the record's value.
    SetGameVariant(static_cast<EGameVariant>(record->GameVariant));
    UseOndrelPhase = record->UseOndrelPhase;
    UseDrovia = record->UseDrovia;
    UseDroviaSolarPhase = record->UseDroviaSolarPhase;
    UseBrennic = record->UseBrennic;
    UseTrevanPromoPack = record->UseTrevanPromoPack;
    UseHestrels = record->UseHestrels;
    UseTR63 = record->UseTR63;
    IsDraftUsed = record->IsDraftUsed;
    BoardType = static_cast<EBoardType>(record->BoardType);
    // Cleared before filling, so that decks from an earlier set-up do not stay beside the received
    // ones.
    if (record->ExtensionActionCards) {
        ExtensionActionCards.clear();
        for (std::int32_t deck : *record->ExtensionActionCards)
            ExtensionActionCards.push_back(static_cast<ECardDeckId>(deck));
    }
    if (record->ExtensionCorporationCards) {
        ExtensionCorporationCards.clear();
        for (std::int32_t deck : *record->ExtensionCorporationCards) {
            ExtensionCorporationCards.push_back(static_cast<ECorporationDeckId>(deck));
        }
    }
    CorporationCardsDrawType = record->CorporationCardsDrawType;
    if (record->SelectedCorporationHighlightDraw) {
        SelectedCorporationHighlightDraw.clear();
        for (const auto& [deck, value] : *record->SelectedCorporationHighlightDraw) {
            SelectedCorporationHighlightDraw[static_cast<ECorporationDeckId>(deck)] = value;
        }
    }
    UseBeginnerCorporation = record->UseBeginnerCorporation;
    UseExtendedStart = record->UseExtandedStart;
    SetNextPlayers(data.PlayerOrder);
    // The first player is set in two places, the state's order and this game's current seat, and
    // both must name the same seat.
    GameState->CyclePlayers(data.FirstPlayer);
    SetCurrentPlayerLocalId(data.FirstPlayer);
    return true;
}

// The record's questions -------------------------------------------------------------------------------------

bool QV_GameInfo::QV_GameInfoData::HaveContent(EGameExtension extension) const
{
    // The numbers are compared with the record's lists, into which ToGameInfoData writes the deck
    // enums' values, so they must change together with those enums. For Ondrel, an action list of
    // 1, 3 is enough even without any corporation deck.
    int actionDeck = 0;
    int corporationDeck = 0;
    switch (extension) {
    case EGameExtension::Ondrel:
        actionDeck = 3;
        corporationDeck = 6;
        break;
    case EGameExtension::Drovia:
        actionDeck = 4;
        corporationDeck = 7;
        break;
    case EGameExtension::Brennic:
        actionDeck = 5;
        corporationDeck = 8;
        break;
    case EGameExtension::TrevanPromoPack:
        actionDeck = 6;
        corporationDeck = 9;
        break;
    case EGameExtension::Hestrels:
        actionDeck = 8;
        corporationDeck = 10;
        break;
    default: break;
    }
    auto holds = [](const std::optional<std::vector<std::int32_t>>& list, int deck) {
        // A list missing from the record holds no deck, just like an empty one.
        return list && std::find(list->begin(), list->end(), deck) != list->end();
    };
    // Either kind of deck is enough. The promo pack alone has a second action deck, so a list with
    // 7 but not 6 counts for it as well.
    return holds(ExtensionActionCards, actionDeck) ||
           (extension == EGameExtension::TrevanPromoPack && holds(ExtensionActionCards, 7)) ||
           holds(ExtensionCorporationCards, corporationDeck);
}

// Answers from the record alone, without applying it to a game. It is wider than IsExtensionUsed:
// TR63 on its own counts as Ondrel, and Brennic and the promo pack also count when their flag is
// off but one of their decks is listed.
bool QV_GameInfo::QV_GameInfoData::UsesExtension(EGameExtension extension) const
{
    switch (extension) {
    case EGameExtension::Ondrel: return UseOndrelPhase || UseTR63;
    case EGameExtension::Tolvane: return BoardType != 0;
    case EGameExtension::Drovia: return UseDrovia;
    case EGameExtension::Brennic: return UseBrennic || HaveContent(extension);
    case EGameExtension::TrevanPromoPack: return UseTrevanPromoPack || HaveContent(extension);
    case EGameExtension::Hestrels: return UseHestrels;
    default: return false;
    }
}
