/*
 * Builds named analytics events and hands them to the AnalyticsManager. A call runs its body
 * inside Guard, which finds the manager and keeps a std exception from reaching the caller; the
 * body gathers properties and passes them to Send. Calls share state only through the contexts the
 * manager stores by type: a start call stores one, later calls read or change it, and the matching
 * stop call sends its last values and removes it. A stop therefore depends on its start having
 * run, and the match events also need the application context stored at boot.
 */
#include "analytics/AnalyticsEvents.h"

#include <functional>
#include <stdexcept>

#include "analytics/ActivityAnalyticsContexts.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/ApplicationAnalyticsContext.h"
#include "analytics/CrossPromoAnalyticsContext.h"
#include "analytics/ScreenDisplayAnalyticsContext.h"
#include "foundation/Log.h"
#include "online/services/ShowcaseCatalogue.h"

namespace CorvaneNet::Analytics {
namespace {

// The failure of an event that reads a context nobody stored.
class MissingContextError : public std::runtime_error {
public:
    // The whole message is put together here because Guard passes what() on unchanged to both
    // logs; the class itself serves to be recognised there.
    explicit MissingContextError(const std::string& context)
        : std::runtime_error("The event needs the context " + context + ", which is not stored")
    {}
};

// Turns the pointer from GetContext into a reference, so an event body can read its context
// without a test of its own. T is deduced from the pointer, and its FullName() puts the type into
// the error.
template <typename T>
T& Require(T* context)
{
    // The throw leaves the event body at once: sending the event and removing a context are
    // skipped if they come later, while changes already made stay.
    if (!context) throw MissingContextError(T::FullName());
    return *context;
}

// Leaves it to OrNone how an empty optional is represented, so no event has to pick a substitute
// such as 0 or false.
template <typename T>
AnalyticsValue Value(const std::optional<T>& value)
{
    return OrNone(value);
}

// own is taken by value, so the usual call without custom properties gives the same set back and
// no merge takes place.
AnalyticsProperties WithCustom(AnalyticsProperties own, const CustomProperties& custom)
{
    // Only an absent optional goes this way; one that holds an empty property set still passes
    // through Merge.
    if (!custom) return own;
    return AnalyticsProperties::Merge(*custom, own);
}

// Steps 1 to 9 of every event: nothing without a manager; any failure recorded and logged, never passed on.
void Guard(const char* eventName, const std::function<void(AnalyticsManager&)>& body)
{
    AnalyticsManager* manager = AnalyticsManager::Instance();
    // Without a manager the body is not run at all, so no context is opened, changed or closed
    // either.
    if (!manager) return;
    try {
        body(*manager);
    } catch (const std::exception& failure) {
        // The cast tells a missing context, which points to a wrong order of calls, from other std
        // exceptions; the debug log gets a different error name for each.
        const bool missing = dynamic_cast<const MissingContextError*>(&failure) != nullptr;
        // The debug log is optional. The fatal log line after it is written in either case and
        // carries the message without the event name.
        if (AnalyticsLog* log = manager->GetAnalyticsLog())
            log->LogError(eventName, missing ? "CorvaneNet.Analytics.MissingContextError" : "std.exception",
                          failure.what());
        Orvo::Log::Fatal(failure.what());
    }
}

// Runs inside Guard's try block: an exception from the merge or from LogEvent ends the event body,
// and a RemoveContext placed after Send is then not reached.
void Send(AnalyticsManager& manager, const char* eventName, AnalyticsProperties own, const CustomProperties& custom)
{
    manager.LogEvent(eventName, WithCustom(std::move(own), custom));
}

// Takes the text joined in LogMatchStartEvent rather than the list, so both match events report
// the same value.
AnalyticsValue Dlc(const std::optional<std::string>& joined) { return OrNone(joined); }

// The table's settings, which a match carries on from its table.
template <typename Context>
void AddTableSettings(AnalyticsProperties& p, const Context& c)
{
    p.Set("is_asynchronous", Value(c.IsAsynchronous));
    p.Set("is_private", Value(c.IsPrivate));
    p.Set("is_ranked", Value(c.IsRanked));
    p.Set("is_observable", Value(c.IsObservable));
    // The match and table arguments name this enum through different scopes; as the function is a
    // template, Enum is resolved for the context at hand.
    p.Set("obs_access", Enum(c.ObsAccess));
    p.Set("obs_show_hidden_info", Value(c.ObsShowHiddenInfo));
}

// Shared by MATCH_START and MATCH_STOP, so both report the settings fixed in the context at the
// start under the same keys.
void AddMatchFields(AnalyticsProperties& p, const MatchAnalyticsContext& m)
{
    p.Set("player_clock_sec", Value(m.PlayerClockSec));
    p.Set("difficulty", m.Difficulty);
    p.Set("is_online", m.IsOnline);
    p.Set("is_tutorial", m.IsTutorial);
    AddTableSettings(p, m);
}

// Shared by TABLE_START and TABLE_STOP. Compared with the match version it leaves out the
// difficulty and the online and tutorial flags, which TableStartArgs does not carry.
void AddTableFields(AnalyticsProperties& p, const TableAnalyticsContext& t)
{
    p.Set("player_clock_sec", Value(t.PlayerClockSec));
    AddTableSettings(p, t);
}

// Each count is handed to Set even when its optional is empty, so the start and stop of a lobby
// are built from the same six keys.
void AddLobbyCounts(AnalyticsProperties& p, const LobbyCounts& c)
{
    p.Set("online_player_count_connected", Value(c.onlinePlayerCountConnected));
    p.Set("online_player_count_lobbyortable", Value(c.onlinePlayerCountLobbyOrTable));
    p.Set("online_player_count_table", Value(c.onlinePlayerCountTable));
    p.Set("online_player_count_match", Value(c.onlinePlayerCountMatch));
    p.Set("online_open_table_count", Value(c.onlineOpenTableCount));
    p.Set("online_ongoing_match_count", Value(c.onlineOngoingMatchCount));
}

// Gives no value rather than false when no shop is open, as there is then nothing to compare with.
// The comparison is exact, case included: with the default item "gold_10", "Gold_10" gives false.
AnalyticsValue IsDefaultItem(const ShopAnalyticsContext* shop, const std::string& itemId)
{
    if (!shop) return std::monostate{};
    return itemId == shop->DefaultItemId;
}

// Item events may be logged outside a shop session; they then carry no session id instead of
// failing the way Require would.
AnalyticsValue ShopSession(const ShopAnalyticsContext* shop)
{
    if (!shop) return std::monostate{};
    return shop->ShopSessionId;
}

}  // namespace

// Stores the application context that the match events rely on, so it has to run before the first
// of them.
void AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method launchMethod, const CustomProperties& custom)
{
    Guard("APP_BOOT", [&](AnalyticsManager& m) {
        // A repeated boot event keeps the stored context instead of replacing it with a fresh one.
        if (!m.HasContext<ApplicationAnalyticsContext>()) m.AddContext(std::make_shared<ApplicationAnalyticsContext>());
        // The empty user properties are handed over before the event, so on each boot that call
        // precedes APP_BOOT.
        m.SetUserProperties({});
        Send(m, "APP_BOOT", {{"launch_method", Enum(launchMethod)}}, custom);
    });
}

// Has no properties of its own; without custom ones the event goes out with an empty set.
void AnalyticsEvents::LogFindMeEvent(const CustomProperties& custom)
{
    Guard("FIND_ME", [&](AnalyticsManager& m) { Send(m, "FIND_ME", {}, custom); });
}

// Reads and changes no context, so it can be sent as often as needed once a manager exists.
void AnalyticsEvents::LogHeartbeatEvent(const CustomProperties& custom)
{
    Guard("HEARTBEAT", [&](AnalyticsManager& m) { Send(m, "HEARTBEAT", {}, custom); });
}

// The version, step and times all come from the caller; nothing here remembers earlier steps or
// checks their order. The sequence number is a float, so a step can be placed between two others,
// as 2.5 between 2 and 3.
void AnalyticsEvents::LogTutorialStepEvent(int tutorialVersion, const std::string& stepId, float stepSequenceNumber,
                                           TUTORIAL_STEP::step_status stepStatus, int timeOnStep, bool isTutoComplete,
                                           const CustomProperties& custom)
{
    Guard("TUTORIAL_STEP", [&](AnalyticsManager& m) {
        Send(m, "TUTORIAL_STEP",
             {{"tutorial_version", tutorialVersion},
              {"step_id", stepId},
              {"step_sequence_number", stepSequenceNumber},
              {"step_status", Enum(stepStatus)},
              {"time_on_step", timeOnStep},
              {"is_tuto_complete", isTutoComplete}},
             custom);
    });
}

// Opens the match context from the arguments and builds most of the event from that context, so
// MATCH_STOP can later repeat the same values. The lobby session, launch method, player counts and
// observer flag go into this event only and are not kept.
void AnalyticsEvents::LogMatchStartEvent(const MatchStartArgs& a, const CustomProperties& custom)
{
    Guard("MATCH_START", [&](AnalyticsManager& m) {
        auto match = std::make_shared<MatchAnalyticsContext>();
        match->MatchSessionId = a.matchSessionId;
        match->Mode = a.mode;
        match->MapId = a.mapId;
        // No list leaves ActivatedDlc unset, while a list without entries stores an empty string.
        if (a.activatedDlc) {
            std::string joined;
            // A comma is added only once joined has text, so {"a", "b", "c"} becomes "a,b,c"
            // without a trailing comma. Order and duplicates are kept.
            for (const auto& id : *a.activatedDlc) joined += (joined.empty() ? "" : ",") + id;
            match->ActivatedDlc = joined;
        }
        match->PlayerPlayOrder = a.playerPlayOrder;
        match->PlayerClockSec = a.playerClockSec;
        match->Difficulty = a.difficulty;
        match->IsOnline = a.isOnline;
        match->IsTutorial = a.isTutorial;
        match->IsAsynchronous = a.isAsynchronous;
        match->IsPrivate = a.isPrivate;
        match->IsRanked = a.isRanked;
        match->IsObservable = a.isObservable;
        match->ObsAccess = a.obsAccess;
        match->ObsShowHiddenInfo = a.obsShowHiddenInfo;
        m.AddContext(match);
        // Needs the context from LogAppBootEvent; without it the event ends here unsent. Its
        // counterpart is StopGameplay in LogMatchStopEvent.
        Require(m.GetContext<ApplicationAnalyticsContext>()).StartGameplay();

        // Read back from the manager, so the event reports what is stored and what
        // LogMatchStopEvent will find.
        const MatchAnalyticsContext& c = Require(m.GetContext<MatchAnalyticsContext>());
        AnalyticsProperties p;
        p.Set("match_session_id", c.MatchSessionId);
        p.Set("lobby_session_id", a.lobbySessionId);
        p.Set("mode", c.Mode);
        p.Set("map_id", c.MapId);
        p.Set("activated_dlc", Dlc(c.ActivatedDlc));
        p.Set("player_count_human", a.playerCountHuman);
        p.Set("player_count_ai", a.playerCountAi);
        p.Set("player_playorder", Value(c.PlayerPlayOrder));
        p.Set("launch_method", a.launchMethod);
        AddMatchFields(p, c);
        p.Set("is_observer", Value(a.isObserver));
        Send(m, "MATCH_START", std::move(p), custom);
    });
}

// Closes the match opened by LogMatchStartEvent. Session, mode, map and settings come from the
// context; the player counts are arguments because they are not kept there and may have changed
// since the start.
void AnalyticsEvents::LogMatchStopEvent(int playerCountHuman, int playerCountAi, const std::string& endReason,
                                        std::optional<MATCH_STOP::player_result> playerResult,
                                        std::optional<int> turnCount, const CustomProperties& custom)
{
    Guard("MATCH_STOP", [&](AnalyticsManager& m) {
        // Both pointers are fetched before either is tested, so that gameplay can be stopped even
        // when there is no match context.
        MatchAnalyticsContext* match = m.GetContext<MatchAnalyticsContext>();
        ApplicationAnalyticsContext* application = m.GetContext<ApplicationAnalyticsContext>();
        // Has to come before the Require calls. With the match context absent, gameplay has then
        // already been stopped by the time the exception is thrown, and only the event is lost.
        if (application) application->StopGameplay();
        // Called only for its throw. With both contexts absent the error names the application
        // context, as it is tested first.
        Require(application);
        const MatchAnalyticsContext& c = Require(match);
        AnalyticsProperties p;
        p.Set("match_session_id", c.MatchSessionId);
        p.Set("mode", c.Mode);
        p.Set("map_id", c.MapId);
        p.Set("activated_dlc", Dlc(c.ActivatedDlc));
        p.Set("player_count_human", playerCountHuman);
        p.Set("player_count_ai", playerCountAi);
        p.Set("player_playorder", Value(c.PlayerPlayOrder));
        // Asked of the context at this moment, so it belongs before the removal at the end.
        p.Set("time_active_sec", c.TimeActiveSec());
        p.Set("end_reason", endReason);
        p.Set("player_result", Enum(playerResult));
        AddMatchFields(p, c);
        p.Set("turn_count", Value(turnCount));
        Send(m, "MATCH_STOP", std::move(p), custom);
        // c refers to the stored context, so the removal comes last. A second stop without a new
        // start then ends in Require and sends nothing.
        m.RemoveContext<MatchAnalyticsContext>();
    });
}

// Opens a shop session whose id is afterwards shared by the item events and SHOP_STOP.
void AnalyticsEvents::LogShopStartEvent(const std::string& entryPoint, const std::string& itemId,
                                        const CustomProperties& custom)
{
    Guard("SHOP_START", [&](AnalyticsManager& m) {
        // The entry point and item are passed in; the session id is not, it comes with the new
        // context.
        m.AddContext(std::make_shared<ShopAnalyticsContext>(entryPoint, itemId));
        const ShopAnalyticsContext& c = Require(m.GetContext<ShopAnalyticsContext>());
        Send(m, "SHOP_START",
             {{"shop_session_id", c.ShopSessionId}, {"entry_point", c.EntryPoint}, {"item_id", itemId}}, custom);
    });
}

// Ends the shop session and reports whether a purchase was logged during it.
void AnalyticsEvents::LogShopStopEvent(const CustomProperties& custom)
{
    Guard("SHOP_STOP", [&](AnalyticsManager& m) {
        ShopAnalyticsContext* shop = m.GetContext<ShopAnalyticsContext>();
        // A stop without an open shop does nothing and leaves no trace in the logs; the other stop
        // calls go through Require and record a missing context.
        if (!shop) return;
        Send(m, "SHOP_STOP",
             {{"shop_session_id", shop->ShopSessionId},
              {"did_purchase", shop->DidPurchase},
              {"time_active_sec", shop->TimeActiveSec()}},
             custom);
        // shop points to the stored context, so its values are sent first. From here on item
        // events carry no session id until the next SHOP_START.
        m.RemoveContext<ShopAnalyticsContext>();
    });
}

// Does not need an open shop: the session id and the default item flag are then sent without a
// value.
void AnalyticsEvents::LogShopItemViewEvent(const std::string& itemId, float itemPrice, const std::string& itemCurrency,
                                           const CustomProperties& custom)
{
    Guard("SHOP_ITEM_VIEW", [&](AnalyticsManager& m) {
        const ShopAnalyticsContext* shop = m.GetContext<ShopAnalyticsContext>();
        Send(m, "SHOP_ITEM_VIEW",
             {{"shop_session_id", ShopSession(shop)},
              {"item_id", itemId},
              {"item_price", itemPrice},
              {"item_currency", itemCurrency},
              {"is_default_item", IsDefaultItem(shop, itemId)}},
             custom);
    });
}

// Besides sending the event it marks the open shop session as one with a purchase; further
// purchases leave the mark as it is.
void AnalyticsEvents::LogShopItemPurchaseEvent(const std::string& itemId, float itemPrice,
                                               const std::string& itemCurrency, int itemQuantity,
                                               const std::string& transactionBackendId,
                                               const std::string& transactionFirstPartyId,
                                               const CustomProperties& custom)
{
    Guard("SHOP_ITEM_PURCHASE", [&](AnalyticsManager& m) {
        ShopAnalyticsContext* shop = m.GetContext<ShopAnalyticsContext>();
        // Set before Send, so SHOP_STOP reports the purchase even if sending this event throws.
        if (shop) shop->DidPurchase = true;
        // The transaction price is worked out from the unit price: 3 items at 2.5 give 7.5. The
        // transaction currency is the item's own, so nothing is converted.
        Send(m, "SHOP_ITEM_PURCHASE",
             {{"shop_session_id", ShopSession(shop)},
              {"item_id", itemId},
              {"item_price", itemPrice},
              {"item_currency", itemCurrency},
              {"item_quantity", itemQuantity},
              {"transaction_backend_id", transactionBackendId},
              {"transaction_first_party_id", transactionFirstPartyId},
              {"transaction_price", static_cast<float>(itemQuantity) * itemPrice},
              {"transaction_currency", itemCurrency},
              {"is_default_item", IsDefaultItem(shop, itemId)}},
             custom);
    });
}

// Belongs inside a sign-in: it needs the context stored by LogConnectCorvaneNetStartEvent and must
// come before the stop call removes it. The path given at that start is sent as signup_path.
void AnalyticsEvents::LogCreateCorvaneNetAccountEvent(bool isEmailOptIn, const CustomProperties& custom)
{
    Guard("CREATE_CORVANENET_ACCOUNT", [&](AnalyticsManager& m) {
        const auto& c = Require(m.GetContext<ConnectCorvaneNetAnalyticsContext>());
        Send(m, "CREATE_CORVANENET_ACCOUNT",
             {{"signin_session_id", c.SigninSessionId},
              {"is_email_opt_in", isEmailOptIn},
              {"signup_path", c.ConnectPath}},
             custom);
    });
}

// Nothing here remembers earlier unlocks, so a repeated call for the same achievement sends a
// further event.
void AnalyticsEvents::LogAchievementUnlockEvent(const std::string& achievementId, const CustomProperties& custom)
{
    Guard("ACHIEVEMENT_UNLOCK", [&](AnalyticsManager& m) {
        Send(m, "ACHIEVEMENT_UNLOCK", {{"achievement_id", achievementId}}, custom);
    });
}

// Also keeps the name as the current screen, which LogDebugEvent attaches to its own event.
void AnalyticsEvents::LogScreenDisplayEvent(const std::string& name, const CustomProperties& custom)
{
    Guard("SCREEN_DISPLAY", [&](AnalyticsManager& m) {
        // One context lives on across screens and is updated in place; the first display creates
        // it, and no event here removes it.
        if (m.HasContext<ScreenDisplayAnalyticsContext>())
            m.GetContext<ScreenDisplayAnalyticsContext>()->SetScreenCurrent(name);
        else m.AddContext(std::make_shared<ScreenDisplayAnalyticsContext>(name));
        const auto& c = Require(m.GetContext<ScreenDisplayAnalyticsContext>());
        Send(m, "SCREEN_DISPLAY", {{"name", c.ScreenCurrent()}}, custom);
    });
}

// Takes nothing from the contexts: the match and shop session ids are those in the arguments, even
// if a session with another id is open.
void AnalyticsEvents::LogGetUseDropEvent(const GetUseDropArgs& a, const CustomProperties& custom)
{
    Guard("GET_USE_DROP", [&](AnalyticsManager& m) {
        Send(m, "GET_USE_DROP",
             {{"perspective", a.perspective},
              {"direction", a.direction},
              {"context_id", a.contextId},
              {"item_from", a.itemFrom},
              {"item_to", a.itemTo},
              {"map_id", a.mapId},
              {"match_session_id", a.matchSessionId},
              {"shop_session_id", a.shopSessionId},
              {"item_unit", a.itemUnit},
              {"is_real_currency", a.isRealCurrency},
              {"item_instance_id", a.itemInstanceId},
              {"item_id", a.itemId},
              {"item_type", a.itemType},
              {"uses_remaining", Value(a.usesRemaining)},
              {"quantity", a.quantity},
              {"tx_id", a.txId}},
             custom);
    });
}

// The two skip flags are not checked against each other; a skipped ad marked as not skippable goes
// out as given.
void AnalyticsEvents::LogAdDisplayEvent(const std::string& adType, bool isSkippable, bool isSkipped, int timeSec,
                                        const std::string& adTrigger, const std::string& contextId,
                                        const CustomProperties& custom)
{
    Guard("AD_DISPLAY", [&](AnalyticsManager& m) {
        Send(m, "AD_DISPLAY",
             {{"ad_type", adType},
              {"is_skippable", isSkippable},
              {"is_skipped", isSkipped},
              {"time_sec", timeSec},
              {"ad_trigger", adTrigger},
              {"context_id", contextId}},
             custom);
    });
}

// Touches no context, so it works the same inside and outside a match or shop.
void AnalyticsEvents::LogContentUnlockEvent(const std::string& contentId, const std::string& contentType,
                                            const std::string& unlockReason, const CustomProperties& custom)
{
    Guard("CONTENT_UNLOCK", [&](AnalyticsManager& m) {
        Send(m, "CONTENT_UNLOCK",
             {{"content_id", contentId}, {"content_type", contentType}, {"unlock_reason", unlockReason}}, custom);
    });
}

// Opens a cross promotion session, replacing one that is still open, and so supplies the id and
// type for the redirect events that follow.
void AnalyticsEvents::LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type crossPromoType,
                                               const CustomProperties& custom)
{
    Guard("CROSSPROMO_OPENED", [&](AnalyticsManager& m) {
        // Taking the old context out first lets two openings follow each other without a closing
        // call, each with its own session.
        if (m.HasContext<CrossPromoAnalyticsContext>()) m.RemoveContext<CrossPromoAnalyticsContext>();
        // Held as one string, so the context, the event and the test for "interstitial" work on
        // the same text.
        const std::string type = ToString(crossPromoType);
        m.AddContext(std::make_shared<CrossPromoAnalyticsContext>(type));
        CrossPromoAnalyticsContext& c = Require(m.GetContext<CrossPromoAnalyticsContext>());
        // is_automatic is derived from the type: the text "interstitial" gives true, any other
        // gives false.
        Send(m, "CROSSPROMO_OPENED",
             {{"crosspromo_session_id", c.CrossPromoSessionId},
              {"api_version", Value(c.ApiVersion())},
              {"crosspromo_type", type},
              {"is_automatic", type == "interstitial"}},
             custom);
        // Reached only when Send has returned; an exception on the way leaves the flag as the new
        // context had it.
        c.CrossPromoOpenedEventLogged = true;
    });
}

// Needs the session opened by LogCrossPromoOpenedEvent and leaves it in place, so one opening can
// be followed by several redirects.
void AnalyticsEvents::LogCrossPromoRedirectedEvent(const Network::RestApi::ShowcaseProduct& product,
                                                   CROSSPROMO_REDIRECTED::product_type productType,
                                                   const CustomProperties& custom)
{
    Guard("CROSSPROMO_REDIRECTED", [&](AnalyticsManager& m) {
        const auto& c = Require(m.GetContext<CrossPromoAnalyticsContext>());
        // The numeric product id is sent as text, 42 as "42", and a product without a name is sent
        // with an empty one.
        Send(m, "CROSSPROMO_REDIRECTED",
             {{"crosspromo_session_id", c.CrossPromoSessionId},
              {"crosspromo_type", c.CrossPromoType},
              {"more_game_category", Value(c.MoreGameCategory)},
              {"product_id", std::to_string(product.Id)},
              {"product_name", product.Name.value_or("")},
              {"product_type", Enum(productType)}},
             custom);
    });
}

// errorMessage is sent even when it is empty, so the key is also there for displays that no error
// led to.
void AnalyticsEvents::LogCustomerSupportDisplayedEvent(const std::string& openPath, const std::string& errorMessage,
                                                       const CustomProperties& custom)
{
    Guard("CUSTOMER_SUPPORT_DISPLAYED", [&](AnalyticsManager& m) {
        Send(m, "CUSTOMER_SUPPORT_DISPLAYED", {{"open_path", openPath}, {"error_message", errorMessage}}, custom);
    });
}

// Opens the lobby session. The counts are not kept in the context, so LogLobbyStopEvent has to be
// given current ones.
void AnalyticsEvents::LogLobbyStartEvent(const LobbyCounts& counts, const CustomProperties& custom)
{
    Guard("LOBBY_START", [&](AnalyticsManager& m) {
        // The session id is not set here; it comes with the new context and is read back for the
        // event.
        m.AddContext(std::make_shared<LobbyAnalyticsContext>());
        AnalyticsProperties p;
        p.Set("lobby_session_id", Require(m.GetContext<LobbyAnalyticsContext>()).LobbySessionId);
        AddLobbyCounts(p, counts);
        Send(m, "LOBBY_START", std::move(p), custom);
    });
}

// Closes the lobby session with the counts at its end; the shared session id ties them to those of
// LOBBY_START.
void AnalyticsEvents::LogLobbyStopEvent(const LobbyCounts& counts, const std::string& endReason,
                                        const CustomProperties& custom)
{
    Guard("LOBBY_STOP", [&](AnalyticsManager& m) {
        const auto& c = Require(m.GetContext<LobbyAnalyticsContext>());
        AnalyticsProperties p;
        p.Set("lobby_session_id", c.LobbySessionId);
        AddLobbyCounts(p, counts);
        p.Set("time_active_sec", c.TimeActiveSec());
        p.Set("end_reason", endReason);
        Send(m, "LOBBY_STOP", std::move(p), custom);
        // Comes after the last use of c, which refers to the context being removed. If Send
        // throws, the lobby stays open for a later stop.
        m.RemoveContext<LobbyAnalyticsContext>();
    });
}

// Opens the table context. The match session id, clock and settings are kept for TABLE_STOP; the
// slots, player counts, launch method and lobby session are only sent.
void AnalyticsEvents::LogTableStartEvent(const TableStartArgs& a, const CustomProperties& custom)
{
    Guard("TABLE_START", [&](AnalyticsManager& m) {
        auto table = std::make_shared<TableAnalyticsContext>();
        table->MatchSessionId = a.matchSessionId;
        table->PlayerClockSec = a.playerClockSec;
        table->IsAsynchronous = a.isAsynchronous;
        table->IsPrivate = a.isPrivate;
        table->IsRanked = a.isRanked;
        table->IsObservable = a.isObservable;
        table->ObsAccess = a.obsAccess;
        table->ObsShowHiddenInfo = a.obsShowHiddenInfo;
        m.AddContext(table);
        const auto& c = Require(m.GetContext<TableAnalyticsContext>());
        AnalyticsProperties p;
        p.Set("match_session_id", c.MatchSessionId);
        p.Set("lobby_session_id", a.lobbySessionId);
        p.Set("launch_method", a.launchMethod);
        p.Set("player_count_slots", a.playerCountSlots);
        p.Set("player_count_human", a.playerCountHuman);
        p.Set("player_count_ai", a.playerCountAi);
        AddTableFields(p, c);
        Send(m, "TABLE_START", std::move(p), custom);
    });
}

// Needs the table opened by LogTableStartEvent. The player counts are passed anew, while the
// settings are those from the start.
void AnalyticsEvents::LogTableStopEvent(const std::string& endReason, int playerCountSlots, int playerCountHuman,
                                        int playerCountAi, const CustomProperties& custom)
{
    Guard("TABLE_STOP", [&](AnalyticsManager& m) {
        const auto& c = Require(m.GetContext<TableAnalyticsContext>());
        AnalyticsProperties p;
        p.Set("match_session_id", c.MatchSessionId);
        p.Set("end_reason", endReason);
        p.Set("player_count_slots", playerCountSlots);
        p.Set("player_count_human", playerCountHuman);
        p.Set("player_count_ai", playerCountAi);
        AddTableFields(p, c);
        p.Set("time_active_sec", c.TimeActiveSec());
        Send(m, "TABLE_STOP", std::move(p), custom);
        // The table is reported as stopped once: after the removal another stop ends in Require.
        m.RemoveContext<TableAnalyticsContext>();
    });
}

// Opens the context that LogCreateCorvaneNetAccountEvent reads. Custom properties have no effect,
// since there is no event to carry them.
void AnalyticsEvents::LogConnectCorvaneNetStartEvent(const std::string& connectPath, const CustomProperties& custom)
{
    (void)custom;
    // The name given to Guard shows up only in the debug log if something fails; no event is sent
    // under it.
    Guard("CONNECT_CORVANENET_START",
          [&](AnalyticsManager& m) { m.AddContext(std::make_shared<ConnectCorvaneNetAnalyticsContext>(connectPath)); });
}

// Ends the sign-in without reporting its outcome: none of the four arguments is used.
void AnalyticsEvents::LogConnectCorvaneNetStopEvent(bool isSigninComplete, const std::string& lastError,
                                                    bool resetPassword, const CustomProperties& custom)
{
    (void)isSigninComplete;
    (void)lastError;
    (void)resetPassword;
    (void)custom;
    Guard("CONNECT_CORVANENET_STOP", [&](AnalyticsManager& m) {
        // Called only for its throw, so that a stop without a start is recorded as a missing
        // context.
        Require(m.GetContext<ConnectCorvaneNetAnalyticsContext>());
        m.RemoveContext<ConnectCorvaneNetAnalyticsContext>();
    });
}

// Opens a download session and keeps the content id, so the stop call need not be given it again.
void AnalyticsEvents::LogContentDlStartEvent(const std::string& dlContentId, const CustomProperties& custom)
{
    Guard("CONTENT_DL_START", [&](AnalyticsManager& m) {
        m.AddContext(std::make_shared<ContentDlAnalyticsContext>(dlContentId));
        const auto& c = Require(m.GetContext<ContentDlAnalyticsContext>());
        Send(m, "CONTENT_DL_START", {{"dl_session_id", c.DlSessionId}, {"dl_content_id", c.DlContentId}}, custom);
    });
}

// Reports the end of the download opened by LogContentDlStartEvent. dlIsComplete and dlEndReason
// are sent side by side without being checked against each other.
void AnalyticsEvents::LogContentDlStopEvent(bool dlIsComplete, CONTENT_DL_STOP::dl_end_reason dlEndReason,
                                            const CustomProperties& custom)
{
    Guard("CONTENT_DL_STOP", [&](AnalyticsManager& m) {
        const auto& c = Require(m.GetContext<ContentDlAnalyticsContext>());
        Send(m, "CONTENT_DL_STOP",
             {{"dl_session_id", c.DlSessionId},
              {"dl_content_id", c.DlContentId},
              {"dl_is_complete", dlIsComplete},
              {"dl_end_reason", Enum(dlEndReason)},
              {"dl_time", c.DlTime()}},
             custom);
        // Last, because c refers to this context and DlTime() is asked of it for the event.
        m.RemoveContext<ContentDlAnalyticsContext>();
    });
}

// Old and new values arrive as text, whatever the setting holds. Equal values are sent too, so the
// caller decides what counts as a change.
void AnalyticsEvents::LogSettingChangeEvent(const std::string& setting, const std::string& valueOld,
                                            const std::string& valueNew, const CustomProperties& custom)
{
    Guard("SETTING_CHANGE", [&](AnalyticsManager& m) {
        Send(m, "SETTING_CHANGE", {{"setting", setting}, {"value_old", valueOld}, {"value_new", valueNew}}, custom);
    });
}

// The friend's id is sent as text, 1234 as "1234", while friend_count stays a number.
void AnalyticsEvents::LogFriendManagementEvent(const std::string& action, int friendUserId, int friendCount,
                                               const CustomProperties& custom)
{
    Guard("FRIEND_MANAGEMENT", [&](AnalyticsManager& m) {
        Send(m, "FRIEND_MANAGEMENT",
             {{"action", action}, {"friend_user_id", std::to_string(friendUserId)}, {"friend_count", friendCount}},
             custom);
    });
}

// Adds the current screen kept by LogScreenDisplayEvent to the caller's message.
void AnalyticsEvents::LogDebugEvent(bool isVisible, const std::string& messageType, const std::string& errorCode,
                                    const std::string& messageContent, const CustomProperties& custom)
{
    Guard("DEBUG", [&](AnalyticsManager& m) {
        // Not wrapped in Require, so a message logged before the first screen is still sent, only
        // without a screen.
        const auto* screen = m.GetContext<ScreenDisplayAnalyticsContext>();
        // Both arms of the conditional are made an AnalyticsValue explicitly, because a screen
        // name and std::monostate have no common type.
        Send(m, "DEBUG",
             {{"is_visible", isVisible},
              {"message_type", messageType},
              {"error_code", errorCode},
              {"message_content", messageContent},
              {"screen_current", screen ? AnalyticsValue(screen->ScreenCurrent()) : AnalyticsValue(std::monostate{})}},
             custom);
    });
}

}  // namespace CorvaneNet::Analytics
