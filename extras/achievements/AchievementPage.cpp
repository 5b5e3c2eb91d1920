/*
 * Builds the achievement list and its detail panel and keeps both in step with the manager's
 * progress records. Build lays out the empty page, OnLoad makes the list buttons over several
 * frames, and AfterEnterStack refreshes them and adds those still lacking. A click runs from the
 * button through its callback to the page, which moves the selected mark and fills the detail
 * panel from the manager. Both passes look a button up in m_PanelDictionary by achievement id
 * before making one, so they can run over the same records without doubling a row.
 */
#include "extras/achievements/AchievementPage.h"

#include <algorithm>

#include "engine/core/WeakRef.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "foundation/EnumInfo.h"
#include "ui/common/PageLoadPacing.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

using Fennick::AchievementModule::AchievementManager;

namespace {

// A row takes 44 units of list height, of which the button fills 40, leaving a gap of 4 before the
// next one.
constexpr float kRowHeight = 44.f;
constexpr float kRowWidth = 392.f;

}  // namespace

// The list button ------------------------------------------------------------------------------------------------

AchievementButton* AchievementButton::Create(engine::Transform* parent)
{
    using namespace engine;
    engine::Button* button = UiFactory::CreateButton(parent, "");
    // The factory's own caption goes at once, because the row has a separate Title placed beside
    // the icon.
    if (Text* label = button->GetComponentInChildren<Text>()) engine::Object::DestroyImmediate(label->GetGameObject());
    if (auto* background = button->GetGameObject()->GetComponent<Image>())
        background->color = UiFactory::GetTheme().panelLight;
    auto* result = button->GetGameObject()->AddComponent<AchievementButton>();
    result->m_Button = button;
    Transform* t = button->GetTransform();
    result->SelectedMark =
        UiFactory::CreatePanel(t, "Selected", AchievementPage::IconColor(true), 2.f)->GetGameObject();
    UiFactory::Place(PageView::RectOf(result->SelectedMark->GetComponent<Image>()), 0.f, 0.f, 4.f, kRowHeight - 4.f);
    result->SelectedMark->SetActive(false);
    result->Icon = UiFactory::CreatePanel(t, "Icon", AchievementPage::IconColor(false), 14.f);
    UiFactory::Place(result->Icon->GetRectTransform(), 10.f, 6.f, 28.f, 28.f);
    result->Title =
        UiFactory::CreateText(t, "", PageView::BodySize, UiFactory::GetTheme().text, TextAnchor::MiddleLeft);
    result->Title->GetGameObject()->SetName("Title");
    // The title runs from 48 to 350, just short of the completed mark, which covers 352 to 384 of
    // the 392 wide row.
    UiFactory::Place(result->Title->GetRectTransform(), 48.f, 0.f, kRowWidth - 90.f, kRowHeight - 4.f);
    result->CompletedMark = UiFactory::CreateText(t, "\u2713", PageView::TitleSize, AchievementPage::IconColor(true),
                                                  TextAnchor::MiddleCenter)
                                ->GetGameObject();
    result->CompletedMark->SetName("Completed");
    UiFactory::Place(PageView::RectOf(result->CompletedMark->GetComponent<Text>()), kRowWidth - 40.f, 0.f, 32.f,
                     kRowHeight - 4.f);
    result->NotCompletedMark = UiFactory::CreateRect("NotCompleted", t)->GetGameObject();
    return result;
}

// May be called again for the same button, as OnLoad and AfterEnterStack do: icon, title and marks
// are set anew, so an unlock made since the last call shows up. Without a manager the title falls
// back to the enumerator's name.
void AchievementButton::Initialize(const Fennick::SaveModule::AchievementProgression& record,
                                   std::function<void(AchievementButton*)> onSelected)
{
    AchievementID = static_cast<::EAchievement>(record.AchievementID);
    GetGameObject()->SetName("Achievement_" + Orvo::EnumInfo<::EAchievement>::GetName(AchievementID));
    AchievementManager* manager = AchievementManager::Instance();
    const bool unlocked = record.AchievementActivated;
    if (Icon) Icon->color = AchievementPage::IconColor(unlocked);
    if (Title)
        Title->SetText(manager ? manager->GetAchievementTitle(AchievementID)
                               : Orvo::EnumInfo<::EAchievement>::GetName(AchievementID));
    if (CompletedMark) CompletedMark->SetActive(unlocked);
    if (NotCompletedMark) NotCompletedMark->SetActive(!unlocked);
    m_OnSelected = std::move(onSelected);
    // Subscribes once, a zero token meaning not yet subscribed; a second subscription would run
    // the callback twice per click. The handler reads m_OnSelected when clicked, so a later
    // Initialize can replace the callback without subscribing again.
    if (m_Button && m_ClickToken == 0)
        m_ClickToken = m_Button->OnClick().Subscribe([this] {
            // The page goes first and clears the previous button's mark; this button then lights
            // its own, even if it was already current and the page left the marks alone.
            if (m_OnSelected) m_OnSelected(this);
            if (SelectedMark) SelectedMark->SetActive(true);
        });
}

void AchievementButton::OnPanelSelected(const AchievementButton* panel)
{
    // Compares addresses, not ids: the button passed in lights its mark, while another one or null
    // clears it.
    if (SelectedMark) SelectedMark->SetActive(panel == this);
}

// The page -------------------------------------------------------------------------------------------------------

engine::Color AchievementPage::IconColor(bool unlocked)
{
    return unlocked ? engine::Color::FromBytes(232, 184, 64) : engine::Color::FromBytes(74, 82, 100);
}

// Invalid is among the names counted, hence the minus one: 47 names give 46 list entries.
int AchievementPage::ListCount() { return Orvo::EnumInfo<::EAchievement>::Count() - 1; }

// The window is 960 wide with a margin of 28 at each side: the list spans 28 to 440, the detail
// panel 468 to 932, and the Back button ends at 932 too. A larger kRowWidth widens the list but
// does not move the detail panel, whose place is a fixed number.
AchievementPage* AchievementPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<AchievementPage>(parent, "AchievementPage");
    page->PageEnumValue = EPage::AchievementPage;
    page->m_NeedBackground = true;
    Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", 960.f, 600.f);
    page->m_WindowTransform = window->GetRectTransform();
    Transform* w = window->GetTransform();
    Text* heading = PageView::Label(w, "Achievements/PageTitle", PageView::PageTitleSize, TextAnchor::UpperLeft);
    UiFactory::Place(heading->GetRectTransform(), 28.f, 18.f, 600.f, 40.f);

    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
    scroll->GetGameObject()->SetName("List");
    UiFactory::Place(PageView::RectOf(scroll), 28.f, 72.f, kRowWidth + 20.f, 500.f);
    page->AchievementButtonsContainer = content;

    Image* detail = UiFactory::CreatePanel(w, "Detail", UiFactory::GetTheme().panelLight, 10.f);
    UiFactory::Place(detail->GetRectTransform(), 468.f, 72.f, 464.f, 500.f);
    Transform* d = detail->GetTransform();
    page->AchievementBigIcon = UiFactory::CreatePanel(d, "BigIcon", IconColor(false), 48.f);
    UiFactory::Place(page->AchievementBigIcon->GetRectTransform(), 184.f, 28.f, 96.f, 96.f);
    page->AchievementTitle =
        UiFactory::CreateText(d, "", PageView::TitleSize, UiFactory::GetTheme().text, TextAnchor::UpperCenter);
    page->AchievementTitle->GetGameObject()->SetName("Title");
    UiFactory::Place(page->AchievementTitle->GetRectTransform(), 20.f, 144.f, 424.f, 30.f);
    page->AchievementDescription =
        UiFactory::CreateText(d, "", PageView::BodySize, UiFactory::GetTheme().text, TextAnchor::UpperCenter);
    page->AchievementDescription->GetGameObject()->SetName("Description");
    UiFactory::Place(page->AchievementDescription->GetRectTransform(), 20.f, 184.f, 424.f, 120.f);
    // Right-aligned up to 224, with the total left-aligned from 232, so two texts read as one
    // figure while only the progress changes colour.
    page->AchievementTextProgress =
        UiFactory::CreateText(d, "", PageView::PageTitleSize, page->AchievementNotCompleted, TextAnchor::MiddleRight);
    page->AchievementTextProgress->GetGameObject()->SetName("Progress");
    UiFactory::Place(page->AchievementTextProgress->GetRectTransform(), 20.f, 330.f, 204.f, 40.f);
    page->AchievementTextTotal =
        UiFactory::CreateText(d, "", PageView::PageTitleSize, UiFactory::GetTheme().muted, TextAnchor::MiddleLeft);
    page->AchievementTextTotal->GetGameObject()->SetName("Total");
    UiFactory::Place(page->AchievementTextTotal->GetRectTransform(), 232.f, 330.f, 212.f, 40.f);

    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 772.f, 24.f, 160.f, 36.f);
    page->BackButton = back;
    return page;
}

// Null means that the achievement has no button: the two filling passes then make one, and
// SetPanelSelected has no old mark to clear.
AchievementButton* AchievementPage::PanelOf(::EAchievement achievement) const
{
    for (const auto& [id, button] : m_PanelDictionary)
        if (id == achievement) return button;
    return nullptr;
}

void AchievementPage::Place(AchievementButton* button, int index)
{
    // Row 3, for example, starts at 44 * 3 = 132 and ends at 172.
    engine::UiFactory::Place(PageView::RectOf(button), 0.f, kRowHeight * static_cast<float>(index), kRowWidth,
                             kRowHeight - 4.f);
    if (auto* element = button->GetGameObject()->GetComponent<engine::LayoutElement>()) {
        element->preferredHeight = kRowHeight - 4.f;
        element->preferredWidth = kRowWidth;
    }
}

AchievementButton* AchievementPage::AddButton(const Fennick::SaveModule::AchievementProgression& record, int index)
{
    AchievementButton* button = AchievementButton::Create(AchievementButtonsContainer);
    // The layout element must exist before Place runs, since Place sets the preferred size only on
    // one it finds.
    if (!button->GetGameObject()->GetComponent<engine::LayoutElement>())
        button->GetGameObject()->AddComponent<engine::LayoutElement>();
    Place(button, index);
    m_PanelDictionary.emplace_back(static_cast<::EAchievement>(record.AchievementID), button);
    return button;
}

engine::Task AchievementPage::OnLoad()
{
    // The page may go while it is still loading (the program quits): each frame starts by asking.
    engine::WeakRef<AchievementPage> self(this);
    co_await PageBase::OnLoad();
    if (!self.Get()) co_return;
    const auto& progression = AchievementManager::AchievementProgression();
    // The length is tested again each round and the record fetched anew, because the list may
    // change while the coroutine waits between two buttons.
    for (int index = 0; index < ListCount() && index < static_cast<int>(progression.size()); ++index) {
        if (!self.Get()) co_return;
        const auto& record = progression[std::size_t(index)];
        const auto id = static_cast<::EAchievement>(record.AchievementID);
        AchievementButton* button = PanelOf(id);
        if (!button) button = AddButton(record, index);
        button->Initialize(record, [this](AchievementButton* panel) { OnPanelSelected(panel); });
        // One button a frame, or several while the start-up loads the main menu behind the splash.
        co_await Orvo::PageLoadPacing::NextStep();
    }
}

void AchievementPage::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    AchievementManager* manager = AchievementManager::Instance();
    const auto& progression = AchievementManager::AchievementProgression();
    for (int index = 0; index < ListCount() && index < static_cast<int>(progression.size()); ++index) {
        const auto& record = progression[std::size_t(index)];
        AchievementButton* button = PanelOf(static_cast<::EAchievement>(record.AchievementID));
        // Records that came after the load (the progress was read later) get their button now.
        if (!button) button = AddButton(record, index);
        // Asked again on each entry, so a button can appear once its achievement is no longer
        // hidden. Without a manager nothing is hidden.
        button->GetGameObject()->SetActive(!(manager && manager->IsAchievementHidden(button->AchievementID)));
        button->Initialize(record, [this](AchievementButton* panel) { OnPanelSelected(panel); });
    }
    if (!m_HasSelectedPanel && !m_PanelDictionary.empty()) {
        AchievementButton* first = m_PanelDictionary.front().second;
        // Called directly because OnPanelSelected skips the marking when the id is already
        // current. m_CurrentPanelID starts at 0, so with FirstJourney as the first record that
        // call alone would fill the detail panel but leave the button unmarked.
        SetPanelSelected(first);
        OnPanelSelected(first);
        m_HasSelectedPanel = true;
    } else {
        // Later entries keep the chosen achievement and only reread its texts and progress. An
        // empty list also ends here, with m_HasSelectedPanel still false, so that a later entry
        // can select the first button.
        SetData(m_CurrentPanelID);
    }
}

void AchievementPage::OnUnload()
{
    // The buttons go before the list that points to them is cleared; after that PanelOf finds
    // nothing, and the next OnLoad makes new ones.
    for (const auto& [id, button] : m_PanelDictionary)
        if (button) engine::Object::Destroy(button->GetGameObject());
    m_PanelDictionary.clear();
    PageBase::OnUnload();
}

// Changes at most two buttons. With id 2 current and the button of id 3 passed in, the first
// clears its mark, the second lights up and the current id becomes 3. Null clears the mark but
// keeps the id.
void AchievementPage::SetPanelSelected(AchievementButton* panel)
{
    if (AchievementButton* current = PanelOf(m_CurrentPanelID)) current->OnPanelSelected(panel);
    if (panel) {
        panel->OnPanelSelected(panel);
        m_CurrentPanelID = panel->AchievementID;
    }
}

void AchievementPage::OnPanelSelected(AchievementButton* panel)
{
    if (panel && panel->AchievementID != m_CurrentPanelID) SetPanelSelected(panel);
    // Runs even when the current button is clicked again, which rereads its progress.
    SetData(m_CurrentPanelID);
}

// Works from the id alone, so the achievement needs no button. Without a manager the panel keeps
// what it showed.
void AchievementPage::SetData(::EAchievement achievement)
{
    AchievementManager* manager = AchievementManager::Instance();
    if (!manager) return;
    const bool unlocked = manager->IsAchievementActivated(achievement);
    if (AchievementBigIcon) AchievementBigIcon->color = IconColor(unlocked);
    if (AchievementTitle) AchievementTitle->SetText(manager->GetAchievementTitle(achievement));
    if (AchievementDescription) AchievementDescription->SetText(manager->GetAchievementDescription(achievement));
    if (AchievementTextProgress) {
        AchievementTextProgress->SetText(std::to_string(manager->GetAchievementProgressionValue(achievement)));
        AchievementTextProgress->color = unlocked ? AchievementCompleted : AchievementNotCompleted;
    }
    // The separator belongs to this text: 2 steps out of 3 are written as "2" and " / 3".
    if (AchievementTextTotal)
        AchievementTextTotal->SetText(" / " + std::to_string(manager->GetNumberOfStepsAchievement(achievement)));
}

}  // namespace UI
