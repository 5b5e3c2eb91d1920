// A standard project of the standard projects panel: its cost for the local seat, when it shows (the variants'
// projects) and when it may be used (a tile project needs a legal place, sell patents a card in hand).
#pragma once

#include "ui/hud/ActionElementBase.h"

namespace UI {

class StandardProjectElement : public ActionElementBase {
public:
    EStandardProject StandardProjectType = EStandardProject::PowerPlant;
    engine::Text* GivesText = nullptr;

    static StandardProjectElement* Build(engine::Transform* parent, EStandardProject project, float y);
    EActionType GetActionType() const override { return EActionType::StandardProject; }
    int GetElementType() const override { return static_cast<int>(StandardProjectType); }
    bool IsEnabledSpecific() const override;
    int GetCost() const override;
    int GetBaseCost() const override;
    void UpdateElement() override;
    void OnSelectionChanged(bool selected) override;
    // Whether the project is offered in this game.
    bool IsShownInGame() const;
};

}  // namespace UI
