// Letters of the label on its object fade in one by one, each after its own random delay in
// [0, textAnimTime), over charAnimTime, following alphaCurve (time 0..1 to alpha 0..1). The alpha of each
// character of the label's plain text (tags stripped) is kept here; the text renderer draws runs whole,
// so the per-letter alpha is state for now and does not change what is drawn.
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

    // Alpha (0..255) of a character of the plain text; 255 until its routine first writes it.
    std::uint8_t GetCharacterAlpha(std::size_t index) const { return index < m_Alpha.size() ? m_Alpha[index] : 255; }
    std::size_t GetRoutineCount() const { return m_CoroutineList.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task AnimateCharacter(std::size_t index, float delay);
    // Reads the label's text again when it changed since the last read.
    void RefreshText();

    Text* m_Text = nullptr;
    std::string m_LaidOut;  // plain text of the last read
    std::vector<std::uint8_t> m_Alpha;
    std::vector<Coroutine> m_CoroutineList;
};

}  // namespace engine
