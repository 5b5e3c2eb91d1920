// The rules of the game in short, one tab per subject: the goal, a generation, the actions and the tiles. The
// page opens on the tab its parameters name (the first without).
#pragma once

#include "ui/common/MultiTabPage.h"

namespace UI {

class RulePage : public MultiTabPage {
public:
    // The subjects, in tab order: a title key and a text key each.
    struct Subject {
        const char* Title;
        const char* Text;
    };
    static const std::vector<Subject>& Subjects();
    static RulePage* Build(engine::Transform* parent);
    std::vector<engine::Text*> m_Texts;
};

}  // namespace UI
