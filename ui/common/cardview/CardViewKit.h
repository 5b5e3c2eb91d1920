// Small builders of the pieces every card view is made of: rectangles, icons, numbers, rows and frames,
// in the sizes of one card anatomy scaled for the small and the big card.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "ui/common/cardview/CardArt.h"

namespace UI::Cards {

// The measures of one card size: icon side, text size, gaps (canvas units at 1280x720).
struct CardMetrics {
    float Icon = 20.f;
    int Font = 13;
    float Gap = 2.f;
    bool IsSmallCard = true;
    float Scale = 1.f;  // of the card's frame: the big card is the small one twice as large
    static CardMetrics Small() { return {24.f, 14, 2.f, true, 1.f}; }
    static CardMetrics Big() { return {30.f, 20, 3.f, false, 2.f}; }
};

namespace CardViewKit {

engine::RectTransform* Rect(engine::Transform* parent, const std::string& name);
engine::RectTransform* RectOf(const engine::Component* c);
// Fills the parent rectangle, inset by a margin.
void Stretch(engine::RectTransform* r, float inset = 0.f);
// A fixed-size layout element.
engine::LayoutElement* FixSize(engine::GameObject* o, float width, float height);
// A horizontal row laid out by its content, centred.
engine::HorizontalLayoutGroup* Row(engine::GameObject* o, float spacing);
engine::VerticalLayoutGroup* Column(engine::GameObject* o, float spacing);
// A square icon of side size, laid out at that size.
engine::Image* Icon(engine::Transform* parent, const std::string& name, float size);
// An icon filling its parent (inside a holder that carries marks over it).
engine::Image* FillIcon(engine::Transform* parent, const std::string& name, float inset = 0.f);
// A number or short label sized by its own text, on one line.
engine::Text* Label(engine::Transform* parent, const std::string& name, int fontSize,
                    engine::Color color = CardArt::SurfaceColor(CardArt::Surface::CardText));
// An outline-only frame filling its parent and kept out of its layout.
engine::Image* Frame(engine::Transform* parent, const std::string& name, engine::Color color, float width,
                     engine::Image::Shape shape = engine::Image::Shape::RoundedRectangle);
// A filled background filling its parent and kept out of its layout, drawn first.
engine::Image* Backdrop(engine::Transform* parent, const std::string& name, engine::Color color, float radius);
void Show(engine::GameObject* o, bool show);
void Show(engine::Component* c, bool show);
// The size of the rectangle laid out now (its own and its children's layouts rebuilt at once).
void RebuildNow(engine::Component* c);
void MarkForRebuild(engine::Component* c);

}  // namespace CardViewKit
}  // namespace UI::Cards
