/*
 * Turns analytics calls into display records and keeps them in one vector whose index 0 is the
 * latest. The Log methods build an Item through a Create function, which also fills its short
 * summary, and hand it to _Push; _Push stores it, tells the bound observer, then drops records
 * from the far end until the limit holds. Constant tables drive the summary and the sorting of
 * property names into header, standard and custom. There is no lock, so calls that change the list
 * or the observer must not overlap.
 */
#include "analytics/AnalyticsLog.h"

#include <algorithm>
#include <map>

namespace CorvaneNet::Analytics {
namespace {

// Maps an event type to the one property that sums it up in MainInfo. A null value marks a type
// that is known but has no such property; _MainInfoForProperties tests for it before using the key
// as text, because building a std::string from a null pointer is undefined.
const std::map<std::string, const char*>& MainKeys()
{
    // Built on the first call and kept for the rest of the run, so the returned reference and
    // iterators into it stay valid.
    static const std::map<std::string, const char*> keys = {
        {"APP_BOOT", "launch_method"},
        {"TUTORIAL_STEP", "step_id"},
        {"MATCH_START", "match_session_id"},
        {"MATCH_STOP", "match_session_id"},
        {"SHOP_START", "shop_session_id"},
        {"SHOP_STOP", "shop_session_id"},
        {"SHOP_ITEM_VIEW", "item_id"},
        {"SHOP_ITEM_PURCHASE", "item_id"},
        {"CREATE_CORVANENET_ACCOUNT", "signin_session_id"},
        {"ACHIEVEMENT_UNLOCK", "achievement_id"},
        {"SCREEN_DISPLAY", "name"},
        {"AD_DISPLAY", "ad_type"},
        {"CONTENT_UNLOCK", "content_id"},
        {"CROSSPROMO_OPENED", "crosspromo_session_id"},
        {"CROSSPROMO_REDIRECTED", "crosspromo_session_id"},
        {"LOBBY_START", "lobby_session_id"},
        {"LOBBY_STOP", "lobby_session_id"},
        {"TABLE_START", "match_session_id"},
        {"TABLE_STOP", "match_session_id"},
        {"CONNECT_CORVANENET_START", "signin_session_id"},
        {"CONNECT_CORVANENET_STOP", "signin_session_id"},
        {"CONTENT_DL_START", "dl_content_id"},
        {"CONTENT_DL_STOP", "dl_content_id"},
        {"SETTING_CHANGE", "setting"},
        {"FRIEND_MANAGEMENT", "friend_user_id"},
        {"DEBUG", "error_code"},
        {"HEARTBEAT", nullptr},
        {"FIND_ME", nullptr},
        {"GET_USE_DROP", nullptr},
        {"CUSTOMER_SUPPORT_DISPLAYED", nullptr},
    };
    return keys;
}

// Lists the property names that belong to each event type's fixed set, for TypeForPropertyOfEvent.
// A name left out here is still logged; it is just classed as Custom, unless it is a header name.
const std::map<std::string, std::vector<std::string>>& StandardProperties()
{
    // Shared by LOBBY_START and LOBBY_STOP. It has to come before the map below, whose initializer
    // reads it; being static, it can be used inside the lambda without a capture.
    static const std::vector<std::string> lobby = {
        "lobby_session_id",          "online_player_count_connected", "online_player_count_lobbyortable",
        "online_player_count_table", "online_player_count_match",     "online_open_table_count",
        "online_ongoing_match_count"};
    static const std::map<std::string, std::vector<std::string>> lists = {
        {"APP_BOOT", {"launch_method"}},
        {"TUTORIAL_STEP",
         {"tutorial_version", "step_id", "step_sequence_number", "step_status", "time_on_step", "is_tuto_complete"}},
        {"MATCH_START", {"match_session_id",
                         "lobby_session_id",
                         "mode",
                         "map_id",
                         "activated_dlc",
                         "player_count_human",
                         "player_count_ai",
                         "player_playorder",
                         "launch_method",
                         "player_clock_sec",
                         "difficulty",
                         "is_online",
                         "is_tutorial",
                         "is_asynchronous",
                         "is_private",
                         "is_ranked",
                         "is_observable",
                         "obs_access",
                         "obs_show_hidden_info",
                         "is_observer"}},
        {"MATCH_STOP",
         {"match_session_id",
          "mode",
          "map_id",
          "activated_dlc",
          "player_count_human",
          "player_count_ai",
          "player_playorder",
          "time_active_sec",
          "end_reason",
          "player_result",
          "player_clock_sec",
          "difficulty",
          "is_online",
          "is_tutorial",
          "is_asynchronous",
          "is_private",
          "is_ranked",
          "is_observable",
          "obs_access",
          "obs_show_hidden_info",
          "is_observer",
          "turn_count"}},
        {"SHOP_START", {"shop_session_id", "entry_point", "item_id"}},
        {"SHOP_STOP", {"shop_session_id", "did_purchase", "time_active_sec"}},
        {"SHOP_ITEM_VIEW", {"shop_session_id", "item_id", "item_price", "item_currency", "is_default_item"}},
        {"SHOP_ITEM_PURCHASE",
         {"shop_session_id", "item_id", "item_price", "item_currency", "item_quantity", "transaction_backend_id",
          "transaction_first_party_id", "transaction_price", "transaction_currency", "is_default_item"}},
        {"CREATE_CORVANENET_ACCOUNT", {"signin_session_id", "is_email_opt_in", "signup_path"}},
        {"ACHIEVEMENT_UNLOCK", {"achievement_id"}},
        {"SCREEN_DISPLAY", {"name"}},
        {"GET_USE_DROP",
         {"perspective", "direction", "context_id", "item_from", "item_to", "map_id", "match_session_id",
          "shop_session_id", "item_unit", "is_real_currency", "item_instance_id", "item_id", "item_type",
          "uses_remaining", "quantity", "tx_id"}},
        {"AD_DISPLAY", {"ad_type", "is_skippable", "is_skipped", "time_sec", "ad_trigger", "context_id"}},
        {"CONTENT_UNLOCK", {"content_id", "content_type", "unlock_reason"}},
        {"CROSSPROMO_OPENED", {"crosspromo_session_id", "api_version", "crosspromo_type", "is_automatic"}},
        {"CROSSPROMO_REDIRECTED",
         {"crosspromo_session_id", "more_game_category", "crosspromo_type", "product_id", "product_name",
          "product_type"}},
        {"CUSTOMER_SUPPORT_DISPLAYED", {"open_path", "error_message"}},
        {"LOBBY_START", lobby},
        {"LOBBY_STOP",
         [] {
             // LOBBY_STOP takes the seven lobby names plus two of its own, nine in all. The shared
             // list is const and LOBBY_START uses it as it is, so the additions go into a copy.
             auto l = lobby;
             l.push_back("time_active_sec");
             l.push_back("end_reason");
             return l;
         }()},
        {"TABLE_START",
         {"match_session_id", "lobby_session_id", "launch_method", "player_count_slots", "player_count_human",
          "player_count_ai", "player_clock_sec", "is_asynchronous", "is_private", "is_ranked", "is_observable",
          "obs_access", "obs_show_hidden_info"}},
        {"TABLE_STOP",
         {"match_session_id", "end_reason", "player_count_slots", "player_count_human", "player_count_ai",
          "player_clock_sec", "is_asynchronous", "is_private", "is_ranked", "is_observable", "obs_access",
          "obs_show_hidden_info", "time_active_sec"}},
        {"CONNECT_CORVANENET_START", {"signin_session_id", "connect_path"}},
        {"CONNECT_CORVANENET_STOP",
         {"signin_session_id", "is_signin_complete", "connect_path", "last_error", "reset_password"}},
        {"CONTENT_DL_START", {"dl_session_id", "dl_content_id"}},
        {"CONTENT_DL_STOP", {"dl_session_id", "dl_content_id", "dl_is_complete", "dl_end_reason", "dl_time"}},
        {"SETTING_CHANGE", {"setting", "value_old", "value_new"}},
        {"FRIEND_MANAGEMENT", {"action", "friend_user_id", "friend_count"}},
        {"DEBUG", {"is_visible", "message_type", "error_code", "message_content", "screen_current"}},
    };
    return lists;
}

}  // namespace

const std::vector<std::string>& AnalyticsLog::Item::HeaderNames()
{
    // TypeForPropertyOfEvent searches this list before it looks at the event type, so a name added
    // here becomes Header for all events, even where a standard list also has it. The comparison
    // is exact and case-sensitive: an entry must be spelled just as the property key is.
    static const std::vector<std::string> names = {"api_key",
                                                   "event",
                                                   "user_id",
                                                   "device_id",
                                                   "event_type",
                                                   "time",
                                                   "event_properties",
                                                   "user_properties",
                                                   "app_version",
                                                   "platform",
                                                   "os_name",
                                                   "os_version",
                                                   "device_model",
                                                   "language",
                                                   "ip",
                                                   "event_id",
                                                   "session_id",
                                                   "version_build_number",
                                                   "app_boot_session_id",
                                                   "backend_platform",
                                                   "backend_user_id",
                                                   "ua_platform",
                                                   "ua_user_id",
                                                   "ua_channel",
                                                   "push_platform",
                                                   "push_user_id",
                                                   "user_id_first_party",
                                                   "client_local_time",
                                                   "first_party",
                                                   "screen_resolution",
                                                   "connection_type",
                                                   "tarvel_sdk_version",
                                                   "karma",
                                                   "elo_rating",
                                                   "ab_test_group"};
    return names;
}

// Gives the summary text of an item, or nullopt when there is none. A SHOP_ITEM_VIEW with an
// item_id gives "[ item_id = X ]", where X is the value as ToText writes it; a FIND_ME gives
// nullopt, as its main key is null.
std::optional<std::string> AnalyticsLog::Item::_MainInfoForProperties(
    const std::optional<std::string>& eventType, const std::optional<AnalyticsProperties>& properties)
{
    // User-property items come in without an event type and leave here, so they have no summary
    // whatever they hold.
    if (!properties || properties->Empty() || !eventType) return std::nullopt;
    auto it = MainKeys().find(*eventType);
    if (it == MainKeys().end()) return std::nullopt;
    // HEARTBEAT has a null main key, so this test must come before the null test below, which
    // would return nullopt. An empty property set has already returned above, so a heartbeat needs
    // at least one property to get this text.
    if (*eventType == "HEARTBEAT") return std::string("<3");
    if (!it->second) return std::nullopt;
    const AnalyticsValue* value = properties->Find(it->second);
    // The type has a main key but this event did not carry it. The empty frame tells that case
    // apart from a type without a main key.
    if (!value) return std::string("[  =  ]");
    return "[ " + std::string(it->second) + " = " + ToText(*value) + " ]";
}

// Details stays unset and Severity keeps its INFO default, so PrettyPrint gives an event item no
// prefix.
std::shared_ptr<AnalyticsLog::Item> AnalyticsLog::Item::CreateEventItem(const std::string& eventType,
                                                                        const AnalyticsProperties& properties)
{
    auto item = std::make_shared<Item>();
    item->EventType = eventType;
    item->Properties = properties;
    item->MainInfo = _MainInfoForProperties(eventType, properties);
    return item;
}

std::shared_ptr<AnalyticsLog::Item> AnalyticsLog::Item::CreateUserPropertiesItem(const AnalyticsProperties& properties)
{
    auto item = std::make_shared<Item>();
    // A label, not an event type: neither table has it, so TypeForPropertyOfEvent asked with this
    // text answers Header or Unknown.
    item->EventType = "Update User Properties";
    item->Properties = properties;
    item->MainInfo = _MainInfoForProperties(std::nullopt, properties);
    return item;
}

// Uses the common fields for a failure: MainInfo carries the failure's type and Details its
// message, while Properties stays unset. The ERROR severity is what makes PrettyPrint add its
// prefix.
std::shared_ptr<AnalyticsLog::Item> AnalyticsLog::Item::CreateErrorItem(const std::string& eventType,
                                                                        const std::string& failureType,
                                                                        const std::string& failureMessage)
{
    auto item = std::make_shared<Item>();
    item->EventType = eventType;
    item->MainInfo = failureType;
    item->Details = failureMessage;
    item->Severity = Orvo::Log::Verbosity::ERROR;
    return item;
}

// The order of the tests decides the answer: header names, then a missing event type, then the two
// free-form events, then the event's own list. For SHOP_START, "platform" gives Header,
// "entry_point" Standard and "mode" Custom; for an event type without a list, "mode" gives
// Unknown.
AnalyticsLog::Item::PropertyType AnalyticsLog::Item::TypeForPropertyOfEvent(const std::string& property,
                                                                            const std::optional<std::string>& eventType)
{
    const auto& headers = HeaderNames();
    if (std::find(headers.begin(), headers.end(), property) != headers.end()) return PropertyType::Header;
    if (!eventType) return PropertyType::Unknown;
    // These two have no entry in StandardProperties, so without this line their properties would
    // come out as Unknown.
    if (*eventType == "HEARTBEAT" || *eventType == "FIND_ME") return PropertyType::Custom;
    auto it = StandardProperties().find(*eventType);
    if (it == StandardProperties().end()) return PropertyType::Unknown;
    return std::find(it->second.begin(), it->second.end(), property) != it->second.end() ? PropertyType::Standard
                                                                                         : PropertyType::Custom;
}

// Replaces all three callbacks together, so a second Bind drops the first observer. Nothing is
// replayed: an observer bound to a log that already holds items must read them through Size and
// ItemAtIndex.
void AnalyticsLog::Bind(Reload reload, IndexCallback insert, IndexCallback remove)
{
    m_Reload = std::move(reload);
    m_Insert = std::move(insert);
    m_Remove = std::move(remove);
}

// Leaves empty std::function objects, which _Push and Clear test before calling. An observer that
// goes away before the log must call this first, or the next change would still run its callbacks.
void AnalyticsLog::UnBind() { Bind(nullptr, nullptr, nullptr); }

void AnalyticsLog::LogEvent(const std::string& eventType, const AnalyticsProperties& properties)
{
    _Push(Item::CreateEventItem(eventType, properties));
}

void AnalyticsLog::LogUserProperties(const AnalyticsProperties& properties)
{
    _Push(Item::CreateUserPropertiesItem(properties));
}

// A user id is recorded as a user-property item with the single key user_id, not as a kind of its
// own.
void AnalyticsLog::LogUserId(const std::optional<std::string>& userId)
{
    AnalyticsProperties properties;
    // A missing id is stored as the null value, so the log still shows that the id was cleared.
    // Both branches name AnalyticsValue because the conditional operator needs a common type.
    properties.Set("user_id", userId ? AnalyticsValue(*userId) : AnalyticsValue(std::monostate{}));
    LogUserProperties(properties);
}

void AnalyticsLog::LogError(const std::string& eventType, const std::string& failureType,
                            const std::string& failureMessage)
{
    _Push(Item::CreateErrorItem(eventType, failureType, failureMessage));
}

void AnalyticsLog::Clear()
{
    // Emptied before the callback, so a Reload that asks for Size gets 0. No removal is reported
    // for the single items; the observer has to rebuild its whole view on Reload.
    m_Items.clear();
    if (m_Reload) m_Reload();
}

// With a limit of 3 and three items held, a push makes four, reports an insertion at 0, then
// removes the oldest and reports index 3. With a limit of 0 the new item is reported as inserted
// and at once as removed.
void AnalyticsLog::_Push(ItemPtr item)
{
    // Inserting at the front shifts the stored pointers, a cost that grows with the limit.
    m_Items.insert(m_Items.begin(), item);
    // Reported before trimming, so Size can be one above the maximum during this call. The removal
    // index below counts the new item, so the observer must apply the two reports in this order.
    if (m_Insert) m_Insert(0, item);
    // A negative maximum counts as 0. Without std::max the test would stay true for an empty list
    // (0 > -1), and back() on an empty vector is undefined.
    while (Size() > std::max(0, m_MaximumSize)) {
        const int last = Size() - 1;
        // A second owner keeps the item alive for the callback after the list has let go of it.
        ItemPtr removed = m_Items.back();
        m_Items.pop_back();
        if (m_Remove) m_Remove(last, removed);
    }
}

// Builds the text from severity, event type, properties and details; MainInfo is not part of it. A
// failure of event X with the message "timeout" gives "[ERROR] X", then "timeout" on its own line,
// then a closing newline.
std::string AnalyticsLog::PrettyPrint(const Item& item)
{
    std::string out;
    if (item.Severity == Orvo::Log::Verbosity::WARNING) out += "[WARNING] ";
    if (item.Severity == Orvo::Log::Verbosity::ERROR || item.Severity == Orvo::Log::Verbosity::FATAL) out += "[ERROR] ";
    out += item.EventType;
    if (item.Properties)
        for (const auto& [key, value] : *item.Properties) out += "\n[ " + key + " = " + ToText(value) + " ]";
    if (item.Details && !item.Details->empty()) out += "\n" + *item.Details;
    return out + "\n";
}

}  // namespace CorvaneNet::Analytics
