/*
 * Builds, fills and colours the rows of three log tables: console, analytics and server traffic. A
 * static Build makes a row's objects and colour table; SetItem then writes one log entry into the
 * labels and has Paint choose colours by severity. Console and analytics rows share one template
 * layout, while server rows have a layout per item type, each with its own reuse identifier.
 * Server rows also read the log every frame to follow a request on its way.
 */
#include "ui/hub/debug/DiagnosticPages.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/debug/DiagnosticKit.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

using namespace DiagnosticKit;
namespace SS = Network::ScalableServer;

// Cells.

void LogTableViewCell::Paint(Verbosity verbosity, bool bubbleOnly)
{
    // Starting from the defaults gives INFO, which has no entry in the colour tables built below,
    // its colours, and clears those a reused row had before. If a severity is listed twice, the
    // later entry wins.
    engine::Color bubble = _defaultBubbleColor, text = _defaultTextColor;
    for (const auto& s : _bubbleColorSettings)
        if (s.severity == verbosity) {
            bubble = s.bubbleColor;
            text = s.textColor;
        }
    if (_bubble) _bubble->color = bubble;
    // Server rows stop here: their colour entries leave the text colour empty, so applying it
    // would overwrite the label colours set in Build.
    if (bubbleOnly) return;
    if (_messageLabel) _messageLabel->color = text;
    if (_stackLabel) _stackLabel->color = text;
}

float LogTableViewCell::HeightFor(float small, float regular, float big)
{
    switch (DisplayPreferences::Current().GetInterfaceDisplayMode()) {
    case DisplayPreferences::DisplayMode::Small: return small;
    case DisplayPreferences::DisplayMode::Big: return big;
    default: return regular;
    }
}

namespace {

// The row is created without a parent, so the caller has to place it. Without a stack line
// _stackLabel is left untouched, which is why Paint and SetItem test it before use.
template <typename Cell>
Cell* BuildCell(const std::string& name, bool withStack)
{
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
    // With a stack line the message stops 20 units above the bubble's bottom, where the stack
    // strip (4 to 20) begins, so the two meet without overlapping.
    message->GetRectTransform()->SetOffsetMin({10.f, withStack ? 20.f : 4.f});
    message->GetRectTransform()->SetOffsetMax({-10.f, -4.f});
    cell->_messageLabel = message;
    if (withStack) {
        engine::Text* stack = F::CreateText(bubble->GetRectTransform(), "", 11, UIDataSets::Color("Text/Muted"),
                                            engine::TextAnchor::LowerLeft);
        stack->GetGameObject()->SetName("StackLabel");
        stack->ellipsis = true;
        // SetItem writes the stack text unescaped, so with rich text on, a type name in angle
        // brackets could be read as a tag.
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

ConsoleTableViewCell* ConsoleTableViewCell::Build()
{
    return BuildCell<ConsoleTableViewCell>("ConsoleTableViewCell", true);
}

// Shortens an entry to its first line. If that is the whole message or exceeds 100 characters, the
// text before the first '{' is used instead: 'Sent {"a":1}' becomes 'Sent ', dropping the body.
// With no '{', find returns npos and substr keeps the whole message. An entry without a logger
// message shows its complete log string and no module tag.
std::string ConsoleTableViewCell::RowText(const Foundation::Console::Item& item)
{
    const std::string message = item.CorvLoggerMessage.value_or(std::string());
    if (message.empty()) return W::Escape(item.CompleteLogString);
    std::string shortForm = message.substr(0, message.find('\n'));
    if (shortForm == message || shortForm.size() > 100) shortForm = message.substr(0, message.find('{'));
    return "<b>[" + W::Escape(item.CorvLoggerModule.value_or(std::string())) + "]</b> " + W::Escape(shortForm);
}

void ConsoleTableViewCell::SetItem(const Foundation::Console::Item& item)
{
    Item = item;
    if (_messageLabel) _messageLabel->SetText(RowText(item));
    // A missing trace writes an empty string, so a reused row loses the old one.
    if (_stackLabel) _stackLabel->SetText(item.TopOfStackTrace.value_or(std::string()));
    Paint(item.Verbosity, false);
}

AnalyticsLogTableViewCell* AnalyticsLogTableViewCell::Build()
{
    return BuildCell<AnalyticsLogTableViewCell>("AnalyticsLogTableViewCell", false);
}

void AnalyticsLogTableViewCell::SetItem(const Analytics::AnalyticsLog::ItemPtr& item)
{
    Item = item;
    if (!item) return;
    std::string text = "<b>" + W::Escape(item->EventType) + "</b>";
    if (item->MainInfo && !item->MainInfo->empty()) text += " " + W::Escape(*item->MainInfo);
    if (_messageLabel) _messageLabel->SetText(text);
    Paint(item->Severity, false);
}

// There is one identifier per bubble layout, and Build stores the same string in the cell.
// RequestToBeSent and RequestBeingSent share the last one, so Update can move a row between them
// while its layout still fits.
std::string ScalableServerLogTableViewCell::ReuseIdentifierFor(ItemType type)
{
    return type == ItemType::RequestReceived ? "ScalableServerLogTableViewCellReceived"
           : type == ItemType::Message       ? "ScalableServerLogTableViewCellMessage"
                                             : "ScalableServerLogTableViewCellSent";
}

ScalableServerLogTableViewCell* ScalableServerLogTableViewCell::Build(ItemType type)
{
    const std::string name = ReuseIdentifierFor(type);
    engine::RectTransform* r = F::CreateRect(name, nullptr);
    auto* cell = r->GetGameObject()->AddComponent<ScalableServerLogTableViewCell>();
    cell->_reuseIdentifier = name;
    const bool received = type == ItemType::RequestReceived;
    engine::Image* bubble = F::CreatePanel(r, "Bubble", UIDataSets::Color("Surface/Row"), 6.f);
    // Position shows direction: received rows span 0 to 0.8 of the width, messages 0.1 to 0.9 and
    // sent ones 0.2 to 1. All are 0.8 wide, the factor MeasureHeight relies on.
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
    engine::Text* name_ =
        F::CreateText(header, "", 13, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    name_->GetGameObject()->SetName("RequestNameLabel");
    name_->fontStyle = engine::Text::FontStyle::Bold;
    // Names and summaries are shown as they arrive, unescaped, so both labels have rich text off.
    name_->supportRichText = false;
    name_->GetRectTransform()->SetAnchors({0.f, 0.f}, {0.7f, 1.f});
    name_->GetRectTransform()->SetOffsetMin({0.f, 0.f});
    name_->GetRectTransform()->SetOffsetMax({0.f, 0.f});
    cell->_requestNameLabel = name_;
    engine::Text* packet =
        F::CreateText(header, "", 12, UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleRight);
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
    // These margins (26 above, 6 below, 10 on either side) are repeated as constants in
    // MeasureHeight; change both together.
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

// Packet 12 reads '(->) #12' when still to be sent, '(...) #12' while being sent and '#12' for
// every other type. Without an id the mark and the '#' remain.
std::string ScalableServerLogTableViewCell::PacketIdText(const SS::ScalableServerLog::Item& item)
{
    const std::string id = item.PacketId ? std::to_string(*item.PacketId) : std::string();
    switch (item.Type) {
    case ItemType::RequestToBeSent: return "(->) #" + id;
    case ItemType::RequestBeingSent: return "(...) #" + id;
    default: return "#" + id;
    }
}

// Works out a row's height without needing a cell. At width 600 the text gets 600 * 0.8 - 20 = 460
// units, so a line with an advance of 1000 counts as ceil(2.17) = 3 lines.
float ScalableServerLogTableViewCell::MeasureHeight(const SS::ScalableServerLog::Item& item, float width)
{
    constexpr float header = 26.f, footer = 6.f;
    if (item.Summary.empty()) return header + footer;
    // The floor of 40 keeps the divisor positive: a width of 0 would otherwise give -20.
    const float textWidth = std::max(40.f, width * 0.8f - 20.f);
    engine::FontMetrics& metrics = engine::ActiveFontMetrics();
    float lines = 0.f;
    std::size_t start = 0;
    // The comparison includes the end position so that a summary ending in a line break also
    // counts its last, empty line, as one line high.
    while (start <= item.Summary.size()) {
        std::size_t end = item.Summary.find('\n', start);
        const std::string line = item.Summary.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines += std::max(1.f, std::ceil(metrics.Advance(line, 13.f, false, false) / textWidth));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return header + footer + lines * metrics.LineHeight(13.f);
}

void ScalableServerLogTableViewCell::SetItem(const SS::ScalableServerLog::Item& item)
{
    Item = item;
    if (_requestNameLabel)
        _requestNameLabel->SetText(
            Orvo::Format("{0} ({1})", item.RequestName.value_or(std::string()),
                         item.RequestNumber ? std::to_string(*item.RequestNumber) : std::string()));
    if (_summaryLabel) _summaryLabel->SetText(item.Summary);
    if (_packetIdLabel) _packetIdLabel->SetText(PacketIdText(item));
    Paint(item.Verbosity, true);
}

// Takes over just the Type from the log; name, summary and bubble colour stay as SetItem left
// them. The packet label is rewritten on each call, match or not.
void ScalableServerLogTableViewCell::Update()
{
    if (!Item || !_packetIdLabel) return;
    // The row follows its request's progress without a reload: the log's current state of the same packet.
    if (Log && Item->PacketId) {
        for (int i = 0, n = Log->Size(); i < n; ++i) {
            SS::ScalableServerLog::Item current = Log->ItemAtIndex(i);
            // Id and name must both match, and received entries and messages are passed over, so
            // an answer with the same id cannot turn a sent row into a received one. The first
            // match ends the search.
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

}  // namespace CorvaneNet::UserInterface
