/*
 * Connects a control to the focus layer it lies under and answers what navigation asks about it:
 * its place in the window, whether it can take the focus, and its text field's edit mode. Enabling
 * registers the control with a layer and keeps a weak link to that layer, so a later move or
 * disable removes it from the one it joined.
 */
#include "ui/hub/kit/Focusable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Log.h"
#include "ui/hub/kit/FocusableLayer.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {

void Focusable::Awake() { TakeParts(); }

void Focusable::TakeParts()
{
    m_Selectable = GetComponent<engine::Selectable>();
    m_InputField = GetComponent<engine::InputField>();
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    m_Canvas = canvas;
}

void Focusable::Start()
{
    // Looked up again because a widget added to the object after this component was not there yet
    // in Awake.
    TakeParts();
    // Only the forward link has to be set by hand. When two controls name the same successor, the
    // one that starts last becomes its predecessor.
    if (Focusable* n = next.Get()) n->previous = this;
    if (!m_Selectable) Orvo::Log::Error("Missing Selectable component", Orvo::LogTags::Navigation, this);
}

void Focusable::OnEnable() { RegisterWithItsLayer(); }

void Focusable::RegisterWithItsLayer()
{
    FocusableLayer* layer = GetFocusableLayer();
    // When no layer is found the earlier registration stands, and a repeat call under the same
    // layer changes nothing.
    if (!layer || layer == m_RegisteredLayer.Get()) return;
    // Leaving the old layer first keeps the control listed in one layer at a time.
    if (FocusableLayer* old = m_RegisteredLayer.Get()) old->UnRegisterFocusable(this);
    layer->RegisterFocusable(this);
    m_RegisteredLayer = layer;
}

void Focusable::OnDisable()
{
    if (DisplayPreferences::IsQuitting()) return;
    if (FocusableLayer* layer = m_RegisteredLayer.Get()) layer->UnRegisterFocusable(this);
    m_RegisteredLayer.Reset();
}

FocusableLayer* Focusable::GetFocusableLayer() const
{
    if (engine::GameObject* parent = GetGameObject()->GetParent())
        if (auto* layer = parent->GetComponentInParent<FocusableLayer>(true)) return layer;
    UINavigationManager* manager = UINavigationManager::Current();
    // Null when there is no manager either, so callers must test the result.
    return manager ? manager->RootFocusableLayer() : nullptr;
}

engine::Vector2 Focusable::ViewportPosition() const
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return {};
    engine::Vector2 centre = rect->GetScreenRect().center();
    // Screen y grows downwards here, hence the flip: in a 1920 by 1080 window a centre at (480,
    // 270) gives (0.25, 0.75).
    return {centre.x / static_cast<float>(engine::Screen::Width()),
            1.f - centre.y / static_cast<float>(engine::Screen::Height())};
}

bool Focusable::IsReachable() const
{
    engine::Selectable* s = m_Selectable.Get();
    return IsActiveAndEnabled() && s && s->IsActiveAndEnabled() && s->IsInteractable();
}

bool Focusable::TryActivateInputField()
{
    engine::InputField* field = m_InputField.Get();
    if (!field || field->IsFocused()) return false;
    field->ActivateInputField();
    Orvo::Log::Info("Activate input of " + UINavigationManager::HierarchyPath(field->GetGameObject()),
                    Orvo::LogTags::Navigation, this);
    return true;
}

bool Focusable::TryDeactivateInputField()
{
    engine::InputField* field = m_InputField.Get();
    if (!field || !field->IsFocused()) return false;
    field->DeactivateInputField();
    Orvo::Log::Info("Deactivate input of " + UINavigationManager::HierarchyPath(field->GetGameObject()),
                    Orvo::LogTags::Navigation, this);
    return true;
}

void Focusable::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    next = map.Remap(next.Raw());
    previous = map.Remap(previous.Raw());
    // The clone has not registered itself yet. With a copied layer here, RegisterWithItsLayer
    // would take it as already listed and return early.
    m_RegisteredLayer.Reset();
}

}  // namespace CorvaneNet::UserInterface
