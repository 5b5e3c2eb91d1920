#include "main/PageScreenshot.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/TextAudit.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "flow/FlowContent.h"
#include "foundation/UpdateManager.h"
#include "main/Startup.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/BackgroundPage.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/IconSheet.h"
#include "ui/common/kit/UIDataSets.h"
#include "engine/ui/UiFactory.h"

namespace AppStartup {

void ListPages()
{
    RegisterAll();
    for (const std::string& name : UI::PageRegistry::Names()) std::printf("%s\n", name.c_str());
}

namespace {

// Builds the named page offscreen as the program shows it and hands the drawn frame to done.
int WithPage(const std::string& pageName, int width, int height, const std::function<bool()>& done)
{
    RegisterAll();
    auto page = Orvo::EnumInfo<EPage>::Parse(pageName);
    const UI::PageRegistry::Entry* entry = page ? UI::PageRegistry::Find(*page) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "solwend: no page named %s (see --list-pages)\n", pageName.c_str());
        return 2;
    }
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    if (!engine::Display::OpenOffscreen(width, height)) return 1;
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::Display::Install();
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    engine::GameObject::Create("Managers")->AddComponent<Orvo::UpdateManager>();
    engine::GameObject* root = BuildApplicationManager();
    auto* app = root->GetComponent<ApplicationManager>();
    // A configuration in memory only: a picture never writes the user's files.
    app->SetConfiguration(std::make_unique<Fennick::SaveModule::BaseConfiguration>());
    app->Configuration()->Settings.RebindScriptableVariables(app->AnimationSpeedList());
    // The pages that show this build's version show it as in the program.
    static Fennick::VersionModule::VersionConfig s_Version;
    if (!Fennick::VersionModule::VersionManager::ApplicationVersionNumber()) {
        s_Version.SetFromString(engine::Application::GetVersion());
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(&s_Version);
    }
    // A page of a running game shows cards from the game's content, as the game scene has them.
    std::shared_ptr<ContentDatabase> database;
    if (entry->NeedsGame) {
        RegisterModelContent();
        RegisterFlowContent();
        if (auto dataSet = QV_GameDataSet::LoadFromDirectory(engine::Assets::GetRoot(), &database, "GameDataSet.json"))
            UI::Cards::CardPool::Create(dataSet);
    }
    UI::UIManager* pages = UI::UIManager::Instance();
    // The pages of the scene the page belongs to, so that it sees what it would see in the program.
    std::vector<EPage> needed{EPage::BackgroundPage, *page};
    for (const auto& other : UI::PageRegistry::Entries())
        if (other.Page != EPage::SplashPage && ((entry->InMenu && other.InMenu) || (!entry->InMenu && other.InGame)))
            needed.push_back(other.Page);
    for (EPage load : needed) {
        bool done = false;
        pages->StartCoroutine(pages->Load(load, [&] { done = true; }));
        for (int i = 0; i < 10 && !done; ++i) driver.Step();
    }
    if (!pages->IsLoaded(*page)) return 1;
    // The picture shows the page itself: the background's opening would bring the main menu over it.
    if (auto* background = dynamic_cast<UI::BackgroundPage*>(pages->GetPage(EPage::BackgroundPage)))
        background->IsIntroCompleted = true;
    if (entry->ShowSample) entry->ShowSample();
    else pages->Push(*page, false, nullptr);
    driver.Step(45);
    const bool ok = done();
    engine::TweenManager::KillAll();
    engine::Display::Close();
    return ok ? 0 : 1;
}

}  // namespace

int ScreenshotPage(const std::string& pageName, const std::string& path, int width, int height)
{
    return WithPage(pageName, width, height, [&] { return engine::Display::SavePng(path); });
}

int CheckPageText(const std::string& pageName, int width, int height)
{
    std::size_t count = 0;
    const int status = WithPage(pageName, width, height, [&] {
        const std::vector<engine::TextFinding> findings = engine::TextAudit::Run();
        for (const engine::TextFinding& finding : findings)
            std::printf("%s %dx%d: %s\n", pageName.c_str(), width, height, finding.Describe().c_str());
        count = findings.size();
        return true;
    });
    if (status != 0) return status;
    return count == 0 ? 0 : 3;
}

int ScreenshotIcons(const std::string& path, int width)
{
    engine::HeadlessDriver driver;
    engine::Input::Reset();
    UI::UIDataSets::Initialize();
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    // Lay the sheet out once to learn its height, then draw it at that size.
    float height = 0.f;
    {
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        height = UI::IconSheet::Build(probe->GetTransform(), static_cast<float>(width));
        engine::Object::DestroyImmediate(probe);
    }
    if (!engine::Display::OpenOffscreen(width, static_cast<int>(height))) return 1;
    engine::UiSystem::Install();
    engine::Display::Install();
    engine::Display::BackgroundColor() = UI::UIDataSets::Color("Surface/Background");
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Icon sheet", {static_cast<float>(width), height});
    UI::IconSheet::Build(canvas->GetTransform(), static_cast<float>(width));
    driver.Step(3);
    const bool saved = engine::Display::SavePng(path);
    engine::Display::Close();
    return saved ? 0 : 1;
}

}  // namespace AppStartup
