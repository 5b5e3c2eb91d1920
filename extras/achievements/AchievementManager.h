// The user's progress on the game's achievements: detected from game events and from the reports of other
// subsystems, unlocked once, kept through the achievement store across runs, and shown one pop-up at a time
// during a game. Only the play of this device's user counts.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "extras/achievements/AchievementDataSet.h"
#include "extras/achievements/AchievementFileStore.h"
#include "flow/ScoreManager.h"
#include "model/QV_CardTypes.h"
#include "foundation/Singleton.h"
#include "model/QV_RulesTypes.h"
#include "online/services/AchievementCatalogue.h"
#include "ui/common/EndGameAchievements.h"

class QV_Game;
class QV_Player;
class QV_GlobalParameterGameData;
struct EndTurnArgs;

namespace CorvaneNet::Network {
class OAuthGate;
}

namespace CorvaneNet::UserInterface {
class HubOnlineServices;
}

namespace Fennick::TutorialModule {
class Tutorial;
class TutorialObject;
}  // namespace Fennick::TutorialModule

namespace Fennick::AchievementModule {

class AchievementManager : public Orvo::Singleton<AchievementManager> {
public:
    using Progression = Fennick::SaveModule::AchievementProgression;

    AchievementDataSet m_AchievementDataSet;
    std::unique_ptr<IAchievementStore> Store = std::make_unique<AchievementFileStore>();
    // Shows the pop-up of an achievement and later calls AchievementShowcaseEnd; none, or one that shows
    // nothing (false), ends each showcase at once. A new manager takes the default one, the pop-up page's.
    std::function<bool(EAchievement)> ShowPopup = DefaultShowPopup;
    static inline std::function<bool(EAchievement)> DefaultShowPopup;

    // The progress records, one per achievement once start-up is done: exactly what the store keeps.
    static std::vector<Progression>& AchievementProgression();

    // Reads the authored definitions from the assets; false (logged) when they cannot be read.
    bool LoadDefinitions();
    // Loads the kept progress and completes it with a record per achievement.
    void OnInitiationCompleted();

    void ActivateAchievement(EAchievement id, bool unlockOnCorvane);
    void UpdateAchievement(EAchievement id, int increment);
    void SetAchievement(EAchievement id, int value);
    bool IsAchievementActivated(EAchievement id) const;
    int GetNbCompletedAchievements() const;
    const Progression* GetAchievementProgression(EAchievement id) const;
    int GetAchievementProgressionValue(EAchievement id) const;
    int GetNumberOfStepsAchievement(EAchievement id) const;
    bool IsAchievementHidden(EAchievement id) const;
    std::string GetAchievementTitle(EAchievement id) const;
    std::string GetAchievementDescription(EAchievement id) const;
    // "ACHIEVEMENT_" and the record's tag number with at least two digits; empty without a record.
    std::string GetAchievementTag(EAchievement id) const;
    // The fixed way back from a tag; Invalid for any other text.
    static EAchievement GetAchievementID(const std::string& tag);
    static std::vector<EAchievement> GetAchievementsList();
    void AchievementShowcaseEnd();
    void CheckDroviaianForPlayer(int playerLocalId);
    // The end-of-game rules, once the results show the final ranking: wins of the user's side (online, solo and
    // every won game) and the tiles and hestrels the user's seats own.
    void RecordEndGameForAchievement(QV_Game& game, int firstPlayerLocalId);
    // The tutorial achievement of the tutorial list's first six entries, in order.
    static bool TryGetAssociatedAchievementID(const Fennick::TutorialModule::Tutorial* tutorial, EAchievement& id);
    // Listener of the tutorial's step changes: a completed tutorial unlocks its achievement.
    void OnTutorialStepChanged(engine::Object* sender, const Fennick::TutorialModule::TutorialObject* args);
    // Gives a game the manager's score sink and Hestrel tracker; called when a game begins.
    void AttachToGame(QV_Game& game);
    // The seat is this device's user: a human agent on the user's own seat.
    bool CanActivateAchievements(const QV_Player* seat) const;
    const std::deque<EAchievement>& PopupQueue() const { return m_AccomplishedAchievementsWaiting; }
    bool IsShowingAchievement() const { return m_IsShowingAchievement; }

    static void UnlockAllAchievements();
    static void TriggerAllAchievements();
    static void TriggerAchievements(EAchievement id);

    // The online account: the web API's gate and whether the user is signed in to the game server. Unset, no
    // award goes online and no sync runs.
    static constexpr const char* GameName = "Solwend";
    CorvaneNet::Network::OAuthGate* AccountGate = nullptr;
    std::function<bool()> IsSignedIn;
    // Each sign-in to the game server pulls the account's awards and pushes the unlocks made while signed out.
    void ListenToAuthentication(engine::Event<>& authenticated);
    // Takes the program's online services as the account: their gate, their online manager's authentication and
    // their game server's authentication event. The manager follows the current services each frame, so the ones
    // the first sign-in makes are taken when they appear.
    void ConnectOnlineServices(CorvaneNet::UserInterface::HubOnlineServices& services);
    void GetUserAchievements();
    void SyncCorvaneAchievements(const std::vector<CorvaneNet::Network::RestApi::AwardData>& awards,
                                 bool lastIteration);

    // The user's all-awards flags of the two extra maps, which the final score reads and sets.
    bool HasFullAwards(EBoardType board) const;
    void SetFullAwards(EBoardType board);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Progression* Record(EAchievement id);
    bool AuthenticatedEventAlive() const;
    void UnlockAchievementForStores(const std::string& tag);
    void UnlockAchievementForPlateformCorvane(const std::string& tag);
    void OnUserAwardsPage(
        std::shared_ptr<const CorvaneNet::Network::RestApi::PaginatedResult<CorvaneNet::Network::RestApi::AwardData>>
            page,
        CorvaneNet::Network::WebErrorPtr error);
    void Save();
    void AppendAchievementToQueue(EAchievement id);
    void ManageAchievementQueuePopup();
    void OnAchievementAchieved(EAchievement id);
    void AttachListeners();
    void DetachListeners();
    void OnPlayerEndTurn(const EndTurnArgs& args);
    void OnTilePlaced(int playerLocalId, EGridTileType tile);
    void OnGlobalParameterChanged(QV_GlobalParameterGameData* parameter);
    void OnCardPlayed(int playerLocalId, ECardEra era, const std::string& displayedId);
    void OnCorporationSet(int playerLocalId, ECorporationType corporation);
    void OnHestrelInteraction(EHestrelType tile, int level, bool isTrade);
    void AddOndrelEntry(const std::string& entry);

    // What the final score reports reaches the manager through this sink.
    class ScoreSink : public IScoreAchievements {
    public:
        explicit ScoreSink(AchievementManager& manager) : m_Manager(manager) {}
        void ActivateAchievement(IScoreAchievements::EAchievement achievement) override;
        bool HasFullAwards(EBoardType board) const override { return m_Manager.HasFullAwards(board); }
        void SetFullAwards(EBoardType board) override { m_Manager.SetFullAwards(board); }
        bool IsTutorialActive() const override;

    private:
        AchievementManager& m_Manager;
    };

    // What the results page reports reaches the manager through this view.
    class EndGameSink : public UI::IEndGameAchievements {
    public:
        explicit EndGameSink(AchievementManager& manager) : m_Manager(manager) {}
        void RecordEndGame(QV_Game& game, int firstPlayerLocalId) override;

    private:
        AchievementManager& m_Manager;
    };

    ScoreSink m_ScoreSink{*this};
    EndGameSink m_EndGameSink{*this};
    std::deque<EAchievement> m_AccomplishedAchievementsWaiting;
    bool m_IsShowingAchievement = false;
    bool m_Attached = false;
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    engine::Event<>* m_Authenticated = nullptr;
    engine::EventToken m_AuthenticatedToken = 0;
    std::vector<EAchievement> corvaneAchievements;
    std::vector<CorvaneNet::Network::RestApi::AwardData> localAchievements;
    // The running game's own events heard, each as the call that unsubscribes it.
    std::vector<std::function<void()>> m_GameSubscriptions;
};

}  // namespace Fennick::AchievementModule
