/*
 * Steps a Text component through Values, one every ChangeDelay seconds. Start finds the component
 * and takes the label's own text as input when the values need one; StartAnimation then launches
 * the Cycle coroutine, which calls ShowNext after each wait. ShowNext builds the label from the
 * current value and _input. Until Start has set _text, StartAnimation launches no coroutine and
 * ShowNext does nothing.
 */
#include "engine/ui/TextCycle.h"

#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"

namespace engine {
namespace {

// A composite format of one text argument: "{0}", "{0,8}", "{0,-8}" and "{0:...}" (a format string is
// ignored for text) give the argument, "{{" and "}}" a brace; any other item stays as written.
std::string FormatWithText(const std::string& format, const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = c == '{' ? format.find('}', i) : std::string::npos;
        // "{0}" is the shortest item, its brace two places on, so "{}" and "{1}" fail here. Only
        // the opening brace is written; the following passes copy the rest.
        if (close == std::string::npos || close < i + 2 || format[i + 1] != '0') {
            out += c;
            continue;
        }
        std::string spec = format.substr(i + 2, close - i - 2);
        if (const auto colon = spec.find(':'); colon != std::string::npos) spec.resize(colon);
        int width = 0;
        if (!spec.empty()) {
            // spec is now what stood between the 0 and any colon, such as ",-8". The size test
            // keeps substr(2) inside the string.
            const bool left = spec.size() > 1 && spec[1] == '-';
            const std::string digits = spec.substr(left ? 2 : 1);
            if (spec[0] != ',' || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
                out += c;
                continue;
            }
            width = std::stoi(digits) * (left ? -1 : 1);
        }
        // A negative width pads on the right: "{0,-8}" with "abc" gives "abc" and five spaces,
        // "{0,5}" gives two spaces and "abc".
        const std::size_t pad = static_cast<std::size_t>(std::abs(width)) > text.size()
                                    ? static_cast<std::size_t>(std::abs(width)) - text.size()
                                    : 0;
        out += width < 0 ? text + std::string(pad, ' ') : std::string(pad, ' ') + text;
        i = close;
    }
    return out;
}

}  // namespace

void TextCycle::Start()
{
    if (Values.size() < 2) {
        Debug::LogError("No values to cycle in " + GetGameObject()->GetName(), this);
        return;
    }
    _text = GetComponent<Text>();
    if (!_text) {
        Debug::LogError("TextCycle needs a Text component on " + GetGameObject()->GetName(), this);
        return;
    }
    if (!IsActiveAndEnabled()) return;
    // Read before the first ShowNext overwrites the label. If neither condition holds, _input is
    // left alone.
    if (!ReplaceText.empty() || Values[0].find("{0}") != std::string::npos) _input = _text->GetText();
    StartAnimation(true);
}

void TextCycle::StartAnimation(const std::string& input, bool reset)
{
    _input = input;
    StartAnimation(reset);
}

void TextCycle::StartAnimation(bool reset)
{
    StopCycle();
    GetGameObject()->SetActive(true);
    if (_text) {
        // Set ahead of SetEnabled below, so that an OnEnable raised by it does not start the cycle
        // again.
        _isStarted = true;
        m_Cycle = StartCoroutine(Cycle());
        if (reset) {
            // ShowNext steps before it shows, so -1 brings up Values[0] at once, while the
            // coroutine waits a full delay first. Without reset the cycle goes on from the present
            // index.
            _currentIndex = -1;
            ShowNext();
        }
    }
    SetEnabled(true);
}

void TextCycle::OnEnable()
{
    if (_text && !_isStarted) StartAnimation(true);
}

void TextCycle::OnDisable()
{
    if (_text && _isStarted) StopCycle();
}

void TextCycle::StopCycle()
{
    if (m_Cycle.IsValid()) StopCoroutine(m_Cycle);
    m_Cycle = {};
}

Task TextCycle::Cycle()
{
    for (;;) {
        co_await WaitForSeconds(ChangeDelay);
        if (IsActiveAndEnabled()) ShowNext();
    }
}

void TextCycle::ShowNext()
{
    if (Values.empty() || !_text) return;
    // With three values the index runs 0, 1, 2, 0. The empty test above keeps the divisor from
    // being zero.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(Values.size());
    const std::string& value = Values[static_cast<std::size_t>(_currentIndex)];
    if (_input.empty()) {
        _text->SetText(value);
    } else if (ReplaceText.empty()) {
        _text->SetText(FormatWithText(value, _input));
    } else {
        std::string out;
        std::size_t from = 0;
        // Searching resumes after each match in _input, so a value that itself contains
        // ReplaceText is not replaced again: "Wait." with "." and ".." gives "Wait..". ReplaceText
        // is not empty in this branch, which is what moves from forward.
        for (std::size_t at; (at = _input.find(ReplaceText, from)) != std::string::npos; from = at + ReplaceText.size())
            out += _input.substr(from, at - from) + value;
        out += _input.substr(from);
        _text->SetText(out);
    }
}

bool TextCycle::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    // The chain stops at the first field that fails; those read before it keep their new values.
    return Read(f, "ChangeDelay", ChangeDelay) && Read(f, "Values", Values) && Read(f, "ReplaceText", ReplaceText);
}

}  // namespace engine
