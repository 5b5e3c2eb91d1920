// The interface's snapshot of the tree is patched where the tree changed, and always equals the tree flattened
// whole: after objects are made, hidden, shown, moved between branches, reordered or destroyed (their memory
// freed and used again), and after components are added, disabled or removed.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// The interface keeps a flattened snapshot of the object tree, and these tests change the tree,
// step a frame and ask UiSystem whether the snapshot equals a whole flattening. The first test
// makes one kind of change at a time and also reads the rebuild counters, to prove that the
// snapshot was patched and not rebuilt. The second applies random mixtures of changes. SetUp steps
// one frame, so both tests begin with a snapshot already there to be patched.
class TreeSnapshot : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = CreateCanvas("Canvas");
        for (int b = 0; b < 3; ++b) {
            Image* branch = CreatePanel(canvas->GetTransform(), "Branch" + std::to_string(b), Color::White());
            branches.push_back(branch->GetTransform());
            for (int c = 0; c < 3; ++c) CreateText(branch->GetTransform(), "Leaf" + std::to_string(c));
        }
        // The scroll view gives the middle branch a deeper subtree than its neighbours, so hiding,
        // showing or destroying that branch affects several levels at once.
        RectTransform* content = nullptr;
        CreateScrollView(branches[1], &content);
        CreatePanel(content, "Row", Color::White());
        driver->Step();
    }
    // The reason filled in by the comparison is printed with the name of the change that led to
    // it.
    void ExpectMatches(const std::string& after)
    {
        std::string why;
        EXPECT_TRUE(UiSystem::SnapshotMatchesWhole(&why)) << after << ": " << why;
    }
    Canvas* canvas = nullptr;
    std::vector<Transform*> branches;
};

TEST_F(TreeSnapshot, EachChangeIsPatchedWhereItIsAndEqualsTheWholeTree)
{
    ExpectMatches("the first frame");
    // Held by pointer, because the leaf changes parent several times below and its child index
    // would no longer find it.
    GameObject* moved = branches[0]->GetChild(1)->GetGameObject();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes build on one another, so their order matters. Each lambda looks up its children
    // when it runs, not when the list is made, and therefore sees the tree as earlier entries left
    // it. Once branches[1] is destroyed its pointer is stale, so no later entry may use it.
    const std::vector<Change> changes = {
        {"a panel made deep down", [&] { CreatePanel(branches[2]->GetChild(0), "Deep", Color::White()); }},
        {"a branch hidden", [&] { branches[1]->GetGameObject()->SetActive(false); }},
        {"the branch shown again", [&] { branches[1]->GetGameObject()->SetActive(true); }},
        {"a leaf moved to a later branch", [&] { moved->GetTransform()->SetParent(branches[2]); }},
        {"the leaf moved back to an earlier one", [&] { moved->GetTransform()->SetParent(branches[0]); }},
        {"a leaf moved under a hidden object",
         [&] {
             branches[0]->GetChild(0)->GetGameObject()->SetActive(false);
             moved->GetTransform()->SetParent(branches[0]->GetChild(0));
         }},
        {"siblings reordered", [&] { branches[2]->SetAsFirstSibling(); }},
        {"a nested canvas added", [&] { branches[0]->GetGameObject()->AddComponent<Canvas>(); }},
        {"a group added", [&] { branches[2]->GetGameObject()->AddComponent<CanvasGroup>(); }},
        {"a graphic disabled", [&] { branches[2]->GetGameObject()->GetComponent<Image>()->SetEnabled(false); }},
        {"a component removed", [&] { Object::Destroy(branches[0]->GetGameObject()->GetComponent<Canvas>()); }},
        {"a branch destroyed", [&] { Object::Destroy(branches[1]->GetGameObject()); }},
        {"objects made where the destroyed ones were",
         [&] {
             for (int i = 0; i < 4; ++i) CreatePanel(branches[0], "Again" + std::to_string(i), Color::White());
         }},
        {"changes in two branches in one frame",
         [&] {
             CreateText(branches[0], "One");
             Object::Destroy(branches[2]->GetChild(0)->GetGameObject());
         }},
    };
    for (const Change& c : changes) {
        // Equality alone would also hold if the tree were flattened whole each time. The counters
        // are therefore read before the change: the whole count must stay the same and the partial
        // count must grow.
        const long whole = UiSystem::WholeSnapshotRebuilds(), partial = UiSystem::PartialSnapshotRebuilds();
        c.make();
        driver->Step();
        ExpectMatches(c.what);
        EXPECT_EQ(UiSystem::WholeSnapshotRebuilds(), whole) << c.what;
        EXPECT_GT(UiSystem::PartialSnapshotRebuilds(), partial) << c.what;
    }
    // A new root changes the order of the roots: the tree is flattened whole.
    const long whole = UiSystem::WholeSnapshotRebuilds();
    CreateCanvas("Second");
    driver->Step();
    ExpectMatches("a second canvas");
    EXPECT_GT(UiSystem::WholeSnapshotRebuilds(), whole);
}

// Random changes, a few a frame, each frame checked against the whole tree.
TEST_F(TreeSnapshot, RandomChangesAlwaysEqualTheWholeTree)
{
    // A fixed seed makes a failing frame come up again. The raw generator output is used with a
    // remainder, since the standard fixes mt19937's sequence but not the results of its
    // distributions.
    std::mt19937 random(7);
    std::vector<GameObject*> live;
    // A lambda cannot name itself, so it is passed in as self. Parents are added before their
    // children, which puts the canvas at live[0].
    auto collect = [&](auto&& self, GameObject& o) -> void {
        live.push_back(&o);
        for (std::size_t i = 0; i < o.GetChildCount(); ++i) self(self, *o.GetChild(i));
    };
    for (int frame = 0; frame < 150; ++frame) {
        // Collected anew each frame, so no pointer to an object destroyed in an earlier frame is
        // ever picked.
        live.clear();
        collect(collect, *canvas->GetGameObject());
        // The remainder needs at least two entries. The loop below calls this only while the list
        // holds more than two.
        auto pick = [&] { return live[1 + random() % (live.size() - 1)]; };  // never the canvas itself
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int c = 0; c < changes && live.size() > 2; ++c) {
            GameObject* o = pick();
            // The list is not refreshed within a frame, so an earlier change in the same frame may
            // have destroyed this object already.
            if (!o->IsAlive()) continue;
            switch (random() % 6) {
            case 0: CreatePanel(o->GetTransform(), "New", Color::White()); break;
            case 1: o->SetActive(!o->GetActiveSelf()); break;
            case 2:
                // Moving an object below one of its own descendants would close a loop in the
                // tree, so such a target is passed over.
                if (GameObject* to = pick(); to->IsAlive() && !to->GetTransform()->IsChildOf(o->GetTransform()))
                    o->GetTransform()->SetParent(to->GetTransform());
                break;
            case 3: o->GetTransform()->SetSiblingIndex(static_cast<int>(random() % 3)); break;
            case 4:
                // The size is the count at the start of the frame. The limit keeps random
                // destruction from emptying the tree.
                if (live.size() > 12) Object::Destroy(o);
                break;
            case 5:
                if (CanvasGroup* g = o->GetComponent<CanvasGroup>()) Object::Destroy(g);
                else o->AddComponent<CanvasGroup>();
                break;
            }
        }
        driver->Step();
        std::string why;
        // A failed match stops the test, because later frames would only build on a snapshot that
        // is already wrong.
        ASSERT_TRUE(UiSystem::SnapshotMatchesWhole(&why)) << "frame " << frame << ": " << why;
    }
    EXPECT_GT(UiSystem::PartialSnapshotRebuilds(), 100);
}

}  // namespace
