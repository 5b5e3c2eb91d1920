// The fixed catalogue of analytics events: one static call per event. Each builds the event's own properties
// from its arguments and the activity contexts, merges the caller's custom properties over them, hands the event
// to the manager and opens, updates or closes its context. No call ever fails toward its caller: a failure is
// recorded in the debug log (when there is one) and logged at fatal level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTypes.h"
#include "analytics/AnalyticsValue.h"

namespace CorvaneNet::Network::RestApi {
// A declaration is enough here, as the class is only taken by reference; the .cpp includes the
// full type because it reads the product's members.
class ShowcaseProduct;
}

namespace CorvaneNet::Analytics {

using CustomProperties = std::optional<AnalyticsProperties>;

// Input of LogMatchStartEvent, read only during the call. The match context gets its own copies,
// so a temporary will do.
struct MatchStartArgs {
    std::string matchSessionId, lobbySessionId, mode, mapId;
    // No list and an empty list are not the same: the first is sent as no value, the second as an
    // empty text.
    std::optional<std::vector<std::string>> activatedDlc;
    // Sent with the start only; LogMatchStopEvent takes its own counts.
    int playerCountHuman = 0, playerCountAi = 0;
    std::optional<int> playerPlayOrder;
    std::string launchMethod;
    std::optional<int> playerClockSec;
    std::string difficulty;
    bool isOnline = false, isTutorial = false;
    std::optional<bool> isAsynchronous, isPrivate, isRanked, isObservable;
    std::optional<MATCH_START::obs_access> obsAccess;
    // obsShowHiddenInfo is kept in the context and sent again at the stop, whereas isObserver goes
    // into the start event alone.
    std::optional<bool> obsShowHiddenInfo, isObserver;
};

// Input of LogTableStartEvent. The table has no session id of its own: both table events are
// identified by matchSessionId.
struct TableStartArgs {
    std::string matchSessionId, lobbySessionId, launchMethod;
    // A count that is left unset is sent as 0 and cannot be told from a real 0.
    int playerCountSlots = 0, playerCountHuman = 0, playerCountAi = 0;
    std::optional<int> playerClockSec;
    // An empty optional stays empty in the table context, so TABLE_STOP reports the same setting
    // as unknown too.
    std::optional<bool> isAsynchronous, isPrivate, isRanked, isObservable;
    std::optional<TABLE_START::obs_access> obsAccess;
    std::optional<bool> obsShowHiddenInfo;
};

// Input of LogGetUseDropEvent. With this many strings, named fields keep two of them from being
// swapped by position in a call.
struct GetUseDropArgs {
    std::string perspective;
    bool direction = false;
    std::string contextId, itemFrom, itemTo, mapId, matchSessionId, shopSessionId, itemUnit;
    bool isRealCurrency = false;
    std::string itemInstanceId, itemId, itemType;
    // The one field here that can be absent; an unset text goes out as an empty string and an
    // unset quantity as 0.
    std::optional<float> usesRemaining;
    float quantity = 0;
    std::string txId;
};

// The six online counts of the lobby events, in their order.
struct LobbyCounts {
    // Each count may be missing on its own; a missing one holds back neither the others nor the
    // event.
    std::optional<int> onlinePlayerCountConnected, onlinePlayerCountLobbyOrTable, onlinePlayerCountTable,
        onlinePlayerCountMatch, onlineOpenTableCount, onlineOngoingMatchCount;
};

// Holds no state of its own: what one call leaves for another lives in the manager's contexts. The
// custom argument defaults to an empty optional, which leaves an event with just its own
// properties.
class AnalyticsEvents {
public:
    static void LogAppBootEvent(APP_BOOT::launch_method launchMethod, const CustomProperties& custom = {});
    static void LogFindMeEvent(const CustomProperties& custom = {});
    static void LogHeartbeatEvent(const CustomProperties& custom = {});
    static void LogTutorialStepEvent(int tutorialVersion, const std::string& stepId, float stepSequenceNumber,
                                     TUTORIAL_STEP::step_status stepStatus, int timeOnStep, bool isTutoComplete,
                                     const CustomProperties& custom = {});
    // Call it after LogAppBootEvent, and end the match with LogMatchStopEvent.
    static void LogMatchStartEvent(const MatchStartArgs& args, const CustomProperties& custom = {});
    // playerResult and turnCount may be left empty, for instance for a match without a result or
    // without turns.
    static void LogMatchStopEvent(int playerCountHuman, int playerCountAi, const std::string& endReason,
                                  std::optional<MATCH_STOP::player_result> playerResult, std::optional<int> turnCount,
                                  const CustomProperties& custom = {});
    static void LogShopStartEvent(const std::string& entryPoint, const std::string& itemId,
                                  const CustomProperties& custom = {});
    static void LogShopStopEvent(const CustomProperties& custom = {});
    static void LogShopItemViewEvent(const std::string& itemId, float itemPrice, const std::string& itemCurrency,
                                     const CustomProperties& custom = {});
    // itemPrice is the price of one item, not of the whole purchase, which is worked out from
    // itemQuantity.
    static void LogShopItemPurchaseEvent(const std::string& itemId, float itemPrice, const std::string& itemCurrency,
                                         int itemQuantity, const std::string& transactionBackendId,
                                         const std::string& transactionFirstPartyId,
                                         const CustomProperties& custom = {});
    static void LogCreateCorvaneNetAccountEvent(bool isEmailOptIn, const CustomProperties& custom = {});
    static void LogAchievementUnlockEvent(const std::string& achievementId, const CustomProperties& custom = {});
    // Call it on each change of screen, since debug events report the last name given here.
    static void LogScreenDisplayEvent(const std::string& name, const CustomProperties& custom = {});
    static void LogGetUseDropEvent(const GetUseDropArgs& args, const CustomProperties& custom = {});
    static void LogAdDisplayEvent(const std::string& adType, bool isSkippable, bool isSkipped, int timeSec,
                                  const std::string& adTrigger, const std::string& contextId,
                                  const CustomProperties& custom = {});
    static void LogContentUnlockEvent(const std::string& contentId, const std::string& contentType,
                                      const std::string& unlockReason, const CustomProperties& custom = {});
    // Needs no closing call; a later opening replaces the session.
    static void LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type crossPromoType,
                                         const CustomProperties& custom = {});
    static void LogCrossPromoRedirectedEvent(const Network::RestApi::ShowcaseProduct& product,
                                             CROSSPROMO_REDIRECTED::product_type productType,
                                             const CustomProperties& custom = {});
    static void LogCustomerSupportDisplayedEvent(const std::string& openPath, const std::string& errorMessage,
                                                 const CustomProperties& custom = {});
    static void LogLobbyStartEvent(const LobbyCounts& counts, const CustomProperties& custom = {});
    // Pass the counts as they are at the end of the lobby, not those given at its start.
    static void LogLobbyStopEvent(const LobbyCounts& counts, const std::string& endReason,
                                  const CustomProperties& custom = {});
    static void LogTableStartEvent(const TableStartArgs& args, const CustomProperties& custom = {});
    static void LogTableStopEvent(const std::string& endReason, int playerCountSlots, int playerCountHuman,
                                  int playerCountAi, const CustomProperties& custom = {});
    // The sign-in operations keep the sign-in context and send nothing.
    static void LogConnectCorvaneNetStartEvent(const std::string& connectPath, const CustomProperties& custom = {});
    // Has to follow a sign-in start, and has to come after any account creation event of that
    // sign-in.
    static void LogConnectCorvaneNetStopEvent(bool isSigninComplete, const std::string& lastError, bool resetPassword,
                                              const CustomProperties& custom = {});
    static void LogContentDlStartEvent(const std::string& dlContentId, const CustomProperties& custom = {});
    // Call it once for a started download, also when it failed or was broken off; the content is
    // the one named at the start.
    static void LogContentDlStopEvent(bool dlIsComplete, CONTENT_DL_STOP::dl_end_reason dlEndReason,
                                      const CustomProperties& custom = {});
    static void LogSettingChangeEvent(const std::string& setting, const std::string& valueOld,
                                      const std::string& valueNew, const CustomProperties& custom = {});
    static void LogFriendManagementEvent(const std::string& action, int friendUserId, int friendCount,
                                         const CustomProperties& custom = {});
    static void LogDebugEvent(bool isVisible, const std::string& messageType, const std::string& errorCode,
                              const std::string& messageContent, const CustomProperties& custom = {});
};

}  // namespace CorvaneNet::Analytics
