/*
 * Shows the chat of one channel, the lobby or a game, as a scrolling list of pooled lines, and
 * supplies the player row whose tap asks for a profile. A received message is checked against the
 * channel's game id, queued, and turned into a line by the controller's Update, a few per frame;
 * lines of ignored senders are built but hidden. Lines and rows are composed once as a template
 * and then cloned and reused, so their references are remapped on cloning and their contents
 * cleared between uses. The history is asked for once both Initialize and Start have run, in
 * either order.
 */
#include "ui/hub/GameChat.h"

#include <cmath>
#include <ctime>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "foundation/TimeUtility.h"
#include "model/QV_GameData.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"
#include "ui/hub/HubWidgets.h"

namespace CorvaneNet::UserInterface {

namespace F = engine::UiFactory;
namespace W = HubWidgets;
namespace SS = Network::ScalableServer;
using UI::UIDataSets;

namespace {

// A chat time (local wall clock) as a point in time.
std::chrono::system_clock::time_point TimePointOf(const QVD::DateTime& d)
{
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: Year 2000 is stored as 100 and Month 3 as
    // 2.
    tm.tm_year = d.Year - 1900;
    tm.tm_mon = d.Month - 1;
    tm.tm_mday = d.Day;
    tm.tm_hour = d.Hour;
    tm.tm_min = d.Minute;
    tm.tm_sec = d.Second;
    // A negative value lets mktime work out whether summer time applies; 0 would put times in the
    // summer months off by the clock change.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Decodes UTF-8; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, 0 to 3. A byte that cannot begin a character,
        // such as 0x80 or 0xFF, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A character cut off by the end of the text is malformed too: 0xE2 at index 4 of 5 bytes
        // needs index 6, so it is output alone. The added 1 keeps this test false for ASCII, even
        // on the last byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask strips the length bits, then each following byte adds six bits. For 0xC3 0xA9
        // the mask 0x1F leaves 3, shifted to 192, and 0x29 adds 41: 233, the letter U+00E9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

engine::Text* NodeLabel(engine::Transform* parent, const char* name, int size, engine::Color colour,
                        engine::TextAnchor anchor)
{
    engine::Text* t = F::CreateText(parent, "", size, colour, anchor);
    t->GetGameObject()->SetName(name);
    return t;
}

template <typename T>
void Remap(engine::WeakRef<T>& ref, const engine::CloneMap& map)
{
    // The reference copied from the template names the template's child; the map gives the clone's
    // own counterpart.
    if (T* raw = ref.Raw()) ref = map.Remap(raw);
}

// The instance pools; a program without them gets its own.
Orvo::ResourceManager* Pools()
{
    if (Orvo::ResourceManager* pools = Orvo::ResourceManager::Instance()) return pools;
    engine::GameObject* holder = engine::GameObject::Create("HubPools");
    // The pools serve whichever scene asks next, so their holder must not go with the scene that
    // first needed a row.
    engine::Object::DontDestroyOnLoad(holder);
    return holder->AddComponent<Orvo::ResourceManager>();
}

// The named template, made by compose on a new root the first time.
template <typename Fn>
engine::GameObject* TemplateNamed(const std::string& name, Fn compose)
{
    if (engine::GameObject* found = UI::ViewTemplates::Find(name)) return found;
    // The lambda holds compose by reference, so it is valid only until this function returns:
    // Register has to run it at once, not store it.
    UI::ViewTemplates::Register(name,
                                [&](engine::GameObject& root) { compose(root.AddComponent<engine::RectTransform>()); });
    return UI::ViewTemplates::Find(name);
}

}  // namespace

// Takes a row out of use: null or an object already destroyed is ignored, a live one goes back to
// the pools, and without pools it is destroyed. The caller must drop its pointer afterwards, since
// the same instance can be handed out again for other content.
void ReleaseToPool(engine::Component* instance, Orvo::ReleaseOption option)
{
    if (!instance || !engine::IsLive(instance->GetGameObject())) return;
    if (Orvo::ResourceManager* pools = Orvo::ResourceManager::Instance()) {
        pools->ReleaseInstance(instance->GetGameObject(), option);
        return;
    }
    // Detached first, so the container stops counting the row as a child whenever the destruction
    // takes effect.
    instance->GetTransform()->SetParent(nullptr, false);
    engine::Object::Destroy(instance->GetGameObject());
}

// Goes by what the record offers: no record or no avatar gives the default picture, an avatar with
// a location gives that location, and one with an empty location gives its image field, which is
// returned untested.
std::string AvatarUrlOf(const std::optional<quillory::Player>& record, const HubOnlineServices& services)
{
    auto& avatars = const_cast<HubOnlineServices&>(services).Avatars();
    if (!record || !record->avatar) return avatars.DefaultAvatarLocation();
    return !record->avatar->location.empty() ? record->avatar->location : record->avatar->image;
}

namespace {
const engine::Color& NeutralAvatar()
{
    static const engine::Color neutral = engine::Color::FromBytes(150, 160, 180);
    return neutral;
}

// A round picture, grey until a sprite is on it; the completion tints it as it ends.
Utils::AvatarManager::Completion PrepareAvatar(engine::Image* image, std::function<void(bool)> done)
{
    image->shape = engine::Image::Shape::Circle;
    // An image's colour multiplies its sprite, so white leaves the picture as it is, while without
    // a sprite the colour itself fills the disc.
    image->color = image->sprite ? engine::Color::White() : NeutralAvatar();
    // The load can end after the row has been destroyed. The tint is then skipped, but done is
    // still called.
    engine::WeakRef<engine::Image> target(image);
    return [target, done = std::move(done)](bool loaded) {
        if (target) target->color = target->sprite ? engine::Color::White() : NeutralAvatar();
        if (done) done(loaded);
    };
}
}  // namespace

void LoadAvatarInto(HubOnlineServices& services, const std::optional<std::string>& url, int userId,
                    engine::Image* image, std::function<void(bool)> done)
{
    // With a null image the call ends here and done is not run, so a caller must not depend on
    // done in that case.
    if (!image) return;
    services.Avatars().LoadPlayerAvatar(url, userId, image, PrepareAvatar(image, std::move(done)));
}

void LoadLeaderboardAvatarInto(HubOnlineServices& services, int userId, engine::Image* image)
{
    if (!image) return;
    services.Avatars().LoadLeaderboardPlayerAvatar(userId, image, PrepareAvatar(image, {}));
}

// One line.

ChatNode* ChatNode::Build(engine::Transform* parent) { return Compose(F::CreateRect("ChatNode", parent)); }

// Uses the same Compose as Build, so a pooled line and one built directly have identical parts.
engine::GameObject* ChatNode::Prefab()
{
    return TemplateNamed("Hub/ChatNode", [](engine::RectTransform* root) { Compose(root); });
}

// The line shows no message of its own until Initialize is called; it is given back through
// ReleaseToPool.
ChatNode* ChatNode::Acquire(engine::Transform* parent)
{
    return Pools()->AcquireInstanceOf<ChatNode>(Prefab(), parent, true, true);
}

// Builds two complete presentations under one root, one for the user's own lines and one for other
// senders. A reused line can then serve either, as Initialize merely switches which is active.
ChatNode* ChatNode::Compose(engine::RectTransform* root)
{
    auto* element = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    // The height Initialize computes for a single row of text: 34 + 18 * 1.
    element->preferredHeight = 52.f;
    auto* node = root->GetGameObject()->AddComponent<ChatNode>();
    auto presentation = [&](bool own, engine::WeakRef<engine::GameObject>& header, engine::WeakRef<engine::Text>& name,
                            engine::WeakRef<engine::Text>& time, engine::WeakRef<engine::GameObject>& bg,
                            engine::WeakRef<engine::GameObject>& message, engine::WeakRef<engine::Text>& text,
                            engine::WeakRef<engine::Text>& fallback) {
        const std::string prefix = own ? "MainUser" : "OtherUser";
        engine::Image* back =
            F::CreatePanel(root, prefix + "BG", UIDataSets::Color(own ? "Accent/Dark" : "Surface/Row"), 8.f);
        // Own bubbles take the right 82 percent of the width and others the left: in a list 500
        // wide, own ones run from 90 to 500 and others from 0 to 410.
        back->GetRectTransform()->SetAnchors({own ? 0.18f : 0.f, 0.f}, {own ? 1.f : 0.82f, 1.f});
        back->GetRectTransform()->SetOffsetMin({0.f, 2.f});
        back->GetRectTransform()->SetOffsetMax({0.f, -2.f});
        bg = back->GetGameObject();
        engine::RectTransform* head = F::CreateRect(prefix + "Header", back->GetRectTransform());
        head->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        head->SetOffsetMin({8.f, -22.f});
        head->SetOffsetMax({-8.f, -2.f});
        header = head->GetGameObject();
        engine::Text* n = NodeLabel(head, (prefix + "Name").c_str(), 13, UIDataSets::Color("Text/Primary"),
                                    engine::TextAnchor::MiddleLeft);
        n->GetRectTransform()->SetAnchors({0.f, 0.f}, {0.6f, 1.f});
        n->GetRectTransform()->SetOffsetMin({0.f, 0.f});
        n->GetRectTransform()->SetOffsetMax({0.f, 0.f});
        n->fontStyle = engine::Text::FontStyle::Bold;
        name = n;
        engine::Text* t = NodeLabel(head, (prefix + "ChatTime").c_str(), 11, UIDataSets::Color("Text/Muted"),
                                    engine::TextAnchor::MiddleRight);
        t->GetRectTransform()->SetAnchors({0.6f, 0.f}, {1.f, 1.f});
        t->GetRectTransform()->SetOffsetMin({0.f, 0.f});
        t->GetRectTransform()->SetOffsetMax({0.f, 0.f});
        time = t;
        engine::RectTransform* body = F::CreateRect(prefix + "ChatMessage", back->GetRectTransform());
        body->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        body->SetOffsetMin({8.f, 4.f});
        // Starts 24 below the bubble's top, clear of the header strip, which ends at 22.
        body->SetOffsetMax({-8.f, -24.f});
        message = body->GetGameObject();
        engine::Text* rich = NodeLabel(body, (prefix + "ChatText").c_str(), 14, UIDataSets::Color("Text/Primary"),
                                       engine::TextAnchor::UpperLeft);
        rich->GetRectTransform()->Stretch();
        // Tags are interpreted here, so Initialize escapes the message for this label. The
        // fallback label has tags switched off and takes the text unescaped.
        rich->supportRichText = true;
        text = rich;
        engine::Text* plain = NodeLabel(body, (prefix + "ChatTextFallback").c_str(), 14,
                                        UIDataSets::Color("Text/Primary"), engine::TextAnchor::UpperLeft);
        plain->GetRectTransform()->Stretch();
        plain->supportRichText = false;
        plain->font = engine::FontRole::Symbols;
        fallback = plain;
    };
    presentation(true, node->MainUserHeader, node->MainUserName, node->MainUserChatTime, node->MainUserBG,
                 node->MainUserChatMessage, node->MainUserChatText, node->MainUserChatTextFallback);
    presentation(false, node->OtherUsersHeader, node->OtherUserName, node->OtherUserChatTime, node->OtherUserBG,
                 node->OtherUserChatMessage, node->OtherUserChatText, node->OtherUserChatTextFallback);
    engine::Image* seat = F::CreatePanel(root, "PlayerColorIndicator", engine::Color::Clear(), 3.f);
    seat->GetRectTransform()->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    // Lies 2 to 6 units outside the line's left edge, so the bar does not cover the bubble.
    seat->GetRectTransform()->SetOffsetMin({-6.f, 6.f});
    seat->GetRectTransform()->SetOffsetMax({-2.f, -6.f});
    node->PlayerColorIndicator = seat;
    // Remembered so that ResetInstance can put it back; otherwise a seat colour would stay on a
    // line reused for another sender.
    node->m_IndicatorColour = seat->color;
    return node;
}

// Every widget reference that Compose sets has to be listed here. A new field left out would go on
// naming the template's widget, and writing to it would change the template instead of this line.
void ChatNode::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    for (auto* ref :
         {&MainUserHeader, &MainUserBG, &MainUserChatMessage, &OtherUsersHeader, &OtherUserBG, &OtherUserChatMessage})
        Remap(*ref, map);
    for (auto* ref : {&MainUserName, &MainUserChatTime, &MainUserChatText, &MainUserChatTextFallback, &OtherUserName,
                      &OtherUserChatTime, &OtherUserChatText, &OtherUserChatTextFallback})
        Remap(*ref, map);
    Remap(PlayerColorIndicator, map);
}

// Clears what the last message left behind. Which side is visible is not touched, because
// Initialize sets that for each message.
void ChatNode::ResetInstance()
{
    ChatEntry = {};
    m_DateTime = {};
    read = false;
    m_Own = false;
    for (auto* label : {&MainUserName, &MainUserChatTime, &MainUserChatText, &MainUserChatTextFallback, &OtherUserName,
                        &OtherUserChatTime, &OtherUserChatText, &OtherUserChatTextFallback})
        if (*label) (*label)->SetText("");
    if (PlayerColorIndicator) PlayerColorIndicator->color = m_IndicatorColour;
}

// One missing glyph is enough to send the whole text to the fallback label. Characters below 0x20,
// such as line breaks and tabs, are passed over, and an empty text counts as displayable.
bool ChatNode::CanDisplayText(const std::string& text)
{
    engine::FontMetrics& metrics = engine::ActiveFontMetrics();
    for (char32_t cp : CodePoints(text))
        if (cp >= 0x20 && !metrics.HasGlyph(cp, engine::FontRole::UI)) return false;
    return true;
}

// Sets the entry first, then the seat colour, the side, the texts and last the height. It can be
// called again on a used line, since it resets read and sets both sides. Without services the line
// is shown as another sender's.
void ChatNode::Initialize(const SS::ChatEntryRaw& entry)
{
    ChatEntry = entry;
    m_DateTime = entry.DateTime;
    read = false;
    if (PlayerColorIndicator) {
        GameManager* manager = GameManager::Instance();
        QV_Game* game = manager ? manager->Game() : nullptr;
        if (game) {
            // Both the id and the name must match for white; an entry with id 0 and another name
            // goes through the seat lookup.
            if (entry.GlobalPlayerID == 0 && entry.PlayerName == "Administrator") {
                PlayerColorIndicator->color = engine::Color::White();
            } else {
                HubOnlineServices* services = HubOnlineServices::Current();
                ::QV_GameInfo* table = services ? services->Handler().GameInfo() : nullptr;
                // Board data is addressed by seat, but the message carries an account id, so the
                // table translates. Without a table, or when it answers -1, the id itself is used
                // as the seat: GlobalPlayerID 2 then reads board 2.
                int seat = table ? table->GetPlayerPosWithWwwId(entry.GlobalPlayerID) : -1;
                if (seat == -1) seat = entry.GlobalPlayerID;
                QV_GameData* data = game->GetGameData();
                // If no board or colour definition is found, the bar keeps the colour it had.
                if (const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(seat) : nullptr)
                    if (const auto* colour = UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor))
                        PlayerColorIndicator->color = colour->MainColor;
            }
        }
    }
    // The user's own line by account id: two players may share a display name.
    HubOnlineServices* services = HubOnlineServices::Current();
    // Two things can be absent: without services the pointer is null, and without a connected
    // player the optional is empty. Either way the line is not the user's own.
    const auto* me = services ? &services->Handler().ConnectedPlayer() : nullptr;
    m_Own = me && me->has_value() && (*me)->w_w_w_id == entry.GlobalPlayerID;
    const bool own = m_Own;
    auto on = [](const auto& o, bool value) {
        if (o) o->GetGameObject()->SetActive(value);
    };
    // Both sides are set each time, as a reused line may last have shown the other one.
    if (MainUserHeader) MainUserHeader->SetActive(own);
    if (OtherUsersHeader) OtherUsersHeader->SetActive(!own);
    if (MainUserBG) MainUserBG->SetActive(own);
    if (OtherUserBG) OtherUserBG->SetActive(!own);
    if (MainUserChatMessage) MainUserChatMessage->SetActive(own);
    if (OtherUserChatMessage) OtherUserChatMessage->SetActive(!own);
    engine::Text* name = own ? MainUserName.Get() : OtherUserName.Get();
    engine::Text* time = own ? MainUserChatTime.Get() : OtherUserChatTime.Get();
    engine::Text* rich = own ? MainUserChatText.Get() : OtherUserChatText.Get();
    engine::Text* plain = own ? MainUserChatTextFallback.Get() : OtherUserChatTextFallback.Get();
    if (name) name->SetText(W::Escape(entry.PlayerName));
    if (time) time->SetText(QVD::TimeUtility::FormatDateTime(m_DateTime));
    // The two labels fill the same rectangle, so switching one on has to switch the other off, or
    // the texts would overlap.
    if (rich && CanDisplayText(entry.Text)) {
        rich->SetText(W::Escape(entry.Text));
        on(rich, true);
        on(plain, false);
    } else if (plain) {
        plain->SetText(entry.Text);
        on(plain, true);
        on(rich, false);
    }
    if (auto* element = GetGameObject()->GetComponent<engine::LayoutElement>()) {
        // Estimates the rows by counting characters, not bytes, at 42 to a row: 42 characters give
        // one row, 43 give two and 100 give three. The lower bound of 1 keeps a row for an empty
        // text.
        const float perLine = 42.f;
        const float lines = std::max(1.f, std::ceil(static_cast<float>(CodePoints(entry.Text).size()) / perLine));
        // The bubble's margins and insets take 32 units of the height. Three rows make 34 + 54 =
        // 88, which leaves 56 for 54 units of text.
        element->preferredHeight = 34.f + 18.f * lines;
    }
}

// Formats the stored time again, for a change of language. The side to update is read from the
// header's active state, which Initialize has set.
void ChatNode::TimeStampRefresh()
{
    const bool main = MainUserHeader && MainUserHeader->GetActiveSelf();
    engine::Text* time = main ? MainUserChatTime.Get() : OtherUserChatTime.Get();
    if (time) time->SetText(QVD::TimeUtility::FormatDateTime(m_DateTime));
}

// The controller.

ChatController* ChatController::Build(engine::Transform* parent)
{
    engine::RectTransform* root = F::CreateRect("ChatController", parent);
    root->Stretch();
    auto* controller = root->GetGameObject()->AddComponent<ChatController>();
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = F::CreateScrollView(root, &content);
    engine::RectTransform* sr = UI::PageView::RectOf(scroll);
    sr->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // Keeps 60 units free at the bottom for the input row, whose top is at 52.
    sr->SetOffsetMin({8.f, 60.f});
    sr->SetOffsetMax({-8.f, -8.f});
    if (auto* layout = content->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->spacing = 4.f;
    engine::InputField* field =
        F::CreateInputField(root, LocalizationInterface::GetLocalizedText("Hub.Chat.Placeholder"));
    field->GetGameObject()->SetName("MessageInputField");
    engine::RectTransform* fr = UI::PageView::RectOf(field);
    fr->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    fr->SetPivot({0.5f, 0.f});
    fr->SetOffsetMin({8.f, 8.f});
    // Leaves 104 units on the right for the send button, which begins 96 from the edge, a gap of
    // 8.
    fr->SetOffsetMax({-104.f, 52.f});
    engine::Button* send = UI::PageView::LocButton(root, "SendButton", "Hub.Chat.Send");
    engine::RectTransform* br = UI::PageView::RectOf(send);
    br->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    br->SetPivot({1.f, 0.f});
    br->SetOffsetMin({-96.f, 8.f});
    br->SetOffsetMax({-8.f, 52.f});
    controller->SendButton = send;
    controller->ChatNodesContainer = content;
    controller->ChatScrollRect = scroll;
    controller->MessageInputField = field;
    // This is the input field's own rectangle, so ResetTextArea works on the field's children.
    controller->TextArea = fr;
    // The listeners hold a weak reference, so an event raised after the controller has gone does
    // nothing. A click and a submit lead to the same method, so both send under the same
    // conditions.
    engine::WeakRef<ChatController> self(controller);
    send->OnClick().Subscribe([self] {
        if (self) self->OnSendMessageButtonTriggered();
    });
    field->onSubmit.Subscribe([self](const std::string&) {
        if (self) self->OnSendMessageButtonTriggered();
    });
    field->onEndEdit.Subscribe([self](const std::string&) {
        if (self) self->OnStopFocus();
    });
    return controller;
}

// Sets the channel; an id above 0 makes it a game chat. It may come before or after Start, and the
// later of the two asks for the history. A further call changes only the channel: Reinitialize is
// what empties the list and asks again.
void ChatController::Initialize(std::int64_t aGameID)
{
    m_GameId = aGameID;
    m_IsInitialized = true;
    m_IsGameChat = aGameID > 0;
    // The history is asked once the channel is known, so none of its lines is dropped as another channel's.
    if (m_Started && !m_HistoryAsked) AskHistory();
}

// Stops Update from adding lines, but messages are still received, queued and reported through
// OnNewMessageReceived. The queue is worked off once active is set again. Dropping the selection
// keeps further typing out of the hidden field.
void ChatController::Hide()
{
    if (engine::EventSystem* events = engine::EventSystem::GetCurrent()) events->SetSelectedGameObject(nullptr);
    active = false;
}

void ChatController::Start()
{
    m_Services = HubOnlineServices::Current();
    if (m_Services) {
        engine::WeakRef<ChatController> self(this);
        // Subscribed before the history is asked for, because old lines arrive through this same
        // event with history set.
        m_ChatToken =
            m_Services->Handler().Chat().ChatMessageReceived.Subscribe([self](const SS::ChatEntryRaw& e, bool history) {
                if (self) self->OnChatMessageReceived(e, history);
            });
        // Entering a lobby empties the list, including lines still queued.
        m_LobbyToken = m_Services->Lobby().EnteredLobby.Subscribe([self] {
            if (self) self->ClearMessageList();
        });
    }
    // From here on Initialize may ask for the history itself; if it has already run, the request
    // is made on the next line.
    m_Started = true;
    if (m_IsInitialized) AskHistory();
    engine::WeakRef<ChatController> self(this);
    m_LanguageToken = LocalizationInterface::OnLanguageChanged().Subscribe([self](const std::string& language) {
        if (self) self->ChatLanguageProfileReset(language);
    });
}

void ChatController::AskHistory()
{
    if (!m_Services) return;
    // Stays false when there are no services. It does not block a repeated request from
    // Reinitialize.
    m_HistoryAsked = true;
    auto& handler = m_Services->Handler();
    // The handler's current game chooses which history to ask for. The answers are still checked
    // against m_GameId in OnChatMessageReceived.
    if (handler.CurrentGameId()) handler.Chat().GetGameChatMessageHistory(-1);
    else handler.Chat().GetLobbyChatMessageHistory();
}

void ChatController::OnDestroy()
{
    // The stored pointer is followed only while it is still the current services object; otherwise
    // it may name one already destroyed.
    if (m_Services && HubOnlineServices::Current() == m_Services) {
        m_Services->Handler().Chat().ChatMessageReceived.Unsubscribe(m_ChatToken);
        m_Services->Lobby().EnteredLobby.Unsubscribe(m_LobbyToken);
    }
    LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    // The lines belong to the pools, so they are given back instead of being lost together with
    // their container.
    ClearMessageList();
}

// Callers treat a negative result as unread and zero or more as read. Without services the answer
// is -2, so the line counts as unread.
int ChatController::CompareLastReadMessage(const SS::ChatEntryRaw& aNewEntry) const
{
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    if (!services) return -2;
    return services->ChatReadTimes().CompareTo(m_GameId, TimePointOf(aNewEntry.DateTime));
}

// True means the sender's lines may be shown. Without services there is no ignore list to consult,
// so the line is shown.
bool ChatController::VerifyChatMessage(std::int32_t aPlayerId) const
{
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    return !services || !services->Handler().Social().IsIgnore(aPlayerId);
}

void ChatController::OnChatMessageReceived(const SS::ChatEntryRaw& aNewEntry, bool fromHistory)
{
    // The event is not bound to this channel, so lines with another game id are dropped before
    // they can make a sound or be queued.
    if (aNewEntry.GameId != m_GameId) return;
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    // History is silent. A live line sounds in a game chat, while in the lobby it sounds only when
    // it comes from a friend.
    if (!fromHistory && (m_IsGameChat || (services && services->Handler().Social().IsFriend(aNewEntry.GlobalPlayerID))))
        AudioInterface::PlaySound("SFX_CHAT_MESSAGE", 1.f);
    // Ignored senders are queued as well: their line is built and hidden, so it can reappear if
    // they leave the ignore list.
    m_QueuedMessages.push_back(aNewEntry);
    const auto& me = services ? services->Handler().ConnectedPlayer() : std::optional<quillory::Player>{};
    const bool mine = me && me->w_w_w_id == aNewEntry.GlobalPlayerID;
    // Reports a line only if its sender is not ignored and is not the user, and it is either live
    // or history still counted as unread. A history line for which CompareLastReadMessage gives 0
    // is not reported.
    if (VerifyChatMessage(aNewEntry.GlobalPlayerID) && (!fromHistory || CompareLastReadMessage(aNewEntry) < 0) && !mine)
        OnNewMessageReceived.Raise();
}

void ChatController::Update()
{
    // Counts down from the 2 set below, so the scroll comes in the second Update after the last
    // added line, when the layout has had time to grow; scrolling at once could stop at the old
    // end. Position 0 is the bottom. Standing before the active test, it also finishes a scroll
    // that was pending when Hide was called.
    if (m_ScrollFrames > 0 && --m_ScrollFrames == 0 && ChatScrollRect)
        ChatScrollRect->SetVerticalNormalizedPosition(0.f);
    if (!active || !m_IsInitialized) return;
    // A line read before is not queued a second time: the history answer is the only source of old lines.
    for (int i = 0; i < MAX_NUMBER_OF_CHAT_MESSAGES_ADDED_DURING_ONE_FRAME && !m_QueuedMessages.empty(); ++i) {
        // The limit per frame keeps a long history from stalling one frame; the remaining entries
        // keep their order in the queue.
        SS::ChatEntryRaw entry = std::move(m_QueuedMessages.front());
        m_QueuedMessages.pop_front();
        ChatNode* node = ChatNode::Acquire(
            ChatNodesContainer ? static_cast<engine::Transform*>(ChatNodesContainer.Get()) : GetTransform());
        if (!node) break;
        node->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        // A reused instance may have any place among the children, so it is moved to the end,
        // where the newest line belongs.
        node->GetTransform()->SetAsLastSibling();
        node->Initialize(entry);
        m_ChatMessages.emplace_back(node);
        // Has to follow Initialize, which sets read back to false.
        if (CompareLastReadMessage(entry) >= 0) node->read = true;
        // A hidden line stays in m_ChatMessages, which lets VerifyChatMessages show it again
        // later.
        VerifyChatMessage(node);
        m_ScrollFrames = 2;
    }
    // Checked in every active frame, so the button follows the sign-in state without an event of
    // its own.
    if (SendButton && m_Services) SendButton->SetInteractable(m_Services->Manager().IsAuthenticatedCachedValue());
    firstUpdate = true;
}

void ChatController::OnSendMessageButtonTriggered()
{
    if (!MessageInputField || !m_Services) return;
    const std::string text = MessageInputField->GetText();
    // Returns before the field is cleared, so text typed while signed out is not lost.
    if (text.empty() || !m_Services->Manager().IsAuthenticatedCachedValue()) return;
    auto& handler = m_Services->Handler();
    // The game chat is used only when the channel is a game and the handler has a current game;
    // otherwise the text goes to the lobby.
    if (m_IsGameChat && handler.CurrentGameId()) handler.Chat().SendGameChatMessage(text, m_GameId);
    else handler.Chat().SendLobbyChatMessage(text);
    MessageInputField->SetText("");
    if (engine::EventSystem* events = engine::EventSystem::GetCurrent()) {
        // The selection is dropped and set again so that the field takes the focus anew and the
        // user can go on typing.
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(MessageInputField->GetGameObject());
    }
    ResetTextArea();
    AudioInterface::PlaySound("SFX_CHAT_SEND", 1.f);
}

void ChatController::OnStopFocus() { ResetTextArea(); }

void ChatController::ResetTextArea()
{
    if (!TextArea) return;
    for (std::size_t i = 0; i < TextArea->GetChildCount(); ++i) {
        engine::Transform* child = TextArea->GetChild(i);
        child->SetLocalPosition({0.f, 0.f, 0.f});
        child->SetLocalScale({1.f, 1.f, 1.f});
    }
}

// Clears before asking: the answer brings the old lines again, and any left in the list would
// appear twice.
void ChatController::Reinitialize()
{
    ClearMessageList();
    AskHistory();
}

// Covers the lines already built, hidden ones included; those still queued keep their state until
// Update builds them. The read flag keeps the same line from being recorded twice.
void ChatController::ReadAllMessages()
{
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    if (!services) return;
    for (auto& node : m_ChatMessages)
        if (node && !node->read) {
            node->read = true;
            services->ChatReadTimes().AddGameDateTime(m_GameId, TimePointOf(node->DateTime()));
        }
}

void ChatController::ClearMessageList()
{
    for (auto it = m_ChatMessages.rbegin(); it != m_ChatMessages.rend(); ++it)
        if (*it) ReleaseToPool(it->Get());
    // The queue goes too, or the next Update would bring back lines of the cleared list.
    m_QueuedMessages.clear();
    m_ChatMessages.clear();
}

// Applies the present ignore list to the lines already built, in both directions: hidden ones can
// reappear. Queued lines need no visit, since Update checks them when it builds them.
void ChatController::VerifyChatMessages()
{
    for (auto& node : m_ChatMessages)
        if (node) VerifyChatMessage(node.Get());
}

void ChatController::VerifyChatMessage(ChatNode* aChatNode)
{
    if (aChatNode) aChatNode->GetGameObject()->SetActive(VerifyChatMessage(aChatNode->ChatEntry.GlobalPlayerID));
}

void ChatController::ChatLanguageProfileReset(const std::string&)
{
    for (auto& node : m_ChatMessages)
        if (node) node->TimeStampRefresh();
}

// A player row.

ChatUser* ChatUser::Build(engine::Transform* parent) { return Compose(F::CreateRect("ChatUser", parent)); }

engine::GameObject* ChatUser::Prefab()
{
    return TemplateNamed("Hub/ChatUser", [](engine::RectTransform* root) { Compose(root); });
}

ChatUser* ChatUser::Acquire(engine::Transform* parent)
{
    return Pools()->AcquireInstanceOf<ChatUser>(Prefab(), parent, true, true);
}

ChatUser* ChatUser::Compose(engine::RectTransform* r)
{
    engine::Image* back = r->GetGameObject()->AddComponent<engine::Image>();
    back->color = UIDataSets::Color("Surface/PanelLight");
    back->shape = engine::Image::Shape::RoundedRectangle;
    back->cornerRadius = 6.f;
    r->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 44.f;
    auto* row = r->GetGameObject()->AddComponent<ChatUser>();
    const W::AvatarAndName avatar = W::AvatarRow(r, 40.f);
    engine::Image* ring = avatar.ring;
    engine::Image* picture = avatar.picture;
    engine::Button* button = avatar.button;
    engine::Text* name = avatar.name;
    // Both marks take the same 32 units at the right edge and start hidden;
    // OnFriendIgnoreListReceived shows at most one of them.
    auto mark = [&](const char* objectName, const char* glyph) {
        engine::Text* t =
            F::CreateText(r, glyph, 16, UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleCenter);
        t->GetGameObject()->SetName(objectName);
        t->GetRectTransform()->SetAnchors({1.f, 0.f}, {1.f, 1.f});
        t->GetRectTransform()->SetOffsetMin({-36.f, 0.f});
        t->GetRectTransform()->SetOffsetMax({-4.f, 0.f});
        t->GetGameObject()->SetActive(false);
        return t->GetGameObject();
    };
    row->friendIcon = mark("FriendIcon", "\u2605");
    row->ignoreIcon = mark("IgnoreIcon", "\u2298");
    row->playerName = name;
    row->avatar = picture;
    row->avatarRing = ring;
    row->iconButton = button;
    // Serves rows made directly by Build; a clone binds its own button in OnCloned.
    row->BindIconButton();
    return row;
}

// Each call adds a listener, so call it once per button, or one tap would be handled several
// times.
void ChatUser::BindIconButton()
{
    if (!iconButton) return;
    engine::WeakRef<ChatUser> self(this);
    iconButton->OnClick().Subscribe([self] {
        if (self) self->OnPlayerIconButtonTriggered();
    });
}

void ChatUser::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    Remap(playerName, map);
    Remap(avatar, map);
    Remap(avatarRing, map);
    Remap(friendIcon, map);
    Remap(ignoreIcon, map);
    Remap(iconButton, map);
    SelectUser = {};
    // The clone needs a flag of its own: sharing the template's would keep it alive after this row
    // lets go, and a late rank answer would not see it expire.
    m_Alive = std::make_shared<bool>(true);
    m_Services = nullptr;
    // The template's subscriptions are not the clone's to drop, so it starts with none.
    m_PresenceToken = m_LobbyToken = m_FriendsToken = m_IgnoresToken = 0;
    // Comes after iconButton is remapped, or the listener would be put on the template's button.
    BindIconButton();
}

void ChatUser::ResetInstance()
{
    SelectUser.Clear();
    // Has to come before player.reset(): the presence listener can be taken off only while the row
    // still has the player. It also turns the ring white.
    SetMonitorPresence(false);
    player.reset();
    m_Ranking.reset();
    // Lets the next player's rank be asked for even if the previous request is still unanswered.
    m_Fetching = false;
    // A rank answer still on its way belongs to the row's previous player.
    *m_Alive = false;
    // Replacing the pointer destroys the old flag, so the weak_ptr in a pending answer expires and
    // its callback returns at once.
    m_Alive = std::make_shared<bool>(true);
    if (playerName) playerName->SetText("");
    if (friendIcon) friendIcon->SetActive(false);
    if (ignoreIcon) ignoreIcon->SetActive(false);
    if (avatarRing) avatarRing->color = engine::Color::White();
}

// -1 stands for no account, either because the row has no player or because the player has no
// record.
std::int32_t ChatUser::AccountId() const { return player && player->VyqPlayer() ? player->VyqPlayer()->w_w_w_id : -1; }

void ChatUser::Start()
{
    m_Services = HubOnlineServices::Current();
    if (!m_Services) return;
    engine::WeakRef<ChatUser> self(this);
    auto refresh = [self] {
        if (self) self->OnFriendIgnoreListReceived();
    };
    // The lists can arrive after the row was filled, so the marks are worked out again on each
    // arrival.
    m_FriendsToken = m_Services->Handler().Social().FriendListReceived.Subscribe(refresh);
    m_IgnoresToken = m_Services->Handler().Social().IgnoreListReceived.Subscribe(refresh);
}

void ChatUser::OnDestroy()
{
    *m_Alive = false;
    if (m_Services && HubOnlineServices::Current() == m_Services) {
        m_Services->Handler().Social().FriendListReceived.Unsubscribe(m_FriendsToken);
        m_Services->Handler().Social().IgnoreListReceived.Unsubscribe(m_IgnoresToken);
        SetMonitorPresence(false);
    }
}

// Attaches or detaches the two sources of the ring's colour, the lobby list and the player's own
// presence. Token 0 means not subscribed, so detaching twice does nothing. Detach while the row
// still has the player it was attached with.
void ChatUser::Subscribe(bool on)
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (on) {
        engine::WeakRef<ChatUser> self(this);
        auto update = [self] {
            if (self) self->UpdatePresence();
        };
        if (services) m_LobbyToken = services->Handler().Social().PlayerInLobbyListReceived.Subscribe(update);
        if (player) m_PresenceToken = player->OnPresenceChanged.Subscribe(update);
    } else {
        if (services && m_LobbyToken) services->Handler().Social().PlayerInLobbyListReceived.Unsubscribe(m_LobbyToken);
        if (player && m_PresenceToken) player->OnPresenceChanged.Unsubscribe(m_PresenceToken);
        m_LobbyToken = m_PresenceToken = 0;
    }
}

void ChatUser::Initialize(SeatPlayer aPlayer)
{
    // The presence listener sits on the old player, so it comes off before the pointer is replaced
    // and goes onto the new one after.
    if (m_MonitorPresence) Subscribe(false);
    player = std::move(aPlayer);
    if (m_MonitorPresence) Subscribe(true);
    // The cached rank belongs to the previous player; if it were kept, a tap would open the wrong
    // profile.
    m_Ranking.reset();
    if (playerName) playerName->SetText(player ? W::Escape(player->Name()) : std::string());
    OnFriendIgnoreListReceived();
    HubOnlineServices* services = HubOnlineServices::Current();
    if (services && avatar) {
        if (player && player->VyqPlayer()) {
            LoadAvatarInto(*services, AvatarUrlOf(player->VyqPlayer(), *services), AccountId(), avatar.Get());
        } else {
            LoadAvatarInto(*services, services->Avatars().DefaultAvatarLocation(), -1, avatar.Get());
        }
    }
    UpdatePresence();
}

void ChatUser::SetMonitorPresence(bool value)
{
    // Setting the same value again must not subscribe twice, as the second tokens would overwrite
    // the first.
    if (value == m_MonitorPresence) return;
    if (!value) Subscribe(false);
    m_MonitorPresence = value;
    if (value) Subscribe(true);
    UpdatePresence();
}

void ChatUser::UpdatePresence()
{
    if (!avatarRing) return;
    static const engine::Color yellow(1.f, 235.f / 255.f, 4.f / 255.f, 1.f);
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!player || !m_MonitorPresence || !services) {
        avatarRing->color = engine::Color::White();
        return;
    }
    // Being in the lobby outranks Presence(): such a player gets a white ring whatever presence is
    // reported.
    if (services->Handler().Social().GetLobbyPlayer(AccountId())) {
        avatarRing->color = engine::Color::White();
        return;
    }
    switch (player->Presence()) {
    case Fennick::CorvaneModule::EPresence::absent: avatarRing->color = engine::Color(1.f, 0.f, 0.f, 1.f); break;
    case Fennick::CorvaneModule::EPresence::present:
    case Fennick::CorvaneModule::EPresence::inGame: avatarRing->color = yellow; break;
    // Nothing is known, so the ring keeps its last colour.
    case Fennick::CorvaneModule::EPresence::unknown: break;
    }
}

void ChatUser::OnFriendIgnoreListReceived()
{
    if (!ignoreIcon) return;
    // Both marks go off first, so a player removed from a list loses the mark, and a row without a
    // player shows none.
    ignoreIcon->SetActive(false);
    if (friendIcon) friendIcon->SetActive(false);
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!player || !services) return;
    const std::int32_t id = AccountId();
    // Friend is tested first, so an id on both lists gets the friend mark alone.
    if (services->Handler().Social().IsFriend(id)) {
        if (friendIcon) friendIcon->SetActive(true);
    } else if (services->Handler().Social().IsIgnore(id)) {
        ignoreIcon->SetActive(true);
    }
}

void ChatUser::OnPlayerIconButtonTriggered()
{
    // With nobody listening there is no use for a rank, so no request is sent.
    if (SelectUser.Empty() || !player) return;
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    const auto& record = player->VyqPlayer();
    const std::string url = AvatarUrlOf(record, *services);
    // The first successful answer is kept, so later taps on the same player are served without a
    // request.
    if (m_Ranking) {
        SelectUser.Raise(*m_Ranking, url);
        return;
    }
    // Taps made while a request is under way are dropped, so one answer opens one profile.
    if (m_Fetching) return;
    m_Fetching = true;
    auto endpoint = std::make_shared<Network::RestApi::UserRankFetchEndpoint>(
        AccountId(), services->Parameters().GameType, &services->Gate());
    engine::WeakRef<ChatUser> self(this);
    std::weak_ptr<bool> alive = m_Alive;
    // The callback holds the endpoint itself, which keeps it alive after this method has returned.
    endpoint->Execute([self, alive, url, endpoint](std::shared_ptr<const RankRecord> rank, Network::WebErrorPtr error) {
        // An expired flag means the row was reset for reuse, an empty self that it was destroyed;
        // in both cases the answer has no receiver here.
        if (alive.expired() || !self) return;
        // Cleared for success and failure alike, or one failed request would block all later taps.
        self->m_Fetching = false;
        if (!error && rank) {
            self->m_Ranking = *rank;
            self->SelectUser.Raise(*self->m_Ranking, url);
            return;
        }
        Orvo::Log::Info("RankingError " + std::to_string(error ? error->status : 0));
        const auto& r = self->player ? self->player->VyqPlayer() : std::optional<quillory::Player>{};
        // A failed request still opens the profile, with figures from the player's own record, or
        // id -1 and zeros without one. It is not stored in m_Ranking, so the next tap asks the
        // server again.
        RankRecord fallback(r ? r->w_w_w_id : -1, self->player ? self->player->Name() : std::string(),
                            r ? r->nb_games : 0, r ? r->rank : 0, r ? r->karma : 0,
                            r ? static_cast<int>(r->rank_score) : 0, std::nullopt);
        self->SelectUser.Raise(fallback, url);
    });
}

}  // namespace CorvaneNet::UserInterface
