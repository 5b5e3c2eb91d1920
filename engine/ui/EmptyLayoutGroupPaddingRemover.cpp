/*
 * Remembers a layout group's padding in Awake, then swaps it for zero or restores it whenever
 * LateUpdate sees that the rectangle's size has changed.
 */
#include "engine/ui/EmptyLayoutGroupPaddingRemover.h"

#include "engine/core/GameObject.h"

namespace engine {

void EmptyLayoutGroupPaddingRemover::Awake()
{
    // A group assigned beforehand wins; otherwise the one on the same object is used.
    if (!layoutGroup) layoutGroup = GetComponent<LayoutGroup>();
    if (layoutGroup) PaddingExtensions::Copy(initialLayoutPadding, layoutGroup->padding);
    // Records the starting size, so LateUpdate acts only on a later change.
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) m_LastSize = rect->GetSize();
}

void EmptyLayoutGroupPaddingRemover::LateUpdate()
{
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    Vector2 size = rect->GetSize();
    if (size == m_LastSize) return;
    m_LastSize = size;
    OnRectTransformDimensionsChange();
}

void EmptyLayoutGroupPaddingRemover::OnRectTransformDimensionsChange()
{
    if (!IsLive(layoutGroup)) return;
    GameObject* self = GetGameObject();
    bool anyActive = false;
    // One active child is enough, so the loop stops at the first.
    for (std::size_t i = 0; i < self->GetChildCount() && !anyActive; ++i)
        anyActive = self->GetChild(i)->GetActiveSelf();
    if (anyActive) PaddingExtensions::Copy(layoutGroup->padding, initialLayoutPadding);
    else PaddingExtensions::Reset(layoutGroup->padding);
}

}  // namespace engine
