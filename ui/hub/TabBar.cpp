/*
 * Lays out a strip of tabs along a horizontal or vertical bar and reports which one the user
 * picks. Setters only record a change and mark the bar; UpdateTabs then does the work: it clears
 * out foreign children, adopts and subscribes to the tabs, and scales and places them. A click
 * travels from the toggle to its Tab, which raises OnTabSelected, and on to the bar, which turns
 * the tab into its tag. Selection set from code takes the other direction and raises no selection
 * event.
 */
#include "ui/hub/TabBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::UserInterface {

using engine::RectTransform;
using engine::Vector2;

void Tab::Setup(const CommunityHubSkin::TabIcons& icons, engine::ToggleGroup* toggleGroup, bool isHorizontal)
{
    _icons = icons;
    // Both looks are hidden first, so switching the orientation never leaves two visible.
    for (TabOutlet* outlet : {&_vertical, &_horizontal})
        if (outlet->root) outlet->root->GetGameObject()->SetActive(false);
    TabOutlet& look = isHorizontal ? _horizontal : _vertical;
    if (look.root) {
        look.root->GetGameObject()->SetActive(true);
        // The tab takes over the size of its look, and UpdateTabs later scales by that size.
        if (auto* own = dynamic_cast<RectTransform*>(GetTransform())) own->SetSizeDelta(look.root->GetSize());
    }
    if (look.toggle && toggleGroup) look.toggle->SetGroup(toggleGroup);
    // Has to come after the activation above, because Redraw finds the current look by its active
    // root.
    Redraw();
}

void Tab::SetIsOn(bool on)
{
    _isOn = on;
    Redraw();
}

void Tab::OnToggleValueChanged(bool value)
{
    // Ignores changes reported while Redraw itself is setting the toggle.
    if (m_Redrawing) return;
    _isOn = value;
    Redraw();
    // Switching off redraws the icon but raises nothing, so moving from one tab to another reports
    // the new one only.
    if (value) OnTabSelected.Raise(this);
}

void Tab::Redraw()
{
    TabOutlet& look = _horizontal.root && _horizontal.root->GetGameObject()->GetActiveSelf() ? _horizontal : _vertical;
    if (look.icon) {
        look.icon->sprite = _isOn ? _icons.spriteOn : _icons.spriteOff;
        // A skin without an "on" picture keeps showing the "off" one.
        if (!look.icon->sprite) look.icon->sprite = _icons.spriteOff;
    }
    if (look.toggle) {
        m_Redrawing = true;
        look.toggle->SetIsOnWithoutNotify(_isOn);
        m_Redrawing = false;
    }
}

engine::GameObject* Tab::Build(engine::Transform* parent)
{
    using UI::UIDataSets;
    namespace F = engine::UiFactory;
    RectTransform* rect = F::CreateRect("Tab", parent);
    rect->SetSizeDelta({64.f, 64.f});
    Tab* tab = rect->GetGameObject()->AddComponent<Tab>();
    // Builds one look; called twice, so each tab carries both and Setup chooses between them.
    auto look = [&](const char* name, TabOutlet& outlet) {
        engine::Image* background = F::CreatePanel(rect, name, UIDataSets::Color("Surface/PanelLight"), 6.f);
        RectTransform* r = background->GetRectTransform();
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetSizeDelta({64.f, 64.f});
        auto* toggle = background->GetGameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = background;
        engine::Image* icon = F::CreatePanel(r, "Icon", engine::Color::White(), 0.f);
        icon->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        icon->GetRectTransform()->SetSizeDelta({36.f, 36.f});
        icon->preserveAspect = true;
        // The icon lets clicks through to the background, which carries the toggle.
        icon->raycastTarget = false;
        outlet.root = r;
        outlet.icon = icon;
        outlet.toggle = toggle;
        engine::WeakRef<Tab> self(tab);
        toggle->onValueChanged.Subscribe([self](bool on) {
            if (self) self->OnToggleValueChanged(on);
        });
    };
    look("Horizontal", tab->_horizontal);
    look("Vertical", tab->_vertical);
    return rect->GetGameObject();
}

// Selects from code without raising OnTabBarDidSelectItem. The first item with the tag is switched
// on; a tag with no item is still stored, but no tab lights up.
void TabBar::SetSelectedItemTag(int tag)
{
    _selectedItemTag = tag;
    for (const TabBarItem& item : _tabBarItems)
        if (item.tag == tag) {
            if (item.tab) item.tab->SetIsOn(true);
            break;
        }
}

// The items hold raw pointers, so tabs and transforms must outlive their place in the list. An
// identical list changes nothing and keeps the selection. A different one resets the selected tag
// to -1, so select after setting the items. The new tabs are placed by the next UpdateTabs.
void TabBar::SetTabBarItems(const std::vector<TabBarItem>& items)
{
    const bool same = items.size() == _tabBarItems.size() &&
                      std::equal(items.begin(), items.end(), _tabBarItems.begin(), [](const auto& a, const auto& b) {
                          return a.tag == b.tag && a.tab == b.tab && a.transform == b.transform;
                      });
    if (same) return;
    _tabBarItems = items;
    _selectedItemTag = -1;
    _needsUpdate = true;
}

void TabBar::SetAlignment(int alignment)
{
    if (alignment == _alignment) return;
    _alignment = alignment;
    _needsUpdate = true;
}

void TabBar::SetIsHorizontal(bool horizontal)
{
    if (horizontal == _isHorizontal) return;
    _isHorizontal = horizontal;
    _needsUpdate = true;
}

RectTransform* TabBar::Background() const
{
    return _isHorizontal ? _horizontalBackground.Get() : _verticalBackground.Get();
}

RectTransform* TabBar::TabContainer() const
{
    return _isHorizontal ? _horizontalTabContainer.Get() : _verticalTabContainer.Get();
}

// The bar's extent across its direction: the height when horizontal, the width when vertical.
// Without a background it is 0, which makes UpdateTabs scale the tabs to nothing.
float TabBar::Thickness() const
{
    RectTransform* background = Background();
    if (!background) return 0.f;
    return _isHorizontal ? background->GetSize().y : background->GetSize().x;
}

// For changes the setters cannot notice, such as a resized bar.
void TabBar::ForceUpdate()
{
    _needsUpdate = true;
    UpdateTabs();
}

void TabBar::OnTabSelected(Tab* tab)
{
    // An inactive bar ignores picks, and a tab no longer in the list finds no match.
    if (!IsActiveAndEnabled()) return;
    for (const TabBarItem& item : _tabBarItems)
        if (item.tab == tab) {
            // Stored before the event, so a listener that reads SelectedItemTag gets the new tag.
            _selectedItemTag = item.tag;
            OnTabBarDidSelectItem.Raise(item.tag);
            return;
        }
}

// Does nothing unless the bar is marked as changed. Children are sorted out even on a disabled
// bar, but placing waits until it is enabled.
void TabBar::UpdateTabs()
{
    if (!_needsUpdate) return;
    auto isItem = [&](engine::Transform* t) {
        return std::any_of(_tabBarItems.begin(), _tabBarItems.end(),
                           [&](const TabBarItem& item) { return item.transform == t; });
    };
    // Both containers are searched, since a change of orientation leaves tabs in the other one.
    // Listed tabs are kept and moved below; any other child is destroyed, so dropping an item from
    // the list also ends its tab.
    for (RectTransform* container : {_horizontalTabContainer.Get(), _verticalTabContainer.Get()}) {
        if (!container) continue;
        // Collected first, because detaching a child inside the loop would shift the indices of
        // those after it.
        std::vector<engine::GameObject*> stale;
        for (std::size_t i = 0; i < container->GetChildCount(); ++i)
            if (!isItem(container->GetChild(i))) stale.push_back(container->GetChild(i)->GetGameObject());
        for (engine::GameObject* o : stale) {
            // Detached before destruction so the container stops listing it, whenever Destroy
            // takes effect.
            o->GetTransform()->SetParent(nullptr, false);
            engine::Object::Destroy(o);
        }
    }
    RectTransform* container = TabContainer();
    // A tab made under the container already is adopted too: the bar listens to each of its tabs once.
    m_Listened.erase(std::remove_if(m_Listened.begin(), m_Listened.end(), [](const auto& t) { return !t; }),
                     m_Listened.end());
    for (const TabBarItem& item : _tabBarItems) {
        if (!item.transform || !container) continue;
        const bool listened =
            std::any_of(m_Listened.begin(), m_Listened.end(), [&](const auto& t) { return t.Get() == item.tab; });
        // A tab kept from one list to the next must not be subscribed again, or one click would
        // raise the selection twice.
        if (item.tab && !listened) {
            engine::WeakRef<TabBar> self(this);
            item.tab->OnTabSelected.Subscribe([self](Tab* t) {
                if (self) self->OnTabSelected(t);
            });
            m_Listened.emplace_back(item.tab);
        }
        if (item.transform->GetParent() != container) item.transform->SetParent(container, false);
    }
    // Returning before the mark is cleared leaves the placing to the next call once the bar is
    // enabled.
    if (!GetEnabled()) return;
    _needsUpdate = false;
    for (RectTransform* b : {_horizontalBackground.Get(), _verticalBackground.Get()})
        if (b) b->GetGameObject()->SetActive(false);
    if (RectTransform* b = Background()) b->GetGameObject()->SetActive(true);

    auto* own = dynamic_cast<RectTransform*>(GetTransform());
    const Vector2 barSize = own ? own->GetSize() : Vector2{0.f, 0.f};
    const float thickness = Thickness();
    // Counts items without a transform too, so they leave an empty slot. With no items the loop
    // below is skipped and nothing is divided by zero.
    const float n = static_cast<float>(_tabBarItems.size());
    for (std::size_t i = 0; i < _tabBarItems.size(); ++i) {
        RectTransform* r = _tabBarItems[i].transform;
        if (!r) continue;
        // The middle of slot i in units of one slot: 0.5, 1.5, 2.5 and so on.
        const float c = static_cast<float>(i) + 0.5f;
        const Vector2 size = r->GetSizeDelta();
        // Makes the tab as thick as the bar: a 64 by 64 tab on a 56 thick bar gets 56 / 64 =
        // 0.875. The lower bound avoids a division by zero for a tab without size.
        const float s = thickness / std::max(1e-3f, _isHorizontal ? size.y : size.x);
        r->SetLocalScale({s, s, s});
        if (_isHorizontal) {
            // Tabs sit side by side until the bar gets too short. At 300 wide with 56 wide tabs,
            // four use a step of 56 with centres at 28, 84, 140 and 196; six use 300 / 6 = 50 and
            // overlap slightly.
            const float step = std::min(s * size.x, barSize.x / n);
            r->SetPivot({0.5f, 0.f});
            const bool left = (_alignment & Left) != 0, right = (_alignment & Right) != 0;
            if (left && !right) {
                r->SetAnchors({0.f, 0.f}, {0.f, 0.f});
                r->SetAnchoredPosition({c * step, 0.f});
            } else if (right && !left) {
                r->SetAnchors({1.f, 0.f}, {1.f, 0.f});
                // Counted from the right edge, so item 0 is the rightmost.
                r->SetAnchoredPosition({-c * step, 0.f});
            } else {
                // Both flags or neither, as in Distributed and Unknown: the centres are spread
                // over the full length by anchors, for four tabs at 0.125, 0.375, 0.625 and 0.875.
                r->SetAnchors({c / n, 0.f}, {c / n, 0.f});
                r->SetAnchoredPosition({0.f, 0.f});
            }
        } else {
            // The pivot on the right edge keeps the tabs against that side at any scale.
            r->SetPivot({1.f, 0.5f});
            const float step = std::min(s * size.y, barSize.y / n);
            const bool top = (_alignment & Top) != 0, bottom = (_alignment & Bottom) != 0;
            if (top && !bottom) {
                r->SetAnchors({1.f, 1.f}, {1.f, 1.f});
                // Item 0 is at the top and the following ones go down; with Bottom it is the
                // lowest and they go up.
                r->SetAnchoredPosition({0.f, -c * step});
            } else if (bottom && !top) {
                r->SetAnchors({1.f, 0.f}, {1.f, 0.f});
                r->SetAnchoredPosition({0.f, c * step});
            } else {
                r->SetAnchors({0.5f, c / n}, {0.5f, c / n});
                r->SetPivot({0.5f, 0.5f});
                r->SetAnchoredPosition({0.f, 0.f});
            }
        }
    }
}

engine::GameObject* TabBar::Build(engine::Transform* parent)
{
    using UI::UIDataSets;
    namespace F = engine::UiFactory;
    RectTransform* rect = F::CreateRect("TabBar", parent);
    TabBar* bar = rect->GetGameObject()->AddComponent<TabBar>();
    bar->toggleGroup = rect->GetGameObject()->AddComponent<engine::ToggleGroup>();
    // Creates a background along one edge, 56 thick, and a separate container stretched over the
    // whole bar. The container is a sibling of the background, so UpdateTabs can switch
    // backgrounds without hiding tabs.
    auto strip = [&](const char* name, bool horizontal) {
        engine::Image* background = F::CreatePanel(rect, name, UIDataSets::Color("Surface/Panel"), 0.f);
        RectTransform* b = background->GetRectTransform();
        if (horizontal) {
            b->SetAnchors({0.f, 0.f}, {1.f, 0.f});
            b->SetPivot({0.5f, 0.f});
            b->SetSizeDelta({0.f, 56.f});
        } else {
            b->SetAnchors({1.f, 0.f}, {1.f, 1.f});
            b->SetPivot({1.f, 0.5f});
            b->SetSizeDelta({56.f, 0.f});
        }
        RectTransform* container = F::CreateRect(std::string(name) + "Tabs", rect);
        container->Stretch();
        (horizontal ? bar->_horizontalBackground : bar->_verticalBackground) = b;
        (horizontal ? bar->_horizontalTabContainer : bar->_verticalTabContainer) = container;
    };
    strip("HorizontalBackground", true);
    strip("VerticalBackground", false);
    return rect->GetGameObject();
}

}  // namespace CorvaneNet::UserInterface
