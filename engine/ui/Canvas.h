// Canvases (the roots interface objects draw into), the scaler that sizes them from a reference
// resolution, and canvas groups (alpha, interactable and raycast blocking for a subtree).
#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public MonoBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Canvases draw in ascending order; a nested canvas keeps its parent's place unless it overrides.
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas() const;
    // Pixels per canvas unit; the scaler sets it.
    float GetScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { m_ScaleFactor = f > 0.0001f ? f : 0.0001f; }
    // The root canvas size in canvas units: the screen divided by the scale factor.
    Vector2 GetCanvasSize() const;
    // Whether this canvas starts its own drawing pass (root, or nested with overrideSorting).
    bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting; }

    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The root found for the hierarchy at a structure revision: parents and canvases change only with one.
    void FindRoot() const;
    float m_ScaleFactor = 1.f;
    mutable std::uint64_t m_RootRevision = 0;
    mutable Canvas* m_Root = nullptr;
    mutable bool m_IsRoot = true;
};

class CanvasScaler : public MonoBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.f, 720.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.f;  // ConstantPixelSize
    float referencePixelsPerUnit = 100.f;

    // The scale for a screen of that size.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
    // Sets the canvas's scale factor from the current screen.
    void Apply();

    bool Deserialize(const nlohmann::json& fields) override;
};

class CanvasGroup : public MonoBehaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the effect of groups above this one.
    bool ignoreParentGroups = false;

    // The product of the alphas of the groups above and on the object.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on the object or above is not interactable.
    static bool IsInteractable(const GameObject& object);
    // False when an enabled group on the object or above does not block raycasts.
    static bool BlocksRaycasts(const GameObject& object);

    bool Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
