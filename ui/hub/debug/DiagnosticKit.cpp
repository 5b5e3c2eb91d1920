/*
 * Supplies the common frame and helpers of the developer pages. BuildFrame creates the summary,
 * the controls line, the log table and the details panel, and stores them in the controller, which
 * later switches between log and details. A ControlsFlow component on the controls line wraps the
 * buttons each frame and moves both panels down when the number of lines changes. WriteExport puts
 * a common header before a page's text and saves it in the export folder.
 */
#include "ui/hub/debug/DiagnosticKit.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/CoreApplication.h"
#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/core/UrlOpener.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/DiagnosticPages.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

namespace fs = std::filesystem;

namespace DiagnosticKit {

// There is no default case, so a compiler that checks switches can point out a new severity; a
// value outside the five gives an empty string.
const char* VerbosityName(Verbosity v)
{
    switch (v) {
    case Verbosity::DEBUG: return "DEBUG";
    case Verbosity::INFO: return "INFO";
    case Verbosity::WARNING: return "WARNING";
    case Verbosity::ERROR: return "ERROR";
    case Verbosity::FATAL: return "FATAL";
    }
    return "";
}

// Truncates, then clamps: 2.9 gives 2 and 7 gives 4. The cast relies on the Verbosity values
// running from 0 to 4.
Verbosity VerbosityOf(float value)
{
    const int v = std::clamp(static_cast<int>(value), 0, 4);
    return static_cast<Verbosity>(v);
}

// Cuts off whatever follows the first six digits, such as an alpha part.
std::string RGB(engine::Color c) { return c.ToHex().substr(0, 6); }

// Lays a page's controls out left to right in lines as wide as the page, and keeps the log and the details panel
// below the last line, so that a page as narrow as a quarter of the screen shows every control.
class ControlsFlow : public engine::MonoBehaviour {
public:
    static constexpr float kTop = 44.f, kLine = 36.f, kGap = 8.f;
    std::vector<engine::WeakRef<engine::RectTransform>> below;

protected:
    void LateUpdate() override
    {
        auto* own = dynamic_cast<engine::RectTransform*>(GetTransform());
        if (!own) return;
        const float width = own->GetSize().x;
        float x = 0.f, y = 0.f;
        for (std::size_t i = 0; i < own->GetChildCount(); ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(own->GetChild(i));
            if (!child || !child->GetGameObject()->GetActiveSelf()) continue;
            const engine::Vector2 size = child->GetSizeDelta();
            // Wraps when the next control would cross the right edge. At width 400 three buttons
            // of 120 stand at 0, 128 and 256; a fourth would reach 384 + 120 = 504, so it starts a
            // new line at y 44. Testing x first keeps a control wider than the page from leaving
            // an empty line above it.
            if (x > 0.f && x + size.x > width) {
                x = 0.f;
                y += kLine + kGap;
            }
            F::Place(child, x, y + (kLine - size.y) / 2.f, size.x, size.y);
            x += size.x + kGap;
        }
        const float height = y + kLine;
        // Offsets are written only when the line count changes. The exact float comparison works
        // because equal line counts repeat the same sums.
        if (height == m_Height) return;
        m_Height = height;
        own->SetOffsetMin({16.f, -(kTop + height)});
        own->SetOffsetMax({-16.f, -kTop});
        // One line puts the panels' top at 44 + 36 + 8 = 88 units down, two lines at 132. The
        // references are weak, so a destroyed panel is skipped.
        for (const auto& panel : below)
            if (panel) panel->SetOffsetMax({-10.f, -(kTop + height + 8.f)});
    }

private:
    // No real height is negative, so the first pass always applies the offsets.
    float m_Height = -1.f;
};

// Fills the controller's fields as it goes, so the controller must exist beforehand. The top
// offsets set here are provisional: ControlsFlow replaces them on its first pass.
Frame BuildFrame(engine::Transform* parent, const std::string& name, LogContentController* controller,
                 engine::RectTransform* root)
{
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
    // The 52 units at the top leave room for the close button, which ends at 8 + 36 = 44.
    sr->SetOffsetMax({-8.f, -52.f});
    engine::Text* text =
        F::CreateText(content, "", 13, UIDataSets::Color("Text/Primary"), engine::TextAnchor::UpperLeft);
    text->GetGameObject()->SetName("DetailsLabel");
    text->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    controller->_detailsLabel = text;
    engine::Button* close = W::Button(dr, "CloseDetailsButton", "Hub.Debug.CloseDetails", 8.f, 8.f, 120.f, 36.f);
    controller->_detailsContent = details->GetGameObject();
    flow->below = {engine::WeakRef<engine::RectTransform>(log), engine::WeakRef<engine::RectTransform>(dr)};
    // The button may outlive the controller, so its handler holds a weak reference and does
    // nothing once the controller is gone.
    engine::WeakRef<LogContentController> self(controller);
    close->OnClick().Subscribe([self] {
        if (self) self->OnCloseDetailsButtonClicked();
    });
    return f;
}

// The x given here is just a starting position, since ControlsFlow places the children again in
// sibling order. Creation order therefore decides the order on screen, and width is what lasts.
engine::Button* ControlButton(engine::RectTransform* controls, const std::string& name, const std::string& key,
                              float& x, float width)
{
    engine::Button* b = W::Button(controls, name, key, x, 0.f, width, 36.f);
    x += width + 8.f;
    return b;
}

engine::Slider* SeveritySlider(engine::RectTransform* controls, float& x, engine::WeakRef<engine::Text>& label,
                               float value)
{
    label = W::Label(controls, "SeverityLabel", "", 14, x, 0.f, 150.f, 36.f, engine::TextAnchor::MiddleLeft);
    x += 156.f;
    engine::Slider* slider = F::CreateSlider(controls, 0.f, 4.f, value);
    slider->GetGameObject()->SetName("SeveritySlider");
    F::Place(UI::PageView::RectOf(slider), x, 8.f, 140.f, 20.f);
    x += 152.f;
    return slider;
}

// The export's header lines: product, version, engine, online layer, date, and an empty line.
std::string ExportHeader()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 19 characters and a terminator, well within 32.
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    std::string text = "Product: " + engine::Application::GetProductName() + "\n";
    text += "Version: " + engine::Application::GetVersion() + "\n";
    text += "Engine: Solwend engine\n";
    text += std::string("Online layer: ") + CorvaneNet::Foundation::CoreApplication::SdkVersion() + "\n";
    text += std::string("Date: ") + date + "\n\n";
    return text;
}

// Writes an export; the path, or none (logged) when the file cannot be made.
std::optional<std::string> WriteExport(const std::string& fileName, const std::string& body)
{
    std::error_code ec;
    const fs::path folder = DiagnosticPages::ExportFolder();
    // The error code is not examined here; if the folder is absent, the write below fails and its
    // error is logged.
    fs::create_directories(folder, ec);
    const fs::path path = folder / fileName;
    std::string error;
    if (!engine::ReplaceFile(path, ExportHeader() + body, error)) {
        Log::Error("Cannot write the export file " + path.string() + ": " + error);
        return std::nullopt;
    }
    return path.string();
}

// A directory is opened itself; for any other path its parent is opened, so '/data/Debug/a.txt'
// opens '/data/Debug'.
void DefaultReveal(const std::string& path)
{
    // The path is the application's own file or folder; it is passed as one argument, never through a shell, and
    // the opener is left to init, so no press leaves an exited child behind.
    const std::string target = fs::is_directory(path) ? path : fs::path(path).parent_path().string();
    if (!engine::UrlOpener::StartDetached("xdg-open", target)) Log::Warning("Cannot reveal " + path);
}

}  // namespace DiagnosticKit

}  // namespace CorvaneNet::UserInterface
