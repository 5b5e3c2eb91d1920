// The log's card pop-up: the card of a clicked log element, beside the log window. It slides in and stays until
// the log closes it (another element clicked, back, the log closed); clicks on it do nothing, and it leaves no
// shade over the log, which stays usable below it.
#pragma once

#include <memory>

#include "ui/cards/ShowOpponentCardPage.h"

namespace engine {
class Tween;
}

namespace UI {

class ShowPlayerLogCardPage : public ShowOpponentCardPage {
public:
    static ShowPlayerLogCardPage* Build(engine::Transform* parent);

    void OnPointerClick() override {}
    // Slides the card out, then pops the page; only once.
    void Close() override;
    bool IsSliding() const;

protected:
    void Animate() override;
    void BeforeExitStack() override;

private:
    void StopSlide(bool complete);

    std::shared_ptr<engine::Tween> m_Slide;
    bool m_LogClosing = false;
};

}  // namespace UI
