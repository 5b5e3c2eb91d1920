/*
 * Builds the top of the HUD: deck counts, buttons that open the action pop-up, and strips showing
 * which milestones and awards were bought. A click goes through OnClick to the page stack and then
 * sets which button is lit. The strips take the game record as the truth: a purchase event, an
 * enabling or UpdateAwardsAndMilestones resets the fill index and redraws from the record.
 * Listening runs from OnEnable to OnDisable, and the picture list has to be loaded before a
 * redraw, since claims are matched against it. Update fades the outline flash that AnimateEffect
 * starts.
 */
#include "ui/hud/HUD_TopActionButtons.h"

#include "engine/core/Time.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "flow/QV_GameActionContext.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/UIManager.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/HUDPage.h"
#include "flow/QV_Game.h"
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
    // Both texts stay empty until SetCardNumberLeftInDeck is first called.
    deck->cardCount = HudWidgets::Label(root, "CardCount", "", 14, 0.f, 2.f, 90.f, 36.f);
    deck->cardCount->fontStyle = engine::Text::FontStyle::Bold;
    deck->cardsDiscarded = HudWidgets::Label(root, "CardsDiscarded", "", 13, 90.f, 2.f, 130.f, 36.f);
    deck->cardsDiscarded->color = HudLook::MutedText();
    return deck;
}

void HUD_Deck::SetCardNumberLeftInDeck(int left, int discarded)
{
    // A negative count is logged and still written out, so the number in the log is the one the
    // HUD shows.
    if (left < 0) Orvo::Log::Error("there is " + std::to_string(left) + " cards left in deck");
    HudWidgets::SetText(cardCount, HudGame::Localized("Board/top_deck") + " " + std::to_string(left));
    if (discarded < 0) Orvo::Log::Error("there is " + std::to_string(discarded) + " cards discarded");
    HudWidgets::SetText(cardsDiscarded,
                        HudGame::Localized("Tooltip/Deck_Cards_Discarded") + " : " + std::to_string(discarded));
}

void HUD_TopActionButton::EnableSelectedState(bool selected)
{
    m_IsSelected = selected;
    RefreshSelectedState();
}

void HUD_TopActionButton::OnPress()
{
    m_IsPressed = true;
    RefreshSelectedState();
}

void HUD_TopActionButton::OnRelease()
{
    m_IsPressed = false;
    RefreshSelectedState();
}

void HUD_TopActionButton::OnPointerDown(engine::PointerEventData&)
{
    if (ActionButton && ActionButton->IsInteractable()) OnPress();
}

// A release is taken whether or not the button is interactable, so one disabled while held down
// does not stay marked as pressed.
void HUD_TopActionButton::OnPointerUp(engine::PointerEventData&) { OnRelease(); }

void HUD_TopActionButton::RefreshSelectedState()
{
    // The mark shows while either flag holds: releasing a selected button leaves it lit, and so
    // does clearing the selection during a press.
    if (SelectedStateObjects) SelectedStateObjects->SetActive(m_IsSelected || m_IsPressed);
}

HUD_PurchasedAchievements* HUD_PurchasedAchievements::Build(engine::Transform* parent, const std::string& name,
                                                            bool milestones, float x, float y)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, name, x, y, 78.f, 22.f);
    // Filled in below, before the component wakes and takes its pictures.
    root->GetGameObject()->SetActive(false);
    auto* strip = root->GetGameObject()->AddComponent<HUD_PurchasedAchievements>();
    // Decides which record, event and picture list the strip uses. OnEnable reads it, so it has to
    // be set before the object is switched on.
    strip->Milestones = milestones;
    for (int i = 0; i < 3; ++i) {
        // The images stand 26 apart, at 0, 26 and 52, and the last ends at 74 of the root's 78.
        engine::Image* image = HudWidgets::Panel(root, "Claim_" + std::to_string(i), HudLook::MutedText(), i * 26.f,
                                                 0.f, 22.f, 22.f, milestones ? 4.f : 11.f);
        engine::Image* picture =
            HudWidgets::Panel(image->GetTransform(), "Picture", engine::Color::White(), 2.f, 2.f, 18.f, 18.f, 0.f);
        picture->raycastTarget = false;
        strip->Pictures.push_back(picture);
        image->GetGameObject()->SetActive(false);
        // Pictures and AchievementsPurchased grow together, so one index names an image and the
        // picture inside it. Their three entries are also the most claims the strip can show.
        strip->AchievementsPurchased.push_back(image);
    }
    root->GetGameObject()->SetActive(true);
    return strip;
}

std::vector<HUD_PurchasedAchievements::Picture> HUD_PurchasedAchievements::GetAchievementDataSet() const
{
    std::vector<Picture> pictures;
    QV_Game* game = HudGame::Current();
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    QV_GameData* data = HudGame::Data();
    // Without a game, its data or a board the list stays empty; PictureOf then finds nothing and
    // no claim is shown.
    if (!game || !dataSet || !data || !data->BoardData) return pictures;
    const QV_AchievementDataSet_UI* board = dataSet->GetAchievementsDataInfoUI(data->BoardData->BoardType);
    if (!board) return pictures;
    // Both enums are turned into int so that one lookup serves milestones and awards. Equal
    // numbers cannot clash, because a strip loads one kind.
    if (Milestones)
        for (const QV_MilestoneDataInfo_UI& entry : board->MilestoneDataInfo)
            pictures.push_back({static_cast<int>(entry.Value), entry.Sprite});
    else
        for (const QV_AwardDataInfo_UI& entry : board->AwardDataInfo)
            pictures.push_back({static_cast<int>(entry.Value), entry.Sprite});
    return pictures;
}

// The pointer refers into achievementDataSet and holds until OnEnable loads the list anew. Null
// tells the callers to pass the type over.
const HUD_PurchasedAchievements::Picture* HUD_PurchasedAchievements::PictureOf(int type) const
{
    for (const Picture& picture : achievementDataSet)
        if (picture.Value == type) return &picture;
    return nullptr;
}

void HUD_PurchasedAchievements::OnEnable()
{
    // Loaded before the redraw below, which drops claims it has no picture for.
    achievementDataSet = GetAchievementDataSet();
    AttachListener();
    // What was bought while the strip was away shows at once.
    ResetAchievementsFromGameData();
}

void HUD_PurchasedAchievements::OnDisable() { DetachListener(); }

void HUD_PurchasedAchievements::AttachListener()
{
    // An earlier subscription goes first, so repeated enabling never leaves two. With no action
    // context the strip has no listener and changes only when it is redrawn directly.
    DetachListener();
    QV_GameActionContext* context = ActionContextOf(HudGame::Current());
    if (!context) return;
    m_Events = context->EventsHandle();
    // Should the event fire after the strip is destroyed, the weak reference turns the call into
    // nothing.
    engine::WeakRef<HUD_PurchasedAchievements> self(this);
    if (Milestones)
        m_Token = context->Events().OnMilestonePurchased.Subscribe([self](EMilestoneType type, int player) {
            if (self) self->OnAchievementPurchased(static_cast<int>(type), player);
        });
    else
        m_Token = context->Events().OnAwardPurchased.Subscribe([self](EAwardType type, int player) {
            if (self) self->OnAchievementPurchased(static_cast<int>(type), player);
        });
}

void HUD_PurchasedAchievements::DetachListener()
{
    // The events object is held weakly: once it is gone the lock gives null and just the strip's
    // own state is cleared. Milestones picks the event here as it does in AttachListener, so it
    // must not change while a token is held, or the token would go to the other event.
    if (std::shared_ptr<ActionEvents> events = m_Events.lock(); events && m_Token) {
        if (Milestones) events->OnMilestonePurchased.Unsubscribe(m_Token);
        else events->OnAwardPurchased.Unsubscribe(m_Token);
    }
    m_Events.reset();
    m_Token = 0;
}

void HUD_PurchasedAchievements::ResetInstance()
{
    DetachListener();
    // Images already shown stay as they are until the next redraw brings them in line.
    AchievementsPurchasedIndex = 0;
}

void HUD_PurchasedAchievements::OnAchievementPurchased(int type, int)
{
    // The record the purchase changed says in which order and by whom everything was bought, whether the strip saw
    // each purchase or not (a replayed game raises them too).
    if (PictureOf(type)) ResetAchievementsFromGameData();
}

void HUD_PurchasedAchievements::ShowAchievementSprite(const std::string& sprite, int playerId, const std::string& name)
{
    // A claim beyond the last image is dropped, which also keeps the index valid for both lists
    // below.
    if (AchievementsPurchasedIndex >= static_cast<int>(AchievementsPurchased.size())) return;
    const auto index = static_cast<std::size_t>(AchievementsPurchasedIndex);
    engine::Image* image = AchievementsPurchased[index];
    QV_PlayerBoardData* board = HudGame::Board(playerId);
    image->color = HudLook::PlayerMainColor(board ? board->PlayerColor : EPlayerColor::None);
    Icons::Show(Pictures[index], Icons::Sprite(sprite));
    // The picture says which milestone or award it is, its tooltip that and whose.
    if (auto* tooltip = image->GetGameObject()->GetComponent<TooltipContent>()) {
        tooltip->Title = RichText::Escape(name);
        // Escaping comes after formatting, so markup characters in the player's name are escaped
        // along with the rest.
        tooltip->Body = RichText::Escape(Orvo::Format(
            HudGame::Localized(Milestones ? "Tooltip/HUD_MilestoneClaimedBy" : "Tooltip/HUD_AwardFundedBy"),
            PlayerNames::GetPlayerNameOrCorporation(board)));
    }
    image->GetGameObject()->SetActive(true);
    ++AchievementsPurchasedIndex;
}

void HUD_PurchasedAchievements::ResetAchievementsFromGameData()
{
    // Starting again from the first image makes repeated calls give the same strip instead of
    // adding to it.
    AchievementsPurchasedIndex = 0;
    QV_GameData* data = HudGame::Data();
    QV_Game* game = HudGame::Current();
    struct Claim {
        int Type;
        int Player;
        std::string Name;
    };
    // Both kinds are gathered into one list, with -2 as the player of an empty slot, so a single
    // loop can show them. For the slots empty, B, A that loop puts A in the first image and B in
    // the second, and the third is hidden.
    std::vector<Claim> claims;
    if (data && game && Milestones && data->MilestonesData) {
        for (const auto& slot : data->MilestonesData->Achievements)
            if (slot && slot->Type != EMilestoneType::None)
                claims.push_back({static_cast<int>(slot->Type), slot->PlayerID,
                                  AchievementUtility::GetMilestoneLocalizedName(slot->Type, game->GetModelContext())});
            else claims.push_back({0, -2, {}});
    } else if (data && game && !Milestones && data->AwardsData) {
        for (const auto& slot : data->AwardsData->Achievements)
            if (slot && slot->Type != EAwardType::None)
                claims.push_back({static_cast<int>(slot->Type), slot->PlayerID,
                                  AchievementUtility::GetAwardLocalizedName(slot->Type, game->GetModelContext())});
            else claims.push_back({0, -2, {}});
    }
    // The record fills its slots from the last one, so purchase order walks them backwards; the strip reads left
    // to right in that order. A type without a picture is passed over; the images left over are hidden.
    for (std::size_t slot = claims.size(); slot-- > 0;) {
        // The loop tests before it decrements, so the unsigned index runs from size - 1 down to 0,
        // and an empty list is never entered.
        if (claims[slot].Player == -2) continue;
        if (const Picture* picture = PictureOf(claims[slot].Type))
            ShowAchievementSprite(picture->Sprite, claims[slot].Player, claims[slot].Name);
    }
    // With no record the index is still 0, so this hides the whole strip.
    for (std::size_t i = static_cast<std::size_t>(AchievementsPurchasedIndex); i < AchievementsPurchased.size(); ++i)
        AchievementsPurchased[i]->GetGameObject()->SetActive(false);
}

int HUD_PurchasedAchievements::ShownCount() const
{
    int shown = 0;
    // Counts the images' own active flags and not the fill index, which ResetInstance sets to zero
    // without hiding anything.
    for (engine::Image* image : AchievementsPurchased) shown += image->GetGameObject()->GetActiveSelf() ? 1 : 0;
    return shown;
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
    // Each button takes 150 and a gap of 8, so x ends at 474 and the strips stand at 478 and 560.
    // In a solo game two steps are taken back and they stand at 162 and 244. This leaves no hole
    // because the button that is kept comes first.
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
        // The type is copied for the capture, since item refers to an array that ends with this
        // function.
        const EActionType type = item.Type;
        button->OnClick().Subscribe([buttons, type] { buttons->OnClick(type); });
        buttons->ActionButtons.push_back(top);
        x += 158.f;
    }
    // A solo game has standard projects only: its seat claims no milestone and funds no award.
    if (QV_Game* game = HudGame::Current(); game && game->IsSoloModeGame())
        for (std::size_t i = buttons->ActionButtons.size(); i-- > 0;) {
            // Walking backwards keeps the erase from shifting entries still to be visited. The
            // object of a removed button stays, hidden, but loops over ActionButtons no longer
            // reach it and Button returns null for its type.
            HUD_TopActionButton* button = buttons->ActionButtons[i];
            if (button->ActionType == EActionType::StandardProject) continue;
            button->GetGameObject()->SetActive(false);
            buttons->ActionButtons.erase(buttons->ActionButtons.begin() + static_cast<std::ptrdiff_t>(i));
            x -= 158.f;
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
    // Until the pop-up page is loaded a click changes nothing, not even which button is lit.
    if (!pages || !pages->IsLoaded(EPage::ActionPopup)) return;
    // A pop-up already on the stack is switched to the new type instead of being pushed a second
    // time.
    if (pages->IsPageInStack(EPage::ActionPopup)) {
        if (auto* popup = pages->GetPage<ActionPopupPage>(EPage::ActionPopup)) popup->ActivatePopup(type);
    } else {
        if (HudGame::Phase() == EPhase::PlayerSetup) {
            pages->Pop(EPage::CorporationSelectionPopup);
            pages->Pop(EPage::CardSelectionPage);
        }
        pages->Push(EPage::ActionPopup, true, ActionPopupPage::Parameters::Create(type));
    }
    // Setting the state on the whole list also puts out the button that was selected before.
    for (HUD_TopActionButton* button : ActionButtons) button->EnableSelectedState(button->ActionType == type);
}

void HUD_TopActionButtons::EnableButtons(bool enabled)
{
    for (HUD_TopActionButton* button : ActionButtons) button->EnableButton(enabled);
}

void HUD_TopActionButtons::DisableSelectedStateAllButtons()
{
    // A button held down stays marked until its release, as the pressed flag is not touched.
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
    // Build sets both strips and neither is tested here, so Build must have run before this is
    // called.
    PurchasedMilestoneAchievements->ResetAchievementsFromGameData();
    PurchasedAwardAchievements->ResetAchievementsFromGameData();
}

// A value of 0 or more means that a flash is running, and a negative one that none is. Calling
// this in mid-flash starts it over.
void HUD_TopActionButtons::AnimateEffect() { m_Flash = 0.f; }

void HUD_TopActionButtons::Update()
{
    if (m_Flash < 0.f) return;
    // The flash runs from 0 to exactly 1 whatever the frame rate.
    m_Flash += engine::Time::GetDeltaTime() * EffectSpeed;
    // Holding t at 1 keeps a long frame from giving a negative width: a flash value of 0.25 gives
    // 1.5, 0.5 gives 1, and a jump to 1.3 gives 0.
    const float t = m_Flash > 1.f ? 1.f : m_Flash;
    for (HUD_TopActionButton* button : ActionButtons)
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
            image->outlineWidth = t < 1.f ? 2.f * (1.f - t) : 0.f;
    // The stop comes after the widths are written, so the outlines are already at 0 when the
    // updates go idle. Landing on exactly 1 takes one more update with time passing.
    if (m_Flash > 1.f) m_Flash = -1.f;
}

}  // namespace UI
