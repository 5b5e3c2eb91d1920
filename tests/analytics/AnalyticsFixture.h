// A manager on its own object with an in-memory key-value store, a clock the test moves, a capture of every log
// line, and a sink that keeps what the manager hands it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/IAnalyticsService.h"
#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// What a test checks travels one way: the manager calls KeepingSink, which stores a copy of each
// event in this record, and the fixture's Last() hands back the newest one. Log text takes a
// second path, from the debug hook into logLines, where CountLogs searches it. Time comes from the
// fixture's clock member, which a test sets by hand.
struct ReceivedEvent {
    std::string Type;
    CorvaneNet::Analytics::AnalyticsProperties Properties;
};

class KeepingSink : public CorvaneNet::Analytics::IAnalyticsService {
public:
    void LogEvent(const std::string& type, const CorvaneNet::Analytics::AnalyticsProperties& p) override
    {
        Events.push_back({type, p});
    }
    void UpdateUserProperties(const CorvaneNet::Analytics::AnalyticsProperties& p) override
    {
        UserProperties.push_back(p);
    }
    void SetUserId(const std::optional<std::string>& id) override { UserIds.push_back(id); }

    std::vector<ReceivedEvent> Events;
    std::vector<CorvaneNet::Analytics::AnalyticsProperties> UserProperties;
    std::vector<std::optional<std::string>> UserIds;
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CorvaneNet::Foundation::KeyValueStore::SetInstance(
            std::make_unique<CorvaneNet::Foundation::NonPersistentKeyValueStore>());
        CorvaneNet::Analytics::AnalyticsContext::SetClockSource([this] { return clock; });
        // The token is kept because TearDown needs it to unsubscribe this handler, which writes
        // into the fixture.
        logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { logLines.push_back(text); });
        MakeManager();
    }
    void TearDown() override
    {
        // The manager goes first, while the store, clock and log hook it may use are still in
        // place. The hook and the clock source both capture this, so they must be removed before
        // the fixture is destroyed.
        if (manager) engine::Object::DestroyImmediate(manager->GetGameObject());
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
        CorvaneNet::Analytics::AnalyticsContext::SetClockSource({});
        CorvaneNet::Analytics::AnalyticsManager::DebugToolsParameters().reset();
        CorvaneNet::Foundation::KeyValueStore::ResetInstance();
    }
    // Can be called again in a test, for instance after changing the debug parameters. It destroys
    // the old manager and starts an empty sink, so events kept earlier are no longer reachable
    // through sink.
    void MakeManager()
    {
        if (manager) engine::Object::DestroyImmediate(manager->GetGameObject());
        manager = engine::GameObject::Create("Analytics")->AddComponent<CorvaneNet::Analytics::AnalyticsManager>();
        sink = std::make_shared<KeepingSink>();
        manager->SetAnalyticsService(sink);
    }
    int CountLogs(const std::string& needle) const
    {
        int n = 0;
        // Counts matching lines, not matches: a line that contains the text twice adds 1.
        for (const auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }
    // Needs at least one received event, since back() on an empty vector is undefined.
    const ReceivedEvent& Last() const { return sink->Events.back(); }

    float clock = 0;
    // Not owned: it lives with its game object. A test that destroys that object itself must set
    // this to nullptr, or TearDown destroys it again.
    CorvaneNet::Analytics::AnalyticsManager* manager = nullptr;
    std::shared_ptr<KeepingSink> sink;
    std::vector<std::string> logLines;
    engine::EventToken logToken = 0;
};
