/*
 * Holds one process-wide set-up record and a switch, and turns them into a playable local game.
 * Edits go into the record; PublishRecord then hands plain pointers to it to the game manager and
 * to the running game, while ownership stays here. For that reason each replacement or removal of
 * the record is followed by a publish. StartGame builds a QV_GameInfo from the record, gives it
 * its own copy and loads the game scene, after ending a running game first. A game that begins
 * another way picks the record up through StartCheatGame.
 */
#include "extras/debug/DebugInitGameCheats.h"

#include <algorithm>
#include <memory>

#include "app/ApplicationManager.h"
#include "app/VersionConfig.h"
#include "flow/DeveloperSeats.h"
#include "extras/debug/OfflineGameTable.h"
#include "flow/GameManager.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "saves/LocalGameSave.h"

namespace {

// Null while there is no game manager or no rule data; the callers then treat it as having no
// cards to offer.
const QV_GameDataSet* DataSet()
{
    GameManager* games = GameManager::Instance();
    return games ? games->DataSet.get() : nullptr;
}

// Looks one level deep: an AddTile among the card's own actions counts, and so does one among the
// results of a SpendToGainAction. Null entries are passed over in both lists.
bool PlacesATile(const QV_CardData& card)
{
    for (const auto& action : card.Actions) {
        if (!action) continue;
        if (action->ActionType == ECardAction::AddTile) return true;
        if (const auto* spend = dynamic_cast<const SpendToGainAction*>(action.get())) {
            for (const auto& result : spend->ResultingActions)
                if (result && result->ActionType == ECardAction::AddTile) return true;
        }
    }
    return false;
}

}  // namespace

void DebugInitGameCheats::ToggleUseCustomGame(bool aValue)
{
    // Turning the switch off keeps the record, so turning it on again resumes the same set-up. The
    // publish is needed because the corporations pointer depends on the switch.
    m_UseCustomGame = aValue;
    PublishRecord();
}

QV_CustomSetupData& DebugInitGameCheats::CustomSetupData()
{
    // The reference returned is good only until the record is replaced or cleared, so callers
    // fetch it again and do not keep it.
    if (!s_CustomSetupData) NewGameDataSet();
    return *s_CustomSetupData;
}

void DebugInitGameCheats::SetCustomSetupData(std::unique_ptr<QV_CustomSetupData> record)
{
    // A null record is accepted and acts like a removal: the next call of CustomSetupData makes a
    // default one. The assignment destroys the old record, so the pointers given out earlier are
    // stale until the publish on the next line.
    s_CustomSetupData = std::move(record);
    PublishRecord();
}

void DebugInitGameCheats::Clear()
{
    // Both members change before the single publish, so the manager and the running game receive
    // null for the record and for the corporations together.
    m_UseCustomGame = false;
    s_CustomSetupData.reset();
    PublishRecord();
}

QV_CustomSetupData& DebugInitGameCheats::NewGameDataSet()
{
    // The record is filled before it becomes the shared one, so the publish hands out a record
    // whose starting values are already set. CustomSetupData relies on this method leaving a
    // record in place.
    auto record = std::make_unique<QV_CustomSetupData>();
    record->OxygenLevel = 0;
    record->TemperatureLevel = -30;
    record->GenerationLevel = 1;
    record->GameVariant = EGameVariant::BaseGame;
    s_CustomSetupData = std::move(record);
    PublishRecord();
    return *s_CustomSetupData;
}

// What the flow reads of the record outside a game's own settings, given to the game manager (for each game it
// loads) and to the running game: the dealt Hestrel tiles follow the record whatever the switch, the AI seats'
// corporations only while it is on.
void DebugInitGameCheats::PublishRecord()
{
    // Set ahead of the manager check, so the seats follow the switch even while no game manager
    // exists.
    DeveloperSeats::CustomGameOn = m_UseCustomGame;
    GameManager* games = GameManager::Instance();
    if (!games) return;
    // A borrowed pointer, null when there is no record. It is set whatever the switch says, unlike
    // the corporations below, which need both the switch and a record.
    games->DeveloperSetup = s_CustomSetupData.get();
    games->DebugCheatCorporations =
        m_UseCustomGame && s_CustomSetupData ? &s_CustomSetupData->InitialTopDeckCorporations : nullptr;
    if (QV_Game* game = games->Game()) PublishRecordTo(*game);
}

void DebugInitGameCheats::PublishRecordTo(QV_Game& game)
{
    game.DeveloperSetup = s_CustomSetupData.get();
    game.DebugCheatCorporations =
        m_UseCustomGame && s_CustomSetupData ? &s_CustomSetupData->InitialTopDeckCorporations : nullptr;
}

void DebugInitGameCheats::StartCheatGame(QV_Game& game)
{
    // Comes before the switch test on purpose of order: a game begun with the switch off still has
    // to receive the record pointer, and a null for the corporations.
    PublishRecordTo(game);
    if (!m_UseCustomGame || !game.GameInfo) return;
    if (auto* app = ApplicationManager::Instance(); app && app->Configuration()) {
        auto& user = app->Configuration()->UserData;
        user.CardSortingMethod = Fennick::SaveModule::ESortingMethod::None;
        user.PlayedCardSortingMethod = Fennick::SaveModule::ESortingMethod::None;
        user.CardSortingModifier = 0;
        user.PlayedCardSortingModifier = 0;
    }
    // A game built by StartGame already carries its copy and keeps it. Any other game gets a copy
    // of the current record here, made on demand if there is none.
    if (!game.GameInfo->m_CustomSetupData) {
        game.GameInfo->m_CustomSetupData = std::make_unique<QV_CustomSetupData>(CustomSetupData());
    }
}

std::shared_ptr<Fennick::SaveModule::LocalGameSave> DebugInitGameCheats::StartGame()
{
    GameManager* games = GameManager::Instance();
    if (!m_UseCustomGame || !games || !games->DataSet) return nullptr;
    // A game still loading, or one being ended for a custom game, can be neither ended nor replaced until its
    // scene is there.
    static bool s_Ending = false;
    if (s_Ending || (games->Game() && !games->Game()->InitializationComplete())) {
        Orvo::Log::Warning("The custom game waits for the game being loaded", Orvo::GameLogTags::CustomSetup);
        return nullptr;
    }
    QV_CustomSetupData& record = CustomSetupData();
    // Works on the shared record itself and not on a copy, so whatever it adjusts stays adjusted
    // for later reads and later games.
    record.Sanitize();

    auto info = std::make_unique<QV_GameInfo>(games->DataSet.get());
    info->ForceGameSeed(record.GameSeed);
    // Seats count from 1, the same numbering SetCardToPlayerSetup uses for its player id. The
    // number also names a seat without a name: the third becomes "Player 3".
    int position = 1;
    for (const QV_CustomPlayer& player : record.CustomPlayers) {
        const std::string name = player.name.empty() ? "Player " + std::to_string(position) : player.name;
        if (player.AgentType == EAgentType::AI) {
            // An AI seat needs a level to play at, so None is turned into Medium here; the record
            // keeps None.
            info->CreateAIPlayer(std::nullopt, position,
                                 player.AILevel == EAILevel::None ? EAILevel::Medium : player.AILevel,
                                 Fennick::CorvaneModule::EPresence::inGame, name);
        } else {
            info->CreatePlayer(std::nullopt, position, player.AgentType, Fennick::CorvaneModule::EPresence::inGame,
                               name);
        }
        ++position;
    }
    // A solo record takes the solo set-up, and its own GameVariant is then not applied.
    if (record.IsSolo()) {
        info->SetGameAsSoloModeGame();
    } else {
        info->SetGameVariant(record.GameVariant);
    }
    info->BoardType = record.BoardType;
    info->ExtensionActionCards = record.CardsDecks;
    info->ExtensionCorporationCards = record.CorporationDecks;
    info->UseBeginnerCorporation = record.UseBeginnerCorp;
    info->ShuffleCorporations = record.ShuffleCorporations;
    info->UseOndrelPhase = record.UseOndrelPhase;
    info->UseDrovia = record.UseDrovia;
    info->UseDroviaSolarPhase = record.UseDroviaSolarPhase;
    info->UseHestrels = record.UseHestrels;
    info->IsDraftUsed = record.IsDraftUsed;
    info->GameName = "DebugGame";
    if (const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber())
        info->GameVersionCreated = version->GetVersionShortStr();
    // The ids can be read only after the seats are created above. The shuffle uses the record's
    // seed, so the same record gives the same order again.
    std::vector<int> order = info->GetPlayersLocalIDs();
    if (record.ShufflePlayers) QVD::ListExtension::Shuffle(order, record.GameSeed);
    info->SetNextPlayers(order);
    // The game reads its own copy: a record replaced during the game does not change it.
    info->m_CustomSetupData = std::make_unique<QV_CustomSetupData>(record);

    // The save settings are derived from the info, so this has to follow the assignments above; a
    // field set later would be absent from them. Without a save manager no save is created here.
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) {
        auto settings = info->ToLocalGameSettings();
        info->LocalGameSave = saves->CreateLocalGame(settings);
    }
    // Taken now because info is moved away below and can no longer be read when the method
    // returns.
    auto save = info->LocalGameSave;
    Orvo::Log::Info("Starting the custom game DebugGame with " + std::to_string(record.CustomPlayers.size()) + " seats",
                    Orvo::GameLogTags::CustomSetup);
    // A unique_ptr captured directly would make the lambda move-only. The shared holder lets load
    // be copied into the callback of EndCurrentGame while the copies still refer to one info.
    auto pending = std::make_shared<std::unique_ptr<QV_GameInfo>>(std::move(info));
    auto load = [games, pending] {
        // Moves the info out of the holder, so load can hand a game over only once. The table has
        // to hold the info before the scene load begins.
        Fennick::DebugModule::OfflineGameTable::Shared().Install(std::move(*pending));
        games->SetCurrentGame(nullptr);
        games->LoadGamescene(nullptr);
    };
    // A game running now is ended first, its flow stopped and its views let go, and the custom game loads once
    // the menu is back, as for another game chosen in game.
    if (games->Game()) {
        // Set before the call, since the callback may run inside EndCurrentGame; set afterwards,
        // the flag would stay true and block later custom games.
        s_Ending = true;
        games->EndCurrentGame(-1, [load] {
            s_Ending = false;
            load();
        });
        // Refused (a scene is loading): nothing is ending.
        if (games->Game()) s_Ending = false;
    } else {
        load();
    }
    return save;
}

std::string DebugInitGameCheats::SetCardToPlayerSetup(int aPlayerID, int aCardId)
{
    QV_CustomSetupData& record = CustomSetupData();
    const QV_GameDataSet* dataSet = DataSet();
    // Any id that fails these tests leaves the hands alone and still yields the summary. The two
    // methods below use this by asking for player 0 and card 0.
    if (aPlayerID >= 1 && aPlayerID <= static_cast<int>(record.CustomPlayers.size()) && dataSet &&
        dataSet->Cards.GetCardById(aCardId)) {
        // Seat 1 is entry 0 of the list. The card is switched in or out: a hand of 12,40 becomes
        // 12 when 40 is given, and 12,40 again when 40 is given once more.
        auto& cards = record.CustomPlayers[static_cast<std::size_t>(aPlayerID - 1)].CardIDs;
        auto it = std::find(cards.begin(), cards.end(), aCardId);
        if (it != cards.end()) cards.erase(it);
        else cards.push_back(aCardId);
    }
    std::string summary;
    int position = 1;
    for (const QV_CustomPlayer& player : record.CustomPlayers) {
        std::string ids;
        // Seats follow one another without a separator: a first hand of 12 and 40 and an empty
        // second one read "Player 1(12,40)Player 2()".
        for (std::size_t i = 0; i < player.CardIDs.size(); ++i)
            ids += (i ? "," : "") + std::to_string(player.CardIDs[i]);
        summary += "Player " + std::to_string(position++) + "(" + ids + ")";
    }
    return summary;
}

std::string DebugInitGameCheats::AddTileCards(int aPlayerID)
{
    // Gives a summary to return even when there is no rule data or no card matches.
    std::string summary = SetCardToPlayerSetup(0, 0);
    if (const QV_GameDataSet* dataSet = DataSet()) {
        // Each match goes through the switching call, so a matching card already in the hand is
        // taken out, and a second run for the same seat removes what the first one added.
        for (const QV_ProjectCardData* card : dataSet->Cards.Cards())
            if (card && PlacesATile(*card)) summary = SetCardToPlayerSetup(aPlayerID, card->CardId);
    }
    return summary;
}

std::string DebugInitGameCheats::AddTagCards(int aPlayerID, ETagType aTagType)
{
    // The starting summary, as in AddTileCards, for the case where nothing is found.
    std::string summary = SetCardToPlayerSetup(0, 0);
    if (const QV_GameDataSet* dataSet = DataSet()) {
        for (const QV_ProjectCardData* card : dataSet->Cards.Cards()) {
            // One match among the card's tags is enough, and a tag the card carries twice still
            // switches the card once.
            if (card && std::find(card->Tags.begin(), card->Tags.end(), aTagType) != card->Tags.end())
                summary = SetCardToPlayerSetup(aPlayerID, card->CardId);
        }
    }
    return summary;
}

void DebugInitGameCheats::SetMaxActionsPerTurn(int aNewActionsPerTurn)
{
    GameManager* games = GameManager::Instance();
    if (!games || !games->DataSet) return;
    // The rule data is shared read-only by the games; this developer command is the one writer.
    const_cast<QV_GameDataSet&>(*games->DataSet).MaxNbActionPerTurn = aNewActionsPerTurn;
}

std::vector<ETagType> DebugInitGameCheats::GetTagTypeList()
{
    std::vector<ETagType> tags = Orvo::EnumInfo<ETagType>::Values();
    // Compared as unsigned numbers, so a negative enumerator would sort last: -1 counts as
    // 4294967295.
    std::sort(tags.begin(), tags.end(),
              [](ETagType a, ETagType b) { return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b); });
    return tags;
}
