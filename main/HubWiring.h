// The community hub of the program. The launcher is a component of the online root for the whole run and launches the
// hub as it starts; a hub without pages shows nothing. The game's
// delegate of that root gives the hub the game's layout whenever it starts (tab bar packed to the left and top, the
// hub folding over the game between aspects 0.5 and 2) and, in Development builds, shows the developer pages in it:
// the console, the online command room, the game-server traffic log, the analytics log and the in-game cheat panel,
// toggled by five presses in the top-right corner of the screen. The profile page opens the account tab in it.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CoreApplicationDelegate.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}
namespace CorvaneNet::UserInterface {
class UserAccountContent;
}

namespace AppStartup {

class HubDebugPagesHost;
class UserAccountTabHost;

class SolwendApplicationDelegate : public CorvaneNet::Foundation::CoreApplicationDelegate {
public:
    SolwendApplicationDelegate();
    ~SolwendApplicationDelegate() override;

    // The delegate of the program's online root, if any.
    static SolwendApplicationDelegate* Instance() { return s_Instance; }

    // With debug tools: the in-game cheat panel after the root's own pages, when its switch is on.
    void AddCommunityHubDebugContents(std::vector<CorvaneNet::Foundation::DebugContent>& contents) override;
    // When the hub runs: the game's tab-bar alignment and aspect limits.
    void UpdateCommunityHubContents();
    // The hub's account tab, opened from the profile page: the hub is launched when it does not run, the tab added
    // and chosen, the hub unfolded. Its close button, a log-out from it and leaving the profile take the tab away
    // again.
    void ShowUserAccount();
    // The account tab's page while it was ever opened.
    CorvaneNet::UserInterface::UserAccountContent* UserAccount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline SolwendApplicationDelegate* s_Instance = nullptr;
    std::unique_ptr<HubDebugPagesHost> m_Host;
    std::unique_ptr<UserAccountTabHost> m_Account;
    engine::EventToken m_HubStarted = 0;
};

// The debug-tools switches of this build: in Development builds the corner gesture, the console, the command room,
// the traffic log, the analytics log and the cheat panel; none in other builds.
std::optional<Fennick::RuntimeConfig::DebugToolsParameters> BuildDebugTools();

// The program's runtime configuration, one record per build kind: Development logs everything, plays on the
// staging game server and carries this build's debug tools; Beta and Production log from INFO on, on their own
// game servers, without debug tools.
Fennick::RuntimeConfig BuildRuntimeConfig();

// Adds the hub launcher to the online root, launching the hub when it starts; the program's session steps the online
// services, so the hub does not.
void AddCommunityHubLauncher(engine::GameObject* root);

}  // namespace AppStartup
