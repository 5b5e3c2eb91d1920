/*
 * Builds and runs two windows: one to choose a preferred board colour or a random one, and one
 * that shows the player's profile. The colour page edits its own copy of the local save, GameData,
 * which both of its controls reach through pointers; Refresh redraws after a change and the back
 * button writes the copy to disk. The profile page gathers its values in Fill from RankInfo, the
 * connected player and the local save, which is how a newly saved colour reaches it. Its account
 * buttons hand over to the callbacks in SignInFlow.
 */
#include "ui/frontend/PreferredColorPage.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/OnlineRecords.h"
#include "ui/common/OnlineAvatars.h"
#include "ui/common/PageView.h"
#include "ui/common/SignInFlow.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/KarmaLevels.h"
#include "ui/frontend/MainMenuPage.h"

namespace UI {

namespace {

// Common frame of both pages. It also registers the back button with the page, so callers add only
// their own content.
engine::Image* Window(PageBase* page, float width, float height, const char* titleKey)
{
    using namespace engine;
    Image* window = PageView::PageWindow(page, width, height);
    PageView::PageHeading(window->GetTransform(), titleKey, 30.f, 14.f, width - 60.f);
    Button* back = PageView::LocButton(window->GetTransform(), "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, height - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return window;
}

}  // namespace

// Only creates the controls. They get their data in Start, which sets the GameData pointers.
PreferredColorPage* PreferredColorPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<PreferredColorPage>(parent, "PreferredBoardColorPage");
    page->m_NeedBackground = true;
    Image* window = Window(page, 600.f, 420.f, "Menus/PreferredBoardColor");
    Transform* w = window->GetTransform();
    page->m_ColorSelection = ColorOrderSelector::Build(w, 70.f, 80.f);
    page->m_RandomToggle = RandomToggle::Build(w, 70.f, 170.f, 460.f);
    page->m_SelectedColor = UiFactory::CreatePanel(w, "SelectedColor", Color{1.f, 1.f, 1.f, 1.f}, 8.f);
    UiFactory::Place(page->m_SelectedColor->GetRectTransform(), 70.f, 236.f, 40.f, 40.f);
    page->m_RandomColor = UiFactory::CreatePanel(w, "RandomColor", UIDataSets::Color("Text/Muted"), 20.f);
    // Lies exactly over the colour swatch; Refresh shows one of the two.
    UiFactory::Place(page->m_RandomColor->GetRectTransform(), 70.f, 236.f, 40.f, 40.f);
    page->m_ColorText =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    page->m_ColorText->GetGameObject()->SetName("ColorText");
    UiFactory::Place(page->m_ColorText->GetRectTransform(), 124.f, 236.f, 420.f, 40.f);
    return page;
}

// Order matters: the save is loaded and both pointers are set before Rebuild and Begin, so the
// controls start from the loaded data. The subscriptions come before Begin, so a change it raises
// is not missed.
void PreferredColorPage::Start()
{
    PageBase::Start();
    // Without a local save GameData keeps the values it was constructed with.
    if (auto stored = Fennick::SaveModule::UserGameData::LoadLocal()) GameData = *stored;
    // Both controls point into this page, so they edit the same object and must not outlive it.
    m_ColorSelection->GameData = &GameData;
    m_RandomToggle->GameData = &GameData;
    m_ColorSelection->Rebuild();
    m_RandomToggle->OnToggleChanged.Subscribe([this](bool) { Refresh(); });
    m_ColorSelection->ColorOrderChangedEvent.Subscribe([this] { Refresh(); });
    m_RandomToggle->Begin();
    Refresh();
}

// Derives the whole display from GameData and the selector, so it can be called after any change.
// With a random colour the selector is disabled and the disc replaces the swatch.
void PreferredColorPage::Refresh()
{
    const bool random = GameData.RandomColor;
    m_ColorSelection->SetEnable(!random);
    // A colour without a definition leaves the swatch as it was.
    if (const auto* definition = UIDataSets::Colors().GetPlayerColorDefinition(m_ColorSelection->PreferredColor()))
        m_SelectedColor->color = definition->MainColor;
    m_SelectedColor->GetGameObject()->SetActive(!random);
    m_RandomColor->GetGameObject()->SetActive(random);
    m_ColorText->SetText(LocalizationInterface::GetLocalizedText(random ? "Menus/PreferredBoardColorRandomDesc"
                                                                        : "Menus/PreferredBoardColorNotRandomDesc"));
}

bool PreferredColorPage::OnBackButtonClick()
{
    // The choices live only in memory until this point. Saving comes before the base call, so
    // whatever that call brings up can already load the new colour.
    GameData.SaveLocal();
    return PageBase::OnBackButtonClick();
}

PlayerProfilePage* PlayerProfilePage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<PlayerProfilePage>(parent, "PlayerProfilePage");
    page->m_NeedBackground = true;
    Image* window = Window(page, 600.f, 500.f, "Menus/Profile");
    Transform* w = window->GetTransform();
    page->m_AvatatImg = UiFactory::CreatePanel(w, "AvatarImage", UIDataSets::Color("Text/Muted"), 32.f);
    page->m_AvatatImg->shape = Image::Shape::Circle;
    // The right edge keeps a margin of 30 from the window's 600, which puts the left edge at 506.
    UiFactory::Place(page->m_AvatatImg->GetRectTransform(), 600.f - 30.f - 64.f, 12.f, 64.f, 64.f);
    float y = 80.f;
    // Adds a label and its value on one line, moves y on by 44 and returns the value's text for
    // Fill to write. The five calls below take 80 to 256 and leave y at 300.
    auto row = [&](const char* key, const char* name) {
        Text* label = PageView::Label(w, key, PageView::BodySize, TextAnchor::MiddleLeft);
        UiFactory::Place(PageView::RectOf(label), 40.f, y, 240.f, 36.f);
        Text* value =
            UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
        value->GetGameObject()->SetName(name);
        UiFactory::Place(value->GetRectTransform(), 300.f, y, 260.f, 36.f);
        y += 44.f;
        return value;
    };
    page->TxtPlayerName = row("Menus/ProfileName", "TxtPlayerName");
    page->TxtKarma = row("Menus/ProfileKarma", "TxtKarma");
    page->TxtRanking = row("Menus/ProfileRanking", "TxtRanking");
    page->TxtTotalMatch = row("Menus/ProfileGames", "TxtTotalMatch");
    page->TxtAchievementCount = row("Menus/ProfileAchievements", "TxtAchievementCount");
    Button* achievements = PageView::LocButton(w, "AchievementsButton", "Menus/ProfileAchievementsOpen");
    // Goes back one step to 256, to share the line of the achievement count that was just added.
    UiFactory::Place(PageView::RectOf(achievements), 420.f, y - 44.f, 140.f, 36.f);
    achievements->OnClick().Subscribe([page] { page->OnAchievementClick(); });
    Text* colour = PageView::Label(w, "Menus/PreferredBoardColor", PageView::BodySize, TextAnchor::MiddleLeft);
    UiFactory::Place(PageView::RectOf(colour), 40.f, y, 240.f, 36.f);
    page->ImgPreferredColor = UiFactory::CreatePanel(w, "ImgPreferredColor", Color{1.f, 1.f, 1.f, 1.f}, 6.f);
    UiFactory::Place(page->ImgPreferredColor->GetRectTransform(), 300.f, y + 2.f, 32.f, 32.f);
    page->ImgRandomColor = UiFactory::CreatePanel(w, "ImgRandomColor", UIDataSets::Color("Text/Muted"), 16.f);
    // Same place as the colour swatch above; Fill activates one of them.
    UiFactory::Place(page->ImgRandomColor->GetRectTransform(), 300.f, y + 2.f, 32.f, 32.f);
    Button* change = PageView::LocButton(w, "ChangeColorButton", "Menus/Change");
    UiFactory::Place(PageView::RectOf(change), 350.f, y, 140.f, 36.f);
    change->OnClick().Subscribe([] {
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::PreferredBoardColorPage))
            pages->Push(EPage::PreferredBoardColorPage, false, nullptr);
    });
    y += 44.f;
    page->getMyPasswordButton = PageView::LocButton(w, "GetMyPasswordButton", "Menus/ProfileResetPassword");
    UiFactory::Place(PageView::RectOf(page->getMyPasswordButton), 40.f, y, 250.f, 36.f);
    page->getMyPasswordButton->OnClick().Subscribe([page] { page->OnGetMyPasswordButtonClicked(); });
    page->getMyPasswordResultLabel =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    page->getMyPasswordResultLabel->GetGameObject()->SetName("GetMyPasswordResultLabel");
    // Takes the same rectangle as the password button, so the two are meant to be shown in turn.
    // Fill starts with the button.
    UiFactory::Place(page->getMyPasswordResultLabel->GetRectTransform(), 40.f, y, 250.f, 36.f);
    page->EditMyAccountButton = PageView::LocButton(w, "EditMyAccountButton", "Menus/ProfileEditAccount");
    UiFactory::Place(PageView::RectOf(page->EditMyAccountButton), 310.f, y, 250.f, 36.f);
    page->EditMyAccountButton->OnClick().Subscribe([page] { page->OnEditMyAccountButtonClicked(); });
    page->LogOutButton = PageView::LocButton(w, "LogOutButton", "Menus/ProfileSignOut");
    UiFactory::Place(PageView::RectOf(page->LogOutButton), 600.f - 190.f, 500.f - 64.f, 160.f, 44.f);
    page->LogOutButton->OnClick().Subscribe([page] { page->OnLogOutClick(); });
    page->AccountDetailsButton = PageView::LocButton(w, "AccountDetailsButton", "Menus/ProfileAccountDetails");
    // The bottom line holds three buttons of 160 with gaps of 30: back at 30, this one at 220 and
    // sign-out at 410.
    UiFactory::Place(PageView::RectOf(page->AccountDetailsButton), 220.f, 500.f - 64.f, 160.f, 44.f);
    page->AccountDetailsButton->OnClick().Subscribe([page] { page->OnAccountDetailsButtonClicked(); });
    return page;
}

void PlayerProfilePage::InitializePage()
{
    PageBase::InitializePage();
    Fill();
}

// Rewrites the whole page, with or without rank data or a connected player. When RankInfo is
// missing or is not an object, the default figures stand in and the name comes from the connected
// player.
void PlayerProfilePage::Fill()
{
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    if (RankInfo && RankInfo->is_object()) {
        // Fields absent from RankInfo fall back to 0 or an empty name.
        const int games = RankInfo->value("nbgames", 0);
        TxtTotalMatch->SetText(std::to_string(games));
        // A ranking is shown from 20 games on: 19 gives the unranked text, while 20 games with a
        // score of 1512.8 give 1512, as the cast cuts the fraction.
        TxtRanking->SetText(games < 20 ? LocalizationInterface::GetLocalizedText("Menus/Unranked")
                                       : std::to_string(static_cast<int>(RankInfo->value("score", 0.0))));
        // Karma comes from the connected player, not from RankInfo, and is shown as a level; with
        // no player the level of 0 is shown.
        TxtKarma->SetText(std::to_string(KarmaLevels::LevelOf(me ? me->karma : 0)));
        // Names are escaped so that markup characters in them appear as typed instead of being
        // read as formatting.
        TxtPlayerName->SetText(RichText::Escape(RankInfo->value("name", std::string())));
    } else {
        TxtRanking->SetText(std::to_string(DefaultRanking));
        TxtTotalMatch->SetText(std::to_string(DefaultTotalMatch));
        TxtKarma->SetText(std::to_string(DefaultKarma));
        TxtPlayerName->SetText(RichText::Escape(me && me->name ? *me->name : std::string()));
    }
    OnlineAvatars::Load(me ? me->avatar : std::nullopt, me ? me->w_w_w_id : 0, m_AvatatImg);
    // The counter is a callback that may be unset, which counts as 0.
    UpdateAchievementCount(CompletedAchievementCount ? CompletedAchievementCount() : 0);
    // Read anew at each fill, so a colour saved since the last one is picked up; with no save the
    // defaults apply.
    const auto data = Fennick::SaveModule::UserGameData::LoadLocal().value_or(Fennick::SaveModule::UserGameData{});
    const EPlayerColor preferred = FromSaved(data.GetPreferredColor());
    // None stands for the random colour here: it hides the swatch and shows the disc.
    ImgPreferredColor->GetGameObject()->SetActive(preferred != EPlayerColor::None);
    ImgRandomColor->GetGameObject()->SetActive(preferred == EPlayerColor::None);
    if (const auto* definition = UIDataSets::Colors().GetPlayerColorDefinition(preferred))
        ImgPreferredColor->color = definition->MainColor;
    // Undoes what an earlier password request may have left on the page.
    getMyPasswordResultLabel->GetGameObject()->SetActive(false);
    getMyPasswordButton->GetGameObject()->SetActive(true);
    // The button is offered only while there is a callback behind it.
    AccountDetailsButton->GetGameObject()->SetActive(static_cast<bool>(SignInFlow::ShowAccountDetails));
}

void PlayerProfilePage::OnGetMyPasswordButtonClicked()
{
    // The endpoint gets both the button and the label that shares its place; BeforeExitStack
    // cancels it.
    _resetPasswordEndpoint.Press(getMyPasswordButton, getMyPasswordResultLabel, SignInFlow::ResetPassword);
}

void PlayerProfilePage::OnEditMyAccountButtonClicked()
{
    if (SignInFlow::OpenAccountPage) SignInFlow::OpenAccountPage();
}

void PlayerProfilePage::OnAccountDetailsButtonClicked()
{
    if (SignInFlow::ShowAccountDetails) SignInFlow::ShowAccountDetails();
}

void PlayerProfilePage::BeforeExitStack()
{
    // A request still running must not go on working with this page's button and label once the
    // page has left the stack.
    _resetPasswordEndpoint.Cancel();
    // The account's details were opened from here: they go with the page.
    if (SignInFlow::HideAccountDetails) SignInFlow::HideAccountDetails();
    PageBase::BeforeExitStack();
}

void PlayerProfilePage::UpdateAchievementCount(int count)
{
    if (TxtAchievementCount) TxtAchievementCount->SetText(std::to_string(count));
}

// The sign-out callback runs first, so the menu is updated after it. SignedOut follows even when
// no callback is set.
void PlayerProfilePage::OnLogOutClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (SignInFlow::SignOut) SignInFlow::SignOut();
    SignedOut();
}

// Lets the main menu update its buttons, if that page exists, and then closes this page the same
// way the back button does.
void PlayerProfilePage::SignedOut()
{
    if (UIManager* pages = UIManager::Instance())
        if (auto* menu = pages->GetPage<MainMenuPage>(EPage::MainMenuPage)) menu->EnableButtons();
    OnBackButtonClick();
}

void PlayerProfilePage::OnAchievementClick()
{
    // Does nothing when the achievement page is not loaded.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::AchievementPage))
        pages->Push(EPage::AchievementPage, false, nullptr);
}

}  // namespace UI
