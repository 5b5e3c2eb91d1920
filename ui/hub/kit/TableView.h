// The kit's virtualised vertical list. One row record per cell index; only the rows that meet the visible window
// own a cell, the others are a height. Cells that scroll out go to a reuse store keyed by their reuse identifier,
// two placeholders stand for the hidden rows above and below, so the content keeps its full height. Single
// selection, focusing on a cell (animated or not), insertion and removal at an index, per-cell height changes,
// and an event when scrolling is over.
//
// Object structure: the table's object carries the TableView, a mask and the scroll view; the scroll view's
// content is a child that carries a vertical layout group.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "ui/hub/kit/ITableViewDataSource.h"
#include "ui/hub/kit/TableViewCell.h"

namespace CorvaneNet::UserInterface {

// A run of rows: from, count.
struct RowRange {
    int from = 0;
    int count = 0;
    bool operator==(const RowRange&) const = default;
};

struct RangeExtensions {
    // from + count - 1, and 0 for an empty range.
    static int Last(const RowRange& r) { return r.count == 0 ? 0 : r.from + r.count - 1; }
    static bool Contains(const RowRange& r, int n) { return r.from <= n && n < r.from + r.count; }
};

class TableView : public engine::MonoBehaviour {
public:
    enum class ScrollAnchor { Top = 0, Bottom = 1 };
    enum class CellAnchor { Top = 0, Bottom = 1, Middle = 2 };

    struct RowData {
        float height = 0.f;  // the cell's height plus the layout's spacing
        engine::WeakRef<TableViewCell> cell;
        bool IsVisible() const { return static_cast<bool>(cell); }
    };

    engine::Event<int, bool> OnCellVisibilityChanged;
    engine::Event<> OnScrollOver;
    engine::Event<int> OnCellSelected;
    engine::Event<int> OnCellDeselected;

    float _scrollTimeToFocus = 0.4f;
    float _stabilizationDelay = 0.15f;

    // The data source outlives its use by the table (the page that owns both sets it back to none first).
    ITableViewDataSource* GetDataSource() const { return _dataSource; }
    void SetDataSource(ITableViewDataSource* dataSource);
    ScrollAnchor GetScrollingStartingOrder() const { return _scrollingStartingOrder; }
    void SetScrollingStartingOrder(ScrollAnchor anchor);

    int GetSelectedCellIndex() const;
    void SetSelectedCellIndex(int index);
    bool HasSelection() const { return _selectedRow.has_value(); }
    int MaxIndex() const { return static_cast<int>(_rows.size()) - 1; }
    bool IsEmpty() const;
    float ContentWidth() const;

    void ReloadData();
    TableViewCell* GetReusableCell(const std::string& reuseIdentifier);
    // For a cell the data source has just added; false (nothing changed) for an index out of range, and false with a
    // reload on the next frame when the rows were not in step with the source before the addition.
    bool InsertCellAtIndex(int index);
    // For a cell the data source has just dropped; false (nothing changed) for an index out of range.
    bool RemoveCellAtIndex(int index);
    void InsertCellAtIndexAndFocusOnIt(int index, CellAnchor cellAnchor, bool animated);
    void FocusOnCellAtIndex(int index, CellAnchor cellAnchor, bool animated);
    TableViewCell* GetCellAtIndex(int index) const;
    int GetIndexOfCell(const TableViewCell* cell) const;
    bool IsCellVisibleAtIndex(int index) const;
    void NotifyCellDimensionsChangedAtIndex(int index);
    // The first run of rows that hold a cell from startingRow on; (0, 0) when none.
    RowRange ComputeVisibleRowRange(int startingRow) const;
    int IndexFirstCellVisible() const { return ComputeVisibleRowRange(0).from; }
    int IndexLastCellVisible() const { return RangeExtensions::Last(ComputeVisibleRowRange(0)); }
    const std::vector<RowData>& Rows() const { return _rows; }
    // Distance from the top of the content to the top of the window.
    float ScrollY() const { return _scrollY; }
    engine::ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    engine::RectTransform* Content() const;
    std::string ToString() const;

    // A table of the standard structure under parent: a masked scroll view (vertical only) whose content holds
    // the vertical layout group. Returns the table's rectangle.
    static engine::RectTransform* Build(engine::Transform* parent, const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Init();
    void _UpdateScrollAnchor();
    engine::LayoutElement* _CreateEmptyContentPlaceHolderElement(const std::string& name);
    int _CellIndexFromRow(int row, std::optional<int> rowCount = std::nullopt) const;
    int _RowFromCellIndex(int index, std::optional<int> rowCount = std::nullopt) const;
    int _CellCount() const;
    float _Spacing() const;
    float _TopPadding() const;
    float _BottomPadding() const;
    float _WindowHeight() const;
    float _ContentHeight() const;
    float _ScrollableHeight() const;
    float _GetCumulativeRowHeight(int row) const;
    float _RowTop(int row) const;
    void _SetScrollY(float value);
    void _ScrollViewValueChanged(engine::Vector2 newScrollValue);
    RowRange _CalculateCurrentVisibleRowRange() const;
    int _FindIndexOfRowAtY(float y) const;
    int _FindIndexOfRowAtY(float y, int startIndex, int endIndex) const;
    void _RefreshVisibleRows();
    void _ShowRow(int row);
    void _HideRow(int row);
    void _ClearAllRows();
    void _StoreCellForReuse(TableViewCell* cell);
    void _UpdatePaddingElements();
    void _UpdateCellsSiblingIndices();
    void _SetInitialVisibleRows();
    void _RecreateVisibleRows();
    void _AddRow(int row);
    void _RemoveRow(int row);
    void _UpdateContentSize();
    void _FollowScrollView();
    int _GetRowOfCell(const TableViewCell* cell) const;
    void _OnCellSelected(TableViewCell* cell);
    void _OnCellRequiresDimensionUpdate(TableViewCell* cell);
    engine::Task _FocusOnRowAnimation(float targetY);
    engine::Task _Stabilization();
    // Runs the pending last step of the latest focus request.
    void RunScrollPositionSetter();
    // Scrolls the rows around a newly focused cell into view, once per change of focus.
    void KeepFocusedCellInView();

    ITableViewDataSource* _dataSource = nullptr;
    std::optional<int> _selectedRow;
    ScrollAnchor _scrollingStartingOrder = ScrollAnchor::Top;
    engine::Vector2 _previousPos{0.f, 1.f};
    std::optional<engine::Coroutine> _stabilizationRoutine;
    bool _isInit = false;
    std::function<void()> _scrollPositionSetter;
    std::optional<engine::Coroutine> _focusRoutine;
    bool _requiresReloadData = false;
    bool _requiresRefreshVisibleRows = false;
    engine::WeakRef<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::WeakRef<engine::ScrollRect> _scrollRect;
    engine::WeakRef<engine::LayoutElement> _topContentPlaceholder;
    engine::WeakRef<engine::LayoutElement> _bottomContentPlaceholder;
    std::vector<RowData> _rows;
    engine::WeakRef<engine::RectTransform> _reusableCellContainer;
    std::map<std::string, std::deque<engine::WeakRef<TableViewCell>>> _reusableCells;
    float _scrollY = 0.f;
    engine::EventToken _valueChangedToken = 0;
    float m_LastWindowHeight = -1.f;
    engine::WeakRef<TableViewCell> m_LastFocusedCell;
};

}  // namespace CorvaneNet::UserInterface
