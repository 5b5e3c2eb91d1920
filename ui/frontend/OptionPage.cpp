/*
 * Lays out the settings window in code, fills its rows from the stored configuration and the
 * display's state, and passes a changed row on at once. Build creates the rows and buttons and
 * wires their callbacks; InitializePage later writes the choices and selects the current ones
 * through SetIndexWithoutNotify. A row knows only its index, so the lists behind the rows must
 * keep the order in which the rows were filled. Window size, display mode and frame-rate cap
 * travel together through ApplyDisplayChoice, while resolution and quality go to panels that sit
 * on the rows' own objects.
 */
#include "ui/frontend/OptionPage.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "app/AutoSizeLayouts.h"
#include "app/CoreApplication.h"
#include "app/GraphicsQuality.h"
#include "app/CoreApplicationDelegate.h"
#include "app/LocalizationInterface.h"
#include "app/ResolutionScreenPanel.h"
#include "app/VersionConfig.h"
#include "engine/core/UrlOpener.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Log.h"
#include "online/server/ServerConnection.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

// The position in this table is the index of the window-size row: InitializePage fills the row in
// this order and ApplyDisplayChoice looks the size up again, so index 2 means 1600x900. The table
// is built on the first call and the reference stays valid afterwards.
const std::vector<std::pair<int, int>>& OptionPage::WindowSizes()
{
    static const std::vector<std::pair<int, int>> sizes{{1024, 600},  {1280, 720},  {1600, 900},
                                                        {1920, 1080}, {2560, 1440}, {3840, 2160}};
    return sizes;
}

// Shares its order with the frame-rate row, like the window sizes. The 0 entry is shown as a
// localized text instead of a number and is passed on as 0.
const std::vector<int>& OptionPage::FrameRateCaps()
{
    static const std::vector<int> caps{30, 60, 120, 0};
    return caps;
}

// Creates the page with empty choice rows; their contents come from InitializePage. Many callbacks
// below hold the raw page pointer, so they must not run after the page is gone.
OptionPage* OptionPage::Build(engine::Transform* parent)
{
    using namespace engine;
    using ESetting = ApplicationManager::ESetting;
    auto* page = PageView::CreatePage<OptionPage>(parent, "OptionPage");
    page->m_NeedBackground = true;
    constexpr float width = 1060.f;
    constexpr float height = 680.f;
    Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", width, height);
    Transform* w = window->GetTransform();
    page->m_WindowTransform = window->GetRectTransform();
    page->m_WindowLayoutElement = window->GetGameObject()->AddComponent<LayoutElement>();
    page->m_WindowLayoutElement->preferredWidth = width;
    Text* title = PageView::Label(w, "Menus/Options_Title", PageView::PageTitleSize, TextAnchor::MiddleLeft);
    title->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(PageView::RectOf(title), 40.f, 20.f, 500.f, 44.f);

    // y is the running top of the left column, and section moves it on by 34 after placing a
    // heading. The sound heading sits at 80, its two sliders at 114 and 156, and the next heading
    // at 206. A new row has to add its own step, or the next one lands on top of it.
    float y = 80.f;
    auto section = [&](const char* key) {
        Text* t = PageView::Label(w, key, PageView::TitleSize, TextAnchor::MiddleLeft);
        t->color = UiFactory::GetTheme().accent;
        UiFactory::Place(PageView::RectOf(t), 40.f, y, 500.f, 30.f);
        y += 34.f;
    };
    section("Menus/Options_Sound");
    page->m_SoundVolume = SettingsRows::Slider(w, y, "Menus/Options_SoundVolume", ESetting::SoundVolume);
    y += 42.f;
    page->m_MusicVolume = SettingsRows::Slider(w, y, "Menus/Options_MusicVolume", ESetting::MusicVolume);
    y += 50.f;
    section("Menus/Options_Game");
    page->m_Language = SettingsRows::Choice(w, y, "Menus/Options_Language", "LanguageRow");
    y += 42.f;
    page->m_AnimationSpeed = AnimationSpeedSettingPanel::Build(w, y, "Menus/Options_AnimationSpeed");
    y += 42.f;
    // The setting says that confirmations are disabled while the label offers them, hence the
    // extra argument that the other two toggles leave out.
    SettingsRows::Toggle(w, y, "Menus/Options_ConfirmDialogs", ESetting::DisableConfirm, true);
    y += 42.f;
    SettingsRows::Toggle(w, y, "Menus/Options_AutoEndTurn", ESetting::AutomaticallyEndTurn);
    y += 42.f;
    SettingsRows::Toggle(w, y, "Menus/Options_Analytics", ESetting::AnalyticsConsent);
    y += 50.f;
    section("Menus/Options_Display");
    page->m_WindowSize = SettingsRows::Choice(w, y, "Menus/Options_WindowSize", "WindowSizeRow");
    // Placed at the same y as the window-size row on purpose: ShowSizeRows leaves just one of the
    // two active, so y moves on only once for both.
    page->m_Resolution = SettingsRows::Choice(w, y, "Menus/Options_Resolution", "ResolutionRow");
    page->m_ResolutionPanel = page->m_Resolution->GetGameObject()->AddComponent<QVD::ResolutionScreenPanel>();
    page->m_ResolutionPanel->m_canvasGroup = page->m_Resolution->GetGameObject()->AddComponent<CanvasGroup>();
    // Windowed until the page shows the display's state.
    page->m_Resolution->GetGameObject()->SetActive(false);
    y += 42.f;
    page->m_DisplayMode = SettingsRows::Choice(w, y, "Menus/Options_DisplayMode", "DisplayModeRow");
    y += 42.f;
    page->m_FrameRate = SettingsRows::Choice(w, y, "Menus/Options_FrameRate", "FrameRateRow");
    y += 42.f;
    // The quality level: the display's state, applied at once and not stored.
    page->m_Quality = SettingsRows::Choice(w, y, "Menus/Options_GraphicQuality", "GraphicQualityRow");
    page->m_QualityPanel = page->m_Quality->GetGameObject()->AddComponent<QVD::GraphicQualityPanel>();
    // The panel writes to the row's own label, so row and panel share one text.
    page->m_QualityPanel->_label = page->m_Quality->m_Label;

    // The other menu pages reached from here, then the support page and the log export.
    struct Entry {
        const char* Name;
        const char* Key;
        EPage Target;
    };
    const Entry entries[] = {{"SettingButton", "Menus/Options_LanguagePage", EPage::SettingPage},
                             {"RulesButton", "Menus/Options_Rules", EPage::RulePage},
                             {"CompendiumButton", "Menus/MainMenu_Compendium", EPage::Compendium},
                             {"AchievementsButton", "Menus/Options_Achievements", EPage::AchievementPage},
                             {"CreditButton", "Menus/MainMenu_Credits", EPage::CreditPage},
                             {"LegalButton", "Menus/Options_Legal", EPage::LegalPage}};
    // The right column has its own cursor, ey. Six entries from 80 in steps of 50 put the support
    // button at 380, the log export at 430 and the social buttons at 484.
    constexpr float column = 820.f, columnWidth = 200.f, step = 50.f;
    float ey = 80.f;
    for (const Entry& entry : entries) {
        Button* b = PageView::LocButton(w, entry.Name, entry.Key);
        UiFactory::Place(PageView::RectOf(b), column, ey, columnWidth, 42.f);
        // Copied out of the entry because the array is local to Build, while the callback runs
        // long after it has returned.
        const EPage target = entry.Target;
        b->OnClick().Subscribe([target] {
            UIManager* pages = UIManager::Instance();
            // Asked again at the click, since the button's state was set when the page was
            // initialized and the manager may have changed since.
            if (!pages || !pages->IsLoaded(target)) return;
            pages->Push(target, false, nullptr);
            AudioInterface::PlaySound("SFX_MENU_CONFIRM");
        });
        // Kept with its target so that InitializePage can disable the buttons whose page is not
        // loaded.
        page->m_Entries.push_back({b, target});
        ey += step;
    }
    page->m_SupportButton = PageView::LocButton(w, "SupportButton", "Menus/Options_Support");
    UiFactory::Place(PageView::RectOf(page->m_SupportButton), column, ey, columnWidth, 42.f);
    page->m_SupportButton->OnClick().Subscribe([page] { page->OnSupportButtonTriggered(); });
    ey += step;
    page->m_ExtractLogButton = PageView::LocButton(w, "ExtractLogButton", "Menus/Options_ExportLogs");
    UiFactory::Place(PageView::RectOf(page->m_ExtractLogButton), column, ey, columnWidth, 42.f);
    page->m_ExtractLogButton->OnClick().Subscribe([page] { page->OnExtractLogTriggered(); });
    ey += step + 4.f;
    // The maker's social pages, two by two.
    struct Social {
        const char* Name;
        const char* Key;
        // Pointers to members let one loop store each button in its own field and call its own
        // handler.
        Button* OptionPage::*Field;
        void (OptionPage::*Handler)();
    };
    const Social socials[] = {
        {"TwitterButton", "Menus/Options_Twitter", &OptionPage::m_TwitterButton, &OptionPage::OnTwitterButtonTriggered},
        {"FacebookButton", "Menus/Options_Facebook", &OptionPage::m_FacebookButton,
         &OptionPage::OnFacebookButtonTriggered},
        {"YoutubeButton", "Menus/Options_Youtube", &OptionPage::m_YoutubeButton, &OptionPage::OnYoutubeButtonTriggered},
        {"InstagramButton", "Menus/Options_Instagram", &OptionPage::m_InstagramButton,
         &OptionPage::OnInstagramButtonTriggered}};
    for (std::size_t i = 0; i < std::size(socials); ++i) {
        Button* b = PageView::LocButton(w, socials[i].Name, socials[i].Key);
        // Two buttons and a gap of 8 share the column's 200, which leaves 96 each. The fourth
        // button (i = 3) goes to column 1 and row 1, so x is 820 + 104 = 924 and y is 484 + 40 =
        // 524. The division i / 2 must stay an integer one, before the cast, or the rows would be
        // staggered.
        const float half = (columnWidth - 8.f) / 2.f;
        UiFactory::Place(PageView::RectOf(b), column + static_cast<float>(i % 2) * (half + 8.f),
                         ey + static_cast<float>(i / 2) * 40.f, half, 34.f);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<Text>()) label->fontSize = PageView::SmallSize;
        page->*(socials[i].Field) = b;
        const auto handler = socials[i].Handler;
        b->OnClick().Subscribe([page, handler] { (page->*handler)(); });
    }
    // The version sits in the right column above the back button, clear of the settings rows.
    page->VersionTxt =
        UiFactory::CreateText(w, "", PageView::SmallSize, UiFactory::GetTheme().muted, TextAnchor::MiddleRight);
    page->VersionTxt->GetGameObject()->SetName("VersionTxt");
    // InitializePage finds this component again through the text's object, so it has to stay on
    // that object.
    page->VersionTxt->GetGameObject()->AddComponent<Fennick::VersionModule::VersionPage>()->VersionText =
        page->VersionTxt;
    UiFactory::Place(page->VersionTxt->GetRectTransform(), 760.f, height - 100.f, width - 800.f, 24.f);
    // Its box grows, from its lower edge up, with the lines of the version shown (the server's environment too).
    page->VersionTxt->GetRectTransform()->SetPivot({0.f, 0.f});
    // The box placed above spans 580 to 604 from the window's top. With the pivot now at the lower
    // left corner, the position has to name the lower edge, 680 - 76 = 604, or the box would move.
    // The back button starts at 616, just below it.
    page->VersionTxt->GetRectTransform()->SetAnchoredPosition({760.f, -(height - 76.f)});
    auto* versionBox = page->VersionTxt->GetGameObject()->AddComponent<QVD::HUD_ResizeToTextHeight>();
    versionBox->_text = page->VersionTxt;
    versionBox->_rectTransform = page->VersionTxt->GetRectTransform();

    Button* back = PageView::LocButton(w, "BackButton", "Menus/Options_Back");
    UiFactory::Place(PageView::RectOf(back), width - 200.f, height - 64.f, 160.f, 44.f);
    page->BackButton = back;

    page->m_Language->OnChoice = [page](int index) {
        // The index counts in Languages(), the order in which InitializePage fills the row.
        if (ApplicationManager* app = ApplicationManager::Instance())
            app->OnLanguageChange(LocalizationInterface::Languages()[std::size_t(index)]);
        (void)page;
    };
    // The application manager stores the speed shown and writes the configuration.
    page->m_AnimationSpeed->SettingsAnimationSpeedFactorChangedEvent.Subscribe(
        [](AnimationSpeedSettingPanel*, const Fennick::SaveModule::AnimationSpeedSettingsChangedArgs* args) {
            if (ApplicationManager* app = ApplicationManager::Instance()) app->OnAnimationSpeedChange(args);
        });
    page->m_Quality->OnChoice = [page](int index) {
        // The settings may have been missing when the page was filled, so they are looked up once
        // more before the level is set.
        if (page->m_QualityPanel->Settings == nullptr) page->m_QualityPanel->Settings = QualitySettings();
        page->m_QualityPanel->SetQuality(index);
    };
    // Both rows ignore the index they are given, because ApplyDisplayChoice reads the rows'
    // current indices. This needs m_CurrentIndex to hold the new value before OnChoice is called.
    for (ChoiceSettingPanel* display : {page->m_WindowSize, page->m_FrameRate})
        display->OnChoice = [page](int) { page->ApplyDisplayChoice(); };
    // The display mode is the resolution's full-screen toggle too: full screen takes the resolution chosen.
    page->m_DisplayMode->OnChoice = [page](int) {
        page->ApplyDisplayChoice();
        // OnToggleChanged is not told which state is wanted, so it is called only when the panel's
        // state differs from the row's. Index 1 is full screen.
        if (page->m_ResolutionPanel->_fullScreenMode != (page->m_DisplayMode->m_CurrentIndex == 1))
            page->m_ResolutionPanel->OnToggleChanged();
        // Comes after the mode has been applied, and swaps the window-size row for the resolution
        // row or back.
        page->ShowSizeRows();
    };
    // The index counts in the panel's filtered list, from which FillResolutions fills this row.
    page->m_Resolution->OnChoice = [page](int index) { page->m_ResolutionPanel->SetResolutionIndex(index); };
    return page;
}

// Brings the rows in line with the present state. The page links and the version come first
// because they need no configuration; without one the method stops there and the choice rows are
// not filled.
void OptionPage::InitializePage()
{
    PageBase::InitializePage();
    UIManager* pages = UIManager::Instance();
    // Without a UI manager every one of these buttons is disabled.
    for (const auto& [button, target] : m_Entries) button->SetInteractable(pages && pages->IsLoaded(target));
    if (const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber()) {
        auto* shown = VersionTxt->GetGameObject()->GetComponent<Fennick::VersionModule::VersionPage>();
        shown->SetVersion(version);
        // Over the credits, the version names the game server's environment too.
        if (pages && pages->IsPageInStack(EPage::CreditPage) && GameLauncher::OnlineConnection)
            shown->SetVersionText(version->GetVersionStrWithNetwork(
                static_cast<Fennick::RuntimeConfig::ScalableServerEnvironment>(static_cast<int>(
                    GameLauncher::OnlineConnection->GetNetworkParameters().GetScalableServerEnvironment()))));
    }
    ApplicationManager* app = ApplicationManager::Instance();
    // Everything below reads the configuration or belongs to the settings rows.
    if (!app || !app->Configuration()) return;
    const auto& settings = app->Configuration()->Settings;

    // The choices are cleared before they are filled, here and in the rows below, so a second run
    // does not list them twice.
    m_Language->Choices.clear();
    for (const std::string& language : LocalizationInterface::Languages())
        m_Language->Choices.push_back(LocalizationInterface::GetLocalizedText("Menus/Language_" + language));
    // One local list serves begin, end and the search result, since iterators may only be compared
    // within the same container.
    const auto languages = LocalizationInterface::Languages();
    auto found = std::find(languages.begin(), languages.end(), LocalizationInterface::Language());
    // A current language that is not in the list shows the first entry.
    m_Language->SetIndexWithoutNotify(found == languages.end() ? 0 : static_cast<int>(found - languages.begin()));

    m_AnimationSpeed->SelectStoredSpeed();

    m_WindowSize->Choices.clear();
    // Index 1, 1280x720, is shown when the stored size matches no entry. A stored 1920x1080 gives
    // 3, while 1366x768 leaves 1; the next choice in any display row then sends 1280x720 as well.
    int sizeIndex = 1;
    for (std::size_t i = 0; i < WindowSizes().size(); ++i) {
        const auto [width, height] = WindowSizes()[i];
        m_WindowSize->Choices.push_back(std::to_string(width) + "x" + std::to_string(height));
        if (width == settings.WindowWidth && height == settings.WindowHeight) sizeIndex = static_cast<int>(i);
    }
    m_WindowSize->SetIndexWithoutNotify(sizeIndex);
    // The order is fixed: other methods test for index 1 to mean full screen.
    m_DisplayMode->Choices = {LocalizationInterface::GetLocalizedText("Menus/Options_Windowed"),
                              LocalizationInterface::GetLocalizedText("Menus/Options_FullScreen")};
    m_DisplayMode->SetIndexWithoutNotify(settings.FullScreen ? 1 : 0);
    // The mode row must already have its index here, because ShowSizeRows decides by it.
    FillResolutions();
    ShowSizeRows();
    m_FrameRate->Choices.clear();
    // A stored cap outside the table shows index 1, which is 60.
    int capIndex = 1;
    for (std::size_t i = 0; i < FrameRateCaps().size(); ++i) {
        const int cap = FrameRateCaps()[i];
        m_FrameRate->Choices.push_back(cap == 0 ? LocalizationInterface::GetLocalizedText("Menus/Options_NoFrameCap")
                                                : std::to_string(cap) + " fps");
        if (cap == settings.FrameRateCap) capIndex = static_cast<int>(i);
    }
    m_FrameRate->SetIndexWithoutNotify(capIndex);
    m_Quality->Choices.clear();
    for (const char* key : QVD::GraphicQualityPanel::QualityLevelNames())
        m_Quality->Choices.push_back(LocalizationInterface::GetLocalizedText(key));
    // A negative level cannot be a row index, so the first level is shown for it.
    m_Quality->SetIndexWithoutNotify(std::max(0, QVD::GraphicsQuality::CurrentLevel()));
    m_QualityPanel->Settings = QualitySettings();
}

// Hands the display's modes to the panel and copies the list it has filtered into the row, so a
// row index can go straight back to SetResolutionIndex. If the panel has no current entry and its
// index is negative, the row shows the first.
void OptionPage::FillResolutions()
{
    QVD::ResolutionScreenPanel* panel = m_ResolutionPanel;
    panel->Initialize(engine::Display::GetDisplayModes(), engine::Display::CurrentMode(), engine::Screen::FullScreen());
    m_Resolution->Choices.clear();
    for (const engine::DisplayMode& mode : panel->_resolutionAvailableFiltered)
        m_Resolution->Choices.push_back(std::to_string(mode.width) + "x" + std::to_string(mode.height));
    m_Resolution->SetIndexWithoutNotify(std::max(0, panel->_currentResolutionIndex));
}

// Goes by the mode row's index and not by the screen itself, so that index has to be set before
// the call.
void OptionPage::ShowSizeRows()
{
    const bool fullScreen = m_DisplayMode->m_CurrentIndex == 1;
    m_WindowSize->GetGameObject()->SetActive(!fullScreen);
    m_Resolution->GetGameObject()->SetActive(fullScreen);
}

// The instance is tested for before it is used; callers must be ready for null.
QVD::PostProcessQualitySettings* OptionPage::QualitySettings()
{
    using CorvaneNet::Foundation::CoreApplication;
    return CoreApplication::HasInstance() ? CoreApplication::Instance()->Service<QVD::PostProcessQualitySettings>()
                                          : nullptr;
}

// Sends the three stored display values together, whichever row changed. Indices 3, 1 and 2 for
// size, mode and cap give 1920, 1080, true and 120. The table lookups are not range-checked, so
// the rows must offer exactly the tables' entries.
void OptionPage::ApplyDisplayChoice()
{
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app) return;
    const auto [width, height] = WindowSizes()[std::size_t(m_WindowSize->m_CurrentIndex)];
    app->OnDisplayChange(width, height, m_DisplayMode->m_CurrentIndex == 1,
                         FrameRateCaps()[std::size_t(m_FrameRate->m_CurrentIndex)]);
}

namespace {

// A failed open is only logged; the click sound plays in either case.
void OpenPage(const std::string& address)
{
    if (!engine::UrlOpener::Open(address))
        Orvo::Log::Warning("Options: " + address + " could not be opened", Orvo::LogTags::UI);
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
}

}  // namespace

// The addresses are static strings read at the click, so a value assigned later is used without
// rebuilding the page.
void OptionPage::OnSupportButtonTriggered() { OpenPage(SupportUrl); }
void OptionPage::OnTwitterButtonTriggered() { OpenPage(TwitterLink); }
void OptionPage::OnFacebookButtonTriggered() { OpenPage(FacebookLink); }
void OptionPage::OnYoutubeButtonTriggered() { OpenPage(YoutubeLink); }
void OptionPage::OnInstagramButtonTriggered() { OpenPage(InstagramLink); }

// Runs as a coroutine started on this page, so the click does not wait for the export to end.
void OptionPage::OnExtractLogTriggered()
{
    StartCoroutine(CorvaneNet::Foundation::CoreApplicationDelegate::ShareFiles());
}

}  // namespace UI
