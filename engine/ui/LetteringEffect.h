// Letters of the label on its object fade in one by one, each after its own random delay in
// [0, textAnimTime), over charAnimTime, following alphaCurve (time 0..1 to alpha 0..1). The alphas go to
// the label per laid-out character, and the label draws each character with its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphics.h"

namespace engine {

class LetteringEffect : public MonoBehaviour {
public:
    float textAnimTime = 1.f;
    float charAnimTime = 0.15f;
    AnimationCurve alphaCurve;

    // Alpha (0..255) of a laid-out character; 255 until its routine first writes it.
    std::uint8_t GetCharacterAlpha(std::size_t index) const { return index < m_Alpha.size() ? m_Alpha[index] : 255; }
    std::size_t GetRoutineCount() const { return m_CoroutineList.size(); }
    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task AnimateCharacter(std::size_t index, float delay);
    // Reads the laid-out characters again when the label's text changed since the last read.
    void RefreshText(bool force);

    Text* m_Text = nullptr;
    std::string m_SourceText;  // the label's text at the last read
    std::vector<std::string> m_Characters;
    std::vector<std::uint8_t> m_Alpha;
    std::vector<Coroutine> m_CoroutineList;
};

}  // namespace engine
