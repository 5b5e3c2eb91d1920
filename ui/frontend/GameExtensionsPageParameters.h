// The parameters of a page opened on one expansion.
#pragma once

#include "model/QV_RulesTypes.h"
#include "ui/common/PageBase.h"

namespace UI {

class GameExtensionsPageParameters : public PageBase::PageParameters {
public:
    EGameExtension ExtensionID = EGameExtension::None;
    static GameExtensionsPageParameters* Create(EGameExtension extension);
    PageParameters* CreateCopy() const override { return Create(ExtensionID); }
    void Reset() override
    {
        PageBase::PageParameters::Reset();
        ExtensionID = EGameExtension::None;
    }
};

}  // namespace UI
