/*
 * Reads the credits text line by line and moves one text object per line up through the page. One
 * line waits, prepared, below the start marker; Update moves it into the scrolling list once the
 * line before it has risen far enough, then prepares the next from the stream. Lines join the list
 * at the back and leave it at the front, each stored with the index of its style so that it
 * returns to the right pool. Awake has to fill the pools and set m_Ready before OnEnable can start
 * a run.
 */
#include "ui/common/UICredits.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace Orvo {

engine::Text* UICredits::IdentifierParameters::Make(engine::Transform* parent) const
{
    engine::Text* text =
        engine::UiFactory::CreateText(parent, "", m_fontSize, m_color, engine::TextAnchor::MiddleCenter);
    if (m_bold) text->fontStyle = engine::Text::FontStyle::Bold;
    auto* rect = UI::PageView::RectOf(text);
    // With both anchors on one point the size delta is the line's own size, which GetHalfHeight
    // relies on: font size 48 gives a height of 67.2 and a half height of 33.6.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({1000.f, static_cast<float>(m_fontSize) * 1.4f});
    return text;
}

void UICredits::IdentifierParameters::InitializePool(engine::Transform* parent)
{
    // A negative length counts as 0, since the cast below would turn it into a huge size.
    const int length = std::max(m_poolLength, 0);
    m_instances.clear();
    m_instanceUsed.assign(std::size_t(length), false);
    for (int i = 0; i < length; ++i) {
        engine::Text* line = Make(parent);
        line->GetGameObject()->SetActive(false);
        m_instances.push_back(line);
    }
}

// Takes the first free line of the pool. When none is free it makes an extra one that is not
// entered in m_instances, which is how ReleaseInstance later knows to destroy it instead of
// keeping it.
engine::Text* UICredits::IdentifierParameters::AcquireInstance(engine::Transform* parent)
{
    for (std::size_t i = 0; i < m_instances.size(); ++i) {
        if (m_instanceUsed[i]) continue;
        m_instanceUsed[i] = true;
        m_instances[i]->GetGameObject()->SetActive(true);
        return m_instances[i];
    }
    if (!m_instances.empty())
        Log::WarningPerf("Credits : a pool of " + std::to_string(m_instances.size()) + " is not enough.");
    engine::Text* extra = Make(parent);
    extra->GetGameObject()->SetActive(true);
    return extra;
}

// Must be called on the style that gave the line out: another style would not find it in its pool
// and would destroy it.
void UICredits::IdentifierParameters::ReleaseInstance(engine::Text* line)
{
    for (std::size_t i = 0; i < m_instances.size(); ++i) {
        if (m_instances[i] != line) continue;
        m_instanceUsed[i] = false;
        line->GetGameObject()->SetActive(false);
        return;
    }
    engine::Object::Destroy(line->GetGameObject());
}

void UICredits::IdentifierParameters::ReleaseAllInstances()
{
    for (std::size_t i = 0; i < m_instances.size(); ++i) {
        m_instances[i]->GetGameObject()->SetActive(false);
        m_instanceUsed[i] = false;
    }
}

UICredits* UICredits::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = UI::PageView::CreatePage<UICredits>(parent, "CreditPage");
    page->m_NeedBackground = true;
    std::ifstream in(std::string(Assets::GetRoot()) + "/ui/Credits.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    page->m_creditsFile = text.str();
    RectTransform* begin = UiFactory::CreateRect("Begin", page->GetTransform());
    begin->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    begin->SetAnchoredPosition({0.f, -380.f});
    RectTransform* end = UiFactory::CreateRect("End", page->GetTransform());
    end->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    end->SetAnchoredPosition({0.f, 380.f});
    page->m_beginPlaceholder = begin;
    page->m_endPlaceHolder = end;
    page->m_default =
        IdentifierParameters{UI::PageView::TitleSize, UiFactory::GetTheme().text, false, 12, 0.f, 6.f, {}, {}};
    // The first matching prefix wins, so the longer one comes first: with "#" in front, "##Art"
    // would be shown as "#Art". Each prefix shares its index with its style in m_idParameters.
    page->m_identifiers = {"##", "#"};
    page->m_idParameters = {
        IdentifierParameters{UI::PageView::TitleSize + 2, UiFactory::GetTheme().accent, true, 4, 36.f, 8.f, {}, {}},
        IdentifierParameters{48, UiFactory::GetTheme().text, true, 2, 60.f, 16.f, {}, {}}};
    page->m_onEndCreditsEvents.push_back([page] { page->OnCloseButtonClick(); });
    return page;
}

void UICredits::Awake()
{
    UI::PageBase::Awake();
    // Without a text m_Ready stays false, so no pool is made and OnEnable and Update stop after
    // their base calls.
    if (m_creditsFile.empty()) {
        Log::Error("There is no credits file set in " + GetGameObject()->GetName());
        SetEnabled(false);
        return;
    }
    m_updatableElements.clear();
    m_nextElement = nullptr;
    m_spaceAfterLastElement = 0.f;
    m_default.InitializePool(GetTransform());
    for (auto& style : m_idParameters) style.InitializePool(GetTransform());
    m_Ready = true;
}

void UICredits::OnEnable()
{
    UI::PageBase::OnEnable();
    if (!m_Ready) return;
    // A fresh stream goes back to the first line, and the speed is reset with it, so a change to
    // m_speed lasts for one run.
    m_reader = std::istringstream(m_creditsFile);
    m_speed = m_baseSpeed;
    PrepareNextLabel();
}

void UICredits::OnDisable()
{
    // Scrolling lines are released one by one because some may be extras, which have to be
    // destroyed. The release of whole pools below also catches a pooled line still waiting in
    // m_nextElement.
    for (auto& [style, line] : m_updatableElements) StyleOf(style).ReleaseInstance(line);
    m_updatableElements.clear();
    m_default.ReleaseAllInstances();
    for (auto& style : m_idParameters) style.ReleaseAllInstances();
    m_nextElement = nullptr;
    m_reader = std::istringstream();
    UI::PageBase::OnDisable();
}

float UICredits::GetHalfHeight(engine::Text* line) { return UI::PageView::RectOf(line)->GetSize().y * 0.5f; }

// Leaves m_nextElement null at the end of the text, which tells Update that nothing is left to
// add. An empty line still takes a text object and so scrolls as a blank gap.
void UICredits::PrepareNextLabel()
{
    m_nextElement = nullptr;
    std::string text;
    if (!std::getline(m_reader, text)) return;
    // The file is read in binary mode, so a carriage return before the line feed would otherwise
    // stay in the shown text.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A line without a known prefix keeps -1, which StyleOf maps to m_default.
    int style = -1;
    for (std::size_t i = 0; i < m_identifiers.size() && i < m_idParameters.size(); ++i) {
        if (text.rfind(m_identifiers[i], 0) == 0) {
            style = static_cast<int>(i);
            text = text.substr(m_identifiers[i].size());
            break;
        }
    }
    engine::Text* line = StyleOf(style).AcquireInstance(GetTransform());
    line->SetText(text);
    const engine::Vector2 at = m_beginPlaceholder->GetAnchoredPosition();
    UI::PageView::RectOf(line)->SetAnchoredPosition({at.x, at.y - GetHalfHeight(line)});
    m_nextElement = line;
    m_nextElementParameters = style;
}

void UICredits::NotifyOnEndCredits()
{
    for (auto& handler : m_onEndCreditsEvents)
        if (handler) handler();
}

void UICredits::Update()
{
    UI::PageBase::Update();
    if (!m_Ready) return;
    const float step = m_speed * engine::Time::GetUnscaledDeltaTime();
    const float endY = m_endPlaceHolder->GetAnchoredPosition().y;
    for (auto& [style, line] : m_updatableElements) {
        auto* rect = UI::PageView::RectOf(line);
        const engine::Vector2 p = rect->GetAnchoredPosition();
        // The stop point lies one unit past the removal point tested below, so a line held there
        // passes that test: at font size 48, 380 + 33.6 + 1 = 414.6 against 413.6.
        const float target = endY + GetHalfHeight(line) + 1.f;
        rect->SetAnchoredPosition({p.x, std::min(target, p.y + step)});
    }
    while (!m_updatableElements.empty()) {
        auto [style, line] = m_updatableElements.front();
        if (UI::PageView::RectOf(line)->GetAnchoredPosition().y < endY + GetHalfHeight(line)) break;
        StyleOf(style).ReleaseInstance(line);
        m_updatableElements.erase(m_updatableElements.begin());
    }
    if (m_nextElement) {
        bool room = m_updatableElements.empty();
        if (!room) {
            // The gap counts from the newest line's centre. After a "#" line
            // m_spaceAfterLastElement is 33.6 + 16 = 49.6; a "##" line adds 36 before itself, so
            // it enters once that centre is 85.6 above the marker, at y = -294.4.
            const float newest = UI::PageView::RectOf(m_updatableElements.back().second)->GetAnchoredPosition().y;
            room = newest - m_beginPlaceholder->GetAnchoredPosition().y >=
                   m_spaceAfterLastElement + StyleOf(m_nextElementParameters).m_spaceBefore;
        }
        if (room) {
            m_updatableElements.emplace_back(m_nextElementParameters, m_nextElement);
            m_spaceAfterLastElement = GetHalfHeight(m_nextElement) + StyleOf(m_nextElementParameters).m_spaceAfter;
            PrepareNextLabel();
            return;
        }
    }
    // Both conditions are needed: the list is also empty at the start, while the first line still
    // waits.
    if (m_updatableElements.empty() && !m_nextElement) NotifyOnEndCredits();
}

}  // namespace Orvo
