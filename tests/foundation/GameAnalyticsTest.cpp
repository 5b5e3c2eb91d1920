/*
 * Drives the analytics component through a fake sender, so no event leaves the process and the
 * test decides when a request ends. SetUp configures the component on an inactive object and then
 * activates it. Post creates an event and puts it in the component's queue; a later Step hands one
 * event to the sender, and the next has to wait until that request completes. Separate tests cover
 * plain record types and the lookups of IndexManager.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "foundation/GameAnalyticsBase.h"

using namespace Orvo;

namespace {
struct MatchProperties : GameAnalyticsBase::GamePropertiesBase {
    int Players = 0;
    void Reset() override { Players = 0; }
    nlohmann::json ToJson() const override { return {{"Players", Players}}; }
};
struct NoEventProperties : GameAnalyticsBase::EventPropertiesBase {};
using MatchEvent = GameAnalyticsBase::Event<MatchProperties, NoEventProperties>;

// Records what would go on the wire; the test completes each request.
struct FakeSender : IAnalyticsSender {
    std::vector<AnalyticsRequest> sent;
    std::vector<std::shared_ptr<PendingRequest>> pending;
    // The pending request is shared: the component holds the returned pointer, and the copy kept
    // here lets a test complete the same request later. Both vectors grow together, so sent[i]
    // belongs to pending[i].
    std::shared_ptr<PendingRequest> Send(const AnalyticsRequest& request) override
    {
        sent.push_back(request);
        pending.push_back(std::make_shared<PendingRequest>());
        return pending.back();
    }
};

struct GameAnalyticsTest : enginetest::EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        sender = std::make_shared<FakeSender>();
        engine::GameObject* o = engine::GameObject::Create("Analytics");
        // The object stays inactive until sender, address, version and screen size are set, so the
        // component does not start with half of its settings.
        o->SetActive(false);
        analytics = o->AddComponent<GameAnalyticsBase>();
        analytics->SetSender(sender);
        analytics->SetPostUrl("https://collector.test/events");
        analytics->SetVersionBuild("1.2.3");
        GameAnalyticsBase::SetScreenSize(1920, 1080);
        o->SetActive(true);
    }
    // Only queues the event. Nothing reaches the sender until the test steps a frame.
    MatchEvent* Post(int players)
    {
        auto* e = GameAnalyticsBase::CreateEvent<MatchProperties, NoEventProperties>("match_start", "matches");
        e->GameProperties->Players = players;
        analytics->PostEvent(e);
        return e;
    }
    std::shared_ptr<FakeSender> sender;
    GameAnalyticsBase* analytics = nullptr;
    LogLines log;
};
}  // namespace

TEST_F(GameAnalyticsTest, UserPropertiesNeverCarryTheMachineOrAccountName)
{
    const auto* p = analytics->SharedUserProperties();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->screenResolution, std::string("1920*1080"));
    EXPECT_EQ(p->versionBuild, std::string("1.2.3"));
    EXPECT_EQ(p->sessionID, std::to_string(analytics->SessionId()));
    EXPECT_EQ(p->platform, std::string("LinuxPlayer"));
    EXPECT_FALSE(p->userName.has_value());
    EXPECT_GT(analytics->SessionId(), 1700000000);
}

TEST_F(GameAnalyticsTest, NewestFirstOneRequestAtATime)
{
    Post(1);
    Post(2);
    Post(3);
    // The "sent" line is logged on posting: three are there before the first frame, while the
    // sender has received nothing.
    EXPECT_EQ(log.Count("[INFO][Analytics][Analytics] sent event of type : match_start"), 3);
    Step();
    ASSERT_EQ(sender->sent.size(), 1u);
    const AnalyticsRequest& first = sender->sent[0];
    EXPECT_EQ(first.Method, "POST");
    EXPECT_EQ(first.Url, "https://collector.test/events");
    EXPECT_EQ(first.Headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
    nlohmann::json body = nlohmann::json::parse(first.Body);
    // The last event posted goes first. IDs are given out in posting order from 0, so the event
    // with 3 players has ID 2.
    EXPECT_EQ(body["GameProperties"]["Players"], 3);
    EXPECT_EQ(body["EventID"], 2);
    EXPECT_EQ(body["EventType"], "match_start");
    EXPECT_EQ(body["CollectionName"], "matches");
    EXPECT_TRUE(body["UserProperties"]["userName"].is_null());
    EXPECT_EQ(body["UserProperties"]["screenResolution"], "1920*1080");

    Step(3);
    EXPECT_EQ(sender->sent.size(), 1u);  // waits for the request in flight
    // An empty text means success. It frees the queue for the next event, which goes out on the
    // following frame.
    sender->pending[0]->Complete({});
    Step();
    ASSERT_EQ(sender->sent.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(sender->sent[1].Body)["GameProperties"]["Players"], 2);
    // A text that is not empty is an error: it is logged once and the queue moves on to the event
    // with 1 player.
    sender->pending[1]->Complete("HTTP/1.1 500 Internal Server Error");
    Step();
    EXPECT_EQ(log.Count("HTTP/1.1 500 Internal Server Error"), 1);
    ASSERT_EQ(sender->sent.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(sender->sent[2].Body)["GameProperties"]["Players"], 1);
    sender->pending[2]->Complete({});
    Step(3);
    EXPECT_EQ(sender->sent.size(), 3u);  // a failed event is not sent again
    EXPECT_EQ(analytics->WaitingEvents(), 0);
}

TEST_F(GameAnalyticsTest, OnlyHttpsEndpointsReceiveEvents)
{
    // The last address has only one slash after the scheme and is refused like the other schemes
    // and the empty text.
    for (const char* url : {"http://collector.test/events", "ftp://x", "", "https:/"}) {
        analytics->SetPostUrl(url);
        Post(4);
        Step(2);
        EXPECT_TRUE(sender->sent.empty()) << url;
        // A refused event is dropped, not kept for a later valid address, so the queue is empty
        // after each round.
        EXPECT_EQ(analytics->WaitingEvents(), 0);
    }
    EXPECT_EQ(log.Count("events are sent over HTTPS only"), 4);
    // The scheme is matched without regard to case.
    analytics->SetPostUrl("HTTPS://collector.test/e");
    Post(5);
    Step();
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(GameAnalyticsTest, EventsNumberedPerLifetimeAndDroppedWithTheComponent)
{
    // PostEvent assigns the ID at once, so it can be read from the returned event before any frame
    // runs.
    EXPECT_EQ(Post(0)->EventID, 0);
    EXPECT_EQ(Post(0)->EventID, 1);
    EXPECT_EQ(Post(0)->EventID, 2);
    Step();
    // One request has gone out and two events still wait when the object is destroyed. They must
    // not be sent afterwards.
    engine::Object::Destroy(analytics->GetGameObject());
    Step();
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST(GameAnalyticsRecords, SceneAndBugReportRecords)
{
    // The arguments alternate resolution and bake resolution, first for hd and then for sd.
    LightMapsParameters p(0.5f, 2, 0.25f, 4);
    EXPECT_FLOAT_EQ(p.m_hdResolution, 0.5f);
    EXPECT_EQ(p.m_hdBakeResolution, 2);
    EXPECT_FLOAT_EQ(p.m_sdResolution, 0.25f);
    EXPECT_EQ(p.m_sdBakeResolution, 4);
    BugReport::BugReportEventBase report;
    EXPECT_TRUE(report.Files.empty());
    EXPECT_EQ(BugReport::IDField(3, "Solwend").Name, "Solwend");
}

TEST_F(GameAnalyticsTest, IndexManagerLookups)
{
    auto* index = engine::GameObject::Create("Index")->AddComponent<IndexManager>();
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    // ID 7 and object a both appear twice. Lookups return the first match in list order: 7 gives
    // b, and a gives the entry with ID 4. A miss gives null.
    index->m_sceneObjects = {ObjectIndexer(4, a), ObjectIndexer(7, b), ObjectIndexer(7, a)};
    EXPECT_EQ(index->FindByID(7)->m_obj.Get(), b);
    EXPECT_EQ(index->FindByGameObject(a)->m_id, 4);
    EXPECT_EQ(index->FindByID(9), nullptr);
    EXPECT_EQ(index->FindByGameObject(index->GetGameObject()), nullptr);
}
