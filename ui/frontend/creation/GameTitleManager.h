// The title field of the creation pages: shows the game's name, lets the user edit it (banned words masked when
// editing ends) and is blocked once the game exists.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "ui/frontend/creation/BannedWordFilter.h"

namespace UI {

class GameTitleManager : public engine::MonoBehaviour {
public:
    // The field with its edit and finish buttons, at the top-left corner given (canvas units).
    static GameTitleManager* Build(engine::Transform* parent, float x, float y, float width);

    engine::InputField* InputTitle = nullptr;
    engine::Text* TxtPlaceholder = nullptr;
    engine::Button* BtnEditTitle = nullptr;
    engine::Button* BtnFinishedEditTitle = nullptr;
    std::string GameName;
    bool ModifyingName = false;
    engine::Event<> OnModifyingName;

    void SetDefaultName(const std::string& name);
    void SetGameName(const std::string& name);
    void SetBlocked(bool blocked);
    bool Blocked() const { return m_Blocked; }
    void SetActiveEditButton(bool shown);
    void SelectEditGameName();
    void UnSelectEditGameName();
    // The filter of every title field.
    static const BannedWordFilter& Filter();

private:
    std::string m_DefaultName;
    bool m_Blocked = false;
};

}  // namespace UI
