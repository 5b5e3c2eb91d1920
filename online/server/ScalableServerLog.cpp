/*
 * Turns connection, authentication and lobby events into a bounded list of entries and writes each
 * new entry to the application log. The subscriptions made in StartListening build an entry and
 * hand it to Push, which stores it, informs the bound observer and trims the oldest. An outgoing
 * request is entered once, when it is about to be sent; MarkRequest later changes that entry's
 * state in place, finding it by packet id. Summaries come from a table keyed by request number
 * whose field paths are resolved through protobuf reflection, so a wrong path shows at run time,
 * not when compiling. The list is guarded by the mutex.
 */
#include "online/server/ScalableServerLog.h"

#include <functional>
#include <map>

#include "foundation/Format.h"
#include "online/protocol/MessageText.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnection.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {

using google::protobuf::FieldDescriptor;
using PbMessage = google::protobuf::Message;
using Orvo::Format;
using Verbosity = Orvo::Log::Verbosity;
// A reference to the shared tag, not a copy: Push passes its address on to the application log.
const Orvo::LogTag& _kModuleName = Orvo::GameLogTags::ScalableServer;

// The message a dotted path of singular message fields leads to; throws when a name is missing.
const PbMessage& Walk(const PbMessage& m, const std::string& path, std::string& last)
{
    const PbMessage* current = &m;
    std::size_t start = 0;
    // For "details.game_id" the first pass finds the dot at 7, steps into "details" and sets start
    // to 8; the second finds no dot and leaves "game_id" in last. That final name is not looked up
    // here but by Field.
    for (;;) {
        const std::size_t dot = path.find('.', start);
        if (dot == std::string::npos) {
            last = path.substr(start);
            return *current;
        }
        // The checks come before the reflection call because protobuf treats GetMessage on a
        // scalar or repeated field as a fatal usage error, not as an exception that Summary could
        // catch.
        const auto* f = current->GetDescriptor()->FindFieldByName(path.substr(start, dot - start));
        if (!f || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || f->is_repeated())
            throw std::runtime_error("no field " + path);
        // An unset submessage yields its default instance, so a path through it reads default
        // values and does not fail.
        current = &current->GetReflection()->GetMessage(*current, f);
        start = dot + 1;
    }
}

// Throws instead of returning null, so callers can pass the result straight to reflection; the
// exception ends in the catch of Summary.
const FieldDescriptor* Field(const PbMessage& m, const std::string& name)
{
    const auto* f = m.GetDescriptor()->FindFieldByName(name);
    if (!f) throw std::runtime_error("no field " + name);
    return f;
}

// A negative index reads a singular field, an index from 0 one element of a repeated field. The
// two need different reflection getters, and protobuf aborts on the wrong one, so the caller must
// have checked is_repeated.
std::string Value(const PbMessage& m, const FieldDescriptor* f, int index)
{
    const auto* r = m.GetReflection();
    const bool single = index < 0;
    // Tested before the type switch so that a secret field of whatever type is replaced before its
    // value is read.
    if (online::protocol::IsSecretField(f)) return online::protocol::kRedactedText;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return std::to_string(single ? r->GetInt32(m, f) : r->GetRepeatedInt32(m, f, index));
    case FieldDescriptor::CPPTYPE_INT64:
        return std::to_string(single ? r->GetInt64(m, f) : r->GetRepeatedInt64(m, f, index));
    case FieldDescriptor::CPPTYPE_UINT32:
        return std::to_string(single ? r->GetUInt32(m, f) : r->GetRepeatedUInt32(m, f, index));
    case FieldDescriptor::CPPTYPE_UINT64:
        return std::to_string(single ? r->GetUInt64(m, f) : r->GetRepeatedUInt64(m, f, index));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return Format("{0}", single ? r->GetDouble(m, f) : r->GetRepeatedDouble(m, f, index));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return Format("{0}", single ? r->GetFloat(m, f) : r->GetRepeatedFloat(m, f, index));
    case FieldDescriptor::CPPTYPE_BOOL:
        return (single ? r->GetBool(m, f) : r->GetRepeatedBool(m, f, index)) ? "True" : "False";
    case FieldDescriptor::CPPTYPE_ENUM: {
        // Read as a number, so that a value the schema has no name for is printed as its digits.
        const int v = single ? r->GetEnumValue(m, f) : r->GetRepeatedEnumValue(m, f, index);
        const auto* e = f->enum_type()->FindValueByNumber(v);
        return e ? ScalableServerHelper::EnumName(e->name()) : std::to_string(v);
    }
    case FieldDescriptor::CPPTYPE_STRING: return single ? r->GetString(m, f) : r->GetRepeatedString(m, f, index);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return online::protocol::ToText(single ? r->GetMessage(m, f) : r->GetRepeatedMessage(m, f, index));
    }
    // The cases above cover the ten C++ types of protobuf; this only gives the function a result
    // on its last path.
    return {};
}

// The text of a field by dotted path; a repeated field joined with ",".
std::string F(const PbMessage& m, const std::string& path)
{
    std::string name;
    const PbMessage& owner = Walk(m, path, name);
    const auto* f = Field(owner, name);
    if (!f->is_repeated()) return Value(owner, f, -1);
    // A repeated field without elements gives an empty text, and the elements 4 and 9 give "4,9"
    // without a space.
    std::string out;
    const int n = owner.GetReflection()->FieldSize(owner, f);
    for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        out += Value(owner, f, i);
    }
    return out;
}

// Element count of a repeated field at a dotted path. The path must name a repeated field:
// FieldSize on a singular one is a fatal protobuf error that the catch in Summary cannot turn into
// a log line.
int N(const PbMessage& m, const std::string& path)
{
    std::string name;
    const PbMessage& owner = Walk(m, path, name);
    return owner.GetReflection()->FieldSize(owner, Field(owner, name));
}

// "{0} ({1})" with a player's name and web id.
std::string P(const PbMessage& m, const std::string& path)
{
    // The suffixes extend the path, so P(m, "added_buddy") reads "added_buddy.name" and
    // "added_buddy.w_w_w_id"; the path must therefore lead to a singular message.
    return Format("{0} ({1})", F(m, path + ".name"), F(m, path + ".w_w_w_id"));
}

using Summarizer = std::function<std::string(const PbMessage&, std::string&)>;

// Maps a request number to the function that writes its summary. The second argument of a
// summarizer receives text that is to survive an exception; only 512 fills it. The static table is
// built once, on the first call, under the language's guarantee for local statics, and is not
// changed afterwards, so lookups from several threads need no lock.
const std::map<int, Summarizer>& Summaries()
{
    static const std::map<int, Summarizer> table = [] {
        std::map<int, Summarizer> t;
        auto gameIdOnly = [](const PbMessage& m, std::string&) { return Format("game_id:{0}", F(m, "game_id")); };
        t[404] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nlocal_player_id:{1}\ninvited_by:{2}", F(m, "details.game_id"),
                          F(m, "local_player_id"), F(m, "invited_by"));
        };
        t[406] = [](const PbMessage& m, std::string&) {
            // the session id is a credential of the connection: never printed
            return Format("Session:{0}\n", online::protocol::kRedactedText) + P(m, "player") + "\n" +
                   Format("Karma:{0} - ELO:{1}  Rank:{2}", F(m, "player.karma"), F(m, "player.rank_score"),
                          F(m, "player.rank"));
        };
        t[407] = [](const PbMessage& m, std::string&) { return Format("[{0}]", F(m, "code")); };
        t[409] = [](const PbMessage& m, std::string&) {
            return Format("hosted_games:{0}\nplayers:{1}\nconnected_players:{2}", F(m, "hosted_games"), F(m, "players"),
                          F(m, "connected_players"));
        };
        t[500] = [](const PbMessage& m, std::string&) {
            const auto* f = Field(m, "next_player_ids");
            // Checked by hand because reading element 0 of an empty repeated field through
            // reflection would not raise a catchable exception. The throw makes Summary log the
            // error and return an empty text.
            if (m.GetReflection()->FieldSize(m, f) == 0) throw std::out_of_range("next_player_ids is empty");
            return Format("game_id:{0} turn_index:{1} next_player_id[0]:{2}", F(m, "game_id"), F(m, "turn_index"),
                          Value(m, f, 0));
        };
        t[503] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\n", F(m, "game_id")) + Format("sender:{0}", F(m, "sender.id"));
        };
        t[504] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\noffender_id:{1}", F(m, "game_id"), F(m, "offender_id"));
        };
        t[505] = [](const PbMessage& m, std::string&) { return Format("[{0}] {1}", F(m, "code"), F(m, "msg")); };
        t[506] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\npresent:{1}\nabsent:{2}\nin_game:{3}", F(m, "game_id"), F(m, "present"),
                          F(m, "absent"), F(m, "in_game"));
        };
        // These requests share one summarizer because it reads only a top-level game_id; 608 below
        // keeps the id inside its game message and needs its own path.
        for (int n : {508, 526, 530, 534, 547}) t[n] = gameIdOnly;
        t[608] = [](const PbMessage& m, std::string&) { return Format("game_id:{0}", F(m, "game.game_id")); };
        // Builds its text in partial as it goes, so that when a report cannot be read, Summary can
        // still return the count and the lines finished so far.
        t[512] = [](const PbMessage& m, std::string& partial) {
            partial = Format("count:{0}", N(m, "reports"));
            const auto* f = Field(m, "reports");
            const int n = m.GetReflection()->FieldSize(m, f);
            // At most ten reports are listed while the count gives the full number: 12 reports
            // print "count:12" and ten lines. Each line is formatted whole before it is appended,
            // so a failure leaves no half line.
            for (int i = 0; i < n && i < 10; ++i) {
                const PbMessage& report = m.GetReflection()->GetRepeatedMessage(m, f, i);
                partial += Format("\ngame_id:{0} status:{1}", F(report, "game_id"), F(report, "status"));
            }
            return partial;
        };
        t[514] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nplayer_id:{1}\naborted:{2}", F(m, "game_id"), F(m, "player_id"),
                          F(m, "aborted"));
        };
        // For the buddy and ignore lists only the number of elements is printed, not the players.
        t[516] = [](const PbMessage& m, std::string&) { return Format("count:{0}", N(m, "buddies.buddy")); };
        t[561] = [](const PbMessage& m, std::string&) { return Format("count:{0}", N(m, "ignores.player")); };
        t[517] = [](const PbMessage& m, std::string&) {
            return Format("present:{0} absent:{1}", N(m, "present"), N(m, "absent"));
        };
        t[519] = [](const PbMessage& m, std::string&) { return P(m, "added_buddy"); };
        t[563] = [](const PbMessage& m, std::string&) { return P(m, "added_ignore"); };
        t[606] = [](const PbMessage& m, std::string&) { return P(m, "player"); };
        t[631] = [](const PbMessage& m, std::string&) { return P(m, "player"); };
        t[520] = [](const PbMessage& m, std::string&) { return Format("({0})", F(m, "removed_buddy")); };
        t[523] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0} turn_index:{1}", F(m, "game_id"), F(m, "turn_index"));
        };
        t[525] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0} text:{1}", F(m, "game_id"), F(m, "text"));
        };
        t[536] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0} count:{1}", F(m, "game_id"), N(m, "entry"));
        };
        t[537] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nplayer_id:{1}\nbecome_robot:{2}\nstatus:{3}", F(m, "game_id"),
                          F(m, "player_id"), F(m, "become_robot"), F(m, "status"));
        };
        t[541] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\naccept:{1}\ninvitee:{2} ({3})", F(m, "game_id"), F(m, "accept"),
                          F(m, "invitee.name"), F(m, "invitee.w_w_w_id"));
        };
        t[564] = [](const PbMessage& m, std::string&) { return Format("({0})", F(m, "removed_ignore.player_id")); };
        t[565] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nturn_index:{1}\nparticipant:{2}", F(m, "game_id"), F(m, "turn_index"),
                          F(m, "participant"));
        };
        t[567] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nplayer_id:{1}", F(m, "game_id"), F(m, "player_id"));
        };
        for (int n : {568, 569}) {
            t[n] = [](const PbMessage& m, std::string&) {
                return Format("game_id:{0}\nplayer_id:{1}\nturn_index:{2}", F(m, "game_id"), F(m, "player_id"),
                              F(m, "turn_index"));
            };
        }
        // Here and in 614 the id is read one level down, from the game message, whereas 612 and
        // 616 carry it at the top level; a wrong level would throw and leave the summary empty.
        t[611] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\njoining_player:{1}", F(m, "game.game_id"), F(m, "joining_player"));
        };
        for (int n : {612, 616}) {
            t[n] = [](const PbMessage& m, std::string&) {
                return Format("game_id:{0}\ncause:{1}", F(m, "game_id"), F(m, "cause"));
            };
        }
        t[614] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0}\nleaving_player:{1} ({2})", F(m, "game.game_id"), F(m, "leaving_player.name"),
                          F(m, "leaving_player.w_w_w_id"));
        };
        t[621] = [](const PbMessage& m, std::string&) { return Format("subscribe:{0}", F(m, "subscribed")); };
        t[652] = [](const PbMessage& m, std::string&) {
            return Format("game_id:{0} status:{1}", F(m, "game_id"), F(m, "status"));
        };
        return t;
    }();
    return table;
}

// The filled case of a request number, read without the name table (631 has no row but a summary).
const PbMessage* CaseOf(const online::protocol::Envelope& envelope)
{
    return online::protocol::SelectedRequest(envelope);
}

// Adds seven spaces after each line break, the same width as the separator in PrintedForm, so that
// all lines of a text stay aligned under the entry's heading: "a\nb" becomes "a\n       b".
std::string Indented(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\n') out += "       ";
    }
    return out;
}

}  // namespace

// Names the state for the warning in MarkRequest. A new ItemType needs a case here and in
// PrintedForm; without one it prints as "?" here and without an arrow there.
const char* ToString(ScalableServerLog::ItemType type)
{
    switch (type) {
    case ScalableServerLog::ItemType::RequestToBeSent: return "RequestToBeSent";
    case ScalableServerLog::ItemType::RequestBeingSent: return "RequestBeingSent";
    case ScalableServerLog::ItemType::RequestSent: return "RequestSent";
    case ScalableServerLog::ItemType::RequestReceived: return "RequestReceived";
    case ScalableServerLog::ItemType::Message: return "Message";
    }
    return "?";
}

// Joins the parts that are present. A request about to be sent, with the name Foo, number 404 and
// packet id 12, starts with " (->)", then the verbosity in brackets, then " Foo (404) #12", and
// its summary and details each begin on a new indented line.
std::string ScalableServerLog::Item::PrintedForm() const
{
    std::string out;
    switch (Type) {
    case ItemType::RequestToBeSent: out = " (->)"; break;
    case ItemType::RequestBeingSent: out = " >>>"; break;
    case ItemType::RequestSent: out = " ->"; break;
    case ItemType::RequestReceived: out = "  <-"; break;
    case ItemType::Message: out = "-"; break;
    }
    out += " [" + Orvo::ToString(Verbosity) + "]";
    const bool named = RequestName && !RequestName->empty();
    if (named) out += " " + *RequestName;
    if (RequestNumber) out += Format(" ({0})", *RequestNumber);
    if (PacketId) out += Format(" #{0}", *PacketId);
    // An entry without a name, such as a plain message or a request number that has no row in the
    // name table, continues on the same line after one space.
    const std::string separator = named ? "\n       " : " ";
    if (!Summary.empty()) out += separator + Indented(Summary);
    if (!Details.empty()) out += separator + Indented(Details);
    return out;
}

// A negative size becomes 0. Otherwise the trimming loop in Push would also hold for an empty list
// and take an element from it. With 0 an entry is removed right after its insertion but still
// reaches the application log.
ScalableServerLog::ScalableServerLog(int maximumSize) : _maximumSize(maximumSize < 0 ? 0 : maximumSize) {}

// The subscribed callbacks capture this, so they must be gone before the object is.
ScalableServerLog::~ScalableServerLog() { StopListening(); }

// Replaces all three callbacks together. Any of them may be empty, since Clear and Push test each
// one before calling it; UnBind relies on that.
void ScalableServerLog::Bind(DidReload didReload, DidChangeAtIndex didInsertAtIndex, DidChangeAtIndex didRemoveAtIndex)
{
    _scalableServerLogDidReload = std::move(didReload);
    _scalableServerLogDidInsertAtIndex = std::move(didInsertAtIndex);
    _scalableServerLogDidRemoveAtIndex = std::move(didRemoveAtIndex);
}

void ScalableServerLog::UnBind() { Bind({}, {}, {}); }

// Index 0 is the newest entry. Returns a copy because the list may change as soon as the lock is
// released. An index outside the list throws std::out_of_range, a negative one too, since the cast
// turns it into a huge number.
ScalableServerLog::Item ScalableServerLog::ItemAtIndex(int index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return _items.at(static_cast<std::size_t>(index));
}

int ScalableServerLog::Size() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(_items.size());
}

void ScalableServerLog::Clear()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        _items.clear();
    }
    // Called after the lock is released, so the reload callback may call Size and ItemAtIndex; the
    // insert and remove callbacks may not.
    if (_scalableServerLogDidReload) _scalableServerLogDidReload();
}

// Besides labelling the entry, the result decides whether Push runs the error reaction: 407 and
// 505 are above WARNING and set it off, the other numbers do not.
Orvo::Log::Verbosity ScalableServerLog::RequestVerbosity(std::int32_t requestNumber)
{
    switch (requestNumber) {
    case 407:
    case 505: return Verbosity::ERROR;
    case 409:
    case 604:
    case 609: return Verbosity::DEBUG;
    default: return Verbosity::INFO;
    }
}

// A number without a table entry gives an empty text and logs nothing. A number with an entry
// whose message cannot be read is logged as an error, and the caller still gets a text, so an
// entry is made either way.
std::string ScalableServerLog::Summary(const online::protocol::Envelope& message)
{
    const auto& table = Summaries();
    auto it = table.find(message.request_number());
    if (it == table.end()) return {};
    const PbMessage* request = CaseOf(message);
    std::string partial;
    try {
        // Thrown inside the try so that a number whose case is empty is reported in the same way
        // as a missing field.
        if (!request) throw std::runtime_error("the request case is not filled");
        return it->second(*request, partial);
    } catch (const std::exception& e) {
        Orvo::Log::ExceptionInfo info;
        info.Source = "ScalableServerLog";
        info.Type = "SummaryException";
        info.Message = Format("summary of request {0}: {1}", message.request_number(), e.what());
        // What the server sent does not read as its number says: a fault of the link, as a malformed frame is,
        // never one of the program.
        Orvo::Log::LogException(info, _kModuleName, nullptr, Verbosity::ERROR);
        // If the third report of a 512 fails, the count and the first two lines are returned; for
        // other numbers partial was never written.
        return message.request_number() == 512 ? partial : std::string();
    }
}

// Finds the message through the name table, unlike Summary, so a number without a row, such as
// 631, has a summary but no details.
std::string ScalableServerLog::Details(const online::protocol::Envelope& message)
{
    const PbMessage* request = ScalableServerHelper::GetRequestByMessage(message);
    if (!request) return {};
    // The listed fields are left out altogether, not shown as redacted.
    return ScalableServerHelper::PrettyPrintFromMessage(*request, {"partner_token", "device", "password"});
}

// Formats the whole entry without touching the list, so the costly reflection work is done before
// Push takes the lock. The number is stored even when no name is found for it.
ScalableServerLog::Item ScalableServerLog::MakeRequestItem(const online::protocol::Envelope& message,
                                                           std::int64_t packetId, ItemType type)
{
    Item item;
    item.RequestName = ScalableServerHelper::GetRequestName(message.request_number());
    item.RequestNumber = message.request_number();
    item.PacketId = packetId;
    item.Type = type;
    item.Summary = Summary(message);
    item.Details = Details(message);
    item.Verbosity = RequestVerbosity(message.request_number());
    return item;
}

// The text goes into Summary and the request fields stay empty, which makes PrintedForm a heading
// without a name. A verbosity above WARNING sets off the error reaction here as well.
void ScalableServerLog::PushMessage(const std::string& text, Orvo::Log::Verbosity verbosity)
{
    Item item;
    item.Type = ItemType::Message;
    item.Summary = text;
    item.Verbosity = verbosity;
    Push(std::move(item));
}

void ScalableServerLog::Push(Item item)
{
    // Written before the list is touched and outside the lock, so the application log gets the
    // entry whatever the size limit is.
    Orvo::Log::Message(item.Verbosity, item.PrintedForm(), &_kModuleName, nullptr);
    // Relies on the order of the enumeration: ERROR must compare greater than WARNING.
    const bool error = item.Verbosity > Verbosity::WARNING;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Inserting at the front keeps index 0 the newest, at the price of shifting the stored
        // entries on each insertion.
        _items.insert(_items.begin(), item);
        // Runs with the mutex held. The callback must work from its arguments and must not call
        // Size, ItemAtIndex or Clear, which would lock the same non-recursive mutex again; the
        // reference holds only during the call.
        if (_scalableServerLogDidInsertAtIndex) _scalableServerLogDidInsertAtIndex(0, _items.front());
        while (static_cast<int>(_items.size()) > _maximumSize) {
            Item removed = std::move(_items.back());
            _items.pop_back();
            // After pop_back the size equals the index the removed entry had: with a maximum of
            // 1000, entry 1001 is dropped and reported as index 1000.
            if (_scalableServerLogDidRemoveAtIndex)
                _scalableServerLogDidRemoveAtIndex(static_cast<int>(_items.size()), removed);
        }
    }
    // Outside the lock: the reaction may quit a game, whose quit adds entries of its own.
    if (error && m_ErrorReaction) m_ErrorReaction();
}

void ScalableServerLog::StopListeningToLobby()
{
    // Null means no subscription is held, so repeated calls do nothing.
    if (!_lobby) return;
    _lobby->EnteredLobby.Unsubscribe(m_Entered);
    _lobby->ExitedLobby.Unsubscribe(m_Exited);
    _lobby = nullptr;
}

void ScalableServerLog::ListenToLobby(LobbyWorkflow& lobby)
{
    // The previous lobby is released first; otherwise its two tokens would be overwritten and its
    // subscriptions could no longer be removed.
    StopListeningToLobby();
    _lobby = &lobby;
    m_Entered = lobby.EnteredLobby.Subscribe([this] { PushMessage("Enter Lobby", Verbosity::INFO); });
    m_Exited = lobby.ExitedLobby.Subscribe([this] { PushMessage("Exit Lobby", Verbosity::INFO); });
}

// Searches from the newest entry, where a request in flight is likely to be. An entry already
// trimmed or cleared is not found and nothing happens. The bound observer is not told of the
// change. The warning format takes the packet id as {0} and the state found as {1}.
void ScalableServerLog::MarkRequest(std::int64_t packetId, ItemType from, ItemType to, const char* warning)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& item : _items) {
        // An entry without a packet id compares unequal to any number, so plain messages are
        // skipped.
        if (item.PacketId != packetId) continue;
        // An unexpected state is only reported; the entry still moves to the new state, so the
        // list shows the latest event.
        if (item.Type != from) Orvo::Log::Warning(Format(warning, packetId, ToString(item.Type)), _kModuleName);
        item.Type = to;
        return;
    }
}

void ScalableServerLog::StartListening(ServerConnection& connection, AuthenticationWorkflow& authentication)
{
    // Prevents double subscriptions when called again. Such a restart also lets go of the lobby,
    // so ListenToLobby has to be called anew.
    StopListening();
    _connection = &connection;
    _authentication = &authentication;
    // The position of each token matters: StopListening unsubscribes by index, 0 to 6 for this
    // list, 7 for the error event and 8 to 10 for authentication. A new subscription must take the
    // same place in both methods.
    _tokens = {
        connection.ConnectedToServer.Subscribe([this] { PushMessage("Connected to server", Verbosity::INFO); }),
        connection.DisconnectedFromServer.Subscribe(
            [this] { PushMessage("Disconnected from server", Verbosity::INFO); }),
        connection.FailedToConnectToServer.Subscribe(
            [this] { PushMessage("Failed to connect to server", Verbosity::ERROR); }),
        connection.WillSendRequest.Subscribe([this](const online::protocol::Envelope& m, std::int64_t id) {
            Push(MakeRequestItem(m, id, ItemType::RequestToBeSent));
        }),
        connection.StartSendingRequest.Subscribe([this](const online::protocol::Envelope&, std::int64_t id) {
            MarkRequest(id, ItemType::RequestToBeSent, ItemType::RequestBeingSent,
                        "MarkRequestAsBeingSent: #{0} is supposed to be RequestToBeSent but is {1}");
        }),
        connection.DidSendRequest.Subscribe([this](const online::protocol::Envelope&, std::int64_t id) {
            MarkRequest(id, ItemType::RequestBeingSent, ItemType::RequestSent,
                        "MarkRequestAsSent: #{0} is supposed to be RequestBeingSent but is {1}");
        }),
        connection.DidReceiveRequest.Subscribe([this](const online::protocol::Envelope& m, std::int64_t id) {
            Push(MakeRequestItem(m, id, ItemType::RequestReceived));
        }),
    };
    // The error's type becomes the summary and its message the details. Being of ERROR verbosity,
    // the entry sets off the error reaction.
    _tokens.push_back(connection.DidDetectError.Subscribe([this](const ServerError& error) {
        Item item;
        item.Type = ItemType::Message;
        item.Summary = error.Type;
        item.Details = error.Message;
        item.Verbosity = Verbosity::ERROR;
        Push(std::move(item));
    }));
    _tokens.push_back(authentication.Authenticated.Subscribe([this] {
        // The player is read when the event fires, not when subscribing; without one the entry
        // ends after the colon.
        const auto& player = _authentication->AuthenticatedPlayer();
        PushMessage("Authenticated: " + (player ? player->name() : std::string()), Verbosity::INFO);
    }));
    _tokens.push_back(
        authentication.DeAuthenticated.Subscribe([this] { PushMessage("De authenticated", Verbosity::INFO); }));
    _tokens.push_back(authentication.FailedToAuthenticate.Subscribe(
        [this] { PushMessage("Failed to authenticate", Verbosity::ERROR); }));
}

// Both objects must still be alive, since their events are used here, so the owner has to call
// this before destroying them. The two pointers are set and cleared together, which is why testing
// one is enough, and a second call returns at once.
void ScalableServerLog::StopListening()
{
    if (!_connection) return;
    auto& c = *_connection;
    auto& a = *_authentication;
    c.ConnectedToServer.Unsubscribe(_tokens[0]);
    c.DisconnectedFromServer.Unsubscribe(_tokens[1]);
    c.FailedToConnectToServer.Unsubscribe(_tokens[2]);
    c.WillSendRequest.Unsubscribe(_tokens[3]);
    c.StartSendingRequest.Unsubscribe(_tokens[4]);
    c.DidSendRequest.Unsubscribe(_tokens[5]);
    c.DidReceiveRequest.Unsubscribe(_tokens[6]);
    c.DidDetectError.Unsubscribe(_tokens[7]);
    a.Authenticated.Unsubscribe(_tokens[8]);
    a.DeAuthenticated.Unsubscribe(_tokens[9]);
    a.FailedToAuthenticate.Unsubscribe(_tokens[10]);
    _tokens.clear();
    _connection = nullptr;
    _authentication = nullptr;
    StopListeningToLobby();
}

}  // namespace CorvaneNet::Network::ScalableServer
