// The settings panel of a creation page: the column of settings widgets for a local, online or solo game. In
// edit mode the widgets change the record they are given; in display mode they show an existing game's options.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/frontend/creation/GameCreationSetting.h"

namespace UI {

class GameSettingsPanel : public engine::MonoBehaviour {
public:
    enum class EKind { Local, Online, Solo };
    static GameSettingsPanel* Build(engine::Transform* parent, EKind kind, float x, float y, float width);

    std::vector<GameCreationSetting*> m_Settings;
    Fennick::SaveModule::OnlineGameParameters* Record = nullptr;
    bool EditMode = false;

    // Every widget takes the record and the mode and redraws.
    void Refresh(Fennick::SaveModule::OnlineGameParameters* record, bool editMode);
    // The widget of that object name, or none.
    GameCreationSetting* Find(const std::string& name) const;
    // The fold-out of the additional decks: shown or hidden over the settings above it.
    engine::GameObject* AdditionalCards = nullptr;
    void ToggleAdditionalCards();

    // Names the game it shows when that game is online.
    void OnEnable() override;
    // Writes the configuration, which keeps the options edited here, unless the program is quitting.
    void OnDestroy() override;

private:
    bool m_Refreshing = false;
};

}  // namespace UI
