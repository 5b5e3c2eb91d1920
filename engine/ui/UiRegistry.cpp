#include "engine/ui/UiRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RandomImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry::RegisterComponent<RectTransform>("UI.RectTransform");
    TypeRegistry::RegisterComponent<Canvas>("UI.Canvas");
    TypeRegistry::RegisterComponent<CanvasScaler>("UI.CanvasScaler");
    TypeRegistry::RegisterComponent<CanvasGroup>("UI.CanvasGroup");
    TypeRegistry::RegisterComponent<GraphicRaycaster>("UI.GraphicRaycaster");
    TypeRegistry::RegisterComponent<EventSystem>("UI.EventSystem");
    TypeRegistry::RegisterComponent<Image>("UI.Image");
    TypeRegistry::RegisterComponent<Text>("UI.Text");
    TypeRegistry::RegisterComponent<Mask>("UI.Mask");
    TypeRegistry::RegisterComponent<RectMask2D>("UI.RectMask2D");
    TypeRegistry::RegisterComponent<Button>("UI.Button");
    TypeRegistry::RegisterComponent<Toggle>("UI.Toggle");
    TypeRegistry::RegisterComponent<ToggleGroup>("UI.ToggleGroup");
    TypeRegistry::RegisterComponent<Slider>("UI.Slider");
    TypeRegistry::RegisterComponent<Scrollbar>("UI.Scrollbar");
    TypeRegistry::RegisterComponent<ScrollRect>("UI.ScrollRect");
    TypeRegistry::RegisterComponent<InputField>("UI.InputField");
    TypeRegistry::RegisterComponent<InputCaret>("UI.InputCaret");
    TypeRegistry::RegisterComponent<Dropdown>("UI.Dropdown");
    TypeRegistry::RegisterComponent<LayoutElement>("UI.LayoutElement");
    TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("UI.HorizontalLayoutGroup");
    TypeRegistry::RegisterComponent<VerticalLayoutGroup>("UI.VerticalLayoutGroup");
    TypeRegistry::RegisterComponent<GridLayoutGroup>("UI.GridLayoutGroup");
    TypeRegistry::RegisterComponent<ContentSizeFitter>("UI.ContentSizeFitter");
    TypeRegistry::RegisterComponent<Animator>("UI.Animator");
    TypeRegistry::RegisterComponent<RandomImage>("UI.RandomImage");
}

}  // namespace engine
