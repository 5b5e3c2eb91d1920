// Places toasts at eight anchor points of the screen: stacks several toasts at one anchor (the newest at the
// anchor point, older ones away from the edge), slides each in from outside the edge to its place, closes the
// gap when one leaves, and destroys itself once the last toast has faded out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/kit/Toaster.h"

namespace CorvaneNet::UserInterface {

class ToasterController : public engine::MonoBehaviour {
public:
    enum class Anchor {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleRight = 4,
        BottomLeft = 5,
        BottomCenter = 6,
        BottomRight = 7
    };
    struct AnchorContainer {
        Anchor anchor = Anchor::TopCenter;
        engine::WeakRef<engine::RectTransform> container;
    };

    // The template's list; it becomes the anchor-to-container map when the controller is created.
    std::vector<AnchorContainer> _containers;
    float animationSpeed = 1.f;

    static Toaster* InstantiateToaster(const std::string& title, const std::string& message, bool showCloseButton,
                                       bool adaptSizeToContent, Anchor anchor);
    static Toaster* InstantiateToaster(engine::RectTransform* customContent, bool showCloseButton, Anchor anchor);
    static void DismissToaster(Toaster* toaster);
    static void DismissAllToasters();
    // The instance, created on first use; none while the application quits.
    static ToasterController* _Instance();
    static bool HasInstance();
    static void DestroyInstance();

    // Every held toast (dismissed ones are no longer held).
    std::vector<Toaster*> AllToasters() const;
    // The toasts of one anchor, oldest first.
    std::vector<Toaster*> ToastersAt(Anchor anchor) const;
    engine::Vector2 TargetPositionOf(Toaster* toaster) const;
    // Anchor point (and pivot) of an anchor, as fractions of its container from the bottom left.
    static engine::Vector2 AnchorPoint(Anchor anchor);

    void _PushToasterToAnchor(Toaster* toaster, Anchor anchor);
    void _DismissToaster(Toaster* toaster);
    void _OnToasterRequiresDimensionUpdate(Toaster* toaster);

    // The controller template: an overlay canvas above the pages with one container per anchor, inset from the
    // screen edge, and a slide that settles in about a quarter of a second.
    static void BuildTemplate(engine::GameObject& root);
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Held {
        engine::WeakRef<Toaster> toaster;
        Anchor anchor;
        engine::Vector2 target;
        engine::EventToken dimensionToken = 0;
    };
    Held* Find(const Toaster* toaster);
    const Held* Find(const Toaster* toaster) const;
    void Layout();
    void Slide(float deltaTime);
    engine::RectTransform* ContainerOf(Anchor anchor) const;

    std::map<Anchor, engine::WeakRef<engine::RectTransform>> _anchorToContainer;
    std::map<Anchor, std::vector<engine::WeakRef<Toaster>>> _toastersOfAnchor;
    std::vector<Held> _held;  // every held toast, in push order
    std::map<Anchor, bool> _anchorNeedsLayout;
    std::vector<engine::WeakRef<Toaster>> _toastersToBeDestroyed;
};

}  // namespace CorvaneNet::UserInterface
