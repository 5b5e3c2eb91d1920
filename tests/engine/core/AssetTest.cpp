/*
 * Loads assets from JSON files in a temporary folder and checks both the objects and the logged
 * errors. A file can name its type in "$type", so the fixture registers the test types under those
 * names before a test loads anything. Failed loads must give null and leave their messages in
 * m_Errors. The other tests follow the cache, catalog keys and requests that finish on a later
 * Step, then build game objects from a template and a scene that share the same node format.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Deck : Asset {
    std::vector<int> Ids;
    bool FromJson(const nlohmann::json& data) override
    {
        // Both at and get throw, on a missing key or a wrong element type. The loader has to turn
        // that into a logged error and a null result.
        Ids = data.at("ids").get<std::vector<int>>();
        return true;
    }
};

struct Palette : Asset {
    std::string Main;
    bool FromJson(const nlohmann::json& data) override
    {
        if (!data.contains("main")) return false;
        Main = data["main"].get<std::string>();
        return true;
    }
};

struct Counter : MonoBehaviour {
    int Start = 0;
    // Set by Awake alone, so it tells an object that has started running from one that was only
    // built.
    bool Awoken = false;
    bool Deserialize(const nlohmann::json& fields) override
    {
        Start = fields.value("start", 0);
        return true;
    }
    void Awake() override { Awoken = true; }
};

class AssetTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The process id keeps test runs going on at the same time out of each other's files.
        m_Root = fs::temp_directory_path() / ("solwend-assets-" + std::to_string(::getpid()));
        // Creating scenes here also creates the root. Write needs both, since a file stream does
        // not make missing folders.
        fs::create_directories(m_Root / "scenes");
        Assets::SetRoot(m_Root.string());
        TypeRegistry::RegisterAsset<Deck>("Deck");
        TypeRegistry::RegisterAsset<Palette>("Palette");
        TypeRegistry::RegisterComponent<Counter>("Counter");
    }
    void TearDown() override
    {
        // The cache, the root and the registry are static and outlive the fixture, so they are
        // reset here to keep one test from seeing another's assets.
        Assets::Clear();
        Assets::SetRoot({});
        TypeRegistry::Clear();
        EngineTest::TearDown();
        // This deletes symlinks themselves and does not follow them, so zero.json goes and
        // /dev/zero is untouched.
        fs::remove_all(m_Root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test loads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_Root / path) << text; }
    fs::path m_Root;
};

}  // namespace

TEST_F(AssetTest, FailuresAreLoggedAndGiveNoAsset)
{
    Write("broken.json", "{\"ids\": [1, 2");
    Write("palette.json", R"({"$type": "Palette", "main": "red"})");
    Write("strings.json", R"({"ids": ["a"]})");
    Write("alien.json", R"({"$type": "Spaceship"})");
    // Despite its name the file has a "main", so Palette's contains check passes and the failure
    // comes from reading 3 as a string.
    Write("empty.json", R"({"main": 3})");
    // Opening a FIFO for reading can block until a writer comes, and /dev/zero never ends. Both
    // must be refused by their file type, or the test would hang instead of failing. The link is
    // judged by what it points to.
    ASSERT_EQ(::mkfifo((m_Root / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_Root / "zero.json");
    struct Case {
        const char* Path;
        const char* Expect;
    };
    const Case cases[] = {
        {"missing.json", "'missing.json' was not found"},
        {"broken.json", "'broken.json' is not valid JSON"},
        {"palette.json", "'palette.json' is a Palette, not a Deck"},
        {"strings.json", "'strings.json' does not fit Deck"},
        {"alien.json", "names the unknown asset type 'Spaceship'"},
        {"fifo.json", "is a FIFO, not a regular file"},
        {"zero.json", "is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        // Clearing before each load makes the count of 1 below mean that this load logged exactly
        // one error.
        m_Errors.clear();
        EXPECT_EQ(Assets::Load<Deck>(c.Path), nullptr) << c.Path;
        ASSERT_EQ(m_Errors.size(), 1u) << c.Path;
        EXPECT_NE(m_Errors[0].find(c.Expect), std::string::npos) << m_Errors[0];
    }
    m_Errors.clear();
    EXPECT_EQ(Assets::Load<Palette>("empty.json"), nullptr);  // JSON type error while reading
    EXPECT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(Assets::LoadByKey<Deck>("nokey"), nullptr);
    EXPECT_EQ(m_Errors.size(), 2u);
}

TEST_F(AssetTest, LoadsByPathAndKeyAtOnceAndAsync)
{
    Write("decks.json", R"({"$type": "Deck", "ids": [3, 1, 2]})");
    // With no "$type" in the file, the type asked for in the call decides what is built.
    Write("plain.json", R"({"ids": [9]})");
    Write("catalog.json", R"({"start-deck": "decks.json"})");
    auto deck = Assets::Load<Deck>("decks.json");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->Ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(deck->GetName(), "decks");
    EXPECT_EQ(Assets::Load<Asset>("decks.json"), deck);  // cached while held, through a base type too
    EXPECT_EQ(Assets::Load<Deck>("plain.json")->Ids, (std::vector<int>{9}));

    ASSERT_TRUE(Assets::LoadCatalog("catalog.json"));
    EXPECT_EQ(Assets::LoadByKey<Deck>("start-deck"), deck);

    // Neither request is done until Step. The missing file ends as done too, with a null result
    // and one logged error, so IsDone alone does not mean success.
    auto request = Assets::LoadAsync<Deck>("plain.json");
    auto failing = Assets::LoadAsync<Deck>("nothing.json");
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult()->Ids, (std::vector<int>{9}));
    EXPECT_TRUE(failing->IsDone());
    EXPECT_EQ(failing->GetResult(), nullptr);
    EXPECT_EQ(m_Errors.size(), 1u);

    auto unload = Assets::UnloadUnusedAssets();
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Assets::Load<Deck>("decks.json"), deck);  // still held: still the same object

    auto byKey = Assets::LoadByKeyAsync<Deck>("start-deck");
    // Waiting finishes the request on the spot, without a Step.
    byKey->WaitForCompletion();
    EXPECT_EQ(byKey->GetResult(), deck);
    EXPECT_TRUE(m_Errors.size() == 1u);
}

TEST_F(AssetTest, TemplatesAndSceneFilesFromJson)
{
    // One node serves as both the template's root and the scene's root. A component's own fields
    // stand beside its "type", and the Icon's Counter leaves out "start", which then reads as 0.
    const std::string node = R"({"name": "Row", "position": [1, 2], "components": [{"type": "Counter", "start": 4}],
        "children": [{"name": "Icon", "active": false, "components": [{"type": "Counter"}]}]})";
    Write("row.json", R"({"$type": "Template", "root": )" + node + "}");
    Write("scenes/Board.json", R"({"roots": [)" + node + "]}");
    Write("bad.json", R"({"$type": "Template", "root": {"name": "X", "components": [{"type": "Nope"}]}})");

    auto row = Assets::Load<Template>("row.json");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->GetRoot()->GetComponent<Counter>()->Awoken);  // the template itself never runs
    GameObject* copy = row->Instantiate();
    auto* counter = copy->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Start, 4);
    EXPECT_TRUE(counter->Awoken);
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), (Vector3{1, 2}));
    EXPECT_FALSE(copy->GetChild(0)->GetActiveSelf());
    // The child is inactive, so its Awake has not run even though the copy around it is live.
    EXPECT_FALSE(copy->GetChild(0)->GetComponent<Counter>()->Awoken);

    // A single unregistered component type makes the whole template fail; no partly built one is
    // returned.
    EXPECT_EQ(Assets::Load<Template>("bad.json"), nullptr);
    EXPECT_FALSE(m_Errors.empty());
    m_Errors.clear();

    // The test never registers Board itself: the file scenes/Board.json under the root is enough,
    // and its name without the extension is the scene's name.
    ASSERT_TRUE(SceneManager::IsSceneRegistered("Board"));
    Scene board = SceneManager::LoadScene("Board");
    ASSERT_EQ(board.GetRootCount(), 1u);
    GameObject* root = board.GetRootGameObjects()[0];
    EXPECT_EQ(root->GetName(), "Row");
    EXPECT_EQ(root->GetComponent<Counter>()->Start, 4);  // fields read before Awake
    EXPECT_TRUE(root->GetComponent<Counter>()->Awoken);
    EXPECT_TRUE(m_Errors.empty());
}
