// The compendium: every project card, Ondrel card, corporation and Hestrel tile of the rule data in one
// scrolling grid (a virtualised list: only the rows in view hold card views), with filter tabs and their values,
// a search field applied 0.6 s after the last keystroke, three sort keys, a reset button and the counter of
// shown entries.
#pragma once

#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "ui/common/PageBase.h"
#include "ui/common/CardSorter.h"
#include "ui/frontend/compendium/CompendiumFilter.h"

namespace UI {

namespace Cards {
class CardPreview;
}
class TooltipPanelView;

class CompendiumPage : public PageBase {
public:
    enum class ESort { alphabetical = 0, cost = 1, id = 2 };
    static constexpr int CardsPerRow = 6;
    static CompendiumPage* Build(engine::Transform* parent);

    CompendiumFilter m_Filter;
    std::vector<CompendiumEntry> m_Entries;  // every card and tile, in sort order
    std::vector<int> m_Shown;                // positions in m_Entries of the shown ones
    CompendiumFilter::EFiltrer m_CurrentTab = CompendiumFilter::EFiltrer::tags;
    ESort m_Sort = ESort::id;
    bool m_Sorted = false;
    // The shared comparers' method and direction of the last sort (None until the player chose one), and what the
    // next press of each key does (true: sorts; false: turns the order round).
    CardSorter m_Sorter;
    bool sortIDUp = true;
    bool sortAlphabeticalUp = true;
    bool sortCostUp = false;
    float timeToUpdateText = 0.6f;

    // The shown and existing cards and corporations.
    engine::Text* nbCardText = nullptr;
    // The shown and existing Hestrel tiles.
    engine::Text* nbTileText = nullptr;
    engine::InputField* searchTextInputField = nullptr;
    engine::VirtualList* m_List = nullptr;
    engine::RectTransform* m_ValueGrid = nullptr;
    std::vector<engine::Button*> m_TabButtons;
    std::vector<engine::GameObject*> m_TabMarkers;
    std::vector<engine::Button*> m_ValueButtons;
    // The requirement tab's entries: the kind's icon, minus, value and plus.
    struct RequirementEntry {
        engine::Button* Button = nullptr;
        engine::Button* Minus = nullptr;
        engine::Button* Plus = nullptr;
        engine::Text* Value = nullptr;
    };
    std::vector<RequirementEntry> m_RequirementEntries;
    std::vector<engine::Button*> m_SortButtons;
    engine::Text* m_CostArrow = nullptr;
    TooltipPanelView* m_SortTooltip = nullptr;
    engine::Button* MoveToTopButton = nullptr;
    engine::ScrollRect* m_Scroll = nullptr;

    // Builds the entries from the rule data (once; again when the data set changes).
    void BuildEntries();
    void OnFilterTrigger(CompendiumFilter::EFiltrer tab);
    void OnValueClick(int index);
    // The plus or minus of the requirement entry at that position: a step, the kind chosen, a new filtering.
    void OnRequirementStep(int index, bool up);
    void OnSortTrigger(ESort sort);
    void OnResetTrigger();
    void OnFilterInputField();
    // Filters again and writes the counter.
    void RecreateCardList();
    std::string CounterText() const;
    std::string TileCounterText() const;
    // The tooltip of a sort key: what its next press does.
    std::string SortTooltipKey(ESort sort) const;
    // Moves the grid back to its first row.
    void OnScrollToTop();

protected:
    void InitializePage() override;
    void Update() override;
    bool OnBackButtonClick() override;

private:
    void BindRow(engine::RectTransform* row, int index);
    void ShowValues();
    // False when the method has no comparer.
    bool SortEntries(ESortingMethod method, bool changeModifier);
    static ESortingMethod MethodOf(ESort sort);
    void MarkSortButtons();
    void WriteSortTooltips();
    float m_SearchTime = 0.f;
    bool m_SearchPending = false;
    const void* m_BuiltFrom = nullptr;
};

}  // namespace UI
