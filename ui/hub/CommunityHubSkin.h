// The templates and tab icons of the community hub: the layout makes its fold button, tab bar and tabs from them,
// and each hub page its object for the current display mode. A template here is the builder of an object tree.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

struct CommunityHubSkin {
    using DisplayMode = DisplayPreferences::DisplayMode;
    // Builds the template's objects under the parent and returns the root.
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;

    struct PerDisplayModeGameObject {
        Template generic, small, regular, big;
        // The mode's own template, else generic; Unknown has none of its own.
        const Template& operator[](DisplayMode mode) const;
    };
    struct TabIcons {
        std::shared_ptr<engine::Sprite> spriteOff, spriteOn;
    };

    PerDisplayModeGameObject expandCollapseButtonPrefabs;
    std::shared_ptr<engine::Sprite> collapseButtonInHorizontalTabBarIcon, expandButtonInHorizontalTabBarIcon,
        collapseButtonInVerticalTabBarIcon, expandButtonInVerticalTabBarIcon;
    PerDisplayModeGameObject tabBarPrefabs;
    PerDisplayModeGameObject tabPrefabs;
    PerDisplayModeGameObject loginBannerContentPrefabs;
    PerDisplayModeGameObject userAccountContentPrefabs;
    TabIcons userAccountContentIcons;
    PerDisplayModeGameObject playersListsContentPrefabs;
    TabIcons playersListsContentIcons;
    PerDisplayModeGameObject chatContentPrefabs;
    TabIcons chatContentIcons;
    PerDisplayModeGameObject consoleContentPrefabs;
    TabIcons consoleContentIcons;
    PerDisplayModeGameObject onlineCommandRoomContentPrefabs;
    TabIcons onlineCommandRoomContentIcons;
    PerDisplayModeGameObject scalableServerLogContentPrefabs;
    TabIcons scalableServerLogContentIcons;
    PerDisplayModeGameObject analyticsLogContentPrefabs;
    TabIcons analyticsLogContentIcons;
    PerDisplayModeGameObject inGameHackerContentPrefabs;
    TabIcons inGameHackerContentIcons;

    // The built-in skin "CommunityHubDefaultSkin" (a copy each call).
    static std::shared_ptr<CommunityHubSkin> LoadDefault();
};

}  // namespace CorvaneNet::UserInterface
