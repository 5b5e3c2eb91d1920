// The page the front end's online button opens: it asks the hub's services for the signed-in account, which brings
// up the sign-in pop-up when no account is stored, and leaves the page stack once the gate has answered.
#pragma once

#include <functional>

#include "ui/common/PageBase.h"

namespace UI {

class SignInPage : public PageBase {
public:
    static SignInPage* Build(engine::Transform* parent);
    // For a picture of the page: the sign-in pop-up it brings up, at its login form with a sample name typed,
    // without asking any server.
    static void ShowSample();
    // Runs with true once signed in, false when the sign-in was left or failed.
    static inline std::function<void(bool)> OnSignInFinished;
    bool Asked() const { return m_Asked; }

protected:
    void OnPageStateChanged(PageState state) override;

private:
    bool m_Asked = false;
};

}  // namespace UI
