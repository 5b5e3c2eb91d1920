#include "ui/common/FreeCamPage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/TimeManager.h"
#include "ui/common/PageView.h"

namespace UI {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;
// A stick pushed less than this is at rest.
constexpr float kStickDeadZone = 0.2f;
}  // namespace

FreeCamPage* FreeCamPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<FreeCamPage>(parent, "FreeCamPage");
    page->PageEnumValue = EPage::FreeCamPage;
    page->m_FreeCam = engine::GameObject::Create("FreeCam", page->GetTransform())->GetTransform();
    return page;
}

void FreeCamPage::InitializePage()
{
    PageBase::InitializePage();
    if (m_Shown) {
        ShowFromFreeCamera();
        return;
    }
    m_Shown = true;
    TakeMainCamera();
    if (m_FreeCam) m_MainCameraAt = m_FreeCam->GetPosition();
    ControlsEnabled = true;
    FreezeTime();
}

void FreeCamPage::ResetPage()
{
    if (m_Shown && CameraMoved) CameraMoved(m_MainCameraAt, 0.f, 0.f, 0.f);
    PageBase::ResetPage();
}

void FreeCamPage::ShowFromFreeCamera()
{
    if (CameraMoved && m_FreeCam && engine::IsLive(m_FreeCam))
        CameraMoved(m_FreeCam->GetPosition(), m_FreeCam->GetRotation(), m_Pitch, m_Yaw);
}

void FreeCamPage::OnDestroy()
{
    TakeMainCamera();
    // The scene's view goes back to the main camera's, unturned.
    m_Pitch = m_Yaw = 0.f;
    if (CameraMoved && m_FreeCam && engine::IsLive(m_FreeCam)) CameraMoved(m_FreeCam->GetPosition(), 0.f, 0.f, 0.f);
    if (m_Shown) UnfreezeTime();
    PageBase::OnDestroy();
}

float FreeCamPage::Frame() { return engine::Time::GetUnscaledDeltaTime(); }

void FreeCamPage::Update()
{
    PageBase::Update();
    if (!ControlsEnabled || !m_FreeCam) return;
    using engine::Input;
    using engine::KeyCode;
    const engine::Vector3 before = m_FreeCam->GetPosition();
    const float roll = m_FreeCam->GetRotation(), yaw = m_Yaw, pitch = m_Pitch;
    if (Input::GetKey(KeyCode::W)) MoveForward();
    if (Input::GetKey(KeyCode::S)) MoveBack();
    if (Input::GetKey(KeyCode::D)) MoveRight();
    if (Input::GetKey(KeyCode::A)) MoveLeft();
    if (Input::GetKey(KeyCode::E)) MoveUp();
    if (Input::GetKey(KeyCode::Q)) MoveDown();
    if (Input::GetKey(KeyCode::RightArrow)) RotateRight();
    if (Input::GetKey(KeyCode::LeftArrow)) RotateLeft();
    if (Input::GetKey(KeyCode::UpArrow)) RotateForward();
    if (Input::GetKey(KeyCode::DownArrow)) RotateBack();
    if (Input::GetKey(KeyCode::C)) RotateSideRight();
    if (Input::GetKey(KeyCode::Z)) RotateSideLeft();
    if (Input::GetKeyDown(KeyCode::PageUp)) MoveSpeedUp();
    if (Input::GetKeyDown(KeyCode::PageDown)) MoveSpeedDown();
    if (Input::GetKeyDown(KeyCode::F)) ToggleFreezeTime();
    // The sticks scale the same moves and turns by how far they are pushed (up is forward).
    const engine::Vector2 left = GetLeftJoyStickInput(), right = GetRightJoyStickInput();
    if (std::abs(left.x) > kStickDeadZone) Move(Right(), left.x);
    if (std::abs(left.y) > kStickDeadZone) Move({0.f, 0.f, 1.f}, -left.y);
    if (std::abs(right.x) > kStickDeadZone) m_Yaw += right.x * m_RotCamSpeed * Frame();
    if (std::abs(right.y) > kStickDeadZone) m_Pitch -= right.y * m_RotCamSpeed * Frame();
    const engine::Vector3 after = m_FreeCam->GetPosition();
    const bool moved = !(after == before) || m_FreeCam->GetRotation() != roll || m_Yaw != yaw || m_Pitch != pitch;
    if (moved) ShowFromFreeCamera();
}

void FreeCamPage::TakeMainCamera()
{
    engine::Transform* main = MainCamera ? MainCamera() : nullptr;
    if (!main || !m_FreeCam || !engine::IsLive(m_FreeCam)) return;
    m_FreeCam->SetPosition(main->GetPosition());
    m_FreeCam->SetRotation(main->GetRotation());
}

engine::Vector3 FreeCamPage::Right() const
{
    const float a = (m_FreeCam ? m_FreeCam->GetRotation() : 0.f) * kDegrees;
    return {std::cos(a), std::sin(a), 0.f};
}

engine::Vector3 FreeCamPage::Up() const
{
    const float a = (m_FreeCam ? m_FreeCam->GetRotation() : 0.f) * kDegrees;
    return {-std::sin(a), std::cos(a), 0.f};
}

void FreeCamPage::Move(engine::Vector3 axis, float sign)
{
    if (!m_FreeCam) return;
    m_FreeCam->SetPosition(m_FreeCam->GetPosition() +
                           axis * (sign * engine::Time::GetUnscaledDeltaTime() * m_MoveCamSpeed));
}

void FreeCamPage::Turn(float sign)
{
    if (!m_FreeCam) return;
    m_FreeCam->SetRotation(m_FreeCam->GetRotation() + sign * m_RotCamSpeed * engine::Time::GetUnscaledDeltaTime());
}

// The owner of the freeze among the time manager's requests.
static const int s_FreezeOwner = 0;

// The engine keeps a fixed step above zero, so a frozen game gets its smallest step. The time manager, when the
// application has one, holds the freeze as its latest request, so it keeps the game frozen frame after frame.
void FreeCamPage::FreezeTime()
{
    if (Orvo::TimeManager* time = Orvo::TimeManager::Instance()) time->SetTimeScale(&s_FreezeOwner, 0.f, true, 0.f);
    engine::Time::SetTimeScale(0.f);
    engine::Time::SetFixedDeltaTime(0.f);
}

void FreeCamPage::UnfreezeTime()
{
    Orvo::TimeManager* time = Orvo::TimeManager::Instance();
    if (time) time->RestoreTimeScale(&s_FreezeOwner, 0.f);
    // A request made before the freeze (a developer speed) takes over again; without one time runs at its pace.
    if (time && !time->Requests().empty()) return;
    engine::Time::SetTimeScale(1.f);
    engine::Time::SetFixedDeltaTime(0.02f);
}

void FreeCamPage::ToggleFreezeTime()
{
    if (engine::Time::GetTimeScale() == 0.f) UnfreezeTime();
    else FreezeTime();
}

engine::Vector2 FreeCamPage::GetLeftJoyStickInput()
{
    return {engine::Input::GetAxis(engine::ControllerAxis::LeftX),
            engine::Input::GetAxis(engine::ControllerAxis::LeftY)};
}

engine::Vector2 FreeCamPage::GetRightJoyStickInput()
{
    return {engine::Input::GetAxis(engine::ControllerAxis::RightX),
            engine::Input::GetAxis(engine::ControllerAxis::RightY)};
}

}  // namespace UI
