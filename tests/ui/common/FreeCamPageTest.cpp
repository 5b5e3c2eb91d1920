// The free-camera page through the page manager and the frame loop.
#include "tests/ui/common/PageFixture.h"

#include "engine/core/Time.h"
#include "ui/common/FreeCamPage.h"

namespace {
class FreeCamPageTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        manager->m_noAdressableResources[EPage::FreeCamPage] = manager->m_noAdressableMobileResources[EPage::FreeCamPage] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::FreeCamPage::Build(parent); };
        mainCamera = engine::GameObject::Create("MainCamera")->GetTransform();
        mainCamera->SetPosition({3.f, 4.f, -10.f});
        mainCamera->SetRotation(90.f);
        UI::FreeCamPage::MainCamera = [this] { return mainCamera; };
    }
    void TearDown() override
    {
        UI::FreeCamPage::MainCamera = nullptr;
        UI::FreeCamPage::UnfreezeTime();
        PageTest::TearDown();
    }
    engine::Transform* mainCamera = nullptr;
};
}  // namespace

TEST_F(FreeCamPageTest, TheCameraFliesOnRealTimeWhileGameTimeIsFrozenUntilThePageGoes)
{
    LoadPages({EPage::FreeCamPage});
    auto* page = dynamic_cast<UI::FreeCamPage*>(manager->GetPage(EPage::FreeCamPage));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);  // loading the page freezes nothing
    manager->Push(EPage::FreeCamPage, false, nullptr);
    driver->Step(2);
    EXPECT_TRUE(page->ControlsEnabled);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f);
    EXPECT_EQ(page->m_FreeCam->GetPosition(), (engine::Vector3{3.f, 4.f, -10.f}));

    page->MoveSpeedUp();
    page->MoveSpeedUp();
    page->MoveSpeedDown();
    EXPECT_FLOAT_EQ(page->m_MoveCamSpeed, 10.f);
    driver->Step();
    const float dt = engine::Time::GetUnscaledDeltaTime();
    ASSERT_GT(dt, 0.f);
    // Turned a quarter: its right axis is the scene's up.
    page->MoveRight();
    EXPECT_NEAR(page->m_FreeCam->GetPosition().x, 3.f, 1e-4f);
    EXPECT_NEAR(page->m_FreeCam->GetPosition().y, 4.f + 10.f * dt, 1e-4f);
    page->MoveForward();
    EXPECT_NEAR(page->m_FreeCam->GetPosition().z, -10.f + 10.f * dt, 1e-4f);
    page->RotateSideLeft();
    EXPECT_NEAR(page->m_FreeCam->GetRotation(), 90.f - 45.f * dt, 1e-3f);

    // Hiding leaves time frozen; the toggles switch it; destroying the page lets time run again.
    manager->Pop(EPage::FreeCamPage);
    driver->Step(2);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f);
    UI::FreeCamPage::ToggleFreezeTime();
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::GetFixedDeltaTime(), 0.02f);
    UI::FreeCamPage::ToggleFreezeTime();
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f);
    engine::Object::Destroy(page->GetGameObject());
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);
}
