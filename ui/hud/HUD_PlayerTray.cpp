#include "ui/hud/HUD_PlayerTray.h"

#include "actions/BlueCardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/VictoryPointBank.h"
#include "engine/core/Time.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
const EResourceType kRows[] = {EResourceType::MegaCredit, EResourceType::Steel, EResourceType::Titanium,
                               EResourceType::Plant, EResourceType::Energy, EResourceType::Heat};

PlayerActionBank* BankOf(QV_PlayerBoardData* board)
{
    return board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
}

PlayerAction* ConversionAction(QV_PlayerBoardData* board, EResourceType type)
{
    PlayerActionBank* bank = BankOf(board);
    if (!bank) return nullptr;
    for (PlayerAction* action : bank->AvailableActions) {
        if (type == EResourceType::Plant && dynamic_cast<PlantConversionPlayerAction*>(action)) return action;
        if (type == EResourceType::Heat && dynamic_cast<HeatConversionPlayerAction*>(action)) return action;
    }
    return nullptr;
}
}  // namespace

HUD_PlayerTray* HUD_PlayerTray::Build(engine::Transform* parent, HUDPage* page)
{
    using namespace HudWidgets;
    engine::Image* panel = Panel(parent, "PlayerTray", HudLook::Surface(), 140.f, 604.f, 884.f, 108.f, 10.f);
    auto* tray = panel->GetGameObject()->AddComponent<HUD_PlayerTray>();
    tray->m_Page = page;
    engine::Transform* root = panel->GetTransform();
    tray->m_ColorChangingImages.push_back(Panel(root, "ColorStrip", HudLook::PlayerMainColor(EPlayerColor::None), 0.f, 0.f, 6.f, 108.f, 3.f));
    tray->m_PlayerName = Label(root, "PlayerName", "", 15, 14.f, 4.f, 160.f, 20.f);
    tray->m_PlayerName->fontStyle = engine::Text::FontStyle::Bold;
    tray->m_CorporationName = Label(root, "CorporationName", "", 13, 14.f, 24.f, 160.f, 18.f);
    tray->m_CorporationName->color = HudLook::MutedText();
    tray->m_VovavedavuroRatingText = Label(root, "Rating", "", 14, 14.f, 44.f, 80.f, 20.f);
    tray->m_NumberOfVictoryPointsText = Label(root, "VictoryPoints", "", 14, 96.f, 44.f, 80.f, 20.f);
    engine::Button* hand = Button(root, "HandCards", "", 14.f, 72.f, 76.f, 28.f, 14);
    tray->m_NumbHandCardTxt = ButtonLabel(hand);
    engine::Button* played = Button(root, "PlayedCards", HudGame::Localized("Board/tray_played"), 96.f, 72.f, 80.f, 28.f, 13);
    tray->m_TogglePopupButtons.push_back({EPage::ViewPlayerCardsPage, hand});
    tray->m_TogglePopupButtons.push_back({EPage::CardActionsPopup, played});
    float x = 184.f;
    for (EResourceType type : kRows) {
        const bool convertible = type == EResourceType::Plant || type == EResourceType::Heat;
        HUD_PlayerTabResource* row = HUD_PlayerTabResource::Build(root, type, x, 6.f, 96.f, convertible ? 64.f : 96.f);
        tray->m_Resources.push_back(row);
        if (convertible) {
            const std::string name = type == EResourceType::Plant ? "PlantConversion" : "HeatConversion";
            const std::string key = type == EResourceType::Plant ? "Board/tray_convert_plants" : "Board/tray_convert_heat";
            engine::Button* button = Button(root, name, HudGame::Localized(key), x, 74.f, 96.f, 28.f, 13);
            engine::CanvasGroup* group = GroupOf(button->GetGameObject());
            group->interactable = false;
            group->alpha = 0.f;
            if (type == EResourceType::Plant) {
                tray->m_PlantConversion = group;
                tray->m_PlantConversionButton = button;
                button->OnClick().Subscribe([tray] { tray->OnPlantConversion(); });
            } else {
                tray->m_HeatConversion = group;
                tray->m_HeatConversionButton = button;
                button->OnClick().Subscribe([tray] { tray->OnHeatConversion(); });
            }
        }
        x += 102.f;
    }
    tray->m_NumberOfCardTagsText = Label(root, "Tags", "", 13, 800.f, 6.f, 80.f, 22.f);
    tray->m_NumberOfCardActionsText = Label(root, "CardActions", "", 13, 800.f, 30.f, 80.f, 22.f);
    tray->m_NumberOfCardEffectsText = Label(root, "CardEffects", "", 13, 800.f, 54.f, 80.f, 22.f);
    tray->m_NumberofCardResources = Label(root, "CardResources", "", 13, 800.f, 78.f, 80.f, 22.f);
    for (HUD_TogglePopupButton& toggle : tray->m_TogglePopupButtons) {
        const EPage page = toggle.PageType;
        toggle.OpenButton->OnClick().Subscribe([tray, page] {
            for (HUD_TogglePopupButton& b : tray->m_TogglePopupButtons)
                if (b.PageType == page) tray->OnClick(b);
        });
    }
    return tray;
}

void HUD_PlayerTray::Initialize(int playerLocalId)
{
    PlayerData = HudGame::Board(playerLocalId);
    if (!PlayerData) {
        ResetInstance();
        return;
    }
    if (!PlayerData->IsCorporationSet()) {
        if (m_Page) m_Page->HideHudElements({EHudPageElements::PlayerTray});
        return;
    }
    for (engine::Image* image : m_ColorChangingImages) image->color = HudLook::PlayerMainColor(PlayerData->PlayerColor);
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    ECorporationType corporation = PlayerData->Corporation == ECorporationType::None ? ECorporationType::Beginner : PlayerData->Corporation;
    const QV_CorporationData* card = dataSet && dataSet->CorporationDataSet
                                         ? dataSet->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(corporation))
                                         : nullptr;
    m_InitialCardEffects = card ? card->CountEffects() : 0;
    RefreshAllDisplay();
}

void HUD_PlayerTray::ResetInstance() { PlayerData = nullptr; }

bool HUD_PlayerTray::IsCurrentlyDisplayingPlayer(int playerLocalId) const
{
    return PlayerData && PlayerData->PlayerLocalID == playerLocalId;
}

void HUD_PlayerTray::RefreshAllDisplay()
{
    if (!PlayerData || PlayerData->Corporation == ECorporationType::None) return;
    HudWidgets::SetText(m_PlayerName, HudLook::PlayerMarkerGlyph(PlayerData->PlayerColor) + " " + HudGame::ColorName(PlayerData->PlayerLocalID));
    HudWidgets::SetText(m_CorporationName, HudGame::CorporationName(*PlayerData));
    RefreshResourceDisplay();
    RefreshCounts();
}

void HUD_PlayerTray::RefreshResourceDisplay()
{
    if (!PlayerData || !PlayerData->ResourceBank) return;
    for (HUD_PlayerTabResource* row : m_Resources) {
        QV_PlayerProductionResourceData* data = (*PlayerData->ResourceBank)[row->ResourceType()];
        if (!data) continue;
        if (row->Production() != data->ProductionQuantity) row->SetProduction(data->ProductionQuantity);
        if (row->Value() != data->Quantity()) row->SetValue(data->Quantity());
        row->SetProtectedStatus(PlayerData->IsResourceProtected(row->ResourceType(), false),
                                PlayerData->IsResourceProtected(row->ResourceType(), true));
        ConversionCheck(row->ResourceType());
    }
}

void HUD_PlayerTray::ConversionCheck(EResourceType type)
{
    if (type != EResourceType::Plant && type != EResourceType::Heat) return;
    PlayerAction* action = ConversionAction(PlayerData, type);
    bool playable = action && action->CanPlayAction();
    engine::CanvasGroup* group = type == EResourceType::Plant ? m_PlantConversion : m_HeatConversion;
    if (type == EResourceType::Heat && m_HeatAtMaximum) playable = false;
    if (!group) return;
    group->interactable = playable;
    group->alpha = playable ? 1.f : 0.f;
}

void HUD_PlayerTray::RefreshCounts()
{
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    QV_GameData* data = HudGame::Data();
    HudWidgets::SetText(m_NumbHandCardTxt, "\u2630 " + std::to_string(PlayerData->HandCards.size()));
    int effects = m_InitialCardEffects;
    if (dataSet) {
        for (int id : PlayerData->UsedCards) {
            const auto* card = dynamic_cast<const QV_ProjectCardData*>(dataSet->GetCardById(id));
            if (card && card->Color == ECardColor::Action && !card->PassiveEffects.empty()) ++effects;
        }
    }
    HudWidgets::SetText(m_NumberOfCardEffectsText, HudGame::Localized("Board/tray_effects") + " " + std::to_string(effects));
    int actions = 0, playable = 0;
    if (PlayerActionBank* bank = BankOf(PlayerData)) {
        for (PlayerAction* action : bank->AvailableActions) {
            if (!dynamic_cast<BlueCardPlayerAction*>(action)) continue;
            ++actions;
            if (action->CanPlayAction()) ++playable;
        }
    }
    HudWidgets::SetText(m_NumberOfCardActionsText, HudGame::Localized("Board/tray_actions") + " " + std::to_string(playable) + "/" + std::to_string(actions));
    HudWidgets::SetText(m_NumberOfCardTagsText, HudGame::Localized("Board/tray_tags") + " " +
                                                    std::to_string(PlayerData->TagBank ? PlayerData->TagBank->GetAllTagQuantities() : 0));
    HudWidgets::SetText(m_NumberofCardResources, HudGame::Localized("Board/tray_card_resources") + " " +
                                                     std::to_string(PlayerData->GetTotalNumberOfCardResources(EResourceType::None)));
    int points = 0;
    if (auto* bank = dynamic_cast<VictoryPointBank*>(PlayerData->VictoryPointBank.get()); bank && data && dataSet)
        points = bank->CalculateVictoryPoints(*data, *dataSet);
    HudWidgets::SetText(m_NumberOfVictoryPointsText, HudGame::Localized("Board/tray_vp") + " " + std::to_string(points));
    HudWidgets::SetText(m_VovavedavuroRatingText, HudGame::Localized("Board/tray_tr") + " " + std::to_string(PlayerData->VovavedavuroRating));
}

void HUD_PlayerTray::EnableFunctionalities(bool enabled)
{
    m_FunctionalitiesEnabled = enabled;
    if (m_HeatConversion) m_HeatConversion->GetGameObject()->SetActive(enabled);
    if (m_PlantConversion) m_PlantConversion->GetGameObject()->SetActive(enabled);
    EnableAllButtons(enabled);
}

void HUD_PlayerTray::EnableAllButtons(bool enabled)
{
    UIManager* pages = UIManager::Instance();
    for (HUD_TogglePopupButton& button : m_TogglePopupButtons)
        button.OpenButton->SetInteractable(enabled && pages && pages->IsLoaded(button.PageType));
}

HUD_PlayerTabResource* HUD_PlayerTray::GetPlayerTabResource(EResourceType type) const
{
    for (HUD_PlayerTabResource* row : m_Resources)
        if (row->ResourceType() == type) return row;
    return nullptr;
}

bool HUD_PlayerTray::ShowPopup(EPage page)
{
    for (HUD_TogglePopupButton& button : m_TogglePopupButtons) {
        if (button.PageType == page) {
            OnClick(button);
            return true;
        }
    }
    return false;
}

void HUD_PlayerTray::OnClick(HUD_TogglePopupButton& button)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !PlayerData) return;
    if (pages->IsPageInStack(button.PageType)) {
        pages->Pop(button.PageType, false);
        button.m_IsSelected = false;
        return;
    }
    for (HUD_TogglePopupButton& other : m_TogglePopupButtons) {
        if (pages->IsPageInStack(other.PageType)) pages->Pop(other.PageType, false);
        other.m_IsSelected = false;
    }
    if (!pages->IsLoaded(button.PageType)) return;
    pages->Push(button.PageType, true, IntValuePageParameters::Create(PlayerData->PlayerLocalID));
    button.m_IsSelected = true;
}

void HUD_PlayerTray::OnPlantConversion()
{
    // The plant button takes the same lock as the heat button, so two presses send one request.
    if (!m_LockConversionButton) StartConversion(EResourceType::Plant);
}

void HUD_PlayerTray::OnHeatConversion()
{
    if (!m_LockConversionButton) StartConversion(EResourceType::Heat);
}

void HUD_PlayerTray::StartConversion(EResourceType resource)
{
    m_LockConversionButton = true;
    // The converted row changes under the pointer: its tooltip goes.
    if (HUD_PlayerTabResource* row = GetPlayerTabResource(resource))
        if (auto* trigger = row->GetGameObject()->GetComponent<TooltipTrigger>()) trigger->DisableTooltip();
    QV_Game* game = HudGame::Current();
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    QV_Player* me = game && game->GameInfo ? game->GameInfo->GetMyPlayer() : nullptr;
    const bool allowed = game && !HudGame::IsReplay() && current && current->IsMe() && me && !me->IsAI() && PlayerData &&
                         me->LocalID() == PlayerData->PlayerLocalID && me->NbActionsLeft() > 0;
    if (!allowed) {
        if (PlaySound) PlaySound("SFX_INGAME_UNAVAILABLE");
        m_LockConversionButton = false;
        return;
    }
    if (PlaySound) PlaySound("SFX_INGAME_SELECT");
    ActionSelection selection;
    selection.Ints.push_back(static_cast<int>(resource));
    current->HandleSelectActionSelection(EActionType::Conversion, selection);
    m_LockRemaining = ConversionLockSeconds;
}

void HUD_PlayerTray::Update()
{
    if (m_LockRemaining > 0.f) {
        m_LockRemaining -= engine::Time::GetDeltaTime();
        if (m_LockRemaining <= 0.f) m_LockConversionButton = false;
    }
    QV_GameData* data = HudGame::Data();
    m_HeatAtMaximum = data && data->TemperatureLevel && data->TemperatureLevel->HasReachedMaxValue();
    if (PlayerData && HudGame::Board(PlayerData->PlayerLocalID) != PlayerData) PlayerData = HudGame::Board(PlayerData->PlayerLocalID);
    if (!PlayerData || PlayerData->Corporation == ECorporationType::None) return;
    // A cheap signature of what the tray shows: the full redraw runs when it changes, and twice a second.
    long signature = PlayerData->VovavedavuroRating * 7919L + static_cast<long>(PlayerData->HandCards.size()) * 104729L +
                     static_cast<long>(PlayerData->UsedCards.size()) * 1299709L + (m_HeatAtMaximum ? 3L : 0L);
    if (PlayerData->ResourceBank)
        for (EResourceType type : kRows)
            if (QV_PlayerProductionResourceData* r = (*PlayerData->ResourceBank)[type])
                signature = signature * 31 + r->Quantity() * 17 + r->ProductionQuantity;
    m_RefreshTimer -= engine::Time::GetDeltaTime();
    if (signature == m_Signature && m_RefreshTimer > 0.f) return;
    m_Signature = signature;
    m_RefreshTimer = 0.5f;
    RefreshAllDisplay();
}

}  // namespace UI
