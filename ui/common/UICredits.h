// The credits page: the lines of a credits text scroll from a start marker to an end marker at a fixed speed,
// each drawn in the style its prefix names, with the line objects taken from one pool per style; when the
// last line has gone the end events run (the page closes itself by default).
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Graphics.h"
#include "ui/common/PageBase.h"

namespace Orvo {

class UICredits : public UI::PageBase {
public:
    struct IdentifierParameters {
        int m_fontSize = 16;
        engine::Color m_color = engine::Color::White();
        bool m_bold = false;
        int m_poolLength = 8;
        float m_spaceBefore = 0.f;
        float m_spaceAfter = 8.f;
        std::vector<engine::Text*> m_instances;
        std::vector<bool> m_instanceUsed;

        void InitializePool(engine::Transform* parent);
        engine::Text* AcquireInstance(engine::Transform* parent);
        void ReleaseInstance(engine::Text* line);
        void ReleaseAllInstances();

    private:
        engine::Text* Make(engine::Transform* parent) const;
    };

    static UICredits* Build(engine::Transform* parent);

    const std::string& CreditsFile() const { return m_creditsFile; }
    void SetCreditsFile(std::string text) { m_creditsFile = std::move(text); }
    void PrepareNextLabel();
    void NotifyOnEndCredits();
    static float GetHalfHeight(engine::Text* line);

    std::string m_creditsFile;
    engine::RectTransform* m_beginPlaceholder = nullptr;
    engine::RectTransform* m_endPlaceHolder = nullptr;
    IdentifierParameters m_default;
    std::vector<std::string> m_identifiers;
    std::vector<IdentifierParameters> m_idParameters;
    float m_baseSpeed = 60.f;
    float m_speed = 60.f;
    std::vector<std::function<void()>> m_onEndCreditsEvents;
    std::size_t ScrollingCount() const { return m_updatableElements.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    IdentifierParameters& StyleOf(int index) { return index < 0 ? m_default : m_idParameters[std::size_t(index)]; }

    std::istringstream m_reader;
    bool m_Ready = false;
    engine::Text* m_nextElement = nullptr;
    int m_nextElementParameters = -1;
    float m_spaceAfterLastElement = 0.f;
    std::vector<std::pair<int, engine::Text*>> m_updatableElements;
};

}  // namespace Orvo
