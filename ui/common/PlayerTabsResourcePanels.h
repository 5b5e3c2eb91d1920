// The player tabs' resource panels: beside each seat's tab, the resources a card may take from that seat (its
// stock or production, the amounts on its cards, the protected part apart). The HUD registers its tabs with
// PresenterBridge::RegisterView; the card pages and the card views show and hide the panels through Show and
// Hide, which do nothing while no HUD is there to show them.
#pragma once

#include <vector>

#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/PresenterBridge.h"

namespace UI {

class IPlayerTabsResourcePanels {
public:
    virtual ~IPlayerTabsResourcePanels() = default;
    // Every seat's tab shows its own amounts of the listed resources, in the list's order.
    virtual void ShowResourcePanel(const std::vector<QV_StolenResourceStructure>& resources) = 0;
    virtual void HideResourcePanel() = 0;
};

// The status of the seat the card pages choose for: the draft page marks the tab of the seat it shows.
class IPlayerTabsStatus {
public:
    virtual ~IPlayerTabsStatus() = default;
    virtual void ShowDraftStatus() = 0;
};

namespace PlayerTabsStatus {

inline void ShowDraft()
{
    if (auto* tabs = PresenterBridge::View<IPlayerTabsStatus>()) tabs->ShowDraftStatus();
}

}  // namespace PlayerTabsStatus

namespace PlayerTabsResourcePanels {

inline void Show(const std::vector<QV_StolenResourceStructure>& resources)
{
    if (auto* tabs = PresenterBridge::View<IPlayerTabsResourcePanels>()) tabs->ShowResourcePanel(resources);
}

inline void Hide()
{
    if (auto* tabs = PresenterBridge::View<IPlayerTabsResourcePanels>()) tabs->HideResourcePanel();
}

}  // namespace PlayerTabsResourcePanels

namespace Cards {
using UI::IPlayerTabsResourcePanels;
using UI::IPlayerTabsStatus;
}  // namespace Cards

}  // namespace UI
