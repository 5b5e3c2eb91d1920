// The hub's tab bar: a horizontal or vertical strip of tabs placed by an alignment given as flags, the selected
// tag, and the tag the user picks; one tab with a horizontal and a vertical look whose icon changes when it is on.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/hub/CommunityHubSkin.h"

namespace CorvaneNet::UserInterface {

class Tab : public engine::MonoBehaviour {
public:
    struct TabOutlet {
        engine::WeakRef<engine::RectTransform> root;
        engine::WeakRef<engine::Image> icon;
        engine::WeakRef<engine::Toggle> toggle;
    };
    TabOutlet _vertical, _horizontal;
    engine::Event<Tab*> OnTabSelected;

    void Setup(const CommunityHubSkin::TabIcons& icons, engine::ToggleGroup* toggleGroup, bool isHorizontal);
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void OnToggleValueChanged(bool value);
    const CommunityHubSkin::TabIcons& Icons() const { return _icons; }

    // The template: a square tab with both looks, each an icon over a toggle.
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void Redraw();
    CommunityHubSkin::TabIcons _icons;
    bool _isOn = false;
    bool m_Redrawing = false;
};

class TabBar : public engine::MonoBehaviour {
public:
    enum TabAlignment : int { Unknown = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Distributed = 15 };
    struct TabBarItem {
        int tag = 0;
        Tab* tab = nullptr;
        engine::RectTransform* transform = nullptr;
    };

    engine::Event<int> OnTabBarDidSelectItem;
    engine::WeakRef<engine::ToggleGroup> toggleGroup;
    engine::WeakRef<engine::RectTransform> _horizontalBackground, _verticalBackground;
    engine::WeakRef<engine::RectTransform> _horizontalTabContainer, _verticalTabContainer;

    int SelectedItemTag() const { return _selectedItemTag; }
    void SetSelectedItemTag(int tag);
    const std::vector<TabBarItem>& TabBarItems() const { return _tabBarItems; }
    void SetTabBarItems(const std::vector<TabBarItem>& items);
    int Alignment() const { return _alignment; }
    void SetAlignment(int alignment);
    bool IsHorizontal() const { return _isHorizontal; }
    void SetIsHorizontal(bool horizontal);
    engine::RectTransform* Background() const;
    engine::RectTransform* TabContainer() const;
    float Thickness() const;
    bool NeedsUpdate() const { return _needsUpdate; }

    void ForceUpdate();
    void UpdateTabs();

    // The template: both strips with their backgrounds and containers, and the toggle group.
    static engine::GameObject* Build(engine::Transform* parent);

private:
    void OnTabSelected(Tab* tab);
    int _selectedItemTag = -1;
    std::vector<TabBarItem> _tabBarItems;
    // The tabs whose choice the bar listens to.
    std::vector<engine::WeakRef<Tab>> m_Listened;
    int _alignment = Distributed;
    bool _isHorizontal = true;
    bool _needsUpdate = false;
};

}  // namespace CorvaneNet::UserInterface
