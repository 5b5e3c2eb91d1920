// Scripted tutorials: a tutorial is an ordered list of steps; a step ends when all of its dependencies hold and
// may leave early through a jump whose own dependencies hold. The behaviours run the selected tutorial frame by
// frame and announce its life cycle through their events; the manager selects and starts tutorials and answers
// whether one is running. The game's tutorial derives from these classes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Singleton.h"

namespace Fennick::TutorialModule {

// What the events carry besides their sender; listeners check the class of what they receive.
class TutorialObject {
public:
    virtual ~TutorialObject() = default;
};

class TutorialDependency : public TutorialObject {
public:
    bool IsSatisfied = false;
    virtual bool Verify() { return IsSatisfied; }
    virtual void Initialize() {}
    virtual void Cease() = 0;
};

using TutorialDependencyList = std::vector<std::shared_ptr<TutorialDependency>>;

class TutorialStepJump : public TutorialObject {
public:
    // A step index of the same tutorial; any value outside its list ends the tutorial.
    int TargetJumpToStep = 0;
    std::optional<TutorialDependencyList> Dependencies;
    bool VerifyDependencies() const;
};

using TutorialStepJumpList = std::vector<std::shared_ptr<TutorialStepJump>>;

class TutorialStep : public TutorialObject {
public:
    std::string Name;
    std::optional<TutorialDependencyList> Dependencies;
    std::optional<TutorialStepJumpList> StepJumps;
    bool AllowBacktracking = false;

    // True without a list; else every dependency verifies (an empty list does).
    bool VerifyDependencies() const;
    // False without jumps; else some jump's dependencies verify.
    bool VerifyStepJumps() const;
};

class Tutorial : public TutorialObject {
public:
    std::string ID;
    std::vector<std::shared_ptr<TutorialStep>> StepList;
    std::optional<TutorialDependencyList> StartTutorialDependencies;
    bool IsCompleted = false;
    int CurrentStepIndex = -1;

    int StepCount() const { return static_cast<int>(StepList.size()); }
    bool IsOngoing() const { return CurrentStepIndex >= 0 && CurrentStepIndex < StepCount(); }
    TutorialStep* CurrentStep() const { return IsOngoing() ? StepList[std::size_t(CurrentStepIndex)].get() : nullptr; }
    bool HasNextStep() const { return CurrentStepIndex < StepCount() - 1; }
    TutorialStep* NextStep() const
    {
        return HasNextStep() ? StepList[std::size_t(CurrentStepIndex + 1)].get() : nullptr;
    }
    int IndexOf(const TutorialStep* step) const;
};

using TutorialList = std::vector<std::shared_ptr<Tutorial>>;

struct TutorialStepChangeEventArgs : TutorialObject {
    TutorialStep* PreviousStep = nullptr;
    bool IsPreviousStepComplete = false;
    // None: the tutorial has ended or was stopped.
    TutorialStep* NextStep = nullptr;
};

struct TutorialStepEndEventArgs : TutorialObject {
    bool IsStepCompleted = false;
};

// The framework's two event shapes: the sender alone, and the sender with an argument object.
using TarvelSenderEvent = engine::Event<engine::Object*>;
using TarvelSenderArgsEvent = engine::Event<engine::Object*, const TutorialObject*>;

class TutorialStepJumpBehaviour;

// Runs one tutorial: the only place where its step index changes.
class TutorialBehaviour : public engine::MonoBehaviour {
public:
    TarvelSenderEvent TutorialStartEvent;
    TarvelSenderArgsEvent TutorialStepChangeEvent;

    Tutorial* Data() const { return m_Data.get(); }
    const std::shared_ptr<Tutorial>& DataShared() const { return m_Data; }
    // Another tutorial first stops the old one.
    void SetData(std::shared_ptr<Tutorial> data);
    void StartTutorial();
    void MoveToStep(int stepIndex);
    void OnTutorialStepEnd(engine::Object* sender, const TutorialObject* args);
    void OnTutorialStepJumpIsSatisfied(engine::Object* sender, const TutorialObject* args);

private:
    std::shared_ptr<Tutorial> m_Data;
};

// Runs the current step: enabled while a step runs, its dependencies verified every frame.
class TutorialStepBehaviour : public engine::MonoBehaviour {
public:
    TarvelSenderEvent TutorialStepStartEvent;
    TarvelSenderArgsEvent TutorialStepEndEvent;
    TutorialStep* Data = nullptr;
    // The watcher of the running step's jumps, told of each entered and left step.
    TutorialStepJumpBehaviour* Jumps = nullptr;

    void EnterStep();
    void ExitStep();
    void OnTutorialStepChanged(engine::Object* sender, const TutorialObject* args);
    bool IsRunningStep() const { return GetEnabled(); }
    // The frame's verification (also what Update does).
    void Tick();

protected:
    virtual void CustomEnterStep() {}
    virtual void CustomExitStep() {}
    void Awake() override { SetEnabled(false); }
    void Update() override { Tick(); }
};

// Watches the jumps of the running step, tried in list order once per frame.
class TutorialStepJumpBehaviour : public engine::MonoBehaviour {
public:
    TarvelSenderArgsEvent TutorialStepJumpSatisfiedEvent;
    TutorialStep* Data = nullptr;

    bool TryJump(TutorialStepJump& jump);
    void OnTutorialStepStart(TutorialObject* step);
    void OnTutorialStepEnd(TutorialObject* step, const TutorialObject* args);
    void Tick();

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override { Tick(); }
};

// Selects and starts tutorials; the rest of the program asks it whether one is running.
class TutorialManager : public Orvo::Singleton<TutorialManager> {
public:
    static constexpr const char* ModuleDescription =
        "Handles everything related to the tutorial tool. Tutorial assets are generated through the "
        "FK_TutorialManager, "
        "and should be modified through the inspector of the tutorial manager. ";

    std::shared_ptr<TutorialList> AvailableTutorialList = std::make_shared<TutorialList>();
    TutorialBehaviour* m_TutorialBehaviour = nullptr;
    TutorialStepBehaviour* m_StepBehaviour = nullptr;
    TutorialStepJumpBehaviour* m_JumpBehaviour = nullptr;

    int CurrentTutorialIndex() const { return m_CurrentTutorialIndex; }
    void SetCurrentTutorialIndex(int index);
    Tutorial* CurrentTutorial() const;
    bool IsTutorialActive() const;
    bool IsTutorialActive(const std::string& tutorialId) const;
    void SelectTutorial(int index);
    void SelectTutorial(const std::string& tutorialId);
    // Starts the selected tutorial at step 0 unless one is already active.
    virtual void StartTutorial();

protected:
    void Awake() override;
    // The step behaviour of the game's tutorial derives from the framework's.
    virtual TutorialStepBehaviour* CreateStepBehaviour(engine::GameObject* holder);

private:
    std::shared_ptr<Tutorial> CurrentTutorialShared() const;
    int m_CurrentTutorialIndex = -1;
};

// Shows or hides parts of the interface while a tutorial runs, asked each time it is enabled.
class TutorialActiveAction : public engine::MonoBehaviour {
public:
    engine::Event<> tutorialActive;
    engine::Event<> tutorialInactive;

protected:
    void OnEnable() override;
};

}  // namespace Fennick::TutorialModule
