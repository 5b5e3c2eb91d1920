// Text entry: a caret and a selection in the text, typing, deleting, moving (with Shift to select),
// select-all, copy/cut/paste through the clipboard, content types, a character limit, submit and cancel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {

// The system clipboard; the window installs the platform's, tests get an in-memory one.
class Clipboard {
public:
    static std::string Get();
    static void Set(const std::string& text);
    static void Install(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public ISubmitHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Password = 4 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    WeakRef<Text> textComponent;
    WeakRef<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: none, in code points
    bool readOnly = false;
    Color caretColor = Color::FromBytes(30, 30, 30);
    Color selectionColor = Color::FromBytes(120, 170, 255, 140);
    float caretBlinkRate = 0.85f;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField(bool canceled = false);

    // Byte offsets in the text.
    std::size_t GetCaretPosition() const { return m_Caret; }
    void SetCaretPosition(std::size_t p);
    std::size_t GetSelectionAnchor() const { return m_Anchor; }
    void SelectAll();
    std::string GetSelectedText() const;
    // Whether the caret shows now (it blinks while focused).
    bool CaretVisible() const;

    // Inserts typed text at the caret, replacing the selection, filtered by the content type.
    void Insert(const std::string& typed);
    // Handles one key as the field does while focused; true when the key did something.
    bool ProcessKey(KeyCode key, bool shift, bool control);

    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    // The text as the text component shows it (masked for passwords).
    std::string DisplayText() const;
    // The label's text: the shown text with what an input method is composing at the caret.
    std::string ShownText() const;
    // Caret x offsets: where a byte offset of the text sits, from the text's left edge, in canvas units.
    float CaretOffset(std::size_t bytePosition) const;
    std::size_t PositionFromScreen(Vector2 screenPoint) const;
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void LateUpdate() override;

private:
    void Set(std::string text, bool notify);
    void DeleteSelection();
    bool HasSelection() const { return m_Anchor != m_Caret; }
    void UpdateLabel();
    std::string Composing() const;
    std::string Filter(const std::string& typed) const;

    std::string m_Text;
    std::string m_OriginalText;
    std::size_t m_Caret = 0;
    std::size_t m_Anchor = 0;
    bool m_Focused = false;
    float m_BlinkStart = 0.f;
};

// Draws the caret and selection of the input field above it in the hierarchy.
class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }
    void Populate(const DrawContext& ctx) override;
    // Nothing while its field is not focused; a focused field's caret blinks and is drawn every frame.
    std::uint64_t DrawnState() const override;
};

}  // namespace engine
