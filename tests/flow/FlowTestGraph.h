// Small state graphs for the flow's tests: a journal of what states and conditions were asked to do, states and
// conditions driven by named flags, and a content database read from JSON texts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "flow/FlowContent.h"
#include "flow/USerializableState.h"
#include "model/ContentDatabase.h"

struct FlowJournal {
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
    static std::map<std::string, bool>& Flags()
    {
        static std::map<std::string, bool> s_Flags;
        return s_Flags;
    }
    static void Clear()
    {
        Lines().clear();
        Flags().clear();
    }
};

// Writes "begin X", "update X", "end X" to the journal.
class JournalState : public USerializableState {
    SOLWEND_CONTENT_CLASS(JournalState)
public:
    void Begin(IServiceProvider* provider) override
    {
        Provider = provider;
        FlowJournal::Lines().push_back("begin " + GetName());
    }
    void Update() override { FlowJournal::Lines().push_back("update " + GetName()); }
    void End() override { FlowJournal::Lines().push_back("end " + GetName()); }
    IServiceProvider* Provider = nullptr;
};

// Holds while its flag is set; journals "eval K", "cbegin K", "cend K".
class FlagCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(FlagCondition)
public:
    std::string Key;
    void Begin(IServiceProvider* provider) override
    {
        Provider = provider;
        FlowJournal::Lines().push_back("cbegin " + Key);
    }
    void End() override { FlowJournal::Lines().push_back("cend " + Key); }
    bool IsSatisfied() override
    {
        FlowJournal::Lines().push_back("eval " + Key);
        return FlowJournal::Flags()[Key];
    }
    IServiceProvider* Provider = nullptr;
};

inline void RegisterFlowTestClasses(ContentRegistry& registry)
{
    RegisterFlowContent(registry);
    if (registry.FindClass("JournalState")) return;
    registry.Class<JournalState>(true, "USerializableState");
    registry.Class<FlagCondition>(false, "USerializableCondition").Field("Key", &FlagCondition::Key);
}

// A content database over the given files (path -> JSON text); fails the test on any diagnostic.
class FlowTestContent {
public:
    explicit FlowTestContent(const std::map<std::string, std::string>& files) : m_Database(Registry())
    {
        for (const auto& [path, text] : files) m_Database.AddAsset(path, text);
        m_Database.ResolveReferences();
        for (const auto& d : m_Database.Diagnostics()) ADD_FAILURE() << d.ToString();
    }
    template <typename T>
    std::shared_ptr<T> Get(const std::string& path) const
    {
        auto asset = m_Database.Find<T>(path);
        EXPECT_TRUE(asset) << path;
        return asset;
    }
    const ContentDatabase& Database() const { return m_Database; }
    static ContentRegistry& Registry()
    {
        static ContentRegistry s_Registry;
        RegisterFlowTestClasses(s_Registry);
        return s_Registry;
    }

private:
    ContentDatabase m_Database;
};

// Collects the engine log lines raised while it lives.
class LogCapture {
public:
    LogCapture()
    {
        m_Token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { Lines.push_back(message); });
    }
    ~LogCapture() { engine::Debug::LogMessageReceivedThreaded().Unsubscribe(m_Token); }
    bool Contains(const std::string& text) const
    {
        for (const auto& l : Lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Lines;

private:
    engine::EventToken m_Token;
};
