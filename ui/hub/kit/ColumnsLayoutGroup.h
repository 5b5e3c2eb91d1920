// Lays a group of slots out in one column when its reference rectangle is portrait (aspect below 0.99) and in two
// columns otherwise, by moving the slots between a vertical container and a left and a right one.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::UserInterface {

class ColumnsLayoutGroup : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::RectTransform> _aspectReference;
    engine::WeakRef<engine::Transform> _verticalSlotContainer;
    engine::WeakRef<engine::Transform> _horizontalLeftSlotContainer;
    engine::WeakRef<engine::Transform> _horizontalRightSlotContainer;
    std::vector<engine::WeakRef<engine::Transform>> _verticalSlots;
    std::vector<engine::WeakRef<engine::Transform>> _horizontalLeftSlots;
    std::vector<engine::WeakRef<engine::Transform>> _horizontalRightSlots;

    bool IsSingleColumn() const { return m_SingleColumn; }

protected:
    void Update() override;

private:
    float _aspect = 0.f;
    bool m_SingleColumn = false;
};

}  // namespace CorvaneNet::UserInterface
