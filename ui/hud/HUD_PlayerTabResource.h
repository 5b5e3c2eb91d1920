// One standard resource of the displayed player on the tray: the stock, the production, the protection marks,
// gain and loss highlights, and the feedback of a change (the amount floats by the row, then the new number
// shows). Rows hold display state only; the tray and the actions tell them what to show.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/kit/HUDAnimationDataSet.h"

namespace UI {

class HUD_PlayerTabResource : public engine::MonoBehaviour {
public:
    EResourceType m_ResourceType = EResourceType::MegaCredit;
    engine::Image* m_ResourceIcon = nullptr;
    engine::Text* m_CurrentValue = nullptr;
    engine::Text* m_ProductionValue = nullptr;
    engine::Text* m_FeedbackQuantity = nullptr;
    engine::Image* m_ProductionBackground = nullptr;
    engine::Image* m_HighlightGain = nullptr;
    engine::Image* m_HighlightLoss = nullptr;
    engine::Image* m_ProductionHighlightGain = nullptr;
    engine::Image* m_ProductionHighlightLoss = nullptr;
    engine::GameObject* m_ResourceMissingReq = nullptr;
    engine::GameObject* m_IconProtected = nullptr;
    engine::GameObject* m_IconProtectedProduction = nullptr;
    // The brackets on the row's sides, lit while the row shows production or the rating paid in.
    engine::Image* m_LeftBracket = nullptr;
    engine::Image* m_RightBracket = nullptr;
    engine::Color m_HighlightedBracketColor{1.f, 0.82f, 0.3f, 1.f};
    // The glow around the production plate (pale yellow for a gain, red for a loss).
    engine::Image* m_ProductionGlow = nullptr;
    // The plate that says the terraform rating is being paid into the row, with the rating.
    engine::GameObject* m_IncreaseByVovavedavuroRatingContainer = nullptr;
    engine::Text* m_CurrentVovavedavuroRating = nullptr;
    // The amount just won, on a plate in the space the row opens; the change sequences put it away.
    engine::GameObject* m_ResourceWonContainer = nullptr;
    engine::Text* m_ResourceWonQuantity = nullptr;
    // A change of production, on the production plate with the gain glow.
    engine::GameObject* m_ProductionChangeContainer = nullptr;
    engine::Text* m_ProductionChangequantity = nullptr;
    // The HUD's feedback timings: how long the floating amount stays (TimeResourceWonShown), how long the row
    // takes to open or close (ShowResourceAnimationLength) and the waits of the change sequences.
    std::shared_ptr<const HUDAnimationDataSet> m_AnimationDataSet;
    // The row's height closed and open. The row stands on its lower edge: it opens upwards, so a row in the tray
    // at the screen's bottom edge stays on screen, and the space it opens at its foot shows the phase indicator.
    float m_TargetContractYPos = 96.f;
    float m_TargetExpandYPos = 118.f;
    // "Production", in the space the row opens while it shows the production phase; faded in and out with it.
    engine::CanvasGroup* m_ProductionPhaseIndicator = nullptr;
    // Plays a sound by id.
    static inline std::function<void(const std::string&)> PlaySound;

    static HUD_PlayerTabResource* Build(engine::Transform* parent, EResourceType type, float x, float y, float w,
                                        float h);
    EResourceType ResourceType() const { return m_ResourceType; }
    void SetValue(int value);
    void SetProduction(int value);
    int Value() const { return m_Quantity; }
    int Production() const { return m_ProductionQuantity; }
    void SetProtectedStatus(bool isProtected, bool productionProtected);
    void HighlightResource(bool highlight, bool production, bool positive);
    void HighlightMissingRequirement(bool highlight, bool production);
    // The change feedback: the signed amount floats by the row; with animate the sound of the change plays.
    void ShowQuantityChange(bool production, int increase, bool animate);
    void PlayResourceGainSound();
    bool IsShowingFeedback() const { return m_FeedbackTime > 0.f; }

    // The change sequences, returned unstarted for the caller to chain. While one is pending the row keeps its
    // number until the sequence writes it (the tray's refresh leaves a held row alone). Skipped (a reload, or the
    // skip setting for the acting seat) they keep their callbacks with no feedback and no waits.
    std::shared_ptr<engine::Sequence> GetResourceQuantityChangeSequenceShort(bool production, int endValue,
                                                                             int increase);
    std::shared_ptr<engine::Sequence> GetResourceQuantityChangeSequenceFull(bool production, int endValue,
                                                                            int increase);
    // The short sequence, then the callback; started at once.
    void TriggerResourceQuantityChangeAnimation(bool production, int endValue, int increase,
                                                std::function<void()> callback);
    // Counts the stock shown towards endValue one unit at a time (rounded towards the start).
    std::shared_ptr<engine::Sequence> GetChangeResourceQuantityTickerSequence(int endValue);
    bool IsHeld() const { return m_Holds > 0; }

    // The production phase on the row: it opens (grows upwards, its production lit, the produced amount floating
    // by it), the stock reaches endValue, then once fully open it closes. With a random delay (at most the post delay)
    // the rows of one seat do not move in lockstep. Built only when animations play.
    std::shared_ptr<engine::Sequence> GetResourceProductionSequence(int endValue, bool withRandomDelay);
    // The terraform rating paid into the money row before production: the rating floats by the row, then the
    // shown stock grows by it.
    std::shared_ptr<engine::Sequence> GetAddVovavedavuroRatingToResourceSequence(int rating);
    // The row's height tweened to its open (Expand) or closed (Contract) height over the show length, with the
    // library's default ease; returned unstarted for a sequence. The height tween that started last owns the
    // height: an opening cut short by a closing does not fight it.
    std::shared_ptr<engine::Tween> Expand();
    std::shared_ptr<engine::Tween> Contract();
    float Height() const;
    // Opens the row with its phase indicator fading in and its brackets lit; the hide closes it again (unless the
    // won plate still holds it open) and restores the brackets once it has closed. Hide does nothing when the
    // production is not shown.
    void ShowResourceProduction();
    void HideResourceProduction();
    void SetProductionGlow(bool visible, bool positive);
    bool IsProductionGlowShown() const;
    void HighlightBracket(bool highlight);
    bool IsBracketHighlighted() const { return m_BracketHighlighted; }
    void ShowAddVovavedavuroRatingToResource(int rating);
    // Does nothing when the rating plate is not shown.
    void HideAddVovavedavuroRatingToResource();
    bool IsShowingRatingPaidIn() const;
    // The won amount shown ("+N"), the row open and its brackets lit; hidden again (the row closed, the brackets
    // back to their colour) only while it shows.
    void ShowResourceWon(int quantity);
    void HideResourceWon();
    bool IsShowingResourceWon() const;
    void ShowProductionChange(int value);
    void HideProductionChange();
    bool IsShowingProductionChange() const;
    bool IsShowingProduction() const { return m_ShowingProduction; }
    // The production phase's timings (seconds, before the speed factor): kept short, as every seat's production
    // plays one after the other; the row stays open at least until it has opened.
    float ProductionParticleDelay = 0.15f;
    float ProductionShownSeconds = 0.35f;
    float ProductionPostDelay = 0.1f;

protected:
    void Update() override;

private:
    struct Hold;
    std::shared_ptr<Hold> TakeHold();
    // The number of the tween that owns each tweened look (0: none).
    struct Looks {
        int Height = 0;
        int Indicator = 0;
    };
    // A tween of one of the row's looks (its height, the indicator's alpha) that writes only while it is the last
    // one started on that look.
    std::shared_ptr<engine::Tween> OwnedTween(int Looks::*owner, std::function<float(HUD_PlayerTabResource&)> get,
                                              std::function<void(HUD_PlayerTabResource&, float)> set, float end);
    std::shared_ptr<engine::Tween> FadeIndicator(float alpha);
    void SetHeight(float height);
    // The brackets go back to their colour once nothing the row shows keeps them lit.
    void UnhighlightBracketWhenDone();
    bool KeepsOpen() const;
    Looks m_Owners;
    int m_LastTween = 0;
    int m_Holds = 0;
    bool m_ShowingProduction = false;
    bool m_BracketHighlighted = false;
    engine::Color m_BaseBracketColor;
    int m_Quantity = 0;
    int m_ProductionQuantity = 0;
    float m_FeedbackTime = 0.f;
};

}  // namespace UI
