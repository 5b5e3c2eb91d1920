// One game of the resume list: a saved local game or one of the user's online games, with its name, seats,
// settings icons, the local player's corporation and generation, a resume button (locked for another version)
// and a forfeit or delete button. Clicking the entry opens the game's details.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "model/Solwend.pb.h"

namespace Fennick::SaveModule {
class LocalGameSave;
}

namespace UI {

class ResumeGamesPage;

class ResumeGamePageGameInfo : public engine::MonoBehaviour {
public:
    static ResumeGamePageGameInfo* Build(engine::Transform* parent);

    engine::Text* m_GameName = nullptr;
    engine::Text* m_PlayerCountText = nullptr;
    engine::Text* m_ClockText = nullptr;
    engine::Text* m_GenerationText = nullptr;
    engine::Image* m_CorporationImage = nullptr;
    engine::GameObject* m_Notification = nullptr;
    engine::GameObject* m_LockedIcon = nullptr;
    engine::GameObject* m_WaitingText = nullptr;
    engine::GameObject* m_GenerationContainer = nullptr;
    engine::RectTransform* m_Icons = nullptr;
    engine::Button* m_JoinButton = nullptr;
    engine::Image* m_JoinButtonBackground = nullptr;
    engine::Button* m_ForfeitButton = nullptr;
    engine::Button* m_DeleteButton = nullptr;
    engine::Button* m_InfoButton = nullptr;

    std::optional<Fennick::CorvaneModule::StatusReport> m_StatusReport;
    std::shared_ptr<Fennick::SaveModule::LocalGameSave> m_LocalGameSave;
    std::optional<QV_GameInfo::QV_GameInfoData> m_GameInfoData;
    std::string m_GameVersion;

    void Initialize(ResumeGamesPage* page, const Fennick::CorvaneModule::StatusReport& report);
    void Initialize(ResumeGamesPage* page, std::shared_ptr<Fennick::SaveModule::LocalGameSave> save);
    bool IsLocalGame() const { return m_LocalGameSave != nullptr; }
    void OnPlayGameTriggered();
    void OnNotAvailableGameTriggered();
    void OnForfeitGameTriggered();
    void OnGameInfoClick();
    void SetInteractableJoinButton(bool on);

    // "VS " then the other humans and the AIs of a local save.
    static std::string OpponentsText(const Fennick::SaveModule::LocalGameSave& save);
    // The names of the setting icons the game shows, in their order.
    std::vector<std::string> ShownIcons() const { return m_ShownIcons; }

private:
    void ShowIcons(bool ondrel, EBoardType map, bool drovia, bool corporateEra, bool draft, bool tr63, bool brennic,
                   bool trevan, bool hestrels, bool ranked = false);
    void ShowSummary(const SolwendProto::StateSummary* summary, int localId);
    void BindJoin(bool playable, bool compatible);
    void LoadGame();

    ResumeGamesPage* m_Page = nullptr;
    std::vector<std::string> m_ShownIcons;
};

}  // namespace UI
