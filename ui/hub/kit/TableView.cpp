/*
 * Shows a long list with cells for just the rows near the window, while two placeholder elements
 * stand in for the heights of the rest. Rows count from the top and cell indices follow the data
 * source, so with the bottom anchor the two run in opposite directions. Changes set flags: Update
 * reloads the source and LateUpdate exchanges the shown rows, so several changes in a frame cost
 * one refresh. Cells leaving the window go to a pool by reuse identifier, from which the source
 * can take them back. _scrollY, the distance from the top, is the shared state that ties the
 * scroll view, the row search and the focus animation together.
 */
#include "ui/hub/kit/TableView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {
namespace {

// The engine's float comparison: relative 1e-6 of the larger magnitude, at least 8 times the smallest float.
bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}

engine::RectTransform* RectOf(engine::Component* c)
{
    return c ? dynamic_cast<engine::RectTransform*>(c->GetTransform()) : nullptr;
}

}  // namespace

void TableView::Awake() { Init(); }

void TableView::Init()
{
    // Set before the lookups, so a failed setup is not tried again: the scroll view and the layout
    // group must exist by the first call.
    if (_isInit) return;
    _isInit = true;
    _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_scrollRect) return;
    _verticalLayoutGroup = GetComponentInChildren<engine::VerticalLayoutGroup>(true);
    if (!_verticalLayoutGroup) return;
    _UpdateScrollAnchor();
    _topContentPlaceholder = _CreateEmptyContentPlaceHolderElement("TopContentPlaceholder");
    _bottomContentPlaceholder = _CreateEmptyContentPlaceHolderElement("BottomContentPlaceholder");
    engine::GameObject* reusable = engine::GameObject::Create("ReusableCells", GetTransform());
    _reusableCellContainer = reusable->AddComponent<engine::RectTransform>();
    // Pooled cells are parented under this inactive object, which keeps them from being shown.
    reusable->SetActive(false);
    _reusableCells.clear();
}

engine::RectTransform* TableView::Content() const { return _scrollRect ? _scrollRect->content.Get() : nullptr; }

engine::LayoutElement* TableView::_CreateEmptyContentPlaceHolderElement(const std::string& name)
{
    engine::GameObject* o = engine::GameObject::Create(name, Content());
    o->AddComponent<engine::RectTransform>();
    auto* element = o->AddComponent<engine::LayoutElement>();
    element->preferredHeight = 0.f;
    o->SetActive(false);
    return element;
}

void TableView::_UpdateScrollAnchor()
{
    engine::RectTransform* content = Content();
    if (!content || !_verticalLayoutGroup) return;
    // The size delta is saved and written back, so moving the anchors and pivot does not change
    // the content's size.
    engine::Vector2 size = content->GetSizeDelta();
    if (_scrollingStartingOrder == ScrollAnchor::Top) {
        _verticalLayoutGroup->childAlignment = engine::TextAnchor::UpperCenter;
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
    } else {
        _verticalLayoutGroup->childAlignment = engine::TextAnchor::LowerCenter;
        content->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        content->SetPivot({0.5f, 0.f});
    }
    content->SetSizeDelta(size);
    content->SetAnchoredPosition({0.f, 0.f});
    _verticalLayoutGroup->SetDirty();
}

void TableView::OnEnable()
{
    if (!_scrollRect) return;
    engine::WeakRef<TableView> self(this);
    _valueChangedToken = _scrollRect->onValueChanged.Subscribe([self](engine::Vector2 v) {
        if (self) self->_ScrollViewValueChanged(v);
    });
}

void TableView::OnDisable()
{
    if (_scrollRect && _valueChangedToken) _scrollRect->onValueChanged.Unsubscribe(_valueChangedToken);
    _valueChangedToken = 0;
}

void TableView::SetDataSource(ITableViewDataSource* dataSource)
{
    _dataSource = dataSource;
    // Loading waits for the next Update, so setting the source and the anchor in the same frame
    // reloads once.
    _requiresReloadData = true;
}

void TableView::SetScrollingStartingOrder(ScrollAnchor anchor)
{
    _scrollingStartingOrder = anchor;
    _UpdateScrollAnchor();
    _requiresReloadData = true;
}

// Asks the source on each call, so the result can differ from the number of loaded rows while a
// change is being applied. A negative count is treated as 0.
int TableView::_CellCount() const
{
    return _dataSource ? std::max(0, _dataSource->GetNumberOfCellsInTableView(const_cast<TableView&>(*this))) : 0;
}

bool TableView::IsEmpty() const { return !_dataSource || _CellCount() == 0; }

// With the bottom anchor and 5 rows, row 0 is cell 4 and row 4 is cell 0. Pass rowCount when the
// source's count may not match the rows meant; without it the source is asked.
int TableView::_CellIndexFromRow(int row, std::optional<int> rowCount) const
{
    if (_scrollingStartingOrder == ScrollAnchor::Top) return row;
    return rowCount.value_or(_CellCount()) - 1 - row;
}

int TableView::_RowFromCellIndex(int index, std::optional<int> rowCount) const
{
    if (_scrollingStartingOrder == ScrollAnchor::Top) return index;
    return rowCount.value_or(_CellCount()) - 1 - index;
}

int TableView::GetSelectedCellIndex() const { return _selectedRow ? _CellIndexFromRow(*_selectedRow) : -1; }

// Raises no selection events, unlike a selection made through a cell.
void TableView::SetSelectedCellIndex(int index) { _selectedRow = _RowFromCellIndex(index); }

float TableView::ContentWidth() const
{
    engine::RectTransform* content = Content();
    return content ? content->GetRect().width : 0.f;
}

float TableView::_Spacing() const { return _verticalLayoutGroup ? _verticalLayoutGroup->spacing : 0.f; }
float TableView::_TopPadding() const
{
    return _verticalLayoutGroup ? static_cast<float>(_verticalLayoutGroup->padding.top) : 0.f;
}
float TableView::_BottomPadding() const
{
    return _verticalLayoutGroup ? static_cast<float>(_verticalLayoutGroup->padding.bottom) : 0.f;
}
float TableView::_WindowHeight() const
{
    engine::RectTransform* r = RectOf(const_cast<TableView*>(this));
    return r ? r->GetRect().height : 0.f;
}
float TableView::_ContentHeight() const
{
    engine::RectTransform* content = Content();
    return content ? content->GetSizeDelta().y : 0.f;
}
// Negative when the content is shorter than the window; callers that need a range clamp it at 0.
float TableView::_ScrollableHeight() const { return _ContentHeight() - _WindowHeight(); }

// Includes the given row and, since stored heights contain the spacing, the gaps as well. Heights
// of 40, 50 and 60 give 90 for row 1; row -1 gives 0, which _RowTop needs for the first row.
float TableView::_GetCumulativeRowHeight(int row) const
{
    float sum = 0.f;
    for (int r = 0; r <= row && r < static_cast<int>(_rows.size()); ++r)
        sum += _rows[static_cast<std::size_t>(r)].height;
    return sum;
}

float TableView::_RowTop(int row) const { return _TopPadding() + _GetCumulativeRowHeight(row - 1); }

void TableView::_UpdateContentSize()
{
    engine::RectTransform* content = Content();
    if (!content) return;
    engine::Vector2 size = content->GetSizeDelta();
    size.y = _GetCumulativeRowHeight(MaxIndex()) + _TopPadding() + _BottomPadding();
    content->SetSizeDelta(size);
    _FollowScrollView();
}

void TableView::_FollowScrollView()
{
    // The scroll view keeps the content's anchored edge (its bottom under the bottom anchor) where it was when the
    // content or the window changes size: the distance from the top is read back from what the view shows.
    if (!_scrollRect) return;
    const float scrollable = std::max(0.f, _ScrollableHeight());
    // The view's normalized position is 1 at the top, so 0.75 over 1000 scrollable units means 250
    // from the top.
    const float y = std::clamp((1.f - _scrollRect->GetNormalizedPosition().y) * scrollable, 0.f, scrollable);
    if (Approximately(y, _scrollY)) return;
    _scrollY = y;
    _requiresRefreshVisibleRows = true;
}

void TableView::_SetScrollY(float value)
{
    if (IsEmpty() || _rows.empty()) return;
    value = std::clamp(value, 0.f, std::max(0.f, _RowTop(MaxIndex())));
    if (value == _scrollY) return;
    // Stored before the scroll view is moved. If the move raises onValueChanged, the handler then
    // compares against the new value rather than the old one.
    _scrollY = value;
    _requiresRefreshVisibleRows = true;
    float scrollable = _ScrollableHeight();
    float normalized = scrollable > 0.f ? 1.f - value / scrollable : 1.f;
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(std::clamp(normalized, 0.f, 1.f));
}

void TableView::_ScrollViewValueChanged(engine::Vector2 newScrollValue)
{
    float y = (1.f - newScrollValue.y) * _ScrollableHeight();
    if (!Approximately(y, _scrollY)) {
        _SetScrollY(y);
        _requiresRefreshVisibleRows = true;
    }
}

void TableView::Update()
{
    if (!_scrollRect || !_verticalLayoutGroup) return;
    if (_requiresReloadData) ReloadData();
    engine::Vector2 pos = _scrollRect->GetNormalizedPosition();
    if (Approximately(pos.y, _previousPos.y)) return;
    _previousPos = pos;
    // Each movement restarts the wait, so OnScrollOver comes once the position has been still for
    // the whole delay.
    if (_stabilizationRoutine) StopCoroutine(*_stabilizationRoutine);
    _stabilizationRoutine = StartCoroutine(_Stabilization());
}

engine::Task TableView::_Stabilization()
{
    co_await engine::WaitForSeconds(_stabilizationDelay);
    // The handle is dropped before the event, so nothing later tries to stop a routine that has
    // ended.
    _stabilizationRoutine.reset();
    OnScrollOver.Raise();
}

void TableView::LateUpdate()
{
    // A window that changed height shows another run of rows.
    float window = _WindowHeight();
    if (window != m_LastWindowHeight) {
        m_LastWindowHeight = window;
        _requiresRefreshVisibleRows = true;
        _FollowScrollView();
    }
    // Runs before the refresh, so rows brought in by a focus change are created in the same frame.
    KeepFocusedCellInView();
    if (_requiresRefreshVisibleRows) _RefreshVisibleRows();
}

void TableView::KeepFocusedCellInView()
{
    UINavigationManager* navigation = UINavigationManager::Current();
    Focusable* focused = navigation ? navigation->CurrentFocusable() : nullptr;
    TableViewCell* cell = focused ? focused->GetComponent<TableViewCell>() : nullptr;
    // Acts only when the focused cell changes; otherwise the user could not scroll away from it.
    if (cell == m_LastFocusedCell.Get()) return;
    m_LastFocusedCell = cell;
    int row = _GetRowOfCell(cell);
    if (row < 0) return;
    // The rows beside the focused one come into view too, so the next move down or up finds a cell there.
    int rows = static_cast<int>(_rows.size());
    int below = std::min(row + 1, MaxIndex()), above = std::max(row - 1, 0);
    float belowBottom = _RowTop(below) + _rows[static_cast<std::size_t>(below)].height;
    // With rows of 50, a window of 200 and no scroll, focusing row 3 makes row 4 end at 250,
    // beyond the window, so the table scrolls to 50.
    if (belowBottom > _scrollY + _WindowHeight())
        FocusOnCellAtIndex(_CellIndexFromRow(below, rows), CellAnchor::Bottom, false);
    else if (_RowTop(above) < _scrollY) FocusOnCellAtIndex(_CellIndexFromRow(above, rows), CellAnchor::Top, false);
}

void TableView::ReloadData()
{
    if (!_scrollRect || !_verticalLayoutGroup) return;
    _requiresReloadData = false;
    if (_selectedRow) {
        // The index is taken while the selection still exists, and handlers then find the table
        // with nothing selected.
        int index = GetSelectedCellIndex();
        _selectedRow.reset();
        OnCellDeselected.Raise(index);
    }
    // Must come before _rows.clear(): the rows hold the references through which shown cells are
    // returned to the pool.
    _ClearAllRows();
    int count = _CellCount();
    _rows.clear();
    if (_rows.capacity() < static_cast<std::size_t>(count)) _rows.reserve(static_cast<std::size_t>(count));
    _UpdateContentSize();
    if (IsEmpty()) {
        _scrollY = 0.f;
        _UpdatePaddingElements();
        return;
    }
    // A height is requested for each row here, but cells are requested only for the rows to be
    // shown.
    for (int row = 0; row < count; ++row) _AddRow(row);
    _RecreateVisibleRows();
}

void TableView::_RecreateVisibleRows()
{
    _ClearAllRows();
    _SetInitialVisibleRows();
}

void TableView::_SetInitialVisibleRows()
{
    int count = std::min(_CalculateCurrentVisibleRowRange().count, static_cast<int>(_rows.size()));
    int rows = static_cast<int>(_rows.size());
    // Converting from the cell index starts at the first cell's end of the table, which is the
    // bottom under the bottom anchor.
    for (int index = 0; index < count; ++index) _ShowRow(_RowFromCellIndex(index, rows));
    _UpdatePaddingElements();
    _UpdateCellsSiblingIndices();
    // The target is clamped to the scroll range, so the first cell normally ends up at its edge
    // instead of in the middle.
    FocusOnCellAtIndex(0, CellAnchor::Middle, false);
}

void TableView::_AddRow(int row)
{
    RowData data;
    // The index is converted with the source's count, because during a load _rows is still partly
    // filled. An insertion likewise requires the source to hold the new item already.
    data.height = _dataSource->GetHeightForCellIndexInTableView(*this, _CellIndexFromRow(row)) + _Spacing();
    _rows.insert(_rows.begin() + row, data);
    _UpdateContentSize();
    _requiresRefreshVisibleRows = true;
}

void TableView::_RemoveRow(int row)
{
    // Hidden before it is erased, so the cell is recovered and the visibility event still carries
    // the index from before the removal.
    _HideRow(row);
    _rows.erase(_rows.begin() + row);
    _UpdateContentSize();
}

TableViewCell* TableView::GetReusableCell(const std::string& reuseIdentifier)
{
    auto it = _reusableCells.find(reuseIdentifier);
    if (it == _reusableCells.end()) return nullptr;
    // Cells destroyed while in the pool leave empty references, which are discarded on the way to
    // a live one. Null tells the caller that nothing can be reused.
    while (!it->second.empty()) {
        engine::WeakRef<TableViewCell> cell = it->second.front();
        it->second.pop_front();
        if (cell) return cell.Get();
    }
    return nullptr;
}

bool TableView::InsertCellAtIndex(int index)
{
    if (!_dataSource) return false;
    // The source must already contain the new item, so the index is checked against the enlarged
    // count.
    int count = _CellCount();
    if (index < 0 || index > count - 1) return false;
    int oldRows = static_cast<int>(_rows.size());
    // A table that missed earlier changes of its source (it was hidden, or not loaded yet) cannot place the new row:
    // it loads the whole source again on its next frame.
    if (oldRows != count - 1) {
        _requiresReloadData = true;
        return false;
    }
    std::optional<int> oldIndex;
    if (_selectedRow) oldIndex = _CellIndexFromRow(*_selectedRow, oldRows);
    int row = _RowFromCellIndex(index, count);
    _AddRow(row);
    if (_selectedRow) {
        // The selection follows its cell: its row moves down when the new row comes at or above it.
        if (row <= *_selectedRow) ++*_selectedRow;
        // Under the bottom anchor the index can change while the row stays. With 3 rows and row 1
        // selected, inserting cell 0 adds row 3, and the selection goes from index 1 to 2,
        // reported as a deselection and a selection.
        int newIndex = _CellIndexFromRow(*_selectedRow, static_cast<int>(_rows.size()));
        if (newIndex != *oldIndex) {
            OnCellDeselected.Raise(*oldIndex);
            OnCellSelected.Raise(newIndex);
        }
    }
    return true;
}

bool TableView::RemoveCellAtIndex(int index)
{
    if (index < 0 || index > MaxIndex()) return false;
    int rowCount = static_cast<int>(_rows.size());
    // Rows are converted with the loaded count, so the result does not depend on whether the
    // source has dropped its item yet.
    int row = _RowFromCellIndex(index, rowCount);
    std::optional<int> oldIndex;
    if (_selectedRow) oldIndex = _CellIndexFromRow(*_selectedRow, rowCount);
    _RemoveRow(row);
    if (_selectedRow) {
        if (*_selectedRow == row) {
            _selectedRow.reset();
            OnCellDeselected.Raise(index);
        } else {
            // The selection follows its cell: its row moves up when a row above it goes.
            if (row < *_selectedRow) --*_selectedRow;
            int newIndex = _CellIndexFromRow(*_selectedRow, rowCount - 1);
            if (newIndex != *oldIndex) {
                OnCellDeselected.Raise(*oldIndex);
                OnCellSelected.Raise(newIndex);
            }
        }
    }
    _requiresRefreshVisibleRows = true;
    return true;
}

void TableView::InsertCellAtIndexAndFocusOnIt(int index, CellAnchor cellAnchor, bool animated)
{
    InsertCellAtIndex(index);
    FocusOnCellAtIndex(index, cellAnchor, animated);
}

void TableView::FocusOnCellAtIndex(int index, CellAnchor cellAnchor, bool animated)
{
    if (index < 0 || index > MaxIndex()) return;
    int row = _RowFromCellIndex(index, static_cast<int>(_rows.size()));
    float target = _RowTop(row) + _Spacing();
    if (_focusRoutine) {
        StopCoroutine(*_focusRoutine);
        _focusRoutine.reset();
    }
    // An interrupted animation first jumps to its own target, and the new focus starts from there.
    if (_scrollPositionSetter) RunScrollPositionSetter();
    float window = _WindowHeight();
    float h = _dataSource ? _dataSource->GetHeightForCellIndexInTableView(*this, index) : 0.f;
    // With a cell height of 50 and a window of 200, a target of 300 becomes 225 for Middle and 150
    // for Bottom; Top leaves it alone.
    if (cellAnchor == CellAnchor::Middle) target -= (window - h) * 0.5f;
    else if (cellAnchor == CellAnchor::Bottom) target -= window - h;
    target = std::clamp(target, 0.f, std::max(0.f, _ScrollableHeight()));
    // Kept until the animation ends, so the exact target can be applied at the end or on
    // interruption.
    _scrollPositionSetter = [this, target] { _SetScrollY(target); };
    if (!animated) RunScrollPositionSetter();
    else _focusRoutine = StartCoroutine(_FocusOnRowAnimation(target));
}

void TableView::RunScrollPositionSetter()
{
    // Moved out and cleared before it runs, so a nested call cannot run the same setter twice.
    std::function<void()> setter = std::move(_scrollPositionSetter);
    _scrollPositionSetter = nullptr;
    if (setter) setter();
}

engine::Task TableView::_FocusOnRowAnimation(float targetY)
{
    double start = engine::Time::GetTime();
    double end = start + _scrollTimeToFocus;
    float startY = _scrollY;
    // Keeps even a zero-length animation from finishing inside StartCoroutine, whose result the
    // caller stores in _focusRoutine after it returns.
    co_await engine::WaitForFrame{};
    for (;;) {
        // A focus time of zero (or less) ends at once instead of never.
        float t = end > start ? static_cast<float>((engine::Time::GetTime() - start) / (end - start)) : 1.f;
        t = std::clamp(t, 0.f, 1.f);
        // Linear in time: from 100 to 300, halfway through gives 200.
        _SetScrollY(startY + t * (targetY - startY));
        if (t >= 1.f) {
            _focusRoutine.reset();
            RunScrollPositionSetter();
            co_return;
        }
        co_await engine::WaitForFrame{};
    }
}

// Null means either an index out of range or a row that has no cell at the moment.
TableViewCell* TableView::GetCellAtIndex(int index) const
{
    if (index < 0 || index > MaxIndex()) return nullptr;
    return _rows[static_cast<std::size_t>(_RowFromCellIndex(index, static_cast<int>(_rows.size())))].cell.Get();
}

int TableView::GetIndexOfCell(const TableViewCell* cell) const
{
    int row = _GetRowOfCell(cell);
    return row < 0 ? -1 : _CellIndexFromRow(row, static_cast<int>(_rows.size()));
}

int TableView::_GetRowOfCell(const TableViewCell* cell) const
{
    // Rows without a cell hold a null reference, so a null argument would otherwise match the
    // first of them.
    if (!cell) return -1;
    for (std::size_t r = 0; r < _rows.size(); ++r)
        if (_rows[r].cell.Get() == cell) return static_cast<int>(r);
    return -1;
}

bool TableView::IsCellVisibleAtIndex(int index) const { return GetCellAtIndex(index) != nullptr; }

// Call it when the source reports a new height for a cell; shown or not, the stored row height and
// the content size are brought up to date.
void TableView::NotifyCellDimensionsChangedAtIndex(int index)
{
    if (index < 0 || index >= _CellCount() || index > MaxIndex()) return;
    RowData& row = _rows[static_cast<std::size_t>(_RowFromCellIndex(index))];
    float h = _dataSource->GetHeightForCellIndexInTableView(*this, index);
    row.height = h + _Spacing();
    if (TableViewCell* cell = row.cell.Get())
        if (auto* element = cell->GetComponent<engine::LayoutElement>()) element->preferredHeight = h;
    _UpdateContentSize();
    _requiresRefreshVisibleRows = true;
}

// Finds the first unbroken run of visible rows from startingRow on: with rows 3, 4 and 5 visible
// it returns {3, 3}, and with none {0, 0}.
RowRange TableView::ComputeVisibleRowRange(int startingRow) const
{
    int n = static_cast<int>(_rows.size());
    int from = std::max(0, startingRow);
    while (from < n && !_rows[static_cast<std::size_t>(from)].IsVisible()) ++from;
    if (from >= n) return {0, 0};
    int end = from;
    while (end < n && _rows[static_cast<std::size_t>(end)].IsVisible()) ++end;
    return {from, end - from};
}

RowRange TableView::_CalculateCurrentVisibleRowRange() const
{
    if (_rows.empty()) return {0, 0};
    float top = _TopPadding();
    float window = _WindowHeight();
    // Both bounds are measured from the first row, without the top padding. With a padding of 10
    // and a window of 200, a scroll of 0 gives 0 to 190 and a scroll of 60 gives 50 to 250.
    float y1 = std::max(_scrollY - top, 0.f);
    float y2 = y1 + window - std::max(top - _scrollY, 0.f);
    int first = _FindIndexOfRowAtY(y1);
    int last = _FindIndexOfRowAtY(y2);
    return {first, last - first + 1};
}

int TableView::_FindIndexOfRowAtY(float y) const { return _FindIndexOfRowAtY(y, 0, MaxIndex()); }

int TableView::_FindIndexOfRowAtY(float y, int startIndex, int endIndex) const
{
    int lo = startIndex, hi = endIndex;
    // Binary search for the first row whose cumulative height reaches y, which needs heights that
    // are not negative. With rows of 50, y = 120 gives row 2, y = 100 still row 1, and a y past
    // the end the last row.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (y <= _GetCumulativeRowHeight(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

void TableView::_RefreshVisibleRows()
{
    _requiresRefreshVisibleRows = false;
    if (IsEmpty() || _rows.empty()) return;
    RowRange old = ComputeVisibleRowRange(0);
    RowRange now = _CalculateCurrentVisibleRowRange();
    using R = RangeExtensions;
    // When the old and new ranges do not overlap, the shown rows are replaced as a whole.
    if (R::Last(old) < now.from || R::Last(now) < old.from || (old.count == 0 && now.count != 0)) {
        _ClearAllRows();
        for (int row = now.from; row <= R::Last(now); ++row) _ShowRow(row);
        _UpdatePaddingElements();
        _UpdateCellsSiblingIndices();
        return;
    }
    // Rows are hidden before others are shown, so their cells are in the pool when the source
    // looks for one. Going from rows 2 to 6 to rows 4 to 8 hides 2 and 3, then shows 7 and 8.
    for (int row = old.from; row <= now.from - 1; ++row) _HideRow(row);
    for (int row = R::Last(now) + 1; row <= R::Last(old); ++row) _HideRow(row);
    for (int row = old.from - 1; row >= now.from; --row) _ShowRow(row);
    for (int row = R::Last(old) + 1; row <= R::Last(now); ++row) _ShowRow(row);
    _UpdatePaddingElements();
    _UpdateCellsSiblingIndices();
}

void TableView::_ShowRow(int row)
{
    if (row < 0 || row > MaxIndex() || !_dataSource) return;
    // This reference stays in use across the call to the source, so the source must not insert,
    // remove or reload rows while supplying a cell.
    RowData& data = _rows[static_cast<std::size_t>(row)];
    if (data.cell) return;
    int index = _CellIndexFromRow(row, static_cast<int>(_rows.size()));
    TableViewCell* cell = _dataSource->GetCellForIndexInTableView(*this, index);
    if (!cell) return;
    data.cell = cell;
    cell->GetTransform()->SetParent(Content(), false);
    engine::WeakRef<TableView> self(this);
    // Assigned each time the cell is shown, which replaces the earlier handler instead of adding
    // one.
    cell->OnSelection = [self](TableViewCell* c) {
        if (self) self->_OnCellSelected(c);
    };
    // A reused cell passes here many times; the check keeps it from subscribing to the same table
    // again on each showing.
    if (cell->m_SubscribedTable != this) {
        cell->m_SubscribedTable = this;
        cell->OnCellRequiresDimensionUpdate.Subscribe([self](TableViewCell* c) {
            if (self) self->_OnCellRequiresDimensionUpdate(c);
        });
    }
    auto* element = cell->GetComponent<engine::LayoutElement>();
    if (!element) element = cell->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->preferredHeight = data.height;
    OnCellVisibilityChanged.Raise(index, true);
}

void TableView::_HideRow(int row)
{
    if (row < 0 || row > MaxIndex()) return;
    RowData& data = _rows[static_cast<std::size_t>(row)];
    TableViewCell* cell = data.cell.Get();
    if (!cell) {
        // The cell was destroyed elsewhere; the row is just emptied, with no pooling and no event.
        data.cell.Reset();
        return;
    }
    _StoreCellForReuse(cell);
    data.cell.Reset();
    OnCellVisibilityChanged.Raise(_CellIndexFromRow(row, static_cast<int>(_rows.size())), false);
}

void TableView::_ClearAllRows()
{
    for (int row = 0; row <= MaxIndex(); ++row) _HideRow(row);
}

void TableView::_StoreCellForReuse(TableViewCell* cell)
{
    std::string id = cell->ReuseIdentifier();
    // A cell without a reuse identifier has no pool to go to, so it is destroyed.
    if (id.empty()) {
        engine::Object::Destroy(cell->GetGameObject());
        return;
    }
    cell->Clean();
    _reusableCells[id].push_back(cell);
    cell->GetTransform()->SetParent(_reusableCellContainer.Get(), false);
}

void TableView::_UpdatePaddingElements()
{
    RowRange shown = ComputeVisibleRowRange(0);
    if (engine::LayoutElement* top = _topContentPlaceholder.Get()) {
        // The placeholders take up the height of the rows without cells. With 100 rows of 50, rows
        // 10 to 14 shown and no padding or spacing, the top one is 500 and the bottom one 4250.
        float h = _GetCumulativeRowHeight(shown.from - 1);
        top->preferredHeight = h;
        top->GetGameObject()->SetActive(h > 0.f);
    }
    if (engine::LayoutElement* bottom = _bottomContentPlaceholder.Get()) {
        float h = _ContentHeight() - _GetCumulativeRowHeight(shown.from + shown.count - 1) - _TopPadding() -
                  _BottomPadding() - _Spacing();
        bottom->preferredHeight = h;
        bottom->GetGameObject()->SetActive(h > 0.f);
    }
}

void TableView::_UpdateCellsSiblingIndices()
{
    RowRange shown = ComputeVisibleRowRange(0);
    if (_topContentPlaceholder) _topContentPlaceholder->GetTransform()->SetAsFirstSibling();
    // The layout group stacks children in sibling order, so the top placeholder keeps position 0,
    // the cells follow by row and the bottom placeholder closes the list.
    int sibling = 1;
    for (int row = shown.from; row < shown.from + shown.count; ++row) {
        TableViewCell* cell = _rows[static_cast<std::size_t>(row)].cell.Get();
        cell->GetTransform()->SetSiblingIndex(sibling++);
        cell->GetGameObject()->SetName(Orvo::Format("{0} {1}", row, cell->ToString()));
    }
    if (_bottomContentPlaceholder) _bottomContentPlaceholder->GetTransform()->SetSiblingIndex(sibling);
}

void TableView::_OnCellSelected(TableViewCell* cell)
{
    int row = _GetRowOfCell(cell);
    // Cells that hold no row of this table are ignored. Selecting the selected cell again still
    // raises both events.
    if (row < 0) return;
    if (_selectedRow) OnCellDeselected.Raise(GetSelectedCellIndex());
    _selectedRow = row;
    OnCellSelected.Raise(GetSelectedCellIndex());
}

void TableView::_OnCellRequiresDimensionUpdate(TableViewCell* cell)
{
    int index = GetIndexOfCell(cell);
    // Pooled cells stay subscribed, but they belong to no row, so their index is -1 and the
    // request is dropped.
    if (IsCellVisibleAtIndex(index)) NotifyCellDimensionsChangedAtIndex(index);
}

std::string TableView::ToString() const
{
    RowRange shown = ComputeVisibleRowRange(0);
    std::string out = Orvo::Format("{0} / {1}", shown.count, _rows.size());
    if (!_rows.empty()) out += "\n";
    for (std::size_t r = 0; r < _rows.size(); ++r) {
        const RowData& row = _rows[r];
        // One dash for each full 10 units of row height, so 55 gives five; the selected row is
        // marked with an arrow at its end.
        std::string bar(static_cast<std::size_t>(std::max(0, static_cast<int>(row.height) / 10)), '-');
        std::string cell = row.cell ? row.cell->ReuseIdentifier() : std::string();
        out += Orvo::Format("\n#{0,3} {1} {2}", r, bar, cell);
        if (_selectedRow && *_selectedRow == static_cast<int>(r)) out += " <";
    }
    return out;
}

engine::RectTransform* TableView::Build(engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::GameObject* o = rect->GetGameObject();
    auto* background = o->AddComponent<engine::Image>();
    background->color = engine::Color::Clear();
    o->AddComponent<engine::RectMask2D>();
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* content = engine::UiFactory::CreateRect("Content", rect);
    auto* group = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Lets the group apply the preferred heights that the table sets on cells and placeholders.
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetSizeDelta({0.f, 0.f});
    content->SetAnchoredPosition({0.f, 0.f});
    scroll->content = content;
    // Added last, because Init looks for the scroll view, its content and the layout group, and
    // does not repeat the search.
    o->AddComponent<TableView>();
    return rect;
}

}  // namespace CorvaneNet::UserInterface
