#include "ui/frontend/LeaderboardSoloPage.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "saves/LocalSoloGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

using Fennick::SaveModule::LocalSoloGameData;
using Fennick::SaveModule::SaveGamesSoloManager;

namespace {

constexpr float kWidth = 1100.f;
constexpr float kHeight = 640.f;

const engine::Color kActive = engine::Color::FromBytes(96, 255, 212);
const engine::Color kInactive = engine::Color::FromBytes(128, 128, 128);

}  // namespace

LeaderBoardSoloGameInfo* LeaderBoardSoloGameInfo::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "LeaderBoardSoloGameInfo", UIDataSets::Color("Surface/Row"), 8.f);
    back->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 64.f;
    auto* row = back->GetGameObject()->AddComponent<LeaderBoardSoloGameInfo>();
    Transform* t = back->GetTransform();
    row->m_InfoButton = back->GetGameObject()->AddComponent<Button>();
    row->m_InfoButton->targetGraphic = back;
    row->m_InfoButton->OnClick().Subscribe([row] { row->OnGameInfoClick(); });
    row->m_CorporationImage = Icons::Create(t, "Corporation", Icons::Name(ECardEra::Basic), 44.f);
    UiFactory::Place(row->m_CorporationImage->GetRectTransform(), 12.f, 10.f, 44.f, 44.f);
    row->m_GameNameLocalText = UiFactory::CreateText(t, "", PageView::TitleSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    row->m_GameNameLocalText->GetGameObject()->SetName("Outcome");
    UiFactory::Place(row->m_GameNameLocalText->GetRectTransform(), 70.f, 4.f, 400.f, 30.f);
    row->m_Icons = UiFactory::CreateRect("Icons", t);
    UiFactory::Place(row->m_Icons, 70.f, 36.f, 500.f, 22.f);
    auto* icons = row->m_Icons->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    icons->spacing = 6.f;
    icons->childForceExpandWidth = false;
    icons->childControlWidth = false;
    icons->childControlHeight = false;
    row->m_LeaderBoardButton = PageView::LocButton(t, "ScoreboardButton", "LeaderBoardSolo/Scoreboard");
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
    m_LocalSoloSave = std::move(entry);
    const auto& score = m_LocalSoloSave->ScoreData;
    m_GameNameLocalText->SetText(LocalizationInterface::GetLocalizedText(score.IsWinner ? "LeaderBoardSolo/Victory" : "LeaderBoardSolo/Defeat") +
                                 Orvo::Format(" ({0})", score.FinalScore));
    const std::string corporation = score.Corporation != 0 ? Icons::Name(static_cast<ECorporationType>(score.Corporation)) : std::string();
    m_CorporationImage->GetGameObject()->SetActive(!corporation.empty());
    if (!corporation.empty()) m_CorporationImage->sprite = Icons::Sprite(corporation);
    m_LeaderBoardButton->GetGameObject()->SetActive(true);
    m_LeaderBoardButton->SetInteractable(UIManager::Instance() && UIManager::Instance()->IsLoaded(EPage::ResultPage));
    m_DeleteButton->GetGameObject()->SetActive(true);
    for (int i = static_cast<int>(m_Icons->GetChildCount()) - 1; i >= 0; --i) Object::Destroy(m_Icons->GetChild(i)->GetGameObject());
    const auto* save = m_LocalSoloSave->LocalGameSave.get();
    if (!save) return;
    auto icon = [&](const char* name, ECardEra era) {
        Image* image = Icons::Create(m_Icons, name, Icons::Name(era), 22.f);
        image->GetRectTransform()->SetSizeDelta({22.f, 22.f});
    };
    auto chip = [&](const char* name, const char* key) {
        Image* chipBack = UiFactory::CreatePanel(m_Icons, name, UIDataSets::Color("Surface/PanelLight"), 5.f);
        chipBack->GetRectTransform()->SetSizeDelta({76.f, 22.f});
        Text* text = UiFactory::CreateText(chipBack->GetTransform(), LocalizationInterface::GetLocalizedText(key), PageView::SmallSize,
                                           UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
        text->GetRectTransform()->Stretch();
    };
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
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::ResultPage)) pages->Push(EPage::ResultPage, false, nullptr);
}

void LeaderBoardSoloGameInfo::OnGameInfoClick()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !m_LocalSoloSave) return;
    pages->Pop(EPage::LeaderboardSoloPage);
    pages->Push(EPage::GameCreationPageLocal, false,
                GameCreationData::Create(ECreationPanel::GameInfoLocal, false, false, std::nullopt, std::nullopt, m_LocalSoloSave->LocalGameSave));
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
}

void LeaderBoardSoloGameInfo::OnDeleteSaveTriggered()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    GenericPopupInfo info;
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
    const char* keys[SubFilterCount] = {"LeaderBoardSolo/WithTR63", "LeaderBoardSolo/WithoutTR63", "LeaderBoardSolo/WithOndrel",
                                        "LeaderBoardSolo/WithoutOndrel", "Menus/OskarelMap", "Menus/TolvaneMap",
                                        "Menus/VantisMap", "LeaderBoardSolo/WithPromo", "LeaderBoardSolo/WithoutPromo"};
    for (int i = 0; i < SubFilterCount; ++i) {
        Button* b = PageView::LocButton(w, "SubFilter" + std::to_string(i), keys[i]);
        UiFactory::Place(PageView::RectOf(b), 30.f + 115.f * static_cast<float>(i), 64.f, 108.f, 36.f);
        b->OnClick().Subscribe([page, i] { page->OnClickSubFilter(i); });
        page->subFilterBackgroundImage[std::size_t(i)] = b->GetGameObject()->GetComponent<Image>();
        if (auto* image = page->subFilterBackgroundImage[std::size_t(i)]) image->color = kInactive;
        if (auto* label = b->GetGameObject()->GetComponentInChildren<Text>()) {
            label->bestFit = true;
            label->bestFitMinSize = PageView::SmallSize;
        }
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
    page->BackButton = back;
    return page;
}

void LeaderboardSoloPage::Start()
{
    PageBase::Start();
    OnlinePages::HideCommunityHubPanel();
    UpdateGameList();
    ShowLocalGame();
}

void LeaderboardSoloPage::UpdateGameList()
{
    for (auto* row : m_GameInfos) engine::Object::Destroy(row->GetGameObject());
    m_GameInfos.clear();
    auto* solo = SaveGamesSoloManager::Instance();
    if (solo) solo->LoadSoloSaves();
    const auto* board = solo ? solo->GetLocalSoloGameSave() : nullptr;
    if (board) {
        for (const auto& entry : board->localSoloGameDatas) {
            if (!entry) continue;
            LeaderBoardSoloGameInfo* row = LeaderBoardSoloGameInfo::Build(GameInfoContainer);
            row->GetTransform()->SetSiblingIndex(0);
            row->Initialize(this, entry);
            m_GameInfos.push_back(row);
        }
    }
    m_TxtNoGame->GetGameObject()->SetActive(m_GameInfos.empty());
}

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

void LeaderboardSoloPage::OnClickSubFilter(int index)
{
    if (index < 0 || index >= SubFilterCount) return;
    const bool was = subfilterActifs[std::size_t(index)];
    const int group = GroupOf(index);
    const std::vector<int> cleared = group == 0 ? std::vector<int>{0, 1} : group == 1 ? std::vector<int>{2, 3} : std::vector<int>{4, 5, 6};
    for (int i : cleared) {
        subfilterActifs[std::size_t(i)] = false;
        if (auto* image = subFilterBackgroundImage[std::size_t(i)]) image->color = kInactive;
    }
    subfilterActifs[std::size_t(index)] = !was;
    if (auto* image = subFilterBackgroundImage[std::size_t(index)]) image->color = !was ? kActive : kInactive;
    ShowLocalGame();
}

}  // namespace UI
