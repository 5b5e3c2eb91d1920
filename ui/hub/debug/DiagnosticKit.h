// What the developer pages share: the page frame (summary line, controls laid out in lines, the log table and
// the details panel), the control buttons and the severity slider, the severity names, and the export files.
#pragma once

#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"

namespace CorvaneNet::UserInterface {

class LogContentController;

namespace DiagnosticKit {

// The short names every developer page is written with (a page takes them with `using namespace DiagnosticKit`).
using Orvo::Log;
using UI::UIDataSets;
using Verbosity = Orvo::Log::Verbosity;
namespace F = engine::UiFactory;
namespace W = HubWidgets;

const char* VerbosityName(Orvo::Log::Verbosity v);
// The severity a slider value stands for (0 to 4).
Orvo::Log::Verbosity VerbosityOf(float value);
// A colour as six hex digits, for rich text.
std::string RGB(engine::Color c);

// A page: the summary line and the controls on top, the log below; the details panel over the log.
struct Frame {
    engine::RectTransform* root = nullptr;
    engine::RectTransform* controls = nullptr;
};
Frame BuildFrame(engine::Transform* parent, const std::string& name, LogContentController* controller,
                 engine::RectTransform* root);
// A button at x in the controls' line; moves x past it.
engine::Button* ControlButton(engine::RectTransform* controls, const std::string& name, const std::string& key,
                              float& x, float width = 120.f);
// The severity label and slider at x; moves x past both.
engine::Slider* SeveritySlider(engine::RectTransform* controls, float& x, engine::WeakRef<engine::Text>& label,
                               float value);
// Writes an export; the path, or none (logged) when the file cannot be made.
std::optional<std::string> WriteExport(const std::string& fileName, const std::string& body);
// Opens the desktop's file browser on the file's folder (or on the folder).
void DefaultReveal(const std::string& path);

}  // namespace DiagnosticKit

}  // namespace CorvaneNet::UserInterface
