#include "ui/hud/HUD_TopActionButtons.h"

#include "engine/core/Time.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameData.h"
#include "ui/common/UIManager.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/TooltipContent.h"

namespace UI {

HUD_Deck* HUD_Deck::Build(engine::Transform* parent)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, "Deck", 8.f, 0.f, 220.f, 40.f);
    auto* deck = root->GetGameObject()->AddComponent<HUD_Deck>();
    deck->cardCount = HudWidgets::Label(root, "CardCount", "", 14, 0.f, 2.f, 90.f, 36.f);
    deck->cardCount->fontStyle = engine::Text::FontStyle::Bold;
    deck->cardsDiscarded = HudWidgets::Label(root, "CardsDiscarded", "", 13, 90.f, 2.f, 130.f, 36.f);
    deck->cardsDiscarded->color = HudLook::MutedText();
    return deck;
}

void HUD_Deck::SetCardNumberLeftInDeck(int left, int discarded)
{
    if (left < 0) Orvo::Log::Error("there is " + std::to_string(left) + " cards left in deck");
    HudWidgets::SetText(cardCount, HudGame::Localized("Board/top_deck") + " " + std::to_string(left));
    if (discarded < 0) Orvo::Log::Error("there is " + std::to_string(discarded) + " cards discarded");
    HudWidgets::SetText(cardsDiscarded,
                        HudGame::Localized("Tooltip/Deck_Cards_Discarded") + " " + std::to_string(discarded));
}

void HUD_TopActionButton::EnableSelectedState(bool selected)
{
    m_IsSelected = selected;
    if (SelectedStateObjects) SelectedStateObjects->SetActive(selected);
}

HUD_PurchasedAchievements* HUD_PurchasedAchievements::Build(engine::Transform* parent, const std::string& name,
                                                            bool milestones, float x, float y)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, name, x, y, 78.f, 20.f);
    auto* strip = root->GetGameObject()->AddComponent<HUD_PurchasedAchievements>();
    strip->Milestones = milestones;
    for (int i = 0; i < 3; ++i) {
        engine::Image* image = HudWidgets::Panel(root, "Claim_" + std::to_string(i), HudLook::MutedText(), i * 26.f,
                                                 0.f, 22.f, 20.f, milestones ? 4.f : 10.f);
        strip->Letters.push_back(HudWidgets::Label(image->GetTransform(), "Letter", "", 13, 0.f, 0.f, 22.f, 20.f,
                                                   engine::TextAnchor::MiddleCenter));
        image->GetGameObject()->SetActive(false);
        strip->AchievementsPurchased.push_back(image);
    }
    return strip;
}

void HUD_PurchasedAchievements::ResetAchievementsFromGameData()
{
    QV_GameData* data = HudGame::Data();
    QV_Game* game = HudGame::Current();
    if (!data || !game) return;
    std::vector<std::pair<std::string, int>> claims;
    std::size_t slots = 0;
    if (Milestones && data->MilestonesData) {
        slots = data->MilestonesData->Achievements.size();
        for (const auto& slot : data->MilestonesData->Achievements)
            claims.emplace_back(
                slot ? AchievementUtility::GetMilestoneLocalizedName(slot->Type, game->GetModelContext()) : "",
                slot ? slot->PlayerID : -2);
        m_Purchased = data->MilestonesData->PurchasedAchievements;
    } else if (!Milestones && data->AwardsData) {
        slots = data->AwardsData->Achievements.size();
        for (const auto& slot : data->AwardsData->Achievements)
            claims.emplace_back(
                slot ? AchievementUtility::GetAwardLocalizedName(slot->Type, game->GetModelContext()) : "",
                slot ? slot->PlayerID : -2);
        m_Purchased = data->AwardsData->PurchasedAchievements;
    }
    // The record fills its slots from the last one, so purchase order walks them backwards; the strip reads left
    // to right in that order, its unused images hidden.
    std::size_t next = 0;
    for (std::size_t slot = slots; slot-- > 0;) {
        if (claims[slot].second == -2 || next >= AchievementsPurchased.size()) continue;
        QV_PlayerBoardData* board = HudGame::Board(claims[slot].second);
        const engine::Color seat = HudLook::PlayerMainColor(board ? board->PlayerColor : EPlayerColor::None);
        AchievementsPurchased[next]->color = seat;
        HudWidgets::SetText(Letters[next], claims[slot].first.substr(0, 1));
        Letters[next]->color = HudLook::TextOn(seat);
        // The mark says which milestone or award it is and whose.
        if (auto* tooltip = AchievementsPurchased[next]->GetGameObject()->GetComponent<TooltipContent>()) {
            tooltip->Title = RichText::Escape(claims[slot].first);
            tooltip->Body = RichText::Escape(Orvo::Format(
                HudGame::Localized(Milestones ? "Tooltip/HUD_MilestoneClaimedBy" : "Tooltip/HUD_AwardFundedBy"),
                PlayerNames::GetPlayerNameOrCorporation(board)));
        }
        AchievementsPurchased[next]->GetGameObject()->SetActive(true);
        ++next;
    }
    for (std::size_t i = next; i < AchievementsPurchased.size(); ++i)
        AchievementsPurchased[i]->GetGameObject()->SetActive(false);
}

int HUD_PurchasedAchievements::ShownCount() const
{
    int shown = 0;
    for (engine::Image* image : AchievementsPurchased) shown += image->GetGameObject()->GetActiveSelf() ? 1 : 0;
    return shown;
}

void HUD_PurchasedAchievements::Update()
{
    QV_GameData* data = HudGame::Data();
    if (!data) return;
    const int purchased = Milestones ? (data->MilestonesData ? data->MilestonesData->PurchasedAchievements : 0)
                                     : (data->AwardsData ? data->AwardsData->PurchasedAchievements : 0);
    if (purchased != m_Purchased) ResetAchievementsFromGameData();
}

HUD_TopActionButtons* HUD_TopActionButtons::Build(engine::Transform* parent, HUDPage* page)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, "TopActionButtons", 240.f, 0.f, 640.f, 40.f);
    auto* buttons = root->GetGameObject()->AddComponent<HUD_TopActionButtons>();
    buttons->m_Page = page;
    struct Item {
        const char* Name;
        const char* Key;
        EActionType Type;
    };
    const Item items[] = {{"StandardProjectsButton", "Board/top_standard_projects", EActionType::StandardProject},
                          {"MilestonesButton", "Board/top_milestones", EActionType::Milestone},
                          {"AwardsButton", "Board/top_awards", EActionType::Award}};
    float x = 0.f;
    for (const Item& item : items) {
        engine::Button* button =
            HudWidgets::Button(root, item.Name, HudGame::Localized(item.Key), x, 4.f, 150.f, 32.f, 14);
        auto* top = button->GetGameObject()->AddComponent<HUD_TopActionButton>();
        top->ActionType = item.Type;
        top->ActionButton = button;
        top->SelectedStateObjects =
            HudWidgets::Panel(button->GetTransform(), "Selected", engine::Color::White(), 10.f, 28.f, 130.f, 3.f, 1.f)
                ->GetGameObject();
        top->SelectedStateObjects->SetActive(false);
        const EActionType type = item.Type;
        button->OnClick().Subscribe([buttons, type] { buttons->OnClick(type); });
        buttons->ActionButtons.push_back(top);
        x += 158.f;
    }
    buttons->PurchasedMilestoneAchievements =
        HUD_PurchasedAchievements::Build(root, "PurchasedMilestones", true, x + 4.f, 10.f);
    buttons->PurchasedAwardAchievements =
        HUD_PurchasedAchievements::Build(root, "PurchasedAwards", false, x + 86.f, 10.f);
    return buttons;
}

HUD_TopActionButton* HUD_TopActionButtons::Button(EActionType type) const
{
    for (HUD_TopActionButton* button : ActionButtons)
        if (button->ActionType == type) return button;
    return nullptr;
}

void HUD_TopActionButtons::OnClick(EActionType type)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::ActionPopup)) return;
    if (pages->IsPageInStack(EPage::ActionPopup)) {
        if (auto* popup = pages->GetPage<ActionPopupPage>(EPage::ActionPopup)) popup->ActivatePopup(type);
    } else {
        if (HudGame::Phase() == EPhase::PlayerSetup) {
            pages->Pop(EPage::CorporationSelectionPopup);
            pages->Pop(EPage::CardSelectionPage);
        }
        pages->Push(EPage::ActionPopup, true, ActionPopupPage::Parameters::Create(type));
    }
    for (HUD_TopActionButton* button : ActionButtons) button->EnableSelectedState(button->ActionType == type);
}

void HUD_TopActionButtons::EnableButtons(bool enabled)
{
    for (HUD_TopActionButton* button : ActionButtons) button->EnableButton(enabled);
}

void HUD_TopActionButtons::DisableSelectedStateAllButtons()
{
    for (HUD_TopActionButton* button : ActionButtons) button->EnableSelectedState(false);
}

void HUD_TopActionButtons::HideAwardsAndMilestoneButtons()
{
    for (HUD_TopActionButton* button : ActionButtons)
        if (button->ActionType == EActionType::Milestone || button->ActionType == EActionType::Award)
            button->SetEnabled(false);
}

void HUD_TopActionButtons::UpdateAwardsAndMilestones()
{
    PurchasedMilestoneAchievements->ResetAchievementsFromGameData();
    PurchasedAwardAchievements->ResetAchievementsFromGameData();
}

void HUD_TopActionButtons::AnimateEffect() { m_Flash = 0.f; }

void HUD_TopActionButtons::Update()
{
    if (m_Flash < 0.f) return;
    // The flash runs from 0 to exactly 1 whatever the frame rate.
    m_Flash += engine::Time::GetDeltaTime() * EffectSpeed;
    const float t = m_Flash > 1.f ? 1.f : m_Flash;
    for (HUD_TopActionButton* button : ActionButtons)
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
            image->outlineWidth = t < 1.f ? 2.f * (1.f - t) : 0.f;
    if (m_Flash > 1.f) m_Flash = -1.f;
}

}  // namespace UI
