/*
 * Switches a button between its label and its spinner, fits a rectangle to a picture's ratio and
 * keeps the table of flag-marked fields. The rectangle takes its ratio from the sprite when
 * enabled; LateUpdate then compares sizes and calls Resize after a change. Resize records the size
 * it leaves, which ends that cycle.
 */
#include "online/services/InterfaceWidgets.h"

#include "engine/ui/RectTransform.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Utils {

// The button's interactable flag is separate: waiting does not switch it off.
void ActivityIndicatorButton::SetWaiting(bool waiting)
{
    _waiting = waiting;
    if (_text) _text->SetActive(!waiting);
    if (_spinner) _spinner->SetActive(waiting);
}

bool ActivityIndicatorButton::GetInteractable() const { return _button && _button->GetInteractable(); }

void ActivityIndicatorButton::SetInteractable(bool interactable)
{
    if (_button) _button->SetInteractable(interactable);
}

void RectRatio::OnEnable()
{
    if (!_target) return;
    if (auto* image = dynamic_cast<engine::Image*>(_target.Get())) {
        auto sprite = image->GetActiveSprite();
        if (sprite && sprite->size.y > 0.f) _ratio = sprite->size.x / sprite->size.y;
    }
    Resize();
}

void RectRatio::LateUpdate()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    engine::Vector2 size = rect->GetSize();
    if (size == m_LastSize) return;
    Resize();
}

void RectRatio::Resize()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!_target || !rect) return;
    engine::Vector2 size = rect->GetSizeDelta();
    // With a ratio of 2, a height of 50 gives a width of 100, and a width of 300 gives a height of
    // 150.
    switch (_referenceAxis) {
    case AxisToFit::Height: rect->SetSizeDelta({size.y * _ratio, size.y}); break;
    case AxisToFit::Width:
        if (_ratio != 0.f) rect->SetSizeDelta({size.x, size.x / _ratio});
        break;
    default:
        Orvo::Log::Error(
            Orvo::Format("RectRatio: reference axis {0} is out of range", static_cast<int>(_referenceAxis)),
            Orvo::LogTags::Default);
        return;
    }
    // Read back after the change, so that the next LateUpdate does not take this resize for a new
    // one.
    m_LastSize = rect->GetSize();
}

void ModifyInputFieldOnEndEditBehaviour::ModifyBehaviour(engine::InputField* inputField) { (void)inputField; }

std::map<std::string, EnumFlagAttribute>& EnumFlagAttribute::Marked()
{
    // Built at the first call, so that a Mark from another file's static initialiser finds it
    // ready.
    static std::map<std::string, EnumFlagAttribute> marked;
    return marked;
}

void EnumFlagAttribute::Mark(const std::string& field, EnumFlagAttribute attribute)
{
    Marked()[field] = std::move(attribute);
}

std::optional<EnumFlagAttribute> EnumFlagAttribute::Find(const std::string& field)
{
    auto it = Marked().find(field);
    if (it == Marked().end()) return std::nullopt;
    return it->second;
}

}  // namespace CorvaneNet::Utils
