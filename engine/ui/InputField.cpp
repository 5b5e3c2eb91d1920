/*
 * Edits text held as bytes, with the caret and the selection anchor kept as byte offsets into it.
 * The event handlers turn focus on and off, hand keys to ProcessKey and typed text to Insert;
 * their edits are made on a copy and passed to Set, the one place that replaces m_Text, clamps the
 * offsets, refreshes the label and raises onValueChanged. LateUpdate refreshes the label again,
 * because an input method's composition changes without going through Set. InputCaret reads the
 * offsets back from the field above it to draw the selection and the caret.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Get and Set test their own function separately and fall back to memory, so install both or
// neither; with one alone, reads and writes would go to different places.
struct ClipboardFns {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::string memory;
};
ClipboardFns& Clip()
{
    static ClipboardFns c;
    return c;
}

}  // namespace

std::string Clipboard::Get() { return Clip().get ? Clip().get() : Clip().memory; }
void Clipboard::Set(const std::string& text)
{
    if (Clip().set) Clip().set(text);
    else Clip().memory = text;
}
void Clipboard::Install(std::function<std::string()> get, std::function<void(const std::string&)> set)
{
    Clip().get = std::move(get);
    Clip().set = std::move(set);
}

void InputField::Set(std::string text, bool notify)
{
    // The limit counts code points, so the cut walks whole ones and cannot split a character: a
    // limit of 2 on UTF-8 "héllo" keeps "hé", which is 3 bytes.
    if (characterLimit > 0 && CodePointCount(text) > static_cast<std::size_t>(characterLimit)) {
        std::size_t end = 0;
        for (int i = 0; i < characterLimit; ++i) end = NextCodePoint(text, end);
        text.resize(end);
    }
    // Equal text returns before the event, so a listener that writes back the same value does not
    // set off another round.
    if (text == m_Text) return;
    m_Text = std::move(text);
    // Both offsets are brought inside the new text before the label and the listeners read them.
    m_Caret = std::min(m_Caret, m_Text.size());
    m_Anchor = std::min(m_Anchor, m_Text.size());
    UpdateLabel();
    if (notify) onValueChanged.Raise(m_Text);
}

std::string InputField::DisplayText() const
{
    if (contentType != ContentType::Password) return m_Text;
    // The mask has one byte per code point, so a byte offset in m_Text is not an offset in the
    // mask; code that needs one counts code points up to the caret.
    return std::string(CodePointCount(m_Text), '*');
}

std::string InputField::Composing() const
{
    // Composed text belongs to the focused field alone; without this check each field's label
    // would show it.
    if (!m_Focused || Input::CompositionString().empty()) return {};
    const std::string& c = Input::CompositionString();
    return contentType == ContentType::Password ? std::string(CodePointCount(c), '*') : c;
}

std::string InputField::ShownText() const
{
    std::string shown = DisplayText();
    std::string composing = Composing();
    if (composing.empty()) return shown;
    std::size_t at = contentType == ContentType::Password ? CodePointCount(std::string_view(m_Text).substr(0, m_Caret))
                                                          : std::min(m_Caret, shown.size());
    return shown.insert(at, composing);
}

void InputField::UpdateLabel()
{
    if (Text* t = textComponent.Get()) {
        // Typed markup has to appear as plain characters, or the caret offsets would not match
        // what is drawn.
        t->supportRichText = false;
        t->SetText(ShownText());
        // The input method shows its candidates under the field being typed in.
        if (m_Focused)
            if (RectTransform* r = t->GetRectTransform()) {
                // CaretOffset is in canvas units and the screen rect is not, so the ratio of the
                // two widths converts it; the floor of 1 avoids dividing by an empty rect's width.
                Rect sr = r->GetScreenRect();
                Input::SetCompositionRect(
                    {sr.x + CaretOffset(m_Caret) * (sr.width / std::max(1.f, r->GetRect().width)), sr.y},
                    {1.f, sr.height});
            }
    }
    // The placeholder also hides during composition, when m_Text can still be empty but the label
    // is not.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_Text.empty() && Composing().empty());
}

void InputField::SetCaretPosition(std::size_t p)
{
    m_Caret = m_Anchor = std::min(p, m_Text.size());
    m_BlinkStart = static_cast<float>(Time::GetUnscaledTime());
}

void InputField::SelectAll()
{
    m_Anchor = 0;
    m_Caret = m_Text.size();
}

std::string InputField::GetSelectedText() const
{
    // The anchor is where the selection began and the caret where it ends, so either can be the
    // larger offset.
    std::size_t a = std::min(m_Anchor, m_Caret), b = std::max(m_Anchor, m_Caret);
    return m_Text.substr(a, b - a);
}

bool InputField::CaretVisible() const
{
    if (!m_Focused) return false;
    if (caretBlinkRate <= 0.f) return true;
    float t = static_cast<float>(Time::GetUnscaledTime()) - m_BlinkStart;
    // The caret shows for the first half of each period: at a rate of 0.85 that is about 0.59 s of
    // 1.18 s. Resetting m_BlinkStart therefore makes it visible at once after a move.
    return std::fmod(t * caretBlinkRate, 1.f) < 0.5f;
}

void InputField::ActivateInputField()
{
    if (m_Focused || readOnly) return;
    m_Focused = true;
    // Kept so that a cancel can put back the text as it was when editing began.
    m_OriginalText = m_Text;
    SetCaretPosition(m_Text.size());
}

void InputField::DeactivateInputField(bool canceled)
{
    if (!m_Focused) return;
    // Focus is dropped before any event is raised, so a listener that deactivates the field again
    // returns at the top and onEndEdit is not raised twice. On cancel, onValueChanged comes before
    // onEndEdit if the text had changed.
    m_Focused = false;
    if (canceled) Set(m_OriginalText, true);
    m_Anchor = m_Caret;
    onEndEdit.Raise(m_Text);
}

std::string InputField::Filter(const std::string& typed) const
{
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t next = NextCodePoint(typed, i);
        std::string cp = typed.substr(i, next - i);
        // Advanced before the tests below, because their continue statements would otherwise meet
        // the same character forever.
        i = next;
        unsigned char c = static_cast<unsigned char>(cp[0]);
        // Control characters are dropped, tabs included; a line break passes only where the line
        // type lets Enter add one.
        if (c < 0x20 && !(c == '\n' && lineType == LineType::MultiLineNewline)) continue;
        if (c == 0x7f) continue;
        switch (contentType) {
        case ContentType::IntegerNumber:
            if (!(std::isdigit(c) ||
                  (c == '-' && m_Caret == 0 && m_Text.find('-') == std::string::npos && out.empty())))
                continue;
            break;
        // The accepted part of this call is not yet in m_Text, so out is searched for a point as
        // well: "1.2.3" pasted into an empty field becomes "1.23".
        case ContentType::DecimalNumber:
            if (!(std::isdigit(c) ||
                  (c == '.' && m_Text.find('.') == std::string::npos && out.find('.') == std::string::npos) ||
                  (c == '-' && m_Caret == 0 && out.empty())))
                continue;
            break;
        case ContentType::Alphanumeric:
            if (!(cp.size() == 1 && std::isalnum(c))) continue;
            break;
        default: break;
        }
        out += cp;
    }
    return out;
}

void InputField::DeleteSelection()
{
    if (!HasSelection()) return;
    std::size_t a = std::min(m_Anchor, m_Caret), b = std::max(m_Anchor, m_Caret);
    std::string t = m_Text;
    t.erase(a, b - a);
    // The offsets collapse to the start of the gap before Set, so listeners see a caret that fits
    // the shortened text and no selection.
    m_Caret = m_Anchor = a;
    Set(t, true);
}

void InputField::Insert(const std::string& typed)
{
    if (readOnly) return;
    // Filtering comes before the deletion: input that is rejected entirely leaves the selection in
    // place.
    std::string add = Filter(typed);
    if (add.empty()) return;
    DeleteSelection();
    if (characterLimit > 0) {
        // Room is counted after the selection has gone, so replaced characters make space: with a
        // limit of 5 and "llo" selected in "hello", 3 more fit. The comparison comes first because
        // the unsigned subtraction would wrap if the text were already longer than the limit.
        std::size_t room = CodePointCount(m_Text) >= static_cast<std::size_t>(characterLimit)
                               ? 0
                               : characterLimit - CodePointCount(m_Text);
        std::size_t end = 0;
        for (std::size_t i = 0; i < room && end < add.size(); ++i) end = NextCodePoint(add, end);
        add.resize(end);
        if (add.empty()) return;
    }
    std::string t = m_Text;
    t.insert(m_Caret, add);
    // The caret is after the typed text before the change is told: a listener that rewrites the text reads it
    // there, and the caret the listener sets is the one that stays.
    m_Caret = m_Anchor = m_Caret + add.size();
    m_BlinkStart = static_cast<float>(Time::GetUnscaledTime());
    Set(t, true);
}

bool InputField::ProcessKey(KeyCode key, bool shift, bool control)
{
    // With Shift the anchor stays put, so the same move extends the selection instead of
    // collapsing it.
    auto move = [&](std::size_t to) {
        m_Caret = to;
        if (!shift) m_Anchor = to;
        m_BlinkStart = static_cast<float>(Time::GetUnscaledTime());
    };
    switch (key) {
    case KeyCode::Backspace:
        if (readOnly) return false;
        if (HasSelection()) DeleteSelection();
        else if (m_Caret > 0) {
            // Removes a whole code point, which may be several bytes.
            std::size_t p = PreviousCodePoint(m_Text, m_Caret);
            std::string t = m_Text;
            t.erase(p, m_Caret - p);
            m_Caret = m_Anchor = p;
            Set(t, true);
        }
        return true;
    case KeyCode::Delete:
        if (readOnly) return false;
        if (HasSelection()) DeleteSelection();
        else if (m_Caret < m_Text.size()) {
            std::size_t n = NextCodePoint(m_Text, m_Caret);
            std::string t = m_Text;
            t.erase(m_Caret, n - m_Caret);
            Set(t, true);
        }
        return true;
    case KeyCode::LeftArrow:
        // Without Shift an arrow first collapses the selection to the edge on its side and does
        // not step: for offsets 2 to 5, Left goes to 2 and Right to 5.
        if (HasSelection() && !shift) move(std::min(m_Anchor, m_Caret));
        else move(PreviousCodePoint(m_Text, m_Caret));
        return true;
    case KeyCode::RightArrow:
        if (HasSelection() && !shift) move(std::max(m_Anchor, m_Caret));
        else move(NextCodePoint(m_Text, m_Caret));
        return true;
    case KeyCode::Home: move(0); return true;
    case KeyCode::End: move(m_Text.size()); return true;
    case KeyCode::A:
        if (!control) return false;
        SelectAll();
        return true;
    case KeyCode::C:
        if (!control) return false;
        // A password is not copied, but the key still counts as handled.
        if (contentType != ContentType::Password && HasSelection()) Clipboard::Set(GetSelectedText());
        return true;
    case KeyCode::X:
        if (!control) return false;
        if (contentType != ContentType::Password && HasSelection() && !readOnly) {
            Clipboard::Set(GetSelectedText());
            DeleteSelection();
        }
        return true;
    case KeyCode::V:
        if (!control) return false;
        // Pasting goes through Insert, so the read-only flag, the filter and the character limit
        // apply to it too.
        Insert(Clipboard::Get());
        return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        // In a MultiLineNewline field plain Enter adds a line and Control+Enter submits; the other
        // line types submit either way. onSubmit is raised before onEndEdit.
        if (lineType == LineType::MultiLineNewline && !control) {
            Insert("\n");
            return true;
        }
        onSubmit.Raise(m_Text);
        DeactivateInputField(false);
        return true;
    case KeyCode::Escape: DeactivateInputField(true); return true;
    default: return false;
    }
}

void InputField::OnSelect(BaseEventData& data)
{
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data)
{
    // Losing the selection keeps the edited text; it is Escape that restores the original.
    DeactivateInputField(false);
    Selectable::OnDeselect(data);
}

void InputField::OnUpdateSelected(BaseEventData& data)
{
    if (!m_Focused) return;
    // Keys belong to the input method while it composes.
    if (!Input::CompositionString().empty()) {
        data.Use();
        return;
    }
    static const KeyCode keys[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
                                   KeyCode::Home,      KeyCode::End,    KeyCode::A,         KeyCode::C,
                                   KeyCode::X,         KeyCode::V,      KeyCode::Return,    KeyCode::KeypadEnter,
                                   KeyCode::Escape};
    bool shift = Input::Shift(), control = Input::Control();
    for (KeyCode k : keys)
        if (Input::GetKeyRepeat(k) &&
            (control || !(k == KeyCode::A || k == KeyCode::C || k == KeyCode::X || k == KeyCode::V)))
            ProcessKey(k, shift, control);
    // Focus is tested again because Enter or Escape in the loop may have ended editing, and text
    // from the same frame must not be added afterwards. With Control held no text goes in, so a
    // shortcut does not also type its letter.
    if (m_Focused && !control && !Input::InputString().empty()) Insert(Input::InputString());
    data.Use();
}

float InputField::CaretOffset(std::size_t pos) const
{
    Text* t = textComponent.Get();
    if (!t) return 0.f;
    std::string shown = DisplayText();
    std::size_t displayPos = pos;
    // After a two-byte first character, byte offset 2 becomes mask offset 1.
    if (contentType == ContentType::Password) displayPos = CodePointCount(std::string_view(m_Text).substr(0, pos));
    bool bold = t->fontStyle == Text::FontStyle::Bold || t->fontStyle == Text::FontStyle::BoldAndItalic;
    bool italic = t->fontStyle == Text::FontStyle::Italic || t->fontStyle == Text::FontStyle::BoldAndItalic;
    std::string composed;
    std::string_view prefix = std::string_view(shown).substr(0, std::min(displayPos, shown.size()));
    // While composing, the caret stands inside the composed text, at the input method's cursor.
    if (std::string composing = Composing(); !composing.empty() && pos == m_Caret) {
        std::size_t cut = 0;
        for (int i = 0; i < Input::CompositionCursor() && cut < composing.size(); ++i)
            cut = NextCodePoint(composing, cut);
        composed = std::string(prefix) + composing.substr(0, cut);
        prefix = composed;
    }
    // The offset is measured from the last line break before the position, so it is an x on that
    // line and not along the whole text.
    std::size_t lineStart = prefix.rfind('\n');
    if (lineStart != std::string_view::npos) prefix = prefix.substr(lineStart + 1);
    return ActiveFontMetrics().Advance(prefix, static_cast<float>(t->fontSize), bold, italic, t->font);
}

std::size_t InputField::PositionFromScreen(Vector2 screenPoint) const
{
    Text* t = textComponent.Get();
    if (!t) return m_Text.size();
    RectTransform* rt = t->GetRectTransform();
    Vector2 local = rt->ScreenToLocal(screenPoint);
    float x = local.x - rt->GetRect().x;
    std::size_t best = 0;
    float bestDist = 1e9f;
    // Tries each code point boundary, the end of the text included, and keeps the nearest; on a
    // tie the earlier one stays.
    for (std::size_t p = 0;; p = NextCodePoint(m_Text, p)) {
        float d = std::abs(CaretOffset(p) - x);
        if (d < bestDist) {
            bestDist = d;
            best = p;
        }
        if (p >= m_Text.size()) break;
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (!m_Focused) {
        Select();
        ActivateInputField();
    }
    // The click is placed after activation, since ActivateInputField moves the caret to the end of
    // the text.
    std::size_t p = PositionFromScreen(data.position);
    m_Caret = p;
    if (!Input::Shift()) m_Anchor = p;
    m_BlinkStart = static_cast<float>(Time::GetUnscaledTime());
}

void InputField::OnPointerClick(PointerEventData& data)
{
    if (data.clickCount >= 2 && m_Focused) SelectAll();
}

// The drag needs no setup: OnPointerDown has already placed the anchor it extends from.
void InputField::OnBeginDrag(PointerEventData&) {}

void InputField::OnDrag(PointerEventData& data)
{
    if (!m_Focused || data.button != PointerEventData::InputButton::Left) return;
    m_Caret = PositionFromScreen(data.position);
}

void InputField::OnSubmit(BaseEventData& data)
{
    if (!m_Focused && IsInteractable()) ActivateInputField();
    data.Use();
}

void InputField::LateUpdate() { UpdateLabel(); }

void InputField::OnCloned(const Component& original, const CloneMap& map)
{
    Selectable::OnCloned(original, map);
    // The references are mapped so that a clone drives its own label and placeholder when they
    // were cloned with it.
    if (Text* t = textComponent.Raw()) textComponent = map.Remap(t);
    if (Graphic* p = placeholder.Raw()) placeholder = map.Remap(p);
    // Fresh events keep the original's listeners from being called for edits in the clone.
    onValueChanged = Event<const std::string&>{};
    onEndEdit = Event<const std::string&>{};
    onSubmit = Event<const std::string&>{};
    m_Focused = false;
}

std::uint64_t InputCaret::DrawnState() const
{
    InputField* field = GetComponentInParent<InputField>();
    // The zero for an unfocused field matches Populate, which draws nothing then.
    return field && field->IsFocused() ? Graphic::DrawnState() : 0;
}

void InputCaret::Populate(const DrawContext& ctx)
{
    InputField* field = GetComponentInParent<InputField>();
    if (!field || !field->IsFocused()) return;
    Text* t = field->textComponent.Get();
    if (!t) return;
    RectTransform* tr = t->GetRectTransform();
    Canvas* canvas = tr->GetCanvas();
    float s = canvas ? canvas->GetRootCanvas()->GetScaleFactor() : ctx.scale;
    Rect r = tr->GetScreenRect();
    const TextLayoutResult& layout = t->GetLayout();
    // Text layout works in canvas units: the screen rect is divided by the scale going in, and the
    // resulting offset is multiplied by it again below.
    Vector2 block = t->BlockOffset(layout, {0.f, 0.f, r.width / s, r.height / s});
    float lineH = ActiveFontMetrics().LineHeight(static_cast<float>(t->fontSize)) * s;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < field->GetCaretPosition() && i < field->GetText().size(); ++i)
        if (field->GetText()[i] == '\n') ++lines;
    float top = r.y + block.y * s + lines * lineH;
    std::size_t a = std::min(field->GetSelectionAnchor(), field->GetCaretPosition());
    std::size_t b = std::max(field->GetSelectionAnchor(), field->GetCaretPosition());
    if (a != b) {
        float x0 = r.x + field->CaretOffset(a) * s, x1 = r.x + field->CaretOffset(b) * s;
        Color c = field->selectionColor;
        c.a *= ctx.alpha;
        ctx.list->FillRect({x0, top, x1 - x0, lineH}, c);
    }
    if (field->CaretVisible()) {
        float x = r.x + field->CaretOffset(field->GetCaretPosition()) * s;
        Color c = field->caretColor;
        c.a *= ctx.alpha;
        // The bar is 1.5 canvas units wide but at least one pixel: at scale 0.5 the 0.75 is raised
        // to 1. It is inset by a tenth of the line height at top and bottom.
        ctx.list->FillRect({x, top + lineH * 0.1f, std::max(1.f, 2.f * s * 0.75f), lineH * 0.8f}, c);
    }
}

}  // namespace engine
