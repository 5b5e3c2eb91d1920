/*
 * Drives scene loading, unloading, reparenting, object search and shutdown through the static
 * SceneManager. Registered builder functions fill each scene with a root object whose Recorder
 * writes its lifecycle calls to a journal. TakeJournal is called before an action to drop earlier
 * entries, so the next call shows just what that action caused. Asynchronous work moves on only
 * when Step runs a frame.
 */
#include "EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using V = std::vector<std::string>;

namespace {
void RegisterScenes()
{
    SceneManager::RegisterScene("Menu", [](Scene) { GameObject::Create("MenuRoot")->AddComponent<Recorder>(); });
    SceneManager::RegisterScene("Board", [](Scene) { GameObject::Create("BoardRoot")->AddComponent<Recorder>(); });
    SceneManager::RegisterScene("Hud", [](Scene) { GameObject::Create("HudRoot")->AddComponent<Recorder>(); });
}
}  // namespace

TEST_F(EngineTest, SingleLoadReplacesScenesAndKeepsPersistentObjects)
{
    RegisterScenes();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(keeper);
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Recorder>();
    TakeJournal();

    Scene menu = SceneManager::LoadScene("Menu");
    // The old scene is torn down before the new one is built. Keeper has a Recorder too, so its
    // absence here shows that it was neither disabled nor destroyed.
    EXPECT_EQ(TakeJournal(), (V{"Loose.OnDisable", "Loose.OnDestroy", "MenuRoot.Awake", "MenuRoot.OnEnable"}));
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_FALSE(loose->IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(menu.GetName(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    // The persistent scene is not included in GetSceneCount, which is 1 above although Keeper
    // lives there.
    EXPECT_EQ(keeper->GetScene(), SceneManager::GetDontDestroyOnLoadScene());

    Scene hud = SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetSceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);  // additive does not take over
    EXPECT_EQ(hud.GetRootGameObjects().front()->GetName(), "HudRoot");
    TakeJournal();

    // A scene that is not registered: logged, nothing changes.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
    EXPECT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(SceneManager::GetSceneCount(), 2);
}

TEST_F(EngineTest, AsyncLoadsTakeFramesAndUnloadDestroysObjects)
{
    RegisterScenes();
    SceneManager::LoadScene("Menu");
    // A weak reference turns false once its object is destroyed, so it can be tested after the
    // scene is gone, when a raw pointer could not.
    WeakRef<GameObject> menuRoot(SceneManager::GetActiveScene().GetRootGameObjects().front());
    Step();
    TakeJournal();
    std::vector<std::string> loaded;
    auto token = SceneManager::SceneLoaded().Subscribe([&](Scene s, LoadSceneMode) { loaded.push_back(s.GetName()); });

    auto op = SceneManager::LoadSceneAsync("Board");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    bool completed = false;
    // The handler is attached while the operation is still pending; it is expected to have run by
    // the end of the second frame.
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    Step();  // first frame: loaded, not yet active
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->GetProgress(), 0.9f);
    EXPECT_TRUE(menuRoot);
    Step();  // second frame: the old scene goes and the new one is built
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(completed);
    EXPECT_EQ(loaded, (V{"Board"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Board");

    // A held activation keeps the current scene until it is allowed.
    auto held = SceneManager::LoadSceneAsync("Menu");
    held->SetAllowSceneActivation(false);
    // Five frames are more than the two a free load takes, so only the withheld permission can be
    // holding it back.
    Step(5);
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Board");
    held->SetAllowSceneActivation(true);
    // One frame is enough here because the loading stage finished while activation was held; only
    // activation is left.
    Step();
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Menu");

    auto add = SceneManager::LoadSceneAsync("Hud", LoadSceneMode::Additive);
    Step(2);
    ASSERT_TRUE(add->IsDone());
    Scene hud = SceneManager::GetSceneByName("Hud");
    WeakRef<GameObject> hudRoot(hud.GetRootGameObjects().front());
    TakeJournal();
    auto unload = SceneManager::UnloadSceneAsync(hud);
    Step();
    EXPECT_TRUE(unload->IsDone());
    // The handle is a value that outlives its scene, so it must report itself invalid after the
    // unload.
    EXPECT_FALSE(hud.IsValid());
    EXPECT_FALSE(hudRoot);
    V journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "HudRoot.OnDestroy"), journal.end());
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    // The handler captures the local vector by reference, so it must be removed before that vector
    // goes out of scope.
    SceneManager::SceneLoaded().Unsubscribe(token);
}

TEST_F(EngineTest, ReparentingMovesActivationAndKeepsWorldPlacement)
{
    GameObject* a = GameObject::Create("A");
    a->GetTransform()->SetLocalPosition({10, 0});
    a->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Recorder>();
    c->GetTransform()->SetLocalPosition({4, 2});
    TakeJournal();

    c->GetTransform()->SetParent(off->GetTransform());
    // C stays active itself, but an inactive parent makes it inactive in the hierarchy, hence
    // OnDisable. Moving it under the active A brings OnEnable without a second Awake.
    EXPECT_EQ(TakeJournal(), (V{"C.OnDisable"}));
    c->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(TakeJournal(), (V{"C.OnEnable"}));
    EXPECT_EQ(c->GetTransform()->GetPosition(), (Vector3{4, 2}));
    // The world position is kept and the local one recomputed: (4 - 10) / 2 = -3 and (2 - 0) / 2 =
    // 1.
    EXPECT_EQ(c->GetTransform()->GetLocalPosition(), (Vector3{-3, 1}));
    EXPECT_EQ(a->GetTransform()->Find("C"), c->GetTransform());
    // A and Off are the roots; C no longer counts because it has a parent.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 2u);

    // A cycle is refused.
    a->GetTransform()->SetParent(c->GetTransform());
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(m_Errors.size(), 1u);

    GameObject* d = GameObject::Create("D", a->GetTransform());
    d->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), d);
    // D was added after C and then moved to the front, which shifts C from index 0 to 1.
    EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 1);
}

TEST_F(EngineTest, FindsObjectsAcrossLoadedScenes)
{
    RegisterScenes();
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    GameObject* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    GameObject* hidden = GameObject::Create("Hidden", keeper->GetTransform());
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);

    std::vector<Recorder*> found;
    FindObjectsOfType(found);
    // Hidden carries the third Recorder but is inactive, so it counts only when the second
    // argument is true. Results follow the order in which the scenes were loaded.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetGameObject()->GetName(), "MenuRoot");
    EXPECT_EQ(found[1]->GetGameObject()->GetName(), "HudRoot");
    found.clear();
    FindObjectsOfType(found, true);
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(FindObjectOfType<Recorder>()->GetGameObject()->GetName(), "MenuRoot");
    EXPECT_EQ(GameObject::Find("HudRoot"), SceneManager::GetSceneByName("Hud").GetRootGameObjects()[0]);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found by name
}

// Each Phoenix creates a new object from its own OnDestroy, one in the persistent scene and one in
// an ordinary scene. Leaving the inner block destroys the driver and starts the shutdown, which
// must also clear objects born during it. The checks come after the block for that reason.
TEST(SceneShutdown, ObjectsMadeWhileShuttingDownAreCleanedToo)
{
    struct Phoenix : MonoBehaviour {
        void OnDestroy() override { GameObject::Create("Ash"); }
    };
    {
        HeadlessDriver driver;
        GameObject* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Phoenix>();
        Object::DontDestroyOnLoad(keeper);
        GameObject::Create("Plain")->AddComponent<Phoenix>();
    }
    EXPECT_EQ(SceneManager::GetSceneCount(), 0);
    EXPECT_EQ(SceneManager::GetDontDestroyOnLoadScene().GetRootCount(), 0u);
}
