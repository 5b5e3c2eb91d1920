// The base of the pages that lay card views out in pages of cards: the window, its title, the grid pages (side by
// side in a snapping strip that shows one at a time, turned with a drag or the previous and next buttons) and the
// card views the page took from the pool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "ui/common/PageBase.h"
#include "ui/common/cardview/BaseCardPreview.h"
#include "ui/common/cardview/CorporationCard.h"

namespace UI {

class BaseCardsPage : public PageBase {
public:
    int currentCard = -1;
    int NumCardsPerPage = 10;
    engine::RectTransform* ScrollContainer = nullptr;
    engine::Text* m_TitleText = nullptr;
    std::vector<engine::RectTransform*> gridObject;

    // The card ids the page shows, in display order.
    virtual std::vector<int> GetCardIDsList() const = 0;
    // Opens the grid page that holds the card (the last page when absent).
    virtual void InitCardToShow(int cardId);
    // A new grid page under the parent.
    engine::RectTransform* CreateCardSelectionGridObject(engine::Transform* parent);

    int CurrentGridPage() const { return m_CurrentGrid; }
    int GridPageCount() const { return static_cast<int>(gridObject.size()); }
    // Brings the grid page into view at once.
    void ShowGridPage(int page);
    // The strip of grid pages, which a drag leafs through.
    engine::ScrollSnap* GridSnap() const { return m_Snap; }
    const std::vector<Cards::BaseCardPreview*>& CardViews() const { return m_CardViews; }
    const std::vector<Cards::CorporationCard*>& CorporationCards() const { return m_CorporationCards; }
    Cards::BaseCardPreview* FindCardView(int cardId) const;

protected:
    // The window of the page with its title, the card area and the page buttons; the columns and rows of one
    // grid page of small (or big) cards.
    void BuildWindow(const std::string& name, float width, float height, int columns, int rows, bool bigCards);
    // Takes a card view from the pool for the parameters, named "Card_<id>" so that a player (or a script)
    // finds it, and places it in the grid page of its display index.
    Cards::BaseCardPreview* AddCardView(Cards::BaseCardPreview::Parameters* parameters);
    // A corporation's own view for the type, named "Card_<id>", in the grid page of its display index; with a
    // callback its select button shows.
    Cards::CorporationCard* AddCorporationCard(ECorporationType type, std::function<void(ECorporationType)> onSelected);
    // Gives every card view back to the pool (the corporation views are dropped) and releases the grid pages.
    void ReleaseCards();
    void ReleaseGrids();
    void UpdatePageButtons();
    // Whether the previous and next buttons may show (they show only where there is a page to turn to).
    void SetPageArrowsAllowed(bool allowed);
    // A drag of the strip settled on another grid page.
    virtual void OnGridPageChanged(int /*page*/) {}
    // The window fits its cards: when they fill fewer rows than a grid page holds, it loses the empty rows' height
    // (its top stays), and what was placed at its foot (see AddFootElement) moves up with it.
    void FitWindowToCards(int cards);
    // An element placed at the window's foot, which moves with it (its place as built is kept).
    void AddFootElement(engine::RectTransform* element);

    engine::RectTransform* m_Window = nullptr;
    engine::Button* m_PreviousPageButton = nullptr;
    engine::Button* m_NextPageButton = nullptr;
    engine::Text* m_PageNumberText = nullptr;
    std::vector<Cards::BaseCardPreview*> m_CardViews;
    std::vector<Cards::CorporationCard*> m_CorporationCards;
    int m_Columns = 5;
    int m_Rows = 2;
    bool m_BigCards = false;
    int m_CurrentGrid = 0;

private:
    void OnSnappedToGridPage(int page);
    engine::ScrollRect* m_Scroll = nullptr;
    engine::ScrollSnap* m_Snap = nullptr;
    float m_GridWidth = 0.f, m_GridHeight = 0.f;
    float m_WindowWidth = 0.f, m_WindowHeight = 0.f;
    engine::RectTransform* m_Strip = nullptr;
    std::vector<std::pair<engine::RectTransform*, float>> m_FootElements;
    bool m_TurningGrid = false;
    bool m_ArrowsAllowed = true;
};

}  // namespace UI
