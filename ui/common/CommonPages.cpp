/*
 * Registers four pages with the page registry, each with a builder that makes it under a given
 * parent. The shared data sets and the victory point effect templates are set up first, so a
 * builder can rely on them whenever it runs.
 */
#include "ui/common/CommonPages.h"

#include "ui/common/BackgroundPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/UICredits.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/VictoryPointEffectViews.h"

namespace UI {

void RegisterCommonPages()
{
    // The colour bank and the icon set, before any page is built.
    UIDataSets::Initialize();
    BaseVictoryPointEffectUI::RegisterTemplates();
    PageRegistry::Register(EPage::BackgroundPage,
                           [](engine::Transform* parent) { return BackgroundPage::Build(parent); });
    // A full entry rather than the short form, because this page also carries a sample and the
    // InGame flag.
    PageRegistry::Entry overlay;
    overlay.Page = EPage::BlackOverlay;
    overlay.Builder = [](engine::Transform* parent) { return BlackOverlayPage::Build(parent); };
    // The dim is seen over what it covers: the menu's background.
    overlay.ShowSample = [] {
        if (UIManager* pages = UIManager::Instance()) {
            pages->Push(EPage::BackgroundPage, false, nullptr);
            pages->Push(EPage::BlackOverlay, true, nullptr);
        }
    };
    overlay.InGame = true;
    PageRegistry::Register(overlay);
    PageRegistry::Register(EPage::CreditPage, [](engine::Transform* parent) { return Orvo::UICredits::Build(parent); });
    PageRegistry::Entry popup;
    popup.Page = EPage::GenericPopup;
    popup.Builder = [](engine::Transform* parent) { return GenericPopup::Build(parent); };
    // The info stays empty, so in the sample both Yes and No do nothing but close the pop-up.
    popup.ShowSample = [] {
        GenericPopupInfo info;
        GenericPopup::Show(EGenericPopupPreset::YesNo, "Menus/Popup_SampleTitle", "Menus/Popup_SampleMessage", info);
    };
    popup.InGame = true;
    PageRegistry::Register(popup);
}

}  // namespace UI
