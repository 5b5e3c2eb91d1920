// Collects the lines that reach the engine's log while it lives (timestamps off, log preferences restored).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/Log.h"
#include "foundation/ThreadManager.h"

// Records each line the engine's threaded log event delivers between construction and destruction.
// The handler captures this, so the object must stay where it was built.
struct LogLines {
    std::vector<std::string> lines;
    engine::EventToken token;
    LogLines()
    {
        Orvo::ThreadManager::Initialize();
        Orvo::Log::Preferences::Timestamp.SetRuntimeValue(false);
        token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
        lines.clear();
    }
    ~LogLines()
    {
        // Unsubscribe first: resetting the timestamp preference logs a line of its own, which
        // would otherwise be recorded.
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
        Orvo::Log::Preferences::Timestamp.ResetRuntimeValue();
    }
    bool Has(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    // Counts lines, not occurrences: a line holding the needle twice adds one. Has wants the whole
    // line equal.
    int Count(const std::string& needle) const
    {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }
};
