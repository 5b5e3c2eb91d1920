/*
 * Start launches one coroutine per visible character; each writes its own slot in a shared alpha
 * array, which is then handed whole to the label. The routines re-read the characters when the
 * label's text changes, but no routines are added for new text.
 */
#include "engine/ui/LetteringEffect.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
bool IsVisible(const std::string& character)
{
    // The cast is needed because isspace is undefined for negative values; a multi-byte character
    // counts as visible.
    return !(character.size() == 1 && std::isspace(static_cast<unsigned char>(character[0])));
}
}  // namespace

void LetteringEffect::RefreshText(bool force)
{
    if (!force && m_Text->GetText() == m_SourceText) return;
    m_SourceText = m_Text->GetText();
    m_Characters = m_Text->GetLaidOutCharacters();
    // Slots that survive keep their alpha, so running fades carry on by index; added slots start
    // at 255.
    m_Alpha.resize(m_Characters.size(), 255);
}

void LetteringEffect::Start()
{
    m_Text = GetComponent<Text>();
    if (!m_Text) return;
    RefreshText(true);
    constexpr std::int32_t kSteps = 1 << 24;
    for (std::size_t i = 0; i < m_Characters.size(); ++i) {
        if (!IsVisible(m_Characters[i])) continue;
        float delay = static_cast<float>(engine::Random::Range(0, kSteps)) / static_cast<float>(kSteps) * textAnimTime;
        m_CoroutineList.push_back(StartCoroutine(AnimateCharacter(i, delay)));
    }
}

void LetteringEffect::OnDestroy()
{
    for (const Coroutine& c : m_CoroutineList)
        if (c.IsValid()) StopCoroutine(c);
}

Task LetteringEffect::AnimateCharacter(std::size_t index, float delay)
{
    // Negative time is the wait: with a delay of 0.5 nothing is written until 0.5 s of frame time
    // has passed.
    float timeSpent = -delay;
    while (timeSpent < charAnimTime) {
        timeSpent += Time::GetDeltaTime();
        if (timeSpent > 0.f && IsLive(m_Text)) {
            RefreshText(false);
            // The last step can overshoot, so the cap ends the fade at t = 1; 0.06 s of 0.15 gives
            // 0.4.
            float t = std::min(timeSpent / charAnimTime, 1.f);
            float a = std::clamp(alphaCurve.Evaluate(t), 0.f, 1.f);
            if (index < m_Alpha.size()) m_Alpha[index] = static_cast<std::uint8_t>(a * 255.f);
            m_Text->SetCharacterAlphas(m_Alpha);
        }
        co_await WaitForFrame();
    }
}

// "alphaCurve": [[time, value], ...]
bool LetteringEffect::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    if (!Read(f, "textAnimTime", textAnimTime) || !Read(f, "charAnimTime", charAnimTime)) return false;
    auto it = f.find("alphaCurve");
    if (it == f.end()) return true;
    if (!it->is_array()) return false;
    // Keys are gathered aside so that a malformed entry leaves the current curve unchanged.
    std::vector<std::pair<float, float>> keys;
    for (const auto& k : *it) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
        keys.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    alphaCurve.keys = std::move(keys);
    return true;
}

}  // namespace engine
