/*
 * Lays out the icon catalogue as rows of fixed-size cells under bold category headers, and returns
 * the height it took. Each cell holds the same icon at two sizes and a caption. A running y marks
 * the top of the current row, and column counts the cells already placed in it.
 */
#include "ui/common/kit/IconSheet.h"

#include <algorithm>
#include <string>

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::IconSheet {

float Build(engine::Transform* parent, float width)
{
    using engine::UiFactory::CreateText;
    using engine::UiFactory::Place;
    // The pictures must be in the library before the cells below ask for them by name; a repeated
    // call is cheap.
    Icons::RegisterAll();
    const float margin = 16.f, header = 26.f;
    // Whole cells between the margins: a width of 992 gives (992 - 32) / 96 = 10. At least one
    // column is kept for a narrow parent.
    const int columns = std::max(1, static_cast<int>((width - 2 * margin) / CellWidth));
    float y = margin;
    int column = 0;
    std::string category;
    for (const auto& entry : Icons::Catalogue()) {
        // Only the previous entry is compared, so a category that returns later in the catalogue
        // gets another header.
        if (entry.Category != category) {
            // y is still at the top of the last row, so that row is stepped over first.
            if (!category.empty()) y += CellHeight;
            category = entry.Category;
            column = 0;
            engine::Text* title = CreateText(parent, category, 18, UIDataSets::Color("Text/Primary"));
            title->GetGameObject()->SetName("Header " + category);
            title->fontStyle = engine::Text::FontStyle::Bold;
            Place(title->GetRectTransform(), margin, y, width - 2 * margin, header);
            y += header;
        } else if (column == columns) {
            // Wrapping waits for the next entry, so a full last row leaves no blank one behind.
            column = 0;
            y += CellHeight;
        }
        const float x = margin + static_cast<float>(column++) * CellWidth;
        engine::RectTransform* cell = engine::UiFactory::CreateRect(entry.Name, parent);
        Place(cell, x, y, CellWidth, CellHeight);
        engine::Image* big = Icons::Create(cell, "Icon", entry.Name, IconSize);
        Place(big->GetRectTransform(), (CellWidth - IconSize) / 2 - 8.f, 4.f, IconSize, IconSize);
        engine::Image* small = Icons::Create(cell, "Small", entry.Name, SmallIconSize);
        // Bottom edges line up: 4 + 48 - 20 = 32, and 32 + 20 = 52, where the large icon ends.
        Place(small->GetRectTransform(), (CellWidth + IconSize) / 2 - 4.f, 4.f + IconSize - SmallIconSize,
              SmallIconSize, SmallIconSize);
        // What the icon means in the current language, else its enumeration member.
        const std::string key = Icons::MeaningKey(entry.Name);
        std::string label = key.empty() ? std::string() : LocalizationInterface::GetLocalizedText(key);
        // A key returned unchanged counts as untranslated. The fallback drops the text up to the
        // first dot, and a meaning without a dot stays whole.
        if (label.empty() || label == key)
            label =
                entry.Meaning.substr(entry.Meaning.find('.') == std::string::npos ? 0 : entry.Meaning.find('.') + 1);
        engine::Text* text =
            CreateText(cell, label, 13, UIDataSets::Color("Text/Muted"), engine::TextAnchor::UpperCenter);
        text->bestFit = true;
        text->bestFitMinSize = 9;
        text->ellipsis = true;
        Place(text->GetRectTransform(), 2.f, IconSize + 8.f, CellWidth - 4.f, CellHeight - IconSize - 10.f);
    }
    // Adds the last row, which y has not yet passed.
    return y + CellHeight + margin;
}

}  // namespace UI::IconSheet
