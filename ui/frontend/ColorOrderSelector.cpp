/*
 * Lets the player order seat colours by dragging swatches in a row, and switch random colour on or
 * off with a separate toggle. A swatch forwards its drag events to the selector, which moves a
 * stand-alone drag figure, reorders m_items and places the row again. The sequence of m_items is
 * the preference, first choice at the front, and it reaches GameData when the drag ends. Rebuild
 * creates both the swatches and the drag figure, so it has to run before a drag. Both widgets also
 * work without GameData, but then nothing is kept.
 */
#include "ui/frontend/ColorOrderSelector.h"

#include <algorithm>
#include <cmath>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

// --- swatch ---

void ColorOrderItem::Setup(ColorOrderSelector* selector, EPlayerColor color)
{
    m_Selector = selector;
    SetColor(color);
}

void ColorOrderItem::SetColor(EPlayerColor color)
{
    // Stored even when there is no image, because Order and PreferredColor read it.
    m_color = color;
    if (!m_ColorImage) return;
    // The seat's marker: its shape drawn in the colour bank's colour of the seat.
    m_ColorImage->sprite = Icons::Sprite(Icons::Name(color));
    // White leaves the sprite's own colours unchanged.
    m_ColorImage->color = engine::Color{1.f, 1.f, 1.f, 1.f};
}

void ColorOrderItem::SetVisible(bool shown)
{
    // Hides the coloured image alone. The swatch's object stays active, so a dragged swatch goes
    // on receiving its drag events.
    if (m_ColorImage) m_ColorImage->SetEnabled(shown);
}

void ColorOrderItem::SlideFrom(engine::Vector2 offset)
{
    // The offset is relative to the swatch's own slot: the swatch is placed at its new slot at
    // once, and just the image inside travels to zero.
    m_startPos = offset;
    m_targetPos = {0.f, 0.f};
    m_timer = 0.f;
    m_currentPos = offset;
    if (m_ColorImage) m_ColorImage->GetRectTransform()->SetAnchoredPosition(offset);
}

void ColorOrderItem::Update()
{
    // A timer at or past the duration means that no slide is running.
    if (!m_ColorImage || m_timer >= m_transitionDuration) return;
    m_timer += engine::Time::GetDeltaTime();
    // The share of the way still to go, falling quickly at first and slowly at the end. At half
    // the duration it is (0.5 - 1)^2 = 0.25, so three quarters are done. The cap matters when one
    // long frame passes twice the duration, where the square would exceed 1.
    const float t = std::min(1.f, std::pow(m_timer / m_transitionDuration - 1.f, 2.f));
    m_currentPos = {m_targetPos.x + (m_startPos.x - m_targetPos.x) * t,
                    m_targetPos.y + (m_startPos.y - m_targetPos.y) * t};
    // A frame that overshoots the end leaves a small remainder, so the image is set exactly on its
    // slot.
    if (m_timer >= m_transitionDuration) m_currentPos = {0.f, 0.f};
    m_ColorImage->GetRectTransform()->SetAnchoredPosition(m_currentPos);
}

void ColorOrderItem::OnBeginDrag(engine::PointerEventData&)
{
    if (m_Enabled && m_Selector) m_Selector->BeginDrag(this);
}

void ColorOrderItem::OnDrag(engine::PointerEventData& data)
{
    if (!m_Enabled || !m_Selector) return;
    // Measured in the row and not in the swatch, because the swatch itself changes place during
    // the drag.
    auto* row = dynamic_cast<engine::RectTransform*>(m_Selector->GetTransform());
    const engine::Vector2 local = row->ScreenToLocal(data.position);
    // The row's pivot is its top-left corner.
    m_Selector->DragTo(this, local.x);
}

void ColorOrderItem::OnEndDrag(engine::PointerEventData&)
{
    if (m_Enabled && m_Selector) m_Selector->EndDrag(this);
}

// --- selector ---

ColorOrderSelector* ColorOrderSelector::Build(engine::Transform* parent, float x, float y)
{
    using namespace engine;
    RectTransform* row = UiFactory::CreateRect("ColorOrderSelector", parent);
    // Room for five swatches and the four gaps between them. The row stays empty until Rebuild or
    // PreferredColor is called.
    UiFactory::Place(row, x, y, 5 * SwatchWidth + 4 * Gap, SwatchWidth);
    auto* selector = row->GetGameObject()->AddComponent<ColorOrderSelector>();
    selector->m_canvas = row->GetGameObject()->AddComponent<CanvasGroup>();
    return selector;
}

void ColorOrderSelector::Rebuild()
{
    using namespace engine;
    for (ColorOrderItem* item : m_items) Object::Destroy(item->GetGameObject());
    m_items.clear();
    // The drag figure is not in m_items, so it is destroyed separately.
    if (m_draggingItem) Object::Destroy(m_draggingItem->GetGameObject());
    m_draggingItem = nullptr;
    std::vector<EPlayerColor> colors;
    if (GameData && GameData->ColorOrderPreference && !GameData->ColorOrderPreference->empty()) {
        for (auto c : *GameData->ColorOrderPreference) colors.push_back(FromSaved(c));
    } else {
        colors = m_colorsList;
        // With no saved order the default one is written back, so GameData holds an order from
        // then on.
        Store(colors);
    }
    auto make = [&](const std::string& name, Transform* under) {
        Image* back = UiFactory::CreatePanel(under, name, UIDataSets::Color("Surface/Row"), 8.f);
        back->GetRectTransform()->SetSizeDelta({SwatchWidth, SwatchWidth});
        auto* item = back->GetGameObject()->AddComponent<ColorOrderItem>();
        item->m_ColorImage = UiFactory::CreatePanel(back->GetTransform(), "Color", Color{1.f, 1.f, 1.f, 1.f}, 8.f);
        // Anchored to the panel's centre, which is the zero position where a slide ends.
        item->m_ColorImage->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        item->m_ColorImage->GetRectTransform()->SetSizeDelta({SwatchWidth - 12.f, SwatchWidth - 12.f});
        return item;
    };
    for (EPlayerColor color : colors) {
        ColorOrderItem* item = make("Color_" + Orvo::EnumInfo<EPlayerColor>::GetName(color), GetTransform());
        item->Setup(this, color);
        m_items.push_back(item);
    }
    m_draggingItem = make("DraggingItem", GetTransform());
    m_draggingItem->SetVisible(false);
    // The drag figure shows no panel, just the coloured image that BeginDrag switches on.
    m_draggingItem->GetGameObject()->GetComponent<Image>()->SetEnabled(false);
    Place();
}

void ColorOrderSelector::Place()
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_items[i]->GetTransform()),
                                 static_cast<float>(i) * (SwatchWidth + Gap), 0.f, SwatchWidth, SwatchWidth);
}

EPlayerColor ColorOrderSelector::PreferredColor()
{
    // Builds the row on demand, so the preferred colour can be asked for before the selector was
    // first shown.
    if (m_items.empty()) Rebuild();
    return m_items.empty() ? EPlayerColor::None : m_items.front()->m_color;
}

void ColorOrderSelector::SetEnable(bool enabled)
{
    if (m_canvas) m_canvas->alpha = enabled ? 1.f : 0.5f;
    // Reaches just the swatches that exist now; Rebuild makes new ones, so call this again after
    // it.
    for (ColorOrderItem* item : m_items) item->m_Enabled = enabled;
}

std::vector<EPlayerColor> ColorOrderSelector::Order() const
{
    std::vector<EPlayerColor> order;
    for (const ColorOrderItem* item : m_items) order.push_back(item->m_color);
    return order;
}

void ColorOrderSelector::BeginDrag(ColorOrderItem* item)
{
    // The swatch keeps its place in m_items, and its empty panel marks the slot where the colour
    // would land.
    item->SetVisible(false);
    m_draggingItem->SetColor(item->m_color);
    m_draggingItem->SetVisible(true);
}

void ColorOrderSelector::DragTo(ColorOrderItem* item, float x)
{
    // x is the pointer's position in the row; half a swatch is taken off to centre the figure
    // under it.
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(m_draggingItem->GetTransform()),
                             x - SwatchWidth / 2.f, 0.f, SwatchWidth, SwatchWidth);
    // Rounds the figure's left edge to the nearest slot. With a step of one swatch plus gap, an
    // edge at 1.6 steps is past the midpoints 0.5 and 1.5 but not 2.5, so the target is 2.
    int target = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (x - SwatchWidth / 2.f > static_cast<float>(i) * (SwatchWidth + Gap) + (SwatchWidth + Gap) / 2.f)
            target = static_cast<int>(i) + 1;
    // Past the last midpoint the loop gives the number of items, one more than the last valid
    // slot.
    target = std::clamp(target, 0, static_cast<int>(m_items.size()) - 1);
    // The item has to be in the row, as the erase below relies on this index.
    const int current = static_cast<int>(std::find(m_items.begin(), m_items.end(), item) - m_items.begin());
    // Most pointer moves stay within one slot; leaving here keeps a running slide from being
    // restarted.
    if (target == current) return;
    // The swatch on the target slot slides over from the side of the slot it is leaving.
    ColorOrderItem* displaced = m_items[std::size_t(target)];
    const float step = SwatchWidth + Gap;
    // Dragging right moves the displaced swatch one slot left, so its image starts one step to the
    // right, where it was, and the other way round. If the drag skips slots, the swatches in
    // between move without a slide.
    displaced->SlideFrom({target > current ? step : -step, 0.f});
    m_items.erase(m_items.begin() + current);
    // The target counts as the final index in both directions. Moving A to 2 in A, B, C leaves B,
    // C after the erase and gives B, C, A.
    m_items.insert(m_items.begin() + target, item);
    Place();
}

void ColorOrderSelector::EndDrag(ColorOrderItem* item)
{
    item->SetVisible(true);
    m_draggingItem->SetVisible(false);
    m_draggingItem->GetTransform()->SetAsLastSibling();
    // Stored at the end of the drag, so orders passed through on the way are not saved. The event
    // follows the store, so listeners find the new order in GameData.
    Store(Order());
    ColorOrderChangedEvent.Raise();
}

void ColorOrderSelector::Store(const std::vector<EPlayerColor>& order)
{
    if (!GameData) return;
    std::vector<Fennick::SaveModule::EPlayerColor> saved;
    // The save module has its own colour enum; Rebuild converts back with FromSaved.
    for (EPlayerColor c : order) saved.push_back(ToSaved(c));
    GameData->ColorOrderPreference = saved;
}

// --- random toggle ---

RandomToggle* RandomToggle::Build(engine::Transform* parent, float x, float y, float width)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "RandomToggle", UIDataSets::Color("Surface/Row"), 6.f);
    UiFactory::Place(back->GetRectTransform(), x, y, width, 40.f);
    auto* toggle = back->GetGameObject()->AddComponent<RandomToggle>();
    toggle->BtnPrev = UiFactory::CreateButton(back->GetTransform(), "<");
    toggle->BtnPrev->GetGameObject()->SetName("Prev");
    UiFactory::Place(PageView::RectOf(toggle->BtnPrev), 4.f, 4.f, 32.f, 32.f);
    toggle->BtnNext = UiFactory::CreateButton(back->GetTransform(), ">");
    toggle->BtnNext->GetGameObject()->SetName("Next");
    UiFactory::Place(PageView::RectOf(toggle->BtnNext), width - 36.f, 4.f, 32.f, 32.f);
    toggle->TxtElement = UiFactory::CreateText(back->GetTransform(), "", PageView::BodySize,
                                               UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
    toggle->TxtElement->GetGameObject()->SetName("Value");
    // Fills the space between the buttons. At a width of 240 the label runs from 40 to 200 and the
    // right button starts at 204.
    UiFactory::Place(toggle->TxtElement->GetRectTransform(), 40.f, 0.f, width - 80.f, 40.f);
    // With two states, stepping back and stepping forward are the same, so both buttons flip the
    // value.
    toggle->BtnPrev->OnClick().Subscribe([toggle] { toggle->Toggle(); });
    toggle->BtnNext->OnClick().Subscribe([toggle] { toggle->Toggle(); });
    return toggle;
}

void RandomToggle::Begin()
{
    Value = GameData && GameData->RandomColor;
    RefreshLabel();
    // Raised although nothing was toggled, so that listeners pick up the starting value; they have
    // to subscribe before Begin.
    OnToggleChanged.Raise(Value);
}

void RandomToggle::RefreshLabel()
{
    // The localised label is a format string that takes the word for on or off. It is refreshed by
    // Begin and Toggle, not by a change of language.
    if (TxtElement)
        TxtElement->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText(localisationKey),
                                         LocalizationInterface::GetLocalizedText(Value ? "Menus/On" : "Menus/Off")));
}

void RandomToggle::Toggle()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    Value = !Value;
    // Saved before the event is raised, so listeners that read GameData see the new value.
    if (GameData) GameData->RandomColor = Value;
    RefreshLabel();
    OnToggleChanged.Raise(Value);
}

}  // namespace UI
