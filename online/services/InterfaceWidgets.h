// Interface pieces of the online layer built on the widgets: a button that shows a spinner while a request runs,
// a rectangle that keeps its picture's aspect ratio, the input-field end-of-edit hook and the flag-enumeration
// editor marker.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::Utils {

// Shows the label while idle and the spinner while waiting.
class ActivityIndicatorButton : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::GameObject> _text;
    engine::WeakRef<engine::GameObject> _spinner;
    engine::WeakRef<engine::Button> _button;

    bool GetWaiting() const { return _waiting; }
    void SetWaiting(bool waiting);
    // The button's own interactable flag (false without a button).
    bool GetInteractable() const;
    void SetInteractable(bool interactable);

private:
    bool _waiting = false;
};

// Keeps its rectangle at the aspect ratio of the target's picture along the reference axis.
class RectRatio : public engine::MonoBehaviour {
public:
    enum class AxisToFit { Width = 0, Height = 1 };

    engine::WeakRef<engine::Graphic> _target;
    AxisToFit _referenceAxis = AxisToFit::Width;
    float _ratio = 1.f;  // width / height

    // Sets the size from the reference axis of the size delta; nothing without a target.
    void Resize();

protected:
    void OnEnable() override;
    // Stands in for a size-change notice: runs the resize step when the rectangle's size changed.
    void LateUpdate() override;

private:
    engine::Vector2 m_LastSize{-1.f, -1.f};
};

struct ModifyInputFieldOnEndEditBehaviour {
    // This platform's fields already end editing as the pages expect: the field is left unchanged.
    static void ModifyBehaviour(engine::InputField* inputField);
};

// Marks an enumeration field to be edited as a set of flags; no effect at run time.
struct EnumFlagAttribute {
    std::optional<std::string> name;
    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string displayName) : name(std::move(displayName)) {}

    // The editor's table of marked fields, keyed by "Type.field".
    static void Mark(const std::string& field, EnumFlagAttribute attribute);
    static std::optional<EnumFlagAttribute> Find(const std::string& field);

private:
    static std::map<std::string, EnumFlagAttribute>& Marked();
};

}  // namespace CorvaneNet::Utils
