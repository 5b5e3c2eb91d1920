/*
 * Builds the hub's default skin: a struct of object builders and tab icons that the layout and the
 * pages read later. Each icon starts as SVG path text, is wrapped into a whole drawing, registered
 * under a name and turned into a sprite; tabs get the same drawing in two colours. LoadDefault
 * fills the button, bar and icon fields here and leaves the page templates to HubContentPages.
 * Looking up a template by display mode falls back to the generic one, so a skin may fill in just
 * that.
 */
#include "ui/hub/CommunityHubSkin.h"

#include <string>

#include "engine/ui/SvgLibrary.h"
#include "engine/ui/UiFactory.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/TabBar.h"
#include "ui/hub/kit/ExpandCollapseButton.h"
#ifdef SOLWEND_HUB_DEBUG_PAGES
#include "ui/hub/debug/DiagnosticPages.h"
#endif

namespace CorvaneNet::UserInterface {

namespace {

// One line icon on a 24-unit square, drawn in the given colour.
std::string Icon(const std::string& paths, const char* colour)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='" + std::string(colour) +
           "' stroke-width='2' stroke-linecap='round' stroke-linejoin='round'>" + paths + "</svg>";
}

// Registers the drawing before it makes the sprite, since the sprite is made from the id that the
// library gives for this name. The name is the key in the library, so every icon here uses its
// own.
std::shared_ptr<engine::Sprite> Registered(const std::string& name, const std::string& paths, const char* colour)
{
    engine::SvgLibrary::Register(name, Icon(paths, colour));
    return engine::Sprite::Make(engine::SvgLibrary::SpriteId(name), {48.f, 48.f});
}

// One drawing in two colours under two names: "Chat" gives "Hub/ChatOff" in grey and "Hub/ChatOn"
// in white.
CommunityHubSkin::TabIcons Pair(const std::string& name, const std::string& paths)
{
    return {Registered("Hub/" + name + "Off", paths, "#96A0B4"), Registered("Hub/" + name + "On", paths, "#FFFFFF")};
}

const char* kChat = "<path d='M4 5h16v11H9l-5 4z'/>";
const char* kAccount = "<circle cx='12' cy='8' r='4'/><path d='M4 21c1-4 4-6 8-6s7 2 8 6'/>";
const char* kPlayers =
    "<circle cx='9' cy='8' r='3'/><circle cx='17' cy='9' r='2.5'/><path d='M3 20c1-3 3-5 6-5s5 2 6 5'/>";
const char* kConsole = "<path d='M4 5h16v14H4z'/><path d='M7 10l3 2-3 2'/><path d='M12 15h5'/>";
const char* kLog = "<path d='M6 4h12v16H6z'/><path d='M9 8h6M9 12h6M9 16h4'/>";
const char* kChart = "<path d='M4 20h16'/><path d='M7 17v-6M12 17V6M17 17v-9'/>";
const char* kCommand = "<circle cx='12' cy='12' r='3'/><path d='M12 3v3M12 18v3M3 12h3M18 12h3'/>";

}  // namespace

const CommunityHubSkin::Template& CommunityHubSkin::PerDisplayModeGameObject::operator[](DisplayMode mode) const
{
    const Template* chosen = nullptr;
    switch (mode) {
    case DisplayMode::Big: chosen = &big; break;
    case DisplayMode::Regular: chosen = &regular; break;
    case DisplayMode::Small: chosen = &small; break;
    case DisplayMode::Unknown: break;
    }
    // An empty std::function tests false, so a mode whose template was not set gets generic, as
    // does Unknown, where chosen stays null. With Big asked for and just generic filled, generic
    // comes back. The reference points into this struct, so the skin must outlive its use.
    return chosen && *chosen ? *chosen : generic;
}

std::shared_ptr<CommunityHubSkin> CommunityHubSkin::LoadDefault()
{
    auto skin = std::make_shared<CommunityHubSkin>();
    // BuildTemplate fills an object that exists already, while a Template has to create and return
    // one, hence the wrapper. The tab bar and the tab have builders that fit the Template
    // signature and are stored directly.
    skin->expandCollapseButtonPrefabs.generic = [](engine::Transform* parent) {
        engine::GameObject* o = engine::GameObject::Create("ExpandCollapseButton", parent);
        ExpandCollapseButton::BuildTemplate(*o);
        return o;
    };
    skin->tabBarPrefabs.generic = &TabBar::Build;
    skin->tabPrefabs.generic = &Tab::Build;
    skin->collapseButtonInHorizontalTabBarIcon = Registered("Hub/CollapseUp", "<path d='M6 15l6-6 6 6'/>", "#FFFFFF");
    skin->expandButtonInHorizontalTabBarIcon = Registered("Hub/ExpandDown", "<path d='M6 9l6 6 6-6'/>", "#FFFFFF");
    skin->collapseButtonInVerticalTabBarIcon = Registered("Hub/CollapseRight", "<path d='M9 6l6 6-6 6'/>", "#FFFFFF");
    skin->expandButtonInVerticalTabBarIcon = Registered("Hub/ExpandLeft", "<path d='M15 6l-6 6 6 6'/>", "#FFFFFF");
    skin->userAccountContentIcons = Pair("Account", kAccount);
    skin->playersListsContentIcons = Pair("Players", kPlayers);
    skin->chatContentIcons = Pair("Chat", kChat);
    skin->consoleContentIcons = Pair("Console", kConsole);
    skin->onlineCommandRoomContentIcons = Pair("Command", kCommand);
    skin->scalableServerLogContentIcons = Pair("ServerLog", kLog);
    skin->analyticsLogContentIcons = Pair("AnalyticsLog", kChart);
    // The skin is passed by reference and completed in place, so this has to run before it is
    // returned; no page template is set above.
    HubContentPages::FillSkin(*skin);
#ifdef SOLWEND_HUB_DEBUG_PAGES
    DiagnosticPages::FillSkin(*skin);
#endif
    return skin;
}

}  // namespace CorvaneNet::UserInterface
