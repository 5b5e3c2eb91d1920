// A control that takes part in keyboard and controller navigation: its selectable widget, an optional explicit
// successor for Next (whose predecessor link is set at start), and its text field when it has one.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::UserInterface {

class FocusableLayer;

class Focusable : public engine::MonoBehaviour {
public:
    // Where the focus lands when a move starts with nothing focused.
    bool firstFocusable = false;
    engine::WeakRef<Focusable> next;
    engine::WeakRef<Focusable> previous;

    engine::Selectable* GetSelectable() const { return m_Selectable.Get(); }
    engine::InputField* GetInputField() const { return m_InputField.Get(); }
    bool IsInputField() const { return static_cast<bool>(m_InputField); }
    // The nearest layer on an ancestor (the control's own object does not count), else the root layer.
    FocusableLayer* GetFocusableLayer() const;
    // The control's centre in the window: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
    engine::Vector2 ViewportPosition() const;
    // Active and enabled, with an interactable selectable widget.
    bool IsReachable() const;

    // Start or end the text field's edit mode; true when the mode changed.
    bool TryActivateInputField();
    bool TryDeactivateInputField();

    // Moves the control to the layer it now lies under, when a layer was added above it after it registered.
    void RegisterWithItsLayer();

    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void TakeParts();
    engine::WeakRef<engine::Selectable> m_Selectable;
    engine::WeakRef<engine::Canvas> m_Canvas;
    engine::WeakRef<engine::InputField> m_InputField;
    engine::WeakRef<FocusableLayer> m_RegisteredLayer;
};

}  // namespace CorvaneNet::UserInterface
