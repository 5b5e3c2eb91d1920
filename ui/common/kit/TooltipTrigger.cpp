/*
 * Runs delayed tooltips through one shared slot, s_Current, which holds the trigger whose tooltip
 * is pending or shown. A pointer or touch claims the slot in EnableTooltip; DelayThenShow waits,
 * picks the panel and blocks the button beneath; UpdateTooltipAndSelection shows and places the
 * panel and raises the event. DisableTooltip undoes whichever stage was reached and frees the
 * slot. OnClick is a separate path that toggles a panel directly, without slot or delay.
 */
#include "ui/common/kit/TooltipTrigger.h"

#include "app/InputManager.h"
#include "app/AudioInterface.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/ITooltipHost.h"
#include "ui/common/kit/TooltipPlacement.h"

namespace UI {
namespace {

engine::WeakRef<TooltipTrigger> s_Current;
engine::WeakRef<engine::GameObject> s_LastClickPanel, s_LastClickInfoIcon;

ITooltipHost* Host() { return PresenterBridge::View<ITooltipHost>(); }

// Null without a GameManager or a game; CanOpenTooltip and CanOutline then drop their phase and
// tutorial rules.
QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

bool TutorialActive()
{
    ITooltipHost* host = Host();
    return host && host->IsTutorialActive();
}

}  // namespace

TooltipTrigger* TooltipTrigger::CurrentlyEnabledTooltip() { return s_Current.Get(); }

bool TooltipTrigger::IsInteractionPhase() const
{
    QV_Game* game = RunningGame();
    if (!game) return false;
    switch (game->FlowContext().GetCurrentPhase()) {
    case EPhase::PlayerSetup:
    case EPhase::Action:
    case EPhase::Research:
    case EPhase::DraftResearch:
    case EPhase::SubDraftResearch:
    case EPhase::FinalPlantConversion:
    case EPhase::EndGame:
    case EPhase::Draft:
    case EPhase::Ondrel:
    case EPhase::Solar: return true;
    default: return false;
    }
}

bool TooltipTrigger::IsExceptionPageShown() const
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return false;
    for (EPage page : PageExceptionArr)
        if (pages->IsPageInStack(page)) return true;
    return false;
}

// A tile tooltip counts as available before TooltipPanel is set, because panelBonus is put there
// only when the delay ends.
bool TooltipTrigger::IsTooltipAvailable() const { return Panel() != nullptr || enableTileTooltip; }

bool TooltipTrigger::CanOpenTooltip() const
{
    // Any holder of the slot blocks opening, this trigger included, so a repeated enter cannot
    // restart the delay.
    if (CurrentlyEnabledTooltip() != nullptr || IsExceptionPageShown()) return false;
    if (!RunningGame()) return true;
    ITooltipHost* host = Host();
    return !TutorialActive() && host && host->HasHUDPage() && IsInteractionPhase() && IsTooltipAvailable();
}

bool TooltipTrigger::HasTooltipEnabled() const
{
    // False while the delay runs, and also when a parent of the panel is inactive.
    return CurrentlyEnabledTooltip() == this && Panel() && Panel()->IsActiveInHierarchy();
}

void TooltipTrigger::Start()
{
    m_ButtonUnderTooltip = GetGameObject()->GetComponent<engine::Button>();
    if (auto* input = Fennick::InputModule::InputManager::Instance(); input && !m_Subscribed) {
        m_TouchDownToken =
            input->OnTouchDownTrigger.Subscribe([this](Fennick::InputModule::InputData& d) { OnTouchDownTrigger(d); });
        m_TouchUpToken =
            input->OnTouchUpTrigger.Subscribe([this](Fennick::InputModule::InputData& d) { OnTouchUpTrigger(d); });
        m_Subscribed = true;
    }
    // Centred panels get their position once, here; UpdateTooltipAndSelection does not place them.
    if (centerTooltip && Panel())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Panel()->GetTransform())) {
            rect->SetLocalPosition({0.f, 0.f, 0.f});
            rect->SetLocalScale({1.f, 1.f, 1.f});
        }
    // Replaces any normalPanel set earlier, so a panel assigned before Start has to be in
    // TooltipPanel.
    normalPanel = TooltipPanel;
}

void TooltipTrigger::OnDisable()
{
    if (CurrentlyEnabledTooltip() == this) DisableTooltip();
}

void TooltipTrigger::OnDestroy()
{
    if (CurrentlyEnabledTooltip() == this) DisableTooltip();
    // The manager may be destroyed before this widget, so it is asked for only if it still exists.
    if (m_Subscribed && Fennick::InputModule::InputManager::IsInstanced()) {
        Fennick::InputModule::InputManager::Instance()->OnTouchDownTrigger.Unsubscribe(m_TouchDownToken);
        Fennick::InputModule::InputManager::Instance()->OnTouchUpTrigger.Unsubscribe(m_TouchUpToken);
    }
    m_Subscribed = false;
}

void TooltipTrigger::OnPointerEnter(engine::PointerEventData& data)
{
    // A tile that may be chosen is outlined under the pointer, whether or not its tooltip opens.
    if (CanOutline()) ObjectOutlineOn();
    if (!hasToClick && data.clickCount == 0 && CanOpenTooltip()) EnableTooltip();
}

void TooltipTrigger::OnPointerExit(engine::PointerEventData&)
{
    ObjectOutlineOff();
    DisableTooltip();
}

void TooltipTrigger::OnTouchDownTrigger(Fennick::InputModule::InputData& data)
{
    if (HasTooltipEnabled()) {
        DisableTooltip();
        // Without this return the touch that closes the tooltip could open it again at once.
        return;
    }
    bool touched = false;
    for (const auto& object : data.TouchedObjects) touched = touched || object.Get() == GetGameObject();
    if (touched && CanOpenTooltip()) EnableTooltip();
}

void TooltipTrigger::OnTouchUpTrigger(Fennick::InputModule::InputData&)
{
    // Lifting the finger during the delay cancels the pending tooltip; one already shown stays
    // until the next touch.
    if (!HasTooltipEnabled()) DisableTooltip();
}

void TooltipTrigger::OnClick()
{
    if (!hasToClick) return;
    // Two triggers sharing one panel do not count as different here, so the toggle below still
    // sees the panel's real state.
    if (engine::GameObject* last = s_LastClickPanel.Get(); last && last != Panel()) {
        last->SetActive(false);
        if (engine::GameObject* icon = s_LastClickInfoIcon.Get()) icon->SetActive(true);
    }
    if (engine::GameObject* panel = Panel()) panel->SetActive(!panel->GetActiveSelf());
    if (engine::GameObject* icon = TooltipInfoIcon.Get()) {
        // Panel and icon are both flipped, so they alternate only if they start in opposite
        // states.
        icon->SetActive(!icon->GetActiveSelf());
        s_LastClickInfoIcon = TooltipInfoIcon;
    }
    s_LastClickPanel = TooltipPanel;
}

void TooltipTrigger::EnableTooltip()
{
    // The slot is taken before the delay, so no other trigger can open while this one is pending.
    s_Current = this;
    m_DelayRunning = true;
    if (RunningGame()) {
        if (ITooltipHost* host = Host()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
            if (rect) {
                // A UI widget reports its centre in screen pixels with the last flag true; other
                // objects report their transform's position with it false.
                engine::Vector2 at = rect->GetScreenRect().center();
                host->ShowBoardTooltipIndicator(true, {at.x, at.y, 0.f}, true);
            } else {
                host->ShowBoardTooltipIndicator(true, GetTransform()->GetPosition(), false);
            }
        }
        if (engine::GameObject* indicator = TooltipIndicator.Get()) indicator->SetActive(true);
    }
    activatePanel = true;
    m_Delay = StartCoroutine(DelayThenShow());
}

engine::Task TooltipTrigger::DelayThenShow()
{
    co_await engine::WaitForSeconds(m_TooltipDelay);
    // From here on DisableTooltip hides the panel and restores the button instead of stopping the
    // coroutine.
    m_DelayRunning = false;
    // Chosen after the wait, so a tile flag changed during the delay still counts.
    TooltipPanel = enableTileTooltip ? panelBonus : normalPanel;
    if (auto* holder = GetGameObject()->GetComponentInParent<ITooltipIndicatorHolder>())
        holder->TooltipUiIndicator(true);
    if (engine::Button* button = m_ButtonUnderTooltip.Get()) {
        // Saved before the button is blocked, so that DisableTooltip can put back a button that
        // was already disabled.
        m_ButtonWasInteractable = button->GetInteractable();
        button->SetInteractable(false);
    }
    if (Panel()) UpdateTooltipAndSelection(true);
}

void TooltipTrigger::UpdateTooltipAndSelection(bool selected)
{
    engine::GameObject* panel = Panel();
    if (panel) panel->SetActive(selected);
    if (engine::GameObject* indicator = TooltipIndicator.Get()) indicator->SetActive(selected);
    // Placed before the event; a listener that changes the text, such as TooltipContent, must
    // place the panel again.
    if (selected && panel && !centerTooltip) PlacePanel();
    // Raises the panel's real state, not the request: showing a panel under an inactive parent
    // raises false and plays no sound.
    OnTooltipActive.Raise(panel && panel->IsActiveInHierarchy());
    if (selected && panel && panel->IsActiveInHierarchy()) AudioInterface::PlaySound(TooltipSound);
}

void TooltipTrigger::PlacePanel()
{
    auto* panel = Panel() ? dynamic_cast<engine::RectTransform*>(Panel()->GetTransform()) : nullptr;
    auto* target = dynamic_cast<engine::RectTransform*>(GetTransform());
    engine::RectTransform* parent = panel ? panel->GetParentRectTransform() : nullptr;
    // Objects without a RectTransform, or panels without a parent one, keep the panel where it is.
    if (!panel || !target || !parent) return;
    const engine::Rect targetRect = target->GetScreenRect(), panelRect = panel->GetScreenRect();
    engine::Rect screen{0.f, 0.f, static_cast<float>(engine::Screen::Width()),
                        static_cast<float>(engine::Screen::Height())};
    // For a target at (100, 100) sized 200 x 40, a 280 x 60 panel and a 1920 x 1080 screen, the
    // room below is 1080 - 140 - 8 = 932, so the corner is (200 - 140, 140 + 8) = (60, 148).
    const engine::Vector2 topLeft = TooltipPlacement::Choose(targetRect, panelRect.size(), screen);
    // The panel hangs from its top-left corner at the parent's pivot, so its position is the parent's local point.
    const engine::Vector2 size = panel->GetSize();
    panel->SetAnchors(parent->GetPivot(), parent->GetPivot());
    panel->SetPivot({0.f, 1.f});
    // With both anchors on one point the size delta is the whole size. A panel stretched over a
    // 400 wide parent with delta -120 is 280 wide and needs 280 here to stay so.
    panel->SetSizeDelta(size);
    panel->SetAnchoredPosition(parent->ScreenToLocal(topLeft));
}

void TooltipTrigger::DisableTooltip()
{
    // A trigger that does not hold the slot stops here, so leaving one widget cannot close
    // another's tooltip.
    if (CurrentlyEnabledTooltip() != this || hasToClick || TutorialActive()) return;
    if (auto* holder = GetGameObject()->GetComponentInParent<ITooltipIndicatorHolder>())
        holder->TooltipUiIndicator(false);
    ITooltipHost* host = Host();
    // Must be asked before the slot is freed and the panel hidden, since HasTooltipEnabled is
    // false after either.
    if (HasTooltipEnabled() && RunningGame() && host) host->ShowBlackOverlay(false);
    if (engine::GameObject* indicator = TooltipIndicator.Get()) indicator->SetActive(false);
    // During the delay the button has not been touched yet, and the saved state may be left from
    // an earlier tooltip.
    if (engine::Button* button = m_ButtonUnderTooltip.Get(); button && !m_DelayRunning)
        button->SetInteractable(m_ButtonWasInteractable);
    if (RunningGame() && host) host->ShowBoardTooltipIndicator(false, {}, false);
    // Freed before the panel is hidden, so listeners to the closing event already find no current
    // tooltip.
    s_Current = nullptr;
    // A pending tooltip was never shown, so it ends without raising the event.
    if (m_DelayRunning) {
        StopCoroutine(m_Delay);
        m_DelayRunning = false;
    } else if (Panel() && Panel()->GetActiveSelf()) {
        UpdateTooltipAndSelection(false);
    }
    activatePanel = false;
    // Comes last, because the hiding above must act on the panel that was shown, which may be
    // panelBonus.
    TooltipPanel = normalPanel;
}

void TooltipTrigger::InitSpecialTooltip(engine::GameObject* panel, EGridTileType type)
{
    // Closes the old tooltip while TooltipPanel still names its panel; after the swap that panel
    // would stay visible.
    DisableTooltip();
    TooltipPanel = panel;
    // A null panel leaves normalPanel alone, so the former panel returns at the next close or
    // delay.
    if (panel) normalPanel = panel;
    m_gridTileType = type;
}

void TooltipTrigger::ClearTileOutline()
{
    ResetMaterialSaved();
    enableTileOutline = false;
    enableTileTooltip = false;
}

void TooltipTrigger::ResetMaterialSaved()
{
    if (auto* target = GetGameObject()->GetComponent<ITooltipOutlineTarget>()) target->ForgetMaterial();
}

void TooltipTrigger::ObjectOutlineOn()
{
    if (auto* target = GetGameObject()->GetComponent<ITooltipOutlineTarget>()) {
        // Saved only once: a second save while outlined could store the outlined material as the
        // original.
        if (!target->HasSavedMaterial()) target->SaveMaterial();
        target->SetOutline(true);
    }
}

void TooltipTrigger::ObjectOutlineOff()
{
    if (auto* target = GetGameObject()->GetComponent<ITooltipOutlineTarget>(); target && target->HasSavedMaterial())
        target->RestoreMaterial();
}

bool TooltipTrigger::CanOutline() const
{
    // Outside a game this is the only bar to an outline; enableTileOutline counts only while one
    // runs.
    if (IsExceptionPageShown()) return false;
    if (!RunningGame()) return true;
    return !TutorialActive() && IsInteractionPhase() && enableTileOutline;
}

}  // namespace UI
