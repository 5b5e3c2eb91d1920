// The hub's arrow button that folds and unfolds the hub: one of four arrow images by orientation and state; a
// click is reported, the button does not change its own state.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::UserInterface {

class ExpandCollapseButton : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::RectTransform> expandHorizontal, collapseHorizontal, expandVertical, collpaseVertical;
    engine::Event<> onExpandCollapseButtonClicked;

    bool IsCollapsed() const { return _collapsed; }
    void SetIsCollapsed(bool collapsed);
    void OnButtonClicked() { onExpandCollapseButtonClicked.Raise(); }
    // Refreshes done since creation (each end of frame with the refresh mark).
    int RefreshCount() const { return m_Refreshes; }

    // The template: a round button with the four arrows drawn as turned chevrons, and its Focusable.
    static void BuildTemplate(engine::GameObject& root);
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    // The template sets the button after adding the component, so the click is bound when the component starts.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool _collapsed = false;
    bool _needsUpdate = false;
    int m_Refreshes = 0;
    engine::EventToken m_Token = 0;
};

}  // namespace CorvaneNet::UserInterface
