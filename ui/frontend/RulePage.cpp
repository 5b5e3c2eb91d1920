/*
 * Builds a tabbed rules page from a fixed table of text keys. Each subject gives one header button
 * and one scroll view in the same place, and the two are registered as a pair in m_AvailableTabs.
 * A header's click passes its index to OnTabButtonClick of the base class, so table order, header
 * order and tab order must stay the same.
 */
#include "ui/frontend/RulePage.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"

namespace UI {

const std::vector<RulePage::Subject>& RulePage::Subjects()
{
    // Built once and kept for the whole run, so the reference handed out stays valid.
    static const std::vector<Subject> subjects{{"Rules/Goal_Title", "Rules/Goal_Text"},
                                               {"Rules/Generation_Title", "Rules/Generation_Text"},
                                               {"Rules/Actions_Title", "Rules/Actions_Text"},
                                               {"Rules/Tiles_Title", "Rules/Tiles_Text"}};
    return subjects;
}

RulePage* RulePage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<RulePage>(parent, "RulePage");
    page->m_NeedBackground = true;
    constexpr float width = 900.f, height = 640.f;
    Transform* w = PageView::PageWindow(page, width, height)->GetTransform();
    Text* title = PageView::Label(w, "Rules/Title", PageView::PageTitleSize, TextAnchor::MiddleLeft);
    title->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(PageView::RectOf(title), 30.f, 16.f, 400.f, 40.f);
    const auto& subjects = Subjects();
    // The tabs share the width inside the 30 margins with gaps of 8: for four subjects (900 - 60 -
    // 24) / 4 = 204, and the last one ends at 666 + 204 = 870.
    const float tabWidth =
        (width - 60.f - 8.f * static_cast<float>(subjects.size() - 1)) / static_cast<float>(subjects.size());
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        Button* header = PageView::LocButton(w, std::string("Tab_") + subjects[i].Title, subjects[i].Title);
        UiFactory::Place(PageView::RectOf(header), 30.f + static_cast<float>(i) * (tabWidth + 8.f), 64.f, tabWidth,
                         40.f);
        // The click handler takes its own copy of the index, as it runs long after the loop has
        // ended.
        const int index = static_cast<int>(i);
        header->OnClick().Subscribe([page, index] { page->OnTabButtonClick(index); });
        RectTransform* content = nullptr;
        ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
        scroll->GetGameObject()->AddComponent<ScrollRectController>();
        scroll->GetGameObject()->SetName(std::string("Content_") + subjects[i].Title);
        UiFactory::Place(PageView::RectOf(scroll), 30.f, 116.f, width - 60.f, height - 196.f);
        Text* text = PageView::Label(content, subjects[i].Text, PageView::BodySize, TextAnchor::UpperLeft);
        text->color = UIDataSets::Color("Text/Primary");
        // 810 wide in a view of 840, which leaves 30 free beside the text.
        text->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = width - 90.f;
        page->m_Texts.push_back(text);
        page->m_AvailableTabs.push_back({header, scroll->GetGameObject()});
    }
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), width - 190.f, height - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

}  // namespace UI
