// Shared fixture: a headless engine on a fake clock, a call journal and a capture of logged errors.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace enginetest {

// A static inside an inline function gives one journal to all test sources that include this
// header, so it also carries over from one test to the next unless cleared.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> j;
    return j;
}

// Writes "<object>.<callback>" for every callback it receives.
class Recorder : public engine::MonoBehaviour {
public:
    // Both hooks run after the callback is noted, so a hook that throws or destroys its object
    // still leaves its own entry first in the journal.
    std::function<void()> OnUpdate;
    std::function<void()> OnAwakeHook;

protected:
    // The name is read at call time, so a copy's entries carry the name the copy has then, as in
    // "Row(Clone).Awake".
    void Note(const char* what) { Journal().push_back(GetGameObject()->GetName() + "." + what); }
    void Awake() override
    {
        Note("Awake");
        if (OnAwakeHook) OnAwakeHook();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        Note("Update");
        if (OnUpdate) OnUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Journal().clear();
        m_Driver = std::make_unique<engine::HeadlessDriver>();
        m_Token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception) m_Errors.push_back(text);
            });
    }
    void TearDown() override
    {
        // The driver goes first, while the subscription still stands, so errors logged as it shuts
        // down are caught too. The subscriber captures this, so it must be removed before the
        // fixture dies.
        m_Driver.reset();
        engine::Debug::LogMessageReceived().Unsubscribe(m_Token);
    }
    void Step(int frames = 1) { m_Driver->Step(frames); }
    // The exchange leaves the journal empty, so each check sees just the calls made since the
    // previous take.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    std::unique_ptr<engine::HeadlessDriver> m_Driver;
    std::vector<std::string> m_Errors;
    engine::EventToken m_Token = 0;
};

}  // namespace enginetest
