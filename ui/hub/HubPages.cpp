#include "ui/hub/HubPages.h"

#include "ui/common/PageRegistry.h"
#include "ui/hub/SignInPage.h"

namespace UI {

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterHubPages()
{
    PageRegistry::Register(EPage::SignInPage, [](engine::Transform* parent) { return SignInPage::Build(parent); });
}

}  // namespace UI
