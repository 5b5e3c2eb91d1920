/*
 * Tests keys being held, not pressed, so the answer stays true while either Alt and either Control
 * are down.
 */
#include "ui/hub/kit/KeyCombinationChecker.h"

#include "engine/input/Input.h"

namespace CorvaneNet::UserInterface {

bool KeyCombinationChecker::IsDebugKeyCombination()
{
    using engine::Input;
    using engine::KeyCode;
    return (Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt)) &&
           (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl));
}

}  // namespace CorvaneNet::UserInterface
