/*
 * Drives a controller that shows one pooled prefab instance per value. InitResources takes the
 * values, borrows instances through the ResourceManager and passes each to SetupInstance, which
 * here copies the number into the Item. The tests then compare the instances with the manager's
 * used and free counts to see that nothing stays borrowed.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Template.h"
#include "foundation/PrefabListController.h"

using namespace Orvo;

namespace {

struct Item : engine::MonoBehaviour {
    int Value = 0;
};

struct Numbers : PrefabListController<Item, int> {
protected:
    // Called once the instance for a value has been obtained. The null check lets a value without
    // an instance pass.
    void SetupInstance(Item*& item, const int& value) override
    {
        if (item) item->Value = value;
    }
};

class PrefabListControllerTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        manager = engine::GameObject::Create("Managers")->AddComponent<ResourceManager>();
        itemTemplate = engine::Template::Create("Item", [](engine::GameObject& r) { r.AddComponent<Item>(); });
        list = engine::GameObject::Create("List")->AddComponent<Numbers>();
        // The prefab has to be set before InitResources is called, since it decides which pool the
        // items come from.
        list->SetResourceUIPrefab(itemTemplate->GetRoot()->GetComponent<Item>());
    }
    std::vector<int> Values()
    {
        std::vector<int> v;
        for (Item* i : list->Instances()) v.push_back(i->Value);
        return v;
    }
    LogLines log;
    ResourceManager* manager = nullptr;
    std::shared_ptr<engine::Template> itemTemplate;
    Numbers* list = nullptr;
};

}  // namespace

TEST_F(PrefabListControllerTest, InitGivesBackOldItemsAndKeepsOrder)
{
    int rebuilds = 0;
    // This hook is shared state and the lambda captures locals, so the test clears it before
    // returning. Only requests for the list's own transform are counted.
    detail::LayoutRebuildRequest() = [&](engine::Transform* t) { rebuilds += t == list->GetTransform(); };
    list->InitResources({1, 2, 3, 4, 5});
    EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rebuilds, 5);
    for (Item* i : list->Instances()) {
        EXPECT_EQ(i->GetGameObject()->GetParent(), list->GetGameObject());
        EXPECT_TRUE(i->GetGameObject()->IsActiveInHierarchy());
    }
    std::vector<Item*> snapshot = list->Instances();

    list->InitResources({7, 8, 9});
    EXPECT_EQ(Values(), (std::vector<int>{7, 8, 9}));
    const PoolData* pool = manager->FindPool(itemTemplate->GetRoot());
    // Five instances exist from the first call. Three are in use again and two are left free, so
    // no sixth was made.
    EXPECT_EQ(pool->UsedCount(), 3);
    EXPECT_EQ(pool->FreeCount(), 2);
    EXPECT_EQ(snapshot.size(), 5u);  // the copy handed out earlier is unchanged

    list->InitResources({});
    EXPECT_TRUE(list->Instances().empty());
    EXPECT_EQ(pool->UsedCount(), 0);
    detail::LayoutRebuildRequest() = nullptr;
}

TEST_F(PrefabListControllerTest, PooledControllerGivesItsItemsBackWithIt)
{
    // The row is itself a pooled prefab that contains a controller, so releasing it must also
    // release what that controller borrowed.
    auto rowTemplate = engine::Template::Create("Row", [&](engine::GameObject& r) {
        r.AddComponent<Numbers>()->SetResourceUIPrefab(itemTemplate->GetRoot()->GetComponent<Item>());
    });
    auto* row = manager->AcquireInstance(rowTemplate->GetRoot()->GetComponent<Numbers>());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Instances().empty());  // a copy borrows nothing of the template's
    row->InitResources({1, 2});
    const PoolData* items = manager->FindPool(itemTemplate->GetRoot());
    EXPECT_EQ(items->UsedCount(), 2);
    // KEEP leaves the row in its pool, so its emptied instance list can still be read below.
    manager->ReleaseInstance(row, ReleaseOption::KEEP);
    EXPECT_EQ(items->UsedCount(), 0);
    EXPECT_EQ(items->FreeCount(), 2);
    EXPECT_TRUE(row->Instances().empty());
}
