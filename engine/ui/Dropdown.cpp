/*
 * Keeps a chosen index into a public option list and mirrors it in a caption, and builds the
 * pop-up list from scratch each time it opens. Show hangs two objects under the root canvas, a
 * full-size blocker and the list above it, and holds them by weak reference; a live list is what
 * counts as expanded. An item's toggle or the blocker's click leads back to Hide, which destroys
 * both. Value changes funnel through Set, except ClearOptions, which zeroes the index directly.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RaycastTargets.h"

namespace engine {
namespace {

RectTransform* NewRect(const std::string& name, Transform* parent)
{
    GameObject* o = GameObject::Create(name, parent);
    return o->AddComponent<RectTransform>();
}

}  // namespace

// Clamps the index to the options, so with three options 7 becomes 2 and -1 becomes 0; an empty
// list gives 0, because std::clamp needs an upper bound that is not below the lower one.
void Dropdown::Set(int v, bool notify)
{
    if (options.empty()) v = 0;
    else v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Setting the same value raises no event but still redraws the caption, since the option's
    // text or image may have changed under the same index.
    if (v == m_Value) {
        RefreshShownValue();
        return;
    }
    m_Value = v;
    RefreshShownValue();
    // Raised last, so a subscriber that reads GetValue or the caption already sees the new choice.
    if (notify) onValueChanged.Raise(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Puts the index back to 0 without raising onValueChanged, even if another option was chosen
// before.
void Dropdown::ClearOptions()
{
    options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // The options are public and can shrink without passing through Set, so the index is checked
    // here again; out of range blanks the caption and disables the image.
    const OptionData* o = m_Value >= 0 && m_Value < static_cast<int>(options.size()) ? &options[m_Value] : nullptr;
    if (Text* t = captionText.Get()) t->SetText(o ? o->text : "");
    if (Image* i = captionImage.Get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(o && o->image);
    }
}

// Does nothing when already open, disabled, not interactable or without options, so one dropdown
// never has two lists. Without a canvas above it there is nowhere to put the list.
void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas* root = canvas->GetRootCanvas();
    Transform* rootT = root->GetTransform();
    Rect mine = GetRect()->GetWorldRect();

    // The blocker covers the whole canvas just under the list.
    RectTransform* blocker = NewRect("Blocker", rootT);
    blocker->Stretch();
    Canvas* bc = blocker->GetGameObject()->AddComponent<Canvas>();
    // The sorting order is one below the list's 30000, so a click on an item reaches the item and
    // a click elsewhere reaches the blocker.
    bc->overrideSorting = true;
    bc->sortingOrder = 29999;
    blocker->GetGameObject()->AddComponent<GraphicRaycaster>();
    auto* bi = blocker->GetGameObject()->AddComponent<RaycastBlocker>();
    auto* bb = blocker->GetGameObject()->AddComponent<RaycastTrigger>();
    bb->targetGraphic = bi;
    bb->transition = Transition::None;
    // The blocker hangs under the root canvas, not under the dropdown, so the callback holds a
    // weak reference and does nothing once the dropdown is gone.
    bb->OnClick().Subscribe([w = WeakRef<Dropdown>(this)] {
        if (w) w->Hide();
    });
    m_Blocker = blocker->GetGameObject();

    RectTransform* list = NewRect("Dropdown List", rootT);
    Canvas* lc = list->GetGameObject()->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = 30000;
    list->GetGameObject()->AddComponent<GraphicRaycaster>();
    Image* bg = list->GetGameObject()->AddComponent<Image>();
    bg->color = listColor;
    bg->shape = Image::Shape::RoundedRectangle;
    bg->cornerRadius = 4.f;
    bg->outlineColor = Color::FromBytes(150, 160, 180);
    bg->outlineWidth = 1.f;
    // The extra 8 is the layout's padding of 4 above and 4 below: three options of 32 give 104.
    float height = itemHeight * options.size() + 8.f;
    // Anchored at the parent's lower left corner with the pivot at the list's own top left, so the
    // position set below is that of the list's top edge.
    list->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    list->SetPivot({0.f, 1.f});
    list->SetSizeDelta({mine.width, height});
    // Below the dropdown, or above it when there is no room below.
    float top = mine.y - 2.f;
    // With a height of 104 and the dropdown's bottom at 80, top would be 78 and the list would end
    // at -26. It is then placed a full height plus 2 above the dropdown's upper edge, leaving the
    // same gap of 2.
    if (top - height < 0.f) top = mine.yMax() + height + 2.f;
    list->SetAnchoredPosition({mine.x, top});
    auto* layout = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {4, 4, 4, 4};
    layout->childForceExpandHeight = false;
    ToggleGroup* group = list->GetGameObject()->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;

    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        RectTransform* item = NewRect("Item " + std::to_string(i) + ": " + options[i].text, list);
        auto* le = item->GetGameObject()->AddComponent<LayoutElement>();
        le->preferredHeight = le->minHeight = itemHeight;
        Image* back = item->GetGameObject()->AddComponent<Image>();
        back->color = Color::Clear();
        RectTransform* check = NewRect("Item Background", item);
        check->Stretch();
        Image* sel = check->GetGameObject()->AddComponent<Image>();
        sel->color = itemSelectedColor;
        // The highlight is not a raycast target, so it doesn't take hits in place of the item's
        // own background.
        sel->raycastTarget = false;
        RectTransform* label = NewRect("Item Label", item);
        label->Stretch();
        label->SetOffsetMin({10.f, 0.f});
        Text* text = label->GetGameObject()->AddComponent<Text>();
        text->SetText(options[i].text);
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        Toggle* toggle = item->GetGameObject()->AddComponent<Toggle>();
        toggle->targetGraphic = back;
        toggle->colors.normalColor = Color::Clear();
        toggle->colors.highlightedColor = Color::FromBytes(225, 232, 245);
        toggle->colors.selectedColor = Color::FromBytes(225, 232, 245);
        toggle->colors.pressedColor = Color::FromBytes(200, 210, 230);
        toggle->graphic = sel;
        // The state is set silently and before the subscription below, so building the list
        // doesn't count as a choice.
        toggle->SetIsOnWithoutNotify(i == m_Value);
        toggle->SetGroup(group);
        sel->CrossFadeAlpha(i == m_Value ? 1.f : 0.f, 0.f, true);
        // Reacts only to an item being switched on. The index is captured by value, as the loop
        // variable is gone by the time of the click.
        toggle->onValueChanged.Subscribe([w = WeakRef<Dropdown>(this), i](bool on) {
            if (!w || !on) return;
            w->SetValue(i);
            w->Hide();
        });
        // Selects the current item, so keyboard or controller navigation starts from the present
        // choice.
        if (i == m_Value)
            if (EventSystem* es = EventSystem::GetCurrent()) es->SetSelectedGameObject(item->GetGameObject());
    }
    m_List = list->GetGameObject();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

// Can be called with no list open: the destroy steps are skipped, but the dropdown is still
// selected if it is active. Resetting the references makes IsExpanded false at once.
void Dropdown::Hide()
{
    if (GameObject* l = m_List.Get()) Object::Destroy(l);
    if (GameObject* b = m_Blocker.Get()) Object::Destroy(b);
    m_List.Reset();
    m_Blocker.Reset();
    if (IsActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    Show();
}
void Dropdown::OnSubmit(BaseEventData& data)
{
    Show();
    data.Use();
}
void Dropdown::OnCancel(BaseEventData& data)
{
    Hide();
    data.Use();
}

// Points the caption references at the copy's own objects and drops the subscribers and the open
// list. Otherwise hiding the copy would destroy the original's list.
void Dropdown::OnCloned(const Component& original, const CloneMap& map)
{
    Selectable::OnCloned(original, map);
    if (Text* t = captionText.Raw()) captionText = map.Remap(t);
    if (Image* i = captionImage.Raw()) captionImage = map.Remap(i);
    onValueChanged = Event<int>{};
    m_List.Reset();
    m_Blocker.Reset();
}

// Destroys the list and blocker here because they live under the root canvas and would not be
// disabled along with the dropdown.
void Dropdown::OnDisable()
{
    if (GameObject* l = m_List.Get()) Object::Destroy(l);
    if (GameObject* b = m_Blocker.Get()) Object::Destroy(b);
    Selectable::OnDisable();
}

}  // namespace engine
