/*
 * Tracks, unlocks and announces achievements. Listeners on the running game, its views and the
 * presenter bridge turn plays, tiles, turn ends and results into calls to ActivateAchievement,
 * UpdateAchievement or SetAchievement, which change one static list of records, save it through
 * Store and tell the platform. An unlock also queues a popup and advances the achievements that
 * depend on it. OnInitiationCompleted has to fill the list first, because an id without a record
 * is ignored. Update follows the online services, and after sign-in the account's awards and the
 * local list are merged both ways.
 */
#include "extras/achievements/AchievementManager.h"

#include <algorithm>
#include <filesystem>

#include "actions/CardPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "analytics/AnalyticsEvents.h"
#include "app/AchievementManager.h"
#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "extras/tutorial/TutorialFramework.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/services/OAuthGate.h"
#include "online/services/User.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/PreferredColorPage.h"
#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace Fennick::AchievementModule {

namespace {

const Orvo::LogTag& Tag() { return Orvo::LogTags::Achievement; }

std::string Name(EAchievement id) { return Orvo::EnumInfo<EAchievement>::GetName(id); }

// Null outside a game and before the GameManager exists, so callers test the result each time.
QV_Game* RunningGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

// Points into the application's configuration, and is null until that exists. The flags and lists
// kept there let an achievement build up over several games.
Fennick::SaveModule::UserData* User()
{
    auto* app = ApplicationManager::Instance();
    return app && app->Configuration() ? &app->Configuration()->UserData : nullptr;
}

bool TutorialActive()
{
    QV_Game* game = RunningGame();
    return game && game->ActionContext().IsTutorialActive();
}

// A player without a resource bank, or without an entry for the type, counts as producing 0.
int Production(const QV_PlayerBoardData& board, EResourceType type)
{
    const QV_PlayerProductionResourceData* entry = board.ResourceBank ? (*board.ResourceBank)[type] : nullptr;
    return entry ? entry->ProductionQuantity : 0;
}

// Counts the tiles on the board that belong to the player and are of one of the given kinds. Empty
// slots and other owners' tiles are passed over, and a game without board data gives 0.
int OwnedTiles(const QV_GameData& data, int player, const std::vector<EGridTileType>& kinds)
{
    if (!data.BoardData) return 0;
    int count = 0;
    for (const QV_GridSlotTileData* slot : data.BoardData->AllTileSlots()) {
        const QV_GridTileData* tile = slot ? slot->PlacedTile() : nullptr;
        if (tile && tile->OwnerID == player && std::find(kinds.begin(), kinds.end(), tile->TileType) != kinds.end())
            ++count;
    }
    return count;
}

}  // namespace

// One list for the whole program, created on first use. It is not tied to a manager's lifetime,
// and every pointer that Record returns leads into it, so such a pointer must not be held while
// records are being added.
std::vector<AchievementManager::Progression>& AchievementManager::AchievementProgression()
{
    static std::vector<Progression> s_Progression;
    return s_Progression;
}

// On failure the reason is logged and the definitions stay as they were, which at start means
// empty.
bool AchievementManager::LoadDefinitions()
{
    std::string error;
    const std::filesystem::path file =
        std::filesystem::path(engine::Assets::GetRoot()) / AchievementDataSet::ASSET_PATH;
    if (m_AchievementDataSet.Load(file, error)) return true;
    Orvo::Log::Error("Achievements: " + error, Tag());
    return false;
}

void AchievementManager::OnInitiationCompleted()
{
    // Definitions already loaded are kept; the file is read when there are none.
    if (m_AchievementDataSet.GetNbAchievement() == 0) LoadDefinitions();
    auto& progression = AchievementProgression();
    // The stored records come first, so that the step below adds what is missing and does not
    // overwrite progress.
    if (Store) Store->Load(progression);
    // Gives the application the address of the static list itself, so it sees later changes
    // without being told. OnDestroy takes the source away again.
    ApplicationManager::AchievementProgressSource = [] { return &AchievementProgression(); };
    if (static_cast<int>(progression.size()) == m_AchievementDataSet.GetNbAchievement()) return;
    // Gives each defined achievement a record. With 40 definitions and 38 stored records, the two
    // ids not found are appended with a fresh record, the others keep their progress, and the
    // result is saved.
    for (EAchievement id : m_AchievementDataSet.GetAchivementsId()) {
        const bool known = std::any_of(progression.begin(), progression.end(),
                                       [id](const Progression& p) { return p.AchievementID == static_cast<int>(id); });
        if (!known) progression.emplace_back(static_cast<std::int32_t>(id));
    }
    Save();
}

// Searches from the back, so if an id occurs twice the later record counts. Null means the id has
// no record, and the methods that change progress then do nothing.
AchievementManager::Progression* AchievementManager::Record(EAchievement id)
{
    auto& progression = AchievementProgression();
    for (auto it = progression.rbegin(); it != progression.rend(); ++it)
        if (it->AchievementID == static_cast<int>(id)) return &*it;
    return nullptr;
}

const AchievementManager::Progression* AchievementManager::GetAchievementProgression(EAchievement id) const
{
    // The cast lets reading share Record's search. Nothing is changed, and the result goes out as
    // const.
    return const_cast<AchievementManager*>(this)->Record(id);
}

void AchievementManager::Save()
{
    if (Store) Store->Save(AchievementProgression());
}

// The single place where a record becomes unlocked. With unlockOnCorvane false, as the account
// sync calls it, nothing is sent out for this id and nothing is saved here; the sync saves once at
// its end. An id that is already unlocked stops at the top, so callers may repeat a call freely,
// and the end-of-turn checks count on that.
void AchievementManager::ActivateAchievement(EAchievement id, bool unlockOnCorvane)
{
    Progression* record = Record(id);
    if (!record) return;
    if (record->AchievementActivated) {
        Orvo::Log::Info("Achievement " + Name(id) + " already unlocked", Tag());
        return;
    }
    // Hidden achievements are unlocked locally but not reported to the account or the platform.
    if (!IsAchievementHidden(id) && unlockOnCorvane) {
        UnlockAchievementForPlateformCorvane(GetAchievementTag(id));
        UnlockAchievementForStores(GetAchievementTag(id));
        Orvo::Log::Info("Unlocked achievement " + GetAchievementTag(id) + " on all stores.", Tag());
    }
    // Set before OnAchievementAchieved below, which counts unlocked dependencies and must find
    // this one among them. It also ends the recursion when achievements depend on each other.
    record->AchievementActivated = true;
    record->AchievementProgressionValue = GetNumberOfStepsAchievement(id);
    CorvaneNet::Analytics::AnalyticsEvents::LogAchievementUnlockEvent(Name(id));
    if (unlockOnCorvane) Save();
    // Popups are queued while a game is running; an unlock outside one, for instance from the
    // account sync in the menus, is recorded without a popup.
    if (RunningGame()) AppendAchievementToQueue(id);
    OnAchievementAchieved(id);
}

// For achievements that count events. The increment is added to the stored value, and
// SetAchievement decides whether that is enough; it goes through the same save and platform report
// as an absolute value.
void AchievementManager::UpdateAchievement(EAchievement id, int increment)
{
    Progression* record = Record(id);
    if (!record || record->AchievementActivated) return;
    SetAchievement(id, record->AchievementProgressionValue + increment);
}

// Takes the absolute value and not a step, so callers that recompute a count can pass it again
// without adding it twice. Reaching the target hands over to ActivateAchievement, which also
// saves; below it the value is saved here and the share is reported.
void AchievementManager::SetAchievement(EAchievement id, int value)
{
    Progression* record = Record(id);
    if (!record || record->AchievementActivated) return;
    record->AchievementProgressionValue = value;
    const int steps = GetNumberOfStepsAchievement(id);
    if (value >= steps) {
        ActivateAchievement(id, true);
        return;
    }
    Save();
    // The leading :: matters: the platform's service has the same class name as this manager but
    // lives in another namespace. It may be null, and then there is no report.
    if (auto* platform = ::Orvo::AchievementManager::Instance(); platform && !IsAchievementHidden(id)) {
        try {
            // Value 3 of 5 steps is reported as 0.6. The cast to float comes first, since dividing
            // the integers would give 0.
            platform->ReportProgress(GetAchievementTag(id), static_cast<float>(value) / static_cast<float>(steps),
                                     std::nullopt);
        } catch (const std::exception& failure) {
            Orvo::Log::Warning(std::string("Achievements: the platform refused the progress: ") + failure.what(),
                               Tag());
        }
    }
}

// The platform's own achievement service (the local desktop one keeps them in its save); no account is signed in
// here, so nothing goes online.
void AchievementManager::UnlockAchievementForStores(const std::string& tag)
{
    auto* platform = ::Orvo::AchievementManager::Instance();
    if (!platform) return;
    try {
        platform->UnlockAchievement(tag, std::nullopt);
    } catch (const std::exception& failure) {
        Orvo::Log::Warning(std::string("Achievements: the platform refused the unlock: ") + failure.what(), Tag());
    }
}

bool AchievementManager::IsAchievementActivated(EAchievement id) const
{
    const Progression* record = GetAchievementProgression(id);
    return record && record->AchievementActivated;
}

// Hidden achievements are left out of the count. An unlocked record whose id has no definition is
// still counted, since nothing marks it as hidden.
int AchievementManager::GetNbCompletedAchievements() const
{
    int count = 0;
    for (const Progression& record : AchievementProgression()) {
        const auto id = static_cast<EAchievement>(record.AchievementID);
        const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
        if (record.AchievementActivated && !(info && info->IsHidden)) ++count;
    }
    return count;
}

int AchievementManager::GetAchievementProgressionValue(EAchievement id) const
{
    const Progression* record = GetAchievementProgression(id);
    return record ? record->AchievementProgressionValue : 0;
}

// Without a definition the target is 1, so the first step unlocks.
int AchievementManager::GetNumberOfStepsAchievement(EAchievement id) const
{
    const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
    return info ? info->ValueToReach : 1;
}

bool AchievementManager::IsAchievementHidden(EAchievement id) const
{
    const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
    if (info) return info->IsHidden;
    Orvo::Log::Warning(
        Orvo::Format("Achievement {0} not found in {1}, returning false by default", Name(id), "AchievementDataSet"),
        Tag());
    return false;
}

std::string AchievementManager::GetAchievementTitle(EAchievement id) const
{
    const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
    return info ? LocalizationInterface::GetLocalizedText(info->TitleText) : std::string();
}

std::string AchievementManager::GetAchievementDescription(EAchievement id) const
{
    const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
    return info ? LocalizationInterface::GetLocalizedText(info->DescText) : std::string();
}

// Builds the name under which the achievement is known online, padded to two digits: 7 becomes
// ACHIEVEMENT_07 and 12 becomes ACHIEVEMENT_12. An id without a definition gives an empty tag.
std::string AchievementManager::GetAchievementTag(EAchievement id) const
{
    const AchievementDataInfo* info = m_AchievementDataSet.Find(id);
    if (!info) return {};
    std::string number = std::to_string(info->SteamID);
    if (number.size() < 2) number = "0" + number;
    return "ACHIEVEMENT_" + number;
}

// The way back from a tag to an id. It does not consult the definitions but maps the number by
// rule, so the tag numbers in the data file have to follow the same rule. A tag with another
// prefix, another length or a non-digit gives Invalid.
EAchievement AchievementManager::GetAchievementID(const std::string& tag)
{
    static const std::string prefix = "ACHIEVEMENT_";
    if (tag.size() != prefix.size() + 2 || tag.compare(0, prefix.size(), prefix) != 0) return EAchievement::Invalid;
    const char tens = tag[prefix.size()], units = tag[prefix.size() + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return EAchievement::Invalid;
    const int number = (tens - '0') * 10 + (units - '0');
    // Numbers up to 34 are the enum value itself; 35 to 39 sit six higher, so tag 35 is enum value
    // 41 and tag 39 is 45. Anything above is Invalid. Moving enum entries changes what existing
    // tags mean.
    if (number <= 34) return static_cast<EAchievement>(number);
    if (number <= 39) return static_cast<EAchievement>(number + 6);  // 35 to 39: SolarSystem to TradingLegend
    return EAchievement::Invalid;
}

std::vector<EAchievement> AchievementManager::GetAchievementsList() { return Orvo::EnumInfo<EAchievement>::Values(); }

// Starts the display when no popup is up. Otherwise the id waits, and AchievementShowcaseEnd takes
// the queue further.
void AchievementManager::AppendAchievementToQueue(EAchievement id)
{
    m_AccomplishedAchievementsWaiting.push_back(id);
    if (!m_IsShowingAchievement) ManageAchievementQueuePopup();
}

void AchievementManager::ManageAchievementQueuePopup()
{
    while (!m_AccomplishedAchievementsWaiting.empty()) {
        const EAchievement id = m_AccomplishedAchievementsWaiting.front();
        m_AccomplishedAchievementsWaiting.pop_front();
        if (IsAchievementHidden(id)) return;
        // Raised before ShowPopup is called, so an achievement queued from inside it waits its
        // turn and does not open a second popup.
        m_IsShowingAchievement = true;
        // True means a popup is now up: the flag stays raised and the loop ends until
        // AchievementShowcaseEnd. With no ShowPopup set, or when it returns false, the unlock is
        // logged instead and the next one in the queue follows at once.
        if (ShowPopup && ShowPopup(id)) return;
        Orvo::Log::Info("Achievement " + Name(id) + " unlocked: " + GetAchievementTitle(id), Tag());
        m_IsShowingAchievement = false;
    }
}

// Whoever shows the popup has to call this when it closes. Until then the flag stays raised and
// later achievements stay in the queue.
void AchievementManager::AchievementShowcaseEnd()
{
    m_IsShowingAchievement = false;
    if (!m_AccomplishedAchievementsWaiting.empty()) ManageAchievementQueuePopup();
}

// Advances the achievements that list id as a dependency. Their progress is the number of their
// dependencies unlocked now, counted anew each time and not incremented, so a repeated call cannot
// count one twice.
void AchievementManager::OnAchievementAchieved(EAchievement id)
{
    std::vector<const AchievementDataInfo*> dependents;
    for (const AchievementDataInfo& info : m_AchievementDataSet.GetAchievements()) {
        const auto& list = info.AchievementDependencyList;
        if (std::find(list.begin(), list.end(), id) != list.end()) dependents.push_back(&info);
    }
    for (const AchievementDataInfo* info : dependents) {
        // Tested inside the loop and not while collecting, because SetAchievement for an earlier
        // entry can unlock further ones through a chain of dependencies.
        if (IsAchievementActivated(info->AchievementID)) continue;
        int unlocked = 0;
        for (EAchievement dependency : info->AchievementDependencyList)
            unlocked += IsAchievementActivated(dependency) ? 1 : 0;
        // With three dependencies of which two are unlocked, this sets the value 2, and a target
        // of 3 is not reached yet. A dependent that does reach its target is unlocked with
        // reporting and saving, even when id itself came from the account.
        SetAchievement(info->AchievementID, unlocked);
    }
}

void AchievementManager::UnlockAllAchievements()
{
    AchievementManager* manager = Instance();
    if (!manager) return;
    for (EAchievement id : manager->m_AchievementDataSet.GetAchivementsId()) manager->ActivateAchievement(id, true);
}

// Queues the popups alone: no record changes and nothing is saved or reported, unlike
// UnlockAllAchievements. TriggerAchievements does the same for one id.
void AchievementManager::TriggerAllAchievements()
{
    AchievementManager* manager = Instance();
    if (!manager) return;
    for (EAchievement id : manager->m_AchievementDataSet.GetAchivementsId()) manager->AppendAchievementToQueue(id);
}

void AchievementManager::TriggerAchievements(EAchievement id)
{
    if (AchievementManager* manager = Instance()) manager->AppendAchievementToQueue(id);
}

// True for the seat played by a human on this device. Computer players and remote opponents are
// refused, and so is everything while no game is running. Callers may rely on a true result to
// mean that the game and its GameInfo exist.
bool AchievementManager::CanActivateAchievements(const QV_Player* seat) const
{
    QV_Game* game = RunningGame();
    if (!seat || !game || !game->GameInfo) return false;
    return dynamic_cast<const QV_HumanAgent*>(seat->Agent()) != nullptr &&
           seat->LocalID() == game->GameInfo->GetMyPlayerLocalId();
}

// Maps the first six tutorials, by their place in the available list, to consecutive enum values
// from TutorialGameStructure on: index 2 gives that value plus 2. The order of the list and that
// of the enum therefore have to agree.
bool AchievementManager::TryGetAssociatedAchievementID(const Fennick::TutorialModule::Tutorial* tutorial,
                                                       EAchievement& id)
{
    // On failure id holds enum value 0 and not Invalid, so callers must go by the returned bool.
    id = static_cast<EAchievement>(0);
    auto* manager = Fennick::TutorialModule::TutorialManager::Instance();
    if (!tutorial || !manager || !manager->AvailableTutorialList) return false;
    const auto& list = *manager->AvailableTutorialList;
    for (std::size_t index = 0; index < list.size() && index < 6; ++index) {
        if (list[index].get() != tutorial) continue;
        id = static_cast<EAchievement>(static_cast<int>(EAchievement::TutorialGameStructure) + static_cast<int>(index));
        return true;
    }
    return false;
}

void AchievementManager::OnTutorialStepChanged(engine::Object* sender,
                                               const Fennick::TutorialModule::TutorialObject* args)
{
    (void)args;
    auto* behaviour = dynamic_cast<Fennick::TutorialModule::TutorialBehaviour*>(sender);
    const Fennick::TutorialModule::Tutorial* tutorial = behaviour ? behaviour->Data() : nullptr;
    EAchievement id = EAchievement::Invalid;
    // The event also comes for steps in the middle of a tutorial, so the completed flag is tested
    // first.
    if (tutorial && tutorial->IsCompleted && TryGetAssociatedAchievementID(tutorial, id)) ActivateAchievement(id, true);
}

void AchievementManager::CheckDroviaianForPlayer(int playerLocalId)
{
    QV_Game* game = RunningGame();
    if (!game || !game->GetScoreManager()) return;
    // Looks for the player's own score entry and stops there. Both lists need an entry under the
    // same key: the milestone one at exactly 5 and the award one above 1. Either of them alone
    // unlocks nothing.
    for (const auto& score : game->GetScoreManager()->GetPlayerScores()) {
        if (score.PlayerLocalId() != playerLocalId) continue;
        const bool milestone = std::any_of(score.MilestonesScore.begin(), score.MilestonesScore.end(),
                                           [](const auto& entry) { return entry.first == 32768 && entry.second == 5; });
        const bool award = std::any_of(score.AwardsScore.begin(), score.AwardsScore.end(),
                                       [](const auto& entry) { return entry.first == 32768 && entry.second > 1; });
        if (milestone && award) ActivateAchievement(EAchievement::Droviaian, true);
        return;
    }
}

// Judges the finished game in two parts. The first depends on winning and on the kind of game; the
// second looks at what each local player owns on the board and runs after a defeat as well.
void AchievementManager::RecordEndGameForAchievement(QV_Game& game, int firstPlayerLocalId)
{
    if (!game.GameInfo || !game.GetGameData()) return;
    const QV_GameInfo& info = *game.GameInfo;
    const QV_GameData& data = *game.GetGameData();
    const EBoardType map = info.BoardType;
    const bool solo = info.IsSoloModeGame();
    const QV_Player* first = info.GetPlayerWithLocalId(firstPlayerLocalId);
    // A solo game is won by its own rule, which needs the settings; without them it counts as
    // lost. Any other game is won when the first player is not an opponent on this device.
    const bool won =
        solo ? game.GetSettings() && data.IsSoloWinner(*game.GetSettings()) : first && !first->IsOpponent();
    if (won) {
        // Online is tested before solo, so one game feeds one set of counters. A local game with
        // several players takes neither branch and goes straight to the score check.
        if (game.IsOnline()) {
            UpdateAchievement(EAchievement::TeamEffort, 1);
            if (map == EBoardType::Tolvane || map == EBoardType::Vantis) UpdateAchievement(EAchievement::Determined, 1);
            if (info.UseHestrels) UpdateAchievement(EAchievement::Hestrelisation, 1);
        } else if (solo) {
            UpdateAchievement(EAchievement::Terraformer, 1);
            if (info.UseOndrelPhase) ActivateAchievement(EAchievement::AquiredKnowledge, true);
            if (info.UseDrovia) ActivateAchievement(EAchievement::HeadInTheClouds, true);
            if (Fennick::SaveModule::UserData* user = User()) {
                // The two maps can be won in different games. Each win leaves its flag in the user
                // data, and the second one finds both set.
                if (map == EBoardType::Vantis) user->VantisSoloWin = true;
                if (map == EBoardType::Tolvane) user->TolvaneSoloWin = true;
                if (user->VantisSoloWin && user->TolvaneSoloWin) ActivateAchievement(EAchievement::TolvaneVantis, true);
            }
        }
        CheckDroviaianForPlayer(firstPlayerLocalId);
    }
    const auto owns = [&](const std::shared_ptr<QV_GridSlotTileData>& slot, int player) {
        const QV_GridTileData* tile = slot ? slot->PlacedTile() : nullptr;
        return tile && tile->OwnerID == player;
    };
    // Several local players can share the device, so every seat that is not an opponent is looked
    // at.
    for (int id : info.GetPlayersLocalIDs()) {
        const QV_Player* seat = info.GetPlayerWithLocalId(id);
        if (!seat || seat->IsOpponent()) continue;
        // Both slots must hold a tile of the same player; an empty slot or a missing board does
        // not count.
        if (data.BoardData && owns(data.BoardData->Didazedivav, id) && owns(data.BoardData->DuduzavIzur, id))
            ActivateAchievement(EAchievement::SheperdTiles, true);
        // More than 4, so the fifth owned tile unlocks it.
        if (info.UseHestrels && data.HestrelsTiles && data.HestrelsTiles->CountOwnedHestrelsByPlayerID(id) > 4)
            ActivateAchievement(EAchievement::MadBuilder, true);
    }
}

void AchievementManager::EndGameSink::RecordEndGame(QV_Game& game, int firstPlayerLocalId)
{
    m_Manager.RecordEndGameForAchievement(game, firstPlayerLocalId);
}

void AchievementManager::ScoreSink::ActivateAchievement(IScoreAchievements::EAchievement achievement)
{
    // The scoring code has its own enum. The cast carries the number across and not the name, so
    // both enums must give the same number to the same achievement.
    m_Manager.ActivateAchievement(static_cast<::EAchievement>(static_cast<int>(achievement)), true);
}

bool AchievementManager::ScoreSink::IsTutorialActive() const { return TutorialActive(); }

// Remembered for Tolvane and Vantis; any other board answers false, and SetFullAwards ignores it.
bool AchievementManager::HasFullAwards(EBoardType board) const
{
    const auto* user = User();
    if (!user) return false;
    return board == EBoardType::Tolvane ? user->FullAwardsTolvane
                                        : board == EBoardType::Vantis && user->FullAwardsVantis;
}

void AchievementManager::SetFullAwards(EBoardType board)
{
    auto* user = User();
    if (!user) return;
    if (board == EBoardType::Tolvane) user->FullAwardsTolvane = true;
    if (board == EBoardType::Vantis) user->FullAwardsVantis = true;
}

void AchievementManager::Start() { AttachListeners(); }

void AchievementManager::OnDestroy()
{
    // The event belongs to the online services. Unsubscribing is allowed while those still exist;
    // otherwise the pointer leads to freed memory, hence the test first.
    if (AuthenticatedEventAlive() && m_AuthenticatedToken) m_Authenticated->Unsubscribe(m_AuthenticatedToken);
    m_Authenticated = nullptr;
    DetachListeners();
    ApplicationManager::AchievementProgressSource = nullptr;
    Orvo::Singleton<AchievementManager>::OnDestroy();
}

void AchievementManager::AttachListeners()
{
    // Runs once, and for the singleton instance alone, so a duplicate manager does not take over
    // the global hooks.
    if (m_Attached || Instance() != this) return;
    // Must be set before AttachToGame below, which subscribes to game events only when it finds
    // this flag.
    m_Attached = true;
    // A hook shared by all card actions that captures this manager, so DetachListeners has to
    // clear it before the manager goes.
    CardPlayerAction::Achievements().ActivateItsASteal = [this](int player) {
        QV_Game* game = RunningGame();
        QV_Player* seat = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(player) : nullptr;
        // The hook reports any player's action; the tutorial and opponents are sorted out here.
        if (!TutorialActive() && seat && !seat->IsOpponent()) ActivateAchievement(EAchievement::ItsASteal, true);
    };
    UI::PresenterBridge::RegisterView<UI::IEndGameAchievements>(&m_EndGameSink);
    if (QV_Game* game = RunningGame()) AttachToGame(*game);
}

// Moves the manager to the given game. The previous game's subscriptions are dropped first, so
// calling it for each new game does not make an event count twice.
void AchievementManager::AttachToGame(QV_Game& game)
{
    // The plays, corporations and tiles of this game only, heard while the manager listens.
    for (const auto& unsubscribe : m_GameSubscriptions) unsubscribe();
    m_GameSubscriptions.clear();
    if (m_Attached) {
        const std::shared_ptr<ActionEvents>& events = game.ActionContext().EventsHandle();
        // Each subscription returns a function that undoes it. They are collected so that
        // AttachToGame and DetachListeners can leave all events in one loop, without knowing which
        // event each belongs to.
        m_GameSubscriptions.push_back(SubscribeToGameEvent(
            events, &ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
                if (args.CardData) OnCardPlayed(args.PlayerID, args.CardData->Era, args.CardData->CardDisplayedId);
            }));
        m_GameSubscriptions.push_back(SubscribeToGameEvent(
            events, &ActionEvents::OnCorporationSet,
            [this](int player, ECorporationType corporation) { OnCorporationSet(player, corporation); }));
        m_GameSubscriptions.push_back(
            SubscribeToGameEvent(events, &ActionEvents::OnTilePlaced,
                                 [this](int player, EGridTileType tile) { OnTilePlaced(player, tile); }));
        m_GameSubscriptions.push_back(
            SubscribeToGameEvent(game.FlowEventsHandle(), &FlowEvents::EndTurn,
                                 [this](void*, const EndTurnArgs& args) { OnPlayerEndTurn(args); }));
        m_GameSubscriptions.push_back(SubscribeToGameEvent(
            game.ModelEventsHandle(), &ModelEvents::OnGlobalParameterChanged,
            [this](int, QV_GlobalParameterGameData* parameter) { OnGlobalParameterChanged(parameter); }));
    }
    GameViews& views = game.Views();
    // The view gets the address of a member of this manager, so it must not outlive it;
    // DetachListeners takes it back.
    views.ScoreAchievements = &m_ScoreSink;
    // The rules call this only for this device's human, outside a tutorial and a replay.
    views.HestrelAchievements = [this](EHestrelType tile, int level, bool isTrade) {
        OnHestrelInteraction(tile, level, isTrade);
    };
}

// Undoes AttachListeners and AttachToGame. Called twice, or without a prior attach, it does
// nothing.
void AchievementManager::DetachListeners()
{
    if (!m_Attached) return;
    m_Attached = false;
    for (const auto& unsubscribe : m_GameSubscriptions) unsubscribe();
    m_GameSubscriptions.clear();
    CardPlayerAction::Achievements().ActivateItsASteal = nullptr;
    // Cleared only when it is still this manager's own sink, so another one registered in the
    // meantime stays. The score sink below is handled the same way.
    if (UI::PresenterBridge::View<UI::IEndGameAchievements>() == &m_EndGameSink)
        UI::PresenterBridge::RegisterView<UI::IEndGameAchievements>(nullptr);
    if (QV_Game* game = RunningGame()) {
        GameViews& views = game->Views();
        if (views.ScoreAchievements == &m_ScoreSink) views.ScoreAchievements = nullptr;
        views.HestrelAchievements = nullptr;
    }
}

// Checks every state-based achievement at the end of a local human's turn. The conditions are
// tested from scratch each turn and stay true once met; ActivateAchievement turns the repeats
// away.
void AchievementManager::OnPlayerEndTurn(const EndTurnArgs& args)
{
    QV_Game* game = RunningGame();
    // The order counts: CanActivateAchievements refuses when there is no game or seat, so game,
    // its GameInfo and args.Player can be used without tests from here on.
    if (TutorialActive() || !CanActivateAchievements(args.Player) || !game->GetGameData()) return;
    const QV_GameData& data = *game->GetGameData();
    const int id = args.Player->LocalID();
    const QV_PlayerBoardData* board = data.GetPlayerBoardData(id);
    if (!board) return;
    const auto unlock = [this](EAchievement achievement) { ActivateAchievement(achievement, true); };
    Fennick::SaveModule::UserData* user = User();
    const EBoardType map = game->GameInfo->BoardType;

    if (OwnedTiles(data, id, GridTileTypeHelper::CityTileTypes()) >= 5) unlock(EAchievement::NewHome);
    if (OwnedTiles(data, id, {EGridTileType::Greenery}) >= 12) unlock(EAchievement::NoLongerRed);
    // The milestones of one game set a flag for the map played. UltimateSuccess needs both flags
    // and so spans at least two games; it is tested outside this block, on whatever the user data
    // holds.
    if (data.MilestonesData && data.MilestonesData->HasPlayerBoughtAllAchievements(id)) {
        unlock(EAchievement::MostAchievements);
        if (user && map == EBoardType::Tolvane) user->FullMilestonesTolvane = true;
        if (user && map == EBoardType::Vantis) user->FullMilestonesVantis = true;
    }
    if (user && user->FullMilestonesTolvane && user->FullMilestonesVantis) unlock(EAchievement::UltimateSuccess);
    if (board->VovavedavuroRating >= 40) unlock(EAchievement::ChangingThePlanet);
    if (Production(*board, EResourceType::MegaCredit) >= 10) unlock(EAchievement::TessikRover);
    // The two below are open only in games with this phase. The 20 here is a second step above the
    // 10 in the line before, so reaching 20 unlocks both.
    if (game->GameInfo->UseOndrelPhase) {
        if (Production(*board, EResourceType::MegaCredit) >= 20) unlock(EAchievement::MoneyMoney);
        const auto& kinds = ResourcesHelperMethods::ProductionResources();
        // Every production resource has to be above 3, so a single one at 3 is enough to refuse.
        if (std::all_of(kinds.begin(), kinds.end(), [&](EResourceType type) { return Production(*board, type) > 3; }))
            unlock(EAchievement::SelfSufficient);
    }
    // Five resources share the target of 10 and differ in the achievement alone. MegaCredit has
    // the same target and is tested further up.
    const std::pair<EResourceType, EAchievement> tenProductions[] = {{EResourceType::Steel, EAchievement::Varnel},
                                                                     {EResourceType::Titanium, EAchievement::Quillan},
                                                                     {EResourceType::Plant, EAchievement::Morrow},
                                                                     {EResourceType::Energy, EAchievement::Hallin2},
                                                                     {EResourceType::Heat, EAchievement::Pelgrim}};
    for (const auto& [type, achievement] : tenProductions)
        if (Production(*board, type) >= 10) unlock(achievement);
    if (board->UsedCards.size() >= 30) unlock(EAchievement::ProjectManager);
    // Adds up the resources on one card, whatever their type: 6 of one and 5 of another make 11
    // and unlock it. Amounts on different cards are not added together, and one such card is
    // enough.
    for (const auto& [card, resources] : board->m_ResourcesOnCards) {
        int total = 0;
        for (const auto& [type, amount] : resources) total += amount;
        if (total >= 11) {
            unlock(EAchievement::Collector);
            break;
        }
    }
    if (board->UsedStandardProjects.size() >= 6) unlock(EAchievement::VarietyExpert);
    // The list is filled by OnTilePlaced, holds each tile type once and carries over between
    // games.
    if (user && user->UsedTileTypes.size() >= 13) unlock(EAchievement::Landlord);
}

// Notes each tile type this device's human has placed, once per type. Nothing is unlocked here;
// the number of types is looked at when the turn ends.
void AchievementManager::OnTilePlaced(int playerLocalId, EGridTileType tile)
{
    QV_Game* game = RunningGame();
    Fennick::SaveModule::UserData* user = User();
    if (!game || !game->GameInfo || !user ||
        !CanActivateAchievements(game->GameInfo->GetPlayerWithLocalId(playerLocalId)))
        return;
    const auto type = static_cast<std::int32_t>(tile);
    if (std::find(user->UsedTileTypes.begin(), user->UsedTileTypes.end(), type) == user->UsedTileTypes.end())
        user->UsedTileTypes.push_back(type);
}

void AchievementManager::OnGlobalParameterChanged(QV_GlobalParameterGameData* parameter)
{
    QV_Game* game = RunningGame();
    if (!parameter || !game || !game->GameInfo || !game->GetGameData()) return;
    const int current = game->GameInfo->CurrentPlayerLocalId();
    // Writes into the game's data: the player whose turn it is becomes the one who finished this
    // parameter. It has to come before the loop, which reads the same field.
    if (parameter->Value >= parameter->MaxValue) parameter->PlayerIDWhoHasIncreasedLastPoint = current;
    // Stays true when temperature, oxygen and ocean were each finished by a seat that is not an
    // opponent. A missing parameter, a negative id or an unknown seat makes it false, so one open
    // parameter is enough to refuse. Different local players may have finished different ones.
    bool allMine = true;
    for (EGlobalParameter kind :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::OceanLevel}) {
        const QV_GlobalParameterGameData* entry = game->GetGameData()->GetGlobalParameterData(kind);
        const int last = entry ? entry->PlayerIDWhoHasIncreasedLastPoint : -1;
        const QV_Player* seat = last >= 0 ? game->GameInfo->GetPlayerWithLocalId(last) : nullptr;
        allMine = allMine && seat && !seat->IsOpponent();
    }
    if (allMine && game->GameInfo->UseOndrelPhase && !TutorialActive())
        ActivateAchievement(EAchievement::FinalTouch, true);
    // This achievement counts single events, so changes raised while a game is being reloaded are
    // left out; they would be added to the stored value again.
    const bool reloading = game->GetGameFlow() && game->GetGameFlow()->IsReloadingGame();
    if (parameter->GlobalParameterType == EGlobalParameter::DroviaScale &&
        current == game->GameInfo->GetLocalHumanPlayerLocalId() && !reloading)
        UpdateAchievement(EAchievement::BirthOfDrovia, 1);
}

// Collects different entries, from cards and corporations alike, in one list in the user data. A
// repeat adds nothing, and the entry that brings the list to 47 unlocks the achievement.
void AchievementManager::AddOndrelEntry(const std::string& entry)
{
    Fennick::SaveModule::UserData* user = User();
    if (!user) return;
    auto& list = user->OndrelCardsPlayed;
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    if (list.size() == 47) ActivateAchievement(EAchievement::InveterateTester, true);
}

void AchievementManager::OnCardPlayed(int playerLocalId, ECardEra era, const std::string& displayedId)
{
    QV_Game* game = RunningGame();
    if (!game || !game->GameInfo || !CanActivateAchievements(game->GameInfo->GetPlayerWithLocalId(playerLocalId)))
        return;
    // Cards from other eras have no bearing on any achievement here.
    if (era == ECardEra::Ondrel) AddOndrelEntry(displayedId);
}

void AchievementManager::OnCorporationSet(int playerLocalId, ECorporationType corporation)
{
    QV_Game* game = RunningGame();
    if (!game || !game->GameInfo || !CanActivateAchievements(game->GameInfo->GetPlayerWithLocalId(playerLocalId)))
        return;
    // A missing data set or an unknown corporation leaves definition null; that skips the entry,
    // and the online part below still runs.
    const QV_GameDataSet* dataSet = game->DataSet();
    const QV_CorporationData* definition =
        dataSet && dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(corporation) : nullptr;
    if (definition && definition->Era == ECardEra::Ondrel) AddOndrelEntry(definition->GetNameLocalizationID());
    // The collection above grows in local games too; what follows counts online games alone.
    if (!game->GameInfo->IsOnline) return;
    Fennick::SaveModule::UserData* user = User();
    if (!user) return;
    const auto value = static_cast<std::int32_t>(corporation);
    // Of the corporations, those numbered 19 to 23 are noted, each once, so this adds at most
    // five. The range rests on the enum's numbering.
    if (value >= 19 && value <= 23 &&
        std::find(user->DroviaCorpoPlayed.begin(), user->DroviaCorpoPlayed.end(), value) ==
            user->DroviaCorpoPlayed.end())
        user->DroviaCorpoPlayed.push_back(value);
    // Passes the length of the list and not a step, so choosing the same corporation again leaves
    // the progress where it was.
    SetAchievement(EAchievement::Consultant, static_cast<int>(user->DroviaCorpoPlayed.size()));
}

// A trade or build on a Hestrel tile by this device's human, outside a tutorial and a replay (the rules check).
void AchievementManager::OnHestrelInteraction(EHestrelType tile, int level, bool isTrade)
{
    if (isTrade) {
        // A trade at level 7 advances both achievements, one at level 5 the first alone. These
        // count every trade, while the part below counts different tiles.
        UpdateAchievement(EAchievement::TradingLegend, 1);
        if (level > 5) UpdateAchievement(EAchievement::BigFish, 1);
    }
    Fennick::SaveModule::UserData* user = User();
    if (!user) return;
    auto& list = user->HestrelsInteractedWith;
    const auto type = static_cast<std::int32_t>(tile);
    // Trades and builds both count here, each tile type once. The third new type gives progress 3,
    // and returning to a known one gives 3 again.
    if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
    SetAchievement(EAchievement::SolarSystem, static_cast<int>(list.size()));
}

}  // namespace Fennick::AchievementModule

// The online account ----------------------------------------------------------------------------------------------

namespace Fennick::AchievementModule {

using CorvaneNet::Network::RestApi::AwardData;

// Sends one award to the signed-in account. Without a gate, a sign-in or a known tag it does
// nothing. The answer is not looked at: an award that did not arrive is still missing from the
// account at the next sync, which sends it again.
void AchievementManager::UnlockAchievementForPlateformCorvane(const std::string& tag)
{
    if (!AccountGate || !IsSignedIn || !IsSignedIn() || tag.empty()) return;
    auto award = AwardData::WithTag(tag);
    if (!award) return;
    std::vector<AwardData> awards{*award};
    auto call = std::make_shared<CorvaneNet::Network::RestApi::UserAwardAddEndpoint>(awards, AccountGate);
    call->Execute([](CorvaneNet::Network::WebErrorPtr) {});
    Orvo::Log::Info(Orvo::Format("Unlocked achievement {0} on Corvane. ({1})", tag, award->ToString()), Tag());
}

// Listens to one event at a time: the previous one is left first, if it still exists. The handler
// captures this directly, so OnDestroy has to unsubscribe it.
void AchievementManager::ListenToAuthentication(engine::Event<>& authenticated)
{
    if (AuthenticatedEventAlive() && m_AuthenticatedToken) m_Authenticated->Unsubscribe(m_AuthenticatedToken);
    m_Authenticated = &authenticated;
    m_AuthenticatedToken = authenticated.Subscribe([this] { GetUserAchievements(); });
}

bool AchievementManager::AuthenticatedEventAlive() const
{
    // The services' event goes with them; gone services are no longer the current ones.
    if (!m_Authenticated) return false;
    // Without known services the event was handed in on its own and is taken to exist, so its
    // owner must keep it for as long as the manager listens.
    return !m_Services || CorvaneNet::UserInterface::HubOnlineServices::Current() == m_Services;
}

void AchievementManager::ConnectOnlineServices(CorvaneNet::UserInterface::HubOnlineServices& services)
{
    AccountGate = &services.Gate();
    // Captures the services by reference. Update drops the function when they are gone, so it must
    // not be copied and kept elsewhere.
    IsSignedIn = [&services] { return services.Manager().IsAuthenticated(); };
    if (auto* authentication = services.Server().GetAuthenticationWorkflow())
        ListenToAuthentication(authentication->Authenticated);
    // Set after ListenToAuthentication, which compares the old value with the current services to
    // learn whether the old event still exists. Set earlier, the event of services already gone
    // would pass as alive and be unsubscribed from.
    m_Services = &services;
    Orvo::Log::Info("Achievements follow the online account", Tag());
}

// Compares the current online services with the connected ones by address. New or replaced
// services are connected, vanished ones are forgotten, and in the usual case nothing happens.
void AchievementManager::Update()
{
    CorvaneNet::UserInterface::HubOnlineServices* services = CorvaneNet::UserInterface::HubOnlineServices::Current();
    if (services && services != m_Services) ConnectOnlineServices(*services);
    if (!services && m_Services) {
        // The services are gone, their events with them: nothing to leave, nothing to use any more.
        m_Services = nullptr;
        AccountGate = nullptr;
        IsSignedIn = nullptr;
        m_Authenticated = nullptr;
        m_AuthenticatedToken = 0;
    }
}

// Runs on sign-in and asks for the awards the account holds in this game. The answer arrives later
// and in pages, each of which goes to OnUserAwardsPage. Without a gate or user details no request
// is made.
void AchievementManager::GetUserAchievements()
{
    if (!AccountGate) return;
    const auto& user = AccountGate->UserDetails();
    if (!user) return;
    auto call = std::make_shared<CorvaneNet::Network::RestApi::UserAwardGetListEndpoint>(
        std::optional<int>(user->UserId()), std::string(GameName), std::nullopt, -1, -1, -1, AccountGate);
    // The manager may be destroyed before the answer comes; the weak reference then yields null
    // and the page is dropped.
    engine::WeakRef<AchievementManager> self(this);
    call->Execute([self](auto page, CorvaneNet::Network::WebErrorPtr error) {
        if (AchievementManager* manager = self.Get()) manager->OnUserAwardsPage(page, error);
    });
}

// Handles one page of the account's awards and asks for the next through the same method, until a
// page has no successor. That page is marked as the last and triggers the second half of the sync.
void AchievementManager::OnUserAwardsPage(
    std::shared_ptr<const CorvaneNet::Network::RestApi::PaginatedResult<AwardData>> page,
    CorvaneNet::Network::WebErrorPtr error)
{
    // A page that fails ends the sync without a word.
    if (error || !page) return;
    const bool last = !page->Next;
    if (!last) {
        engine::WeakRef<AchievementManager> self(this);
        page->Next([self](auto next, CorvaneNet::Network::WebErrorPtr nextError) {
            if (AchievementManager* manager = self.Get()) manager->OnUserAwardsPage(next, nextError);
        });
    }
    SyncCorvaneAchievements(page->Elements, last);
}

// Called once per page. Each page unlocks locally what the account has and notes the ids; the last
// page then compares in the other direction and sends the account what it lacks. If the account
// holds A and B and the device B and C, A is unlocked here and C is sent.
void AchievementManager::SyncCorvaneAchievements(const std::vector<AwardData>& awards, bool lastIteration)
{
    Orvo::Log::Info("Syncing CorvaneConnect account achievement...", Tag());
    for (const AwardData& award : awards) {
        // An award without a tag becomes an empty string, which maps to Invalid and is skipped
        // like any unknown tag.
        const EAchievement id = GetAchievementID(award.Tag.value_or(std::string()));
        if (id == EAchievement::Invalid) continue;
        // False because the account already has it: sending it back would be pointless, and the
        // save waits for the end.
        ActivateAchievement(id, false);
        corvaneAchievements.push_back(id);
    }
    // Until every page is in, an id that is not in the list may still come, so nothing can be
    // called missing yet.
    if (!lastIteration) return;
    Orvo::Log::Info("Syncing local achievement...", Tag());
    for (const Progression& record : AchievementProgression()) {
        const auto id = static_cast<EAchievement>(record.AchievementID);
        // Hidden achievements stay off the account here as well, in line with ActivateAchievement.
        if (IsAchievementHidden(id) || !record.AchievementActivated) continue;
        if (std::find(corvaneAchievements.begin(), corvaneAchievements.end(), id) == corvaneAchievements.end()) {
            if (auto award = AwardData::WithTag(GetAchievementTag(id))) {
                localAchievements.push_back(*award);
                Orvo::Log::Info(Orvo::Format("Synchronising {0} to CorvaneConnect account", award->ToString()), Tag());
            }
        } else {
            Orvo::Log::Info(Orvo::Format("Synchronising {0} only to current store", Name(id)), Tag());
        }
    }
    if (!localAchievements.empty() && AccountGate) {
        auto call =
            std::make_shared<CorvaneNet::Network::RestApi::UserAwardAddEndpoint>(localAchievements, AccountGate);
        call->Execute([](CorvaneNet::Network::WebErrorPtr) {});
        localAchievements.clear();
    }
    // Emptied so that the next sign-in compares against what that account holds and not against
    // this one.
    corvaneAchievements.clear();
    // One save for all unlocks of the sync, which ActivateAchievement left unsaved.
    Save();
    UI::UIManager* pages = UI::UIManager::Instance();
    // An open profile page shows the number of unlocked achievements and would keep the old one,
    // so it is given the new count. With the page closed there is nothing to refresh.
    if (pages && pages->IsPageInStack(EPage::PlayerProfilePage)) {
        if (auto* profile = dynamic_cast<UI::PlayerProfilePage*>(pages->GetPage(EPage::PlayerProfilePage)))
            profile->UpdateAchievementCount(GetNbCompletedAchievements());
    } else {
        Orvo::Log::Warning(
            Orvo::Format("The {0} is null {1} or the page {2} is not in the stack, so the number of unlocked "
                         "achievements is not updated.",
                         "UIManager", pages ? "(set)" : "(none)", "PlayerProfilePage"),
            Tag());
    }
}

}  // namespace Fennick::AchievementModule
