/*
 * Fills and refreshes the rows of milestones and awards, each bound to one enum value and reading
 * the current game afresh on every update. The shared base does the layout, the price, the
 * eligibility test, the seats' standings and the switch to the claimed look, while the subclasses
 * supply the type, the claim records, the price list and the texts. A refresh starts in the
 * subclass, which writes name and requirement, and ends in the base, which must run its own
 * parent's update before it hides the buttons of a claimed row. Claims are tracked both as a bit
 * mask of taken types and as slots naming the claimer.
 */
#include "ui/hud/AchievementElementBase.h"

#include <bit>
#include <cctype>

#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/TutorialLimits.h"
#include "model/AchievementHandler.h"
#include "model/QV_AchievementDataInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/Icons.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/TooltipPanel.h"

namespace UI {
namespace {
// Null when the data set, the game data or the board data is absent, so callers have to test the
// result; the price lists then come back empty.
const QV_AchievementDataInfo* BoardInfo()
{
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    QV_GameData* data = HudGame::Data();
    return dataSet && data && data->BoardData ? dataSet->GetAchievementsDataInfo(data->BoardData->BoardType) : nullptr;
}

// Flattens milestone or award slots into (type, player id) pairs, casting the enum to int so that
// the base class can treat both kinds alike. Empty slots are skipped, and a null record gives an
// empty list.
template <typename T>
std::vector<std::pair<int, int>> Claims(const QV_GameAchievementsData<T>* record)
{
    std::vector<std::pair<int, int>> claims;
    if (!record) return claims;
    for (const auto& slot : record->Achievements)
        if (slot) claims.emplace_back(static_cast<int>(slot->Type), slot->PlayerID);
    return claims;
}
}  // namespace

// BuildRow has to come first, as NameText is used right after it. The parts share a 480 wide row:
// icon from 10 to 34, texts from 40 to 266, claimed panel from 270 to 472. Widening one means
// moving its neighbours.
void AchievementElementBase::BuildAchievementRow(const std::string& useKey, const std::string& icon)
{
    BuildRow(useKey);
    AchievementImage = Icons::Create(GetTransform(), "AchievementIcon", icon, 24.f);
    engine::UiFactory::Place(AchievementImage->GetRectTransform(), 10.f, 8.f, 24.f, 24.f);
    AchievementImage->raycastTarget = false;
    NameText->GetRectTransform()->SetSizeDelta({226.f, 22.f});
    engine::UiFactory::Place(NameText->GetRectTransform(), 40.f, 2.f, 226.f, 22.f);
    RequirementText = HudWidgets::Label(GetTransform(), "Requirement", "", 13, 40.f, 22.f, 226.f, 16.f);
    RequirementText->color = HudLook::MutedText();
    engine::Image* completed =
        HudWidgets::Panel(GetTransform(), "Completed", HudLook::Surface(), 270.f, 4.f, 202.f, 32.f, 6.f);
    CompletedPanel = completed->GetGameObject();
    PlayerUsageIndicatorImage = HudWidgets::Panel(
        completed->GetTransform(), "Claimer", HudLook::PlayerMainColor(EPlayerColor::None), 4.f, 4.f, 24.f, 24.f, 12.f);
    ClaimerCorporationImage = Icons::Create(PlayerUsageIndicatorImage->GetTransform(), "Corporation", "", 18.f);
    engine::UiFactory::Place(ClaimerCorporationImage->GetRectTransform(), 3.f, 3.f, 18.f, 18.f);
    ClaimerCorporationImage->raycastTarget = false;
    CompletedText = HudWidgets::Label(completed->GetTransform(), "ClaimedBy", "", 13, 34.f, 0.f, 164.f, 32.f);
    // Hidden to agree with m_IsCompleted, which starts false: UpdateElement switches the panel
    // only when that flag changes.
    CompletedPanel->SetActive(false);
}

// Compares slot types with GetElementType(), the unflagged value, and returns the player of the
// first match. -1 means unclaimed, so 0 is a valid seat.
int AchievementElementBase::GetBuyerLocalID() const
{
    for (const auto& [type, player] : GetAchievements())
        if (type == GetElementType()) return player;
    return -1;
}

// The price rises with the number of claims already made on this board, whoever made them. An
// empty list costs 0.
int AchievementElementBase::GetCost() const
{
    const std::vector<int> costs = GetCostList();
    if (costs.empty()) return 0;
    // Despite its name, GetPurchasedAmount() returns a mask with bits for the taken types, so the
    // claims are counted by its set bits. With costs {8, 14, 20} and mask 0b101, n is 2 and the
    // price 20; with three or more bits set the index stays at the last entry. The cast is needed
    // because std::popcount accepts unsigned types only.
    const int n = std::popcount(static_cast<unsigned>(GetPurchasedAmount()));
    return costs[static_cast<std::size_t>(std::min(n, static_cast<int>(costs.size()) - 1))];
}

// Tests run from general to particular: a slot must be left, this type must not be taken, and the
// current player must meet the requirement. Without a running game the answer is false.
bool AchievementElementBase::IsEnabledSpecific() const
{
    if (!HasAvailableAchievements()) return false;
    const int type = GetElementType();
    // All bits of the type must be in the mask for it to count as taken. Type 0 is excluded
    // because (mask & 0) == 0 would hold for every mask.
    if ((GetPurchasedAchievement() & type) == type && type != 0) return false;
    QV_Game* game = HudGame::Current();
    if (!game) return false;
    return AchievementHandler::HasRequirement(static_cast<int>(GetActionType()), type, HudGame::CurrentPlayerLocalId(),
                                              *game->GetModelContext());
}

void AchievementElementBase::UpdateStandings()
{
    QV_Game* game = HudGame::Current();
    if (!game || !game->GameInfo) return;
    // The generation's order is preferred; while it is empty the plain list of local ids stands
    // in.
    const std::vector<int> seats = game->GameInfo->GenerationPlayerOrder.empty()
                                       ? game->GameInfo->GetPlayersLocalIDs()
                                       : game->GameInfo->GenerationPlayerOrder;
    // The comparison covers order as well as membership, so going from {0, 1, 2} to {1, 2, 0} also
    // rebuilds the chips. m_Standings and m_StandingSeats must change together, since the loop
    // below indexes the chips by seat position.
    if (seats != m_StandingSeats) {
        for (engine::Text* text : m_Standings) engine::Object::Destroy(text->GetGameObject());
        m_Standings.clear();
        m_StandingSeats = seats;
        // Right of the row, one chip a seat, five fitting in the room beside the buttons.
        for (std::size_t i = 0; i < seats.size(); ++i) {
            // The first chip starts at 488, just past the 480 wide row, and each further one is 42
            // to the right: the third stands at 572.
            engine::Text* chip = HudWidgets::Label(GetTransform(), "Standing_" + std::to_string(seats[i]), "", 14,
                                                   488.f + 42.f * static_cast<float>(i), 4.f, 40.f, 32.f,
                                                   engine::TextAnchor::MiddleCenter);
            chip->raycastTarget = false;
            m_Standings.push_back(chip);
        }
    }
    for (std::size_t i = 0; i < seats.size(); ++i) {
        QV_PlayerBoardData* board = HudGame::Board(seats[i]);
        // Refreshed on every call, even when the chips are kept. A seat without a board shows 0 in
        // the colour of EPlayerColor::None.
        const int value =
            board ? AchievementHandler::GetProgressValue(static_cast<int>(GetActionType()), GetElementType(), seats[i],
                                                         *game->GetModelContext())
                  : 0;
        const EPlayerColor colour = board ? board->PlayerColor : EPlayerColor::None;
        m_Standings[i]->color = HudLook::PlayerHighlightColor(colour);
        HudWidgets::SetText(m_Standings[i], HudLook::PlayerMarkerGlyph(colour) + std::to_string(value));
    }
}

// Order matters: the parent's update runs first, and the claimed look is then laid over its
// result.
void AchievementElementBase::UpdateElement()
{
    ActionElementBase::UpdateElement();
    UpdateStandings();
    const int claimer = GetBuyerLocalID();
    const bool completed = claimer != -1;
    // The panel is touched only when the state changes. Setting it on every update would bring it
    // back over a selected row, where OnSelectionChanged has hidden it.
    if (completed != m_IsCompleted) {
        m_IsCompleted = completed;
        CompletedPanel->SetActive(completed);
    }
    // An unclaimed row keeps the buttons as the parent's update left them.
    if (!completed) return;
    UseButton->GetGameObject()->SetActive(false);
    if (UnavailableButton) UnavailableButton->SetActive(false);
    QV_PlayerBoardData* board = HudGame::Board(claimer);
    PlayerUsageIndicatorImage->color = HudLook::PlayerMainColor(board ? board->PlayerColor : EPlayerColor::None);
    // The claimer's corporation mark, as its tab shows it.
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // Stays null when the claimer has no board, no corporation yet, or the card set is not there.
    const QV_CorporationData* corporation =
        board && dataSet && dataSet->CorporationDataSet && board->Corporation != ECorporationType::None
            ? dataSet->CorporationDataSet->GetCardById(QV_CorporationDataSet::GetCardID(board->Corporation))
            : nullptr;
    const std::string mark =
        corporation && Icons::IsRegistered(corporation->PlayerTabIcon) ? corporation->PlayerTabIcon : std::string();
    // An empty mark, from a missing corporation or an unregistered icon, disables the image so
    // that a sprite set earlier does not linger.
    ClaimerCorporationImage->SetEnabled(!mark.empty());
    if (!mark.empty()) Icons::Show(ClaimerCorporationImage, Icons::Sprite(mark));
    HudWidgets::SetText(CompletedText, HudSeatNames::Label(claimer));
    CompletedText->color = HudLook::PlayerHighlightColor(board ? board->PlayerColor : EPlayerColor::None);
}

// Selecting a claimed row uncovers what lies beneath the panel, and deselecting puts the panel
// back. The null test covers a call before the row is built.
void AchievementElementBase::OnSelectionChanged(bool selected)
{
    if (CompletedPanel) CompletedPanel->SetActive(m_IsCompleted && !selected);
}

MilestoneElement* MilestoneElement::Build(engine::Transform* parent, EMilestoneType type, float y)
{
    engine::Image* back = HudWidgets::Panel(parent, "Milestone_" + Orvo::EnumInfo<EMilestoneType>::GetName(type),
                                            HudLook::SurfaceLight(), 0.f, y, 480.f, 40.f, 6.f);
    auto* element = back->GetGameObject()->AddComponent<MilestoneElement>();
    element->MilestoneType = type;
    element->BuildAchievementRow("Board/action_claim", Icons::Name(type));
    return element;
}

// The unflagged value, worked out at each call because it depends on the game's model context.
// Masks, claim slots and requirement checks use this one, whereas name, icon and tutorial limit
// use MilestoneType as built.
int MilestoneElement::GetElementType() const
{
    QV_Game* game = HudGame::Current();
    return static_cast<int>(
        AchievementUtility::UnflaggedMilestoneType(MilestoneType, game ? game->GetModelContext() : nullptr));
}

std::vector<std::pair<int, int>> MilestoneElement::GetAchievements() const
{
    QV_GameData* data = HudGame::Data();
    return Claims(data ? data->MilestonesData.get() : nullptr);
}

// A bit mask of the claimed types rather than a count; GetCost() and IsEnabledSpecific() rely on
// that. 0 without data.
int MilestoneElement::GetPurchasedAmount() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->MilestonesData ? data->MilestonesData->PurchasedAchievements : 0;
}

std::vector<int> MilestoneElement::GetCostList() const
{
    const QV_AchievementDataInfo* info = BoardInfo();
    return info ? info->MilestoneCosts : std::vector<int>{};
}

bool MilestoneElement::HasAvailableAchievements() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->MilestonesData && data->MilestonesData->AvailableNumberOfAchievements() > 0;
}

// During a tutorial a milestone outside its limits is refused before the general rules are asked.
bool MilestoneElement::IsEnabled() const
{
    QV_Game* game = HudGame::Current();
    if (game && game->ActionContext().IsTutorialActive() && !TutorialLimits::AllowsMilestone(MilestoneType))
        return false;
    return AchievementElementBase::IsEnabled();
}

void MilestoneElement::UpdateElement()
{
    QV_Game* game = HudGame::Current();
    HudWidgets::SetText(NameText, AchievementUtility::GetMilestoneLocalizedName(
                                      MilestoneType, game ? game->GetModelContext() : nullptr));
    if (const QV_AchievementDataInfo* info = BoardInfo()) {
        for (const QV_MilestoneRequirement& requirement : info->MilestonesRequirements) {
            // Matches when all bits of the requirement's type are contained in MilestoneType, so
            // extra flags on the row do no harm: 0b001 matches a row of 0b101. None is ruled out
            // separately, as zero bits are contained in everything. The first match wins; with no
            // match the text stays as it was.
            if ((static_cast<int>(requirement.MilestoneType) & static_cast<int>(MilestoneType)) ==
                    static_cast<int>(requirement.MilestoneType) &&
                requirement.MilestoneType != EMilestoneType::None) {
                // What the milestone counts and how many it needs, in words ("Needs 3 cities").
                std::string key = AchievementUtility::GetMilestoneLocalizationKey(
                    MilestoneType, game ? game->GetModelContext() : nullptr);
                // Swaps the ending of the name's key, so "x_title" becomes "x_requirement". The
                // last six characters are cut without a look at them, so this relies on the key
                // ending in "_title".
                key.replace(key.size() - std::string("_title").size(), std::string::npos, "_requirement");
                HudWidgets::SetText(RequirementText,
                                    HudGame::Localized(key, std::to_string(requirement.RequirementValue)));
                break;
            }
        }
    }
    // Comes last, so the shared refresh runs once the texts are set.
    AchievementElementBase::UpdateElement();
}

// Shared by both award rows so that they differ in component class alone. The template is defined
// in this source file, so new row classes have to be instantiated from here.
template <typename T>
T* AwardElement::BuildAs(engine::Transform* parent, EAwardType type, float y, const std::string& useKey)
{
    engine::Image* back = HudWidgets::Panel(parent, "Award_" + Orvo::EnumInfo<EAwardType>::GetName(type),
                                            HudLook::SurfaceLight(), 0.f, y, 480.f, 40.f, 6.f);
    auto* element = back->GetGameObject()->template AddComponent<T>();
    element->AwardType = type;
    element->BuildAchievementRow(useKey, Icons::Name(type));
    return element;
}

AwardElement* AwardElement::Build(engine::Transform* parent, EAwardType type, float y)
{
    return BuildAs<AwardElement>(parent, type, y, "Board/action_fund");
}

int AwardElement::GetElementType() const
{
    QV_Game* game = HudGame::Current();
    return static_cast<int>(
        AchievementUtility::UnflaggedAwardType(AwardType, game ? game->GetModelContext() : nullptr));
}

std::vector<std::pair<int, int>> AwardElement::GetAchievements() const
{
    QV_GameData* data = HudGame::Data();
    return Claims(data ? data->AwardsData.get() : nullptr);
}

// A bit mask like its milestone counterpart, 0 without data.
int AwardElement::GetPurchasedAmount() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->AwardsData ? data->AwardsData->PurchasedAchievements : 0;
}

std::vector<int> AwardElement::GetCostList() const
{
    const QV_AchievementDataInfo* info = BoardInfo();
    return info ? info->AwardCosts : std::vector<int>{};
}

bool AwardElement::HasAvailableAchievements() const
{
    QV_GameData* data = HudGame::Data();
    return data && data->AwardsData && data->AwardsData->AvailableNumberOfAchievements() > 0;
}

bool AwardElement::IsEnabled() const
{
    QV_Game* game = HudGame::Current();
    if (game && game->ActionContext().IsTutorialActive() && !TutorialLimits::AllowsAward(AwardType)) return false;
    return AchievementElementBase::IsEnabled();
}

void AwardElement::UpdateElement()
{
    QV_Game* game = HudGame::Current();
    HudWidgets::SetText(NameText,
                        AchievementUtility::GetAwardLocalizedName(AwardType, game ? game->GetModelContext() : nullptr));
    // What the award counts, as its tooltip says it.
    std::string name = Orvo::EnumInfo<EAwardType>::GetName(static_cast<EAwardType>(GetElementType()));
    // The cast to unsigned char is required, since std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    HudWidgets::SetText(RequirementText, HudGame::Localized("Board/award_" + name + "_description"));
    AchievementElementBase::UpdateElement();
}

FundAwardElement* FundAwardElement::Build(engine::Transform* parent, EAwardType type, float y)
{
    return BuildAs<FundAwardElement>(parent, type, y, "Board/action_fund");
}

// To be called after Build: until then the price is 0 and a press reaches no callback. The price
// fills every entry of this class's cost list, so GetCost() returns it whatever has been claimed.
void FundAwardElement::Initialize(int costToBuy, std::function<void(int)> confirmAwardCallback)
{
    m_CostToBuy = costToBuy;
    m_ConfirmAwardCallback = std::move(confirmAwardCallback);
}

// Hides the tooltip, then hands the unflagged type to the callback, which decides what happens
// next; nothing is funded here.
void FundAwardElement::OnUseButtonPressed()
{
    if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
    if (m_ConfirmAwardCallback) m_ConfirmAwardCallback(GetElementType());
}

}  // namespace UI
