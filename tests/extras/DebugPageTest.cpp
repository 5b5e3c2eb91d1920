// The developer page (Development builds only) over the real page manager: the game set-up commands show once the
// custom game is switched on, and the page's forms build a set-up whose game holds the chosen corporation and card.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/cheats/DebugPage.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "tests/extras/CustomGame.h"
#include "ui/common/UIManager.h"

using namespace Fennick::DebugModule;

namespace {

class DebugPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DebugCommands::DeclareGameCommands();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        pages = canvas->GetGameObject()->AddComponent<UI::UIManager>();
        pages->m_noAdressableResources[EPage::DebugPage] = [](engine::Transform* parent) { return UI::DebugPage::Build(parent); };
        pages->m_noAdressableMobileResources = pages->m_noAdressableResources;
        bool loaded = false;
        pages->StartCoroutine(pages->Load(EPage::DebugPage, [&] { loaded = true; }));
        for (int i = 0; i < 5 && !loaded; ++i) game.Manager->Update(), driver.Step();
        ASSERT_TRUE(loaded);
        page = pages->GetPage<UI::DebugPage>(EPage::DebugPage);
        pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
        page->OnDebugButtonTriggered();
        page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(EDebugCategory::GameSetup));
    }
    void TearDown() override { engine::Object::DestroyImmediate(pages->GetGameObject()); }

    UI::DebugElement* Element(const std::string& title) const
    {
        for (UI::DebugElement* element : page->m_DebugElements[EDebugCategory::GameSetup])
            if (element->Attribute->Title == title) return element;
        return nullptr;
    }
    bool Shown(const std::string& title) const { return Element(title) && Element(title)->GetGameObject()->GetActiveSelf(); }
    std::string Run(const std::string& title, const std::vector<std::string>& values)
    {
        UI::DebugElement* element = Element(title);
        EXPECT_NE(element, nullptr) << title;
        if (!element) return {};
        for (std::size_t i = 0; i < values.size() && i < element->Inputs.size(); ++i) element->Inputs[i]->SetText(values[i]);
        element->GetGameObject()->GetTransform()->Find("Run")->GetGameObject()->GetComponent<engine::Button>()->Press();
        return element->Result ? element->Result->GetText() : std::string();
    }

    engine::HeadlessDriver driver;
    CustomGame game;
    UI::UIManager* pages = nullptr;
    UI::DebugPage* page = nullptr;
};

TEST_F(DebugPageTest, TheSetUpFormsStartAGameHoldingTheChosenCorporationAndCard)
{
    EXPECT_EQ(page->CategoryTitleText->GetText(), "Game Setup");
    EXPECT_TRUE(Shown("Use Custom Game"));
    EXPECT_FALSE(Shown("Start Game")) << "shown only while the custom game is on";
    Element("Use Custom Game")->Toggle->SetIsOn(true);
    EXPECT_TRUE(DebugInitGameCheats::UseCustomGame());
    EXPECT_TRUE(Shown("Start Game"));

    const int card = game.Manager->DataSet->Cards.Cards()[3]->CardId;
    EXPECT_NE(Run("Set Card To Player Setup", {"1", std::to_string(card)}).find(std::to_string(card)), std::string::npos);
    EXPECT_EQ(Run("Put Corporation On Top", {"Ziduzu"}), "Ziduzu");
    EXPECT_EQ(Run("Put Corporation On Top", {"Nowhere"}), "no corporation named Nowhere");

    Element("Start Game")->GetGameObject()->GetTransform()->Find("Run")->GetGameObject()->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(game.Game());
    ASSERT_TRUE(game.StepUntil(EPhase::Action));
    const QV_PlayerBoardData& board = *game.Game()->GameData->GetPlayerBoardData(1);
    EXPECT_EQ(board.Corporation, ECorporationType::Ziduzu);
    const auto holds = [card](const std::vector<int>& list) { return std::find(list.begin(), list.end(), card) != list.end(); };
    EXPECT_TRUE(holds(board.HandCards) || holds(board.UsedCards));

    // Switched off, the set-up commands hide again.
    Element("Use Custom Game")->Toggle->SetIsOn(false);
    EXPECT_FALSE(Shown("Start Game"));
    EXPECT_FALSE(Shown("Set Card To Player Setup"));
}

}  // namespace
