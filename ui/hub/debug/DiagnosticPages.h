// The hub's developer tabs, compiled into Development builds only: one page per in-memory log (the application
// log, the analytics log, the game-server traffic log), each a virtualised table of the log's rows with a summary
// line, a details panel opened by a row and a few buttons; and the set of debug pages the debug switches ask for.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsLog.h"
#include "app/DebugConsole.h"
#include "app/RuntimeConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "online/server/ScalableServerLog.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/kit/ITableViewDataSource.h"
#include "ui/hub/kit/TableViewCell.h"

namespace CorvaneNet::UserInterface {

class HubOnlineServices;

class TableView;
class OnlineCommandRoomContent;

namespace DiagnosticPages {
// Puts the page templates of this file and of the command room into the skin.
void FillSkin(CommunityHubSkin& skin);
// Shows a file or folder in the desktop's file browser; tests replace it.
extern std::function<void(const std::string& path)> RevealInFinder;
// The folder the exports go to: the data folder's "Debug".
std::string ExportFolder();
// The value the key-value viewer shows for a key: secrets (refresh tokens, key material, passwords) never.
bool IsSecretKey(const std::string& key);
}  // namespace DiagnosticPages

struct BubbleColorSetting {
    Orvo::Log::Verbosity severity = Orvo::Log::Verbosity::DEBUG;
    engine::Color bubbleColor, textColor;
};

// A row of a log: a bubble with one or two labels.
class LogTableViewCell : public TableViewCell {
public:
    engine::WeakRef<engine::Image> _bubble;
    engine::WeakRef<engine::Text> _messageLabel, _stackLabel;
    engine::Color _defaultBubbleColor, _defaultTextColor;
    std::vector<BubbleColorSetting> _bubbleColorSettings;

    // Paints the bubble (and, unless bubbleOnly, the labels) for the verbosity: the defaults, then every setting
    // of that severity, the last one winning.
    void Paint(Orvo::Log::Verbosity verbosity, bool bubbleOnly);
    // The fixed row height of the interface's display mode.
    static float HeightFor(float small, float regular, float big);
};

class ConsoleTableViewCell : public LogTableViewCell {
public:
    std::optional<Foundation::Console::Item> Item;
    static ConsoleTableViewCell* Build();
    void SetItem(const Foundation::Console::Item& item);
    // The row's text: the whole line, or the module in bold and a short form of the message.
    static std::string RowText(const Foundation::Console::Item& item);
};

class AnalyticsLogTableViewCell : public LogTableViewCell {
public:
    Analytics::AnalyticsLog::ItemPtr Item;
    static AnalyticsLogTableViewCell* Build();
    void SetItem(const Analytics::AnalyticsLog::ItemPtr& item);
};

class ScalableServerLogTableViewCell : public LogTableViewCell {
public:
    using ItemType = Network::ScalableServer::ScalableServerLog::ItemType;
    engine::WeakRef<engine::Text> _requestNameLabel, _packetIdLabel, _summaryLabel;
    engine::WeakRef<engine::RectTransform> _header, _footer;
    std::optional<Network::ScalableServer::ScalableServerLog::Item> Item;
    // The log the row follows for its packet id, and the row's place in it.
    Network::ScalableServer::ScalableServerLog* Log = nullptr;

    static ScalableServerLogTableViewCell* Build(ItemType type);
    static std::string ReuseIdentifierFor(ItemType type);
    void SetItem(const Network::ScalableServer::ScalableServerLog::Item& item);
    // "(->) #id" queued, "(...) #id" being written, "#id" otherwise.
    static std::string PacketIdText(const Network::ScalableServer::ScalableServerLog::Item& item);
    // The row height for a summary at a width: the summary's lines and the header and footer.
    static float MeasureHeight(const Network::ScalableServer::ScalableServerLog::Item& item, float width);

protected:
    void Update() override;
};

// What the three log pages share: the table, the summary, the details panel.
class LogContentController : public engine::MonoBehaviour, public ITableViewDataSource {
public:
    enum class ContentType { Log = 0, Details = 1 };

    engine::WeakRef<TableView> _tableView;
    engine::WeakRef<engine::Text> _messageLabel, _detailsLabel;
    engine::WeakRef<engine::GameObject> _logContent, _detailsContent;

    std::optional<ContentType> DisplayedContent() const { return _displayedContent; }
    void SetDisplayedContent(std::optional<ContentType> content);
    void OnCloseDetailsButtonClicked();
    virtual void Reload() = 0;
    virtual void OnClearButtonClicked() = 0;
    virtual void OnCellSelected(int index) = 0;
    std::string SummaryText() const { return _messageLabel ? _messageLabel->GetText() : std::string(); }
    std::string DetailsText() const { return _detailsLabel ? _detailsLabel->GetText() : std::string(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowDetails(const std::string& text);
    std::optional<ContentType> _displayedContent;
    engine::EventToken m_Selected = 0;
};

class ConsoleContentController : public LogContentController {
public:
    using Item = Foundation::Console::Item;
    engine::WeakRef<engine::Text> _severityLabel;
    engine::WeakRef<engine::Slider> _severitySlider;
    engine::WeakRef<engine::Button> _keyValueStoreButton, _deleteAllButton, _revealLogFileButton,
        _revealLocalFilesButton;

    static ConsoleContentController* Build(engine::Transform* parent);
    Foundation::Console* GetConsole() const { return _console; }
    void SetConsole(Foundation::Console* console);
    Orvo::Log::Verbosity Threshold() const { return _verbosity; }
    int InfosCount() const { return _infosCount; }
    int WarningsCount() const { return _warningsCount; }
    int ErrorsCount() const { return _errorsCount; }

    void Reload() override;
    void OnClearButtonClicked() override;
    void OnCellSelected(int index) override;
    void OnServeritySliderValueChanged(float value);
    void OnKeyValueStoreButtonClicked();
    void OnDeleteAllButtonClicked();
    void RevealLogFileInFinderButtonClicked();
    void RevealLocalFilesInFinderButtonClicked();
    // The text the key-value button puts into the details panel.
    static std::string KeyValueStoreText();

    int GetNumberOfCellsInTableView(TableView& tableView) override;
    float GetHeightForCellIndexInTableView(TableView& tableView, int index) override;
    TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Recount();
    void Count(const Item& item, int by);
    void Refilter();
    void UpdateSummary();
    int FilteredIndexOf(std::size_t logIndex) const;
    Foundation::Console* _console = nullptr;
    Orvo::Log::Verbosity _verbosity = Orvo::Log::Verbosity::DEBUG;
    // Indices into the console, in log order.
    std::vector<std::size_t> _items;
    int _infosCount = 0, _warningsCount = 0, _errorsCount = 0;
};

class AnalyticsLogContentController : public LogContentController {
public:
    engine::WeakRef<engine::Button> _exportToFileButton, _findMeButton;
    engine::Color _defaultPropertyColor, _headerPropertyColor, _standardPropertyColor, _customPropertyColor;

    static AnalyticsLogContentController* Build(engine::Transform* parent);
    Analytics::AnalyticsLog* GetAnalyticsLog() const { return _analyticsLog; }
    void SetAnalyticsLog(Analytics::AnalyticsLog* log);

    void Reload() override;
    void OnClearButtonClicked() override;
    void OnCellSelected(int index) override;
    // Writes "AnalyticsLog.txt" into the export folder; the path, or none when the file cannot be made.
    std::optional<std::string> OnExportToFileButtonClicked();
    void OnSendFindMeButtonClicked();
    void OnHyperlinkClicked(const std::string& linkId);
    std::string DetailsOf(const Analytics::AnalyticsLog::Item& item) const;

    int GetNumberOfCellsInTableView(TableView& tableView) override;
    float GetHeightForCellIndexInTableView(TableView& tableView, int index) override;
    TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) override;

protected:
    void OnDestroy() override;

private:
    void UpdateSummary();
    Analytics::AnalyticsLog* _analyticsLog = nullptr;
};

class ScalableServerLogContentController : public LogContentController {
public:
    using Log = Network::ScalableServer::ScalableServerLog;
    engine::WeakRef<engine::Text> _severityLabel;
    engine::WeakRef<engine::Slider> _severitySlider;
    engine::WeakRef<engine::Button> _exportToFileButton;

    static ScalableServerLogContentController* Build(engine::Transform* parent);
    Log* GetScalableServerLog() const { return _scalableServerLog; }
    // With the services that own the log: the page lets the log go when they are destroyed before it.
    void SetScalableServerLog(Log* log, HubOnlineServices* owner = nullptr);
    Orvo::Log::Verbosity Threshold() const { return _severity; }
    int FilteredCount() const { return static_cast<int>(_items.size()); }

    void Reload() override;
    void OnClearButtonClicked() override;
    void OnCellSelected(int index) override;
    void OnServeritySliderValueChanged(float value);
    std::optional<std::string> OnExportToFileButtonClicked();

    int GetNumberOfCellsInTableView(TableView& tableView) override;
    float GetHeightForCellIndexInTableView(TableView& tableView, int index) override;
    TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) override;

protected:
    void OnDestroy() override;

private:
    void Refilter();
    void UpdateSummary();
    int FilteredIndexOf(std::size_t logIndex) const;
    Log* _scalableServerLog = nullptr;
    engine::EventToken m_OwnerToken = 0;
    Orvo::Log::Verbosity _severity = Orvo::Log::Verbosity::INFO;
    // A copy of the log's items (the log's callbacks run under its lock), the filtered ones and their places.
    std::vector<Log::Item> _all, _items;
    std::vector<std::size_t> _itemsIndex;
    std::recursive_mutex mutex;
};

// The hub tab of one log page.
template <typename Controller>
class LogContent : public CommunityHubContent {
public:
    Layout DisplayedLayout() const override { return Layout::Tab; }
    void DisposeDisplayedContent() override;
    Controller* GetController() const { return _controller.Get(); }

protected:
    engine::WeakRef<Controller> _controller;
};

class ConsoleContent : public LogContent<ConsoleContentController> {
public:
    explicit ConsoleContent(Foundation::Console* console) : m_Console(console) {}
    std::string ToString() const override { return "ConsoleContent"; }
    void LoadDisplayedContent(DisplayMode mode) override;
    void OnTabSelected() override;

private:
    Foundation::Console* m_Console;
};

class AnalyticsLogContent : public LogContent<AnalyticsLogContentController> {
public:
    std::string ToString() const override { return "AnalyticsLogContent"; }
    void LoadDisplayedContent(DisplayMode mode) override;
};

class ScalableServerLogContent : public LogContent<ScalableServerLogContentController> {
public:
    std::string ToString() const override { return "ScalableServerLogContent"; }
    void LoadDisplayedContent(DisplayMode mode) override;
    void OnTabSelected() override;
};

// The debug pages of the switches, in the order console, command room, server log, analytics log; added to and
// removed from the hub together. Owns the console it shows.
class HubDebugPages {
public:
    explicit HubDebugPages(const Fennick::RuntimeConfig::DebugToolsParameters& parameters);
    ~HubDebugPages();
    void AddTo(CommunityHub& hub);
    void RemoveFrom(CommunityHub& hub);
    // Main thread, each frame: the console takes the lines logged since.
    void Update();
    std::vector<CommunityHubContent*> Pages() const;
    Foundation::Console* GetConsole() const { return m_Console.get(); }

private:
    std::unique_ptr<Foundation::Console> m_Console;
    std::unique_ptr<ConsoleContent> m_ConsolePage;
    std::unique_ptr<OnlineCommandRoomContent> m_CommandRoom;
    std::unique_ptr<ScalableServerLogContent> m_ServerLog;
    std::unique_ptr<AnalyticsLogContent> m_AnalyticsLog;
};

}  // namespace CorvaneNet::UserInterface
