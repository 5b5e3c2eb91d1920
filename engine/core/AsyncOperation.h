// An operation that completes over several frames (scene loads, asset loads); tasks can await it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/YieldInstruction.h"

namespace engine {

class AsyncOperation : public YieldInstruction, public std::enable_shared_from_this<AsyncOperation> {
public:
    bool IsDone() const { return m_Done; }
    float GetProgress() const { return m_Progress; }
    bool KeepWaiting() const override { return !m_Done; }

    // Raised once, on the main thread, when the operation completes.
    Event<AsyncOperation&>& Completed() { return m_Completed; }
    // Calls fn when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Scene loads hold just before activation (progress 0.9, not done) while this is false.
    bool GetAllowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }
    // Kept for callers that order their loads; operations here advance in start order.
    int GetPriority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    // Finishes the operation now, on the calling (main) thread; a held scene activation is allowed.
    void WaitForCompletion();

    // Queues an operation to be stepped once per frame by the frame loop until it completes.
    static void Start(const std::shared_ptr<AsyncOperation>& operation);
    // Steps every queued operation once; the frame loop calls it.
    static void StepAll();
    static void ClearAll();

protected:
    // One frame of work; returns true when the operation is complete.
    virtual bool Step() = 0;
    void SetProgress(float progress) { m_Progress = progress; }

private:
    void Advance();
    bool m_Done = false;
    bool m_AllowSceneActivation = true;
    int m_Priority = 0;
    float m_Progress = 0.f;
    Event<AsyncOperation&> m_Completed;
};

}  // namespace engine
