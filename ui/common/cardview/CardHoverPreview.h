// The small card's explanation of itself: held under the mouse (or a finger) for half a second, the card opens in
// full beside the small one, never over it and inside the screen, and closes when the pointer leaves.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"

namespace UI::Cards {

class BigCardPreview;
class CardPreview;

class CardHoverPreview : public engine::MonoBehaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    static constexpr float Delay = 0.5f;
    // Room kept between the small card, the big one and the screen's edges (screen pixels).
    static constexpr float Gap = 8.f;
    // The HUD's foot row, from 687 of 720 screen units down: the phase-and-wait line stands there over a card page,
    // and the big card stays above it.
    static constexpr float FootRowTop = 687.f / 720.f;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // Closes the big card, or stops the wait for it.
    void Hide();
    bool IsPending() const { return m_Pending; }
    // The big card shown for this small card, or null.
    BigCardPreview* Shown() const;
    // The preview shown anywhere, one at a time.
    static CardHoverPreview* Current();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool PointerInside() const;
    bool OnTopPage() const;
    engine::Task WaitThenShow();
    void Show();
    // Sizes and puts the big card beside the small one: the side with more room, shrunk to fit when neither side
    // holds it whole, centred on the small card's height and slid to stay on the screen.
    void Place(BigCardPreview& big, const CardPreview& small) const;

    engine::Coroutine m_Wait;
    bool m_Pending = false;
    engine::WeakRef<engine::GameObject> m_Big, m_Holder;
};

}  // namespace UI::Cards
