/*
 * Keeps the controls of one layer and reports the layer to the navigation manager as it is enabled
 * and disabled. Controls are held weakly: a destroyed one leaves an empty entry, which Focusables
 * skips and the next removal sweeps out.
 */
#include "ui/hub/kit/FocusableLayer.h"

#include <algorithm>

#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {

void FocusableLayer::RegisterFocusable(Focusable* focusable)
{
    if (!focusable) return;
    // A control that registers twice keeps its first place in the order.
    for (const auto& f : _focusables)
        if (f.Get() == focusable) return;
    _focusables.push_back(focusable);
}

void FocusableLayer::UnRegisterFocusable(Focusable* focusable)
{
    std::erase_if(_focusables, [&](const auto& f) { return !f || f.Get() == focusable; });
}

std::vector<Focusable*> FocusableLayer::Focusables() const
{
    std::vector<Focusable*> out;
    for (const auto& f : _focusables)
        if (f) out.push_back(f.Get());
    return out;
}

void FocusableLayer::OnEnable()
{
    // With no current manager the layer stays unreported until it is enabled again.
    if (UINavigationManager* manager = UINavigationManager::Current()) manager->RegisterFocusableLayer(this);
}

void FocusableLayer::OnDisable()
{
    if (DisplayPreferences::IsQuitting()) return;
    if (UINavigationManager* manager = UINavigationManager::Current()) manager->UnRegisterFocusableLayer(this);
}

}  // namespace CorvaneNet::UserInterface
