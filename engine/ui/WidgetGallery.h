// A page with one of every widget kind, for looking at the look and for scripted interaction.
#pragma once

#include "engine/ui/UiFactory.h"

namespace engine {

struct WidgetGallery {
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
    Button* button = nullptr;
    Text* status = nullptr;
    Toggle* toggle = nullptr;
    Toggle* radioA = nullptr;
    Toggle* radioB = nullptr;
    Slider* slider = nullptr;
    Text* sliderValue = nullptr;
    Scrollbar* scrollbar = nullptr;
    ScrollRect* scrollView = nullptr;
    InputField* input = nullptr;
    Dropdown* dropdown = nullptr;
    CanvasGroup* fadedGroup = nullptr;
    int clicks = 0;
};

// Builds the gallery in the active scene; extraRows adds rows to the scroll view (for load tests).
WidgetGallery* BuildWidgetGallery(int extraRows = 0);

}  // namespace engine
