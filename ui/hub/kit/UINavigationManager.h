// Keyboard and controller navigation of the online layer's screens: moves a focus between the reachable
// focusable controls (those of the topmost layers down to the first modal one), in explicit Next/Previous
// chains or to the nearest control in a direction, enters and leaves edit mode in text fields, presses the
// focused control and goes back. Each frame it rebuilds the reachable list, follows the event system's selection
// of text fields, reads the input through its input handler and keeps the event system's selection on the
// focused control, which is outlined. Also counts requests to ignore every interaction event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/FocusableLayer.h"
#include "ui/hub/kit/UINavigationInput.h"

namespace CorvaneNet::Foundation {
class SceneTransitionManager;
}

namespace CorvaneNet::UserInterface {

class UINavigationManager : public engine::MonoBehaviour {
public:
    enum class Direction { Left = 0, Up = 1, Right = 2, Down = 3, Next = 4, Previous = 5 };
    enum class GizmosLevel { Minimalist = 0, HorizontalGradient = 1, VerticalGradient = 2 };
    struct FocusablePosition {
        Focusable* focusable = nullptr;
        engine::Vector2 deltaPosition;
        float squaredDistance = 0.f;
    };

    // How strongly the direction search penalises candidates off the axis.
    float m_DirectionalWeight = 2.f;
    GizmosLevel m_GizmosLevel = GizmosLevel::Minimalist;
    std::unique_ptr<UINavigationInput> m_NavigationInput;
    engine::Event<> m_OnBackAction;
    // Raised when a move finds no other target than the focused control.
    engine::Event<Focusable*> m_OnHighlightFocusable;

    // The manager of the online root; none while there is no root.
    static UINavigationManager* Current();
    // Gives the online root object its manager and root layer (what the root does at start-up).
    static UINavigationManager* Install(engine::GameObject& root);
    // Names from the top object down, joined by "/".
    static std::string HierarchyPath(const engine::GameObject* object);

    void RegisterFocusableLayer(FocusableLayer* aFocusableLayer);
    void UnRegisterFocusableLayer(FocusableLayer* aFocusableLayer);
    FocusableLayer* RootFocusableLayer();
    // The layer's place among the registered ones (a later one lies above), -1 when it is not registered.
    int FocusableLayerIndex(const FocusableLayer* aFocusableLayer) const;
    // The registered layers, the lowest first.
    std::vector<FocusableLayer*> FocusableLayers() const;
    // Moves a registered layer above every other one.
    void RaiseFocusableLayer(FocusableLayer* aFocusableLayer);

    Focusable* CurrentFocusable() const { return m_CurrentFocusable.Get(); }
    // This frame's focus came from the event system's selection of a text field (a click on it, say), not
    // from the keys.
    bool FocusFollowedTheSelectionThisFrame() const { return m_FocusFollowedSelection; }
    bool HasFocus() const { return static_cast<bool>(m_CurrentFocusable); }
    // The pointer is over the focused text field (a click there goes on editing it).
    bool PointerIsOverTheEditedField() const;
    static bool IsInputField(const Focusable* aFocusable) { return aFocusable && aFocusable->IsInputField(); }
    bool IsEditingInputField() const { return IsInputField(m_CurrentFocusable.Get()); }

    void LoseFocus();
    void MoveFocus(Direction aDirection);
    void FindFocusableInputFieldAndEnterEditMode();
    void ValidateFocusable();
    void CancelCurrentContext();
    void HandleInputString(const std::string& aInputString);
    void UpdateFocus(Focusable* aFocusable);
    void UpdateCachedFocusables();
    void ActivateInputField();
    void DeactivateInputField();
    Focusable* FindNextFocusableOf(Focusable* aCurrentFocusable) const;
    Focusable* FindPreviousFocusableOf(Focusable* aCurrentFocusable) const;
    Focusable* _FindClosestFocusable(Focusable* origin, Direction direction) const;
    std::vector<FocusablePosition> _ComputeFocusablePositions(Focusable* origin) const;
    std::vector<FocusablePosition> _TrimAndSortPositions(std::vector<FocusablePosition> positions,
                                                         Direction direction) const;

    void BeginIgnoringInteractionEvents(const std::string& requester);
    void EndIgnoringInteractionEvents(const std::string& requester);
    int IgnoringInteractionEventsRequestCount() const { return m_IgnoringInteractionEventsRequestCount; }
    // Interaction is ignored while a scene transition of this manager runs (requester "SceneTransitionManager"),
    // one request per transition. The manager of the online root follows the root's own when it starts.
    void FollowSceneTransitions(Foundation::SceneTransitionManager* transitions);

    void OnHighlightFocusable(Focusable* aFocusable);
    // The controls reachable this frame.
    std::vector<Focusable*> ReachableFocusables() const;
    std::string PrettyPrint() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void _AllowOrIgnoreInteractionEvents();
    void OnSceneTransitioningChanged(bool transitioning);
    void StopFollowingSceneTransitions();
    // Keeps the focus outline over the focused control.
    void UpdateFocusFrame();

    engine::WeakRef<Focusable> m_CurrentFocusable;
    engine::WeakRef<FocusableLayer> m_RootFocusableLayer;
    std::vector<engine::WeakRef<Focusable>> m_Focusables;
    std::vector<engine::WeakRef<FocusableLayer>> m_FocusableLayers;
    int m_IgnoringInteractionEventsRequestCount = 0;
    bool m_FocusFollowedSelection = false;
    engine::WeakRef<engine::Image> m_FocusFrame;
    engine::WeakRef<Foundation::SceneTransitionManager> m_SceneTransitions;
    engine::EventToken m_SceneTransitionToken = 0;
    // This manager's request for the running transition is in the count.
    bool m_IgnoringForSceneTransition = false;
};

}  // namespace CorvaneNet::UserInterface
