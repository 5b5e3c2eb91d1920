// Lets an empty layout group take no room: with no active child its padding drops to zero, and comes
// back once a child is active again (checked when the group's rectangle changes size).
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Layout.h"

namespace engine {

class PaddingExtensions {
public:
    static void Copy(RectOffset& padding, const RectOffset& source)
    {
        padding.bottom = source.bottom;
        padding.left = source.left;
        padding.right = source.right;
        padding.top = source.top;
    }
    static void Reset(RectOffset& padding) { padding.bottom = padding.left = padding.right = padding.top = 0; }
};

class EmptyLayoutGroupPaddingRemover : public MonoBehaviour {
public:
    LayoutGroup* layoutGroup = nullptr;

    const RectOffset& GetInitialLayoutPadding() const { return initialLayoutPadding; }
    // The rectangle's size changed: padding back, or zero when no direct child is active by its own flag.
    void OnRectTransformDimensionsChange();

protected:
    void Awake() override;
    // Watches the rectangle's size once per frame, after layout ran.
    void LateUpdate() override;

private:
    RectOffset initialLayoutPadding;
    Vector2 m_LastSize{-1.f, -1.f};
};

}  // namespace engine
