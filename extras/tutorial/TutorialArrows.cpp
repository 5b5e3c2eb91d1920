/*
 * Puts tutorial arrows on page objects and switches each one on and off as steps start and end.
 * MarkPage builds the arrows from a table. Each arrow then subscribes to the step events in Start
 * and compares the running step with its own kind, tile type or player. A matching arrow is placed
 * beside its object, leaves an empty rectangle there and moves under the tutorial page's
 * container, where LateUpdate copies that rectangle. Hiding runs the same path backwards. The
 * original parent, the rectangle and the step that turned the arrow on tie these stages together,
 * so they have to change in step.
 */
#include "extras/tutorial/TutorialArrows.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "foundation/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "extras/tutorial/TutorialPages.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"

namespace Fennick::TutorialModule {

namespace {

QV_TutorialManager* Manager() { return QV_TutorialManager::Instance(); }

// The arrows' animation: still, or pulsing while the step calls for the action it points at.
std::shared_ptr<engine::AnimatorController> ArrowController(const std::string& callToAction)
{
    using namespace engine;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "TutorialArrow";
    AnimatorControllerParameter parameter;
    // The parameter takes the name passed in because UpdateAnimator sets the bool through
    // m_CallToActionParam. The state called "CallToAction" is a separate name that merely equals
    // that field's default.
    parameter.name = callToAction;
    parameter.type = AnimatorControllerParameter::Type::Bool;
    controller->parameters.push_back(parameter);
    AnimatorStateDef idle;
    idle.name = "Idle";
    idle.loop = true;
    // Holds alpha at 1 while idle, so an arrow that leaves the pulse half faded is brought back to
    // full strength.
    AnimationCurve steady;
    steady.property = "alpha";
    steady.keys = {{0.f, 1.f}, {1.f, 1.f}};
    idle.curves.push_back(steady);
    AnimatorStateDef pulse;
    pulse.name = "CallToAction";
    pulse.length = 0.8f;
    pulse.loop = true;
    AnimationCurve alpha;
    alpha.property = "alpha";
    // Fades from 1 to 0.35 at 0.4 s and back to 1 at 0.8 s. The last key falls on the state's
    // length and equals the first, so the loop has no visible jump.
    alpha.keys = {{0.f, 1.f}, {0.4f, 0.35f}, {0.8f, 1.f}};
    pulse.curves.push_back(alpha);
    controller->states = {idle, pulse};
    controller->defaultState = "Idle";
    // The two transitions test the same bool in opposite senses, so setting that one parameter is
    // enough to move either way.
    AnimatorTransition on;
    on.from = "Idle";
    on.to = "CallToAction";
    on.conditions.push_back({AnimatorCondition::Mode::If, callToAction, 0.f});
    AnimatorTransition off;
    off.from = "CallToAction";
    off.to = "Idle";
    off.conditions.push_back({AnimatorCondition::Mode::IfNot, callToAction, 0.f});
    controller->transitions = {on, off};
    return controller;
}

// Looked up afresh on each call, so no pointer to the page is kept. Null when there is no UI
// manager or the page it returns is not a TutorialPage; callers then leave the arrow where it is.
engine::Transform* ArrowContainer()
{
    UI::UIManager* pages = UI::UIManager::Instance();
    auto* page = pages ? dynamic_cast<UI::TutorialPage*>(pages->GetPage(EPage::TutorialPage)) : nullptr;
    return page ? page->ArrowContainer : nullptr;
}

}  // namespace

// The parent has to be recorded before the arrow is first shown, because showing it changes the
// parent. m_Parent is from then on the object pointed at, wherever the arrow itself sits. An
// animator that was assigned beforehand is kept.
void TutorialArrow::Awake()
{
    m_Parent = GetTransform()->GetParent();
    if (!m_Animator) m_Animator = GetGameObject()->GetComponent<engine::Animator>();
}

// Without an active tutorial the arrow destroys itself, or, with m_DontDestroyWithoutTuto, stays
// as it is and subscribes to nothing.
void TutorialArrow::Start()
{
    QV_TutorialManager* manager = Manager();
    if (!manager || !manager->IsTutorialActive()) {
        if (!m_DontDestroyWithoutTuto) engine::Object::Destroy(GetGameObject());
        return;
    }
    // The m_Steps test keeps the arrow from subscribing twice. Both tokens are kept because
    // OnDestroy needs them to take the handlers off again.
    if (TutorialStepBehaviour* steps = manager->m_StepBehaviour; steps && !m_Steps) {
        m_Steps = steps;
        m_StartToken =
            steps->TutorialStepStartEvent.Subscribe([this](engine::Object* sender) { OnTutorialStepStart(sender); });
        m_EndToken = steps->TutorialStepEndEvent.Subscribe(
            [this](engine::Object* sender, const TutorialObject* args) { OnTutorialStepEnd(sender, args); });
    }
    // A step that began before this arrow subscribed sends it no start event, so the current step
    // is examined here by the same rule as in OnTutorialStepStart.
    QV_TutorialStep* step = manager->CurrentQVStep();
    if (CanActivateArrow(step)) {
        m_ActivatedFor = step;
        Activate(step->ArrowIsCallToAction);
    } else {
        Deactivate();
    }
}

// The spot is a child of the object pointed at, not of the arrow, so it would stay behind if it
// were not destroyed here. The handlers capture this and must be removed before the arrow goes.
// The weak reference skips that when the step behaviour has gone first.
void TutorialArrow::OnDestroy()
{
    if (engine::RectTransform* spot = m_Spot.Get()) engine::Object::Destroy(spot->GetGameObject());
    if (TutorialStepBehaviour* steps = m_Steps.Get()) {
        steps->TutorialStepStartEvent.Unsubscribe(m_StartToken);
        steps->TutorialStepEndEvent.Unsubscribe(m_EndToken);
    }
    m_Steps.Reset();
}

// The kind must match first. After that a step uses one filter: the tile type when
// ShowArrowOnlyForSpecificCard is set, which bypasses the player test, or else the player when
// ArrowIsBasedOnPlayerId is set. With ArrowPlayerId 1, an arrow for player 1 passes, while one
// left at the default of -1 does not. A null step matches nothing.
bool TutorialArrow::CanActivateArrow(const QV_TutorialStep* step) const
{
    if (!step || step->ArrowType != m_ArrowType) return false;
    if (step->ShowArrowOnlyForSpecificCard) return CanShowSpecificCard(step);
    return !step->ArrowIsBasedOnPlayerId || step->ArrowPlayerId == m_PlayerIdTarget;
}

// Despite its name, this compares tile types: the arrow's m_HestrelTypeArrow must be in the step's
// list. An empty list matches no arrow.
bool TutorialArrow::CanShowSpecificCard(const QV_TutorialStep* step) const
{
    if (!step || step->SelectedHestrelsTiles.empty()) return false;
    return std::find(step->SelectedHestrelsTiles.begin(), step->SelectedHestrelsTiles.end(), m_HestrelTypeArrow) !=
           step->SelectedHestrelsTiles.end();
}

// Serves as the test for "shown and moved". It counts direct children only, and is false when
// there is no container.
bool TutorialArrow::IsUnderTutoManager() const
{
    engine::Transform* container = ArrowContainer();
    return container && GetTransform()->GetParent() == container;
}

// An arrow already under the container is left alone, since moving it again would create a second
// spot and lose track of the first. The order matters: PlaceBesideParent works only while the
// arrow is still on its object, and the move then copies the placement it chose. UpdateAnimator
// comes last because activating the object can run OnEnable, which sends the previous
// m_IsCallToAction.
void TutorialArrow::Activate(bool callToAction)
{
    if (IsUnderTutoManager()) return;
    GetGameObject()->SetActive(true);
    PlaceBesideParent();
    if (!m_DoNotMoveParent) SetParentToTutoManager();
    m_IsCallToAction = callToAction;
    UpdateAnimator();
}

void TutorialArrow::PlaceBesideParent()
{
    auto* target = dynamic_cast<engine::RectTransform*>(m_Parent.Get());
    auto* r = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!target || !r || r->GetParent() != target) return;
    // Above the object, pointing down; below it, pointing up, when there is no room above.
    const bool below = target->GetScreenRect().y < r->GetScreenRect().height + 8.f;
    // The anchors pick the object's edge and the pivot picks the arrow's facing edge, with a gap
    // of 2 between them. For an arrow 40 high on screen the limit is 48: an object at y 30 gets
    // its arrow below (anchor 0, pivot 1, offset -2), one at y 100 gets it above (anchor 1, pivot
    // 0, offset 2).
    r->SetAnchors({0.5f, below ? 0.f : 1.f}, {0.5f, below ? 0.f : 1.f});
    r->SetPivot({0.5f, below ? 1.f : 0.f});
    r->SetAnchoredPosition({0.f, below ? -2.f : 2.f});
    if (auto* text = GetGameObject()->GetComponent<engine::Text>()) text->SetText(below ? "\u25B2" : "\u25BC");
}

// The step is forgotten even if the arrow is already off. The test reads the arrow's own active
// flag, so an arrow on a hidden page is still switched off and put back.
void TutorialArrow::Deactivate()
{
    m_ActivatedFor = nullptr;
    if (!GetGameObject()->GetActiveSelf()) return;
    GetGameObject()->SetActive(false);
    if (IsUnderTutoManager()) ResetParent();
}

// OnEnable calls this too, so the animator gets the current flag again whenever the arrow is
// enabled. Without an animator it does nothing.
void TutorialArrow::UpdateAnimator()
{
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(m_CallToActionParam, m_IsCallToAction);
}

// If the container, the rectangle or the parent is missing, nothing moves and no spot is made; the
// arrow then shows in place under its object.
void TutorialArrow::SetParentToTutoManager()
{
    engine::Transform* container = ArrowContainer();
    auto* r = dynamic_cast<engine::RectTransform*>(GetTransform());
    engine::Transform* parent = m_Parent.Get();
    if (!container || !r || !parent) return;
    // A rectangle's place is relative to its parent's, so the spot keeps it on the object and the arrow copies it.
    engine::RectTransform* spot = engine::UiFactory::CreateRect(GetGameObject()->GetName() + "_Spot", parent);
    // These values are relative to the parent, so they are copied while the arrow still shares
    // that parent with the spot. After SetParent they would describe a place in the container.
    spot->SetAnchors(r->GetAnchorMin(), r->GetAnchorMax());
    spot->SetPivot(r->GetPivot());
    spot->SetSizeDelta(r->GetSizeDelta());
    spot->SetAnchoredPosition(r->GetAnchoredPosition());
    m_Spot = spot;
    GetTransform()->SetParent(container, true);
    engine::Vector3 local = GetTransform()->GetLocalPosition();
    local.z = 0.f;
    GetTransform()->SetLocalPosition(local);
    // Places the arrow at once instead of leaving it until the next LateUpdate.
    FollowSpot();
}

// Converts the spot's world rectangle into the container's own units. Say the spot has x 300 and
// width 80, and the container has offset 100, scale 2 and area.x -200. The centre is (340 - 100) /
// 2 = 120 and the width 80 / 2 = 40. Anchored to the container's minimum corner, the arrow goes to
// 120 - (-200) = 320.
void TutorialArrow::FollowSpot()
{
    engine::RectTransform* spot = m_Spot.Get();
    auto* r = dynamic_cast<engine::RectTransform*>(GetTransform());
    engine::RectTransform* container = r ? r->GetParentRectTransform() : nullptr;
    if (!spot || !container) return;
    const engine::Rect world = spot->GetWorldRect();
    const engine::RectPlacement placement = container->GetPlacement();
    const engine::Rect area = container->GetRect();
    // A container scaled to zero would cause a division by zero, so 1 is used for that axis.
    const float sx = placement.scale.x != 0.f ? placement.scale.x : 1.f;
    const float sy = placement.scale.y != 0.f ? placement.scale.y : 1.f;
    const engine::Vector2 centre{(world.x + world.width * 0.5f - placement.offset.x) / sx,
                                 (world.y + world.height * 0.5f - placement.offset.y) / sy};
    r->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta({world.width / sx, world.height / sy});
    r->SetAnchoredPosition({centre.x - area.x, centre.y - area.y});
    // Only the graphic is switched off while the spot is hidden. The object stays active, so
    // Deactivate still sees the arrow as on and puts it back when the step ends.
    if (auto* graphic = GetGameObject()->GetComponent<engine::Graphic>())
        graphic->SetEnabled(spot->GetGameObject()->IsActiveInHierarchy());
}

void TutorialArrow::LateUpdate()
{
    if (!IsUnderTutoManager()) return;
    if (!m_Spot || !m_Parent) {
        // The object it pointed at is gone: so is the arrow.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    FollowSpot();
}

// Undoes SetParentToTutoManager. The arrow goes back under its object first, because the placement
// saved in the spot only has meaning relative to that parent.
void TutorialArrow::ResetParent()
{
    engine::Transform* parent = m_Parent.Get();
    if (!parent) {
        // The object it pointed at is gone: so is the arrow.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    GetTransform()->SetParent(parent, true);
    engine::Vector3 local = GetTransform()->GetLocalPosition();
    local.z = 0.f;
    GetTransform()->SetLocalPosition(local);
    if (engine::RectTransform* spot = m_Spot.Get()) {
        auto* r = dynamic_cast<engine::RectTransform*>(GetTransform());
        if (r) {
            r->SetAnchors(spot->GetAnchorMin(), spot->GetAnchorMax());
            r->SetPivot(spot->GetPivot());
            r->SetSizeDelta(spot->GetSizeDelta());
            r->SetAnchoredPosition(spot->GetAnchoredPosition());
        }
        engine::Object::Destroy(spot->GetGameObject());
    }
    // With the reference cleared, the next showing starts with a new spot.
    m_Spot.Reset();
    // FollowSpot may have switched the graphic off, and it does not run once the arrow has left
    // the container, so the graphic is switched on here for the next showing.
    if (auto* graphic = GetGameObject()->GetComponent<engine::Graphic>()) graphic->SetEnabled(true);
}

// A sender of another type yields a null step, which hides the arrow. When two matching steps
// follow each other, Activate returns early but m_ActivatedFor still moves on to the new step, and
// OnTutorialStepEnd depends on that.
void TutorialArrow::OnTutorialStepStart(engine::Object* sender)
{
    auto* behaviour = dynamic_cast<QV_TutorialStepBehaviour*>(sender);
    QV_TutorialStep* step = behaviour ? behaviour->QVData() : nullptr;
    if (CanActivateArrow(step)) {
        m_ActivatedFor = step;
        Activate(step->ArrowIsCallToAction);
    } else {
        Deactivate();
    }
}

// Suppose step 4 has begun and turned this arrow on before the end of step 3 arrives. The
// behaviour is running, and its Data and m_ActivatedFor are both step 4, so the arrow stays.
// Otherwise it is hidden. A sender of another type is ignored here.
void TutorialArrow::OnTutorialStepEnd(engine::Object* sender, const TutorialObject*)
{
    auto* behaviour = dynamic_cast<QV_TutorialStepBehaviour*>(sender);
    if (!behaviour) return;
    // The step's end reaches the arrows after the next step began (the tutorial moves on from the same event): an
    // arrow that step turned on stays on.
    if (behaviour->IsRunningStep() && m_ActivatedFor && behaviour->Data == m_ActivatedFor) return;
    Deactivate();
}

const std::vector<TutorialArrowMark>& TutorialArrows::Marks()
{
    using A = ETutorialArrow;
    // Built on the first call and shared afterwards. An empty Parent accepts any parent; the
    // "UseButton" rows need theirs because the project they belong to is told only by the parent's
    // name. MarkPage takes the first row that fits an object and stops there.
    static const std::vector<TutorialArrowMark> marks = {
        {EPage::HUDPage, "StandardProjectsButton", "", A::StandardProject},
        {EPage::HUDPage, "MilestonesButton", "", A::Milestones},
        {EPage::HUDPage, "AwardsButton", "", A::Awards},
        {EPage::HUDPage, "EndTurnButton", "", A::PlayerTabButton},
        {EPage::HUDPage, "HeatConversion", "", A::HeatConversion},
        {EPage::HUDPage, "PlantConversion", "", A::PlantConversion},
        {EPage::HUDPage, "HandCards", "", A::SelectHandDeck},
        {EPage::ActionPopup, "UseButton", "StandardProject_City", A::StandardProjectCity},
        {EPage::ActionPopup, "UseButton", "StandardProject_Greenery", A::StandardProjectGreenery},
        {EPage::ActionPopup, "UseButton", "StandardProject_Aquifer", A::StandardProjectAquifer},
        {EPage::ActionPopup, "UseButton", "StandardProject_PowerPlant", A::StandardProjectPowerPlant},
        {EPage::ActionPopup, "UseButton", "StandardProject_Asteroid", A::StandardProjectAsteroid},
        {EPage::ActionPopup, "UseButton", "StandardProject_SellPatents", A::StandardProjectSellPatent},
        {EPage::ActionPopup, "UseButton", "StandardProject_AirScrapping", A::StandardProjectAirScrapping},
        {EPage::CardSelectionPage, "DoneButton", "", A::ResearchPhaseBuy},
        {EPage::CorporationSelectionPopup, "SelectButton", "", A::ConfirmCorporationSelection},
    };
    return marks;
}

int TutorialArrows::MarkPage(EPage page)
{
    UI::UIManager* pages = UI::UIManager::Instance();
    Orvo::UIPageBase* instance = pages ? pages->GetPage(page) : nullptr;
    if (!instance || !instance->GetGameObject()) return 0;
    // The list is filled before any arrow is created, so the rectangles added below are not
    // visited in the same pass.
    std::vector<engine::RectTransform*> objects;
    instance->GetGameObject()->GetComponentsInChildren(objects, true);
    int added = 0;
    for (engine::RectTransform* target : objects) {
        engine::GameObject* object = target->GetGameObject();
        for (const TutorialArrowMark& mark : Marks()) {
            if (mark.Page != page || mark.Name != object->GetName()) continue;
            engine::Transform* parent = target->GetParent();
            if (!mark.Parent.empty() && (!parent || parent->GetGameObject()->GetName() != mark.Parent)) continue;
            // The name doubles as the record that the object already has its arrow.
            // SetParentToTutoManager builds the spot's name from it by adding "_Spot", so both
            // places must use the same suffix or a second arrow would be added while the first is
            // showing.
            const std::string name = "TutorialArrow_" + Orvo::EnumInfo<ETutorialArrow>::GetName(mark.ArrowType);
            // An arrow shown under the arrow container leaves its spot on the object.
            if (target->Find(name) || target->Find(name + "_Spot")) break;
            // A downward pointer just above the object's top edge.
            engine::Text* pointer = engine::UiFactory::CreateText(
                target, "\u25BC", 34, UI::UIDataSets::Color("Board/Highlight"), engine::TextAnchor::MiddleCenter);
            // Keeps the arrow from catching clicks meant for what lies beneath it.
            pointer->raycastTarget = false;
            engine::GameObject* arrowObject = pointer->GetGameObject();
            arrowObject->SetName(name);
            engine::RectTransform* r = pointer->GetRectTransform();
            r->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
            r->SetPivot({0.5f, 0.f});
            r->SetSizeDelta({40.f, 40.f});
            r->SetAnchoredPosition({0.f, 2.f});
            // The animator goes on before the arrow component, so that it is already there if
            // Awake looks for it.
            auto* animator = arrowObject->AddComponent<engine::Animator>();
            auto* arrow = arrowObject->AddComponent<TutorialArrow>();
            // Takes the parameter name from the arrow itself, so the controller and UpdateAnimator
            // agree on it.
            animator->SetController(ArrowController(arrow->m_CallToActionParam));
            arrow->m_Animator = animator;
            arrow->m_ArrowType = mark.ArrowType;
            // Drawn above the interface (and the tutorial's blocker) while it shows; PlaceBesideParent sets which side.
            arrow->m_DoNotMoveParent = false;
            // The nearest ancestor tab wins. The prefix has 11 characters, so for "Tab_Player_2"
            // the number is read from the "2" and the arrow targets player 2. Without such an
            // ancestor the target stays at -1.
            for (engine::Transform* up = parent; up; up = up->GetParent()) {
                const std::string& upName = up->GetGameObject()->GetName();
                if (upName.rfind("Tab_Player_", 0) != 0) continue;
                arrow->SetPlayerIdTarget(std::atoi(upName.c_str() + 11));
                break;
            }
            ++added;
            break;
        }
    }
    return added;
}

}  // namespace Fennick::TutorialModule
