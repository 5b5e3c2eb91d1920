// The page fixture with the interface's texts in English and the kit's colours and icons.
#pragma once

#include "tests/ui/common/PageFixture.h"

#include "app/LocalizationInterface.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {

class FrontendTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
    }
};

}  // namespace pagetest
