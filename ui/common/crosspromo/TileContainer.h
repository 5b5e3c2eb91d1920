// One product tile of a grid pop-up: the tile picture (a default one of its size when it cannot be loaded), an
// action button ("Coming soon", "Learn more" or "Play now"), placed by its cell in the grid.
#pragma once

#include <functional>
#include <optional>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace CorvaneNet::CrossPromo {

class TileContainer : public engine::MonoBehaviour {
public:
    struct UI {
        engine::RectTransform* RectTransform = nullptr;
        engine::Image* Image = nullptr;
        engine::Text* TextButton = nullptr;
        engine::GameObject* Loading = nullptr;
        engine::Image* ImageButton = nullptr;
    };
    // The tile's place in the grid's content: left, distance from the top, width, height.
    struct Placement {
        float X = 0, Top = 0, Width = 0, Height = 0;
    };
    // Row height = cell + a fifth of it; position and size from the cell, the tile's size in cells and the gaps.
    static Placement Layout(int column, int row, int width, int height, float cellSize, float spacingX, float spacingY);

    static TileContainer* Create(engine::Transform* parent);

    UI ui;
    engine::Color ComingSoonColor, PublishedColor;

    Placement Init(const ShowcaseProduct& product, int column, int row, float cellSize, float spacingX, float spacingY,
                   std::function<void()> closeDetailsAction);
    void TileImage_Clicked();
    void TileButton_Clicked();
    const std::optional<ShowcaseProduct>& Product() const { return _product; }

protected:
    void Update() override;

private:
    void _ShowDetails();

    std::optional<ShowcaseProduct> _product;
    int _column = 0, _row = 0;
    std::function<void()> _closeDetailsAction;
    engine::Vector2 _position{};
    bool _needsUpdate = true;
};

}  // namespace CorvaneNet::CrossPromo
