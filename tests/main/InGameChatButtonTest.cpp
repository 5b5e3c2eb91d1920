// The in-game chat button in the HUD's real top bar, with every milestone and award claimed: nothing else of the bar
// is drawn over it, it covers none of them, and a click on its centre reaches it, at both window sizes.
#include "tests/ui/hub/KitFixture.h"

#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/hub/InGameChatPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_TopActionButtons.h"

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool IsWithin(const engine::Transform* t, const engine::Transform* root)
{
    for (; t; t = t->GetParent())
        if (t == root) return true;
    return false;
}

class InGameChatButtonTest : public kittest::KitTest {};

TEST_F(InGameChatButtonTest, TheChatButtonStaysClearOfTheTopBarsButtonsAndClaimMarks)
{
    UI::InstallInGameChatButton();
    UI::HUDPage* page = UI::HUDPage::Build(canvas->GetTransform());
    engine::Transform* bar = page->GetTransform()->Find("TopBar");
    ASSERT_NE(bar, nullptr);
    auto* top = UI::HUD_TopActionButtons::Build(bar, page);
    top->SetEnabled(false);  // no game: the claims below stay as the test sets them
    for (UI::HUD_PurchasedAchievements* strip : {top->PurchasedMilestoneAchievements, top->PurchasedAwardAchievements})
        for (engine::Image* claim : strip->AchievementsPurchased) claim->GetGameObject()->SetActive(true);
    auto* chat = bar->GetGameObject()->GetComponentInChildren<UI::InGameChatButton>(true);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->Button);
    chat->Button->GetGameObject()->SetActive(true);  // as in an online game
    int clicks = 0;
    chat->Button->OnClick().Subscribe([&clicks] { ++clicks; });

    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        for (int i = 0; i < 3; ++i) driver->Step();
        const engine::Rect button = RectOf(chat->Button.Get())->GetScreenRect();
        ASSERT_GT(button.width, 0.f);
        std::vector<engine::Graphic*> graphics;
        page->GetGameObject()->GetComponentsInChildren(graphics);
        int checked = 0;
        for (engine::Graphic* g : graphics) {
            if (IsWithin(g->GetTransform(), chat->GetTransform()) || !g->GetGameObject()->IsActiveInHierarchy())
                continue;
            if (g->GetTransform() == bar || g->GetGameObject()->GetName() == "BlackOverlay")
                continue;  // the bar's own ground, the hidden overlay
            ++checked;
            EXPECT_FALSE(Overlap(button, RectOf(g)->GetScreenRect()))
                << g->GetGameObject()->GetName() << " overlaps the chat button";
        }
        EXPECT_GE(checked, 6) << "the bar's buttons and the six claim marks were looked at";
        const int before = clicks;
        Click(Centre(chat->Button.Get()));
        EXPECT_EQ(clicks, before + 1) << "a click on the button's centre reaches it";
    }
}

}  // namespace
