// A headless engine with the update manager, the page manager and pages of a small test kind registered for a
// few page values; helpers that count log lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "foundation/UpdateManager.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace pagetest {

// The smallest parameters a page can carry. A field added here needs a line in both Reset and
// CreateCopy, or it would be lost in the history's copies.
struct CountedParameters : UI::PageBase::PageParameters {
    int Value = 0;
    void Reset() override { Value = 0; }
    // The copy is taken from the same pool as the objects of Make, so the tests can count both in
    // one free count.
    PageParameters* CreateCopy() const override
    {
        auto* copy = Orvo::PoolManager::Acquire<CountedParameters>();
        copy->Value = Value;
        return copy;
    }
    // The caller hands the result to the manager with a page and does not delete it.
    static CountedParameters* Make(int value)
    {
        auto* p = Orvo::PoolManager::Acquire<CountedParameters>();
        p->Value = value;
        return p;
    }
};

class CountingPage : public UI::PageBaseT<CountedParameters> {
public:
    int Initialized = 0, Reset = 0, Entered = 0, Closed = 0, States = 0;
    // Frames the appear transition still runs.
    int AppearFrames = 0;
    // Like ResetPage, counts the call and then runs the base behaviour, so the page still works as
    // a real one. Loading and visibility changes can raise the counters too, so tests compare
    // against an earlier reading where that matters.
    void InitializePage() override
    {
        ++Initialized;
        UI::PageBase::InitializePage();
    }
    void ResetPage() override
    {
        ++Reset;
        UI::PageBase::ResetPage();
    }
    void AfterEnterStack() override { ++Entered; }
    // True means that the transition is still running. With AppearFrames at 2 the appear
    // transition gets true twice and then false, while other transitions end at their first call.
    bool UpdateTransition(PageTransition t) override
    {
        if (t == PageTransition::APPEAR && AppearFrames > 0) {
            --AppearFrames;
            return true;
        }
        return false;
    }
    static Orvo::UIPageResource Template(bool needsBackground = false)
    {
        // The flag is captured by value because the builder is stored and runs long after Template
        // has returned.
        return [needsBackground](engine::Transform* parent) -> Orvo::UIPageBase* {
            auto* page = UI::PageView::CreatePage<CountingPage>(parent, "CountingPage");
            page->m_NeedBackground = needsBackground;
            page->OnClose = [page] { ++page->Closed; };
            return page;
        };
    }
};

// Collects log lines from its construction on, so it is created just before the calls whose
// messages matter.
class LogLines {
public:
    LogLines()
    {
        // The handler keeps this pointer, so it must be removed before the object goes.
        m_Token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { Lines.push_back(text); });
    }
    ~LogLines() { engine::Debug::LogMessageReceived().Unsubscribe(m_Token); }
    int Count(const std::string& part) const
    {
        int n = 0;
        // Adds one for each line that contains the part, however often it occurs in that line.
        for (const auto& l : Lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> Lines;

private:
    engine::EventToken m_Token{};
};

class PageTest : public ::testing::Test {
protected:
    // Registers builders only. A test has to call LoadPages before it can push a page.
    void SetUp() override
    {
        engine::Input::Reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::InputSystem::Install();
        engine::UiSystem::Install();
        engine::GameObject* root = engine::GameObject::Create("Managers");
        root->AddComponent<Orvo::UpdateManager>();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        manager = canvas->GetGameObject()->AddComponent<UI::UIManager>();
        for (EPage p : {EPage::MainMenuPage, EPage::OptionPage, EPage::CreditPage, EPage::LegalPage})
            manager->m_noAdressableResources[p] = manager->m_noAdressableMobileResources[p] = CountingPage::Template();
        manager->m_noAdressableResources[EPage::BackgroundPage] =
            manager->m_noAdressableMobileResources[EPage::BackgroundPage] = CountingPage::Template();
        // The one page registered here that asks for the background behind it.
        manager->m_noAdressableResources[EPage::ResumeGamesPage] =
            manager->m_noAdressableMobileResources[EPage::ResumeGamesPage] = CountingPage::Template(true);
    }
    void TearDown() override
    {
        // Tweens are stopped while the engine still exists, and the input is cleared last so that
        // a simulated key does not reach the next test.
        engine::TweenManager::KillAll();
        driver.reset();
        engine::Input::Reset();
    }
    // Allows each page five frames. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void LoadPages(std::initializer_list<EPage> pages)
    {
        for (EPage p : pages) {
            bool done = false;
            manager->StartCoroutine(manager->Load(p, [&] { done = true; }));
            for (int i = 0; i < 5 && !done; ++i) driver->Step();
            ASSERT_TRUE(done) << Orvo::EnumInfo<EPage>::GetName(p);
        }
    }
    // Null for a page that is not loaded or not a CountingPage. Shown treats that as not shown,
    // while Order needs a loaded page.
    CountingPage* Page(EPage p) const { return dynamic_cast<CountingPage*>(manager->GetPage(p)); }
    bool Shown(EPage p) const { return Page(p) && Page(p)->IsActive(); }
    int Order(EPage p) const { return Page(p)->GetComponent<engine::Canvas>()->sortingOrder; }

    std::unique_ptr<engine::HeadlessDriver> driver;
    UI::UIManager* manager = nullptr;
};

}  // namespace pagetest
