// The tooltip panel of widgets: a title and a body of rich text on the tooltip surface, as tall as its text
// (shrunk to the small text size, then cut with an ellipsis past its height limit), drawn over everything. Hidden
// until a trigger shows it.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/PanelTooltip.h"

namespace UI {

class TooltipPanelView : public PanelTooltip {
public:
    static constexpr float Width = 280.f;
    static constexpr float MaxHeight = 220.f;
    // Above the pages and the engine's drop-down lists.
    static constexpr int SortingOrder = 31000;

    // A hidden panel under parent (a canvas or a page root, drawn above its siblings).
    static TooltipPanelView* Build(engine::Transform* parent);

    // Texts as given (outside text must be escaped first, RichText::Escape).
    void SetContent(const std::string& title, const std::string& body);
    // Texts of localization keys; an empty key leaves its line out.
    void SetKeys(const std::string& titleKey, const std::string& bodyKey);

    engine::Text* m_Title = nullptr;
    engine::Text* m_Body = nullptr;
};

}  // namespace UI
