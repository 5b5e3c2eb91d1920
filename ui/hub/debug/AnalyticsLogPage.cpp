/*
 * Shows the analytics log as a table with a details pane, and lets the user clear it, export it to
 * a file or send a marker event. SetAnalyticsLog binds the page to a log, whose callbacks then
 * reload the table or insert and remove single cells. The table reads its count and items straight
 * from that log, so there is no second list to keep in step. Selecting a row builds rich text in
 * DetailsOf, where each property value is a link that copies itself when clicked.
 */
#include "ui/hub/debug/DiagnosticPages.h"

#include "analytics/AnalyticsEvents.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/DiagnosticKit.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

using namespace DiagnosticKit;

// The analytics page.

AnalyticsLogContentController* AnalyticsLogContentController::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "AnalyticsLogContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
    // The panel stays inactive until its buttons, colours and handlers are set, so the component
    // does not become active half built.
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<AnalyticsLogContentController>();
    Frame f = BuildFrame(parent, "AnalyticsLog", c, panel->GetRectTransform());
    float x = 0.f;
    engine::Button* clear = ControlButton(f.controls, "ClearButton", "Hub.Debug.Clear", x, 90.f);
    c->_exportToFileButton = ControlButton(f.controls, "ExportToFileButton", "Hub.Debug.Export", x);
    c->_findMeButton = ControlButton(f.controls, "FindMeButton", "Hub.Debug.FindMe", x);
    // Export is offered on desktop alone.
    c->_exportToFileButton->GetGameObject()->SetActive(DisplayPreferences::Current().IsDesktop());
    c->_defaultPropertyColor = engine::Color::FromBytes(200, 200, 200);
    c->_headerPropertyColor = engine::Color::FromBytes(120, 170, 255);
    c->_standardPropertyColor = engine::Color::FromBytes(120, 220, 140);
    c->_customPropertyColor = engine::Color::FromBytes(240, 190, 90);
    engine::WeakRef<AnalyticsLogContentController> self(c);
    clear->OnClick().Subscribe([self] {
        if (self) self->OnClearButtonClicked();
    });
    c->_exportToFileButton->OnClick().Subscribe([self] {
        if (self) self->OnExportToFileButtonClicked();
    });
    c->_findMeButton->OnClick().Subscribe([self] {
        if (self) self->OnSendFindMeButtonClicked();
    });
    panel->GetGameObject()->SetActive(true);
    return c;
}

// Unbinds from the log first, so that it keeps no callbacks of a page that is going away.
void AnalyticsLogContentController::OnDestroy()
{
    SetAnalyticsLog(nullptr);
    LogContentController::OnDestroy();
}

// Replaces the bound log; null just unbinds. The page holds a plain pointer and calls UnBind
// through it later, so a log must stay alive until it is replaced here or the page is destroyed.
void AnalyticsLogContentController::SetAnalyticsLog(Analytics::AnalyticsLog* log)
{
    if (_analyticsLog) _analyticsLog->UnBind();
    _analyticsLog = log;
    if (!_analyticsLog) return;
    engine::WeakRef<AnalyticsLogContentController> self(this);
    // Shared by the three callbacks: they do nothing once the page is destroyed or while it is
    // hidden.
    auto active = [self] { return self && self->GetGameObject()->IsActiveInHierarchy(); };
    _analyticsLog->Bind(
        [self, active] {
            if (active()) self->Reload();
        },
        [self, active](int index, const Analytics::AnalyticsLog::ItemPtr&) {
            if (!active()) return;
            self->UpdateSummary();
            // The log's index is the table's index, as this page does not filter.
            if (self->_tableView) self->_tableView->InsertCellAtIndex(index);
        },
        [self, active](int index, const Analytics::AnalyticsLog::ItemPtr&) {
            if (!active()) return;
            self->UpdateSummary();
            if (self->_tableView) self->_tableView->RemoveCellAtIndex(index);
        });
    if (GetGameObject()->IsActiveInHierarchy()) Reload();
}

void AnalyticsLogContentController::UpdateSummary()
{
    if (_messageLabel) _messageLabel->SetText(_analyticsLog ? Orvo::Format("{0} events", _analyticsLog->Size()) : "");
}

void AnalyticsLogContentController::Reload()
{
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

void AnalyticsLogContentController::OnClearButtonClicked()
{
    if (_analyticsLog) _analyticsLog->Clear();
}

// Builds the details text: the event type in bold, one line for each property coloured by its
// type, then the free details if there are any. Names and values are escaped so that their own
// angle brackets do not act as tags.
std::string AnalyticsLogContentController::DetailsOf(const Analytics::AnalyticsLog::Item& item) const
{
    using Type = Analytics::AnalyticsLog::Item::PropertyType;
    std::string text = "<b>" + W::Escape(item.EventType) + "</b>\n";
    if (item.Properties)
        for (const auto& [name, value] : *item.Properties) {
            const Type type = Analytics::AnalyticsLog::Item::TypeForPropertyOfEvent(name, item.EventType);
            // Types other than Header, Standard and Custom get the default colour.
            const engine::Color colour = type == Type::Header     ? _headerPropertyColor
                                         : type == Type::Standard ? _standardPropertyColor
                                         : type == Type::Custom   ? _customPropertyColor
                                                                  : _defaultPropertyColor;
            const std::string raw = Analytics::ToText(value);
            // The link's id is the value without the characters that would end the tag.
            std::string id;
            // A value such as "a<b>c" gets the id "abc", while the visible text still shows the
            // brackets.
            for (char ch : raw)
                if (ch != '<' && ch != '>') id += ch;
            text += Orvo::Format("\n[ <color=#{0}>{1}</color> = <link={2}><u>{3}</u></link> ]", RGB(colour),
                                 W::Escape(name), id, W::Escape(raw));
        }
    if (item.Details && !item.Details->empty()) text += "\n" + W::Escape(*item.Details);
    return text;
}

void AnalyticsLogContentController::OnCellSelected(int index)
{
    // Covers a selection that no longer matches the log, for instance after it was cleared or
    // unbound.
    if (!_analyticsLog || index < 0 || index >= _analyticsLog->Size()) return;
    ShowDetails(DetailsOf(*_analyticsLog->ItemAtIndex(index)));
}

// The id is the property value as built in DetailsOf, so the clipboard receives it without angle
// brackets.
void AnalyticsLogContentController::OnHyperlinkClicked(const std::string& linkId) { engine::Clipboard::Set(linkId); }

void AnalyticsLogContentController::OnSendFindMeButtonClicked() { Analytics::AnalyticsEvents::LogFindMeEvent(); }

// Writes the items from the highest index down to 0, one after another: three items come out as 2,
// 1, 0. Without a log, or with an empty one, the body is empty and is still handed to WriteExport.
std::optional<std::string> AnalyticsLogContentController::OnExportToFileButtonClicked()
{
    std::string body;
    if (_analyticsLog)
        for (int i = _analyticsLog->Size() - 1; i >= 0; --i)
            body += Analytics::AnalyticsLog::PrettyPrint(*_analyticsLog->ItemAtIndex(i)) + "\n";
    return WriteExport("AnalyticsLog.txt", body);
}

int AnalyticsLogContentController::GetNumberOfCellsInTableView(TableView&)
{
    return _analyticsLog ? _analyticsLog->Size() : 0;
}

float AnalyticsLogContentController::GetHeightForCellIndexInTableView(TableView&, int)
{
    return LogTableViewCell::HeightFor(32.f, 40.f, 52.f);
}

TableViewCell* AnalyticsLogContentController::GetCellForIndexInTableView(TableView& table, int index)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; a new one is built then.
    auto* cell = dynamic_cast<AnalyticsLogTableViewCell*>(table.GetReusableCell("AnalyticsLogTableViewCell"));
    if (!cell) cell = AnalyticsLogTableViewCell::Build();
    // An index outside the log leaves the cell's content untouched, but the table still gets a
    // cell.
    if (_analyticsLog && index >= 0 && index < _analyticsLog->Size()) cell->SetItem(_analyticsLog->ItemAtIndex(index));
    return cell;
}

}  // namespace CorvaneNet::UserInterface
