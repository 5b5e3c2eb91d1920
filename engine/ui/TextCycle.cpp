#include "engine/ui/TextCycle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace engine {

void TextCycle::Start() {
    if (Values.size() < 2) {
        Orvo::Log::Error("No values to cycle in " + GetGameObject()->GetName(), Orvo::LogTags::UI, this);
        return;
    }
    _text = GetComponent<Text>();
    if (!_text) {
        Orvo::Log::Error("TextCycle needs a Text component on " + GetGameObject()->GetName(), Orvo::LogTags::UI, this);
        return;
    }
    if (!IsActiveAndEnabled()) return;
    if (!ReplaceText.empty() || Values[0].find("{0}") != std::string::npos) _input = _text->GetText();
    StartAnimation(true);
}

void TextCycle::StartAnimation(const std::string& input, bool reset) {
    _input = input;
    StartAnimation(reset);
}

void TextCycle::StartAnimation(bool reset) {
    StopCycle();
    GetGameObject()->SetActive(true);
    if (_text) {
        _isStarted = true;
        m_Cycle = StartCoroutine(Cycle());
        if (reset) {
            _currentIndex = -1;
            ShowNext();
        }
    }
    SetEnabled(true);
}

void TextCycle::OnEnable() {
    if (_text && !_isStarted) StartAnimation(true);
}

void TextCycle::OnDisable() {
    if (_text && _isStarted) StopCycle();
}

void TextCycle::StopCycle() {
    if (m_Cycle.IsValid()) StopCoroutine(m_Cycle);
    m_Cycle = {};
}

Task TextCycle::Cycle() {
    for (;;) {
        co_await WaitForSeconds(ChangeDelay);
        if (IsActiveAndEnabled()) ShowNext();
    }
}

void TextCycle::ShowNext() {
    if (Values.empty() || !_text) return;
    _currentIndex = (_currentIndex + 1) % static_cast<int>(Values.size());
    const std::string& value = Values[static_cast<std::size_t>(_currentIndex)];
    if (_input.empty()) {
        _text->SetText(value);
    } else if (ReplaceText.empty()) {
        _text->SetText(Orvo::Format(value, _input));
    } else {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at; (at = _input.find(ReplaceText, from)) != std::string::npos; from = at + ReplaceText.size())
            out += _input.substr(from, at - from) + value;
        out += _input.substr(from);
        _text->SetText(out);
    }
}

bool TextCycle::Deserialize(const nlohmann::json& f) {
    using settings::Read;
    return Read(f, "ChangeDelay", ChangeDelay) && Read(f, "Values", Values) && Read(f, "ReplaceText", ReplaceText);
}

}  // namespace engine
