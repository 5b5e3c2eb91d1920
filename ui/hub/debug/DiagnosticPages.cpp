#include "ui/hub/debug/DiagnosticPages.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "app/KeyValueStore.h"
#include "app/VersionConfig.h"
#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/OAuthGate.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityHubSkin.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/OnlineCommandRoom.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/TableView.h"

extern char** environ;

namespace CorvaneNet::UserInterface {

using Orvo::Log;
using UI::UIDataSets;
using Verbosity = Orvo::Log::Verbosity;
namespace F = engine::UiFactory;
namespace W = HubWidgets;
namespace SS = Network::ScalableServer;
namespace fs = std::filesystem;

namespace {

const char* VerbosityName(Verbosity v) {
    switch (v) {
    case Verbosity::DEBUG: return "DEBUG";
    case Verbosity::INFO: return "INFO";
    case Verbosity::WARNING: return "WARNING";
    case Verbosity::ERROR: return "ERROR";
    case Verbosity::FATAL: return "FATAL";
    }
    return "";
}

Verbosity VerbosityOf(float value) {
    const int v = std::clamp(static_cast<int>(value), 0, 4);
    return static_cast<Verbosity>(v);
}

std::string RGB(engine::Color c) { return c.ToHex().substr(0, 6); }

// Lays a page's controls out left to right in lines as wide as the page, and keeps the log and the details panel
// below the last line, so that a page as narrow as a quarter of the screen shows every control.
class ControlsFlow : public engine::MonoBehaviour {
public:
    static constexpr float kTop = 44.f, kLine = 36.f, kGap = 8.f;
    std::vector<engine::WeakRef<engine::RectTransform>> below;

protected:
    void LateUpdate() override {
        auto* own = dynamic_cast<engine::RectTransform*>(GetTransform());
        if (!own) return;
        const float width = own->GetSize().x;
        float x = 0.f, y = 0.f;
        for (std::size_t i = 0; i < own->GetChildCount(); ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(own->GetChild(i));
            if (!child || !child->GetGameObject()->GetActiveSelf()) continue;
            const engine::Vector2 size = child->GetSizeDelta();
            if (x > 0.f && x + size.x > width) {
                x = 0.f;
                y += kLine + kGap;
            }
            F::Place(child, x, y + (kLine - size.y) / 2.f, size.x, size.y);
            x += size.x + kGap;
        }
        const float height = y + kLine;
        if (height == m_Height) return;
        m_Height = height;
        own->SetOffsetMin({16.f, -(kTop + height)});
        own->SetOffsetMax({-16.f, -kTop});
        for (const auto& panel : below)
            if (panel) panel->SetOffsetMax({-10.f, -(kTop + height + 8.f)});
    }

private:
    float m_Height = -1.f;
};

// A page: the summary line and the controls on top, the log below; the details panel over the log.
struct Frame {
    engine::RectTransform* root = nullptr;
    engine::RectTransform* controls = nullptr;
};

Frame BuildFrame(engine::Transform* parent, const std::string& name, LogContentController* controller,
                 engine::RectTransform* root) {
    (void)parent;
    Frame f;
    f.root = root;
    controller->_messageLabel = W::Label(root, "Summary", "", 15, 16.f, 12.f, 600.f, 26.f);
    controller->_messageLabel->supportRichText = true;
    engine::RectTransform* controls = F::CreateRect("Controls", root);
    controls->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    controls->SetPivot({0.5f, 1.f});
    controls->SetOffsetMin({16.f, -84.f});
    controls->SetOffsetMax({-16.f, -44.f});
    auto* flow = controls->GetGameObject()->AddComponent<ControlsFlow>();
    f.controls = controls;
    engine::RectTransform* log = F::CreateRect("LogContent", root);
    log->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    log->SetOffsetMin({10.f, 10.f});
    log->SetOffsetMax({-10.f, -92.f});
    engine::RectTransform* table = TableView::Build(log, name + "Table");
    table->Stretch();
    controller->_tableView = table->GetGameObject()->GetComponent<TableView>();
    controller->_logContent = log->GetGameObject();
    engine::Image* details = F::CreatePanel(root, "DetailsContent", UIDataSets::Color("Surface/PanelLight"), 8.f);
    engine::RectTransform* dr = details->GetRectTransform();
    dr->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    dr->SetOffsetMin({10.f, 10.f});
    dr->SetOffsetMax({-10.f, -92.f});
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = F::CreateScrollView(dr, &content);
    engine::RectTransform* sr = UI::PageView::RectOf(scroll);
    sr->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    sr->SetOffsetMin({8.f, 8.f});
    sr->SetOffsetMax({-8.f, -52.f});
    engine::Text* text = F::CreateText(content, "", 13, UIDataSets::Color("Text/Primary"), engine::TextAnchor::UpperLeft);
    text->GetGameObject()->SetName("DetailsLabel");
    text->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    controller->_detailsLabel = text;
    engine::Button* close = W::Button(dr, "CloseDetailsButton", "Hub.Debug.CloseDetails", 8.f, 8.f, 120.f, 36.f);
    controller->_detailsContent = details->GetGameObject();
    flow->below = {engine::WeakRef<engine::RectTransform>(log), engine::WeakRef<engine::RectTransform>(dr)};
    engine::WeakRef<LogContentController> self(controller);
    close->OnClick().Subscribe([self] {
        if (self) self->OnCloseDetailsButtonClicked();
    });
    return f;
}

engine::Button* ControlButton(engine::RectTransform* controls, const std::string& name, const std::string& key, float& x,
                              float width = 120.f) {
    engine::Button* b = W::Button(controls, name, key, x, 0.f, width, 36.f);
    x += width + 8.f;
    return b;
}

engine::Slider* SeveritySlider(engine::RectTransform* controls, float& x, engine::WeakRef<engine::Text>& label,
                               float value) {
    label = W::Label(controls, "SeverityLabel", "", 14, x, 0.f, 150.f, 36.f, engine::TextAnchor::MiddleLeft);
    x += 156.f;
    engine::Slider* slider = F::CreateSlider(controls, 0.f, 4.f, value);
    slider->GetGameObject()->SetName("SeveritySlider");
    F::Place(UI::PageView::RectOf(slider), x, 8.f, 140.f, 20.f);
    x += 152.f;
    return slider;
}

// The export's header lines: product, version, engine, online layer, date, and an empty line.
std::string ExportHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    std::string text = "Product: " + engine::Application::GetProductName() + "\n";
    text += "Version: " + engine::Application::GetVersion() + "\n";
    text += "Engine: Solwend engine\n";
    text += "Online layer: " + engine::Application::GetVersion() + "\n";
    text += std::string("Date: ") + date + "\n\n";
    return text;
}

// Writes an export; the path, or none (logged) when the file cannot be made.
std::optional<std::string> WriteExport(const std::string& fileName, const std::string& body) {
    std::error_code ec;
    const fs::path folder = DiagnosticPages::ExportFolder();
    fs::create_directories(folder, ec);
    const fs::path path = folder / fileName;
    std::string error;
    if (!engine::ReplaceFile(path, ExportHeader() + body, error)) {
        Log::Error("Cannot write the export file " + path.string() + ": " + error);
        return std::nullopt;
    }
    return path.string();
}

void DefaultReveal(const std::string& path) {
    // The path is the application's own file or folder; it is passed as one argument, never through a shell.
    std::string target = fs::is_directory(path) ? path : fs::path(path).parent_path().string();
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Cannot reveal " + path);
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}

}  // namespace

namespace DiagnosticPages {

std::function<void(const std::string&)> RevealInFinder = &DefaultReveal;

std::string ExportFolder() { return (fs::path(engine::Application::GetPersistentDataPath()) / "Debug").string(); }

bool IsSecretKey(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (key == Network::OAuthGate::kRefreshTokensKey) return true;
    for (const char* part : {"token", "secret", "password", "keymaterial", "key_material", "installationkey", "cipher"})
        if (lower.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace DiagnosticPages

// Cells.

void LogTableViewCell::Paint(Verbosity verbosity, bool bubbleOnly) {
    engine::Color bubble = _defaultBubbleColor, text = _defaultTextColor;
    for (const auto& s : _bubbleColorSettings)
        if (s.severity == verbosity) {
            bubble = s.bubbleColor;
            text = s.textColor;
        }
    if (_bubble) _bubble->color = bubble;
    if (bubbleOnly) return;
    if (_messageLabel) _messageLabel->color = text;
    if (_stackLabel) _stackLabel->color = text;
}

float LogTableViewCell::HeightFor(float small, float regular, float big) {
    switch (DisplayPreferences::Current().GetInterfaceDisplayMode()) {
    case DisplayPreferences::DisplayMode::Small: return small;
    case DisplayPreferences::DisplayMode::Big: return big;
    default: return regular;
    }
}

namespace {

template <typename Cell>
Cell* BuildCell(const std::string& name, bool withStack) {
    engine::RectTransform* r = F::CreateRect(name, nullptr);
    auto* cell = r->GetGameObject()->AddComponent<Cell>();
    cell->_reuseIdentifier = name;
    engine::Image* bubble = F::CreatePanel(r, "Bubble", UIDataSets::Color("Surface/Row"), 6.f);
    bubble->GetRectTransform()->Stretch();
    bubble->GetRectTransform()->SetOffsetMin({0.f, 2.f});
    bubble->GetRectTransform()->SetOffsetMax({0.f, -2.f});
    cell->_bubble = bubble;
    engine::Text* message = F::CreateText(bubble->GetRectTransform(), "", 13, UIDataSets::Color("Text/Primary"),
                                          engine::TextAnchor::UpperLeft);
    message->GetGameObject()->SetName("MessageLabel");
    message->ellipsis = true;
    message->GetRectTransform()->Stretch();
    message->GetRectTransform()->SetOffsetMin({10.f, withStack ? 20.f : 4.f});
    message->GetRectTransform()->SetOffsetMax({-10.f, -4.f});
    cell->_messageLabel = message;
    if (withStack) {
        engine::Text* stack = F::CreateText(bubble->GetRectTransform(), "", 11, UIDataSets::Color("Text/Muted"),
                                            engine::TextAnchor::LowerLeft);
        stack->GetGameObject()->SetName("StackLabel");
        stack->ellipsis = true;
        stack->supportRichText = false;
        stack->GetRectTransform()->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        stack->GetRectTransform()->SetOffsetMin({10.f, 4.f});
        stack->GetRectTransform()->SetOffsetMax({-10.f, 20.f});
        cell->_stackLabel = stack;
    }
    cell->_defaultBubbleColor = UIDataSets::Color("Surface/Row");
    cell->_defaultTextColor = UIDataSets::Color("Text/Primary");
    cell->_bubbleColorSettings = {
        {Verbosity::DEBUG, UIDataSets::Color("Surface/Row"), UIDataSets::Color("Text/Muted")},
        {Verbosity::WARNING, engine::Color::FromBytes(92, 72, 24), engine::Color::FromBytes(255, 226, 150)},
        {Verbosity::ERROR, engine::Color::FromBytes(110, 36, 30), engine::Color::FromBytes(255, 200, 190)},
        {Verbosity::FATAL, engine::Color::FromBytes(150, 20, 20), engine::Color::White()},
    };
    return cell;
}

}  // namespace

ConsoleTableViewCell* ConsoleTableViewCell::Build() { return BuildCell<ConsoleTableViewCell>("ConsoleTableViewCell", true); }

std::string ConsoleTableViewCell::RowText(const Foundation::Console::Item& item) {
    const std::string message = item.CorvLoggerMessage.value_or(std::string());
    if (message.empty()) return W::Escape(item.CompleteLogString);
    std::string shortForm = message.substr(0, message.find('\n'));
    if (shortForm == message || shortForm.size() > 100) shortForm = message.substr(0, message.find('{'));
    return "<b>[" + W::Escape(item.CorvLoggerModule.value_or(std::string())) + "]</b> " + W::Escape(shortForm);
}

void ConsoleTableViewCell::SetItem(const Foundation::Console::Item& item) {
    Item = item;
    if (_messageLabel) _messageLabel->SetText(RowText(item));
    if (_stackLabel) _stackLabel->SetText(item.TopOfStackTrace.value_or(std::string()));
    Paint(item.Verbosity, false);
}

AnalyticsLogTableViewCell* AnalyticsLogTableViewCell::Build() {
    return BuildCell<AnalyticsLogTableViewCell>("AnalyticsLogTableViewCell", false);
}

void AnalyticsLogTableViewCell::SetItem(const Analytics::AnalyticsLog::ItemPtr& item) {
    Item = item;
    if (!item) return;
    std::string text = "<b>" + W::Escape(item->EventType) + "</b>";
    if (item->MainInfo && !item->MainInfo->empty()) text += " " + W::Escape(*item->MainInfo);
    if (_messageLabel) _messageLabel->SetText(text);
    Paint(item->Severity, false);
}

std::string ScalableServerLogTableViewCell::ReuseIdentifierFor(ItemType type) {
    return type == ItemType::RequestReceived ? "ScalableServerLogTableViewCellReceived"
           : type == ItemType::Message       ? "ScalableServerLogTableViewCellMessage"
                                             : "ScalableServerLogTableViewCellSent";
}

ScalableServerLogTableViewCell* ScalableServerLogTableViewCell::Build(ItemType type) {
    const std::string name = ReuseIdentifierFor(type);
    engine::RectTransform* r = F::CreateRect(name, nullptr);
    auto* cell = r->GetGameObject()->AddComponent<ScalableServerLogTableViewCell>();
    cell->_reuseIdentifier = name;
    const bool received = type == ItemType::RequestReceived;
    engine::Image* bubble = F::CreatePanel(r, "Bubble", UIDataSets::Color("Surface/Row"), 6.f);
    bubble->GetRectTransform()->SetAnchors({received ? 0.f : (type == ItemType::Message ? 0.1f : 0.2f), 0.f},
                                           {received ? 0.8f : (type == ItemType::Message ? 0.9f : 1.f), 1.f});
    bubble->GetRectTransform()->SetOffsetMin({0.f, 2.f});
    bubble->GetRectTransform()->SetOffsetMax({0.f, -2.f});
    cell->_bubble = bubble;
    engine::RectTransform* header = F::CreateRect("Header", bubble->GetRectTransform());
    header->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    header->SetOffsetMin({10.f, -24.f});
    header->SetOffsetMax({-10.f, -2.f});
    cell->_header = header;
    engine::Text* name_ = F::CreateText(header, "", 13, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    name_->GetGameObject()->SetName("RequestNameLabel");
    name_->fontStyle = engine::Text::FontStyle::Bold;
    name_->supportRichText = false;
    name_->GetRectTransform()->SetAnchors({0.f, 0.f}, {0.7f, 1.f});
    name_->GetRectTransform()->SetOffsetMin({0.f, 0.f});
    name_->GetRectTransform()->SetOffsetMax({0.f, 0.f});
    cell->_requestNameLabel = name_;
    engine::Text* packet = F::CreateText(header, "", 12, UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleRight);
    packet->GetGameObject()->SetName("PacketIdLabel");
    packet->GetRectTransform()->SetAnchors({0.7f, 0.f}, {1.f, 1.f});
    packet->GetRectTransform()->SetOffsetMin({0.f, 0.f});
    packet->GetRectTransform()->SetOffsetMax({0.f, 0.f});
    cell->_packetIdLabel = packet;
    engine::Text* summary = F::CreateText(bubble->GetRectTransform(), "", 13, UIDataSets::Color("Text/Primary"),
                                          engine::TextAnchor::UpperLeft);
    summary->GetGameObject()->SetName("SummaryLabel");
    summary->supportRichText = false;
    summary->GetRectTransform()->Stretch();
    summary->GetRectTransform()->SetOffsetMin({10.f, 6.f});
    summary->GetRectTransform()->SetOffsetMax({-10.f, -26.f});
    cell->_summaryLabel = summary;
    engine::RectTransform* footer = F::CreateRect("Footer", bubble->GetRectTransform());
    footer->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    footer->SetOffsetMax({0.f, 6.f});
    cell->_footer = footer;
    cell->_defaultBubbleColor = UIDataSets::Color(received ? "Surface/Row" : "Accent/Dark");
    if (type == ItemType::Message) cell->_defaultBubbleColor = UIDataSets::Color("Surface/PanelLight");
    cell->_bubbleColorSettings = {
        {Verbosity::WARNING, engine::Color::FromBytes(92, 72, 24), {}},
        {Verbosity::ERROR, engine::Color::FromBytes(110, 36, 30), {}},
        {Verbosity::FATAL, engine::Color::FromBytes(150, 20, 20), {}},
    };
    return cell;
}

std::string ScalableServerLogTableViewCell::PacketIdText(const SS::ScalableServerLog::Item& item) {
    const std::string id = item.PacketId ? std::to_string(*item.PacketId) : std::string();
    switch (item.Type) {
    case ItemType::RequestToBeSent: return "(->) #" + id;
    case ItemType::RequestBeingSent: return "(...) #" + id;
    default: return "#" + id;
    }
}

float ScalableServerLogTableViewCell::MeasureHeight(const SS::ScalableServerLog::Item& item, float width) {
    constexpr float header = 26.f, footer = 6.f;
    if (item.Summary.empty()) return header + footer;
    const float textWidth = std::max(40.f, width * 0.8f - 20.f);
    engine::FontMetrics& metrics = engine::ActiveFontMetrics();
    float lines = 0.f;
    std::size_t start = 0;
    while (start <= item.Summary.size()) {
        std::size_t end = item.Summary.find('\n', start);
        const std::string line = item.Summary.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines += std::max(1.f, std::ceil(metrics.Advance(line, 13.f, false, false) / textWidth));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return header + footer + lines * metrics.LineHeight(13.f);
}

void ScalableServerLogTableViewCell::SetItem(const SS::ScalableServerLog::Item& item) {
    Item = item;
    if (_requestNameLabel)
        _requestNameLabel->SetText(Orvo::Format("{0} ({1})", item.RequestName.value_or(std::string()),
                                                item.RequestNumber ? std::to_string(*item.RequestNumber) : std::string()));
    if (_summaryLabel) _summaryLabel->SetText(item.Summary);
    if (_packetIdLabel) _packetIdLabel->SetText(PacketIdText(item));
    Paint(item.Verbosity, true);
}

void ScalableServerLogTableViewCell::Update() {
    if (!Item || !_packetIdLabel) return;
    // The row follows its request's progress without a reload: the log's current state of the same packet.
    if (Log && Item->PacketId) {
        for (int i = 0, n = Log->Size(); i < n; ++i) {
            SS::ScalableServerLog::Item current = Log->ItemAtIndex(i);
            if (current.PacketId == Item->PacketId && current.RequestName == Item->RequestName &&
                current.Type != ItemType::RequestReceived && current.Type != ItemType::Message &&
                Item->Type != ItemType::RequestReceived) {
                Item->Type = current.Type;
                break;
            }
        }
    }
    _packetIdLabel->SetText(PacketIdText(*Item));
}

// The shared controller.

void LogContentController::Awake() {
    if (_tableView) {
        _tableView->SetDataSource(this);
        engine::WeakRef<LogContentController> self(this);
        m_Selected = _tableView->OnCellSelected.Subscribe([self](int index) {
            if (self) self->OnCellSelected(index);
        });
    }
}

void LogContentController::Start() {
    SetDisplayedContent(ContentType::Log);
    if (_tableView) _tableView->SetScrollingStartingOrder(TableView::ScrollAnchor::Bottom);
    Reload();
}

void LogContentController::OnDestroy() {
    if (_tableView) {
        _tableView->OnCellSelected.Unsubscribe(m_Selected);
        _tableView->SetDataSource(nullptr);
    }
}

void LogContentController::SetDisplayedContent(std::optional<ContentType> content) {
    _displayedContent = content;
    if (_logContent) _logContent->SetActive(content == ContentType::Log);
    if (_detailsContent) _detailsContent->SetActive(content == ContentType::Details);
}

void LogContentController::OnCloseDetailsButtonClicked() {
    if (_detailsLabel) _detailsLabel->SetText("");
    SetDisplayedContent(ContentType::Log);
}

void LogContentController::ShowDetails(const std::string& text) {
    if (_detailsLabel) _detailsLabel->SetText(text);
    SetDisplayedContent(ContentType::Details);
}

// The console page.

ConsoleContentController* ConsoleContentController::Build(engine::Transform* parent) {
    engine::Image* panel = F::CreatePanel(parent, "ConsoleContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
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

void ConsoleContentController::Start() {
    LogContentController::Start();
    const bool tracking = Foundation::KeyValueStore::TrackKeyValueStoreUsage();
    if (_keyValueStoreButton) _keyValueStoreButton->GetGameObject()->SetActive(tracking);
    const bool desktop = DisplayPreferences::Current().IsDesktop();
    if (_revealLogFileButton) _revealLogFileButton->GetGameObject()->SetActive(desktop);
    if (_revealLocalFilesButton) _revealLocalFilesButton->GetGameObject()->SetActive(desktop);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_verbosity)));
}

void ConsoleContentController::OnDestroy() {
    SetConsole(nullptr);
    LogContentController::OnDestroy();
}

void ConsoleContentController::SetConsole(Foundation::Console* console) {
    if (_console) _console->UnBind();
    _console = console;
    if (!_console) return;
    engine::WeakRef<ConsoleContentController> self(this);
    _console->Bind(
        [self] {
            if (self && self->GetGameObject()->IsActiveInHierarchy()) {
                self->Recount();
                self->Reload();
            }
        },
        [self](std::size_t index, const Item& item) {
            if (!self || !self->GetGameObject()->IsActiveInHierarchy()) return;
            self->Count(item, 1);
            self->Refilter();
            self->UpdateSummary();
            const int at = self->FilteredIndexOf(index);
            if (at >= 0 && self->_tableView) self->_tableView->InsertCellAtIndex(at);
        },
        [self](std::size_t index, const Item& item) {
            if (!self || !self->GetGameObject()->IsActiveInHierarchy()) return;
            // The item is already out of the console: its place in the filtered list is found by position.
            int at = -1;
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

void ConsoleContentController::Count(const Item& item, int by) {
    switch (item.Verbosity) {
    case Verbosity::DEBUG:
    case Verbosity::INFO: _infosCount += by; break;
    case Verbosity::WARNING: _warningsCount += by; break;
    case Verbosity::ERROR:
    case Verbosity::FATAL: _errorsCount += by; break;
    }
}

void ConsoleContentController::Recount() {
    _infosCount = _warningsCount = _errorsCount = 0;
    if (!_console) return;
    for (std::size_t i = 0; i < _console->Size(); ++i) Count(_console->ItemAtIndex(i), 1);
}

void ConsoleContentController::Refilter() {
    _items.clear();
    if (!_console) return;
    for (std::size_t i = 0; i < _console->Size(); ++i)
        if (_console->ItemAtIndex(i).Verbosity >= _verbosity) _items.push_back(i);
}

int ConsoleContentController::FilteredIndexOf(std::size_t logIndex) const {
    for (std::size_t k = 0; k < _items.size(); ++k)
        if (_items[k] == logIndex) return static_cast<int>(k);
    return -1;
}

void ConsoleContentController::UpdateSummary() {
    if (!_messageLabel) return;
    _messageLabel->SetText(_console ? Orvo::Format("Info: {0}  <color=#EA9D00>Warning: {1}</color>  <color=#FF2E00>Error: {2}</color>",
                                                   _infosCount, _warningsCount, _errorsCount)
                                    : std::string());
}

void ConsoleContentController::Reload() {
    Refilter();
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

void ConsoleContentController::OnClearButtonClicked() {
    if (_console) _console->Clear();
}

void ConsoleContentController::OnServeritySliderValueChanged(float value) {
    _verbosity = VerbosityOf(value);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_verbosity)));
    Reload();
}

void ConsoleContentController::OnCellSelected(int index) {
    if (!_console || index < 0 || index >= static_cast<int>(_items.size())) return;
    const Item& item = _console->ItemAtIndex(_items[static_cast<std::size_t>(index)]);
    ShowDetails(W::Escape("\n\n" + item.CompleteLogString + "\n\n" + item.CompleteStackTrace));
}

std::string ConsoleContentController::KeyValueStoreText() {
    using KVS = Foundation::KeyValueStore;
    std::string text = "\n<b>Key Value Store</b>\n";
    for (const auto& [key, type] : KVS::Keys()) {
        std::string value;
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

void ConsoleContentController::RevealLogFileInFinderButtonClicked() {
    if (DiagnosticPages::RevealInFinder)
        DiagnosticPages::RevealInFinder((fs::path(engine::Application::GetPersistentDataPath()) / "Player.log").string());
}

void ConsoleContentController::RevealLocalFilesInFinderButtonClicked() {
    if (DiagnosticPages::RevealInFinder) DiagnosticPages::RevealInFinder(engine::Application::GetPersistentDataPath());
}

int ConsoleContentController::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(_items.size()); }

float ConsoleContentController::GetHeightForCellIndexInTableView(TableView&, int) {
    return LogTableViewCell::HeightFor(52.f, 60.f, 72.f);
}

TableViewCell* ConsoleContentController::GetCellForIndexInTableView(TableView& table, int index) {
    auto* cell = dynamic_cast<ConsoleTableViewCell*>(table.GetReusableCell("ConsoleTableViewCell"));
    if (!cell) cell = ConsoleTableViewCell::Build();
    if (_console && index >= 0 && index < static_cast<int>(_items.size()))
        cell->SetItem(_console->ItemAtIndex(_items[static_cast<std::size_t>(index)]));
    return cell;
}

// The analytics page.

AnalyticsLogContentController* AnalyticsLogContentController::Build(engine::Transform* parent) {
    engine::Image* panel = F::CreatePanel(parent, "AnalyticsLogContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<AnalyticsLogContentController>();
    Frame f = BuildFrame(parent, "AnalyticsLog", c, panel->GetRectTransform());
    float x = 0.f;
    engine::Button* clear = ControlButton(f.controls, "ClearButton", "Hub.Debug.Clear", x, 90.f);
    c->_exportToFileButton = ControlButton(f.controls, "ExportToFileButton", "Hub.Debug.Export", x);
    c->_findMeButton = ControlButton(f.controls, "FindMeButton", "Hub.Debug.FindMe", x);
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

void AnalyticsLogContentController::OnDestroy() {
    SetAnalyticsLog(nullptr);
    LogContentController::OnDestroy();
}

void AnalyticsLogContentController::SetAnalyticsLog(Analytics::AnalyticsLog* log) {
    if (_analyticsLog) _analyticsLog->UnBind();
    _analyticsLog = log;
    if (!_analyticsLog) return;
    engine::WeakRef<AnalyticsLogContentController> self(this);
    auto active = [self] { return self && self->GetGameObject()->IsActiveInHierarchy(); };
    _analyticsLog->Bind(
        [self, active] {
            if (active()) self->Reload();
        },
        [self, active](int index, const Analytics::AnalyticsLog::ItemPtr&) {
            if (!active()) return;
            self->UpdateSummary();
            if (self->_tableView) self->_tableView->InsertCellAtIndex(index);
        },
        [self, active](int index, const Analytics::AnalyticsLog::ItemPtr&) {
            if (!active()) return;
            self->UpdateSummary();
            if (self->_tableView) self->_tableView->RemoveCellAtIndex(index);
        });
    if (GetGameObject()->IsActiveInHierarchy()) Reload();
}

void AnalyticsLogContentController::UpdateSummary() {
    if (_messageLabel) _messageLabel->SetText(_analyticsLog ? Orvo::Format("{0} events", _analyticsLog->Size()) : "");
}

void AnalyticsLogContentController::Reload() {
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

void AnalyticsLogContentController::OnClearButtonClicked() {
    if (_analyticsLog) _analyticsLog->Clear();
}

std::string AnalyticsLogContentController::DetailsOf(const Analytics::AnalyticsLog::Item& item) const {
    using Type = Analytics::AnalyticsLog::Item::PropertyType;
    std::string text = "<b>" + W::Escape(item.EventType) + "</b>\n";
    if (item.Properties)
        for (const auto& [name, value] : *item.Properties) {
            const Type type = Analytics::AnalyticsLog::Item::TypeForPropertyOfEvent(name, item.EventType);
            const engine::Color colour = type == Type::Header     ? _headerPropertyColor
                                         : type == Type::Standard ? _standardPropertyColor
                                         : type == Type::Custom   ? _customPropertyColor
                                                                  : _defaultPropertyColor;
            const std::string raw = Analytics::ToText(value);
            // The link's id is the value without the characters that would end the tag.
            std::string id;
            for (char ch : raw)
                if (ch != '<' && ch != '>') id += ch;
            text += Orvo::Format("\n[ <color=#{0}>{1}</color> = <link={2}><u>{3}</u></link> ]", RGB(colour), W::Escape(name),
                                 id, W::Escape(raw));
        }
    if (item.Details && !item.Details->empty()) text += "\n" + W::Escape(*item.Details);
    return text;
}

void AnalyticsLogContentController::OnCellSelected(int index) {
    if (!_analyticsLog || index < 0 || index >= _analyticsLog->Size()) return;
    ShowDetails(DetailsOf(*_analyticsLog->ItemAtIndex(index)));
}

void AnalyticsLogContentController::OnHyperlinkClicked(const std::string& linkId) { engine::Clipboard::Set(linkId); }

void AnalyticsLogContentController::OnSendFindMeButtonClicked() { Analytics::AnalyticsEvents::LogFindMeEvent(); }

std::optional<std::string> AnalyticsLogContentController::OnExportToFileButtonClicked() {
    std::string body;
    if (_analyticsLog)
        for (int i = _analyticsLog->Size() - 1; i >= 0; --i)
            body += Analytics::AnalyticsLog::PrettyPrint(*_analyticsLog->ItemAtIndex(i)) + "\n";
    return WriteExport("AnalyticsLog.txt", body);
}

int AnalyticsLogContentController::GetNumberOfCellsInTableView(TableView&) {
    return _analyticsLog ? _analyticsLog->Size() : 0;
}

float AnalyticsLogContentController::GetHeightForCellIndexInTableView(TableView&, int) {
    return LogTableViewCell::HeightFor(32.f, 40.f, 52.f);
}

TableViewCell* AnalyticsLogContentController::GetCellForIndexInTableView(TableView& table, int index) {
    auto* cell = dynamic_cast<AnalyticsLogTableViewCell*>(table.GetReusableCell("AnalyticsLogTableViewCell"));
    if (!cell) cell = AnalyticsLogTableViewCell::Build();
    if (_analyticsLog && index >= 0 && index < _analyticsLog->Size()) cell->SetItem(_analyticsLog->ItemAtIndex(index));
    return cell;
}

// The server-log page.

ScalableServerLogContentController* ScalableServerLogContentController::Build(engine::Transform* parent) {
    engine::Image* panel = F::CreatePanel(parent, "ScalableServerLogContent", UIDataSets::Color("Surface/Panel"), 0.f);
    panel->GetRectTransform()->Stretch();
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<ScalableServerLogContentController>();
    Frame f = BuildFrame(parent, "ScalableServerLog", c, panel->GetRectTransform());
    float x = 0.f;
    engine::Button* clear = ControlButton(f.controls, "ClearButton", "Hub.Debug.Clear", x, 90.f);
    c->_severitySlider = SeveritySlider(f.controls, x, c->_severityLabel, 1.f);
    c->_exportToFileButton = ControlButton(f.controls, "ExportToFileButton", "Hub.Debug.Export", x);
    c->_exportToFileButton->GetGameObject()->SetActive(DisplayPreferences::Current().IsDesktop());
    c->_severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(c->_severity)));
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

void ScalableServerLogContentController::OnDestroy() {
    SetScalableServerLog(nullptr);
    LogContentController::OnDestroy();
}

void ScalableServerLogContentController::SetScalableServerLog(Log* log, HubOnlineServices* owner) {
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
            if (!self) return;
            std::lock_guard<std::recursive_mutex> lock(self->mutex);
            const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), self->_all.size());
            self->_all.insert(self->_all.begin() + static_cast<std::ptrdiff_t>(at), item);
            if (!active()) return;
            const std::size_t before = self->_items.size();
            self->Refilter();
            self->UpdateSummary();
            if (self->_items.size() > before && self->_tableView) self->_tableView->InsertCellAtIndex(self->FilteredIndexOf(at));
        },
        [self, active](int index, const Log::Item&) {
            if (!self) return;
            std::lock_guard<std::recursive_mutex> lock(self->mutex);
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

void ScalableServerLogContentController::Refilter() {
    _items.clear();
    _itemsIndex.clear();
    for (std::size_t i = 0; i < _all.size(); ++i)
        if (_all[i].Verbosity >= _severity) {
            _items.push_back(_all[i]);
            _itemsIndex.push_back(i);
        }
}

int ScalableServerLogContentController::FilteredIndexOf(std::size_t logIndex) const {
    for (std::size_t k = 0; k < _itemsIndex.size(); ++k)
        if (_itemsIndex[k] == logIndex) return static_cast<int>(k);
    return -1;
}

void ScalableServerLogContentController::UpdateSummary() {
    if (!_messageLabel) return;
    _messageLabel->SetText(_scalableServerLog ? Orvo::Format("{0} / {1} messages", _items.size(), _all.size())
                                              : std::string());
}

void ScalableServerLogContentController::Reload() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    _all.clear();
    if (_scalableServerLog)
        for (int i = 0, n = _scalableServerLog->Size(); i < n; ++i) _all.push_back(_scalableServerLog->ItemAtIndex(i));
    Refilter();
    UpdateSummary();
    if (_tableView) _tableView->ReloadData();
}

void ScalableServerLogContentController::OnClearButtonClicked() {
    if (_scalableServerLog) _scalableServerLog->Clear();
}

void ScalableServerLogContentController::OnServeritySliderValueChanged(float value) {
    _severity = VerbosityOf(value);
    if (_severityLabel) _severityLabel->SetText(Orvo::Format("Verbose: {0}", VerbosityName(_severity)));
    Reload();
}

void ScalableServerLogContentController::OnCellSelected(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    const Log::Item& item = _items[static_cast<std::size_t>(index)];
    std::string text = Orvo::Format("{0} ({1})\n", item.RequestName.value_or(std::string()),
                                    item.RequestNumber ? std::to_string(*item.RequestNumber) : std::string());
    text += "#" + (item.PacketId ? std::to_string(*item.PacketId) : std::string()) + "\n\n" + item.Details;
    ShowDetails(W::Escape(text));
}

std::optional<std::string> ScalableServerLogContentController::OnExportToFileButtonClicked() {
    std::string body;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) body += it->PrintedForm() + "\n\n";
    }
    auto path = WriteExport("ServerLog.txt", body);
    if (path && DiagnosticPages::RevealInFinder) DiagnosticPages::RevealInFinder(*path);
    return path;
}

int ScalableServerLogContentController::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(_items.size()); }

float ScalableServerLogContentController::GetHeightForCellIndexInTableView(TableView& table, int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return 0.f;
    return ScalableServerLogTableViewCell::MeasureHeight(_items[static_cast<std::size_t>(index)], table.ContentWidth());
}

TableViewCell* ScalableServerLogContentController::GetCellForIndexInTableView(TableView& table, int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    const Log::Item& item = _items[static_cast<std::size_t>(index)];
    if (static_cast<int>(item.Type) < 0 || static_cast<int>(item.Type) > 4) return nullptr;
    auto* cell = dynamic_cast<ScalableServerLogTableViewCell*>(
        table.GetReusableCell(ScalableServerLogTableViewCell::ReuseIdentifierFor(item.Type)));
    if (!cell) cell = ScalableServerLogTableViewCell::Build(item.Type);
    cell->Log = _scalableServerLog;
    cell->SetItem(item);
    return cell;
}

// The hub tabs.


template <typename Controller>
void LogContent<Controller>::DisposeDisplayedContent() {
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

void ConsoleContent::LoadDisplayedContent(DisplayMode mode) {
    if (_root || _controller) return;
    auto* c = LoadFromSkin<ConsoleContentController>(&CommunityHubSkin::consoleContentPrefabs,
                                                    &CommunityHubSkin::consoleContentIcons, mode,
                                                    "Incomplete ConsoleContentContent Prefab");
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    c->SetConsole(m_Console);
}

void ConsoleContent::OnTabSelected() {
    if (_controller) _controller->Reload();
}

void AnalyticsLogContent::LoadDisplayedContent(DisplayMode mode) {
    if (_root || _controller) return;
    auto* c = LoadFromSkin<AnalyticsLogContentController>(&CommunityHubSkin::analyticsLogContentPrefabs,
                                                         &CommunityHubSkin::analyticsLogContentIcons, mode,
                                                         "Incomplete AnalyticsLogContent Prefab");
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    Analytics::AnalyticsManager* manager = Analytics::AnalyticsManager::Instance();
    c->SetAnalyticsLog(manager ? manager->GetAnalyticsLog() : nullptr);
}

void ScalableServerLogContent::LoadDisplayedContent(DisplayMode mode) {
    if (_root || _controller) return;
    auto* c = LoadFromSkin<ScalableServerLogContentController>(&CommunityHubSkin::scalableServerLogContentPrefabs,
                                                              &CommunityHubSkin::scalableServerLogContentIcons, mode,
                                                              "Incomplete ScalableServerLogContent Prefab");
    if (!c) return DisposeDisplayedContent();
    _controller = c;
    HubOnlineServices* services = HubOnlineServices::Current();
    c->SetScalableServerLog(services ? services->Server().GetScalableServerLog() : nullptr, services);
}

void ScalableServerLogContent::OnTabSelected() {
    if (_controller) _controller->Reload();
}

template class LogContent<ConsoleContentController>;
template class LogContent<AnalyticsLogContentController>;
template class LogContent<ScalableServerLogContentController>;

void DiagnosticPages::FillSkin(CommunityHubSkin& skin) {
    skin.consoleContentPrefabs.generic = [](engine::Transform* parent) {
        return ConsoleContentController::Build(parent)->GetGameObject();
    };
    skin.analyticsLogContentPrefabs.generic = [](engine::Transform* parent) {
        return AnalyticsLogContentController::Build(parent)->GetGameObject();
    };
    skin.scalableServerLogContentPrefabs.generic = [](engine::Transform* parent) {
        return ScalableServerLogContentController::Build(parent)->GetGameObject();
    };
    skin.onlineCommandRoomContentPrefabs.generic = [](engine::Transform* parent) {
        return OnlineCommandRoomContentController::Build(parent)->GetGameObject();
    };
}

// The set of pages.

HubDebugPages::HubDebugPages(const Fennick::RuntimeConfig::DebugToolsParameters& parameters) {
    if (parameters.enableConsole) {
        m_Console = std::make_unique<Foundation::Console>(parameters.consoleSize);
        m_Console->StartListening();
        m_ConsolePage = std::make_unique<ConsoleContent>(m_Console.get());
    }
    if (parameters.enableOnlineCommandRoom) m_CommandRoom = std::make_unique<OnlineCommandRoomContent>();
    if (parameters.enableScalableServerLog) m_ServerLog = std::make_unique<ScalableServerLogContent>();
    if (parameters.enableAnalytics) m_AnalyticsLog = std::make_unique<AnalyticsLogContent>();
}

HubDebugPages::~HubDebugPages() {
    for (CommunityHubContent* page : Pages()) page->DisposeDisplayedContent();
    if (m_Console) m_Console->StopListening();
}

std::vector<CommunityHubContent*> HubDebugPages::Pages() const {
    std::vector<CommunityHubContent*> pages;
    if (m_ConsolePage) pages.push_back(m_ConsolePage.get());
    if (m_CommandRoom) pages.push_back(m_CommandRoom.get());
    if (m_ServerLog) pages.push_back(m_ServerLog.get());
    if (m_AnalyticsLog) pages.push_back(m_AnalyticsLog.get());
    return pages;
}

void HubDebugPages::AddTo(CommunityHub& hub) {
    for (CommunityHubContent* page : Pages()) hub.AddContent(page);
}

void HubDebugPages::RemoveFrom(CommunityHub& hub) {
    for (CommunityHubContent* page : Pages()) hub.RemoveContent(page);
}

void HubDebugPages::Update() {
    if (m_Console) m_Console->HandleThreadedLogMessages();
}

}  // namespace CorvaneNet::UserInterface
