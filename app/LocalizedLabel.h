// A text widget's localization key: the widget shows the key's text through the localization front door and
// shows it again whenever the language changes, so pages already built follow a new language at once. A text
// that someone else has written since is left as it is.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace Fennick {

class LocalizedLabel : public engine::MonoBehaviour {
public:
    // Adds the label to the text's object (or reuses it) and shows the key's text now.
    static LocalizedLabel* Attach(engine::Text* text, const std::string& key);
    // A label whose object never woke gets no destroy callback: it stops listening here too.
    ~LocalizedLabel() override;

    const std::string& Term() const { return m_Term; }
    void SetTerm(const std::string& key);
    void Refresh();

protected:
    void OnDestroy() override;

private:
    std::string m_Term;
    // The text this label last wrote.
    std::optional<std::string> m_Shown;
    engine::Text* m_Text = nullptr;
    engine::EventToken m_Token = 0;
};

}  // namespace Fennick
