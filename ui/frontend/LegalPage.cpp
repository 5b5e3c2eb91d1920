/*
 * Builds the two-tab window of legal texts and refills a tab's text as it is scrolled. Build
 * creates the widgets with empty texts and ties each scroll view to its entry in tabPages; Start
 * then fills both entries and shows the first. From there a scroll event reaches the tab's
 * OnScrollbarValueChanged, which may shift currentKeyId and call UpdateText, and that sets the
 * thresholds the next event is tested against.
 */
#include "ui/frontend/LegalPage.h"

#include <cstdio>

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"

namespace UI {

void LegalPage::TabPage::UpdateText()
{
    Text.clear();
    totalLines = 0.f;
    linesCount.clear();
    for (int n = currentKeyId; n < currentKeyId + PAGE_LOADED_COUNT; ++n) {
        char key[8];
        std::snprintf(key, sizeof key, "%02d", n);
        const std::string paragraph = LocalizationInterface::GetLocalizedText(keyPrefixe + key) + "\n\n";
        // Starts at 1 and also counts the two newlines appended above, so a one-line paragraph
        // weighs 3. Four of them total 12, giving tochangeBefore 0.75 and tochangeAfter 0.25.
        // Lines wrapped by the layout are not counted, so the shares are approximate.
        int parts = 1;
        for (char c : paragraph) parts += c == '\n';
        linesCount.push_back(parts);
        totalLines += static_cast<float>(parts);
        Text += paragraph;
    }
    if (textMesh) textMesh->SetText(Text);
    tochangeBefore = 1.f - static_cast<float>(linesCount.front()) / totalLines;
    tochangeAfter = static_cast<float>(linesCount.back()) / totalLines;
}

bool LegalPage::TabPage::OnScrollbarValueChanged(float v)
{
    // A paragraph must remain after the window: with max 12 the last slide goes from 8 to 9, which
    // shows 9 to 12. Comparing with lastvalue keeps upward scrolling near the end from sliding the
    // window on.
    if (currentKeyId + PAGE_LOADED_COUNT <= max && v < lastvalue && v <= tochangeAfter) {
        ++currentKeyId;
        UpdateText();
        return true;
    }
    if (currentKeyId > 1 && v > lastvalue && v >= tochangeBefore) {
        --currentKeyId;
        UpdateText();
        return true;
    }
    lastvalue = v;
    return false;
}

LegalPage* LegalPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<LegalPage>(parent, "LegalPage");
    page->m_NeedBackground = true;
    constexpr float width = 900.f, height = 640.f;
    Transform* w = PageView::PageWindow(page, width, height)->GetTransform();
    const char* tabs[] = {"Legal/PrivacyTitle", "Legal/TermsTitle"};
    for (int i = 0; i < 2; ++i) {
        Button* b = PageView::LocButton(w, i == 0 ? "PrivacyTab" : "TermsTab", tabs[i]);
        UiFactory::Place(PageView::RectOf(b), 30.f + 230.f * static_cast<float>(i), 20.f, 220.f, 40.f);
        b->OnClick().Subscribe([page, i] { page->ShowTab(i); });
        RectTransform* content = nullptr;
        ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
        scroll->GetGameObject()->AddComponent<ScrollRectController>();
        scroll->GetGameObject()->SetName(i == 0 ? "PrivacyPolicy" : "Terms");
        UiFactory::Place(PageView::RectOf(scroll), 30.f, 76.f, width - 60.f, height - 160.f);
        Text* text = UiFactory::CreateText(content, "", PageView::BodySize, UIDataSets::Color("Text/Primary"),
                                           TextAnchor::UpperLeft);
        text->GetGameObject()->SetName(i == 0 ? "PrivacyPolicyText" : "TermsText");
        text->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = width - 90.f;
        TabPage& tab = page->tabPages[i];
        tab.max = i == 0 ? MAX_PP : MAX_TOS;
        tab.keyPrefixe = i == 0 ? "Legal/PP_" : "Legal/TOS_";
        tab.textMesh = text;
        tab.scroll = scroll;
        // The index is captured by value because the loop has ended by the time an event arrives.
        scroll->onValueChanged.Subscribe(
            [page, i](engine::Vector2 position) { page->tabPages[i].OnScrollbarValueChanged(position.y); });
        page->m_Views[i] = scroll->GetGameObject();
    }
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), width - 190.f, height - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

void LegalPage::Start()
{
    PageBase::Start();
    // Both tabs are filled up front, since ShowTab loads no text.
    tabPages[0].UpdateText();
    tabPages[1].UpdateText();
    ShowTab(PP_SCREEN);
}

// Switching changes nothing but which view is active, so a hidden tab keeps its own paragraph
// window.
void LegalPage::ShowTab(int tab)
{
    for (int i = 0; i < 2; ++i)
        if (m_Views[i]) m_Views[i]->SetActive(i == tab);
}

}  // namespace UI
