/*
 * Implements the start-up step of each application module and the upkeep of the module list.
 * GlobalInit marks a module as started, creates its holder object and awaits the virtual
 * Initialize, where each module builds its template, adds components or starts a service.
 * Overrides that call BaseModule::Initialize get the template and the frame-budget wait from it;
 * the others do their own waiting. OnInitiationCompleted is a later step that relies on what
 * Initialize created. Holders are reached through _ParentObject, which is null until GlobalInit
 * runs.
 */
#include "main/AppModules.h"

#include "app/AudioInterface.h"
#include "app/SoundCatalogue.h"
#include "saves/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/FrameBudget.h"
#include "engine/core/YieldInstruction.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/debug/DebugRuns.h"
#if SOLWEND_DEVELOPER_TOOLS
#include "extras/cheats/DebugPage.h"
#include "ui/common/UIManager.h"
#endif
#include "extras/tutorial/QV_Tutorial.h"
#include "foundation/CommandLine.h"

namespace Fennick::App {

engine::Task BaseModule::GlobalInit(engine::GameObject* aParent)
{
    // Set before the set-up is awaited, so it means started, not finished. The launcher calls
    // OnInitiationCompleted only on modules with this flag, which leaves out those it skipped.
    m_HasBeenInitialized = true;
    _ParentObject = engine::GameObject::Create(TypeName, aParent ? aParent->GetTransform() : nullptr);
    co_await Initialize();
}

// A module's waits give the frame back only once it has spent its share: the modules start one after another,
// several in a frame where they are cheap, and the splash that follows them shows sooner.
engine::Task BaseModule::Initialize()
{
    if (SingletonInstance) SingletonInstance(_ParentObject->GetTransform());
    co_await engine::WithinFrameBudget();
}

BaseModule* AppConfig::GetModule(const std::string& typeName) const
{
    // Null entries are passed over; with duplicate names the first listed wins.
    for (const auto& module : Modules)
        if (module && module->TypeName == typeName) return module.get();
    return nullptr;
}

void AppConfig::Initialize()
{
    ModuleNames.clear();
    Modules.clear();
}

void AppConfig::RemoveModule(const std::string& aModuleName)
{
    ModuleNames.erase(std::remove(ModuleNames.begin(), ModuleNames.end(), aModuleName), ModuleNames.end());
    Modules.erase(std::remove_if(Modules.begin(), Modules.end(),
                                 [&](const std::shared_ptr<BaseModule>& module) {
                                     // Null entries do not match and stay in the list.
                                     return module && module->TypeName == aModuleName;
                                 }),
                  Modules.end());
}

engine::Task SaveModule::Initialize()
{
    // The base step comes first so that a save manager built by the template exists when it is
    // looked up.
    co_await BaseModule::Initialize();
    if (auto* saves = Fennick::SaveModule::SaveManager::Instance()) saves->Initialize();
}

engine::Task AudioModule::Initialize()
{
    // Audio is started and the sounds registered before the base step builds the template, so
    // objects it creates find both in place.
    AudioInterface::Start();
    SoundCatalogue::RegisterAll();
    co_await BaseModule::Initialize();
}

engine::Task InputModule::Initialize()
{
    co_await engine::WithinFrameBudget();
    // The base step is not called here, because it would build SingletonInstance whatever the flag
    // says. Only the chosen template is built, and an empty one builds nothing.
    const auto& chosen = UseCombinedMouseTouchInputManager ? SingletonInstance : TouchInputManager;
    if (chosen) chosen(_ParentObject->GetTransform());
}

engine::Task LocalizationModule::Initialize()
{
    co_await engine::WithinFrameBudget();
    // Settings is handed over after the budget wait; this module builds no template.
    LocalizationInterface::Init(Settings);
}

engine::Task CorvaneModule::Initialize()
{
    co_await engine::WithinFrameBudget();
    if (CorvaneManagerPrefab) CorvaneManagerPrefab(_ParentObject->GetTransform());
}

engine::Task VersionModule::Initialize()
{
    // The version manager reads this record for the whole run, while the launcher drops its modules when it
    // ends: the record is kept for the process.
    static std::shared_ptr<Fennick::VersionModule::VersionConfig> s_ApplicationVersion;
    // A record supplied by the configuration is kept and a missing one is created, but its version
    // is overwritten below either way.
    if (!Version) Version = std::make_shared<Fennick::VersionModule::VersionConfig>();
    s_ApplicationVersion = Version;
    // The record is filled before the template is built and before the manager receives its raw
    // pointer, so neither sees an unset version.
    Version->SetFromString(engine::Application::GetVersion());
    if (SingletonInstance) {
        SingletonInstance(_ParentObject->GetTransform());
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(Version.get());
    }
    co_await engine::WithinFrameBudget();
}

engine::Task AchievementModule::Initialize()
{
    co_await engine::WithinFrameBudget();
    // The manager sits on the module's holder, so it lives as long as that object.
    auto* manager = _ParentObject->AddComponent<Fennick::AchievementModule::AchievementManager>();
    manager->LoadDefinitions();
}

void AchievementModule::OnInitiationCompleted()
{
    if (auto* manager = Fennick::AchievementModule::AchievementManager::Instance()) manager->OnInitiationCompleted();
}

std::string TutorialModule::GetModuleDescription() const
{
    return Fennick::TutorialModule::TutorialManager::ModuleDescription;
}

engine::Task TutorialModule::Initialize()
{
    // The base step builds any template first; the tutorial manager then gets its own child object
    // under the holder.
    co_await BaseModule::Initialize();
    engine::GameObject* holder = engine::GameObject::Create("TutorialManager", _ParentObject->GetTransform());
    auto* manager = holder->AddComponent<Fennick::TutorialModule::QV_TutorialManager>();
    manager->LoadTutorials();
}

engine::Task DebugModule::Initialize()
{
    co_await BaseModule::Initialize();
    _ParentObject->AddComponent<Fennick::DebugModule::DebugRuns>();
#if SOLWEND_DEVELOPER_TOOLS
    _ParentObject->AddComponent<UI::DebugPageOpener>();
    // The developer page stays shown outside the page stack, above it, for the whole run.
    if (UI::UIManager* pages = UI::UIManager::Instance()) {
        bool loaded = false;
        // The callback writes to a local by reference. That local lives in the coroutine's frame,
        // which the wait below keeps alive until the flag is set.
        pages->LoadAsync(EPage::DebugPage, [&loaded] { loaded = true; });
        co_await engine::WaitUntil([&loaded] { return loaded; });
        OnDebugPageLoadingFinished();
    }
#endif
}

void DebugModule::OnDebugPageLoadingFinished()
{
#if SOLWEND_DEVELOPER_TOOLS
    UI::UIManager* pages = UI::UIManager::Instance();
    auto* page = pages ? pages->GetPage<UI::DebugPage>(EPage::DebugPage) : nullptr;
    // The load can finish without a usable page; then nothing is shown.
    if (!page) return;
    pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
    page->SetSortingOrder(0);
    page->SetFPSBaseToggle(FPSCounterActiveOnLaunch);
#endif
}

void DebugModule::OnInitiationCompleted()
{
    // The holder is null if this module was never started, and DebugRuns is added only in
    // Initialize, so both are checked.
    auto* runs = _ParentObject ? _ParentObject->GetComponent<Fennick::DebugModule::DebugRuns>() : nullptr;
    if (runs) runs->OnInitiationCompleted(Orvo::CommandLine::Arguments());
}

}  // namespace Fennick::App
