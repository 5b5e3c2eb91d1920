/*
 * Decides whether the user is asked to rate the app, shows the three-button prompt and records the
 * answer. RatingPopup keeps the rules in static methods, while RatePopupPage turns each click into
 * one of its answers and then leaves the page stack. The outcome lives in the HasRated setting,
 * which Show reads before it asks. Show either pushes the page or raises the closed event, and
 * each answer raises that event too, so a caller can wait on it alone.
 */
#include "ui/frontend/RatingPopup.h"

#include "app/ApplicationManager.h"
#include "engine/core/UrlOpener.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

Orvo::ConsoleVariable<std::string> RatingPopup::AndroidApplicationBundleId(
    "com.solwend.game", Orvo::PreferencesContainer::GetVarNameForType("UI.RatingPopup", "AndroidApplicationBundleId"),
    "The app's id in the store, appended to the store page address");
Orvo::ConsoleVariable<std::string> RatingPopup::AppleApplicationId(
    "0", Orvo::PreferencesContainer::GetVarNameForType("UI.RatingPopup", "AppleApplicationId"),
    "The app's id in the other store");
Orvo::ConsoleVariable<std::string> RatingPopup::StorePageAddress(
    "", Orvo::PreferencesContainer::GetVarNameForType("UI.RatingPopup", "StorePageAddress"),
    "The store page of the app, without its id; empty for a build sold in no store, which never asks for a rating");

engine::Event<>& RatingPopup::OnRatingPopupClosed()
{
    // Built on the first call, so code that subscribes during static initialisation already finds
    // it; all callers share this one event.
    static engine::Event<> s_Closed;
    return s_Closed;
}

// Null while there is no application or no configuration. Show then treats the user as not having
// rated, and MarkRated sets no flag.
Fennick::SaveModule::ApplicationSettings* RatingPopup::Settings()
{
    ApplicationManager* app = ApplicationManager::Instance();
    return app && app->Configuration() ? &app->Configuration()->Settings : nullptr;
}

// Also called for a refusal, so HasRated means that the user is not to be asked again, not that a
// rating was given.
void RatingPopup::MarkRated()
{
    if (auto* settings = Settings()) settings->HasRated = true;
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SaveGameConfiguration();
}

bool RatingPopup::HasStore() { return !StorePageAddress.Value().empty(); }

void RatingPopup::Show()
{
    const auto* settings = Settings();
    UIManager* pages = UIManager::Instance();
    // Without a store there is nothing to rate: the prompt is skipped as for a user who already rated.
    if (!HasStore() || (settings && settings->HasRated) || !pages || !pages->IsLoaded(EPage::RatingPopupPage)) {
        // A missing page manager or a page that is not loaded ends here too, so whoever waits for
        // the prompt to close is not held up.
        OnRatingPopupClosed().Raise();
        return;
    }
    pages->Push(EPage::RatingPopupPage, true, nullptr);
}

void RatingPopup::OnRateNow()
{
    // With an empty store page the joined text would still be "com.solwend.game", so HasStore is
    // tested by itself instead of checking this address for emptiness.
    const std::string address = StorePageAddress.Value() + AndroidApplicationBundleId.Value();
    // Only a store page that opened counts as rated; otherwise the prompt comes back at a later run.
    if (HasStore() && engine::UrlOpener::Open(address)) MarkRated();
    else Orvo::Log::Warning("Rating: the store page " + address + " could not be opened", Orvo::LogTags::UI);
    OnRatingPopupClosed().Raise();
}

// Leaves HasRated untouched, which is what lets a later Show ask again.
void RatingPopup::OnLater() { OnRatingPopupClosed().Raise(); }

void RatingPopup::OnNoThanks()
{
    MarkRated();
    OnRatingPopupClosed().Raise();
}

void RatingPopup::OnIOSPopup(int buttonIndex)
{
    switch (buttonIndex) {
    case 0: OnRateNow(); break;
    case 1: OnLater(); break;
    case 2: OnNoThanks(); break;
    default: break;
    }
}

RatePopupPage* RatePopupPage::Build(engine::Transform* parent)
{
    using namespace engine;
    constexpr float width = 560.f, height = 300.f;
    auto* page = PageView::CreatePage<RatePopupPage>(parent, "RatingPopupPage");
    page->m_NeedBackground = true;
    Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", width, height);
    window->color = UIDataSets::Color("Surface/Panel");
    Transform* w = window->GetTransform();
    page->m_WindowTransform = window->GetRectTransform();
    Text* title = PageView::Label(w, "Menus/RateTitle", PageView::PageTitleSize, TextAnchor::MiddleLeft);
    title->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(PageView::RectOf(title), 30.f, 20.f, width - 60.f, 40.f);
    Text* message = PageView::Label(w, "Menus/RateMessage", PageView::BodySize, TextAnchor::UpperLeft);
    UiFactory::Place(PageView::RectOf(message), 30.f, 74.f, width - 60.f, 120.f);
    // Three buttons share the width between two 30 margins and two 12 gaps: (560 - 60 - 24) / 3 is
    // about 158.7. They start at about 30, 200.7 and 371.3, and the last one ends at 530.
    const float buttonWidth = (width - 60.f - 2 * 12.f) / 3.f;
    auto button = [&](const char* name, const char* key, int index) {
        Button* b = PageView::LocButton(w, name, key);
        UiFactory::Place(PageView::RectOf(b), 30.f + (buttonWidth + 12.f) * static_cast<float>(index), height - 74.f,
                         buttonWidth, 44.f);
        return b;
    };
    page->RateNowButton = button("RateNowButton", "Menus/RateNow", 0);
    page->AskMeLaterButton = button("AskMeLaterButton", "Menus/RateLater", 1);
    page->NoThanksButton = button("NoThanksButton", "Menus/RateNoThanks", 2);
    page->RateNowButton->OnClick().Subscribe([page] { page->OnRateNowTriggered(); });
    page->AskMeLaterButton->OnClick().Subscribe([page] { page->OnAskMeLaterTriggered(); });
    page->NoThanksButton->OnClick().Subscribe([page] { page->OnNoThanksTriggered(); });
    return page;
}

// The answer raises the closed event before this runs, and a listener may already have removed the
// page, hence the look at the stack first.
void RatePopupPage::Close()
{
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::RatingPopupPage))
        pages->Pop(EPage::RatingPopupPage);
}

void RatePopupPage::OnRateNowTriggered()
{
    RatingPopup::OnRateNow();
    Close();
}

void RatePopupPage::OnAskMeLaterTriggered()
{
    RatingPopup::OnLater();
    Close();
}

void RatePopupPage::OnNoThanksTriggered()
{
    RatingPopup::OnNoThanks();
    Close();
}

}  // namespace UI
