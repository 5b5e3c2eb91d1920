/*
 * Shows a queue of cards one at a time by stepping each through waiting, exposed and leaving
 * phases. InitializePage copies the queue, RecursiveAnimation takes its front card and prepares a
 * view, and Update advances the phase clock. When a card has left, Update calls RecursiveAnimation
 * again, which pops the page once the queue is empty. BeforeExitStack runs the opener's callback,
 * so an early removal also reports back. Animate and Close are virtual: a derived page can keep
 * the layout and queue but replace the timing.
 */
#include "ui/cards/ShowOpponentCardPage.h"

#include <algorithm>
#include <cmath>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/core/Time.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardPool.h"

namespace UI {
namespace {
// Only LeaveSeconds goes through the animation speed scaler. The wait is used as it stands, and
// ExtraExposure is added after the exposure time has been scaled.
constexpr float WaitBeforeShow = 0.3f, ExtraExposure = 0.4f, LeaveSeconds = 0.35f;
constexpr float CardWidth = 336.f, CardHeight = 472.f;
}  // namespace

ShowOpponentCardPage* ShowOpponentCardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ShowOpponentCardPage>(parent, "ShowOpponentCardPage");
    page->PageEnumValue = EPage::ShowOpponentCardPage;
    Lay(page);
    return page;
}

// Shared with derived pages, which call it from their own Build and then adjust the members it
// fills.
void ShowOpponentCardPage::Lay(ShowOpponentCardPage* page)
{
    using namespace HudWidgets;
    // A click anywhere on the page sends the card off.
    engine::RectTransform* root = PageView::RectOf(page);
    engine::Button* clickArea = Button(root, "ClickArea", "", 0.f, 0.f, 1280.f, 720.f);
    engine::RectTransform* area = PageView::RectOf(clickArea);
    // Full-stretch anchors with zero offsets make the area follow its parent's size, so the 1280
    // by 720 given above is only a starting value.
    area->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    area->SetOffsetMin({0.f, 0.f});
    area->SetOffsetMax({0.f, 0.f});
    if (auto* image = clickArea->GetGameObject()->GetComponent<engine::Image>())
        image->color = engine::Color(0.f, 0.f, 0.f, 0.35f);
    // The call goes through the virtual OnPointerClick, so a derived page changes what a click
    // does without subscribing again.
    clickArea->OnClick().Subscribe([page] { page->OnPointerClick(); });
    page->m_ClickArea = clickArea->GetGameObject();
    engine::Image* title =
        Panel(root, "TitleContainer", HudLook::Window(), 1280.f / 2.f - 200.f, 40.f, 400.f, 44.f, 8.f);
    page->m_TitleContainer = title->GetGameObject();
    page->m_TitleText = Label(title->GetTransform(), "Title", "", PageView::TitleSize, 10.f, 0.f, 380.f, 44.f,
                              engine::TextAnchor::MiddleCenter);
    // Centred on the 1280 wide canvas: (1280 - 336) / 2 = 472 from the left. The height is 472 +
    // 60 = 532, a little more than the card itself.
    page->m_CardContainer =
        Rect(root, "CardContainer", (1280.f - CardWidth) / 2.f, 100.f, CardWidth, CardHeight + 60.f);
    // The resting place that Animate returns to and the leaving motion is measured from. Code that
    // moves the container for good must store this again.
    page->m_ContainerHome = page->m_CardContainer->GetAnchoredPosition();
    // A used action is shown as the card's name and action text, not as the whole card.
    engine::Image* blue =
        Panel(page->m_CardContainer, "BlueAction", HudLook::Window(), 0.f, 160.f, CardWidth, 150.f, 10.f);
    blue->outlineColor = HudLook::WindowOutline();
    blue->outlineWidth = 1.f;
    page->m_BlueActionText =
        Label(blue->GetTransform(), "Header", HudGame::Localized("Board/card_action_used"), PageView::BodySize, 16.f,
              10.f, CardWidth - 32.f, 24.f, engine::TextAnchor::MiddleCenter);
    page->m_BlueActionText->color = HudLook::MutedText();
    page->m_BluePreview = blue->GetGameObject()->AddComponent<Cards::BlueCardActionPreview>();
    page->m_BluePreview->m_CardImage =
        engine::UiFactory::CreatePanel(blue->GetTransform(), "CardImage", engine::Color::White(), 0.f);
    engine::UiFactory::Place(page->m_BluePreview->m_CardImage->GetRectTransform(), 16.f, 40.f, 32.f, 32.f);
    page->m_BluePreview->m_CardImage->raycastTarget = false;
    page->m_BluePreview->m_TitleText = Label(blue->GetTransform(), "Title", "", PageView::TitleSize, 56.f, 38.f,
                                             CardWidth - 112.f, 36.f, engine::TextAnchor::MiddleCenter);
    page->m_BluePreview->m_TitleText->fontStyle = engine::Text::FontStyle::Bold;
    page->m_BluePreview->m_DescriptionText = Label(blue->GetTransform(), "Description", "", PageView::BodySize, 16.f,
                                                   80.f, CardWidth - 32.f, 60.f, engine::TextAnchor::UpperCenter);
    page->m_BluePreview->m_DescriptionText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    // Hidden until RecursiveAnimation meets a card that stands for a used action.
    blue->GetGameObject()->SetActive(false);
}

bool ShowOpponentCardPage::ShouldSkip() const
{
    // The skip setting is asked separately for the local player's own cards and for those of
    // others. Without the hook nothing is skipped.
    const bool opponent = m_PlayerID != HudGame::MyPlayerLocalId();
    return PresenterBridge::SkipAnimationSetting && PresenterBridge::SkipAnimationSetting(opponent);
}

float ShowOpponentCardPage::ExposureSeconds() const
{
    // If the scaler leaves the default 3 seconds unchanged, a card stays for 3 + 0.4 = 3.4
    // seconds. Skipping removes the extra time too.
    return ShouldSkip() ? 0.f : ApplicationManager::FeedbackDurationScaler(m_ExposureTime) + ExtraExposure;
}

void ShowOpponentCardPage::InitializePage()
{
    PageBase::InitializePage();
    // Parameters of another type, or none, give player 0, no callback and an empty queue, so the
    // page closes itself.
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    m_PlayerID = parameters ? parameters->PlayerID : 0;
    m_OnComplete = parameters ? parameters->OnComplete : nullptr;
    m_IsClosing = false;
    m_CanClose = false;
    const std::string title = parameters ? parameters->TitleLocID : std::string();
    if (!title.empty()) HudWidgets::SetText(m_TitleText, HudGame::Localized(title));
    m_TitleContainer->SetActive(!title.empty());
    // A copy, because the queue is used up by erasing from its front while the opener's list must
    // stay whole.
    m_CopyOpponentCards = parameters && parameters->Cards ? *parameters->Cards : std::vector<OpponentCardData>{};
    m_CardContainer->GetGameObject()->SetActive(false);
    // The page leaves on the next frame when there is nothing to show, not while it is being pushed.
    if (m_CopyOpponentCards.empty()) {
        // With a length of zero the next Update sees the phase as finished and calls
        // RecursiveAnimation, which finds the queue empty and pops the page.
        m_Phase = EShowPhase::Leaving;
        m_PhaseTime = 0.f;
        m_PhaseLength = 0.f;
        return;
    }
    RecursiveAnimation();
}

void ShowOpponentCardPage::RecursiveAnimation()
{
    if (m_CopyOpponentCards.empty()) {
        // Cleared before the pop so that Update has nothing more to advance. The opener is not
        // called here but in BeforeExitStack.
        m_Phase = EShowPhase::None;
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(PageEnumValue))
            pages->Pop(PageEnumValue);
        return;
    }
    // Taken by value: a reference to the front element would not survive the erase on the next
    // line.
    const OpponentCardData card = m_CopyOpponentCards.front();
    m_CopyOpponentCards.erase(m_CopyOpponentCards.begin());
    m_IsBlueCard = card.IsBlueCardAction;
    m_ShownCardId = card.CardID;
    UIManager* pages = UIManager::Instance();
    // Over the compendium nothing is drawn, but the timing runs the same.
    const bool compendium = pages && pages->IsPageInStack(EPage::Compendium);
    m_BluePreview->GetGameObject()->SetActive(!compendium && m_IsBlueCard);
    if (!compendium && m_IsBlueCard) m_BluePreview->Initialize(m_PlayerID, card.CardID);
    // A used action needs no pooled card. Without a pool there is no view either, but the phases
    // still run, so the queue is worked off and the opener still gets its call.
    if (!compendium && !m_IsBlueCard && Cards::CardPool::Instance()) {
        auto* p = Cards::BaseCardPreview::Parameters::Create();
        p->PlayerID = HudGame::CurrentPlayerLocalId();
        p->CardID = card.CardID;
        p->InitialState = DisplayState;
        // Borrowed from the pool; ReleaseCard has to hand it back before another card is taken.
        // The result can be null.
        m_CardPreview = Cards::CardPool::Instance()->GetCard<Cards::BigCardPreview>(p);
        if (m_CardPreview) {
            m_CardPreview->GetGameObject()->SetName("Card_" + std::to_string(card.CardID));
            m_CardPreview->GetTransform()->SetParent(m_CardContainer, false);
            m_CardPreview->GetTransform()->SetSiblingIndex(0);
            m_CardPreview->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
            if (auto* rect = PageView::RectOf(m_CardPreview)) {
                // Anchors and pivot at the top left corner make position zero line the card up
                // with the container's corner, whatever anchors it had in its last use.
                rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
                rect->SetPivot({0.f, 1.f});
                rect->SetAnchoredPosition({0.f, 0.f});
            }
            m_CardPreview->GetGameObject()->SetActive(true);
        }
    }
    Animate();
}

void ShowOpponentCardPage::Animate()
{
    // The previous card left the container at its leaving offset, so it goes home before the next
    // one appears. It stays hidden until the wait is over.
    m_CardContainer->SetAnchoredPosition(m_ContainerHome);
    m_CardContainer->GetGameObject()->SetActive(false);
    m_Phase = EShowPhase::Waiting;
    m_PhaseTime = 0.f;
    m_PhaseLength = ShouldSkip() ? 0.f : WaitBeforeShow;
}

void ShowOpponentCardPage::Update()
{
    PageBase::Update();
    if (m_Phase == EShowPhase::None) return;
    // Unscaled time keeps the page moving when the game's time scale is slowed or set to zero.
    m_PhaseTime += engine::Time::GetUnscaledDeltaTime();
    if (m_Phase == EShowPhase::Leaving) {
        // A zero length counts as finished, which also avoids dividing by zero.
        const float t = m_PhaseLength <= 0.f ? 1.f : std::min(1.f, m_PhaseTime / m_PhaseLength);
        // The fifth power starts slowly and ends fast. Halfway, t = 0.5 gives 0.03125, so with an
        // offset of -120 the card has moved only 3.75 units.
        const float eased = t * t * t * t * t;
        m_CardContainer->SetAnchoredPosition({m_ContainerHome.x, m_ContainerHome.y + m_CardOutOffset * eased});
    }
    // At most one phase ends per call, so even with all lengths at zero a card passes through its
    // phases over successive frames.
    if (m_PhaseTime < m_PhaseLength) return;
    switch (m_Phase) {
    case EShowPhase::Waiting:
        m_CanClose = true;
        m_CardContainer->GetGameObject()->SetActive(true);
        if (!m_SoundIn.empty()) AudioInterface::PlaySound(m_SoundIn);
        m_Phase = EShowPhase::Exposed;
        m_PhaseTime = 0.f;
        m_PhaseLength = ExposureSeconds();
        break;
    case EShowPhase::Exposed: Close(); break;
    case EShowPhase::Leaving:
        // Must come before the next card is taken, since RecursiveAnimation overwrites
        // m_CardPreview and the old view would never return to the pool.
        ReleaseCard();
        RecursiveAnimation();
        break;
    case EShowPhase::None: break;
    }
}

void ShowOpponentCardPage::Close()
{
    // A repeated call must not restart the leaving time or play the sound again. Nothing is popped
    // here; Update finishes the phase and decides whether another card follows.
    if (m_IsClosing || m_Phase == EShowPhase::Leaving || m_Phase == EShowPhase::None) return;
    m_Phase = EShowPhase::Leaving;
    m_PhaseTime = 0.f;
    m_PhaseLength = ShouldSkip() ? 0.f : ApplicationManager::FeedbackDurationScaler(LeaveSeconds);
    if (!m_SoundOut.empty()) AudioInterface::PlaySound(m_SoundOut);
}

void ShowOpponentCardPage::OnPointerClick()
{
    if (!m_CanClose || m_IsClosing || m_Phase == EShowPhase::Leaving) return;
    Close();
    // Played on top of the leaving sound, and only for a click, so a card that runs out its time
    // does not make it.
    if (!m_SoundClose.empty()) AudioInterface::PlaySound(m_SoundClose);
}

void ShowOpponentCardPage::ReleaseCard()
{
    // Can be called repeatedly: after the first call the pointer is null and nothing is returned
    // twice.
    if (m_CardPreview && Cards::CardPool::Instance()) Cards::CardPool::Instance()->ResetCard(m_CardPreview);
    m_CardPreview = nullptr;
}

void ShowOpponentCardPage::BeforeExitStack()
{
    m_IsClosing = true;
    m_Phase = EShowPhase::None;
    // The callback is taken out of the member before it runs. It may open this page again and set
    // a new callback, which must not be cleared afterwards, and the old one cannot run twice.
    std::function<void()> done = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    if (done) done();
}

void ShowOpponentCardPage::ResetPage()
{
    PageBase::ResetPage();
    // Covers a page removed in the middle of a card, when the leaving phase never got to return
    // the view.
    ReleaseCard();
    m_CopyOpponentCards.clear();
    m_Phase = EShowPhase::None;
}

}  // namespace UI
