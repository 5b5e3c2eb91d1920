// A label that steps through a list of texts on a fixed delay (growing dots, alternating status words).
// With an input text, each value either fills its "{0}" or replaces every ReplaceText in the input.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace engine {

class TextCycle : public MonoBehaviour {
public:
    float ChangeDelay = 0.5f;
    std::vector<std::string> Values;
    std::string ReplaceText;

    void StartAnimation(const std::string& input, bool reset = true);
    void StartAnimation(bool reset = true);
    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Cycle();
    void ShowNext();
    void StopCycle();

    Text* _text = nullptr;
    int _currentIndex = -1;
    std::string _input;
    bool _isStarted = false;
    Coroutine m_Cycle;
};

}  // namespace engine
