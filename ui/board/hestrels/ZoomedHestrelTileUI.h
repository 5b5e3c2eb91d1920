// The enlarged view of one Hestrel tile on the zoomed tile page: the tile shown in full (its description and the
// income of every trade level included), the board mode's button (trade, build, move the track, select) with the
// track raise of a trade, and on the plain board the current player's own trade and build on this tile, the
// build with its cost.
#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/board/hestrels/HestrelTileUI.h"
#include "ui/common/HestrelTileView.h"

class QV_Game;

namespace UI {

class ZoomedHestrelTileUI : public engine::MonoBehaviour, public HestrelTileControls {
public:
    static constexpr float Width = HestrelTileView::Width;
    static constexpr float Height = HestrelTileView::Height + 64.f;

    static ZoomedHestrelTileUI* Build(engine::Transform* parent, float x, float y);
    void Initialize(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game,
                    HestrelTileUI::Used used, HestrelTileUI::Selected selected);

    EHestrelType Type() const { return m_Type; }
    bool IsUsable() const { return m_Usable; }
    bool IsSelected() const { return m_Selected; }
    void SetButtonSelection(bool selected);
    void SetSelectable(bool interactable);
    // The plain board's own buttons show for the local player allowed to play now.
    bool CanEnableDownButton() const;
    // The build's place: the next one of the tile, where the current player may build.
    bool CanBuildAHestrel(int index) const;
    void UpdateTradeButtonDisplay();
    void ToggleBuildHestrelButton();
    void HandleBuildHestrel();
    void StartBuildHestrelStandardProject(int heat);
    void HandleTrade();
    // The current player's trade with this tile at the board's raise; its payment, then the seat's agent.
    void ExecuteTrade();
    int BuildCost() const;
    // The tutorial moved to another step: the two buttons follow what the step allows.
    void OnTutorialStepChanged();

    HestrelTileView* View = nullptr;
    engine::Button* m_TradeBtn = nullptr;
    engine::GameObject* m_BuildHestrelObj = nullptr;
    engine::Button* m_BuildHestrelBtn = nullptr;
    engine::Text* m_McCostTxt = nullptr;
    // The description of the heat payment page of a build.
    std::string m_KeyDescriptionZiduzuBuildPopup = "Hestrels/HeatBuildPopup";

protected:
    void OnDestroy() override;

private:
    void Refresh() override;
    int CurrentPlayer() const;
    engine::EventToken m_TutorialToken = 0;
    bool m_ListensToTutorial = false;
};

}  // namespace UI
