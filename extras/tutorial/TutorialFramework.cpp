/*
 * Drives scripted tutorials by passing events round three behaviours that the manager creates and
 * connects. Moving to a step index makes the step behaviour leave its old step and enter the new
 * one, which initializes the dependencies; it and the jump behaviour then check them each frame.
 * When they hold, an event goes back to the tutorial behaviour, which picks the next index, so a
 * whole step change runs nested inside one check. The current index lives in the tutorial object,
 * and the handlers compare against it to tell a normal end from a jump or a stop.
 */
#include "extras/tutorial/TutorialFramework.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/Log.h"

namespace Fennick::TutorialModule {

namespace {

// A missing list or a null entry counts as holding. Checking stops at the first dependency that
// fails, so a later one's Verify may not run in a given frame and must not be relied on for side
// effects.
bool AllVerify(const std::optional<TutorialDependencyList>& list)
{
    if (!list) return true;
    return std::all_of(list->begin(), list->end(),
                       [](const auto& dependency) { return !dependency || dependency->Verify(); });
}

void ResetAndInitialize(const std::optional<TutorialDependencyList>& list)
{
    if (!list) return;
    for (const auto& dependency : *list) {
        if (!dependency) continue;
        // Cleared before Initialize, so a result from an earlier visit is gone, while a dependency
        // that holds at once can still set the flag inside Initialize.
        dependency->IsSatisfied = false;
        dependency->Initialize();
    }
}

// IsSatisfied is left as it is, because ExitStep and MoveToStep verify the same dependencies again
// after this has run.
void CeaseAll(const std::optional<TutorialDependencyList>& list)
{
    if (!list) return;
    for (const auto& dependency : *list)
        if (dependency) dependency->Cease();
}

}  // namespace

bool TutorialStepJump::VerifyDependencies() const { return AllVerify(Dependencies); }

bool TutorialStep::VerifyDependencies() const { return AllVerify(Dependencies); }

// The defaults are the reverse of those for dependencies: no jump list, an empty one or null jumps
// give false. A jump without a dependency list does hold, so it is taken at its first check.
bool TutorialStep::VerifyStepJumps() const
{
    if (!StepJumps) return false;
    return std::any_of(StepJumps->begin(), StepJumps->end(),
                       [](const auto& jump) { return jump && jump->VerifyDependencies(); });
}

int Tutorial::IndexOf(const TutorialStep* step) const
{
    for (std::size_t i = 0; i < StepList.size(); ++i)
        if (StepList[i].get() == step) return static_cast<int>(i);
    return -1;
}

// The tutorial behaviour ---------------------------------------------------------------------------------------

void TutorialBehaviour::SetData(std::shared_ptr<Tutorial> data)
{
    if (data == m_Data) return;
    // Stopped while the old tutorial is still owned: the step behaviour keeps plain pointers into
    // its steps, and the move to -1 makes it cease the running step and drop them.
    if (m_Data) MoveToStep(-1);
    m_Data = std::move(data);
}

void TutorialBehaviour::StartTutorial()
{
    if (!m_Data) {
        Orvo::Log::Warning("Trying to start a tutorial without data !", Orvo::GameLogTags::Tutorial);
        return;
    }
    m_Data->IsCompleted = false;
    MoveToStep(0);
    // Listeners hear this after the first step has been entered and has raised its own start
    // event.
    TutorialStartEvent.Raise(this);
}

void TutorialBehaviour::MoveToStep(int stepIndex)
{
    if (!m_Data) return;
    // Kept alive while the listeners run: one of them may select another tutorial.
    const std::shared_ptr<Tutorial> data = m_Data;
    TutorialStepChangeEventArgs args;
    args.PreviousStep = data->CurrentStep();
    if (args.PreviousStep)
        args.IsPreviousStepComplete = args.PreviousStep->VerifyDependencies() || args.PreviousStep->VerifyStepJumps();
    if (stepIndex >= 0 && stepIndex < data->StepCount()) {
        args.NextStep = data->StepList[std::size_t(stepIndex)].get();
    } else if (args.IsPreviousStepComplete) {
        // With 3 steps, leaving step 2 for index 3 completes the tutorial; a jump out of the list
        // from step 0 ends it with IsCompleted false.
        data->IsCompleted = data->CurrentStepIndex == data->StepCount() - 1;
    }
    // Set before the event is raised. On a jump from step 1 to 4, step 1 announces its end while
    // the index is already 4, so OnTutorialStepEnd sees a different current step and does not
    // advance to 5.
    data->CurrentStepIndex = stepIndex;
    TutorialStepChangeEvent.Raise(this, &args);
}

void TutorialBehaviour::OnTutorialStepEnd(engine::Object* sender, const TutorialObject* args)
{
    auto* stepBehaviour = dynamic_cast<TutorialStepBehaviour*>(sender);
    if (!stepBehaviour || !dynamic_cast<const TutorialStepEndEventArgs*>(args) || !m_Data) return;
    // IsStepCompleted is not looked at: ending the current step through ExitStep advances the
    // tutorial either way.
    if (m_Data->CurrentStep() && m_Data->CurrentStep() == stepBehaviour->Data) MoveToStep(m_Data->CurrentStepIndex + 1);
}

void TutorialBehaviour::OnTutorialStepJumpIsSatisfied(engine::Object* sender, const TutorialObject* args)
{
    const auto* jump = dynamic_cast<const TutorialStepJump*>(args);
    if (!dynamic_cast<TutorialStepJumpBehaviour*>(sender) || !jump || !m_Data) return;
    TutorialStep* step = m_Data->CurrentStep();
    if (!step || !step->StepJumps) return;
    const bool listed = std::any_of(step->StepJumps->begin(), step->StepJumps->end(),
                                    [jump](const auto& candidate) { return candidate.get() == jump; });
    if (!listed) return;
    // Re-entering the step from inside its own exit would leave the step behaviour and the tutorial on
    // different steps.
    if (jump->TargetJumpToStep == m_Data->CurrentStepIndex) {
        Orvo::Log::Warning("Refused the jump of tutorial step \"" + step->Name + "\" to itself",
                           Orvo::GameLogTags::Tutorial);
        return;
    }
    MoveToStep(jump->TargetJumpToStep);
}

// The step behaviour -------------------------------------------------------------------------------------------

void TutorialStepBehaviour::OnTutorialStepChanged(engine::Object* sender, const TutorialObject* args)
{
    const auto* change = dynamic_cast<const TutorialStepChangeEventArgs*>(args);
    if (!dynamic_cast<TutorialBehaviour*>(sender) || !change) return;
    // After a normal end the step is already disabled and this returns at once; on a jump or a
    // stop, this is where the old step is ceased.
    ExitStep();
    Data = change->NextStep;
    EnterStep();
}

void TutorialStepBehaviour::EnterStep()
{
    if (GetEnabled() || !Data) return;
    SetEnabled(true);
    ResetAndInitialize(Data->Dependencies);
    CustomEnterStep();
    TutorialStepStartEvent.Raise(this);
    if (Jumps) Jumps->OnTutorialStepStart(Data);
}

void TutorialStepBehaviour::ExitStep()
{
    if (!GetEnabled() || !Data) return;
    TutorialStep* step = Data;
    CustomExitStep();
    CeaseAll(step->Dependencies);
    // Disabled before the end is announced: the handler may move on at once, and the nested
    // ExitStep must then do nothing while the nested EnterStep refuses an enabled behaviour.
    SetEnabled(false);
    TutorialStepEndEventArgs args;
    args.IsStepCompleted = step->VerifyDependencies();
    // Told before the event below, whose handler may already enter the next step and give the jump
    // behaviour a new one to watch; the old jumps would then not be ceased.
    if (Jumps) Jumps->OnTutorialStepEnd(step, &args);
    if (!TutorialStepEndEvent.Empty()) TutorialStepEndEvent.Raise(this, &args);
}

void TutorialStepBehaviour::Tick()
{
    if (!GetEnabled() || !Data) return;
    // A step without dependencies holds immediately, so it ends at its first check.
    if (Data->VerifyDependencies()) ExitStep();
}

// The jump behaviour -------------------------------------------------------------------------------------------

bool TutorialStepJumpBehaviour::TryJump(TutorialStepJump& jump)
{
    const bool satisfied = jump.VerifyDependencies();
    // The step change runs inside this call, so the caller has to keep the jump alive until it
    // returns.
    if (satisfied) TutorialStepJumpSatisfiedEvent.Raise(this, &jump);
    return satisfied;
}

void TutorialStepJumpBehaviour::OnTutorialStepStart(TutorialObject* step)
{
    auto* typed = dynamic_cast<TutorialStep*>(step);
    if (!typed) return;
    Data = typed;
    if (Data->StepJumps)
        for (const auto& jump : *Data->StepJumps)
            if (jump) ResetAndInitialize(jump->Dependencies);
    SetEnabled(true);
}

void TutorialStepJumpBehaviour::OnTutorialStepEnd(TutorialObject* step, const TutorialObject* args)
{
    auto* typed = dynamic_cast<TutorialStep*>(step);
    if (!typed || typed != Data || !dynamic_cast<const TutorialStepEndEventArgs*>(args)) return;
    SetEnabled(false);
    if (Data->StepJumps)
        for (const auto& jump : *Data->StepJumps)
            if (jump) CeaseAll(jump->Dependencies);
    Data = nullptr;
}

void TutorialStepJumpBehaviour::Tick()
{
    if (!GetEnabled() || !Data || !Data->StepJumps) return;
    // A copy: a jump changes the step, which clears the watched one.
    const TutorialStepJumpList jumps = *Data->StepJumps;
    // The first jump in list order that holds wins and the rest are not checked, since the step
    // they belong to may be gone by then.
    for (const auto& jump : jumps)
        if (jump && TryJump(*jump)) break;
}

// The manager --------------------------------------------------------------------------------------------------

void TutorialManager::Awake()
{
    Orvo::Singleton<TutorialManager>::Awake();
    engine::GameObject* holder = GetGameObject();
    m_TutorialBehaviour =
        engine::GameObject::Create("TutorialBehaviour", holder->GetTransform())->AddComponent<TutorialBehaviour>();
    engine::GameObject* steps = engine::GameObject::Create("TutorialStepBehaviour", holder->GetTransform());
    // Called from Awake and not from a constructor, so the override of a derived manager is
    // reached.
    m_StepBehaviour = CreateStepBehaviour(steps);
    m_JumpBehaviour = steps->AddComponent<TutorialStepJumpBehaviour>();
    m_StepBehaviour->Jumps = m_JumpBehaviour;
    // The template's connections.
    TutorialBehaviour* tutorial = m_TutorialBehaviour;
    TutorialStepBehaviour* step = m_StepBehaviour;
    // The handlers capture plain pointers and are not unsubscribed here, so the behaviours have to
    // live equally long; all of them sit below the manager's object.
    tutorial->TutorialStepChangeEvent.Subscribe(
        [step](engine::Object* sender, const TutorialObject* args) { step->OnTutorialStepChanged(sender, args); });
    step->TutorialStepEndEvent.Subscribe(
        [tutorial](engine::Object* sender, const TutorialObject* args) { tutorial->OnTutorialStepEnd(sender, args); });
    m_JumpBehaviour->TutorialStepJumpSatisfiedEvent.Subscribe(
        [tutorial](engine::Object* sender, const TutorialObject* args) {
            tutorial->OnTutorialStepJumpIsSatisfied(sender, args);
        });
}

TutorialStepBehaviour* TutorialManager::CreateStepBehaviour(engine::GameObject* holder)
{
    return holder->AddComponent<TutorialStepBehaviour>();
}

void TutorialManager::SetCurrentTutorialIndex(int index)
{
    if (index == m_CurrentTutorialIndex) return;
    // Changed before SetData, so listeners told of the old tutorial's stop already see the new
    // selection in CurrentTutorial.
    m_CurrentTutorialIndex = index;
    if (m_TutorialBehaviour) m_TutorialBehaviour->SetData(CurrentTutorialShared());
}

std::shared_ptr<Tutorial> TutorialManager::CurrentTutorialShared() const
{
    if (m_CurrentTutorialIndex < 0 || !AvailableTutorialList ||
        m_CurrentTutorialIndex >= static_cast<int>(AvailableTutorialList->size()))
        return nullptr;
    return (*AvailableTutorialList)[std::size_t(m_CurrentTutorialIndex)];
}

// The pointer does not own the tutorial; it stays valid while the list or the tutorial behaviour
// holds it.
Tutorial* TutorialManager::CurrentTutorial() const { return CurrentTutorialShared().get(); }

bool TutorialManager::IsTutorialActive() const
{
    const Tutorial* tutorial = CurrentTutorial();
    // Both a stopped tutorial (index -1) and a finished one (index 3 of 3 steps) lie outside the
    // range and count as inactive.
    return tutorial && tutorial->IsOngoing();
}

bool TutorialManager::IsTutorialActive(const std::string& tutorialId) const
{
    return IsTutorialActive() && CurrentTutorial()->ID == tutorialId;
}

void TutorialManager::SelectTutorial(int index)
{
    const int count = AvailableTutorialList ? static_cast<int>(AvailableTutorialList->size()) : 0;
    SetCurrentTutorialIndex(index >= 0 && index < count ? index : -1);
}

void TutorialManager::SelectTutorial(const std::string& tutorialId)
{
    int found = -1;
    if (AvailableTutorialList) {
        for (std::size_t i = 0; i < AvailableTutorialList->size(); ++i) {
            if ((*AvailableTutorialList)[i] && (*AvailableTutorialList)[i]->ID == tutorialId) {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    // An unknown id selects nothing, which also stops a running tutorial; with duplicate ids the
    // first entry is taken.
    SetCurrentTutorialIndex(found);
}

void TutorialManager::StartTutorial()
{
    if (!IsTutorialActive() && m_TutorialBehaviour) m_TutorialBehaviour->StartTutorial();
}

void TutorialActiveAction::OnEnable()
{
    TutorialManager* manager = TutorialManager::Instance();
    // No manager counts as no tutorial. This is a single check: a tutorial that starts or ends
    // while the component stays enabled raises neither event here.
    if (manager && manager->IsTutorialActive()) {
        tutorialActive.Raise();
    } else {
        tutorialInactive.Raise();
    }
}

}  // namespace Fennick::TutorialModule
