/*
 * Turns each step change into one analytics event for the step left, and remembers the entered
 * step with its clock reading so that the next change can work out the time spent.
 */
#include "extras/tutorial/TutorialStepAnalytics.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsEvents.h"

namespace Fennick::TutorialModule {

using CorvaneNet::Analytics::AnalyticsContext;
using CorvaneNet::Analytics::AnalyticsEvents;
namespace TUTORIAL_STEP = CorvaneNet::Analytics::TUTORIAL_STEP;

std::string TutorialStepAnalytics::StepId(const Tutorial& tutorial, const TutorialStep& step, int index)
{
    return tutorial.ID + "/" + (step.Name.empty() ? std::to_string(index) : step.Name);
}

void TutorialStepAnalytics::OnStepChanged(const Tutorial& tutorial, const TutorialStepChangeEventArgs& change)
{
    const float now = AnalyticsContext::Now();
    if (const TutorialStep* left = change.PreviousStep) {
        const int index = tutorial.IndexOf(left);
        // An unfinished step is quit when no step follows and failed when one does; a finished
        // step is completed in both cases.
        TUTORIAL_STEP::step_status status = TUTORIAL_STEP::step_status::failed;
        if (change.IsPreviousStepComplete) status = TUTORIAL_STEP::step_status::completed;
        else if (!change.NextStep) status = TUTORIAL_STEP::step_status::quit;
        // Time counts if the step left is the one timed at the last change, otherwise 0 is sent.
        // Fractions are dropped: 12.9 becomes 12.
        const int seconds = left == m_Step && now > m_EnteredAt ? static_cast<int>(now - m_EnteredAt) : 0;
        AnalyticsEvents::LogTutorialStepEvent(kTutorialVersion, StepId(tutorial, *left, index),
                                              static_cast<float>(index), status, seconds, tutorial.IsCompleted);
    }
    m_Step = change.NextStep;
    m_EnteredAt = now;
}

}  // namespace Fennick::TutorialModule
