// The small widgets: the scroll view's drift stop, the keep-alive condition, the expansion page parameters.
#include "tests/ui/frontend/FrontendFixture.h"

#include "flow/QV_GameInfo.h"
#include "ui/frontend/GameExtensionsPageParameters.h"
#include "ui/frontend/KeepAliveOnGameInfoCondition.h"
#include "ui/frontend/ScrollRectController.h"

namespace pagetest {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class SmallWidgetsTest : public FrontendTest {};

TEST_F(SmallWidgetsTest, ASlowFlingStopsAtTheNextCheckAndAFastOneGoesOn)
{
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(manager->GetTransform(), &content);
    auto* controller = scroll->GetGameObject()->AddComponent<UI::ScrollRectController>();
    // The controller sets the sensitivity during this step, not when it is added.
    driver->Step();
    EXPECT_EQ(scroll->scrollSensitivity, 50.f) << "the desktop wheel sensitivity is applied";
    // Speeds of 5 and -5 stop while 8 goes on, so the limit lies between 5 and 8 and applies to
    // the size of the speed, not its sign.
    struct Case {
        engine::Vector2 Before, After;
    } cases[] = {{{0.f, 5.f}, {0.f, 0.f}}, {{0.f, -5.f}, {0.f, 0.f}}, {{0.f, 8.f}, {0.f, 8.f}}};
    for (const Case& c : cases) {
        scroll->SetVelocity(c.Before);
        controller->CheckVelocity();
        EXPECT_EQ(scroll->GetVelocity().y, c.After.y) << c.Before.y;
    }
    scroll->horizontal = false;
    // The sideways speed of 3 is below the 5 that was stopped on the other axis, so it survives
    // only because horizontal scrolling is off.
    scroll->SetVelocity({3.f, 9.f});
    controller->CheckVelocity();
    EXPECT_EQ(scroll->GetVelocity().x, 3.f) << "an axis the view does not scroll is left alone";
}

TEST_F(SmallWidgetsTest, TheKeepAliveConditionKeepsItsObjectOnlyInTheNamedKindsOfGame)
{
    using C = UI::KeepAliveOnGameInfoCondition::EGameInfoCondition;
    QV_GameInfo local(nullptr);
    QV_GameInfo online(nullptr);
    online.IsOnline = true;
    EXPECT_TRUE(UI::KeepAliveOnGameInfoCondition::Keeps({}, &local, "x")) << "an empty list keeps the object";
    EXPECT_TRUE(UI::KeepAliveOnGameInfoCondition::Keeps({C::IsOnlineGame}, &online, "x"));
    EXPECT_FALSE(UI::KeepAliveOnGameInfoCondition::Keeps({C::IsOnlineGame}, &local, "x"));
    // The online game meets the first condition and is still refused, so one match is not enough:
    // the listed conditions must hold together.
    EXPECT_FALSE(UI::KeepAliveOnGameInfoCondition::Keeps({C::IsOnlineGame, C::IsPassAndPlay}, &online, "x"))
        << "pass-and-play games are never online";
    LogLines log;
    // The cast makes a kind that has no check. It counts as not met, and the name passed in
    // appears in the log line.
    EXPECT_FALSE(UI::KeepAliveOnGameInfoCondition::Keeps({static_cast<C>(7)}, &local, "Badge"));
    EXPECT_EQ(log.Count("A condition has no check procedure Badge will be destroyed."), 1);

    // On an object with no game running, a condition destroys the whole object; an empty list only the component.
    engine::GameObject* kept = engine::GameObject::Create("Kept", manager->GetTransform());
    kept->AddComponent<UI::KeepAliveOnGameInfoCondition>();
    engine::GameObject* dropped = engine::GameObject::Create("Dropped", manager->GetTransform());
    // The list is filled before the driver steps, because the condition is judged during those
    // steps.
    dropped->AddComponent<UI::KeepAliveOnGameInfoCondition>()->m_AllowedConditions = {C::IsOnlineGame};
    driver->Step(2);
    EXPECT_NE(manager->GetTransform()->Find("Kept"), nullptr);
    EXPECT_EQ(kept->GetComponent<UI::KeepAliveOnGameInfoCondition>(), nullptr);
    // The object is looked up by name, since the pointer to it is no longer valid once it is
    // destroyed.
    EXPECT_EQ(manager->GetTransform()->Find("Dropped"), nullptr);
}

TEST_F(SmallWidgetsTest, ExpansionParametersComeBackFromThePoolEmpty)
{
    auto* p = UI::GameExtensionsPageParameters::Create(EGameExtension::Hestrels);
    auto* copy = dynamic_cast<UI::GameExtensionsPageParameters*>(p->CreateCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ExtensionID, EGameExtension::Hestrels);
    // After this the pointer belongs to the pool, which may hand the same object out again. The
    // Acquire below must therefore see None, not the Hestrels value set earlier.
    Orvo::PoolManager::Release(p);
    auto* again = Orvo::PoolManager::Acquire<UI::GameExtensionsPageParameters>();
    EXPECT_EQ(again->ExtensionID, EGameExtension::None);
    Orvo::PoolManager::Release(again);
    // The copy is an object of its own, so it needs its own release, once, like the other two.
    Orvo::PoolManager::Release(copy);
}

}  // namespace
}  // namespace pagetest
