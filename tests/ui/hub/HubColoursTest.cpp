// Every colour the hub's pages name is in the colour bank: the pages registered by the hub, every template of its
// default skin and the rows and cells of their lists are built, and no widget of theirs (graphic colours and button
// colour blocks) shows the bank's "Missing" colour, which stands in for a key the bank does not have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityHubSkin.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/CommunityPlayersLists.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/HubPages.h"
#include "ui/hub/PresenceWidgets.h"
#ifdef SOLWEND_HUB_DEBUG_PAGES
#include "ui/hub/debug/DiagnosticPages.h"
#endif

namespace hubtest {
namespace {

bool IsMissing(const engine::Color& c)
{
    const engine::Color missing = UI::UIDataSets::Color("Missing");
    return c.r == missing.r && c.g == missing.g && c.b == missing.b;
}

// Climbs from the object to the top of its tree and puts each parent's name in front: a Label in a
// Row under Canvas reads Canvas/Row/Label. The object must not be null.
std::string PathOf(engine::GameObject* o)
{
    std::string path = o->GetName();
    for (engine::Transform* t = o->GetTransform()->GetParent(); t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + "/" + path;
    return path;
}

// The widgets under the root that show the missing colour, by path.
std::vector<std::string> MissingColours(engine::GameObject* root)
{
    std::vector<std::string> found;
    std::vector<engine::Graphic*> graphics;
    root->GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* g : graphics)
        if (IsMissing(g->color)) found.push_back(PathOf(g->GetGameObject()));
    std::vector<engine::Selectable*> selectables;
    root->GetComponentsInChildren<engine::Selectable>(selectables, true);
    // State colours live in the colour block, not in the graphic, so a bad pressed or disabled
    // colour would escape the first search. A widget with two bad states is listed twice.
    for (engine::Selectable* s : selectables) {
        const engine::ColorBlock& b = s->colors;
        for (const engine::Color* c :
             {&b.normalColor, &b.highlightedColor, &b.pressedColor, &b.selectedColor, &b.disabledColor})
            if (IsMissing(*c)) found.push_back(PathOf(s->GetGameObject()) + " (colour block)");
    }
    return found;
}

class HubColoursTest : public HubTest {};

TEST_F(HubColoursTest, EveryColourThePagesAndTheSkinsTemplatesNameIsInTheBank)
{
    // The check sees an unknown key.
    engine::GameObject* probe = engine::GameObject::Create("Probe", canvas->GetTransform());
    engine::UiFactory::CreatePanel(probe->GetTransform(), "Unknown", UI::UIDataSets::Color("Hub/NoSuchColour"));
    // Exactly one: the panel's graphic is reported and the bare probe object adds nothing. The
    // test stops here if the search is blind.
    ASSERT_EQ(MissingColours(probe).size(), 1u);
    engine::Object::DestroyImmediate(probe);

    UI::PageRegistry::Clear();
    UI::RegisterHubPages();
    // Held as a local copy, so the loop does not depend on the registry staying unchanged while
    // the builders run.
    const auto entries = UI::PageRegistry::Entries();
    // An empty registry would skip the loop and pass, hence the lower limit.
    ASSERT_GE(entries.size(), 4u);
    for (const UI::PageRegistry::Entry& entry : entries) {
        Orvo::UIPageBase* page = entry.Builder(canvas->GetTransform());
        ASSERT_NE(page, nullptr);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the paths of the offending widgets.
        EXPECT_EQ(MissingColours(page->GetGameObject()), std::vector<std::string>{})
            << page->GetGameObject()->GetName();
        engine::Object::DestroyImmediate(page->GetGameObject());
    }
    UI::PageRegistry::Clear();

    const auto skin = CommunityHubSkin::LoadDefault();
    // These pointers reach into the skin object, so skin has to outlive the loops below.
    const std::vector<const CommunityHubSkin::PerDisplayModeGameObject*> templates = {
        &skin->expandCollapseButtonPrefabs,
        &skin->tabBarPrefabs,
        &skin->tabPrefabs,
        &skin->loginBannerContentPrefabs,
        &skin->userAccountContentPrefabs,
        &skin->playersListsContentPrefabs,
        &skin->chatContentPrefabs,
        &skin->consoleContentPrefabs,
        &skin->onlineCommandRoomContentPrefabs,
        &skin->scalableServerLogContentPrefabs,
        &skin->analyticsLogContentPrefabs,
        &skin->inGameHackerContentPrefabs};
    int built = 0;
    // Twelve groups with four display modes give up to 48 templates; slots left empty are skipped
    // and not counted.
    for (const auto* perMode : templates)
        for (const CommunityHubSkin::Template* make :
             {&perMode->generic, &perMode->small, &perMode->regular, &perMode->big}) {
            if (!*make) continue;
            engine::GameObject* object = (*make)(canvas->GetTransform());
            ASSERT_NE(object, nullptr);
            ++built;
            EXPECT_EQ(MissingColours(object), std::vector<std::string>{}) << object->GetName();
            engine::Object::DestroyImmediate(object);
        }
    // Guards against a skin whose slots are all empty, which would otherwise pass with nothing
    // looked at.
    EXPECT_GE(built, 6) << "the skin's templates were built";

    // The rows and cells the pages make for their lists.
    engine::Transform* parent = canvas->GetTransform();
    // The builders are only stored here. The loop at the end runs them, so one row is made,
    // searched and destroyed before the next exists.
    std::vector<std::function<engine::Component*()>> rows = {
        [] { return ChatMessageCell::Build(); },
        [&] { return ChatNode::Build(parent); },
        [&] { return ChatUser::Build(parent); },
        [&] { return CorvaneUser::Build(parent); },
        [&] { return PresenceUI::Build(parent); },
        [&] { return LeaderboardPlayerInfo::Build(parent, "Row"); },
        [&] { return PlayerProfileComponent::Build(parent); },
    };
#ifdef SOLWEND_HUB_DEBUG_PAGES
    rows.push_back([] { return ConsoleTableViewCell::Build(); });
    rows.push_back([] { return AnalyticsLogTableViewCell::Build(); });
    // The type is captured by value because the builder runs after this loop has ended, when a
    // reference to the counter would dangle.
    for (int type = 0; type <= 4; ++type)
        rows.push_back([type] {
            return ScalableServerLogTableViewCell::Build(static_cast<ScalableServerLogTableViewCell::ItemType>(type));
        });
#endif
    for (const auto& make : rows) {
        engine::Component* row = make();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(MissingColours(row->GetGameObject()), std::vector<std::string>{}) << row->GetGameObject()->GetName();
        engine::Object::DestroyImmediate(row->GetGameObject());
    }
}

}  // namespace
}  // namespace hubtest
