/*
 * Ties the interface's component classes to the names by which templates and scene files refer to
 * them. The whole table is filled by one function, which has to run before data using these names
 * is loaded. Each name is the class name behind the prefix "UI.", and the header of each class is
 * needed here because the registration is a template over the complete type.
 */
#include "engine/ui/UiRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorSpeedModifier.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScalerAdaptor.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EmptyLayoutGroupPaddingRemover.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LetteringEffect.h"
#include "engine/ui/RadialLayout.h"
#include "engine/ui/RandomImage.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/RectTransformPositionToggler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ShapeMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextCycle.h"
#include "engine/ui/UiActionComponents.h"
#include "engine/ui/VirtualList.h"

namespace engine {

// To add a component, include its header and give it a line here. Treat an existing name as part
// of the file format: when a class is renamed, keep its string, or files that use the old one no
// longer find their type.
void RegisterUiTypes()
{
    // The other visible components rely on this one, as the drawing walk and the layout take an
    // object's rectangle from it.
    TypeRegistry::RegisterComponent<RectTransform>("UI.RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("UI.Canvas");
    TypeRegistry::RegisterComponent<CanvasScaler>("UI.CanvasScaler");
    TypeRegistry::RegisterComponent<CanvasGroup>("UI.CanvasGroup");
    TypeRegistry::RegisterComponent<GraphicRaycaster>("UI.GraphicRaycaster");
    TypeRegistry::RegisterComponent<EventSystem>("UI.EventSystem");
    TypeRegistry::RegisterComponent<Image>("UI.Image");
    TypeRegistry::RegisterComponent<RawImage>("UI.RawImage");
    TypeRegistry::RegisterComponent<VirtualList>("UI.VirtualList");
    TypeRegistry::RegisterComponent<Text>("UI.Text");
    // Three kinds of mask, not interchangeable: all of them clip children to the object's
    // rectangle, Mask and ShapeMask can also hide their own graphic, and ShapeMask draws its
    // children into a layer cut to a shape.
    TypeRegistry::RegisterComponent<Mask>("UI.Mask");
    TypeRegistry::RegisterComponent<RectMask2D>("UI.RectMask2D");
    TypeRegistry::RegisterComponent<ShapeMask>("UI.ShapeMask");
    TypeRegistry::RegisterComponent<Button>("UI.Button");
    TypeRegistry::RegisterComponent<RaycastBlocker>("UI.RaycastBlocker");
    TypeRegistry::RegisterComponent<RaycastTrigger>("UI.RaycastTrigger");
    TypeRegistry::RegisterComponent<Toggle>("UI.Toggle");
    TypeRegistry::RegisterComponent<ToggleGroup>("UI.ToggleGroup");
    TypeRegistry::RegisterComponent<Slider>("UI.Slider");
    TypeRegistry::RegisterComponent<Scrollbar>("UI.Scrollbar");
    TypeRegistry::RegisterComponent<ScrollRect>("UI.ScrollRect");
    TypeRegistry::RegisterComponent<ScrollSnap>("UI.ScrollSnap");
    TypeRegistry::RegisterComponent<InputField>("UI.InputField");
    TypeRegistry::RegisterComponent<InputCaret>("UI.InputCaret");
    TypeRegistry::RegisterComponent<Dropdown>("UI.Dropdown");
    TypeRegistry::RegisterComponent<LayoutElement>("UI.LayoutElement");
    // Only the concrete groups get a name; the bases they share, such as
    // HorizontalOrVerticalLayoutGroup, are not registered here.
    TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("UI.HorizontalLayoutGroup");
    TypeRegistry::RegisterComponent<VerticalLayoutGroup>("UI.VerticalLayoutGroup");
    TypeRegistry::RegisterComponent<GridLayoutGroup>("UI.GridLayoutGroup");
    TypeRegistry::RegisterComponent<ContentSizeFitter>("UI.ContentSizeFitter");
    TypeRegistry::RegisterComponent<Animator>("UI.Animator");
    TypeRegistry::RegisterComponent<RandomImage>("UI.RandomImage");
    TypeRegistry::RegisterComponent<AnimatorSpeedModifier>("UI.AnimatorSpeedModifier");
    TypeRegistry::RegisterComponent<AnimationTrigger>("UI.AnimationTrigger");
    // Its methods are empty, yet it needs a name so that assets whose animation events call it can
    // create it.
    TypeRegistry::RegisterComponent<FeedbackEvent>("UI.FeedbackEvent");
    TypeRegistry::RegisterComponent<LetteringEffect>("UI.LetteringEffect");
    TypeRegistry::RegisterComponent<EventOnReloading>("UI.EventOnReloading");
    TypeRegistry::RegisterComponent<InactiveSelf>("UI.InactiveSelf");
    TypeRegistry::RegisterComponent<TextCycle>("UI.TextCycle");
    TypeRegistry::RegisterComponent<ButtonClicker>("UI.ButtonClicker");
    TypeRegistry::RegisterComponent<CanvasScalerAdaptor>("UI.CanvasScalerAdaptor");
    TypeRegistry::RegisterComponent<ChangeButtonOnClick>("UI.ChangeButtonOnClick");
    TypeRegistry::RegisterComponent<ChangeImageColor>("UI.ChangeImageColor");
    TypeRegistry::RegisterComponent<RadialLayout>("UI.RadialLayout");
    // Has no header of its own name among the includes; the class comes in through one of the
    // others.
    TypeRegistry::RegisterComponent<EllipsisLayout>("UI.EllipsisLayout");
    TypeRegistry::RegisterComponent<EmptyLayoutGroupPaddingRemover>("UI.EmptyLayoutGroupPaddingRemover");
    TypeRegistry::RegisterComponent<RaycastImageAlphaThreshold>("UI.RaycastImageAlphaThreshold");
    TypeRegistry::RegisterComponent<RectTransformPositionToggler>("UI.RectTransformPositionToggler");
}

}  // namespace engine
