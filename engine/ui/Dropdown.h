// A dropdown: a caption showing the chosen option; a click opens a list of the options above everything
// else (with a blocker behind it that closes the list on a click outside); choosing one sets the value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    std::vector<OptionData> options;
    WeakRef<Text> captionText;
    WeakRef<Image> captionImage;
    // Look of the opened list.
    float itemHeight = 32.f;
    int itemFontSize = 16;
    Color listColor = Color::FromBytes(250, 250, 252);
    Color itemTextColor = Color::FromBytes(30, 34, 44);
    Color itemSelectedColor = Color::FromBytes(205, 222, 255);
    Event<int> onValueChanged;

    int GetValue() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return m_List.Get() != nullptr; }
    GameObject* GetListObject() const { return m_List.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData& data) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int m_Value = 0;
    WeakRef<GameObject> m_List;
    WeakRef<GameObject> m_Blocker;
};

}  // namespace engine
