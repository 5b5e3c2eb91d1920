#include "ui/common/FreeCamPage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/common/PageView.h"

namespace UI {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;
}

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
    if (m_Shown) return;
    m_Shown = true;
    TakeMainCamera();
    ControlsEnabled = true;
    FreezeTime();
}

void FreeCamPage::OnDestroy()
{
    TakeMainCamera();
    if (m_Shown) UnfreezeTime();
    PageBase::OnDestroy();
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
    m_FreeCam->SetPosition(m_FreeCam->GetPosition() + axis * (sign * engine::Time::GetUnscaledDeltaTime() * m_MoveCamSpeed));
}

void FreeCamPage::Turn(float sign)
{
    if (!m_FreeCam) return;
    m_FreeCam->SetRotation(m_FreeCam->GetRotation() + sign * m_RotCamSpeed * engine::Time::GetUnscaledDeltaTime());
}

// The engine keeps a fixed step above zero, so a frozen game gets its smallest step.
void FreeCamPage::FreezeTime()
{
    engine::Time::SetTimeScale(0.f);
    engine::Time::SetFixedDeltaTime(0.f);
}

void FreeCamPage::UnfreezeTime()
{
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
    return {engine::Input::GetAxis(engine::ControllerAxis::LeftX), engine::Input::GetAxis(engine::ControllerAxis::LeftY)};
}

engine::Vector2 FreeCamPage::GetRightJoyStickInput()
{
    return {engine::Input::GetAxis(engine::ControllerAxis::RightX), engine::Input::GetAxis(engine::ControllerAxis::RightY)};
}

}  // namespace UI
