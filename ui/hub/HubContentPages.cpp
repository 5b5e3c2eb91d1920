/*
 * Builds two pages of the community hub in code, a chat page and an account page, and runs them
 * while they show. Each page has a content object that outlives its view: it loads a controller
 * through the skin, whose builders FillSkin registers, and drops it again on dispose. For chat,
 * the content owns the Chat object and lends it to the controller, which registers its text
 * interpreters and notification observers on it and serves its entries to a table as data source.
 * Init must run before SetChat, because SetChat relies on the services and the COPPA flag that
 * Init stores. The account controller polls the sign-in gate in Update, derives a state from it
 * and fills its labels on entering the signed-in state.
 */
#include "ui/hub/HubContentPages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "analytics/AnalyticsEvents.h"
#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "engine/core/UrlOpener.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ShortDate.h"
#include "nlohmann/json.hpp"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ChatDisplayInterpreters.h"
#include "online/server/CodeInterpreter.h"
#include "online/server/SmileyInterpreter.h"
#include "online/server/WhisperInterpreter.h"
#include "online/services/AvatarManager.h"
#include "online/services/CertificateVerifier.h"
#include "online/services/User.h"
#include "online/services/WebRequest.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/ChatCodeSystem.h"
#include "ui/hub/ChatControllerNotifications.h"
#include "ui/hub/ChatSmileyButton.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/SSOManager.h"
#include "ui/hub/UpdateEmailPopUp.h"
#include "ui/hub/kit/PointerOverSystem.h"
#include "ui/hub/kit/TableView.h"

namespace CorvaneNet::UserInterface {

using Orvo::Log;
using UI::UIDataSets;
namespace F = engine::UiFactory;
namespace W = HubWidgets;
namespace SS = Network::ScalableServer;

namespace {

// The page's frame: a panel filling the hub's page area, with a title.
engine::RectTransform* PageFrame(engine::Transform* parent, const std::string& name, engine::Text** title)
{
    engine::Image* panel = F::CreatePanel(parent, name, UIDataSets::Color("Surface/Panel"), 0.f);
    engine::RectTransform* r = panel->GetRectTransform();
    r->Stretch();
    engine::Text* t = F::CreateText(r, "", 20, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    t->GetGameObject()->SetName("Title");
    t->GetRectTransform()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    t->GetRectTransform()->SetPivot({0.5f, 1.f});
    // The title takes the band from 12 to 52 below the panel's top edge, so page bodies start at
    // 60 (chat) or 64 (account) to clear it.
    t->GetRectTransform()->SetOffsetMin({16.f, -52.f});
    t->GetRectTransform()->SetOffsetMax({-16.f, -12.f});
    // The label is created empty and handed back through the optional pointer; the caller sets its
    // text, and a null pointer just leaves the label untouched.
    if (title) *title = t;
    return r;
}

// A child stretched over the parent less the margins (left, bottom, right, top).
engine::RectTransform* Inset(engine::Transform* parent, const std::string& name, float l, float b, float r, float t)
{
    engine::RectTransform* rect = F::CreateRect(name, parent);
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetOffsetMin({l, b});
    // Offsets from the top right corner point inwards when negative, so the right and top margins
    // are given as positive numbers and negated here.
    rect->SetOffsetMax({-r, -t});
    return rect;
}

// A line of text across the parent at a distance from its top.
engine::Text* Row(engine::Transform* parent, const std::string& name, float top, int size = 15)
{
    engine::Text* t =
        F::CreateText(parent, "", size, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    t->GetGameObject()->SetName(name);
    engine::RectTransform* r = t->GetRectTransform();
    r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 1.f});
    // With the anchors on the top edge, a row is 26 high and starts top units down: top 58 gives
    // offsets from -84 to -58.
    r->SetOffsetMin({0.f, -top - 26.f});
    r->SetOffsetMax({0.f, -top});
    return t;
}

// Places a localized button across the parent at a distance from its top. It is 40 high, so the
// account page's steps of 48 leave a gap of 8 between neighbours.
engine::Button* RowButton(engine::Transform* parent, const std::string& name, const std::string& key, float top)
{
    engine::Button* b = UI::PageView::LocButton(parent, name, key);
    engine::RectTransform* r = UI::PageView::RectOf(b);
    r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 1.f});
    r->SetOffsetMin({0.f, -top - 40.f});
    r->SetOffsetMax({0.f, -top});
    return b;
}

}  // namespace

// Registers the default builders of both pages. The two LoadDisplayedContent methods name these
// same skin members when they load, so a skin has to be filled before a content is displayed from
// it.
void HubContentPages::FillSkin(CommunityHubSkin& skin)
{
    skin.chatContentPrefabs.generic = &ChatContentController::Build;
    skin.userAccountContentPrefabs.generic = &UserAccountContentController::Build;
}

// Chat lines.

void ChatMessageCell::SetText(const std::string& message, const std::string& date, const std::string& playerName)
{
    if (name) name->SetText(playerName);
    if (time) time->SetText(date);
    if (text) text->SetText(message);
}

// Estimates a row's height from the text length instead of measuring the label. A width of 340
// gives 40 characters a line, so a message of 100 bytes takes 3 lines and 30 + 57 = 87 units.
// Empty text still counts as one line (49), and the floor of 8 per line keeps a zero width, as
// before the first layout, from dividing by zero.
float ChatMessageCell::ComputePreferredHeight(const std::string& message, float width)
{
    const float perLine = std::max(8.f, width / 8.5f);
    const float lines = std::max(1.f, std::ceil(static_cast<float>(message.size()) / perLine));
    return 30.f + 19.f * lines;
}

// Composes a cell without a parent, for the table to place. Name and time share a band at the top,
// split at 70% of the width, and the message fills the rest from 26 below the top to 2 above the
// bottom. The fixed 30 in ComputePreferredHeight pays for these margins, so the two must be
// changed together.
ChatMessageCell* ChatMessageCell::Build()
{
    engine::RectTransform* r = F::CreateRect("ChatMessageCell", nullptr);
    auto* cell = r->GetGameObject()->AddComponent<ChatMessageCell>();
    // GetCellForIndexInTableView asks the table for reusable cells by this exact string; if the
    // two differ, scrolled-out cells are not found again and new ones are built instead.
    cell->_reuseIdentifier = "ChatMessageCell";
    auto label = [&](const char* objectName, int size, engine::Color colour, engine::TextAnchor anchor) {
        engine::Text* t = F::CreateText(r, "", size, colour, anchor);
        t->GetGameObject()->SetName(objectName);
        t->supportRichText = true;
        return t;
    };
    engine::Text* n = label("Name", 14, UIDataSets::Color("Accent"), engine::TextAnchor::UpperLeft);
    n->GetRectTransform()->SetAnchors({0.f, 1.f}, {0.7f, 1.f});
    n->GetRectTransform()->SetOffsetMin({8.f, -24.f});
    n->GetRectTransform()->SetOffsetMax({0.f, -4.f});
    engine::Text* d = label("Time", 12, UIDataSets::Color("Text/Muted"), engine::TextAnchor::UpperRight);
    d->GetRectTransform()->SetAnchors({0.7f, 1.f}, {1.f, 1.f});
    d->GetRectTransform()->SetOffsetMin({0.f, -24.f});
    d->GetRectTransform()->SetOffsetMax({-8.f, -4.f});
    engine::Text* t = label("Text", 15, UIDataSets::Color("Text/Primary"), engine::TextAnchor::UpperLeft);
    t->GetRectTransform()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    t->GetRectTransform()->SetOffsetMin({8.f, 2.f});
    t->GetRectTransform()->SetOffsetMax({-8.f, -26.f});
    cell->name = n;
    cell->time = d;
    cell->text = t;
    return cell;
}

// The chat page.

engine::GameObject* ChatContentController::Build(engine::Transform* parent)
{
    engine::Text* title = nullptr;
    engine::RectTransform* page = PageFrame(parent, "ChatContent", &title);
    auto* controller = page->GetGameObject()->AddComponent<ChatContentController>();
    controller->_title = title;
    engine::RectTransform* chat = Inset(page, "ChatPanel", 10.f, 10.f, 10.f, 60.f);
    engine::RectTransform* table = TableView::Build(chat, "Messages");
    table->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // The bottom of the panel is stacked by fixed offsets: input field and send button from 4 to
    // 48, quick message row from 54 to 90, and the table from 96 up. Changing one height means
    // moving the ones above it.
    table->SetOffsetMin({0.f, 96.f});
    table->SetOffsetMax({0.f, 0.f});
    BuildQuickMessages(chat);
    engine::InputField* field =
        F::CreateInputField(chat, LocalizationInterface::GetLocalizedText("Hub.Chat.Placeholder"));
    field->GetGameObject()->SetName("InputField");
    engine::RectTransform* fr = UI::PageView::RectOf(field);
    fr->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    fr->SetPivot({0.5f, 0.f});
    fr->SetOffsetMin({0.f, 4.f});
    fr->SetOffsetMax({-96.f, 48.f});
    engine::Button* send = UI::PageView::LocButton(chat, "SendButton", "Hub.Chat.Send");
    engine::RectTransform* sr = UI::PageView::RectOf(send);
    sr->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    sr->SetPivot({1.f, 0.f});
    sr->SetOffsetMin({-88.f, 4.f});
    sr->SetOffsetMax({0.f, 48.f});
    engine::Text* coppa = Row(page, "CoppaContent", 80.f);
    coppa->SetText(LocalizationInterface::GetLocalizedText("Hub.Chat.Coppa"));
    engine::Text* connecting = Row(page, "NotConnectedContent", 80.f);
    connecting->SetText(LocalizationInterface::GetLocalizedText("Hub.Chat.NotConnected"));
    controller->_tableView = table->GetGameObject()->GetComponent<TableView>();
    controller->_inputField = field;
    controller->_chatContent = chat->GetGameObject();
    controller->_coppaContent = coppa->GetGameObject();
    controller->_notConnectedContent = connecting->GetGameObject();
    namespace C = SS::Chat;
    auto localize = [](const std::string& key) { return LocalizationInterface::GetLocalizedText(key); };
    C::SmileyData smileys;
    smileys.datas.push_back({{":)", ":-)"}, "smile"});
    smileys.datas.push_back({{"<3"}, "heart"});
    // The controller owns the interpreters through shared pointers, while the chat is given raw
    // pointers in SetChat. They must therefore be unregistered from a chat before this controller
    // and its list go away.
    controller->_interpreters.push_back(std::make_shared<C::CodeInterpreter>(localize, PremadeSentences()));
    controller->_interpreters.push_back(std::make_shared<C::WhisperInterpreter>(localize));
    controller->_interpreters.push_back(std::make_shared<C::SmileyInterpreter>(smileys));
    controller->_interpreters.push_back(std::make_shared<C::PseudoInterpreter>(localize));
    controller->_interpreters.push_back(std::make_shared<C::DateInterpreter>());
    controller->_interpreters.push_back(std::make_shared<C::StyleInterpreter>());
    // The handlers hold a weak reference, so an event that arrives after the controller was
    // destroyed does nothing.
    engine::WeakRef<ChatContentController> self(controller);
    send->OnClick().Subscribe([self] {
        if (self) self->OnSendMessageButtonClicked();
    });
    field->onSubmit.Subscribe([self](const std::string& text) {
        if (self) self->OnInputFieldEndEdit(text);
    });
    field->onValueChanged.Subscribe([self](const std::string& text) {
        if (self) self->OnInputFieldValueChanged(text);
    });
    return page->GetGameObject();
}

// Shows one of the three panels and hides the other two. An empty optional equals none of the
// content types, so passing nullopt hides them all, as Init does before it knows the state.
void ChatContentController::SetDisplayedContent(std::optional<ContentType> content)
{
    _displayedContent = content;
    auto show = [](const engine::WeakRef<engine::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    show(_chatContent, content == ContentType::Chat);
    show(_coppaContent, content == ContentType::COPPA);
    show(_notConnectedContent, content == ContentType::Connecting);
}

// Prepares the page once, before a chat is set. Under COPPA it stops after showing the notice: no
// data source, services or observers are set, and the later SetChat and UpdateDisplayedContent
// calls return at once because of the flag.
void ChatContentController::Init(bool userUnderCOPPA)
{
    _underCOPPA = userUnderCOPPA;
    _initialized = true;
    if (userUnderCOPPA) {
        SetDisplayedContent(ContentType::COPPA);
        return;
    }
    SetDisplayedContent(std::nullopt);
    if (_tableView) _tableView->SetDataSource(this);
    m_Services = HubOnlineServices::Current();
    if (m_Services) {
        // The one-press senders: observed under a key of their own, which binding a chat leaves alone.
        engine::WeakRef<ChatContentController> quick(this);
        m_Services->Notifications().AddObserver(QuickMessagesKey(), NewMessageForChatControllerNotification::Identifier,
                                                [quick](const Foundation::Notification& n) {
                                                    const auto& message =
                                                        static_cast<const NewMessageForChatControllerNotification&>(n);
                                                    if (quick)
                                                        quick->SendQuickMessage(message.Message, message.BroadCastCode);
                                                });
        m_Services->Notifications().AddObserver(
            QuickMessagesKey(), NewPremadeSentenceForChatControllerNotification::Identifier,
            [quick](const Foundation::Notification& n) {
                const auto& sentence = static_cast<const NewPremadeSentenceForChatControllerNotification&>(n);
                if (quick) quick->SendQuickSentence(sentence.Code);
            });
        // One closure serves all four sign-in and lobby events, since UpdateDisplayedContent works
        // out the panel from the current state and not from the event. The tokens are kept for
        // Unsubscribe.
        auto update = [self = engine::WeakRef<ChatContentController>(this)] {
            if (self) self->UpdateDisplayedContent();
        };
        SS::AuthenticationWorkflow& authentication = *m_Services->Server().GetAuthenticationWorkflow();
        m_Authenticated = authentication.Authenticated.Subscribe(update);
        m_DeAuthenticated = authentication.DeAuthenticated.Subscribe(update);
        m_Entered = m_Services->Lobby().EnteredLobby.Subscribe(update);
        m_Exited = m_Services->Lobby().ExitedLobby.Subscribe(update);
    }
    UpdateDisplayedContent();
}

void ChatContentController::UpdateDisplayedContent()
{
    if (_underCOPPA || !_initialized) return;
    bool chat = false;
    if (_chat && m_Services) {
        const bool authenticated = m_Services->Server().GetAuthenticationWorkflow()->GetAuthenticationState() ==
                                   SS::AuthenticationState::Authenticated;
        // A game's chat needs only a signed-in connection, while the lobby chat also needs the
        // user to be in the lobby. Signed in but outside the lobby, a game chat is therefore shown
        // and a lobby chat stays on the connecting panel.
        chat = authenticated && (_chat->GameId() || m_Services->Lobby().GetLobbyState() == SS::LobbyState::InLobby);
    }
    SetDisplayedContent(chat ? ContentType::Chat : ContentType::Connecting);
    // The title follows the bound chat even while the connecting panel shows; with no chat at all
    // the lobby title is used.
    if (_title)
        _title->SetText(LocalizationInterface::GetLocalizedText(_chat && _chat->GameId() ? "Hub.Chat.GameTitle"
                                                                                         : "Hub.Chat.LobbyTitle"));
}

// Moves the page from one chat to another, or to none with null. The old chat must still be alive
// during the call, because the interpreters are unregistered from it; the new one stays owned by
// the caller, who must call again with null or another chat before freeing it.
void ChatContentController::SetChat(Chat* chat)
{
    if (_underCOPPA) return;
    Foundation::NotificationCenter* notifications = m_Services ? &m_Services->Notifications() : nullptr;
    // The chat observers are registered under this as key and would pile up with each new chat if
    // the old ones were not removed first. The quick message observers have another key and stay.
    if (notifications) notifications->RemoveObserver(this);
    if (_chat)
        for (auto& interpreter : _interpreters) _chat->UnregisterInterpreter(interpreter.get());
    _chat = chat;
    if (_chat && notifications) {
        _chat->Clear(false);
        // While the page is hidden the reload is left out here and in the handlers below; OnEnable
        // catches up when the page shows again.
        if (_tableView && IsActiveAndEnabled()) _tableView->ReloadData();
        engine::WeakRef<ChatContentController> self(this);
        notifications->AddObserver(
            this, SS::Chat::ChatHistoryReceivedNotification::Identifier,
            [self](const Foundation::Notification&) {
                if (!self || !self->IsActiveAndEnabled() || !self->_tableView) return;
                self->_tableView->ReloadData();
                // After a history load the table jumps to its last row, which holds the newest
                // entry. An empty history is skipped, since the index would be -1.
                if (self->_chat && self->_chat->EntriesCount() > 0)
                    self->_tableView->FocusOnCellAtIndex(static_cast<int>(self->_chat->EntriesCount()) - 1,
                                                         TableView::CellAnchor::Bottom, false);
            },
            _chat);
        notifications->AddObserver(
            this, SS::Chat::ChatEntryReceivedNotification::Identifier,
            [self](const Foundation::Notification& n) {
                if (!self || !self->IsActiveAndEnabled() || !self->_tableView || !self->_chat) return;
                (void)n;
                // A new line is the chat's first entry: the table's last row.
                const int rows = static_cast<int>(self->_chat->EntriesCount());
                // Inserting a single row is right only when the table is exactly one row behind
                // the chat. With 4 rows and 5 entries, row 4 is inserted and focused; when the
                // counts differ otherwise, for instance if several entries came in or old ones
                // were dropped, the whole table is reloaded.
                if (self->_tableView->Rows().size() + 1 == static_cast<std::size_t>(rows))
                    self->_tableView->InsertCellAtIndexAndFocusOnIt(rows - 1, TableView::CellAnchor::Bottom, false);
                else self->_tableView->ReloadData();
            },
            _chat);
        // The interpreters are registered before the history is requested, so that they are in
        // place when its entries arrive.
        for (auto& interpreter : _interpreters) _chat->RegisterInterpreter(interpreter.get());
        _chat->RefreshHistory();
    }
    UpdateDisplayedContent();
}

void ChatContentController::BuildQuickMessages(engine::Transform* chat)
{
    engine::RectTransform* row = F::CreateRect("QuickMessages", chat);
    row->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    row->SetPivot({0.5f, 0.f});
    row->SetOffsetMin({0.f, 54.f});
    row->SetOffsetMax({0.f, 90.f});
    // x runs along the row: each smiley button is 48 wide with a gap of 6, so two of them leave x
    // at 108. The sentence button then spans 108 to 258, and the panel above starts at the same
    // left edge.
    float x = 0.f;
    for (const char* smiley : {":)", "<3"}) {
        ChatSmileyButton* button = ChatSmileyButton::Build(row, smiley);
        engine::RectTransform* r = UI::PageView::RectOf(button);
        r->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        r->SetPivot({0.f, 0.5f});
        r->SetOffsetMin({x, 0.f});
        r->SetOffsetMax({x + 48.f, 0.f});
        x += 54.f;
    }
    // The premade sentences open above the row and fade out once the pointer has left them.
    engine::RectTransform* panel = F::CreateRect("PremadeSentences", row);
    panel->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    panel->SetPivot({0.5f, 0.f});
    panel->SetOffsetMin({x, 4.f});
    // The panel is anchored to the row's top edge and grows upwards from 4 above it, with 36 for
    // each sentence: four sentences reach from 4 to 148. It takes its size from the list, so a new
    // sentence needs no change here.
    panel->SetOffsetMax({0.f, 4.f + 36.f * static_cast<float>(PremadeSentences().datas.size())});
    if (auto* layout = panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>()) layout->spacing = 2.f;
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* pointer = panel->GetGameObject()->AddComponent<PointerOverSystem>();
    pointer->_target = group;
    // The panel is hidden before ChatCodeSystem is added, so the sentences and the pointer system
    // are set on that component before the panel is first shown.
    panel->GetGameObject()->SetActive(false);
    auto* codes = panel->GetGameObject()->AddComponent<ChatCodeSystem>();
    codes->_premadeSentenceData = PremadeSentences();
    codes->_pointerSystem = pointer;
    engine::Button* open = UI::PageView::LocButton(row, "PremadeSentencesButton", "Hub.Chat.Premade");
    engine::RectTransform* o = UI::PageView::RectOf(open);
    o->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    o->SetPivot({0.f, 0.5f});
    o->SetOffsetMin({x, 0.f});
    o->SetOffsetMax({x + 150.f, 0.f});
    engine::WeakRef<engine::GameObject> shown(panel->GetGameObject());
    engine::WeakRef<PointerOverSystem> fader(pointer);
    // The first press activates the hidden panel. From then on the object is active, and a press
    // goes to the pointer system's Switch, which handles the showing and hiding.
    open->OnClick().Subscribe([shown, fader] {
        if (!shown) return;
        if (!shown->GetActiveSelf()) shown->SetActive(true);
        else if (fader) fader->Switch();
    });
}

// The one list of premade sentences, built on first use and shared by the code interpreter, the
// panel's height and the sentence panel. A code is what travels in a sent message, so an existing
// number must keep its meaning.
const SS::Chat::PremadeSentenceData& ChatContentController::PremadeSentences()
{
    // Above the server's own administrative codes (1 to 255).
    static const SS::Chat::PremadeSentenceData data{
        {{1001, "Hub.Chat.Premade.Hello.Short", "Hub.Chat.Premade.Hello"},
         {1002, "Hub.Chat.Premade.GoodLuck.Short", "Hub.Chat.Premade.GoodLuck"},
         {1003, "Hub.Chat.Premade.WellPlayed.Short", "Hub.Chat.Premade.WellPlayed"},
         {1004, "Hub.Chat.Premade.Thanks.Short", "Hub.Chat.Premade.Thanks"}}};
    return data;
}

void ChatContentController::SendQuickMessage(const std::string& message, int broadCastCode)
{
    SendMessage(message, broadCastCode);
    // Pressing a quick button moves the selection to that button; giving it back to the input
    // field lets the user go on typing.
    if (_inputField)
        if (auto* events = engine::EventSystem::GetCurrent())
            events->SetSelectedGameObject(_inputField->GetGameObject());
}

void ChatContentController::SendQuickSentence(int code)
{
    SendMessage(code);
    if (_inputField)
        if (auto* events = engine::EventSystem::GetCurrent())
            events->SetSelectedGameObject(_inputField->GetGameObject());
}

void ChatContentController::SendMessage(const std::string& message, int broadCastCode)
{
    // Messages are dropped without notice when no chat is bound or the user is under COPPA, so
    // callers need no check of their own.
    if (_chat && !_underCOPPA) _chat->SendMessage(message, broadCastCode, 0);
}

void ChatContentController::SendMessage(int code)
{
    // A premade sentence goes out as a text naming its code together with the code as a number:
    // 1002 sends "CodeSystem 1002" with 1002 as the last argument. The localized sentence itself
    // is not sent.
    if (_chat && !_underCOPPA) _chat->SendMessage("CodeSystem " + std::to_string(code), 0, code);
}

// Sends what the field holds by the same path as the Enter key, so the button and the key share
// the blank check, the clearing and the refocus.
void ChatContentController::OnSendMessageButtonClicked()
{
    if (_inputField) OnInputFieldEndEdit(std::string(_inputField->GetText()));
}

void ChatContentController::OnInputFieldEndEdit(const std::string& typed)
{
    // A copy: the field's own text is cleared below.
    const std::string text = typed;
    // all_of is true for an empty range, so this returns for empty text as well as for text of
    // blanks alone, and leaves the field as it is. The unsigned char parameter matters: isspace is
    // undefined for the negative values that a plain char can have in UTF-8 text.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return;
    // Cleared without notifying, so that emptying the field does not run through
    // OnInputFieldValueChanged.
    if (_inputField) _inputField->SetTextWithoutNotify({});
    SendMessage(text, 0);
    if (_inputField)
        if (auto* events = engine::EventSystem::GetCurrent())
            events->SetSelectedGameObject(_inputField->GetGameObject());
}

// Replaces typed codes in the field while the user types, by running the text through the chat's
// interpreters.
void ChatContentController::OnInputFieldValueChanged(const std::string& text)
{
    // SetText below raises this same event again. The flag lets that one nested call pass without
    // interpreting the already interpreted text, and is cleared by it so that the next keystroke
    // is handled normally.
    if (_lockInputFieldInterpretation) {
        _lockInputFieldInterpretation = false;
        return;
    }
    if (!_chat || !_inputField) return;
    const std::string interpreted = _chat->InterpretMessage(text);
    if (interpreted == text) return;
    // The caret moves by the change in length, so that it stays after a replaced code.
    const std::size_t caret = _inputField->GetCaretPosition();
    // The difference is taken in signed numbers because the text can shrink, which would wrap
    // around in size_t. If a text of 5 becomes 9 long, a caret at 5 moves to 9; if it becomes 2
    // long, a caret at 1 would land at -2 and is clamped to 0.
    const std::ptrdiff_t moved =
        static_cast<std::ptrdiff_t>(interpreted.size()) - static_cast<std::ptrdiff_t>(text.size());
    _lockInputFieldInterpretation = true;
    _inputField->SetText(interpreted);
    const std::ptrdiff_t target = std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(caret) + moved);
    // The upper clamp keeps the caret within the new text.
    _inputField->SetCaretPosition(std::min(static_cast<std::size_t>(target), interpreted.size()));
}

// Maps a table row to a chat entry. The chat stores the newest entry first and the table shows it
// last, so the order is reversed: with 5 entries, row 0 is entry 4 and row 4 is entry 0. Returns
// null without a chat or for a row out of range.
const SS::Chat::ChatEntry* ChatContentController::EntryOfRow(int row) const
{
    if (!_chat || row < 0 || static_cast<std::size_t>(row) >= _chat->EntriesCount()) return nullptr;
    return &_chat->EntryAtIndex(_chat->EntriesCount() - 1 - static_cast<std::size_t>(row));
}

int ChatContentController::GetNumberOfCellsInTableView(TableView&) { return static_cast<int>(ChatEntriesCount()); }

float ChatContentController::GetHeightForCellIndexInTableView(TableView& tableView, int index)
{
    const auto* entry = EntryOfRow(index);
    // Measures the interpreted text, the same string the cell shows, because interpretation can
    // change its length. A row without an entry gets a height of 40.
    return entry ? ChatMessageCell::ComputePreferredHeight(entry->TextInterpreted, tableView.ContentWidth()) : 40.f;
}

TableViewCell* ChatContentController::GetCellForIndexInTableView(TableView& tableView, int index)
{
    // The cast relies on ChatMessageCell being the type that carries this identifier. A reused
    // cell still holds the text of its former row until SetText overwrites the three labels.
    auto* cell = static_cast<ChatMessageCell*>(tableView.GetReusableCell("ChatMessageCell"));
    if (!cell) cell = ChatMessageCell::Build();
    if (const auto* entry = EntryOfRow(index))
        cell->SetText(entry->TextInterpreted, entry->DateTimeInterpreted, entry->PlayerNameInterpreted);
    return cell;
}

// Undoes what Init and SetChat registered with the services. m_Services is a plain pointer, so it
// is compared with the current services first and not followed when they are gone or have been
// replaced. Under COPPA it is null and there is nothing to undo.
void ChatContentController::Unsubscribe()
{
    if (!m_Services || HubOnlineServices::Current() != m_Services) return;
    m_Services->Notifications().RemoveObserver(this);
    m_Services->Notifications().RemoveObserver(QuickMessagesKey());
    SS::AuthenticationWorkflow& authentication = *m_Services->Server().GetAuthenticationWorkflow();
    authentication.Authenticated.Unsubscribe(m_Authenticated);
    authentication.DeAuthenticated.Unsubscribe(m_DeAuthenticated);
    m_Services->Lobby().EnteredLobby.Unsubscribe(m_Entered);
    m_Services->Lobby().ExitedLobby.Unsubscribe(m_Exited);
}

void ChatContentController::OnEnable()
{
    // Lines that came while the page was hidden show now.
    if (_tableView && _chat) _tableView->ReloadData();
}

void ChatContentController::OnDestroy()
{
    // The interpreters die with this controller, so the chat has to forget them now. This is
    // skipped when the services are no longer those the page was set up with.
    if (_chat && HubOnlineServices::Current() == m_Services)
        for (auto& interpreter : _interpreters) _chat->UnregisterInterpreter(interpreter.get());
    Unsubscribe();
    _chat = nullptr;
}

ChatContent::~ChatContent()
{
    // Clean comes first: it detaches the controller and frees the chat while the view still
    // exists, and the view is destroyed afterwards.
    Clean();
    DisposeDisplayedContent();
}

// Starts a new chat, for one game or for the lobby when no id is given. It may be called before or
// after the view is loaded: without a controller the chat waits in _chat until
// LoadDisplayedContent binds it. Without services the present chat stays.
void ChatContent::Reset(std::optional<std::int64_t> gameId)
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    auto chat = std::make_unique<ChatContentController::Chat>(services->Chats(), gameId, services->Notifications());
    chat->SetBuddies(_buddies);
    // The controller lets go of the previous chat (its interpreters) before that chat goes.
    if (_controller) _controller->SetChat(chat.get());
    _chat = std::move(chat);
    // The buddy list is fetched once and reused: later chats get the stored list above and end
    // here. A failed request leaves it empty, so the next Reset asks again.
    if (_buddies) return;
    std::weak_ptr<bool> alive = m_Alive;
    services->General().GetBuddyList(
        [this, alive](SS::GeneralWorkflow::Error error, const std::vector<SS::GeneralWorkflow::Buddy>* buddies) {
            if (!alive.lock() || error || !buddies) return;
            std::vector<com::quillory::Player> players;
            for (const auto& b : *buddies) players.push_back(b.player);
            _buddies = players;
            if (_chat) _chat->SetBuddies(_buddies);
        });
}

// Releases the chat in the order its users need: the controller takes its interpreters and
// observers off, then the chat is disposed, then freed. The view stays loaded and falls back to
// its connecting panel.
void ChatContent::Clean()
{
    if (_controller) _controller->SetChat(nullptr);
    if (_chat) _chat->Dispose();
    _chat.reset();
}

void ChatContent::LoadDisplayedContent(DisplayMode mode)
{
    // A second load while a view exists does nothing; DisposeDisplayedContent has to come first.
    if (_root || _controller) return;
    auto* controller =
        LoadFromSkin<ChatContentController>(&CommunityHubSkin::chatContentPrefabs, &CommunityHubSkin::chatContentIcons,
                                            mode, "Incomplete ChatContent Prefab");
    if (!controller) return DisposeDisplayedContent();
    _controller = controller;
    bool coppa = false;
    // Without services, user details or a recorded value, the user is treated as not under COPPA.
    if (HubOnlineServices* services = HubOnlineServices::Current())
        if (const auto& user = services->Gate().UserDetails()) coppa = user->Coppa().value_or(false);
    controller->Init(coppa);
    controller->SetChat(_chat.get());
}

// Removes the view but keeps the chat. Detaching the controller first takes its interpreters off
// that chat, which the next LoadDisplayedContent can then bind to a new controller.
void ChatContent::DisposeDisplayedContent()
{
    if (_controller) _controller->SetChat(nullptr);
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

// The account page.

engine::GameObject* UserAccountContentController::Build(engine::Transform* parent)
{
    engine::Text* title = nullptr;
    engine::RectTransform* page = PageFrame(parent, "UserAccountContent", &title);
    auto* c = page->GetGameObject()->AddComponent<UserAccountContentController>();
    c->title = title;
    // The title doubles as a button: a press switches it between the page's name and the version.
    c->titleButton = title->GetGameObject()->AddComponent<engine::Button>();
    c->ShowTitle();
    engine::RectTransform* body = Inset(page, "Content", 16.f, 16.f, 16.f, 64.f);
    c->content = body->GetGameObject();
    // Two columns, the account's details and its actions, laid out by the container's aspect.
    engine::RectTransform* container = Inset(body, "Container", 0.f, 0.f, 0.f, 0.f);
    c->container = container;
    auto column = [container](const std::string& name, float height) {
        engine::RectTransform* rect = F::CreateRect(name, container);
        rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetSizeDelta({0.f, height});
        auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
        // The height is set both on the rect and as the preferred height. The layout group added
        // in RebuildLayout does not control child heights, so the rect's own value is what the
        // columns keep there.
        element->preferredHeight = height;
        return rect;
    };
    engine::RectTransform* details = column("Details", 170.f);
    engine::RectTransform* actions = column("Actions", 184.f);
    c->nameLabel = Row(details, "NameLabel", 0.f, 18);
    c->loginNameLabel = Row(details, "LoginNameLabel", 30.f);
    c->userIdentifierLabel = Row(details, "UserIdentifierLabel", 58.f);
    c->emailLabel = Row(details, "EmailLabel", 86.f);
    c->registeredLabel = Row(details, "RegisteredLabel", 114.f);
    engine::Text* coppa = Row(details, "CoppaIndicator", 142.f);
    coppa->SetText(LocalizationInterface::GetLocalizedText("Hub.Account.Coppa"));
    c->coppaIndicator = coppa->GetGameObject();
    engine::Image* avatar = F::CreatePanel(details, "AvatarImage", UIDataSets::Color("Text/Muted"));
    avatar->shape = engine::Image::Shape::Circle;
    engine::RectTransform* avatarRect = avatar->GetRectTransform();
    avatarRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    avatarRect->SetPivot({1.f, 1.f});
    avatarRect->SetAnchoredPosition({0.f, 0.f});
    avatarRect->SetSizeDelta({64.f, 64.f});
    c->avatarImage = avatar;
    // The password button, the email button and the result label share the slot at 0. Fill shows
    // one of the two buttons and hides the label. The rows below sit at 48, 96 and 144, and the
    // last ends at 184, the column's height.
    c->getMyPasswordButton = RowButton(actions, "GetMyPasswordButton", "Hub.Account.ResetPassword", 0.f);
    c->updateMyEmailButton = RowButton(actions, "UpdateMyEmailButton", "Hub.Account.UpdateEmail", 0.f);
    c->getMyPasswordResultLabel = Row(actions, "GetMyPasswordResultLabel", 0.f);
    c->editMyProfileButton = RowButton(actions, "EditMyProfileButton", "Hub.Account.EditProfile", 48.f);
    c->logoutButton = RowButton(actions, "LogoutButton", "Hub.Account.LogOut", 96.f);
    c->closeButton = RowButton(actions, "CloseButton", "Hub.Account.Close", 144.f);
    // The action buttons' captions keep one size whatever the language.
    auto* captions = actions->GetGameObject()->AddComponent<FontSizeHomogenizer>();
    for (engine::Button* b : {c->getMyPasswordButton.Get(), c->updateMyEmailButton.Get(), c->editMyProfileButton.Get(),
                              c->logoutButton.Get(), c->closeButton.Get()})
        if (auto* caption = b->GetGameObject()->GetComponentInChildren<engine::Text>())
            captions->labels.push_back(caption);
    c->fontSizeHomogenizers.push_back(captions);
    engine::Text* spinner = Row(page, "ActivityIndicator", 80.f);
    spinner->SetText(LocalizationInterface::GetLocalizedText("Hub.Account.Fetching"));
    c->activityIndicator = spinner->GetGameObject();
    engine::RectTransform* signedOut = Inset(page, "NotAuthenticatedIndicator", 16.f, 16.f, 16.f, 64.f);
    Row(signedOut, "Message", 0.f)->SetText(LocalizationInterface::GetLocalizedText("Hub.Account.SignedOut"));
    engine::Button* signIn = RowButton(signedOut, "SignInButton", "Hub.Account.SignIn", 40.f);
    signIn->OnClick().Subscribe([] {
        // The result is ignored on purpose: Update polls the gate every frame and changes the page
        // once a token is there.
        if (HubOnlineServices* services = HubOnlineServices::Current())
            services->Gate().GetPrivateAccessToken(false, [](auto) {});
    });
    c->notAuthenticatedIndicator = signedOut->GetGameObject();
    engine::WeakRef<UserAccountContentController> self(c);
    // Ties a button to a member function through a weak reference, so a click after the
    // controller's end is ignored.
    auto bind = [&](engine::Button* b, void (UserAccountContentController::*op)()) {
        b->OnClick().Subscribe([self, op] {
            if (self) (self.Get()->*op)();
        });
    };
    bind(c->closeButton.Get(), &UserAccountContentController::OnCloseButtonClicked);
    bind(c->logoutButton.Get(), &UserAccountContentController::OnLogoutButtonClicked);
    bind(c->getMyPasswordButton.Get(), &UserAccountContentController::OnGetMyPasswordButtonClicked);
    bind(c->updateMyEmailButton.Get(), &UserAccountContentController::OnUpdateMyEmailButtonClicked);
    bind(c->editMyProfileButton.Get(), &UserAccountContentController::OnEditMyAccountButtonClicked);
    bind(c->titleButton.Get(), &UserAccountContentController::OnToggleSDKVersion);
    return page->GetGameObject();
}

void UserAccountContentController::ShowTitle()
{
    if (!title) return;
    title->SetText(_displaySDKVersion ? std::string("Version ") + Foundation::CoreApplication::SdkVersion()
                                      : LocalizationInterface::GetLocalizedText("Hub.Account.Title"));
}

void UserAccountContentController::OnToggleSDKVersion()
{
    _displaySDKVersion = !_displaySDKVersion;
    ShowTitle();
    // The service check runs only when the version comes up, not when the title goes back, and
    // only if a check function is set.
    if (!_displaySDKVersion) return;
    if (HubOnlineServices* services = HubOnlineServices::Current(); services && services->CheckServiceStatus)
        services->CheckServiceStatus(true);
}

void UserAccountContentController::OnEnable()
{
    // Forgetting the state makes the next Update see a fresh entry into ValidUserData, so the
    // labels are filled again each time the page is shown to a signed-in user.
    _state = State::Unknown;
    _needsLayout = true;
    MeasureContainer();
}

void UserAccountContentController::OnDisable()
{
    _resetPasswordEndpoint.Cancel();
    _state = State::Unknown;
    // A rebuild stopped halfway leaves the container inactive and without a layout group. It is
    // therefore switched on again below, the handle is cleared so that a new rebuild can start,
    // and OnEnable asks for that rebuild.
    if (m_Rebuild) StopCoroutine(*m_Rebuild);
    m_Rebuild.reset();
    if (container) container->GetGameObject()->SetActive(true);
}

// Measures the container; crossing an aspect of 1 either way asks for the other layout.
void UserAccountContentController::MeasureContainer()
{
    if (!container) return;
    const engine::Vector2 size = container->GetRect().size();
    // Before the first layout the height can be zero; the aspect would then be infinite or
    // undefined, so the last one is kept.
    if (size.y <= 0.f) return;
    const float aspect = size.x / size.y;
    // Equal within a millionth of the larger aspect counts as unchanged. The tiny lower bound
    // keeps the tolerance above zero, so two aspects of 0 also compare as equal under the strict
    // test below.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(aspect), std::fabs(_containerAspect)),
                                     8.f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(aspect - _containerAspect) < tolerance) return;
    // 800 by 500 is 1.6 and 400 by 500 is 0.8, so this change asks for a new layout, while going
    // from 1.6 to 1.2 just stores the value. Exactly 1 counts as wide, which has to match the test
    // in RebuildLayout.
    if ((aspect < 1.f) != (_containerAspect < 1.f)) _needsLayout = true;
    _containerAspect = aspect;
}

// Over two frames: the container goes, loses its layout group, and comes back with the one its aspect asks for.
engine::Task UserAccountContentController::RebuildLayout()
{
    if (container) {
        container->GetGameObject()->SetActive(false);
        if (auto* row = container->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>())
            engine::Object::DestroyImmediate(row);
        if (auto* stack = container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>())
            engine::Object::DestroyImmediate(stack);
    }
    // The container can be destroyed during the wait, hence the second check after it. The wait
    // also means that Update has stored the coroutine's handle before the last line clears it;
    // without it, the handle would be stored after the clearing and block later rebuilds.
    co_await engine::WaitForFrame();
    if (container) {
        engine::GameObject* object = container->GetGameObject();
        engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
        // The aspect is read after the wait, so a resize in between is already taken into account.
        // Wide containers put details and actions side by side, narrow ones stack them.
        if (_containerAspect >= 1.f) {
            group = object->AddComponent<engine::HorizontalLayoutGroup>();
            group->childAlignment = engine::TextAnchor::MiddleCenter;
        } else {
            group = object->AddComponent<engine::VerticalLayoutGroup>();
            group->childAlignment = engine::TextAnchor::UpperCenter;
        }
        group->spacing = 16.f;
        group->childControlWidth = true;
        group->childForceExpandWidth = true;
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        object->SetActive(true);
    }
    m_Rebuild.reset();
}

void UserAccountContentController::Update()
{
    if (closeButton) closeButton->GetGameObject()->SetActive(shouldDisplayCloseButton);
    MeasureContainer();
    HubOnlineServices* services = HubOnlineServices::Current();
    Network::OAuthGate* gate = services ? &services->Gate() : nullptr;
    State state = State::NotAuthenticated;
    // A token without user details means that they are still being fetched; without services or a
    // token the user counts as signed out.
    if (gate && gate->HasPrivateToken()) state = gate->UserDetails() ? State::ValidUserData : State::FetchingUserData;
    // Compared before _state is overwritten, so Fill runs once on the change and not every frame.
    // Data that changes while the state stays valid needs its own call to Fill, as after an email
    // update.
    const bool entered = state == State::ValidUserData && _state != State::ValidUserData;
    _state = state;
    if (entered) Fill();
    auto show = [](const engine::WeakRef<engine::GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    show(activityIndicator, state == State::FetchingUserData);
    show(content, state == State::ValidUserData);
    show(notAuthenticatedIndicator, state != State::FetchingUserData && state != State::ValidUserData);
    show(errorIndicator, false);
    // A neutral disc until the avatar's picture is there, then the picture as it is.
    if (avatarImage)
        avatarImage->color = avatarImage->GetActiveSprite() ? engine::Color::White() : UIDataSets::Color("Text/Muted");
    // The account panel is laid out again only while it shows.
    if (state == State::ValidUserData && _needsLayout && !m_Rebuild) {
        // Cleared before the rebuild starts, so that a crossing measured while it runs sets the
        // flag again and leads to another rebuild once m_Rebuild is empty.
        _needsLayout = false;
        m_Rebuild = StartCoroutine(RebuildLayout());
    }
}

// Copies the user's data into the labels and picks the actions that fit it. Missing fields give
// empty text, and a missing join date a question mark. It returns without changes when the details
// are not there, so it may be called at any time.
void UserAccountContentController::Fill()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services || !services->Gate().UserDetails()) return;
    const Network::RestApi::User& user = *services->Gate().UserDetails();
    if (nameLabel) nameLabel->SetText(W::Escape(user.Name().value_or(std::string())));
    if (loginNameLabel) loginNameLabel->SetText(W::Escape(user.LoginName().value_or(std::string())));
    if (userIdentifierLabel) userIdentifierLabel->SetText("# " + std::to_string(user.UserId()));
    if (emailLabel) emailLabel->SetText(W::Escape(user.Email().value_or(std::string())));
    if (coppaIndicator) coppaIndicator->SetActive(user.Coppa().value_or(false));
    if (registeredLabel) {
        const auto date = user.JoinDate();
        registeredLabel->SetText(date ? Orvo::ShortDate(*date) : std::string("?"));
    }
    // The password reset is offered for an email marked valid; one that is marked invalid or
    // carries no mark gets the email update button in the same place.
    const bool valid = user.EmailValid().value_or(false);
    if (getMyPasswordButton) getMyPasswordButton->GetGameObject()->SetActive(valid);
    if (updateMyEmailButton) updateMyEmailButton->GetGameObject()->SetActive(!valid);
    if (getMyPasswordResultLabel) getMyPasswordResultLabel->GetGameObject()->SetActive(false);
    services->Avatars().LoadPlayerAvatar(user.Avatar(), user.UserId(), avatarImage.Get(), nullptr);
    // The choice of buttons has just changed, so the shared caption size is worked out anew.
    for (const auto& homogenizer : fontSizeHomogenizers)
        if (homogenizer) homogenizer->SetNeedsFontSizeUpdate();
}

void UserAccountContentController::OnLogoutButtonClicked()
{
    if (HubOnlineServices* services = HubOnlineServices::Current()) services->Gate().LogOut();
    // Raised even without services, so the owner learns of the press in either case. The page
    // itself changes when Update finds the token gone.
    UserDidLogOut.Raise();
}

void UserAccountContentController::OnGetMyPasswordButtonClicked()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    // The endpoint object gets the button and the result label together with the request to send;
    // OnDisable cancels it when the page is hidden.
    _resetPasswordEndpoint.Press(getMyPasswordButton.Get(), getMyPasswordResultLabel.Get(),
                                 [gate = &services->Gate()](UI::PasswordReset::Done done) {
                                     return UI::PasswordReset::Send(*gate, std::move(done));
                                 });
}

void UserAccountContentController::OnUpdateMyEmailButtonClicked()
{
    engine::WeakRef<UserAccountContentController> self(this);
    // The pop-up can outlive this page, so its answer goes through a weak reference. The page is
    // filled again only when a new address was stored, which also swaps the button if the email's
    // state changed.
    SSO::UpdateEmailPopUp::InstantiateUpdateEmailPopUp([self](bool stored) {
        if (stored && self) self->Fill();
    });
}

// Reads the code from the reply. Parsing runs with exceptions off, so broken or empty text gives a
// discarded value that is no object. {"code":"abc"} gives abc, while {"code":5} or a missing code
// gives nullopt.
std::optional<RedirectResponseJson> RedirectResponseJson::FromJson(const std::string& text)
{
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object() || !reply.contains("code") || !reply["code"].is_string()) return std::nullopt;
    return RedirectResponseJson{reply["code"].get<std::string>()};
}

void UserAccountContentController::OpenMyCorvaneProfileInExternalBrowser()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    Analytics::AnalyticsEvents::LogScreenDisplayEvent("external_web_page");
    Network::NetworkParameters& parameters = services->Parameters();
    // Kept as a string of its own and copied into the callback, which runs after this method has
    // returned.
    const std::string site = parameters.RestAPIBaseUrl();
    Network::WebRequest request;
    request.Url = site + "/main/v2/oauth/cl2is/code";
    request.Method = "POST";
    request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.Body = Network::WebRequest::FormEncode(
        {{"client_id", parameters.RestAPIClientId()}, {"client_secret", parameters.RestAPIClientSecret()}});
    request.Verifier = std::make_shared<Network::CertificateVerifier>(parameters.RestAPIPinPublicKeys);
    request.Send([site](const Network::WebRequestResult& result) {
        if (result.ConnectionError || result.ProtocolError) {
            // If the exchange fails, the user still gets the profile page, just without the code
            // and the token.
            engine::UrlOpener::Open(site + "/profile");
            return;
        }
        const auto reply = RedirectResponseJson::FromJson(result.Body.value_or(std::string()));
        if (!reply) return;
        // The code names this program to the site, the user's access token the account: the site opens signed in.
        // Both go in the fragment, which the browser keeps to itself (never sent to a server nor in a referrer);
        // the address is never logged.
        std::string token;
        // The services are looked up again because they may have changed while the request was
        // under way; without them, or without a token, an empty one is passed on.
        if (HubOnlineServices* now = HubOnlineServices::Current()) token = now->Gate().AccessToken().value_or("");
        engine::UrlOpener::Open(site + "/main/v2/oauth/cl2is/token#code=" + Network::WebRequest::Escape(reply->code) +
                                "&access_token=" + Network::WebRequest::Escape(token));
    });
}

void UserAccountContent::LoadDisplayedContent(DisplayMode mode)
{
    if (_root || _controller) return;
    auto* controller = LoadFromSkin<UserAccountContentController>(&CommunityHubSkin::userAccountContentPrefabs,
                                                                  &CommunityHubSkin::userAccountContentIcons, mode,
                                                                  "Incomplete UserAccountContent Prefab");
    if (!controller) return DisposeDisplayedContent();
    _controller = controller;
    controller->shouldDisplayCloseButton = shouldDisplayCloseButton;
    // The controller's events are passed on through the content's own, so an owner subscribes to
    // the content once and need not follow the controllers that come and go with each load.
    controller->UserAccountDidClose.Subscribe([this] { UserAccountDidClose.Raise(); });
    controller->UserDidLogOut.Subscribe([this] { UserDidLogOut.Raise(); });
}

// Destroys the view and clears both references, which lets LoadDisplayedContent build it again; it
// is also the way out of a load that produced no controller.
void UserAccountContent::DisposeDisplayedContent()
{
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

}  // namespace CorvaneNet::UserInterface
