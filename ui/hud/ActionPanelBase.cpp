/*
 * Builds the three lists of action rows and keeps them current while they are shown. Each Build
 * makes its rows under a common root, hands them the shared tooltip and heat control, and
 * subscribes to their use buttons so that one press takes the other rows of that panel out of heat
 * payment. ShowPanel refreshes and stacks the rows, then the achievement panels add their claimed
 * indicators and reward text. The control is shared between panels, so hiding any of them switches
 * it off for all.
 */
#include "ui/hud/ActionPanelBase.h"

#include <bit>

#include "flow/QV_GameInfo.h"
#include "model/AchievementHandler.h"
#include "model/QV_AchievementDataInfo.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/hud/HUD_Reminders.h"
#include "ui/hud/StandardProjectElement.h"

namespace UI {
namespace {
// The panels all take this one rectangle, so two shown together would overlap.
engine::RectTransform* PanelRoot(engine::Transform* parent, const std::string& name)
{
    return HudWidgets::Rect(parent, name, 16.f, 56.f, 480.f, 400.f);
}

// Gives null when the data set, the game data or its board is missing; callers then leave the
// reward text as it was.
const QV_AchievementDataInfo* BoardInfo()
{
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    QV_GameData* data = HudGame::Data();
    return dataSet && data && data->BoardData ? dataSet->GetAchievementsDataInfo(data->BoardData->BoardType) : nullptr;
}

// Without board data the choice of milestones and awards falls back to the Oskarel board.
EBoardType CurrentBoard()
{
    QV_GameData* data = HudGame::Data();
    return data && data->BoardData ? data->BoardData->BoardType : EBoardType::Oskarel;
}
}  // namespace

void ActionPanelBase::ShowPanel(bool show)
{
    TogglePanel::ShowPanel(show);
    if (show) UpdateElements();
    else if (m_DecreaseCostController) m_DecreaseCostController->Enable(false);
}

// Each row is 40 high with a gap of 4, so three active rows stand at 0, 44 and 88. If the second
// is inactive, the third moves up to 44.
void ActionPanelBase::UpdateElements()
{
    // The shown elements are stacked from the top, so a project the game does not offer leaves no gap.
    float y = 0.f;
    for (ActionElementBase* element : m_ActionElements) {
        // Refreshed before the active test, so a row whose override switches its object on or off
        // is laid out by its new state.
        element->UpdateElement();
        if (!element->GetGameObject()->GetActiveSelf()) continue;
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(element->GetTransform()), 0.f, y, 480.f, 40.f);
        y += 44.f;
    }
}

void ActionPanelBase::OnElementClicked(ActionElementBase& element)
{
    for (ActionElementBase* other : m_ActionElements) other->OnUIActionElementClicked(element);
}

// A linear search by the subclass's own type number; null when the panel has no such row, so
// callers must check.
ActionElementBase* ActionPanelBase::Element(int elementType) const
{
    for (ActionElementBase* element : m_ActionElements)
        if (element->GetElementType() == elementType) return element;
    return nullptr;
}

// Heat payment must not outlive the panel's visibility: the control closes and each row drops its
// mode and confirm caption. The normal costs come back with the refresh in ShowPanel.
void ActionPanelBase::OnDisable()
{
    if (m_DecreaseCostController) m_DecreaseCostController->Enable(false);
    for (ActionElementBase* element : m_ActionElements) element->LeaveHeatPayment();
}

StandardProjectsPanel* StandardProjectsPanel::Build(engine::Transform* parent, TooltipPanel* tooltip,
                                                    CardCostDecreaseController* controller)
{
    engine::RectTransform* root = PanelRoot(parent, "StandardProjectsPanel");
    auto* panel = root->GetGameObject()->AddComponent<StandardProjectsPanel>();
    panel->m_TooltipPanel = tooltip;
    panel->m_DecreaseCostController = controller;
    // The project numbers 1 to 9 are cast straight to the enum, so its values must stay in step
    // with this range. Every row is made at height 0 and gets its real place from UpdateElements
    // when the panel is shown.
    for (int project = 1; project <= 9; ++project) {
        StandardProjectElement* element =
            StandardProjectElement::Build(root, static_cast<EStandardProject>(project), 0.f);
        element->InitializeElement(controller, tooltip);
        // Both pointers are captured raw; this relies on the button, the row and the panel living
        // under the same root.
        element->UseButton->OnClick().Subscribe([panel, element] { panel->OnElementClicked(*element); });
        panel->m_ActionElements.push_back(element);
    }
    // Below the tooltip, while the standard projects' tutorial is still to be done.
    HUDTutorialReminder::Attach(root->GetGameObject(), "Tutorial_StandardProjects", root,
                                "Tutorial/reminder_standard_projects", 492.f, 316.f, 196.f, 84.f);
    return panel;
}

// Called once from Build, after the rows; the ShowPanel overrides need the reward label made here.
// Indicators are 18 wide at steps of 24, so three of them stand at 380, 404 and 428, and they stay
// off until ShowPanel counts the claims.
void AchievementPanelBase::BuildIndicators(engine::Transform* root, int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Image* image = HudWidgets::Panel(root, "Indicator_" + std::to_string(i), HudLook::Accent(),
                                                 380.f + i * 24.f, 342.f, 18.f, 18.f, 9.f);
        image->GetGameObject()->SetActive(false);
        AchievementCompletionIndicators.push_back(image);
    }
    m_RewardAmountText = HudWidgets::Label(root, "Reward", "", 14, 0.f, 340.f, 370.f, 22.f);
    m_RewardAmountText->color = HudLook::MutedText();
}

void AchievementPanelBase::ShowPanel(bool show)
{
    ActionPanelBase::ShowPanel(show);
    if (!show) return;
    // The purchased value is a bit mask, not a count: 5 is binary 101, which gives two claims. The
    // cast is needed because std::popcount takes unsigned types only.
    const int claimed = std::popcount(static_cast<unsigned>(GetPurchasedAmount()));
    // Lights the first ones from the left, so the indicators tell how many were claimed and not
    // which. For the mask 5 the first two light up.
    for (std::size_t i = 0; i < AchievementCompletionIndicators.size(); ++i)
        AchievementCompletionIndicators[i]->GetGameObject()->SetActive(static_cast<int>(i) < claimed);
}

MilestonesPanel* MilestonesPanel::Build(engine::Transform* parent, TooltipPanel* tooltip,
                                        CardCostDecreaseController* controller)
{
    engine::RectTransform* root = PanelRoot(parent, "MilestonesPanel");
    auto* panel = root->GetGameObject()->AddComponent<MilestonesPanel>();
    panel->m_TooltipPanel = tooltip;
    panel->m_DecreaseCostController = controller;
    QV_Game* game = HudGame::Current();
    float y = 0.f;
    // Without a running game the panel gets no rows, but its indicators and reward label are still
    // made, so ShowPanel works on it.
    if (game) {
        for (EMilestoneType type :
             AchievementUtility::GetEnabledMilestoneType(*game->GetModelContext(), CurrentBoard())) {
            MilestoneElement* element = MilestoneElement::Build(root, type, y);
            element->InitializeElement(controller, tooltip);
            element->UseButton->OnClick().Subscribe([panel, element] { panel->OnElementClicked(*element); });
            panel->m_ActionElements.push_back(element);
            y += 44.f;
        }
    }
    QV_GameData* data = HudGame::Data();
    // The number of indicators is fixed here from the game's limit, or 3 without milestone data; a
    // later change of the limit needs a new panel.
    panel->BuildIndicators(root, data && data->MilestonesData ? data->MilestonesData->AllowedAchievements : 3);
    return panel;
}

int MilestonesPanel::GetPurchasedAmount() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->MilestonesData ? data->MilestonesData->PurchasedAchievements : 0;
}

void MilestonesPanel::ShowPanel(bool show)
{
    AchievementPanelBase::ShowPanel(show);
    // Runs when hiding as well, which only rewrites the same label.
    if (const QV_AchievementDataInfo* info = BoardInfo())
        HudWidgets::SetText(m_RewardAmountText,
                            HudGame::Localized("Board/milestone_reward", std::to_string(info->MilestoneScoreValue)));
}

AwardsPanel* AwardsPanel::Build(engine::Transform* parent, TooltipPanel* tooltip,
                                CardCostDecreaseController* controller, bool fundAward)
{
    engine::RectTransform* root = PanelRoot(parent, "AwardsPanel");
    auto* panel = root->GetGameObject()->AddComponent<AwardsPanel>();
    panel->m_TooltipPanel = tooltip;
    panel->m_DecreaseCostController = controller;
    QV_Game* game = HudGame::Current();
    float y = 0.f;
    if (game) {
        for (EAwardType type : AchievementUtility::GetEnabledAwardType(*game->GetModelContext(), CurrentBoard())) {
            // The kind of row is settled here for the panel's whole life: only rows made with
            // fundAward can later take a cost and callback through InitializeFundAwardElements.
            AwardElement* element =
                fundAward ? FundAwardElement::Build(root, type, y) : AwardElement::Build(root, type, y);
            element->InitializeElement(controller, tooltip);
            element->UseButton->OnClick().Subscribe([panel, element] { panel->OnElementClicked(*element); });
            panel->m_ActionElements.push_back(element);
            y += 44.f;
        }
    }
    QV_GameData* data = HudGame::Data();
    panel->BuildIndicators(root, data && data->AwardsData ? data->AwardsData->AllowedAchievements : 3);
    return panel;
}

int AwardsPanel::GetPurchasedAmount() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->AwardsData ? data->AwardsData->PurchasedAchievements : 0;
}

void AwardsPanel::ShowPanel(bool show)
{
    AchievementPanelBase::ShowPanel(show);
    const QV_AchievementDataInfo* info = BoardInfo();
    if (!info) return;
    QV_Game* game = HudGame::Current();
    // The second place is rewarded only with more than two players: three get both texts, two get
    // the first alone.
    const bool second = game && game->GameInfo && game->GameInfo->GetPlayersLocalIDs().size() > 2;
    std::string text = HudGame::Localized("Board/award_reward_first", std::to_string(info->FirstAwardScoreValue));
    if (second)
        text += "   " + HudGame::Localized("Board/award_reward_second", std::to_string(info->SecondAwardScoreValue));
    HudWidgets::SetText(m_RewardAmountText, text);
}

// Gives every fund-award row the same cost and callback. Plain award rows fail the cast and are
// passed over, so on a panel built without fundAward this does nothing.
void AwardsPanel::InitializeFundAwardElements(int costToBuy, std::function<void(int)> callback)
{
    for (ActionElementBase* element : m_ActionElements)
        if (auto* fund = dynamic_cast<FundAwardElement*>(element)) fund->Initialize(costToBuy, callback);
}

}  // namespace UI
