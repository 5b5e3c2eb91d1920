// The settings widgets of the creation pages. Each shows one option of the game to create, read from and
// written to an online-parameters record; in edit mode its arrows change the option, in display mode (an
// existing game) they are hidden and nothing changes the record. An option of an expansion shows its icon.
#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_RulesTypes.h"
#include "saves/OnlineGameParameters.h"

class QV_GameInfo;

namespace UI {

class GameCreationSetting : public engine::MonoBehaviour {
public:
    Fennick::SaveModule::OnlineGameParameters* Record = nullptr;
    bool EditMode = false;
    EGameExtension Extension = EGameExtension::None;
    std::function<void()> OnSettingChanged;
    // The tooltip text of the info button.
    std::string InfoKey;

    engine::Text* TxtElement = nullptr;
    engine::Button* BtnPrev = nullptr;
    engine::Button* BtnNext = nullptr;
    engine::Image* IconExtension = nullptr;

    // Takes the record and the mode, then redraws.
    void Bind(Fennick::SaveModule::OnlineGameParameters* record, bool editMode);
    // Reads the record and shows it.
    virtual void UpdateUI();
    virtual void OnPrevious() {}
    virtual void OnNext() {}

    // A row: previous arrow, text, next arrow and the expansion's icon, at (x, y) of the parent, 40 high.
    template <typename T>
    static T* Build(engine::Transform* parent, const std::string& name, float x, float y, float width)
    {
        engine::GameObject* row = MakeRow(parent, name, x, y, width);
        T* setting = row->AddComponent<T>();
        setting->Wire(row);
        return setting;
    }

    // The game info the menus fill, when there is one.
    static QV_GameInfo* SharedGameInfo();
    static std::string OnOff(bool on);

protected:
    void Changed();
    void PlaySelectSound() const;
    void SetIconShown(bool shown);

private:
    static engine::GameObject* MakeRow(engine::Transform* parent, const std::string& name, float x, float y,
                                       float width);
    void Wire(engine::GameObject* row);
};

// An on/off option. Turning on an unspecified (-1) option turns it on; the expansions keep their decks in step.
class GameCreationToggleSetting : public GameCreationSetting {
public:
    enum class EKind {
        BotSwap,
        Draft,
        ExtendedStart,
        OndrelPhase,
        Ranked,
        UseTR63,
        Hestrels,
        Drovia,
        SoloChallengeDrovia,
        SolarPhase,
    };
    EKind Kind = EKind::Draft;
    std::string localisationKey;
    int m_Value = -1;

    void Configure(EKind kind, const std::string& key, EGameExtension extension = EGameExtension::None);
    int GetSavedValue() const;
    void Save();
    void Toggle();
    void UpdateUI() override;
    void OnPrevious() override { Toggle(); }
    void OnNext() override { Toggle(); }

private:
    int* Field() const;
};

}  // namespace UI
