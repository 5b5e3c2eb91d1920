// Reports every step of a running tutorial once, when it is left: "completed" when its conditions (or one of its
// jumps) held, "quit" when the tutorial was stopped on it, "failed" when the tutorial was moved past it otherwise;
// with the seconds spent on it, its place in the tutorial and whether the tutorial is now complete.
#pragma once

#include <string>

#include "extras/tutorial/TutorialFramework.h"

namespace Fennick::TutorialModule {

class TutorialStepAnalytics {
public:
    // The version of the authored tutorials the events describe; raised whenever their steps change.
    static constexpr int kTutorialVersion = 1;

    // The step change of a tutorial (its index already moved); the left step is reported, the entered one timed.
    void OnStepChanged(const Tutorial& tutorial, const TutorialStepChangeEventArgs& change);
    // "<tutorial id>/<step name>", the step's index standing in for a step without a name.
    static std::string StepId(const Tutorial& tutorial, const TutorialStep& step, int index);

private:
    const TutorialStep* m_Step = nullptr;
    float m_EnteredAt = 0;
};

}  // namespace Fennick::TutorialModule
