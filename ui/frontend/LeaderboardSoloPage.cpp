/*
 * Lists the stored solo games as rows that filters can hide. Build lays out three filter groups,
 * each with a hidden panel, and the scrolling list; Start then loads the saves through
 * UpdateGameList and applies the filters through ShowLocalGame. A click on a sub-filter changes
 * subfilterActifs, repaints the buttons and runs ShowLocalGame again, which asks Passes about each
 * row. Sub-filters are known by number, and that number indexes the labels, the icons, the images
 * and the active flags alike. A row shares its entry with the save data and asks the page to
 * rebuild the list after a deletion.
 */
#include "ui/frontend/LeaderboardSoloPage.h"

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/UiFactory.h"
#include "saves/LocalGameSave.h"
#include "foundation/Format.h"
#include "saves/LocalSoloGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/InfoButton.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/ResultPageParameters.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

using Fennick::SaveModule::LocalSoloGameData;
using Fennick::SaveModule::SaveGamesSoloManager;

namespace {

// The window's size, from which the rows' button positions and the list's size are derived: the
// list is 60 narrower, so its rows have 1040 to fill.
constexpr float kWidth = 1100.f;
constexpr float kHeight = 640.f;

// A filter's background in its state; its label is dark on the light active colour, light on the dark idle one.
void Paint(engine::Image* background, bool active)
{
    if (!background) return;
    background->color = UIDataSets::Color(active ? "Compendium/ButtonActive" : "Surface/Backdrop");
    std::vector<engine::Text*> labels;
    // The true includes inactive objects: a sub-filter may be painted while its panel is closed,
    // and its label has to change colour all the same.
    background->GetGameObject()->GetComponentsInChildren<engine::Text>(labels, true);
    for (engine::Text* label : labels) label->color = UIDataSets::Color(active ? "Text/Dark" : "Text/Primary");
}

}  // namespace

LeaderBoardSoloGameInfo* LeaderBoardSoloGameInfo::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "LeaderBoardSoloGameInfo", UIDataSets::Color("Surface/Row"), 8.f);
    // The list's layout sets the rows' heights, so the row states its own through a layout
    // element.
    back->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 64.f;
    auto* row = back->GetGameObject()->AddComponent<LeaderBoardSoloGameInfo>();
    Transform* t = back->GetTransform();
    // The whole row is a button that opens the game's settings; the scoreboard and delete buttons
    // are children lying on top of it.
    row->m_InfoButton = back->GetGameObject()->AddComponent<Button>();
    row->m_InfoButton->targetGraphic = back;
    row->m_InfoButton->OnClick().Subscribe([row] { row->OnGameInfoClick(); });
    row->m_CorporationImage = Icons::Create(t, "Corporation", Icons::Name(ECardEra::Basic), 44.f);
    UiFactory::Place(row->m_CorporationImage->GetRectTransform(), 12.f, 10.f, 44.f, 44.f);
    row->m_GameNameLocalText =
        UiFactory::CreateText(t, "", PageView::TitleSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    row->m_GameNameLocalText->GetGameObject()->SetName("Outcome");
    UiFactory::Place(row->m_GameNameLocalText->GetRectTransform(), 70.f, 4.f, 400.f, 30.f);
    row->m_Icons = UiFactory::CreateRect("Icons", t);
    UiFactory::Place(row->m_Icons, 70.f, 36.f, 500.f, 22.f);
    auto* icons = row->m_Icons->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // The group only spaces its children and leaves their sizes alone, so icons of 22 and chips of
    // 76 can stand side by side. Initialize has to give each one its size.
    icons->spacing = 6.f;
    icons->childForceExpandWidth = false;
    icons->childControlWidth = false;
    icons->childControlHeight = false;
    row->m_LeaderBoardButton = PageView::LocButton(t, "ScoreboardButton", "LeaderBoardSolo/Scoreboard");
    // x 770 to 900, followed by the delete button from 910 to 1020, which ends inside the 1040
    // wide row.
    UiFactory::Place(PageView::RectOf(row->m_LeaderBoardButton), kWidth - 330.f, 12.f, 130.f, 40.f);
    row->m_LeaderBoardButton->OnClick().Subscribe([row] { row->OnScoreboardTriggered(); });
    row->m_DeleteButton = PageView::LocButton(t, "DeleteButton", "Menus/DeleteGame");
    UiFactory::Place(PageView::RectOf(row->m_DeleteButton), kWidth - 190.f, 12.f, 110.f, 40.f);
    row->m_DeleteButton->OnClick().Subscribe([row] { row->OnDeleteSaveTriggered(); });
    return row;
}

void LeaderBoardSoloGameInfo::Initialize(LeaderboardSoloPage* page, std::shared_ptr<LocalSoloGameData> entry)
{
    using namespace engine;
    m_Page = page;
    // The row holds a share of the entry, which keeps it alive while the row shows it or a popup
    // asks about it.
    m_LocalSoloSave = std::move(entry);
    const auto& score = m_LocalSoloSave->ScoreData;
    // The outcome with the score in brackets, for instance the victory text followed by " (63)".
    m_GameNameLocalText->SetText(
        LocalizationInterface::GetLocalizedText(score.IsWinner ? "LeaderBoardSolo/Victory" : "LeaderBoardSolo/Defeat") +
        Orvo::Format(" ({0})", score.FinalScore));
    // 0 means no corporation. The name is then empty and the image is hidden, so that it does not
    // keep the placeholder icon it was built with.
    const std::string corporation =
        score.Corporation != 0 ? Icons::Name(static_cast<ECorporationType>(score.Corporation)) : std::string();
    m_CorporationImage->GetGameObject()->SetActive(!corporation.empty());
    if (!corporation.empty()) m_CorporationImage->sprite = Icons::Sprite(corporation);
    m_LeaderBoardButton->GetGameObject()->SetActive(true);
    // Stays visible but cannot be pressed when the result page is not loaded;
    // OnScoreboardTriggered tests the same condition again before it pushes.
    m_LeaderBoardButton->SetInteractable(UIManager::Instance() && UIManager::Instance()->IsLoaded(EPage::ResultPage));
    m_DeleteButton->GetGameObject()->SetActive(true);
    // Clears the icons of an earlier Initialize. Counting down, from 2 to 0 with three children,
    // keeps the remaining indexes valid even when a destroyed child leaves the list at once.
    for (int i = static_cast<int>(m_Icons->GetChildCount()) - 1; i >= 0; --i)
        Object::Destroy(m_Icons->GetChild(i)->GetGameObject());
    const auto* save = m_LocalSoloSave->LocalGameSave.get();
    // An entry without its game save still shows outcome, score and corporation; only the settings
    // icons below are left out.
    if (!save) return;
    auto icon = [&](const char* name, ECardEra era) {
        Image* image = Icons::Create(m_Icons, name, Icons::Name(era), 22.f);
        image->GetRectTransform()->SetSizeDelta({22.f, 22.f});
    };
    // A small text label for the settings that are shown by name instead of by icon: the maps and
    // TR63.
    auto chip = [&](const char* name, const char* key) {
        Image* chipBack = UiFactory::CreatePanel(m_Icons, name, UIDataSets::Color("Surface/PanelLight"), 5.f);
        chipBack->GetRectTransform()->SetSizeDelta({76.f, 22.f});
        Text* text =
            UiFactory::CreateText(chipBack->GetTransform(), LocalizationInterface::GetLocalizedText(key),
                                  PageView::SmallSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
        text->GetRectTransform()->Stretch();
    };
    // The order of these tests is the order of the marks from left to right. Neither the Oskarel
    // map nor the standard variant adds a mark.
    if (save->UseOndrelPhase) icon("OndrelIcon", ECardEra::Ondrel);
    if (save->BoardType == EBoardType::Tolvane) chip("TolvaneIcon", "Menus/TolvaneMap");
    if (save->BoardType == EBoardType::Vantis) chip("VantisIcon", "Menus/VantisMap");
    if (save->UseDrovia) icon("DroviaIcon", ECardEra::Drovia);
    if (save->GameVariant() == EGameVariant::CorporateEra) icon("CorporateEraIcon", ECardEra::Corporate);
    if (save->UseTR63) chip("TR63Icon", "Menus/TR63");
    if (save->UseBrennic) icon("BrennicCardIcon", ECardEra::Brennic);
    if (save->UseTrevanPromoPack) icon("TrevanPromoCardIcon", ECardEra::TrevanPromoPack);
    if (save->UseHestrels) icon("HestrelsIcon", ECardEra::Hestrels);
}

int LeaderBoardSoloGameInfo::GetMap() const
{
    // Without an entry or its save the row counts as map 0, and the three getters below answer
    // false. Such a row therefore passes the "without" filters and the filter for map 0.
    const auto* save = m_LocalSoloSave ? m_LocalSoloSave->LocalGameSave.get() : nullptr;
    return save ? static_cast<int>(save->BoardType) : 0;
}

bool LeaderBoardSoloGameInfo::GetOndrel() const
{
    const auto* save = m_LocalSoloSave ? m_LocalSoloSave->LocalGameSave.get() : nullptr;
    return save && save->UseOndrelPhase;
}

bool LeaderBoardSoloGameInfo::GetBrennicCard() const
{
    const auto* save = m_LocalSoloSave ? m_LocalSoloSave->LocalGameSave.get() : nullptr;
    return save && save->UseBrennic;
}

bool LeaderBoardSoloGameInfo::GetTRMode() const
{
    const auto* save = m_LocalSoloSave ? m_LocalSoloSave->LocalGameSave.get() : nullptr;
    return save && save->UseTR63;
}

void LeaderBoardSoloGameInfo::OnScoreboardTriggered()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::ResultPage) || !m_LocalSoloSave) return;
    // The result page takes a list of scores; a solo game gives it a list of one.
    pages->Push(EPage::ResultPage, false, ResultPageParameters::Create({m_LocalSoloSave->ScoreData}, true));
}

void LeaderBoardSoloGameInfo::OnGameInfoClick()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !m_LocalSoloSave) return;
    // The list leaves the stack before the creation page enters, so the game's settings take its
    // place instead of lying over it.
    pages->Pop(EPage::LeaderboardSoloPage);
    pages->Push(EPage::GameCreationPageLocal, false,
                GameCreationData::Create(ECreationPanel::GameInfoLocal, false, false, std::nullopt, std::nullopt,
                                         m_LocalSoloSave->LocalGameSave));
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
}

void LeaderBoardSoloGameInfo::OnDeleteSaveTriggered()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    GenericPopupInfo info;
    // Runs only when the user confirms. The entry is removed first, because UpdateGameList loads
    // the saves again and builds the rows from them. That call also destroys this row, so nothing
    // that uses the row may follow it.
    info.YesButtonCallback = [this] {
        if (auto* solo = SaveGamesSoloManager::Instance()) solo->RemoveSoloSaveData(m_LocalSoloSave);
        if (m_Page) m_Page->UpdateGameList();
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "LeaderBoardSolo/DeletePopup", info);
}

LeaderboardSoloPage* LeaderboardSoloPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<LeaderboardSoloPage>(parent, "LeaderboardSoloPage");
    page->m_NeedBackground = true;
    Transform* w = PageView::PageWindow(page, kWidth, kHeight)->GetTransform();
    PageView::PageHeading(w, "LeaderBoardSolo/Title", 30.f, 14.f, 500.f);
    // The three groups: a button each (icon, name, the crossed-out mark of a "without" choice) opening its panel.
    struct Group {
        const char* Name;
        const char* Key;
        std::string Icon;
        std::vector<int> SubFilters;
    };
    // The last member lists the sub-filters shown in the group's panel, as indexes into keys and
    // subIcons. The name serves twice, in "Filter..." for the button and in "SubFilter..." for the
    // panel.
    const Group groups[3] = {{"TR63", "LeaderBoardSolo/FilterTR63", Icons::Name(EScoreType::VovavEdavuroScore), {0, 1}},
                             {"Ondrel", "LeaderBoardSolo/FilterOndrel", Icons::Name(ECardEra::Ondrel), {2, 3}},
                             {"Map", "LeaderBoardSolo/FilterMap", Icons::Name(EGridTileType::Ocean), {4, 5, 6, 7, 8}}};
    // Position is meaning here: entry i labels sub-filter i, which Passes tests as a[i]. Moving a
    // label without changing Passes would make a button filter by something other than what it
    // says.
    const char* keys[SubFilterCount] = {"LeaderBoardSolo/WithTR63",
                                        "LeaderBoardSolo/WithoutTR63",
                                        "LeaderBoardSolo/WithOndrel",
                                        "LeaderBoardSolo/WithoutOndrel",
                                        "Menus/OskarelMap",
                                        "Menus/TolvaneMap",
                                        "Menus/VantisMap",
                                        "LeaderBoardSolo/WithPromo",
                                        "LeaderBoardSolo/WithoutPromo"};
    // The same numbering. A "with" and its "without" share one icon, and the three maps have an
    // empty name, which means that no icon is created for them.
    const std::string subIcons[SubFilterCount] = {groups[0].Icon,
                                                  groups[0].Icon,
                                                  groups[1].Icon,
                                                  groups[1].Icon,
                                                  "",
                                                  "",
                                                  "",
                                                  Icons::Name(ECardEra::Brennic),
                                                  Icons::Name(ECardEra::Brennic)};
    // Kept so that OnClickSubFilter can give the map group its own icon back when a choice is
    // switched off.
    page->noMapsSprite = Icons::Sprite(groups[2].Icon);
    constexpr float groupWidth = 220.f, groupGap = 12.f;
    for (int g = 0; g < 3; ++g) {
        // The buttons start at x 30, 262 and 494.
        const float x = 30.f + static_cast<float>(g) * (groupWidth + groupGap);
        Button* b = PageView::LocButton(w, std::string("Filter") + groups[g].Name, groups[g].Key);
        UiFactory::Place(PageView::RectOf(b), x, 62.f, groupWidth, 40.f);
        // g is copied into the handler; a reference to the loop variable would be dangling by the
        // time of the click.
        b->OnClick().Subscribe([page, g] { page->OnClickFilter(g); });
        page->filterBackgroundImage[std::size_t(g)] = b->GetGameObject()->GetComponent<Image>();
        Paint(page->filterBackgroundImage[std::size_t(g)], false);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<Text>()) {
            label->alignment = TextAnchor::MiddleLeft;
            // Shifts the label to the right of the icon, which occupies x 8 to 36.
            UiFactory::Place(label->GetRectTransform(), 44.f, 0.f, groupWidth - 50.f, 40.f);
        }
        Image* icon = Icons::Create(b->GetTransform(), "Icon", groups[g].Icon, 28.f);
        UiFactory::Place(icon->GetRectTransform(), 8.f, 6.f, 28.f, 28.f);
        // The icon lies on the button and must not take the clicks meant for it; the same goes for
        // the bar across it and for the sub-filter icons.
        icon->raycastTarget = false;
        page->filterIconImage[std::size_t(g)] = icon;
        // Only the first two groups have a "without" choice that the bar marks. The map group gets
        // no overlay, which is why OnClickSubFilter tests for one.
        if (g < 2) {
            // The crossed-out mark: a bar across the icon.
            Image* cross = UiFactory::CreatePanel(icon->GetTransform(), "NoIcon", UIDataSets::Color("Error"), 2.f);
            cross->raycastTarget = false;
            cross->GetRectTransform()->SetSizeDelta({36.f, 4.f});
            cross->GetRectTransform()->SetLocalRotation(-45.f);
            page->filterNoIconImage[std::size_t(g)] = cross->GetGameObject();
            cross->GetGameObject()->SetActive(false);
        }
        // The group's panel, under its button, over the list.
        const float panelWidth = g == 2 ? 560.f : 2.f * 150.f + 24.f;
        Image* panel = UiFactory::CreatePanel(w, std::string("SubFilter") + groups[g].Name,
                                              UIDataSets::Color("Surface/PanelLight"), 8.f);
        // Reaches from y 108 to 216 and so covers the top of the list, which begins at 112. The
        // panel is created before the list and would be drawn under it, hence the reordering at
        // the end of Build.
        UiFactory::Place(panel->GetRectTransform(), x, 108.f, panelWidth, 2.f * 44.f + 20.f);
        for (std::size_t k = 0; k < groups[g].SubFilters.size(); ++k) {
            const int i = groups[g].SubFilters[k];
            // The map group fills a grid of three columns: its fourth entry, k = 3, goes to column
            // 0 of the second line. The other groups put their two entries on one line.
            const int column = static_cast<int>(g == 2 ? k % 3 : k), line = g == 2 ? static_cast<int>(k / 3) : 0;
            Button* sub = PageView::LocButton(panel->GetTransform(), "SubFilter" + std::to_string(i), keys[i]);
            // Columns are 180 apart in the map panel and 180 - 30 = 150 apart in the others. The
            // last map button ends at 372 + 170 = 542 of 560, and the second button of a pair at
            // 162 + 140 = 302 of 324.
            UiFactory::Place(
                PageView::RectOf(sub),
                12.f + 180.f * static_cast<float>(column) - (g == 2 ? 0.f : 30.f * static_cast<float>(column)),
                10.f + 48.f * static_cast<float>(line), g == 2 ? 170.f : 140.f, 40.f);
            sub->OnClick().Subscribe([page, i] { page->OnClickSubFilter(i); });
            page->subFilterBackgroundImage[std::size_t(i)] = sub->GetGameObject()->GetComponent<Image>();
            Paint(page->subFilterBackgroundImage[std::size_t(i)], false);
            if (!subIcons[i].empty()) {
                Image* subIcon = Icons::Create(sub->GetTransform(), "Icon", subIcons[i], 24.f);
                UiFactory::Place(subIcon->GetRectTransform(), 6.f, 8.f, 24.f, 24.f);
                subIcon->raycastTarget = false;
                page->subFilterIconImage[std::size_t(i)] = subIcon;
                if (auto* label = sub->GetGameObject()->GetComponentInChildren<Text>())
                    UiFactory::Place(label->GetRectTransform(), 32.f, 0.f, (g == 2 ? 170.f : 140.f) - 36.f, 40.f);
            }
            if (auto* label = sub->GetGameObject()->GetComponentInChildren<Text>()) {
                // The space for the text is narrow, so the label may shrink to fit, though not
                // below the small text size.
                label->bestFit = true;
                label->bestFitMinSize = PageView::SmallSize;
            }
        }
        if (g == 2) page->subFilterMap = panel->GetGameObject();
        else if (g == 1) page->subFilterOndrel = panel->GetGameObject();
        else page->subFilterTR = panel->GetGameObject();
        // Panels start closed; OnClickFilter opens them.
        panel->GetGameObject()->SetActive(false);
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
    scroll->GetGameObject()->AddComponent<ScrollRectController>();
    scroll->GetGameObject()->SetName("GameList");
    UiFactory::Place(PageView::RectOf(scroll), 30.f, 112.f, kWidth - 60.f, kHeight - 192.f);
    if (auto* layout = content->GetGameObject()->GetComponent<VerticalLayoutGroup>()) layout->spacing = 8.f;
    page->GameInfoContainer = content;
    page->m_TxtNoGame = PageView::Label(w, "LeaderBoardSolo/NoGame", PageView::BodySize, TextAnchor::MiddleCenter);
    page->m_TxtNoGame->color = UIDataSets::Color("Text/Muted");
    UiFactory::Place(PageView::RectOf(page->m_TxtNoGame), 30.f, 220.f, kWidth - 60.f, 40.f);
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, kHeight - 64.f, 160.f, 44.f);
    // Stored without a click handler of its own; nothing is subscribed to it here.
    page->BackButton = back;
    // The panels open over the list.
    for (int g = 0; g < 3; ++g) page->SubFilterPanel(g)->GetTransform()->SetAsLastSibling();
    return page;
}

void LeaderboardSoloPage::ShowSample()
{
    UIManager* pages = UIManager::Instance();
    // A page that is not loaded cannot be shown, and the coroutine below would find nothing to
    // fill.
    if (!pages || !pages->IsLoaded(EPage::LeaderboardSoloPage)) return;
    pages->Push(EPage::LeaderboardSoloPage, false, nullptr);
    // The manager is a parameter and not a capture: a coroutine keeps copies of its parameters,
    // whereas captures live in the lambda object, which is gone once ShowSample returns while the
    // coroutine is still waiting.
    auto sample = [](UIManager* manager) -> engine::Task {
        // After the page's own start, which lists the stored games (none in a picture).
        for (int frame = 0; frame < 3; ++frame) co_await engine::WaitForFrame();
        // Looked up only after the wait, since the page may have changed in the meantime; without
        // it the coroutine simply ends.
        auto* page = dynamic_cast<LeaderboardSoloPage*>(manager->GetPage(EPage::LeaderboardSoloPage));
        if (!page) co_return;
        struct Game {
            bool Won;
            int Score;
            EBoardType Map;
            bool TR63, Ondrel;
        };
        for (const Game& game :
             {Game{true, 63, EBoardType::Tolvane, true, true}, Game{false, 41, EBoardType::Tolvane, false, false},
              Game{true, 55, EBoardType::Vantis, false, true}}) {
            auto entry = std::make_shared<LocalSoloGameData>();
            entry->LocalGameSave = std::make_shared<Fennick::SaveModule::LocalGameSave>();
            entry->LocalGameSave->BoardType = game.Map;
            entry->LocalGameSave->UseTR63 = game.TR63;
            entry->LocalGameSave->UseOndrelPhase = game.Ondrel;
            entry->ScoreData.IsWinner = game.Won;
            entry->ScoreData.FinalScore = game.Score;
            LeaderBoardSoloGameInfo* row = LeaderBoardSoloGameInfo::Build(page->GameInfoContainer);
            // Inserted at the top like the stored games, so the last sample comes first in the
            // list.
            row->GetTransform()->SetSiblingIndex(0);
            row->Initialize(page, entry);
            page->m_GameInfos.push_back(row);
        }
        // Sub-filter 5 keeps the rows of map 1, and sub-filter 1 drops those with TR63, such as
        // the game with 63 points. Each of these clicks closes the panels, so the map panel has to
        // be opened last to be seen.
        page->OnClickSubFilter(5);
        page->OnClickSubFilter(1);
        page->OnClickFilter(2);
    };
    pages->StartCoroutine(sample(pages));
}

void LeaderboardSoloPage::Start()
{
    PageBase::Start();
    OnlinePages::HideCommunityHubPanel();
    // The rows have to exist before ShowLocalGame can switch them on or off.
    UpdateGameList();
    ShowLocalGame();
}

void LeaderboardSoloPage::UpdateGameList()
{
    // The list is rebuilt from nothing on each call, so the pointers are cleared together with the
    // row objects they point to.
    for (auto* row : m_GameInfos) engine::Object::Destroy(row->GetGameObject());
    m_GameInfos.clear();
    auto* solo = SaveGamesSoloManager::Instance();
    // Loads the saves anew before reading them, so that the rows follow what is stored after a
    // deletion.
    if (solo) solo->LoadSoloSaves();
    const auto* board = solo ? solo->GetLocalSoloGameSave() : nullptr;
    if (board) {
        for (const auto& entry : board->localSoloGameDatas) {
            if (!entry) continue;
            LeaderBoardSoloGameInfo* row = LeaderBoardSoloGameInfo::Build(GameInfoContainer);
            // Each new row goes to the top, so entries stored as A, B, C are listed as C, B, A;
            // m_GameInfos keeps the stored order.
            row->GetTransform()->SetSiblingIndex(0);
            row->Initialize(this, entry);
            m_GameInfos.push_back(row);
        }
    }
    m_TxtNoGame->GetGameObject()->SetActive(m_GameInfos.empty());
}

// Active sub-filters can only reject a row, so with none active each row passes, and those of
// different groups combine: with 1 and 5 active, a row needs to be without TR63 and on map 1.
bool LeaderboardSoloPage::Passes(const std::array<bool, SubFilterCount>& a, const LeaderBoardSoloGameInfo& row)
{
    if (a[0] && !row.GetTRMode()) return false;
    if (a[1] && row.GetTRMode()) return false;
    if (a[2] && !row.GetOndrel()) return false;
    if (a[3] && row.GetOndrel()) return false;
    for (int map = 0; map < 3; ++map)
        if (a[std::size_t(4 + map)] && row.GetMap() != map) return false;
    if (a[7] && !row.GetBrennicCard()) return false;
    if (a[8] && row.GetBrennicCard()) return false;
    return true;
}

void LeaderboardSoloPage::ShowLocalGame()
{
    for (auto* row : m_GameInfos) row->GetGameObject()->SetActive(Passes(subfilterActifs, *row));
    m_TxtNoGame->GetGameObject()->SetActive(m_GameInfos.empty());
}

void LeaderboardSoloPage::OnClickFilter(int group)
{
    CloseButtonInfo();
    for (int g = 0; g < 3; ++g) {
        engine::GameObject* panel = SubFilterPanel(g);
        if (!panel) continue;
        // Opens the clicked group's panel, or closes it if it was open, and closes the others. A
        // group of -1 matches none and so closes them all.
        panel->SetActive(g == group && !panel->GetActiveSelf());
    }
}

void LeaderboardSoloPage::CloseButtonInfo()
{
    for (int g = 0; g < 3; ++g) {
        engine::GameObject* panel = SubFilterPanel(g);
        if (!panel) continue;
        std::vector<InfoButton*> infos;
        // Closed panels are searched as well, so an info panel left open inside one does not
        // reappear with it.
        panel->GetComponentsInChildren<InfoButton>(infos, true);
        for (InfoButton* info : infos) info->CloseInfoPanel();
    }
}

void LeaderboardSoloPage::OnClickSubFilter(int index)
{
    if (index < 0 || index >= SubFilterCount) return;
    // Read before the loop below clears the group, since the click toggles: with 0 active, a click
    // on 1 finds false and switches to 1, and a second click on 1 finds true and leaves both off.
    const bool was = subfilterActifs[std::size_t(index)];
    const int group = GroupOf(index);
    const std::vector<int> cleared = group == 0   ? std::vector<int>{0, 1}
                                     : group == 1 ? std::vector<int>{2, 3}
                                                  : std::vector<int>{4, 5, 6};
    for (int i : cleared) {
        subfilterActifs[std::size_t(i)] = false;
        Paint(subFilterBackgroundImage[std::size_t(i)], false);
    }
    CloseButtonInfo();
    const bool now = !was;
    subfilterActifs[std::size_t(index)] = now;
    Paint(subFilterBackgroundImage[std::size_t(index)], now);
    Paint(filterBackgroundImage[std::size_t(group)], now);
    if (engine::Image* icon = filterIconImage[std::size_t(group)]) {
        // Null for the three maps, which were built without an icon; choosing one leaves the
        // group's sprite as it is. In the first two groups the sprite is the group's own, and only
        // the bar tells "with" from "without".
        engine::Image* chosen = subFilterIconImage[std::size_t(index)];
        if (now && chosen) icon->sprite = chosen->sprite;
        else if (!now && group == 2) icon->sprite = noMapsSprite;
    }
    // Sub-filters 1 and 3 are the "without" choices. The bar disappears when one is switched off
    // or its "with" counterpart is chosen.
    if (engine::GameObject* overlay = filterNoIconImage[std::size_t(group)])
        overlay->SetActive(now && (index == 1 || index == 3));
    // Closes the panels once a choice is made, so the list they covered can be seen with the new
    // filters applied.
    OnClickFilter(-1);
    ShowLocalGame();
}

void LeaderboardSoloPage::AddIgnoreGame(std::int64_t gameId)
{
    // The list of ignored games belongs to the application object; without one the call does
    // nothing.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->AddGameToIgnore(gameId);
}

void LeaderboardSoloPage::OnNotAvailableGameTriggered()
{
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "ErrorMsg/Error", "ErrorMsg/IncompatibleGame",
                       GenericPopup::DefaultPopupInfo);
}

}  // namespace UI
