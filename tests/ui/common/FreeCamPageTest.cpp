// The free-camera page through the page manager and the frame loop.
#include "tests/ui/common/PageFixture.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/common/FreeCamPage.h"

namespace {
// Supplies the free-camera page with a builder and a main camera at a known pose, so the tests can
// predict exact positions. The tests push the page through the manager, step frames with the
// driver and then read the page's own camera. The camera hooks and the time scale are static state
// that outlives a test, so TearDown has to put back what SetUp and the page changed.
class FreeCamPageTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The same builder goes into both tables, so the page is built whichever one the manager
        // consults.
        manager->m_noAdressableResources[EPage::FreeCamPage] =
            manager->m_noAdressableMobileResources[EPage::FreeCamPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::FreeCamPage::Build(parent); };
        mainCamera = engine::GameObject::Create("MainCamera")->GetTransform();
        mainCamera->SetPosition({3.f, 4.f, -10.f});
        // At 90 degrees the camera's right axis is (cos 90, sin 90) = (0, 1), so a sideways move
        // shows up in y and not in x.
        mainCamera->SetRotation(90.f);
        // The lambda captures the fixture, so it must be cleared before the fixture is destroyed.
        UI::FreeCamPage::MainCamera = [this] { return mainCamera; };
    }
    void TearDown() override
    {
        UI::FreeCamPage::MainCamera = nullptr;
        // A test can end with time still frozen, since popping the page does not restore it.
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

    // Speed goes 5, 10, 20, then back to 10.
    page->MoveSpeedUp();
    page->MoveSpeedUp();
    page->MoveSpeedDown();
    EXPECT_FLOAT_EQ(page->m_MoveCamSpeed, 10.f);
    driver->Step();
    // The scaled delta would be zero while time is frozen, so the expected distances use the
    // unscaled one. With dt = 0.02, y becomes 4.2, z becomes -9.8 and the rotation 89.1.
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
    // No frame is stepped before the check, so time must be restored inside the Destroy call. The
    // popped page is still alive up to here.
    engine::Object::Destroy(page->GetGameObject());
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);
}

TEST_F(FreeCamPageTest, TheKeysFlyAndTurnTheCameraAndTheSceneIsToldWhereItWent)
{
    LoadPages({EPage::FreeCamPage});
    auto* page = dynamic_cast<UI::FreeCamPage*>(manager->GetPage(EPage::FreeCamPage));
    ASSERT_NE(page, nullptr);
    std::vector<engine::Vector3> told;
    float toldYaw = 0.f, toldPitch = 0.f;
    // The arguments arrive with pitch before yaw. The hook refers to locals of this test, so it is
    // cleared before they go out of scope.
    UI::FreeCamPage::CameraMoved = [&](engine::Vector3 position, float, float pitch, float yaw) {
        told.push_back(position);
        toldPitch = pitch;
        toldYaw = yaw;
    };
    manager->Push(EPage::FreeCamPage, false, nullptr);
    driver->Step(2);
    EXPECT_TRUE(told.empty()) << "a camera at rest tells nothing";
    const engine::Vector3 start = page->m_FreeCam->GetPosition();

    // Held keys move it on real time while the game's time stands still.
    engine::Input::SimulateKey(engine::KeyCode::W, true);
    driver->Step(3);
    engine::Input::SimulateKey(engine::KeyCode::W, false);
    // One more frame lets the page see the release before the count of moves is taken.
    driver->Step();
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f);
    EXPECT_GT(page->m_FreeCam->GetPosition().z, start.z) << "forward";
    ASSERT_FALSE(told.empty());
    // The last report must equal the final position, so the scene is told after the move and not
    // before it.
    EXPECT_EQ(told.back(), page->m_FreeCam->GetPosition());
    const std::size_t moves = told.size();
    driver->Step(2);
    EXPECT_EQ(told.size(), moves) << "released, it stays";

    engine::Input::SimulateKey(engine::KeyCode::RightArrow, true);
    engine::Input::SimulateKey(engine::KeyCode::UpArrow, true);
    driver->Step(2);
    engine::Input::SimulateKey(engine::KeyCode::RightArrow, false);
    engine::Input::SimulateKey(engine::KeyCode::UpArrow, false);
    driver->Step();
    EXPECT_GT(page->Yaw(), 0.f);
    EXPECT_GT(page->Pitch(), 0.f);
    EXPECT_FLOAT_EQ(toldYaw, page->Yaw());
    EXPECT_FLOAT_EQ(toldPitch, page->Pitch());

    // A key press doubles the speed once, however long it is held; F lets time run again.
    engine::Input::SimulateKey(engine::KeyCode::PageUp, true);
    driver->Step(3);
    engine::Input::SimulateKey(engine::KeyCode::PageUp, false);
    driver->Step();
    EXPECT_FLOAT_EQ(page->m_MoveCamSpeed, 10.f);
    // Time is frozen at this point, so one press takes the scale from 0 to 1.
    engine::Input::SimulateKey(engine::KeyCode::F, true);
    driver->Step();
    engine::Input::SimulateKey(engine::KeyCode::F, false);
    driver->Step();
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.f);
    UI::FreeCamPage::CameraMoved = nullptr;
    manager->Pop(EPage::FreeCamPage);
    driver->Step(2);
}
