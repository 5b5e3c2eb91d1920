/*
 * Shows the unlock banner for a set time and connects both achievement pages to the page registry
 * and the manager. The manager's hook shows the page with pooled parameters, InitializePage turns
 * them into texts and starts a coroutine on the manager, and that coroutine hides the page and
 * reports the end of the showcase. RegisterAchievementPages has to run before a manager is
 * created, because a manager copies the default hook when it is constructed.
 */
#include "extras/achievements/AchievementPopup.h"

#include "app/LocalizationInterface.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "extras/achievements/AchievementManager.h"
#include "extras/achievements/AchievementPage.h"
#include "foundation/PoolManager.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/frontend/PreferredColorPage.h"

namespace UI {

using Fennick::AchievementModule::AchievementManager;

// The object comes from a pool and may have been used before, so the achievement is written on
// each call.
AchievementPopup::PageParameters* AchievementPopup::PageParameters::Create(::EAchievement achievement)
{
    auto* parameters = Orvo::PoolManager::Acquire<PageParameters>();
    parameters->Achievement = achievement;
    return parameters;
}

AchievementPopup* AchievementPopup::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<AchievementPopup>(parent, "AchievementPopup");
    Image* panel = PageView::CenteredPanel(page->GetTransform(), "Banner", 520.f, 96.f);
    // At the top of the screen, below the game's top bar.
    if (RectTransform* rect = panel->GetRectTransform()) {
        // Anchor and pivot both sit at the top centre, so the offset counts from the screen's top
        // edge to the banner's: it covers 56 to 152 units down.
        rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetAnchoredPosition({0.f, -56.f});
    }
    // A notice only: the board cells and buttons beneath it stay in reach while it shows.
    panel->GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Text* heading =
        PageView::Label(panel->GetTransform(), "Achievements/Unlocked", PageView::SmallSize, TextAnchor::UpperCenter);
    // The three labels all stretch over the whole banner and are kept apart only by their upper,
    // middle and lower alignment. The offsets here and on the description inset the text by 12 at
    // the sides and 10 above and below, leaving 496 by 76 of the 520 by 96 panel.
    heading->GetRectTransform()->Stretch();
    heading->GetRectTransform()->SetOffsetMin({12.f, 10.f});
    heading->GetRectTransform()->SetOffsetMax({-12.f, -10.f});
    page->AchievementTextTotal =
        PageView::Label(panel->GetTransform(), "", PageView::TitleSize, TextAnchor::MiddleCenter);
    page->AchievementTextTotal->GetRectTransform()->Stretch();
    page->AchievementDescription =
        PageView::Label(panel->GetTransform(), "", PageView::SmallSize, TextAnchor::LowerCenter);
    page->AchievementDescription->GetRectTransform()->Stretch();
    page->AchievementDescription->GetRectTransform()->SetOffsetMin({12.f, 10.f});
    page->AchievementDescription->GetRectTransform()->SetOffsetMax({-12.f, -10.f});
    return page;
}

void AchievementPopup::InitializePage()
{
    PageBase::InitializePage();
    // The cast gives null when there are no parameters or they are of another page's type; the
    // banner then falls back to FirstJourney.
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    const ::EAchievement id = parameters ? parameters->Achievement : ::EAchievement::FirstJourney;
    const std::string name = Orvo::EnumInfo<::EAchievement>::GetName(id);
    AchievementManager* manager = AchievementManager::Instance();
    // Without a manager the text key is built from the enumerator's name, for example
    // "Achievements/title_NewHome".
    if (AchievementTextTotal)
        AchievementTextTotal->SetText(manager ? manager->GetAchievementTitle(id)
                                              : LocalizationInterface::GetLocalizedText("Achievements/title_" + name));
    if (AchievementDescription)
        AchievementDescription->SetText(manager ? manager->GetAchievementDescription(id)
                                                : LocalizationInterface::GetLocalizedText("Achievements/desc_" + name));
    // On the manager's component, so that the showcase goes on while this page is hidden.
    if (manager) manager->StartCoroutine(ShowPopup(m_TimeActive, m_TimeAnimeOut));
}

// With the page's default times the banner shows for 4 seconds and the showcase ends 1 second
// after it is hidden, which keeps the next queued one from starting while this one leaves. Both
// singletons are looked up after the waits, since either may be gone by then.
engine::Task AchievementPopup::ShowPopup(int timeActive, int timeOut)
{
    co_await engine::WaitForSeconds(static_cast<float>(timeActive));
    if (UIManager* pages = UIManager::Instance()) pages->HidePage(EPage::AchievementPopup);
    co_await engine::WaitForSeconds(static_cast<float>(timeOut));
    if (AchievementManager* manager = AchievementManager::Instance()) manager->AchievementShowcaseEnd();
}

void RegisterAchievementPages()
{
    PageRegistry::Entry list;
    list.Page = EPage::AchievementPage;
    list.Builder = [](engine::Transform* parent) { return AchievementPage::Build(parent); };
    list.ShowSample = [] {
        UIManager* pages = UIManager::Instance();
        if (!pages) return;
        // A picture of sample progress, kept in memory only.
        AchievementManager* manager = AchievementManager::Instance();
        // Sample progress is made only when no manager exists; a running one is shown with its own
        // records.
        if (!manager) {
            manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
            // The store is dropped before anything is loaded, so the sample neither reads nor
            // overwrites kept progress. The records must be completed before the calls below
            // change them, and the false flag keeps the sample unlocks off the online account.
            manager->Store.reset();
            manager->LoadDefinitions();
            manager->OnInitiationCompleted();
            manager->ActivateAchievement(::EAchievement::TutorialGameStructure, false);
            manager->ActivateAchievement(::EAchievement::NewHome, false);
            manager->SetAchievement(::EAchievement::Terraformer, 2);
        }
        pages->Push(EPage::AchievementPage, false, nullptr);
    };
    PageRegistry::Register(list);
    // The manager is looked up on each call, so the profile page gets the current count, or 0
    // while there is none.
    PlayerProfilePage::CompletedAchievementCount = [] {
        AchievementManager* manager = AchievementManager::Instance();
        return manager ? manager->GetNbCompletedAchievements() : 0;
    };

    PageRegistry::Entry popup;
    popup.Page = EPage::AchievementPopup;
    popup.Builder = [](engine::Transform* parent) { return AchievementPopup::Build(parent); };
    // The pop-up belongs to the game and not to the menus; where it is not loaded, the hook below
    // declines.
    popup.InMenu = false;
    popup.InGame = true;
    popup.ShowSample = [] {
        if (UIManager* pages = UIManager::Instance())
            pages->ShowPageWithParameters(EPage::AchievementPopup,
                                          AchievementPopup::PageParameters::Create(::EAchievement::NewHome));
    };
    PageRegistry::Register(popup);
    AchievementManager::DefaultShowPopup = [](::EAchievement id) {
        UIManager* pages = UIManager::Instance();
        // False tells the manager that nothing is on screen, so it ends the showcase at once and
        // does not wait for a call that would not come. Parameters are taken from the pool only
        // after this test.
        if (!pages || !pages->IsLoaded(EPage::AchievementPopup)) return false;
        pages->ShowPageWithParameters(EPage::AchievementPopup, AchievementPopup::PageParameters::Create(id));
        return true;
    };
}

}  // namespace UI
