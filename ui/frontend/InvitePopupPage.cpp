/*
 * Presents an invitation to an online game and passes the user's answer on. Build creates empty
 * texts and the two buttons; Initialize picks the inviter, and SetupGameDetails decodes the game's
 * configuration into the texts. A button only calls the AnswerInvite callback: the page closes
 * later, when the answer comes back as an event and reaches OnInviteAnswerReceived. Those events,
 * and the loss of the connection, are listened to only between AfterEnterStack and
 * BeforeExitStack.
 */
#include "ui/frontend/InvitePopupPage.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/ui/UiFactory.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/OnlineGameParameters.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlineAvatars.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameInfoUI.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/KarmaLevels.h"

namespace UI {

namespace {

constexpr float kWidth = 860.f;
constexpr float kHeight = 600.f;

std::string Loc(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }
std::string OnOff(bool on) { return Loc(on ? "Menus/On" : "Menus/Off"); }
// The key's text with the value as its argument; a text without a place for it gets the value after a colon.
std::string With(const std::string& key, const std::string& value)
{
    const std::string text = Loc(key);
    if (text.find("{0}") != std::string::npos) return Orvo::Format(text, value);
    return text + ": " + value;
}
bool Has(const std::optional<std::vector<std::int32_t>>& decks, int deck)
{
    // No list at all counts as no deck, so each line built from it reads as off.
    return decks && std::find(decks->begin(), decks->end(), deck) != decks->end();
}
std::int32_t ConnectedUser()
{
    // 0 stands for nobody connected; code that compares ids has to rule it out where an unknown
    // player could also carry 0.
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    return me ? me->w_w_w_id : 0;
}

}  // namespace

InvitePopupPage* InvitePopupPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<InvitePopupPage>(parent, "InvitePopupPage");
    page->m_NeedBackground = true;
    Image* window = PageView::CenteredPanel(page->GetTransform(), "Window", kWidth, kHeight);
    window->color = UIDataSets::Color("Surface/Panel");
    Transform* w = window->GetTransform();
    page->m_WindowTransform = window->GetRectTransform();
    page->InviterAvatar = UiFactory::CreatePanel(w, "InviterAvatar", UIDataSets::Color("Accent"), 32.f);
    UiFactory::Place(page->InviterAvatar->GetRectTransform(), 30.f, 24.f, 64.f, 64.f);
    // Creates a named, empty text at a fixed place in the window; the wording comes later, from
    // Initialize and SetupGameDetails.
    auto text = [&](const char* name, float x, float y, float width, float height, int size) {
        Text* t = UiFactory::CreateText(w, "", size, UIDataSets::Color("Text/Primary"), TextAnchor::UpperLeft);
        t->GetGameObject()->SetName(name);
        UiFactory::Place(t->GetRectTransform(), x, y, width, height);
        return t;
    };
    page->PlayerInviteText = text("PlayerInviteText", 110.f, 24.f, kWidth - 140.f, 90.f, PageView::TitleSize);
    // Two columns of 390: the first runs from x 30 to 420, the second from 440 to 830, which
    // leaves 30 free at the right edge of the 860 window.
    const float col1 = 30.f, col2 = kWidth / 2.f + 10.f, colWidth = kWidth / 2.f - 40.f;
    // Six rows follow at a pitch of 30, from y 128 to 278; the extra 10 after the last one starts
    // the two card lists at 318. The corporation list ends at 468, and the buttons stand at 536.
    float y = 128.f;
    const float pitch = 30.f;
    page->GameVariantText = text("GameVariantText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->MapText = text("MapText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch;
    page->DraftVariantText = text("DraftVariantText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->NumbPeopleGameText = text("NumbPeopleGameText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch;
    page->KarmaText = text("KarmaText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->RankedText = text("RankedText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch;
    page->TimeText = text("TimeText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->AIHotSwapText = text("AIHotSwapText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch;
    page->OndrelPhaseText = text("OndrelPhaseText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->DroviaNextText = text("DroviaNextText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch;
    page->m_HestrelsText = text("HestrelsText", col1, y, colWidth, 26.f, PageView::BodySize);
    page->HighlightDrawText = text("HighlightDrawText", col2, y, colWidth, 26.f, PageView::BodySize);
    y += pitch + 10.f;
    page->AdditionalActionCardText = text("AdditionalActionCardText", col1, y, colWidth, 170.f, PageView::SmallSize);
    page->AdditionalCorporationText = text("AdditionalCorporationText", col2, y, colWidth, 150.f, PageView::SmallSize);
    // The solar-phase lines repeat what the two lines above say; the layout keeps them hidden.
    page->m_SolarPhaseText = text("SolarPhaseText", col2, y + 150.f, colWidth, 40.f, PageView::SmallSize);
    page->m_SolarPhaseText->GetGameObject()->SetActive(false);
    page->DeclineButton = PageView::LocButton(w, "DeclineButton", "Menus/DeclineInvitation");
    UiFactory::Place(PageView::RectOf(page->DeclineButton), kWidth - 450.f, kHeight - 64.f, 200.f, 44.f);
    page->DeclineButton->OnClick().Subscribe([page] { page->OnDeclineInvitation(); });
    page->AcceptButton = PageView::LocButton(w, "AcceptButton", "Menus/AcceptInvitation");
    UiFactory::Place(PageView::RectOf(page->AcceptButton), kWidth - 230.f, kHeight - 64.f, 200.f, 44.f);
    page->AcceptButton->OnClick().Subscribe([page] { page->OnAcceptInvitation(); });
    return page;
}

void InvitePopupPage::Initialize(const Fennick::CorvaneModule::StatusReport& game)
{
    // Kept whole so that OnDisconnectedFromServer can hand the same report back to the pending
    // invitations.
    m_Report = game;
    CommonGameDetails details;
    details.GameId = game.gameId;
    details.Players = game.players;
    // Without a configuration the default one stays, and the texts show its values.
    if (game.configuration) details.Configuration = *game.configuration;
    // The report's player list stands in for the number of seats.
    details.MaxPlayers = static_cast<int>(game.players.size());
    Initialize(details);
}

void InvitePopupPage::Initialize(const CommonGameDetails& game)
{
    m_GameDetails = game;
    // The page can be filled again for another game, so the previous inviter is cleared first. If
    // the list holds nobody but the user, the inviter stays blank and the invitation shows an
    // empty name.
    m_Inviter = quillory::Player{};
    const std::int32_t me = ConnectedUser();
    // The first listed player other than the user is taken as the inviter: with players 7 and 12,
    // user 7 sees 12 and user 12 sees 7. The order of the list therefore matters in games of three
    // or more.
    for (const auto& player : m_GameDetails.Players) {
        if (player.w_w_w_id == me) continue;
        m_Inviter = player;
        break;
    }
    // Names come from other players: escaped before they reach rich text.
    PlayerInviteText->SetText(With("Menus/Invitation", RichText::Escape(m_Inviter.name.value_or(""))));
    OnlineAvatars::Load(m_Inviter.avatar, m_Inviter.w_w_w_id, InviterAvatar);
    // Comes after the invitation text is set, because SetupGameDetails appends the game's name to
    // whatever PlayerInviteText holds. Running it twice without setting the text again would add
    // the name twice.
    SetupGameDetails();
}

void InvitePopupPage::SetupGameDetails()
{
    using CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
    const auto& c = m_GameDetails.Configuration;
    // Decoding can fail at two steps, the record and then the game info read from it. Either
    // failure leaves s empty, and the page still fills with default settings instead of staying
    // blank.
    const auto record = ServerConnectionHandler::DecodeConfigurationRecord(c.data);
    const auto s = record ? QV_GameInfo::GetGameInfoData(*record) : std::nullopt;
    m_GameVersionCreated = s ? s->GameVersionCreated : std::nullopt;
    if (m_GameVersionCreated && m_GameVersionCreated->empty()) m_GameVersionCreated.reset();  // no version recorded
    // The game's name is free text like a player's name, so it is escaped before it joins the rich
    // text.
    if (s && s->GameName && !s->GameName->empty())
        PlayerInviteText->SetText(PlayerInviteText->GetText() + "\n\n" + RichText::Escape(*s->GameName));
    // From here on, the rules and card decks come from these decoded settings, while karma,
    // ranking and time are read from the configuration itself and do not depend on the decoding.
    const QV_GameInfo::QV_GameInfoData settings = s.value_or(QV_GameInfo::QV_GameInfoData{});
    GameVariantText->SetText(Loc(settings.GameVariant == 1 ? "Menus/CorporateRules" : "Menus/NormalRules"));
    DraftVariantText->SetText(With("Menus/DraftVariant", OnOff(settings.IsDraftUsed)));
    // Shown as a level, not as the raw number: a minimum of 40 gives 40 / 20 + 1 = 3, and one of
    // 120 gives 7, capped at 5.
    KarmaText->SetText(With("Menus/Karma", std::to_string(KarmaLevels::LevelOf(c.minKarma))));
    RankedText->SetText(With("Menus/Ranked", OnOff(c.rated)));
    TimeText->SetText(With("Menus/Time", GameInfoUI::TimeText(c.timeout)));
    // This flag sits in the record, not in the game info, so it reads as off when the record
    // cannot be decoded.
    AIHotSwapText->SetText(With("Menus/AISub", OnOff(record && record->hasBotSwawp)));
    NumbPeopleGameText->SetText(With("Menus/Players", std::to_string(m_GameDetails.Players.size())));
    OndrelPhaseText->SetText(With("Menus/OndrelPhase", OnOff(settings.UseOndrelPhase)));
    DroviaNextText->SetText(With("Menus/DroviaNextIsActive", OnOff(settings.UseDrovia)));
    m_HestrelsText->SetText(With("Menus/HestrelsIsActive", OnOff(settings.UseHestrels)));
    // A heading followed by one line per deck. The labels are the same keys that name the
    // expansions above, but the state comes from the list of extension corporation decks, so a
    // line here can differ from the expansion's own setting.
    std::string corporations = Loc("Menus/AdditionalCorporationCards");
    const std::pair<const char*, ECorporationDeckId> corporationDecks[] = {
        {"Menus/OndrelPhase", ECorporationDeckId::Ondrel},
        {"Menus/DroviaNextIsActive", ECorporationDeckId::Drovia},
        {"Menus/BrennicIsActive", ECorporationDeckId::Brennic},
        {"Menus/TrevanPromoPackIsActive", ECorporationDeckId::TrevanPromoPack},
        {"Menus/HestrelsIsActive", ECorporationDeckId::Hestrels}};
    for (const auto& [key, deck] : corporationDecks)
        corporations += "\n" + With(key, OnOff(Has(settings.ExtensionCorporationCards, static_cast<int>(deck))));
    AdditionalCorporationText->SetText(corporations);
    HighlightDrawText->SetText(
        Loc(settings.CorporationCardsDrawType == 1 ? "Menus/CorporationHighlightDraw" : "Menus/StandardDraw"));
    std::string projects = Loc("Menus/AdditionalActionCards");
    // The same scheme for the action cards, with their own deck ids and one more line for the
    // promo pack's replacement cards. A new deck needs an entry in this table to be shown.
    const std::pair<const char*, ECardDeckId> projectDecks[] = {
        {"Menus/OndrelPhase", ECardDeckId::Ondrel},
        {"Menus/DroviaNextIsActive", ECardDeckId::Drovia},
        {"Menus/BrennicIsActive", ECardDeckId::Brennic},
        {"Menus/TrevanPromoPackIsActive", ECardDeckId::TrevanPromoPack},
        {"Menus/TrevanPromoPackReplacementsIsActive", ECardDeckId::TrevanPromoPack_ReplacementCards},
        {"Menus/HestrelsIsActive", ECardDeckId::Hestrels}};
    for (const auto& [key, deck] : projectDecks)
        projects += "\n" + With(key, OnOff(Has(settings.ExtensionActionCards, static_cast<int>(deck))));
    AdditionalActionCardText->SetText(projects);
    // 1 and 2 have their own names and any other value falls back to Oskarel. The name becomes
    // part of a text key: board 1 gives "Menus/TolvaneMap".
    const char* boardName = settings.BoardType == 1 ? "Tolvane" : settings.BoardType == 2 ? "Vantis" : "Oskarel";
    MapText->SetText(With("Menus/Map", Loc(std::string("Menus/") + boardName + "Map")));
    m_SolarPhaseText->SetText(With("Menus/DroviaNextIsActive", OnOff(settings.UseDroviaSolarPhase)) + "\n" +
                              With("Menus/HestrelsIsActive", OnOff(settings.UseHestrels)));
}

void InvitePopupPage::OnAcceptInvitation()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    const std::int64_t id = m_GameDetails.GameId;
    Orvo::Log::Info(Orvo::Format("Invitation accepted: {0}", id), Orvo::LogTags::UI);
    // Accepting a game made by a version that fails the check would bring the user into a game
    // that this one cannot play. The user gets an explanation and the invitation is declined, so
    // the online layer still receives an answer.
    if (!Fennick::VersionModule::VersionManager::CheckVersion(m_GameVersionCreated)) {
        GenericPopupInfo info;
        // The message is already localized through Loc, so the popup must take it as text and not
        // look it up as a key.
        info.MessageIsText = true;
        GenericPopup::Show(
            EGenericPopupPreset::YesOnly, "",
            Fennick::VersionModule::VersionManager::DisplayPopupVersionMismatch(m_GameVersionCreated, Loc), info);
        OnDeclineInvitation();
        return;
    }
    if (AnswerInvite) AnswerInvite(id, true);
}

void InvitePopupPage::OnDeclineInvitation()
{
    const std::int64_t id = m_GameDetails.GameId;
    Orvo::Log::Info(Orvo::Format("Invitation declined: {0}", id), Orvo::LogTags::UI);
    if (AnswerInvite) AnswerInvite(id, false);
}

void InvitePopupPage::OnCancelInvitation(std::int64_t gameId)
{
    Orvo::Log::Info(Orvo::Format("Invitation canceled: {0}", gameId), Orvo::LogTags::UI);
    quillory::Player nobody;
    // Reuses the path of a refused answer: a default player who is not the connected user,
    // together with accepted false, closes the page and shows the cancellation message.
    OnInviteAnswerReceived(m_GameDetails.GameId, nobody, false);
}

void InvitePopupPage::OnInviteAnswerReceived(std::int64_t gameId, const quillory::Player& answering, bool accepted)
{
    // The event reports answers for other games too; only the one shown here concerns this page.
    if (gameId != m_GameDetails.GameId) return;
    Orvo::Log::Info(
        Orvo::Format("Invitation answer received: {0} (accepted: {1})", gameId, accepted ? "True" : "False"),
        Orvo::LogTags::UI);
    // Without a connected user ConnectedUser gives 0, and a player without an id would then pass
    // for the user; the first test prevents that.
    const bool mine = answering.w_w_w_id != 0 && answering.w_w_w_id == ConnectedUser();
    // Four cases: the user's own answer closes the page silently whether yes or no, another
    // player's acceptance leaves it open, and another player's refusal closes it with the message
    // below.
    if (mine || !accepted) Close();
    if (!mine && !accepted) {
        GenericPopupInfo info;
        info.MessageIsText = true;
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "", Loc("Menu/Invitation_GameCancelled"), info);
    }
}

void InvitePopupPage::OnDisconnectedFromServer()
{
    Orvo::Log::Info("Disconnected from server: hide invitation popup page", Orvo::LogTags::UI);
    // There is a report to put back only if the page was filled from one. It is handed over before
    // Close, which takes the page off the stack and drops its listeners.
    if (m_Report && RequeueInvitation) RequeueInvitation(*m_Report);
    Close();
}

void InvitePopupPage::Close()
{
    // An answer, a cancellation and a lost connection can follow one another, so Close may be
    // called when the page is already gone; the stack test makes the later calls do nothing.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::InvitePopupPage))
        pages->Pop(EPage::InvitePopupPage);
}

void InvitePopupPage::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    Attach();
}

void InvitePopupPage::BeforeExitStack()
{
    // The reverse of AfterEnterStack: the listeners go first, while the page is still set up.
    Detach();
    PageBase::BeforeExitStack();
}

void InvitePopupPage::Attach()
{
    // Drops earlier subscriptions, so that entering the stack twice does not handle each event
    // twice.
    Detach();
    using namespace CorvaneNet::Network::ScalableServer;
    if (ServerConnectionHandler* handler = GameLauncher::OnlineHandler) {
        const auto token = handler->Invitations().InviteAnswerReceived.Subscribe(
            [this](std::int64_t id, const com::quillory::Player& player, bool accepted) {
                // The event carries the network layer's player type; ToRecord turns it into the
                // record type the page works with.
                OnInviteAnswerReceived(id, ServerConnectionHandler::ToRecord(player), accepted);
            });
        // Detached only while the session it came from is still the menus' one.
        m_Listeners.push_back([handler, token] {
            if (GameLauncher::OnlineHandler == handler) handler->Invitations().InviteAnswerReceived.Unsubscribe(token);
        });
    }
    // Independent of the handler above: either can be absent, and then only its own event is not
    // listened to. The callback captures this, so Detach has to run before the page is destroyed.
    if (ServerConnection* connection = GameLauncher::OnlineConnection) {
        const auto token = connection->DisconnectedFromServer.Subscribe([this] { OnDisconnectedFromServer(); });
        m_Listeners.push_back([connection, token] {
            if (GameLauncher::OnlineConnection == connection) connection->DisconnectedFromServer.Unsubscribe(token);
        });
    }
}

void InvitePopupPage::Detach()
{
    // Each entry undoes one subscription. Clearing the list afterwards makes a second Detach
    // harmless.
    for (auto& detach : m_Listeners) detach();
    m_Listeners.clear();
}

}  // namespace UI
