/*
 * Shows the console log as a table filtered by severity, with counts for each severity group, a
 * details pane and buttons for the key-value store and the log files. SetConsole binds the page to
 * a console, whose callbacks keep the counts, the filtered list and the table in step. _items
 * holds the console positions that pass the filter, so a table row must be translated through it
 * to reach a log entry. The counts cover the whole console and do not depend on the filter.
 */
#include "ui/hub/debug/DiagnosticPages.h"

#include <filesystem>

#include "app/KeyValueStore.h"
#include "engine/core/Application.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/DiagnosticKit.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

namespace fs = std::filesystem;
using namespace DiagnosticKit;

// The console page.

ConsoleContentController* ConsoleContentController::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "ConsoleContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
    // Kept inactive until all controls and handlers are in place, so that the component does not
    // start with fields missing.
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<ConsoleContentController>();
    Frame f = BuildFrame(parent, "Console", c, panel->GetRectTransform());
    float x = 0.f;
    engine::Button* clear = ControlButton(f.controls, "ClearButton", "Hub.Debug.Clear", x, 90.f);
    c->_severitySlider = SeveritySlider(f.controls, x, c->_severityLabel, 0.f);
    c->_keyValueStoreButton = ControlButton(f.controls, "KeyValueStoreButton", "Hub.Debug.KeyValueStore", x);
    c->_deleteAllButton = ControlButton(f.controls, "DeleteAllButton", "Hub.Debug.DeleteAll", x, 100.f);
    c->_revealLogFileButton = ControlButton(f.controls, "RevealLogFileButton", "Hub.Debug.RevealLog", x, 100.f);
    c->_revealLocalFilesButton = ControlButton(f.controls, "RevealLocalFilesButton", "Hub.Debug.RevealFiles", x, 100.f);
    engine::WeakRef<ConsoleContentController> self(c);
    // Ties a button to a member function through a weak reference, so a click after the page is
    // destroyed does nothing.
    auto bind = [self](engine::Button* b, void (ConsoleContentController::*fn)()) {
        b->OnClick().Subscribe([self, fn] {
            if (self) (self.Get()->*fn)();
        });
    };
    bind(clear, &ConsoleContentController::OnClearButtonClicked);
    bind(c->_keyValueStoreButton.Get(), &ConsoleContentController::OnKeyValueStoreButtonClicked);
    bind(c->_deleteAllButton.Get(), &ConsoleContentController::OnDeleteAllButtonClicked);
    bind(c->_revealLogFileButton.Get(), &ConsoleContentController::RevealLogFileInFinderButtonClicked);
    bind(c->_revealLocalFilesButton.Get(), &ConsoleContentController::RevealLocalFilesInFinderButtonClicked);
    c->_severitySlider->onValueChanged.Subscribe([self](float v) {
        if (self) self->OnServeritySliderValueChanged(v);
    });
    panel->GetGameObject()->SetActive(true);
    return c;
}

// The base class starts first; then buttons without a use here are hidden. The key-value store
// button needs usage tracking to be on, and the two reveal buttons need a desktop.
void ConsoleContentController::Start()
{
    LogContentController::Start();
    const bool tracking = Foundation::KeyValueStore::TrackKeyValueStoreUsage();
    if (_keyValueStoreButton) _keyValueStoreButton->GetGameObject()->SetActive(tracking);
    const bool desktop = DisplayPreferences::Current().IsDesktop();
    if (_revealLogFileButton) _revealLogFileButton->GetGameObject()->SetActive(desktop);
    if (_revealLocalFilesButton) _revealLocalFilesButton->GetGameObject()->SetActive(desktop);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_verbosity)));
}

void ConsoleContentController::OnDestroy()
{
    // Unbinds, so the console is not left with callbacks of a destroyed page.
    SetConsole(nullptr);
    LogContentController::OnDestroy();
}

// Replaces the bound console; null just unbinds. The console is not owned, and UnBind is called on
// it later, so it must outlive the binding.
void ConsoleContentController::SetConsole(Foundation::Console* console)
{
    if (_console) _console->UnBind();
    _console = console;
    if (!_console) return;
    engine::WeakRef<ConsoleContentController> self(this);
    _console->Bind(
        [self] {
            if (self && self->GetGameObject()->IsActiveInHierarchy()) {
                // The console's content may have changed as a whole, so the counts are built anew
                // rather than adjusted.
                self->Recount();
                self->Reload();
            }
        },
        [self](std::size_t index, const Item& item) {
            if (!self || !self->GetGameObject()->IsActiveInHierarchy()) return;
            self->Count(item, 1);
            // The list must include the new entry before the table is told, because the table
            // takes its row count from it. With the filter at WARNING and _items = {1, 2}, an
            // ERROR added at position 3 gives {1, 2, 3} and row 2.
            self->Refilter();
            self->UpdateSummary();
            const int at = self->FilteredIndexOf(index);
            // An entry below the chosen severity is counted but has no row, so its index is -1 and
            // the table is left alone.
            if (at >= 0 && self->_tableView) self->_tableView->InsertCellAtIndex(at);
        },
        [self](std::size_t index, const Item& item) {
            if (!self || !self->GetGameObject()->IsActiveInHierarchy()) return;
            // The item is already out of the console: its place in the filtered list is found by position.
            int at = -1;
            // Searches the list as it was before the removal, so this has to come before Refilter.
            // With _items = {1, 2}, removing position 1 finds row 0; Refilter then yields {1},
            // since the later entry moved down.
            for (std::size_t k = 0; k < self->_items.size(); ++k)
                if (self->_items[k] == index) at = static_cast<int>(k);
            self->Count(item, -1);
            self->Refilter();
            self->UpdateSummary();
            if (at >= 0 && self->_tableView) self->_tableView->RemoveCellAtIndex(at);
        });
    if (GetGameObject()->IsActiveInHierarchy()) {
        Recount();
        Reload();
    }
}

// Adds or takes away one entry, depending on the sign of by. Five severities fall into three
// groups: DEBUG counts as info and FATAL as error.
void ConsoleContentController::Count(const Item& item, int by)
{
    switch (item.Verbosity) {
    case Verbosity::DEBUG:
    case Verbosity::INFO: _infosCount += by; break;
    case Verbosity::WARNING: _warningsCount += by; break;
    case Verbosity::ERROR:
    case Verbosity::FATAL: _errorsCount += by; break;
    }
}

// Starts from zero, so it can be called at any time without counting an entry twice.
void ConsoleContentController::Recount()
{
    _infosCount = _warningsCount = _errorsCount = 0;
    if (!_console) return;
    for (std::size_t i = 0; i < _console->Size(); ++i) Count(_console->ItemAtIndex(i), 1);
}

// Rebuilds the whole list, since one insertion or removal can shift the positions of other
// entries. The comparison relies on the severities being declared in rising order: with WARNING
// chosen, INFO is left out and ERROR stays.
void ConsoleContentController::Refilter()
{
    _items.clear();
    if (!_console) return;
    for (std::size_t i = 0; i < _console->Size(); ++i)
        if (_console->ItemAtIndex(i).Verbosity >= _verbosity) _items.push_back(i);
}

// Translates a console position into a table row, or -1 when the filter hides that entry.
int ConsoleContentController::FilteredIndexOf(std::size_t logIndex) const
{
    for (std::size_t k = 0; k < _items.size(); ++k)
        if (_items[k] == logIndex) return static_cast<int>(k);
    return -1;
}

void ConsoleContentController::UpdateSummary()
{
    if (!_messageLabel) return;
    _messageLabel->SetText(
        _console ? Orvo::Format("Info: {0}  <color=#EA9D00>Warning: {1}</color>  <color=#FF2E00>Error: {2}</color>",
                                _infosCount, _warningsCount, _errorsCount)
                 : std::string());
}

// Leaves the counts alone; a caller whose console content has changed must call Recount first.
void ConsoleContentController::Reload()
{
    Refilter();
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

void ConsoleContentController::OnClearButtonClicked()
{
    if (_console) _console->Clear();
}

// A new threshold changes which rows are shown but not the counts, so Reload is enough.
void ConsoleContentController::OnServeritySliderValueChanged(float value)
{
    _verbosity = VerbosityOf(value);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_verbosity)));
    Reload();
}

void ConsoleContentController::OnCellSelected(int index)
{
    // The row is checked against the filtered list, not against the size of the console.
    if (!_console || index < 0 || index >= static_cast<int>(_items.size())) return;
    const Item& item = _console->ItemAtIndex(_items[static_cast<std::size_t>(index)]);
    // The log text is escaped as a whole, so tags inside a message or stack trace appear as plain
    // text.
    ShowDetails(W::Escape("\n\n" + item.CompleteLogString + "\n\n" + item.CompleteStackTrace));
}

// Lists the known keys with value and type. A stored int of 7 reads as "7 (int)"; a key that is
// known but not stored is greyed and shows the default, such as 0 or an empty string.
std::string ConsoleContentController::KeyValueStoreText()
{
    using KVS = Foundation::KeyValueStore;
    std::string text = "\n<b>Key Value Store</b>\n";
    for (const auto& [key, type] : KVS::Keys()) {
        std::string value;
        // Tested before any read, so the value of a secret key is not fetched for this text; just
        // its name appears.
        if (DiagnosticPages::IsSecretKey(key)) {
            value = "<i>(hidden)</i>";
        } else {
            switch (type) {
            case KVS::ValueType::Int: value = Orvo::Format("{0} <i>(int)</i>", KVS::GetInt(key, 0)); break;
            case KVS::ValueType::Float: value = Orvo::Format("{0} <i>(float)</i>", KVS::GetFloat(key, 0.f)); break;
            case KVS::ValueType::String: value = W::Escape(KVS::GetString(key, "")) + " <i>(string)</i>"; break;
            default: value = "???"; break;
            }
        }
        if (KVS::HasKey(key)) text += "\n[ <b>" + W::Escape(key) + "</b> = " + value + " ]";
        else text += "\n<color=#808080FF>[ <b>" + W::Escape(key) + "</b> = " + value + " ]</color>";
    }
    return text;
}

void ConsoleContentController::OnKeyValueStoreButtonClicked() { ShowDetails(KeyValueStoreText()); }

void ConsoleContentController::OnDeleteAllButtonClicked() { Foundation::KeyValueStore::DeleteAll(); }

void ConsoleContentController::RevealLogFileInFinderButtonClicked()
{
    // The reveal function is optional; when it is not set, the click has no effect.
    if (DiagnosticPages::RevealInFinder)
        DiagnosticPages::RevealInFinder(
            (fs::path(engine::Application::GetPersistentDataPath()) / "Player.log").string());
}

void ConsoleContentController::RevealLocalFilesInFinderButtonClicked()
{
    if (DiagnosticPages::RevealInFinder) DiagnosticPages::RevealInFinder(engine::Application::GetPersistentDataPath());
}

// Counts the filtered rows, so _items has to be current before the table is told of a change.
int ConsoleContentController::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(_items.size()); }

float ConsoleContentController::GetHeightForCellIndexInTableView(TableView&, int)
{
    return LogTableViewCell::HeightFor(52.f, 60.f, 72.f);
}

TableViewCell* ConsoleContentController::GetCellForIndexInTableView(TableView& table, int index)
{
    auto* cell = dynamic_cast<ConsoleTableViewCell*>(table.GetReusableCell("ConsoleTableViewCell"));
    if (!cell) cell = ConsoleTableViewCell::Build();
    // The row goes through _items to the console entry. A row out of range leaves the cell's
    // content as it was.
    if (_console && index >= 0 && index < static_cast<int>(_items.size()))
        cell->SetItem(_console->ItemAtIndex(_items[static_cast<std::size_t>(index)]));
    return cell;
}

}  // namespace CorvaneNet::UserInterface
