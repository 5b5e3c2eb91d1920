// The standard input of focus navigation, keyboard and controller alike:
//   Tab / Shift+Tab           next / previous           controller shoulders: previous / next
//   arrow keys                move left, up, right, down (d-pad and left stick the same, repeating when held)
//   F2                        edit: enter the first text field   controller Y the same
//   Return, keypad Enter      submit                   controller A
//   Escape                    cancel / back            controller B
// A left click drops the keyboard focus; typing into a focused field that is not being edited resumes editing.
#pragma once

#include "ui/hub/kit/UINavigationInput.h"

namespace CorvaneNet::UserInterface {

class DefaultUINavigationInput : public UINavigationInput {
public:
    // Seconds a held direction waits before it repeats, and between repeats.
    float repeatDelay = 0.4f;
    float repeatInterval = 0.12f;

    void ProcessInput(UINavigationManager& navigationManager) override;

private:
    // The direction held this frame (-1 none) and whether it counts as a press now.
    bool DirectionPressed(int& direction);
    int m_HeldDirection = -1;
    double m_NextRepeat = 0.0;
};

}  // namespace CorvaneNet::UserInterface
