/*
 * Checks the reference rectangle each frame but touches the hierarchy only when its aspect has
 * changed. The containers of the chosen layout are shown first and the slots are then moved into
 * them in list order.
 */
#include "ui/hub/kit/ColumnsLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "ui/hub/kit/DisplayModeSettings.h"

namespace CorvaneNet::UserInterface {
namespace {

void SetActive(const engine::WeakRef<engine::Transform>& t, bool on)
{
    if (t) t->GetGameObject()->SetActive(on);
}

// Without a container the slots stay under their present parent; slots that no longer exist are
// skipped.
void MoveUnder(const std::vector<engine::WeakRef<engine::Transform>>& slots, engine::Transform* container)
{
    if (!container) return;
    for (const auto& slot : slots)
        if (slot) slot->SetParent(container, true);
}

}  // namespace

void ColumnsLayoutGroup::Update()
{
    engine::RectTransform* reference = _aspectReference.Get();
    if (!reference) return;
    engine::Vector2 size = reference->GetSize();
    // A reference of zero height counts as wide.
    float a = size.y == 0.f ? 1.f : size.x / size.y;
    if (KitApproximately(a, _aspect)) return;
    _aspect = a;
    // A 900 by 1000 reference gives 0.9 and one column; a square one gives 1 and two columns.
    m_SingleColumn = a < 0.99f;
    SetActive(_verticalSlotContainer, m_SingleColumn);
    SetActive(_horizontalLeftSlotContainer, !m_SingleColumn);
    SetActive(_horizontalRightSlotContainer, !m_SingleColumn);
    if (m_SingleColumn) {
        MoveUnder(_verticalSlots, _verticalSlotContainer.Get());
    } else {
        MoveUnder(_horizontalLeftSlots, _horizontalLeftSlotContainer.Get());
        MoveUnder(_horizontalRightSlots, _horizontalRightSlotContainer.Get());
    }
}

}  // namespace CorvaneNet::UserInterface
