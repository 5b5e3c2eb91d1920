/*
 * Keeps a registry of views by interface type and hands them to the game flow in two ways. Slots
 * with a Field or an Installer are pushed: their pointers are written into the attached GameViews
 * or a process-wide setter. Slots with neither are pulled: the presenter methods look the view up
 * at each call and take a fallback when it is missing. Install pushes and makes the bridge the
 * game presenter, AttachViews and each registration refill the attached views, and Uninstall
 * empties them again. The views, the game and its GameViews are plain pointers that the bridge
 * does not own.
 */
#include "ui/common/PresenterBridge.h"

#include "ui/common/EndGameAchievements.h"

#include "actions/CardPagePresenter.h"
#include "actions/CopyProductionPlayerAction.h"
#include "actions/FundAwardPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/ICardActionViews.h"
#include "actions/IResourceChoicePages.h"
#include "actions/IScoreActionView.h"
#include "actions/SelfReplicatingRobotPlayerActions.h"
#include "actions/TilePlacementServices.h"
#include "app/AudioInterface.h"
#include "flow/FlowStateContext.h"
#include "flow/GameManager.h"
#include "flow/OnlineGameSynchronizer.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Log.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
// Casting back from void* is right only because RegisterView stored the pointer as an I* under the
// type id of I. The slot's type id and the field's type must therefore name the same interface; a
// mismatch would compile and give a wrong pointer.
template <typename C, typename I>
std::function<void(GameViews&, void*)> FieldOf(I* C::*field)
{
    return [field](GameViews& views, void* view) { views.*field = static_cast<I*>(view); };
}

// The same cast and the same rule as FieldOf, for a static setter instead of a field of the game's
// views.
template <typename I>
std::function<void(void*)> SetterOf(void (*set)(I*))
{
    return [set](void* view) { set(static_cast<I*>(view)); };
}
}  // namespace

PresenterBridge& PresenterBridge::Instance()
{
    // Built on the first call, so views can register before Install has run.
    static PresenterBridge s_Bridge;
    return s_Bridge;
}

PresenterBridge::PresenterBridge()
{
    // The fallback text is used for the log alone: changing it changes no behaviour. The order of
    // these calls is the order in which Install goes through the slots and InterfaceNames lists
    // them.
    auto add = [this](std::type_index type, std::string name, std::string fallback,
                      std::function<void(GameViews&, void*)> field, std::function<void(void*)> installer = nullptr) {
        m_Slots.push_back(Slot{type, std::move(name), std::move(fallback), std::move(field), std::move(installer)});
    };
    const std::string ai = "the seat's own AI decides";
    const std::string atOnce = "nothing is shown and it completes at once";
    add(typeid(IHumanAgentPresenter), "IHumanAgentPresenter", ai, FieldOf(&GameViews::HumanAgent));
    add(typeid(IQV_PlayerPresenter), "IQV_PlayerPresenter", "confirmations answer yes", FieldOf(&GameViews::Player));
    add(typeid(IAIAgentPresenter), "IAIAgentPresenter", atOnce, FieldOf(&GameViews::AIAgent));
    add(typeid(IResourceChoicePages), "IResourceChoicePages", ai, FieldOf(&ActionViews::ResourceChoicePages));
    add(typeid(IScoreActionView), "IScoreActionView", atOnce, FieldOf(&ActionViews::ScoreView));
    add(typeid(ICardPagePresenter), "ICardPagePresenter", atOnce, FieldOf(&ActionViews::CardPages));
    add(typeid(ICardActionViews), "ICardActionViews", ai, FieldOf(&ActionViews::CardActionViews));
    add(typeid(ICopyProductionPage), "ICopyProductionPage", ai, FieldOf(&ActionViews::CopyProductionPage));
    add(typeid(IFundAwardsPage), "IFundAwardsPage", ai, FieldOf(&ActionViews::FundAwardsPage));
    add(typeid(IHestrelsBoardPage), "IHestrelsBoardPage", ai, FieldOf(&ActionViews::HestrelsBoardPage));
    add(typeid(ISelfReplicatingRobotPage), "ISelfReplicatingRobotPage", ai, FieldOf(&ActionViews::RobotPage));
    add(typeid(ITileBoardView), "ITileBoardView", atOnce, FieldOf(&ActionViews::TileBoard));
    // Has no field in the game's views, so the installer hands it over, and it gets null when no
    // view is registered.
    add(typeid(IOnlineAlertPresenter), "IOnlineAlertPresenter", "no alert is shown", nullptr,
        SetterOf<IOnlineAlertPresenter>(&IOnlineAlertPresenter::SetInstance));
    // Views the bridge forwards to itself, as the game presenter.
    add(typeid(IGameModelPresenter), "IGameModelPresenter", atOnce, nullptr);
    add(typeid(IFlowPresenter), "IFlowPresenter", atOnce, nullptr);
    add(typeid(IFlowStatesPresenter), "IFlowStatesPresenter", atOnce, nullptr);
    add(typeid(IGameBoardView), "IGameBoardView", "the board reports initialized at once", nullptr);
    add(typeid(IGameLogView), "IGameLogView", "the game log is not shown", nullptr);
    add(typeid(IOceanSlotView), "IOceanSlotView", "the first free ocean slot is taken", nullptr);
    add(typeid(IMapTutorialView), "IMapTutorialView", "no map tutorial is offered", nullptr);
    add(typeid(IOndrelTutorialView), "IOndrelTutorialView", "no Ondrel introduction is offered", nullptr);
    add(typeid(IEndGameAchievements), "IEndGameAchievements", "no end-of-game achievement is recorded", nullptr);
    add(typeid(IPlanetCameraView), "IPlanetCameraView", "the camera neither zooms out nor locks its zoom", nullptr);
}

void PresenterBridge::UnregisterAll() { Instance().m_Views.clear(); }

const PresenterBridge::Slot* PresenterBridge::FindSlot(std::type_index type) const
{
    for (const Slot& slot : m_Slots)
        if (slot.Type == type) return &slot;
    return nullptr;
}

bool PresenterBridge::LogMissingOnce(const std::string& name, const std::string& fallback)
{
    // The insert fails for a name already in the set: the first call for a name logs and gives
    // true, the second gives false. ForgetLoggedMissing starts this anew.
    if (!Instance().m_Logged.insert(name).second) return false;
    Orvo::Log::Warning("UI: no view registered for " + name + "; " + fallback, Orvo::LogTags::UI);
    return true;
}

// A type without a slot gives null with no log line, so a new interface needs its add() in the
// constructor for its gap to show.
template <typename I>
I* PresenterBridge::ViewOrLog() const
{
    I* view = View<I>();
    if (!view)
        if (const Slot* slot = FindSlot(typeid(I))) LogMissingOnce(slot->Name, slot->Fallback);
    return view;
}

void PresenterBridge::Install()
{
    PresenterBridge& bridge = Instance();
    for (const Slot& slot : bridge.m_Slots) {
        auto it = bridge.m_Views.find(slot.Type);
        void* view = it == bridge.m_Views.end() ? nullptr : it->second;
        // Pulled views are passed over here; a missing one is logged by ViewOrLog when it is first
        // needed.
        if (!slot.Installer && !slot.Field) continue;
        if (slot.Installer) slot.Installer(view);
        if (!view) LogMissingOnce(slot.Name, slot.Fallback);
    }
    // Serves a game whose views were attached before the bridge was installed; without one it does
    // nothing.
    bridge.FillAttachedViews();
    IQV_GamePresenter::SetInstance(&bridge);
    bridge.m_Installed = true;
}

void PresenterBridge::Uninstall()
{
    PresenterBridge& bridge = Instance();
    for (const Slot& slot : bridge.m_Slots) {
        if (slot.Installer) slot.Installer(nullptr);
        // Needs m_GameViews, so the fields are emptied before the pointer is dropped below. The
        // registry itself stays, and a later Install can use the same views.
        if (slot.Field && bridge.m_GameViews) slot.Field(*bridge.m_GameViews, nullptr);
    }
    // A presenter that took the place in the meantime is left there.
    if (IQV_GamePresenter::Instance() == &bridge) IQV_GamePresenter::SetInstance(nullptr);
    bridge.m_Installed = false;
    bridge.m_Game = nullptr;
    bridge.m_GameViews = nullptr;
}

void PresenterBridge::AttachViews(GameViews* views)
{
    // Null detaches: the fill then returns at once, and later registrations write to no game.
    m_GameViews = views;
    FillAttachedViews();
}

void PresenterBridge::FillAttachedViews()
{
    if (!m_GameViews) return;
    for (const Slot& slot : m_Slots) {
        if (!slot.Field) continue;
        auto it = m_Views.find(slot.Type);
        // Null is written too, so a view no longer registered does not linger in the game's views.
        slot.Field(*m_GameViews, it == m_Views.end() ? nullptr : it->second);
    }
}

std::vector<std::string> PresenterBridge::InterfaceNames()
{
    std::vector<std::string> out;
    for (const Slot& slot : Instance().m_Slots) out.push_back(slot.Name);
    return out;
}

std::vector<std::string> PresenterBridge::MissingViews()
{
    std::vector<std::string> out;
    for (const Slot& slot : Instance().m_Slots)
        if (!Instance().m_Views.count(slot.Type)) out.push_back(slot.Name);
    return out;
}

void PresenterBridge::PushHUDPage(QV_Game& game)
{
    // Remembered for AskOceanSlot, which is given no game of its own.
    m_Game = &game;
    UIManager* manager = UIManager::Instance();
    if (manager && manager->IsLoaded(EPage::HUDPage)) {
        manager->Push(EPage::HUDPage, false, nullptr);
        return;
    }
    // Not the name of a slot, but it shares the set of logged names, so it too is reported once.
    LogMissingOnce("HUDPage", "the game runs without its overlay");
}

void PresenterBridge::InitializeBoard(QV_Game& game, std::function<void()> done)
{
    m_Game = &game;
    if (IGameBoardView* board = ViewOrLog<IGameBoardView>()) {
        board->InitializeBoard(game, std::move(done));
        return;
    }
    // Reached only without a view, so done has not been moved away; the caller gets its answer
    // before this method returns.
    if (done) done();
}

void PresenterBridge::StartGameMusic() { AudioInterface::PlayMusic("Music_Game"); }
void PresenterBridge::StopGameMusic() { AudioInterface::StopMusic(2.f); }

void PresenterBridge::ShowErrorLoadingPopup()
{
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "ErrorMsg/Error", "ErrorMsg/ErrorLoadingGame", GenericPopupInfo{});
}

void PresenterBridge::AskForMapTutorial(EBoardType board)
{
    if (IMapTutorialView* view = ViewOrLog<IMapTutorialView>()) view->AskForMapTutorial(board);
}

std::unique_ptr<IGameLogger> PresenterBridge::CreateGameLogger(QV_Game& game)
{
    if (IGameLogView* view = ViewOrLog<IGameLogView>()) return view->CreateGameLogger(game);
    return nullptr;
}

IGameModelPresenter* PresenterBridge::ModelPresenter() { return ViewOrLog<IGameModelPresenter>(); }
IFlowPresenter* PresenterBridge::FlowPresenter() { return ViewOrLog<IFlowPresenter>(); }
IFlowStatesPresenter* PresenterBridge::StatesPresenter() { return ViewOrLog<IFlowStatesPresenter>(); }

void PresenterBridge::AskOceanSlot(int playerLocalId, std::function<void(int)> done)
{
    if (IOceanSlotView* view = ViewOrLog<IOceanSlotView>()) {
        view->AskOceanSlot(playerLocalId, std::move(done));
        return;
    }
    // The game last seen by PushHUDPage or InitializeBoard comes first; before either has run, the
    // game manager's is taken.
    QV_Game* game = m_Game ? m_Game : (GameManager::Instance() ? GameManager::Instance()->Game() : nullptr);
    // Stays -1 when there is no board data or no free slot, and done still gets it. With free
    // slots of tile ids 12 and 20, in that order, done gets 12.
    int slot = -1;
    if (game && game->GetGameData() && game->GetGameData()->BoardData) {
        const auto slots = game->GetGameData()->BoardData->GetAvailableOceanSlots(false);
        if (!slots.empty()) slot = slots.front()->TileID();
    }
    if (done) done(slot);
}

// Looks the views up with View rather than ViewOrLog, so asking leaves nothing in the log.
bool PresenterBridge::ShouldSkipAnimation(const QV_Game& game, int playerLocalId) const
{
    // Without the views that animate, every sequence ends at once.
    if (!View<IFlowPresenter>() || !View<IScoreActionView>()) return true;
    // A negative id counts as an opponent. If the user's id is 0, then 0 gives false, while 2 and
    // -1 give true.
    const bool opponent = playerLocalId < 0 || playerLocalId != game.GetMyPlayerLocalId();
    return SkipAnimationSetting ? SkipAnimationSetting(opponent) : false;
}

}  // namespace UI
