/*
 * Shows one server log as a filtered table, with a severity slider, clear and export buttons and a
 * details text for the selected row. Binding a log copies its entries into _all; Refilter derives
 * from that the visible rows, _items, and their log positions, _itemsIndex, and the table is
 * served from _items. Later insertions and removals arrive through the bound calls, which edit
 * _all under the mutex, refilter, and then tell the table about a single row. Refilter has to run
 * between a change to _all and the matching table call, or row numbers and entries no longer
 * agree.
 */
#include "ui/hub/debug/DiagnosticPages.h"

#include <algorithm>

#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/DiagnosticKit.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

using namespace DiagnosticKit;

// The server-log page.

ScalableServerLogContentController* ScalableServerLogContentController::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "ScalableServerLogContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
    // The panel stays inactive while its controls are created and wired, and is switched on as the
    // last step.
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<ScalableServerLogContentController>();
    Frame f = BuildFrame(parent, "ScalableServerLog", c, panel->GetRectTransform());
    float x = 0.f;
    engine::Button* clear = ControlButton(f.controls, "ClearButton", "Hub.Debug.Clear", x, 90.f);
    c->_severitySlider = SeveritySlider(f.controls, x, c->_severityLabel, 1.f);
    c->_exportToFileButton = ControlButton(f.controls, "ExportToFileButton", "Hub.Debug.Export", x);
    c->_exportToFileButton->GetGameObject()->SetActive(DisplayPreferences::Current().IsDesktop());
    c->_severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(c->_severity)));
    // The handlers hold a weak reference, so a click or slider move that arrives after the page is
    // destroyed does nothing.
    engine::WeakRef<ScalableServerLogContentController> self(c);
    clear->OnClick().Subscribe([self] {
        if (self) self->OnClearButtonClicked();
    });
    c->_exportToFileButton->OnClick().Subscribe([self] {
        if (self) self->OnExportToFileButtonClicked();
    });
    c->_severitySlider->onValueChanged.Subscribe([self](float v) {
        if (self) self->OnServeritySliderValueChanged(v);
    });
    panel->GetGameObject()->SetActive(true);
    return c;
}

void ScalableServerLogContentController::OnDestroy()
{
    // Unbinds the log and drops the owner subscription before the base class tears down its part.
    SetScalableServerLog(nullptr);
    LogContentController::OnDestroy();
}

// Detaches from the previous owner and log before attaching the new one, so two logs never feed
// _all at once. A null log ends after the detaching, which is how OnDestroy uses it. The owner is
// optional: without one, nothing here notices the log being destroyed.
void ScalableServerLogContentController::SetScalableServerLog(Log* log, HubOnlineServices* owner)
{
    // A token of 0 means there is no subscription.
    if (m_OwnerToken) HubOnlineServices::Destroying().Unsubscribe(m_OwnerToken);
    m_OwnerToken = 0;
    if (_scalableServerLog) _scalableServerLog->UnBind();
    _scalableServerLog = log;
    _all.clear();
    if (!_scalableServerLog) return;
    if (owner) {
        // The log goes with its services, and its bound calls with it.
        engine::WeakRef<ScalableServerLogContentController> page(this);
        m_OwnerToken = HubOnlineServices::Destroying().Subscribe([page, owner](HubOnlineServices* ending) {
            // Destroying is shared by all service objects, so the ending one is compared with the
            // owner of this log. Clearing the pointer keeps a later SetScalableServerLog from
            // calling UnBind on a log that is gone.
            if (!page || ending != owner) return;
            page->_scalableServerLog = nullptr;
            page->_all.clear();
        });
    }
    engine::WeakRef<ScalableServerLogContentController> self(this);
    auto active = [self] { return self && self->GetGameObject()->IsActiveInHierarchy(); };
    // The log calls these under its own lock: they keep a copy of its items and never call back into it.
    _scalableServerLog->Bind(
        [self, active] {
            if (active()) self->Reload();
        },
        [self, active](int index, const Log::Item& item) {
            // A hidden page still records the insertion in _all and skips only the filtering and
            // the table work.
            if (!self) return;
            std::lock_guard<std::recursive_mutex> lock(self->mutex);
            // Clamps the position to the copy held here: with 5 entries, index -1 inserts at 0 and
            // index 9 appends at 5.
            const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), self->_all.size());
            self->_all.insert(self->_all.begin() + static_cast<std::ptrdiff_t>(at), item);
            if (!active()) return;
            // The row count grows only if the new entry passes the severity filter; a filtered-out
            // entry must not add a table row.
            const std::size_t before = self->_items.size();
            self->Refilter();
            self->UpdateSummary();
            if (self->_items.size() > before && self->_tableView)
                self->_tableView->InsertCellAtIndex(self->FilteredIndexOf(at));
        },
        [self, active](int index, const Log::Item&) {
            if (!self) return;
            std::lock_guard<std::recursive_mutex> lock(self->mutex);
            // The row is looked up before the erase and the refilter, since both renumber entries.
            // With _itemsIndex {0, 2, 5}, removing log entry 2 gives row 1; afterwards the list is
            // {0, 4} and the lookup would find nothing.
            const int at = self->FilteredIndexOf(static_cast<std::size_t>(index));
            if (index >= 0 && static_cast<std::size_t>(index) < self->_all.size())
                self->_all.erase(self->_all.begin() + index);
            if (!active()) return;
            self->Refilter();
            self->UpdateSummary();
            if (at >= 0 && self->_tableView) self->_tableView->RemoveCellAtIndex(at);
        });
    Reload();
}

// Rebuilds both lists together, so _itemsIndex[k] is always the position in _all of the row
// _items[k]. If only entries 1 and 4 of five reach the severity, _itemsIndex becomes {1, 4}.
void ScalableServerLogContentController::Refilter()
{
    _items.clear();
    _itemsIndex.clear();
    for (std::size_t i = 0; i < _all.size(); ++i)
        if (_all[i].Verbosity >= _severity) {
            _items.push_back(_all[i]);
            _itemsIndex.push_back(i);
        }
}

// Turns a position in _all into a table row, or -1 when the filter hides that entry.
int ScalableServerLogContentController::FilteredIndexOf(std::size_t logIndex) const
{
    for (std::size_t k = 0; k < _itemsIndex.size(); ++k)
        if (_itemsIndex[k] == logIndex) return static_cast<int>(k);
    return -1;
}

void ScalableServerLogContentController::UpdateSummary()
{
    if (!_messageLabel) return;
    _messageLabel->SetText(_scalableServerLog ? Orvo::Format("{0} / {1} messages", _items.size(), _all.size())
                                              : std::string());
}

// Takes a fresh copy of the whole log instead of a single change, then has the table read all its
// rows again. With no log bound the lists end up empty.
void ScalableServerLogContentController::Reload()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    _all.clear();
    if (_scalableServerLog)
        for (int i = 0, n = _scalableServerLog->Size(); i < n; ++i) _all.push_back(_scalableServerLog->ItemAtIndex(i));
    Refilter();
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

// Only the log is cleared here; the page's own lists follow through the bound calls.
void ScalableServerLogContentController::OnClearButtonClicked()
{
    if (_scalableServerLog) _scalableServerLog->Clear();
}

void ScalableServerLogContentController::OnServeritySliderValueChanged(float value)
{
    _severity = VerbosityOf(value);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_severity)));
    Reload();
}

// The index is a table row, so it selects from the filtered _items and not from _all. A request
// "Login" numbered 12 in packet 7 reads "Login (12)", then "#7", a blank line and the details;
// absent values leave their place empty.
void ScalableServerLogContentController::OnCellSelected(int index)
{
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    const Log::Item& item = _items[static_cast<std::size_t>(index)];
    std::string text = Orvo::Format("{0} ({1})\n", item.RequestName.value_or(std::string()),
                                    item.RequestNumber ? std::to_string(*item.RequestNumber) : std::string());
    text += "#" + (item.PacketId ? std::to_string(*item.PacketId) : std::string()) + "\n\n" + item.Details;
    ShowDetails(W::Escape(text));
}

std::optional<std::string> ScalableServerLogContentController::OnExportToFileButtonClicked()
{
    std::string body;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        // Writes the visible rows only, from last to first. The lock ends with this block, so the
        // file is written without holding up the log's calls.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) body += it->PrintedForm() + "\n\n";
    }
    auto path = WriteExport("ServerLog.txt", body);
    if (path && DiagnosticPages::RevealInFinder) DiagnosticPages::RevealInFinder(*path);
    return path;
}

int ScalableServerLogContentController::GetNumberOfCellsInTableView(TableView&)
{
    return static_cast<int>(_items.size());
}

float ScalableServerLogContentController::GetHeightForCellIndexInTableView(TableView& table, int index)
{
    if (index < 0 || index >= static_cast<int>(_items.size())) return 0.f;
    return ScalableServerLogTableViewCell::MeasureHeight(_items[static_cast<std::size_t>(index)], table.ContentWidth());
}

TableViewCell* ScalableServerLogContentController::GetCellForIndexInTableView(TableView& table, int index)
{
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    const Log::Item& item = _items[static_cast<std::size_t>(index)];
    // A type outside 0 to 4 gets no cell.
    if (static_cast<int>(item.Type) < 0 || static_cast<int>(item.Type) > 4) return nullptr;
    // Cells are recycled per item type, so a reused cell was built for the same type. When none is
    // free the cast yields null and a new one is built.
    auto* cell = dynamic_cast<ScalableServerLogTableViewCell*>(
        table.GetReusableCell(ScalableServerLogTableViewCell::ReuseIdentifierFor(item.Type)));
    if (!cell) cell = ScalableServerLogTableViewCell::Build(item.Type);
    cell->Log = _scalableServerLog;
    cell->SetItem(item);
    return cell;
}

}  // namespace CorvaneNet::UserInterface
