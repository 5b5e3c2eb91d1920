// The smaller menu pages: the legal texts' sliding window of paragraphs, the language page, the resume list's
// names of local games.
#include "tests/ui/frontend/FrontendFixture.h"

#include "saves/LocalGameSave.h"
#include "ui/frontend/LegalPage.h"
#include "ui/frontend/ResumeGamePageGameInfo.h"
#include "ui/frontend/SettingPage.h"

namespace pagetest {
namespace {

using UI::LegalPage;

class MenuPagesTest : public FrontendTest {};

TEST_F(MenuPagesTest, TheLegalWindowSlidesOneParagraphAtATimeWithinItsBounds)
{
    // The tab is driven on its own, without a page around it: a limit, a key prefix and one
    // UpdateText are enough to fill the window.
    LegalPage::TabPage tab;
    tab.max = LegalPage::MAX_TOS;
    tab.keyPrefixe = "Legal/TOS_";
    tab.UpdateText();
    ASSERT_EQ(tab.linesCount.size(), 4u);
    EXPECT_EQ(tab.Text.rfind(LocalizationInterface::GetLocalizedText("Legal/TOS_01"), 0), 0u)
        << "the window starts at paragraph 01";
    EXPECT_EQ(tab.linesCount[0], 3) << "a one-line paragraph and its two line feeds";
    // Scrolling towards the end moves the window once per qualifying change, up to paragraphs 12 to 15.
    float v = 1.f;
    // After a move the bar is put back to 0.5, so it can fall again; otherwise v would stick at 0
    // after ten steps. Eleven moves take currentKeyId from 1 to 12, where the four-paragraph
    // window ends at 15.
    for (int step = 0; step < 40; ++step) {
        v = std::max(0.f, v - 0.1f);
        if (!tab.OnScrollbarValueChanged(v)) continue;
        v = 0.5f;
    }
    tab.OnScrollbarValueChanged(0.f);
    EXPECT_EQ(tab.currentKeyId, 12);
    EXPECT_NE(tab.Text.find(LocalizationInterface::GetLocalizedText("Legal/TOS_15")), std::string::npos);
    // And back to the start, never before paragraph 1.
    v = 0.f;
    // Reset together with v, so the way back starts with both at the bottom.
    tab.lastvalue = 0.f;
    for (int step = 0; step < 80; ++step) {
        v = std::min(1.f, v + 0.1f);
        if (tab.OnScrollbarValueChanged(v)) v = 0.5f;
    }
    EXPECT_EQ(tab.currentKeyId, 1);
    for (int n = 1; n <= LegalPage::MAX_PP; ++n) {
        char key[16];
        // The number is padded to two digits, so paragraph 1 gives "Legal/PP_01". The lookup must
        // differ from the key itself, which here counts as a missing text.
        std::snprintf(key, sizeof key, "Legal/PP_%02d", n);
        EXPECT_NE(LocalizationInterface::GetLocalizedText(key), key) << "every privacy paragraph is written";
    }
}

TEST_F(MenuPagesTest, TheLanguagePageOffersEveryLanguageButTheCurrentOne)
{
    auto* page = UI::SettingPage::Build(manager->GetTransform());
    // With an empty list the loop below would pass without checking a single button.
    ASSERT_FALSE(page->m_Buttons.empty());
    page->SetCurrentLanguageButton();
    for (const auto& b : page->m_Buttons)
        EXPECT_EQ(b.Button->IsInteractable(), b.Language != LocalizationInterface::Language()) << b.Language;
}

TEST_F(MenuPagesTest, ALocalGameIsNamedByItsOpponents)
{
    using Fennick::SaveModule::EAgentType;
    Fennick::SaveModule::LocalGameSave save;
    auto seat = [&](EAgentType type) {
        Fennick::SaveModule::LocalGameSavePlayerInfo info;
        info.SetAgentType(type);
        save.Players.push_back(info);
    };
    seat(EAgentType::Human);
    // A lone human seat is the user's own and is not named, so nothing follows "VS ".
    EXPECT_EQ(UI::ResumeGamePageGameInfo::OpponentsText(save), "VS ");
    seat(EAgentType::Human);
    seat(EAgentType::Human);
    seat(EAgentType::AI);
    // Four seats now, three human and one AI. The user's own is left out, which gives two humans
    // and one AI, each kind with its count.
    EXPECT_EQ(UI::ResumeGamePageGameInfo::OpponentsText(save),
              "VS " + LocalizationInterface::GetLocalizedText("Menus/Human") + " (2), " +
                  LocalizationInterface::GetLocalizedText("Menus/AI") + " (1)");
}

}  // namespace
}  // namespace pagetest
