// The invitation pop-up: who invites, the game's name and every setting of the game, with accept and decline.
// The online layer pushes it with the invited game once the user may see it and closes it when the invitation is
// answered, cancelled or the link drops; the page never pops itself on its own buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/OnlineRecords.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageBase.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

class InvitePopupPage : public PageBase, public IInvitationPopupPage {
public:
    static InvitePopupPage* Build(engine::Transform* parent);

    // Shows the invited game.
    void Initialize(const Fennick::CorvaneModule::StatusReport& game) override;
    void Initialize(const CommonGameDetails& game);
    std::int64_t ShownGameId() const override { return m_GameDetails.GameId; }
    const CommonGameDetails& GameDetails() const { return m_GameDetails; }
    const quillory::Player& Inviter() const { return m_Inviter; }

    void OnAcceptInvitation();
    void OnDeclineInvitation();
    // The invitation shown was cancelled: the page closes with the cancellation message.
    void OnCancelInvitation(std::int64_t gameId) override;
    void OnInviteAnswerReceived(std::int64_t gameId, const quillory::Player& answering, bool accepted);
    void OnDisconnectedFromServer();

    // The answer goes to the online layer (the server handler's AnswerInvite); none: logged only.
    static inline std::function<void(std::int64_t gameId, bool accept)> AnswerInvite;
    // The pending invitations, to put the shown one back when the link drops; none: it is dropped.
    static inline std::function<void(const Fennick::CorvaneModule::StatusReport&)> RequeueInvitation;

    engine::Image* InviterAvatar = nullptr;
    engine::Text* PlayerInviteText = nullptr;
    engine::Text* GameVariantText = nullptr;
    engine::Text* DraftVariantText = nullptr;
    engine::Text* MapText = nullptr;
    engine::Text* HighlightDrawText = nullptr;
    engine::Text* KarmaText = nullptr;
    engine::Text* RankedText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* AIHotSwapText = nullptr;
    engine::Text* NumbPeopleGameText = nullptr;
    engine::Text* OndrelPhaseText = nullptr;
    engine::Text* DroviaNextText = nullptr;
    engine::Text* m_HestrelsText = nullptr;
    engine::Text* AdditionalActionCardText = nullptr;
    engine::Text* AdditionalCorporationText = nullptr;
    engine::Text* m_SolarPhaseText = nullptr;
    engine::Button* AcceptButton = nullptr;
    engine::Button* DeclineButton = nullptr;

protected:
    void AfterEnterStack() override;
    void BeforeExitStack() override;

private:
    void SetupGameDetails();
    void Close();
    void Attach();
    void Detach();

    CommonGameDetails m_GameDetails;
    quillory::Player m_Inviter;
    std::optional<Fennick::CorvaneModule::StatusReport> m_Report;
    std::optional<std::string> m_GameVersionCreated;
    std::vector<std::function<void()>> m_Listeners;
};

}  // namespace UI
