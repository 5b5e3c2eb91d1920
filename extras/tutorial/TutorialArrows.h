// The tutorial's pointers: an arrow placed on an interface object shows while a step that names its kind runs, above
// everything (under the tutorial page's arrow container), and goes back in place when the step ends. The arrows
// are put on a page's objects when the page is pushed during a tutorial, found by object name like the button
// marks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "ui/common/EPage.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace Fennick::TutorialModule {

class TutorialArrow : public engine::MonoBehaviour {
public:
    ETutorialArrow m_ArrowType = ETutorialArrow::None;
    bool m_DoNotMoveParent = true;
    bool m_DontDestroyWithoutTuto = false;
    engine::WeakRef<engine::Animator> m_Animator;
    std::string m_CallToActionParam = "CallToAction";
    engine::WeakRef<engine::Transform> m_Parent;
    bool m_IsCallToAction = false;
    int m_PlayerIdTarget = -1;
    EHestrelType m_HestrelTypeArrow{};

    ETutorialArrow ArrowType() const { return m_ArrowType; }
    int PlayerIdTarget() const { return m_PlayerIdTarget; }
    void SetPlayerIdTarget(int id) { m_PlayerIdTarget = id; }
    EHestrelType HestrelTypeArrow() const { return m_HestrelTypeArrow; }
    void SetHestrelTypeArrow(EHestrelType type) { m_HestrelTypeArrow = type; }

    bool CanActivateArrow(const QV_TutorialStep* step) const;
    bool CanShowSpecificCard(const QV_TutorialStep* step) const;
    void Activate(bool callToAction);
    void Deactivate();
    void UpdateAnimator();
    // Moves the arrow under the tutorial page's arrow container, where it keeps the place it had on its object.
    void SetParentToTutoManager();
    // Puts the arrow beside its object, on the side with room.
    void PlaceBesideParent();
    void ResetParent();
    bool IsUnderTutoManager() const;
    void OnTutorialStepStart(engine::Object* sender);
    void OnTutorialStepEnd(engine::Object* sender, const TutorialObject* args);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { UpdateAnimator(); }
    // Under the arrow container the arrow follows its place on its object, and hides while that place is hidden.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FollowSpot();
    // Its place on its object while it sits under the arrow container: an empty rectangle (<name>_Spot) with the
    // arrow's placement.
    engine::WeakRef<engine::RectTransform> m_Spot;
    engine::WeakRef<TutorialStepBehaviour> m_Steps;
    // The step that turned the arrow on.
    const TutorialStep* m_ActivatedFor = nullptr;
    engine::EventToken m_StartToken = 0, m_EndToken = 0;
};

// Where the arrows go: the object's name on the page, and its parent's name when the name alone is not enough.
struct TutorialArrowMark {
    EPage Page{};
    std::string Name;
    std::string Parent;
    ETutorialArrow ArrowType = ETutorialArrow::None;
};

class TutorialArrows {
public:
    static const std::vector<TutorialArrowMark>& Marks();
    // Puts an arrow on each object of the page that the table names (once per object); an object inside a seat's
    // tab ("Tab_Player_<id>") points for that seat. Returns the arrows added.
    static int MarkPage(EPage page);
};

}  // namespace Fennick::TutorialModule
