// The user's preferred player colours as a row of swatches ordered by dragging: the first is the colour the user
// prefers to play. Every drop stores the new order in the user's game data and raises ColorOrderChangedEvent.
// A disabled selector is dimmed and ignores drags. RandomToggle switches "take a random colour instead".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_PlayerBoardData.h"
#include "saves/UserGameData.h"

namespace UI {

class ColorOrderSelector;

// The user's game data keeps colours in its own enumeration (same values).
inline Fennick::SaveModule::EPlayerColor ToSaved(EPlayerColor c)
{
    return static_cast<Fennick::SaveModule::EPlayerColor>(c);
}
inline EPlayerColor FromSaved(Fennick::SaveModule::EPlayerColor c) { return static_cast<EPlayerColor>(c); }

class ColorOrderItem : public engine::MonoBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    engine::Image* m_ColorImage = nullptr;
    float m_transitionDuration = 0.5f;
    ColorOrderSelector* m_Selector = nullptr;
    EPlayerColor m_color = EPlayerColor::None;
    engine::Vector2 m_startPos{}, m_targetPos{}, m_currentPos{};
    float m_timer = 0.f;
    bool m_Enabled = true;

    void Setup(ColorOrderSelector* selector, EPlayerColor color);
    void SetColor(EPlayerColor color);
    void SetVisible(bool shown);
    // Starts the image's slide from the given offset back to its slot.
    void SlideFrom(engine::Vector2 offset);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

class ColorOrderSelector : public engine::MonoBehaviour {
public:
    static constexpr float SwatchWidth = 64.f;
    static constexpr float Gap = 10.f;
    static ColorOrderSelector* Build(engine::Transform* parent, float x, float y);

    // The default order (never empty) and the user's game data the order is kept in.
    std::vector<EPlayerColor> m_colorsList{EPlayerColor::Green, EPlayerColor::Grey, EPlayerColor::Yellow,
                                           EPlayerColor::Red, EPlayerColor::Blue};
    Fennick::SaveModule::UserGameData* GameData = nullptr;
    engine::Event<> ColorOrderChangedEvent;
    std::vector<ColorOrderItem*> m_items;
    ColorOrderItem* m_draggingItem = nullptr;
    engine::CanvasGroup* m_canvas = nullptr;

    // Makes the swatches from the stored order (or the default, which is then stored).
    void Rebuild();
    EPlayerColor PreferredColor();
    void SetEnable(bool enabled);
    std::vector<EPlayerColor> Order() const;

    // The drag steps of a swatch, by its pointer's x in the selector's row (canvas units from the row's left).
    void BeginDrag(ColorOrderItem* item);
    void DragTo(ColorOrderItem* item, float x);
    void EndDrag(ColorOrderItem* item);

private:
    void Place();
    void Store(const std::vector<EPlayerColor>& order);
};

class RandomToggle : public engine::MonoBehaviour {
public:
    static RandomToggle* Build(engine::Transform* parent, float x, float y, float width);
    std::string localisationKey = "Menus/RandomColor";
    engine::Text* TxtElement = nullptr;
    engine::Button* BtnNext = nullptr;
    engine::Button* BtnPrev = nullptr;
    engine::Event<bool> OnToggleChanged;
    bool Value = false;
    Fennick::SaveModule::UserGameData* GameData = nullptr;

    void Begin();
    void Toggle();
    void RefreshLabel();
};

}  // namespace UI
