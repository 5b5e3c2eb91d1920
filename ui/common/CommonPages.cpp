#include "ui/common/CommonPages.h"

#include "ui/common/BackgroundPage.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/UICredits.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/VictoryPointEffectViews.h"

namespace UI {

void RegisterCommonPages()
{
    // The colour bank and the icon set, before any page is built.
    UIDataSets::Initialize();
    BaseVictoryPointEffectUI::RegisterTemplates();
    PageRegistry::Register(EPage::BackgroundPage, [](engine::Transform* parent) { return BackgroundPage::Build(parent); });
    PageRegistry::Register(EPage::BlackOverlay, [](engine::Transform* parent) { return BlackOverlayPage::Build(parent); }, true, true);
    PageRegistry::Register(EPage::CreditPage, [](engine::Transform* parent) { return Orvo::UICredits::Build(parent); });
    PageRegistry::Entry popup;
    popup.Page = EPage::GenericPopup;
    popup.Builder = [](engine::Transform* parent) { return GenericPopup::Build(parent); };
    popup.ShowSample = [] {
        GenericPopupInfo info;
        GenericPopup::Show(EGenericPopupPreset::YesNo, "Menus/Popup_SampleTitle", "Menus/Popup_SampleMessage", info);
    };
    popup.InGame = true;
    PageRegistry::Register(popup);
}

}  // namespace UI
