// What a widget's tooltip says: keys (or texts) that fill the trigger's shared TooltipPanelView each time the
// panel shows. Add it beside a TooltipTrigger.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace UI {

class TooltipTrigger;
class TooltipPanelView;

class TooltipContent : public engine::MonoBehaviour {
public:
    std::string TitleKey, BodyKey;
    // Texts used instead of the keys when set (outside text escaped by the caller).
    std::string Title, Body;

    // A trigger on the widget showing panel, saying the keys' texts; the widget keeps both components.
    static TooltipTrigger* Attach(engine::GameObject* widget, TooltipPanelView* panel, const std::string& titleKey,
                                  const std::string& bodyKey);

    // An icon that says what it stands for: its image takes the pointer and shows the icon's meaning.
    static TooltipTrigger* AttachToIcon(engine::GameObject* icon, TooltipPanelView* panel, const std::string& iconName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Listens to the trigger on the same object (once it is there).
    void Bind();
    void Fill(bool shown);
    std::uint64_t m_Token = 0;
    const TooltipTrigger* m_Bound = nullptr;
};

}  // namespace UI
