/*
 * Draws one resource's row in the HUD: its stock, its production, and the plates, glows and
 * brackets that light up when either changes. Build lays out the widgets and leaves the passing
 * ones hidden; the Show and Hide methods then switch them, and the row grows by a strip at its
 * foot for the phase indicator or the amount won. The Get...Sequence methods pack these steps into
 * timed sequences for a caller to run. Each such sequence takes a hold on the row's number when it
 * is built and gives it up when it writes its final value or is destroyed. Sequences and tweens
 * can outlive the row, so their callbacks reach it through a weak reference. Height and indicator
 * tweens carry numbers, so that of two overlapping ones the last started wins.
 */
#include "ui/hud/HUD_PlayerTabResource.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/ApplicationManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "foundation/EnumInfo.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hud/HudPresenter.h"

namespace UI {

namespace {

// The height a row gains when it opens (canvas units): the phase indicator's line.
constexpr float kOpenedSpace = 22.f;

// Spans the parent's height less the insets at its top and bottom, keeping its left edge and width.
void StretchDown(engine::RectTransform* rect, float top, float bottom)
{
    // Read before the anchors and pivot change, then written back. The x is reused as it stands,
    // so the rect must already be placed from its parent's left edge.
    const engine::Vector2 at = rect->GetAnchoredPosition();
    const float width = rect->GetSizeDelta().x;
    rect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetAnchoredPosition({at.x, -top});
    // On a stretched axis the size is relative to the parent's, hence the minus sign: insets of 8
    // and 8 in a parent 62 high leave 46, and 68 once the parent has grown to 84.
    rect->SetSizeDelta({width, -(top + bottom)});
}

// Stands on the row's foot, 2 units up, keeping its left edge and size.
void AtFoot(engine::RectTransform* rect)
{
    // Only x is kept. With the pivot at the lower left, the 2 set below is the gap under the rect,
    // so a plate of kOpenedSpace - 2 = 20 units covers 2 to 22 above the foot: just the strip the
    // row gains when it opens.
    const float x = rect->GetAnchoredPosition().x;
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.f, 0.f});
    rect->SetAnchoredPosition({x, 2.f});
}

}  // namespace

// Creates the panel, attaches the row component to it and fills in the widget pointers the other
// methods use, many of them without a null check. Positions run down from the top left corner of
// the parent, and x, y, w and h describe the closed row. Plates that share a place are stacked
// here and told apart later by which one is active.
HUD_PlayerTabResource* HUD_PlayerTabResource::Build(engine::Transform* parent, EResourceType type, float x, float y,
                                                    float w, float h)
{
    using namespace HudWidgets;
    engine::Image* back = Panel(parent, "Resource_" + Orvo::EnumInfo<EResourceType>::GetName(type),
                                HudLook::SurfaceLight(), x, y, w, h, 8.f);
    auto* row = back->GetGameObject()->AddComponent<HUD_PlayerTabResource>();
    row->m_ResourceType = type;
    // The sequences and tweens take their durations from this set, so it has to be in place before
    // any of them is built.
    row->m_AnimationDataSet = UIDataSets::HUDAnimations();
    // Placed by its lower edge: a height tween moves the top only. The content hangs from the top; the space the
    // row opens is at its foot.
    back->GetRectTransform()->SetPivot({0.f, 0.f});
    // The y is negated because canvas y points up while the caller's y counts down. With y = 100
    // and h = 62 the lower edge rests at -162; opening the row to 84 lifts its top from -100 to
    // -78 and leaves the lower edge where it was.
    back->GetRectTransform()->SetAnchoredPosition({x, -(y + h)});
    // Despite their names these two are heights, not positions: Contract and Expand tween the
    // row's height to them.
    row->m_TargetContractYPos = h;
    row->m_TargetExpandYPos = h + kOpenedSpace;
    engine::Transform* root = back->GetTransform();
    row->m_HighlightGain = Panel(root, "HighlightGain", engine::Color{0.55f, 0.9f, 0.45f, 0.35f}, 0.f, 0.f, w, h, 8.f);
    row->m_HighlightLoss = Panel(root, "HighlightLoss", engine::Color{0.95f, 0.35f, 0.3f, 0.35f}, 0.f, 0.f, w, h, 8.f);
    // Stretched over the row, so that the tint keeps covering it while its height changes. Both
    // start dark; HighlightResource and the methods for ratings and requirements switch them.
    for (engine::Image* highlight : {row->m_HighlightGain, row->m_HighlightLoss}) {
        highlight->GetRectTransform()->Stretch();
        highlight->SetEnabled(false);
    }
    row->m_ResourceIcon = ResourceDisc(root, "Icon", type, 6.f, 6.f, 26.f);
    row->m_CurrentValue = Label(root, "Value", "0", 24, 36.f, 2.f, w - 40.f, 34.f, engine::TextAnchor::MiddleLeft);
    row->m_CurrentValue->fontStyle = engine::Text::FontStyle::Bold;
    // The production band takes 38 to 60 units from the top. The rating and production change
    // plates below are given the same rectangle, so each covers the band while it is shown.
    row->m_ProductionBackground =
        Panel(root, "Production", UIDataSets::Color("Card/Production"), 6.f, 38.f, w - 12.f, 22.f, 4.f);
    row->m_ProductionHighlightGain = Panel(row->m_ProductionBackground->GetTransform(), "ProductionHighlightGain",
                                           engine::Color{0.55f, 0.9f, 0.45f, 0.5f}, 0.f, 0.f, w - 12.f, 22.f, 4.f);
    row->m_ProductionHighlightLoss = Panel(row->m_ProductionBackground->GetTransform(), "ProductionHighlightLoss",
                                           engine::Color{0.95f, 0.35f, 0.3f, 0.5f}, 0.f, 0.f, w - 12.f, 22.f, 4.f);
    row->m_ProductionHighlightGain->SetEnabled(false);
    row->m_ProductionHighlightLoss->SetEnabled(false);
    Label(row->m_ProductionBackground->GetTransform(), "ProductionTitle", "\u2191", 13, 4.f, 0.f, 14.f, 22.f);
    row->m_ProductionValue = Label(row->m_ProductionBackground->GetTransform(), "ProductionValue", "0", 15, 18.f, 0.f,
                                   w - 34.f, 22.f, engine::TextAnchor::MiddleCenter);
    // The game object is kept rather than the label, since the mark is only ever switched on and
    // off.
    row->m_IconProtected = Label(root, "Protected", "\u25C8", 12, w - 18.f, 4.f, 14.f, 14.f)->GetGameObject();
    row->m_IconProtected->SetActive(false);
    row->m_IconProtectedProduction = Label(row->m_ProductionBackground->GetTransform(), "ProtectedProduction", "\u25C8",
                                           11, w - 28.f, 4.f, 14.f, 14.f)
                                         ->GetGameObject();
    row->m_IconProtectedProduction->SetActive(false);
    row->m_ResourceMissingReq =
        Panel(root, "MissingRequirement", engine::Color{0.94f, 0.55f, 0.1f, 0.5f}, 0.f, 0.f, w, 3.f, 1.f)
            ->GetGameObject();
    row->m_ResourceMissingReq->SetActive(false);
    // A clear fill with an outline, 2 units wider than the production band on every side, so it
    // frames the band without tinting it. SetProductionGlow picks the outline colour before
    // showing it.
    row->m_ProductionGlow = Panel(root, "ProductionGlow", engine::Color::Clear(), 4.f, 36.f, w - 8.f, 26.f, 6.f);
    row->m_ProductionGlow->outlineWidth = 2.f;
    row->m_ProductionGlow->raycastTarget = false;
    row->m_ProductionGlow->GetGameObject()->SetActive(false);
    // The brackets on both sides; their resting colour is the row's edge.
    const engine::Color bracket{0.36f, 0.4f, 0.48f, 1.f};
    row->m_LeftBracket = Panel(root, "LeftBracket", bracket, 0.f, 8.f, 3.f, h - 16.f, 1.5f);
    row->m_RightBracket = Panel(root, "RightBracket", bracket, w - 3.f, 8.f, 3.f, h - 16.f, 1.5f);
    // The height given at creation fits the closed row only. Stretching ties the brackets to the
    // row's height with 8 units free at both ends, so they grow along with it.
    for (engine::Image* side : {row->m_LeftBracket, row->m_RightBracket}) {
        side->raycastTarget = false;
        StretchDown(side->GetRectTransform(), 8.f, 8.f);
    }
    // The phase indicator stands at the row's foot, in the space the row opens.
    engine::Image* indicator = Panel(root, "ProductionPhaseIndicator", engine::Color::Clear(), 6.f, h - kOpenedSpace,
                                     w - 12.f, kOpenedSpace - 2.f, 4.f);
    indicator->raycastTarget = false;
    // Replaces the y given at creation: measured from the foot, the indicator stays in the opened
    // strip whatever height the row has during a tween.
    AtFoot(indicator->GetRectTransform());
    engine::Text* phase = Label(indicator->GetTransform(), "Phase", HudGame::Localized("Board/tab_productionphase"), 13,
                                0.f, 0.f, w - 12.f, kOpenedSpace - 2.f, engine::TextAnchor::MiddleCenter);
    phase->color = row->m_HighlightedBracketColor;
    phase->raycastTarget = false;
    // The group's alpha fades the plate and its text together. It starts at 0 and FadeIndicator
    // moves it; the object itself stays active.
    row->m_ProductionPhaseIndicator = GroupOf(indicator->GetGameObject());
    row->m_ProductionPhaseIndicator->alpha = 0.f;
    row->m_ProductionPhaseIndicator->blocksRaycasts = false;
    // Kept so that HighlightBracket(false) can restore the resting colour.
    row->m_BaseBracketColor = bracket;
    engine::Image* ratingPlate = Panel(root, "RatingPaidIn", HudLook::Surface(), 6.f, 38.f, w - 12.f, 22.f, 4.f);
    ratingPlate->raycastTarget = false;
    ratingPlate->outlineWidth = 1.5f;
    ratingPlate->outlineColor = row->m_HighlightedBracketColor;
    row->m_CurrentVovavedavuroRating = Label(ratingPlate->GetTransform(), "Rating", "", 13, 0.f, 0.f, w - 12.f, 22.f,
                                             engine::TextAnchor::MiddleCenter);
    row->m_CurrentVovavedavuroRating->fontStyle = engine::Text::FontStyle::Bold;
    row->m_CurrentVovavedavuroRating->color = row->m_HighlightedBracketColor;
    row->m_CurrentVovavedavuroRating->raycastTarget = false;
    row->m_IncreaseByVovavedavuroRatingContainer = ratingPlate->GetGameObject();
    row->m_IncreaseByVovavedavuroRatingContainer->SetActive(false);
    // The amount won shows in the space the row opens, clear of the stock it adds to.
    engine::Image* wonPlate =
        Panel(root, "ResourceWon", HudLook::Surface(), 6.f, 0.f, w - 12.f, kOpenedSpace - 2.f, 4.f);
    // Takes the same strip as the phase indicator. Both can be up at once, which is why
    // ShowResourceWon brings this plate to the front.
    AtFoot(wonPlate->GetRectTransform());
    wonPlate->raycastTarget = false;
    wonPlate->outlineWidth = 1.5f;
    wonPlate->outlineColor = row->m_HighlightedBracketColor;
    row->m_ResourceWonQuantity = Label(wonPlate->GetTransform(), "Quantity", "", 15, 0.f, 0.f, w - 12.f,
                                       kOpenedSpace - 2.f, engine::TextAnchor::MiddleCenter);
    row->m_ResourceWonQuantity->fontStyle = engine::Text::FontStyle::Bold;
    row->m_ResourceWonQuantity->raycastTarget = false;
    row->m_ResourceWonContainer = wonPlate->GetGameObject();
    row->m_ResourceWonContainer->SetActive(false);
    engine::Image* changePlate = Panel(root, "ProductionChange", HudLook::Surface(), 6.f, 38.f, w - 12.f, 22.f, 4.f);
    changePlate->raycastTarget = false;
    row->m_ProductionChangequantity = Label(changePlate->GetTransform(), "Quantity", "", 15, 0.f, 0.f, w - 12.f, 22.f,
                                            engine::TextAnchor::MiddleCenter);
    row->m_ProductionChangequantity->fontStyle = engine::Text::FontStyle::Bold;
    row->m_ProductionChangequantity->raycastTarget = false;
    row->m_ProductionChangeContainer = changePlate->GetGameObject();
    row->m_ProductionChangeContainer->SetActive(false);
    row->m_FeedbackQuantity =
        Label(root, "Feedback", "", 16, w - 46.f, 4.f, 42.f, 20.f, engine::TextAnchor::MiddleRight);
    row->m_FeedbackQuantity->fontStyle = engine::Text::FontStyle::Bold;
    row->m_FeedbackQuantity->GetGameObject()->SetActive(false);
    return row;
}

// Writes the remembered number and its label together; changes and tickers are computed from
// m_Quantity, so the label should not be set on its own. It does not look at the holds: whoever
// sets a value from outside a sequence has to mind them.
void HUD_PlayerTabResource::SetValue(int value)
{
    m_Quantity = value;
    HudWidgets::SetText(m_CurrentValue, std::to_string(value));
}

void HUD_PlayerTabResource::SetProduction(int value)
{
    m_ProductionQuantity = value;
    HudWidgets::SetText(m_ProductionValue, std::to_string(value));
}

void HUD_PlayerTabResource::SetProtectedStatus(bool isProtected, bool productionProtected)
{
    if (m_IconProtected) m_IconProtected->SetActive(isProtected);
    if (m_IconProtectedProduction) m_IconProtectedProduction->SetActive(productionProtected);
}

// Lights one of a pair and darkens the other, so gain and loss never show together after a call:
// highlight with positive false gives loss alone, and highlight false clears both. The images are
// shared with the production, rating and requirement displays, so the latest writer decides what
// is seen.
void HUD_PlayerTabResource::HighlightResource(bool highlight, bool production, bool positive)
{
    engine::Image* gain = production ? m_ProductionHighlightGain : m_HighlightGain;
    engine::Image* loss = production ? m_ProductionHighlightLoss : m_HighlightLoss;
    gain->SetEnabled(highlight && positive);
    loss->SetEnabled(highlight && !positive);
}

// Production has no mark of its own, only the loss colour over its band. The loss images are the
// ones HighlightResource uses, so switching this off also ends a loss highlight set there.
void HUD_PlayerTabResource::HighlightMissingRequirement(bool highlight, bool production)
{
    if (production) {
        m_ProductionHighlightLoss->SetEnabled(highlight);
        return;
    }
    // The mark under the row and its glow (the loss colour over the row).
    m_ResourceMissingReq->SetActive(highlight);
    m_HighlightLoss->SetEnabled(highlight);
}

// Floats the signed amount at the row's top right and starts the timer that Update runs down. A
// gain of 2 reads "+2", a loss of 3 reads "-3" with the sign to_string gives it, and production
// gets an arrow in front. Zero returns before anything is touched, so an amount already on view
// keeps its text and its time.
void HUD_PlayerTabResource::ShowQuantityChange(bool production, int increase, bool animate)
{
    if (increase == 0) return;
    std::string text = (increase > 0 ? "+" : "") + std::to_string(increase);
    if (production) text = "\u2191" + text;
    HudWidgets::SetText(m_FeedbackQuantity, text);
    // Both shades keep 4.5:1 on the tray's and the tabs' resource cells.
    m_FeedbackQuantity->color =
        increase > 0 ? engine::Color{0.6f, 0.95f, 0.5f, 1.f} : engine::Color{1.f, 0.6f, 0.55f, 1.f};
    m_FeedbackQuantity->GetGameObject()->SetActive(true);
    // A new amount replaces the text and restarts the time rather than queueing behind the old
    // one. Without animation it stays half a second and, by the next line, makes no sound.
    m_FeedbackTime = animate ? m_AnimationDataSet->TimeResourceWonShown.BaseValue : 0.5f;
    if (!animate || !PlaySound) return;
    if (production) PlaySound(increase < 0 ? "SFX_RESOURCE_PRODDECREASE" : "SFX_RESOURCE_PRODINCREASE");
    else if (increase < 0) PlaySound("SFX_RESOURCE_DECREASE");
    else PlayResourceGainSound();
}

void HUD_PlayerTabResource::PlayResourceGainSound()
{
    // Tested here as well as in ShowQuantityChange, so the gain sound can also be asked for
    // directly when no sound handler is set.
    if (!PlaySound) return;
    switch (m_ResourceType) {
    case EResourceType::MegaCredit: PlaySound("SFX_RESOURCE_GAIN_MEGACREDIT"); break;
    case EResourceType::Steel: PlaySound("SFX_RESOURCE_GAIN_STEEL"); break;
    case EResourceType::Titanium: PlaySound("SFX_RESOURCE_GAIN_TITANIUM"); break;
    case EResourceType::Plant: PlaySound("SFX_RESOURCE_GAIN_PLANT"); break;
    case EResourceType::Energy: PlaySound("SFX_RESOURCE_GAIN_ENERGY"); break;
    case EResourceType::Heat: PlaySound("SFX_RESOURCE_GAIN_HEAT"); break;
    default: break;
    }
}

// Keeps the row's number for a pending sequence; let go when the sequence writes the number or is dropped.
struct HUD_PlayerTabResource::Hold {
    // Weak, because the hold lives in the callbacks of a sequence that may still exist after the
    // row is destroyed; there is then no count left to lower.
    engine::WeakRef<HUD_PlayerTabResource> Row;
    bool Released = false;
    // Runs at least once for each hold and often twice, first from the callback that writes the
    // number and again from the destructor. The flag keeps the row's count from being lowered a
    // second time.
    void Release()
    {
        if (!Released)
            if (HUD_PlayerTabResource* row = Row.Get()) --row->m_Holds;
        Released = true;
    }
    // Covers a sequence that is dropped before its writing callback has run: the callbacks share
    // the hold, and the last copy to go lowers the count.
    ~Hold() { Release(); }
};

// The count rises at once, when a sequence is being built, not when it starts. A sequence kept
// waiting therefore holds the number all that time, and one that is built and thrown away gives it
// back through the destructor.
std::shared_ptr<HUD_PlayerTabResource::Hold> HUD_PlayerTabResource::TakeHold()
{
    ++m_Holds;
    auto hold = std::make_shared<Hold>();
    hold->Row = this;
    return hold;
}

// Shows the amount, writes the number and closes the won plate in one go, then waits out the delay
// that follows a change. The increase is used for display only; endValue is the full new number,
// so the two have to agree for the row to read right.
std::shared_ptr<engine::Sequence> HUD_PlayerTabResource::GetResourceQuantityChangeSequenceShort(bool production,
                                                                                                int endValue,
                                                                                                int increase)
{
    // Asked once, while building, and copied into the callbacks. Skipping drops the floating
    // amount and makes the waits zero, but the number is still written and the hold still
    // released.
    const bool skip = HudPresenter::SkipAnimations();
    auto sequence = std::make_shared<engine::Sequence>();
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    auto hold = TakeHold();
    sequence->AppendCallback([self, skip, production, increase] {
        if (HUD_PlayerTabResource* row = self.Get(); row && !skip) row->ShowQuantityChange(production, increase, false);
    });
    // The hold goes first and does so even when the row is gone. The end value is written outright
    // rather than added, so the result does not depend on what the row showed before.
    sequence->AppendCallback([self, hold, production, endValue] {
        hold->Release();
        if (HUD_PlayerTabResource* row = self.Get())
            production ? row->SetProduction(endValue) : row->SetValue(endValue);
    });
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->HideResourceWon();
    });
    sequence->AppendInterval(skip ? 0.f : m_AnimationDataSet->ResourceQuantityChangePostDelay.Value());
    return sequence;
}

// The longer form of the same change: the amount appears with its sound, the number follows after
// the particle delay, and the won plate stays up for its shown time before the row closes. Between
// the first callback and the second the row still shows the old number, and the hold covers that
// gap.
std::shared_ptr<engine::Sequence> HUD_PlayerTabResource::GetResourceQuantityChangeSequenceFull(bool production,
                                                                                               int endValue,
                                                                                               int increase)
{
    const bool skip = HudPresenter::SkipAnimations();
    auto sequence = std::make_shared<engine::Sequence>();
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    auto hold = TakeHold();
    sequence->AppendCallback([self, skip, production, increase] {
        // The floating amount and the sound of the change.
        if (HUD_PlayerTabResource* row = self.Get(); row && !skip) row->ShowQuantityChange(production, increase, true);
    });
    sequence->AppendInterval(skip ? 0.f : m_AnimationDataSet->ResourceParticleSystemDelay.Value());
    sequence->AppendCallback([self, hold, production, endValue] {
        hold->Release();
        if (HUD_PlayerTabResource* row = self.Get())
            production ? row->SetProduction(endValue) : row->SetValue(endValue);
    });
    sequence->AppendInterval(skip ? 0.f : m_AnimationDataSet->TimeResourceWonShown.Value());
    // Called whether or not a plate is up, since HideResourceWon returns at once when there is
    // none.
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->HideResourceWon();
    });
    sequence->AppendInterval(skip ? 0.f : m_AnimationDataSet->ResourceQuantityChangePostDelay.Value());
    return sequence;
}

// Builds the short sequence and starts it right away. The callback comes after the closing delay
// and does not depend on the row, so a caller waiting on it is told even if the row has been
// destroyed meanwhile; an empty callback is allowed.
void HUD_PlayerTabResource::TriggerResourceQuantityChangeAnimation(bool production, int endValue, int increase,
                                                                   std::function<void()> callback)
{
    std::shared_ptr<engine::Sequence> sequence = GetResourceQuantityChangeSequenceShort(production, endValue, increase);
    sequence->AppendCallback([callback] {
        if (callback) callback();
    });
    engine::TweenManager::Add(sequence);
}

// Counts the number up or down one unit at a time. The time grows with the distance: from 10 to 14
// at 0.05 seconds a unit takes 0.2 seconds, while equal values or skipped animations give a
// duration of zero.
std::shared_ptr<engine::Sequence> HUD_PlayerTabResource::GetChangeResourceQuantityTickerSequence(int endValue)
{
    // Taken when the sequence is built and used as the tween's starting point, so a change made to
    // the number before the sequence runs does not move the start.
    const int start = m_Quantity;
    const bool skip = HudPresenter::SkipAnimations();
    const float duration = skip ? 0.f
                                : m_AnimationDataSet->ResourceTickerAnimationSecondsPerUnit.Value() *
                                      static_cast<float>(std::abs(endValue - start));
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    auto hold = TakeHold();
    const bool up = endValue >= start;
    auto tween = std::make_shared<engine::Tweener<float>>([start] { return static_cast<float>(start); },
                                                          [self, hold, up, endValue](float value) {
                                                              HUD_PlayerTabResource* row = self.Get();
                                                              // Once it has reached its end the ticker writes no more:
                                                              // a later sequence may own the number by then.
                                                              if (!row || hold->Released) return;
                                                              // Rounds back towards the start, so that the end
                                                              // value appears on arrival and not before: going 10
                                                              // to 14, a value of 12.7 shows 12; going 14 to 10,
                                                              // 11.3 shows 12 as well.
                                                              const int shown = up ? static_cast<int>(std::floor(value))
                                                                                   : static_cast<int>(std::ceil(value));
                                                              // The tween delivers values far more often than the
                                                              // whole number changes; the label is rewritten only
                                                              // when it does.
                                                              if (shown != row->m_Quantity) row->SetValue(shown);
                                                              // Reaching the end releases the hold, and the check
                                                              // above then stops later writes from this tween.
                                                              // With equal start and end this happens on the first
                                                              // write, without touching the label.
                                                              if (shown == endValue) hold->Release();
                                                          },
                                                          static_cast<float>(endValue), duration);
    tween->SetEase(engine::Ease::Linear);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->Append(tween);
    return sequence;
}

float HUD_PlayerTabResource::Height() const
{
    return static_cast<const engine::RectTransform*>(GetTransform())->GetSizeDelta().y;
}

void HUD_PlayerTabResource::SetHeight(float height)
{
    auto* rect = static_cast<engine::RectTransform*>(GetTransform());
    rect->SetSizeDelta({rect->GetSizeDelta().x, height});
}

// Makes a tween that may write its look only while it owns it. The member pointer picks the slot
// in m_Owners, so height and indicator are owned apart and can run side by side. If an opening
// tween is number 7 and a closing one 8, starting 8 puts 8 in the slot, and whatever 7 still
// writes is dropped because 7 no longer matches.
std::shared_ptr<engine::Tween> HUD_PlayerTabResource::OwnedTween(int Looks::*owner,
                                                                 std::function<float(HUD_PlayerTabResource&)> get,
                                                                 std::function<void(HUD_PlayerTabResource&, float)> set,
                                                                 float end)
{
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    // Numbers are shared by all looks of the row and never reused, so a match in a slot can only
    // mean this very tween.
    const int number = ++m_LastTween;
    auto tween = std::make_shared<engine::Tweener<float>>(
        [self, get] {
            HUD_PlayerTabResource* row = self.Get();
            return row ? get(*row) : 0.f;
        },
        // A sequence keeps writing a finished tween's end value until the sequence ends: only the owner writes.
        [self, owner, number, set](float value) {
            if (HUD_PlayerTabResource* row = self.Get(); row && row->m_Owners.*owner == number) set(*row, value);
        },
        end, m_AnimationDataSet->ShowResourceAnimationLength.Value());
    // Ownership passes at the start, not at creation; a tween still waiting in a sequence must not
    // silence the one that is running.
    tween->OnStart([self, owner, number] {
        if (HUD_PlayerTabResource* row = self.Get()) row->m_Owners.*owner = number;
    });
    return tween;
}

// The start is read from the row, so opening can take over from a half finished closing without a
// jump. Contract works the same way in the other direction.
std::shared_ptr<engine::Tween> HUD_PlayerTabResource::Expand()
{
    return OwnedTween(
        &Looks::Height, [](HUD_PlayerTabResource& row) { return row.Height(); },
        [](HUD_PlayerTabResource& row, float height) { row.SetHeight(height); }, m_TargetExpandYPos);
}

std::shared_ptr<engine::Tween> HUD_PlayerTabResource::Contract()
{
    return OwnedTween(
        &Looks::Height, [](HUD_PlayerTabResource& row) { return row.Height(); },
        [](HUD_PlayerTabResource& row, float height) { row.SetHeight(height); }, m_TargetContractYPos);
}

std::shared_ptr<engine::Tween> HUD_PlayerTabResource::FadeIndicator(float alpha)
{
    return OwnedTween(
        &Looks::Indicator, [](HUD_PlayerTabResource& row) { return row.m_ProductionPhaseIndicator->alpha; },
        [](HUD_PlayerTabResource& row, float value) { row.m_ProductionPhaseIndicator->alpha = value; }, alpha);
}

// The two displays that use the strip at the foot. The rating plate is left out because it covers
// the production band and needs no extra height.
bool HUD_PlayerTabResource::KeepsOpen() const { return m_ShowingProduction || IsShowingResourceWon(); }

// Meant for the end of a closing sequence: the state is read at that moment, so a display that
// opened while the row was closing keeps its brackets lit. The rating plate counts here, though it
// does not hold the row open.
void HUD_PlayerTabResource::UnhighlightBracketWhenDone()
{
    if (!KeepsOpen() && !IsShowingRatingPaidIn()) HighlightBracket(false);
}

// Marks the row as open for production, lights the band, and starts opening and fading in at once.
// The glow follows the sign of the production figure last set, so SetProduction should come first.
// The opening runs as its own sequence; a caller has to allow for its length itself.
void HUD_PlayerTabResource::ShowResourceProduction()
{
    m_ShowingProduction = true;
    if (m_ProductionHighlightGain) m_ProductionHighlightGain->SetEnabled(true);
    SetProductionGlow(true, m_ProductionQuantity >= 0);
    HighlightBracket(true);
    auto sequence = std::make_shared<engine::Sequence>();
    sequence->Append(Expand());
    sequence->Join(FadeIndicator(1.f));
    engine::TweenManager::Add(sequence);
}

void HUD_PlayerTabResource::HideResourceProduction()
{
    if (!m_ShowingProduction) return;
    // Cleared before KeepsOpen is asked below; left set, it would keep the row open for good.
    m_ShowingProduction = false;
    if (m_ProductionHighlightGain) m_ProductionHighlightGain->SetEnabled(false);
    SetProductionGlow(false, true);
    auto sequence = std::make_shared<engine::Sequence>();
    // The won plate, still shown, keeps the row open; the indicator goes either way.
    if (!KeepsOpen()) sequence->Append(Contract());
    // Joined with the closing when there is one; otherwise the fade is the only tween, and the row
    // keeps its height for the won plate.
    sequence->Join(FadeIndicator(0.f));
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->UnhighlightBracketWhenDone();
    });
    engine::TweenManager::Add(sequence);
}

// Brings the plate in front of the phase indicator, which uses the same strip, and opens the row.
// On a row already opened by production the tween simply ends at the height it started from.
void HUD_PlayerTabResource::ShowResourceWon(int quantity)
{
    m_ResourceWonContainer->SetActive(true);
    m_ResourceWonContainer->GetTransform()->SetAsLastSibling();
    HudWidgets::SetText(m_ResourceWonQuantity, "+" + std::to_string(quantity));
    HighlightBracket(true);
    engine::TweenManager::Add(Expand());
}

void HUD_PlayerTabResource::HideResourceWon()
{
    // The quantity sequences call this after every change, won or not. Without the early return
    // each of them would start a closing tween and reset the brackets for nothing.
    if (!m_ResourceWonContainer->GetActiveSelf()) return;
    // Deactivated before KeepsOpen is asked, because the plate's active flag is itself the record
    // that an amount is showing.
    m_ResourceWonContainer->SetActive(false);
    auto sequence = std::make_shared<engine::Sequence>();
    // An open production keeps the row open and lit.
    if (!KeepsOpen()) sequence->Append(Contract());
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->UnhighlightBracketWhenDone();
    });
    engine::TweenManager::Add(sequence);
}

bool HUD_PlayerTabResource::IsShowingResourceWon() const { return m_ResourceWonContainer->GetActiveSelf(); }
bool HUD_PlayerTabResource::IsShowingProductionChange() const { return m_ProductionChangeContainer->GetActiveSelf(); }

// Covers the production band with the change, in front of its siblings: 3 reads "+3", 0 reads "+0"
// and -2 keeps its own minus. The glow takes the gain colour for zero as well.
void HUD_PlayerTabResource::ShowProductionChange(int value)
{
    m_ProductionChangeContainer->SetActive(true);
    m_ProductionChangeContainer->GetTransform()->SetAsLastSibling();
    // A loss reads with its own sign and the loss glow.
    HudWidgets::SetText(m_ProductionChangequantity, (value < 0 ? "" : "+") + std::to_string(value));
    SetProductionGlow(true, value >= 0);
}

// Gives the glow back rather than just clearing it: if the production phase has the row open, the
// colour is worked out again from the production figure, as the change may have had the opposite
// sign.
void HUD_PlayerTabResource::HideProductionChange()
{
    m_ProductionChangeContainer->SetActive(false);
    // The production phase lights the same glow; it keeps it while its row is open.
    if (m_ShowingProduction) SetProductionGlow(true, m_ProductionQuantity >= 0);
    else SetProductionGlow(false, true);
}

// The colour is set even when hiding, so positive has no visible effect then; callers that hide
// pass true.
void HUD_PlayerTabResource::SetProductionGlow(bool visible, bool positive)
{
    m_ProductionGlow->outlineColor =
        positive ? engine::Color::FromBytes(255, 238, 153) : engine::Color::FromBytes(255, 34, 34);
    m_ProductionGlow->GetGameObject()->SetActive(visible);
}

bool HUD_PlayerTabResource::IsProductionGlowShown() const { return m_ProductionGlow->GetGameObject()->GetActiveSelf(); }
bool HUD_PlayerTabResource::IsShowingRatingPaidIn() const
{
    return m_IncreaseByVovavedavuroRatingContainer->GetActiveSelf();
}

// Both brackets change together. The call is a plain switch and does not count how many displays
// want them lit; UnhighlightBracketWhenDone does that check for the closing sequences.
void HUD_PlayerTabResource::HighlightBracket(bool highlight)
{
    m_BracketHighlighted = highlight;
    for (engine::Image* side : {m_LeftBracket, m_RightBracket})
        side->color = highlight ? m_HighlightedBracketColor : m_BaseBracketColor;
}

// Covers the production band with the rating to be paid in, so the row is not opened. A rating of
// 20 adds " +20" to the localized label, and the stock itself is tinted with the gain colour.
void HUD_PlayerTabResource::ShowAddVovavedavuroRatingToResource(int rating)
{
    m_IncreaseByVovavedavuroRatingContainer->SetActive(true);
    m_IncreaseByVovavedavuroRatingContainer->GetTransform()->SetAsLastSibling();
    HudWidgets::SetText(m_CurrentVovavedavuroRating,
                        HudGame::Localized("Board/tray_tr") + " +" + std::to_string(rating));
    m_HighlightGain->SetEnabled(true);
    HighlightBracket(true);
}

void HUD_PlayerTabResource::HideAddVovavedavuroRatingToResource()
{
    if (!m_IncreaseByVovavedavuroRatingContainer->GetActiveSelf()) return;
    m_IncreaseByVovavedavuroRatingContainer->SetActive(false);
    m_HighlightGain->SetEnabled(false);
    HighlightBracket(false);
}

// Plays one row's share of the production phase: an optional random wait, the row opens with the
// amount, the number is written, the row closes, and a last pause follows. The hold is taken
// before the random wait, so the number is kept for the whole of it.
std::shared_ptr<engine::Sequence> HUD_PlayerTabResource::GetResourceProductionSequence(int endValue,
                                                                                       bool withRandomDelay)
{
    auto sequence = std::make_shared<engine::Sequence>();
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    auto hold = TakeHold();
    if (withRandomDelay) {
        // A generator of the view's own: a draw of the game's would make its AI seats play differently with and
        // without animations.
        static std::minstd_rand s_Random(0x50D0);
        const float draw = std::uniform_real_distribution<float>(0.f, 1.f)(s_Random);
        sequence->AppendInterval(draw * m_AnimationDataSet->ResourceQuantityChangePostDelay.Value());
    }
    // The amount is worked out when this step runs, against the number then on view: 12 going to
    // 17 shows "+5". If the two are already equal, the row opens with no amount.
    sequence->AppendCallback([self, endValue] {
        HUD_PlayerTabResource* row = self.Get();
        if (!row) return;
        row->ShowResourceProduction();
        row->ShowQuantityChange(false, endValue - row->m_Quantity, false);
    });
    // The row's opening runs beside this sequence, so the waits have to cover it. If opening takes
    // 0.5 seconds, this wait 0.2 and the shown time 0.1, the next wait becomes the larger of 0.1
    // and 0.3, and closing starts at 0.5, just as the row is fully open.
    sequence->AppendInterval(ApplicationManager::FeedbackDurationScaler(ProductionParticleDelay));
    sequence->AppendCallback([self, hold, endValue] {
        hold->Release();
        if (HUD_PlayerTabResource* row = self.Get()) row->SetValue(endValue);
    });
    // The row closes once it has opened: its phase indicator only reads clear of the production in the open row.
    sequence->AppendInterval(std::max(ApplicationManager::FeedbackDurationScaler(ProductionShownSeconds),
                                      m_AnimationDataSet->ShowResourceAnimationLength.Value() -
                                          ApplicationManager::FeedbackDurationScaler(ProductionParticleDelay)));
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->HideResourceProduction();
    });
    sequence->AppendInterval(ApplicationManager::FeedbackDurationScaler(ProductionPostDelay));
    return sequence;
}

// Shows the rating plate, adds the rating to the stock after the particle delay and takes the
// plate away after the shown time. Unlike the other sequences it adds no pause at the end, so a
// caller that wants one has to append it.
std::shared_ptr<engine::Sequence> HUD_PlayerTabResource::GetAddVovavedavuroRatingToResourceSequence(int rating)
{
    auto sequence = std::make_shared<engine::Sequence>();
    engine::WeakRef<HUD_PlayerTabResource> self(this);
    auto hold = TakeHold();
    sequence->AppendCallback([self, rating] {
        if (HUD_PlayerTabResource* row = self.Get()) row->ShowAddVovavedavuroRatingToResource(rating);
    });
    sequence->AppendInterval(ApplicationManager::FeedbackDurationScaler(ProductionParticleDelay));
    sequence->AppendCallback([self, hold, rating] {
        hold->Release();
        // Adds to the number on view at this moment instead of writing a value fixed earlier: 30
        // with a rating of 22 becomes 52, and a change made since the sequence was built is kept.
        if (HUD_PlayerTabResource* row = self.Get()) row->SetValue(row->m_Quantity + rating);
    });
    sequence->AppendInterval(ApplicationManager::FeedbackDurationScaler(ProductionShownSeconds));
    sequence->AppendCallback([self] {
        if (HUD_PlayerTabResource* row = self.Get()) row->HideAddVovavedavuroRatingToResource();
    });
    return sequence;
}

// Runs down the time of the floating amount. The label is hidden once, in the frame where the time
// crosses zero; after that the first line returns until ShowQuantityChange sets a new time.
void HUD_PlayerTabResource::Update()
{
    if (m_FeedbackTime <= 0.f) return;
    m_FeedbackTime -= engine::Time::GetDeltaTime();
    if (m_FeedbackTime <= 0.f) m_FeedbackQuantity->GetGameObject()->SetActive(false);
}

}  // namespace UI
