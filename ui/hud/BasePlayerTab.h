// A seat's row in a ranking (the milestone and award tooltip): the seat's identifier, its corporation's icon,
// the "you" label for the device's own seat and the seat's value. The device's seat uses the wider identifier.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/hud/HUD_IdentifierTab.h"

namespace UI {

class BasePlayerTab : public engine::MonoBehaviour {
public:
    HUD_IdentifierTab* m_NormalTabIdentifier = nullptr;
    HUD_IdentifierTab* m_PlayerTabIdentifier = nullptr;
    engine::Image* m_Corporation = nullptr;
    engine::Text* m_Name = nullptr;
    engine::Text* m_YouText = nullptr;
    engine::Text* m_Value = nullptr;
    HUD_IdentifierTab* m_CurrentIdentifierTab = nullptr;
    static constexpr float RowHeight = 26.f;

    static BasePlayerTab* Build(engine::Transform* parent, const std::string& name, float width);
    void Initialize(QV_PlayerBoardData* board);
    QV_PlayerBoardData* PlayerBoardData() const { return m_PlayerBoardData; }
    void UpdateInfoPanel();
    void SetColors();
    void SetCorporationImage(ECorporationType corporation);
    void SetValue(int value);
    int Value() const { return m_ShownValue; }

    virtual ~BasePlayerTab() = default;
    // Whether the row says more about its seat; by default, that the seat is this device's person.
    virtual bool ShowInfoPanel() const;
    virtual std::string GetInfoText() const;
    virtual engine::Color GetInfoTextColor() const;
    static std::string LocalizedYouText();

private:
    QV_PlayerBoardData* m_PlayerBoardData = nullptr;
    int m_ShownValue = 0;
};

}  // namespace UI
