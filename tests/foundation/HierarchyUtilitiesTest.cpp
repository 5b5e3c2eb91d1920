// Ancestry, name paths, layers, tag and name searches, component get-or-add and placement resets.
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "foundation/GameObjectExtensions.h"
#include "foundation/GameObjectUtil.h"
#include "foundation/TransformExtension.h"
#include "foundation/TransformExtensions.h"

using namespace engine;
using namespace Orvo;

namespace {

// An empty component, used only so that lookups by type have something to find.
class Marker : public MonoBehaviour {};

class HierarchyUtilitiesTest : public enginetest::EngineTest {
protected:
    // Builds the chain Root > Panel > Button that the tests search, starting afresh for each of
    // them.
    void SetUp() override
    {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        panel = GameObject::Create("Panel", root->GetTransform());
        button = GameObject::Create("Button", panel->GetTransform());
    }
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
};

TEST_F(HierarchyUtilitiesTest, AncestryAndNamePaths)
{
    // An object counts as its own ancestor unless the third argument asks for a strict one.
    EXPECT_TRUE(GameObjectExtensions::IsAncestorOf(button, button));
    EXPECT_FALSE(GameObjectExtensions::IsAncestorOf(button, button, true));
    EXPECT_TRUE(GameObjectExtensions::IsAncestorOf(root, button, true));
    EXPECT_FALSE(GameObjectExtensions::IsAncestorOf(button, root));
    EXPECT_FALSE(GameObjectExtensions::IsAncestorOf(nullptr, button));
    EXPECT_FALSE(GameObjectExtensions::IsAncestorOf(root, nullptr));
    GameObject* gone = GameObject::Create("Gone", root->GetTransform());
    Object::Destroy(gone);
    // A destroyed object no longer counts as a descendant, even in the frame of the Destroy call
    // and although it was created under Root.
    EXPECT_FALSE(GameObjectExtensions::IsAncestorOf(root, gone));

    // The path runs from the topmost parent down and is joined by a dot unless another separator
    // is given.
    EXPECT_EQ(GameObjectExtensions::GetNameRecursive(*button), "Root.Panel.Button");
    EXPECT_EQ(GameObjectExtensions::GetNameRecursive(*button, '/'), "Root/Panel/Button");
    EXPECT_EQ(GameObjectExtensions::GetNameRecursive(*root), "Root");
}

TEST_F(HierarchyUtilitiesTest, LayersWithAndWithoutException)
{
    GameObjectExtensions::SetLayerInHierarchy(root, 5);
    // Button is two levels down, so this shows that the layer reaches beyond direct children.
    EXPECT_EQ(button->GetLayer(), 5);
    GameObjectExtensions::SetLayerInHierarchy(nullptr, 5);  // nothing happens

    root->SetLayer(2);
    // The last argument is a layer to leave alone. Root is on 2 and keeps it, but the walk still
    // goes on to its children, which move from 5 to 7.
    GameObjectUtil::SetLayerRecursively(*root, 7, 2);
    EXPECT_EQ(root->GetLayer(), 2);
    EXPECT_EQ(panel->GetLayer(), 7);
    EXPECT_EQ(button->GetLayer(), 7);
}

TEST_F(HierarchyUtilitiesTest, SearchesByNameAndTag)
{
    // The search includes the transform it starts from.
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root->GetTransform(), "Root"), root->GetTransform());
    GameObject* first = GameObject::Create("X", root->GetTransform());
    GameObject* second = GameObject::Create("X", root->GetTransform());
    (void)first;
    // When two siblings share a name, the later one is returned. Code that expects the first match
    // would get the wrong object here.
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root->GetTransform(), "X"), second->GetTransform());
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root->GetTransform(), "Button"), button->GetTransform());
    // Names are compared with case, and a miss gives null.
    EXPECT_EQ(TransformExtensions::FindInHierarchy(*root->GetTransform(), "button"), nullptr);

    panel->SetTag("Hit");
    button->SetTag("Hit");
    second->SetTag("Hit");
    std::vector<Transform*> found{root->GetTransform()};  // not cleared
    GameObjectUtil::FindChildrenWithTag(*root->GetTransform(), "Hit", found);
    // Matches are appended after what the vector already held, each parent before its children:
    // Panel, then Button below it, then the later sibling X.
    EXPECT_EQ(found, (std::vector<Transform*>{root->GetTransform(), panel->GetTransform(), button->GetTransform(),
                                              second->GetTransform()}));
    // The single search uses the same parent-first order, so Panel is found before Button.
    EXPECT_EQ(GameObjectUtil::FindFirstChildWithTag(*root->GetTransform(), "Hit"), panel->GetTransform());
    EXPECT_EQ(GameObjectUtil::FindFirstChildWithTag(*root->GetTransform(), "None"), nullptr);
}

TEST_F(HierarchyUtilitiesTest, ComponentsOnlyInParentsAndGetOrAdd)
{
    Marker* onRoot = root->AddComponent<Marker>();
    Marker* onButton = button->AddComponent<Marker>();
    // The search starts one level above the object, so Button's own Marker is passed over and
    // Root's is found.
    EXPECT_EQ(GameObjectExtensions::GetComponentOnlyInParents<Marker>(*onButton), onRoot);
    // Root has no parent, so the single form gives null and the list form an empty vector.
    EXPECT_EQ(GameObjectExtensions::GetComponentOnlyInParents<Marker>(*onRoot), nullptr);
    EXPECT_TRUE(GameObjectExtensions::GetComponentsOnlyInParents<Marker>(*onRoot).empty());
    EXPECT_EQ(GameObjectExtensions::GetComponentsOnlyInParents<Marker>(*onButton), std::vector<Marker*>{onRoot});

    EXPECT_EQ(GameObjectUtil::GetOrAddComponent<Marker>(*root), onRoot);
    std::vector<Marker*> all;
    root->GetComponents(all);
    // The existing component was returned, and the count proves that no second one was added
    // beside it.
    EXPECT_EQ(all.size(), 1u);
    EXPECT_FALSE(GameObjectUtil::HasComponent<Marker>(*panel));
    Marker* added = GameObjectUtil::GetOrAddComponent<Marker>(*panel);
    EXPECT_NE(added, nullptr);
    EXPECT_TRUE(GameObjectUtil::HasComponent<Marker>(*panel));
}

TEST_F(HierarchyUtilitiesTest, PlacementHelpers)
{
    // Root gets an offset and a scale so that local and world values differ below it. Without them
    // the two kinds of reset could not be told apart.
    root->GetTransform()->SetLocalPosition({10.f, 20.f, 0.f});
    root->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
    GameObject* loose = GameObject::Create("Loose");
    loose->GetTransform()->SetLocalPosition({5.f, 5.f, 0.f});
    loose->GetTransform()->SetLocalScale({3.f, 3.f, 3.f});
    loose->GetTransform()->SetLocalRotation(45.f);
    // Position, scale and rotation were all changed beforehand, so each one has to be reset along
    // with the new parent.
    GameObjectUtil::SetParentToLocalZero(*loose->GetTransform(), panel->GetTransform());
    EXPECT_EQ(loose->GetParent(), panel);
    EXPECT_EQ(loose->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(loose->GetTransform()->GetLocalScale(), Vector3::One());
    EXPECT_EQ(loose->GetTransform()->GetLocalRotation(), 0.f);

    // Reset works on world placement and keeps the parent. Under Root at x = 10 with scale 2, the
    // local x becomes (0 - 10) / 2 = -5 and the local scale 0.5, hence the tolerance in the
    // checks.
    TransformExtension::Reset(*loose->GetTransform());
    EXPECT_EQ(loose->GetParent(), panel);
    EXPECT_NEAR(loose->GetTransform()->GetPosition().x, 0.f, 1e-4f);
    EXPECT_NEAR(loose->GetTransform()->GetPosition().y, 0.f, 1e-4f);
    EXPECT_NEAR(loose->GetTransform()->GetLossyScale().x, 1.f, 1e-4f);

    loose->GetTransform()->SetLocalPosition({1.f, 2.f, 3.f});
    // ResetLocal clears only the local values, so the object returns to its parent's place instead
    // of the world origin.
    TransformExtension::ResetLocal(*loose->GetTransform());
    EXPECT_EQ(loose->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(loose->GetTransform()->GetLocalScale(), Vector3::One());

    // The template lives on the stack and goes away with the test, while the copy is an object of
    // its own.
    GameObject tmpl("Template");
    tmpl.AddComponent<Marker>();
    tmpl.GetTransform()->SetLocalPosition({9.f, 9.f, 0.f});
    Marker* copy = GameObjectUtil::InstantiateAndParent<Marker>(tmpl, panel->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject()->GetParent(), panel);
    // The template's position (9, 9) is not carried over: the copy starts at its parent's origin.
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3::Zero());
}

}  // namespace
