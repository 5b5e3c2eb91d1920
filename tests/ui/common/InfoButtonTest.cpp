// The information button: a click opens the panel with its lines (an empty entry a line break) and shows the
// close icon; the next click closes it; missing parts are left alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/InfoButton.h"

namespace {

// Wires an InfoButton by hand to a popup, a text and two icons, then calls its click handler
// directly and reads the active flags back. The asset root and localization are set up before the
// first click because the expected text is put together from localized lines.
TEST(InfoButton, AClickOpensThePanelWithItsLinesAndTheNextClosesIt)
{
    auto driver = std::make_unique<engine::HeadlessDriver>();
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    engine::Assets::SetRoot((std::filesystem::path(root ? root : ".") / "assets").string());
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    auto* button = canvas->GetGameObject()->AddComponent<UI::InfoButton>();
    button->InfoPopup = engine::UiFactory::CreateRect("InfoPopup", canvas->GetTransform())->GetGameObject();
    button->InfoPopupText = engine::UiFactory::CreateText(button->InfoPopup->GetTransform(), "");
    button->InfoIcon = engine::UiFactory::CreateRect("InfoIcon", canvas->GetTransform())->GetGameObject();
    button->CloseIcon = engine::UiFactory::CreateRect("CloseIcon", canvas->GetTransform())->GetGameObject();
    // The popup starts closed, since the first click is expected to open it.
    button->InfoPopup->SetActive(false);
    button->CloseIcon->SetActive(false);
    // The single line break in the expected text stands for the empty middle entry: three entries
    // give first text, "\n", last text.
    button->popupText = {"Menus/SoloGoalClassic", "", "Menus/SoloGoalTR63"};

    button->OnInfoButtonClick();
    EXPECT_TRUE(button->InfoPopup->GetActiveSelf());
    EXPECT_FALSE(button->InfoIcon->GetActiveSelf());
    EXPECT_TRUE(button->CloseIcon->GetActiveSelf());
    EXPECT_EQ(button->InfoPopupText->GetText(), LocalizationInterface::GetLocalizedText("Menus/SoloGoalClassic") +
                                                    "\n" +
                                                    LocalizationInterface::GetLocalizedText("Menus/SoloGoalTR63"));
    // rfind with position 0 can match only at the very start, so this tests for a prefix. It also
    // shows that the key was really translated, which the comparison above would not notice if
    // both sides returned raw keys.
    EXPECT_NE(button->InfoPopupText->GetText().rfind("Goal:", 0), std::string::npos);

    button->OnInfoButtonClick();
    EXPECT_FALSE(button->InfoPopup->GetActiveSelf());
    EXPECT_TRUE(button->InfoIcon->GetActiveSelf());
    EXPECT_FALSE(button->CloseIcon->GetActiveSelf());

    // Without its panel's text and icons the button still opens and closes the panel.
    button->InfoPopupText = nullptr;
    // The popup itself stays wired, and its active flag is the only state left to check in the two
    // clicks that follow.
    button->InfoIcon = button->CloseIcon = nullptr;
    button->OnInfoButtonClick();
    EXPECT_TRUE(button->InfoPopup->GetActiveSelf());
    button->OnInfoButtonClick();
    EXPECT_FALSE(button->InfoPopup->GetActiveSelf());
}

}  // namespace
