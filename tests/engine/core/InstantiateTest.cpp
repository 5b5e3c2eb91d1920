/*
 * Builds template trees, copies them with Instantiate and compares the copies' data, pointers and
 * callback order with the template. Callbacks go to the shared journal, and each TakeJournal call
 * empties it, so the order of the steps matters. The second test creates components by registered
 * name and swaps an object's Transform for a derived type, then copies the result.
 */
#include "EngineFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WeakRef.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using V = std::vector<std::string>;

namespace {
// Holds plain data and a pointer into its own tree, remapped in clones.
struct Label : Recorder {
    int Value = 0;
    Transform* Target = nullptr;
    // The copy starts with the template's pointer, so without the remap it would go on pointing
    // into the template's tree.
    void OnCloned(const Component&, const CloneMap& map) override { Target = map.Remap(Target); }
};
}  // namespace

TEST_F(EngineTest, TemplatesNeverRunAndCopiesRunWhenActive)
{
    auto root = std::make_unique<GameObject>("Row");  // a detached template tree
    auto* label = root->AddComponent<Label>();
    label->Value = 7;
    GameObject* icon = GameObject::Create("Icon", root->GetTransform());
    icon->AddComponent<Recorder>();
    label->Target = icon->GetTransform();
    root->GetTransform()->SetLocalPosition({1, 2});
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(root->IsActiveInHierarchy());

    GameObject* copy = Instantiate(*root);
    EXPECT_EQ(copy->GetName(), "Row(Clone)");
    // Only the root of the copy gets the "(Clone)" suffix, and a parent's Awake and OnEnable both
    // run before its child's.
    EXPECT_EQ(TakeJournal(), (V{"Row(Clone).Awake", "Row(Clone).OnEnable", "Icon.Awake", "Icon.OnEnable"}));
    auto* copyLabel = copy->GetComponent<Label>();
    ASSERT_NE(copyLabel, nullptr);
    EXPECT_NE(copyLabel, label);
    EXPECT_EQ(copyLabel->Value, 7);
    EXPECT_EQ(copyLabel->Target, copy->GetChild(0)->GetTransform());  // remapped into the copy
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), (Vector3{1, 2}));

    // Under an inactive parent the callbacks wait for the first activation.
    GameObject* pool = GameObject::Create("Pool");
    pool->SetActive(false);
    // Given a component, Instantiate copies the whole object that holds it, children included, and
    // returns the matching component of the copy.
    Label* pooled = Instantiate(*label, pool->GetTransform());
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(pooled->GetGameObject()->GetParent(), pool);
    // Leaving the inactive pool makes the copy active in the hierarchy, so its first callbacks run
    // inside SetParent, without a frame step.
    pooled->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (V{"Row(Clone).Awake", "Row(Clone).OnEnable", "Icon.Awake", "Icon.OnEnable"}));

    // Inactive in the template: the copy stays inactive.
    icon->SetActive(false);
    GameObject* third = Instantiate(*root);
    EXPECT_EQ(TakeJournal(), (V{"Row(Clone).Awake", "Row(Clone).OnEnable"}));
    EXPECT_FALSE(third->GetChild(0)->GetActiveSelf());
    Step();
    TakeJournal();
}

TEST_F(EngineTest, ComponentsByRegisteredNameAndTransformReplacement)
{
    struct Wide : Transform {
        float Width = 0.f;
    };
    TypeRegistry::RegisterComponent<Recorder>("Recorder");
    TypeRegistry::RegisterComponent<Wide>("Wide");
    GameObject* go = GameObject::Create("A");
    go->GetTransform()->SetLocalPosition({3, 4});
    EXPECT_NE(go->AddComponent("Recorder"), nullptr);
    // An unregistered name gives null and logs exactly one error; it does not throw.
    EXPECT_EQ(go->AddComponent("Missing"), nullptr);
    EXPECT_EQ(m_Errors.size(), 1u);

    // Adding a component derived from Transform replaces the current one and takes over its
    // position. A Transform pointer fetched before this is no longer the object's transform.
    auto* wide = go->AddComponent<Wide>();
    EXPECT_EQ(go->GetTransform(), wide);
    EXPECT_EQ(wide->GetLocalPosition(), (Vector3{3, 4}));
    wide->Width = 5.f;
    GameObject* copy = Instantiate(*go);
    // The cast shows that the copy keeps the derived type, not just a base Transform with the same
    // position.
    auto* copyWide = dynamic_cast<Wide*>(copy->GetTransform());
    ASSERT_NE(copyWide, nullptr);
    EXPECT_EQ(copyWide->Width, 5.f);
    EXPECT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(TypeRegistry::NameOf(typeid(Wide)), "Wide");
    // The registry is static and shared between tests, so the names registered here are removed.
    TypeRegistry::Clear();
}
