// The base of the two grid pop-ups: a scrolled grid of product tiles, each in the first row, then the leftmost
// column, where its size in cells fits (a later small tile can fill a hole beside a big one); laid out again when
// its width, the screen's aspect or the interface's display mode changes.
#pragma once

#include <optional>
#include <vector>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/ui/ScrollRect.h"
#include "ui/common/crosspromo/CrossPromoBasePopup.h"
#include "ui/common/crosspromo/TileContainer.h"

namespace CorvaneNet::CrossPromo {

class BaseGroupOfProductPopup : public CrossPromoBasePopup {
public:
    static constexpr int kRows = 100;
    struct Cell {
        int Column = -1, Row = -1;  // -1: no place
    };
    // The cells of tiles of the given sizes (width, height in cells) on a grid of the given columns.
    static std::vector<Cell> PlaceTiles(int columns, const std::vector<std::pair<int, int>>& sizes);

    engine::RectTransform* content = nullptr;
    int nbColumns = 3;
    float spacingX = 10.f, spacingY = 10.f;

    // A list given replaces the shown one; none shows the kept one again.
    void ReloadProducts(const std::optional<std::vector<ShowcaseProduct>>& products);
    void SetNeedsUpdate() { _needsUpdate = true; }
    const std::vector<TileContainer*>& Tiles() const { return _tilesUI; }

protected:
    // The window, its title row and the scrolled grid; returns the window.
    engine::Image* BuildWindow(const std::string& titleKey);
    // While enabled, it listens to the root's aspect and display-mode changes.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    virtual void _ShowGroupOfProducts(const std::vector<ShowcaseProduct>& products);

    engine::Text* m_Title = nullptr;
    engine::ScrollRect* m_Scroll = nullptr;
    std::optional<std::vector<ShowcaseProduct>> _products;
    std::vector<TileContainer*> _tilesUI;
    bool _needsUpdate = false;
    engine::Vector2 m_LastSize{};

private:
    engine::EventToken m_AspectToken = 0, m_DisplayModeToken = 0;
};

}  // namespace CorvaneNet::CrossPromo
