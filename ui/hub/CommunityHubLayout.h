// Where the community hub's pages, tab bar and fold button go for each display mode and orientation, and which
// part of the screen is left to the game. A pass runs only when something changed; it rebuilds the layout context,
// then places the page objects, the game's area, the header pages, the tab pages with the tab bar, and the button.
#pragma once

#include <map>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/TabBar.h"
#include "ui/hub/kit/ExpandCollapseButton.h"

namespace CorvaneNet::UserInterface {

class CommunityHubLayout : public engine::MonoBehaviour {
public:
    using DisplayMode = DisplayPreferences::DisplayMode;
    using Orientation = DisplayPreferences::Orientation;

    struct LayoutContext {
        engine::Vector2 gameContentSafeAreaAnchorMin{0.f, 0.f};
        engine::Vector2 gameContentSafeAreaAnchorMax{1.f, 1.f};
        float headersStartY = 0.f;
        float headersHeight = 0.f;
        float expandCollapseButtonWidth = 0.f;
        engine::Vector2 tabsAnchorMin{0.f, 0.f}, tabsAnchorMax{1.f, 1.f};
        engine::Vector2 tabsOffsetMin{0.f, 0.f}, tabsOffsetMax{0.f, 0.f};
    };

    static constexpr float kEpsilon = 0.01f;
    engine::WeakRef<engine::RectTransform> container;
    float regularAspectRatioLimitHorizontal = 16.f / 11.f;
    float regularAspectRatioLimitVertical = 11.f / 16.f;
    float compactAspectRatioLimitHorizontal = 4.f / 3.f;
    float compactAspectRatioLimitVertical = 0.75f;

    // The layout template "CommunityHubLayout": a full-screen canvas whose container covers the screen.
    static CommunityHubLayout* Build(engine::Transform* parent, CommunityHub* hub);

    void UpdateLayout(bool force);
    bool NeedsUpdate() const { return m_needsUpdate; }
    void SetNeedsUpdate(bool value);
    void SetNeedsUpdateLayout() { SetNeedsUpdate(true); }
    bool IsCollapsed() const { return _collapsed; }
    void SetIsCollapsed(bool collapsed);
    void SetIsCollapsed(bool collapsed, bool animated);
    bool HandleSafeArea() const { return _handleSafeArea; }
    void SetHandleSafeArea(bool value);
    int TabBarAlignment() const { return _tabBarAlignment; }
    void SetTabBarAlignment(int alignment);
    engine::Vector2 SafeAreaAnchorMin() const;
    engine::Vector2 SafeAreaAnchorMax() const;
    void SelectTabContent(CommunityHubContent* content);
    bool IsCollapsible() const;

    const std::optional<LayoutContext>& Context() const { return _layoutContext; }
    TabBar* GetTabBar() const { return _tabBar.Get(); }
    ExpandCollapseButton* GetExpandCollapseButton() const { return _expandCollapseButton.Get(); }
    CommunityHubContent* SelectedContentInTabs() const { return _selectedContentInTabs; }
    // Passes run since creation.
    int PassCount() const { return m_Passes; }
    // Called by a tab choice on the bar (and by tests): the tab with the tag.
    void OnTabBarDidSelectItem(int tag);
    void OnExpandCollapseButtonClicked();

    // The screen's safe area in pixels; by default the whole screen.
    static void SetSafeAreaSource(std::function<engine::Rect()> source);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<CommunityHubContent*> Contents(CommunityHubContent::Layout layout) const;
    bool TabBarStaysWhileFolded() const;
    float ThicknessRatio(bool horizontal) const;
    void UpdateContentParenthood(bool reloadAll, DisplayMode mode);
    void UpdateContainerLayout();
    void UpdateTabsLayout();
    void UpdateExpandCollapseButtonLayout();
    void UpdateHeadersLayout();
    void Slide(float deltaSeconds);
    void CreateExpandCollapseButton();
    void CreateTabBar();
    void DestroyExpandCollapseButton();
    void DestroyTabBar();
    void Select(CommunityHubContent* content);

    engine::WeakRef<CommunityHub> m_Hub;
    std::optional<LayoutContext> _layoutContext;
    std::map<engine::RectTransform*, CommunityHubContent*> _transformToContent;
    bool m_needsUpdate = false;
    bool _animated = false;
    bool _collapsed = false;
    bool _handleSafeArea = true;
    engine::Vector2 _SafeAreaAnchorMin{0.f, 0.f}, _SafeAreaAnchorMax{1.f, 1.f};
    float _aspect = 0.f;
    DisplayMode _displayMode = DisplayMode::Unknown;
    engine::Vector2 _containerSize{0.f, 0.f};
    CommunityHubContent* _selectedContentInTabs = nullptr;
    engine::WeakRef<engine::GameObject> _expandCollapseButtonRoot;
    engine::WeakRef<ExpandCollapseButton> _expandCollapseButton;
    engine::WeakRef<engine::GameObject> _tabBarRoot;
    engine::WeakRef<TabBar> _tabBar;
    int _tabBarAlignment = TabBar::Unknown;
    engine::EventToken m_OrientationToken = 0, m_ModeToken = 0;
    int m_Passes = 0;
};

// Hands a game rectangle to the hub's layout, so that the game's interface shrinks to the area the hub leaves.
class AutoLayoutRectTransform : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Link();
    engine::WeakRef<engine::RectTransform> _rectTransform;
    engine::EventToken m_Token = 0;
};

}  // namespace CorvaneNet::UserInterface
